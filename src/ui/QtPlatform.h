// The platform layer on Qt's own message boxes, file dialogs and clipboard; help opens the
// program's built-in help window.
#pragma once

#include <QPointer>

#include "ui/Platform.h"

namespace terrivox::ui {

class THelpWindow;

class TQtPlatform : public TPlatform {
public:
    ~TQtPlatform() override;

    void ShowInformation(QWidget* owner, const QString& text) override;
    void ShowError(QWidget* owner, const QString& text) override;
    TBoxAnswer AskAbortRetryIgnore(QWidget* owner, const QString& text) override;
    bool AskOkCancel(QWidget* owner, const QString& text) override;
    void ShowMessage(QWidget* owner, const QString& text) override;
    bool Execute(QWidget* owner, TFileDialog& dialog) override;
    std::optional<QString> AskText(QWidget* owner, const QString& title, const QString& label,
                                   const QString& initial) override;
    std::optional<int> AskChoice(QWidget* owner, const QString& title, const QString& label,
                                 const QStringList& items, int current) override;
    int RunModal(QDialog& dialog) override;
    void ShowHelp(QWidget* owner) override;
    void CopyToClipboard(const QString& text) override;

private:
    QPointer<THelpWindow> help_;
};

// "A|*.a|B|*.b" as Qt's name filters: "A (*.a)", "B (*.b)".
QStringList QtNameFilters(const QString& filter);

}  // namespace terrivox::ui
