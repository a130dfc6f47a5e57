// The platform layer for tests and the screenshot tool: dialogs are answered from queues set up
// beforehand, and every message, dialog, modal window and help request is recorded. Nothing is
// shown and nothing waits for a user.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/Platform.h"

namespace terrivox::ui {

enum class TMessageKind { Information, Error, Warning, Plain, Question };

struct TShownMessage {
    TMessageKind Kind;
    QString Text;
};

class TScriptedPlatform : public TPlatform {
public:
    // Answers, taken from the front. An empty queue answers Cancel, Abort or nothing.
    std::deque<std::optional<QString>> FileAnswers;  // a path, or nullopt for Cancel
    std::deque<TBoxAnswer> BoxAnswers;
    std::deque<std::optional<QString>> TextAnswers;
    std::deque<std::optional<int>> ChoiceAnswers;  // an item's index, or nullopt for Cancel
    // Called with each modal window before it "closes" (to look at it or grab it).
    std::function<void(QDialog&)> OnModal;

    // What was shown.
    std::vector<TShownMessage> Messages;
    std::vector<TFileDialog> Dialogs;  // as they were asked, before the answer
    std::vector<QString> ModalTitles;
    // The items of the last list asked for, and the one it started at.
    QStringList ChoiceItems;
    int ChoiceCurrent = -1;
    int HelpRequests = 0;
    QString Clipboard;

    // The texts shown of one kind, in order.
    std::vector<QString> Texts(TMessageKind kind) const;
    void Clear();

    void ShowInformation(QWidget* owner, const QString& text) override;
    void ShowError(QWidget* owner, const QString& text) override;
    TBoxAnswer AskAbortRetryIgnore(QWidget* owner, const QString& text) override;
    // Takes its answer from BoxAnswers too: Ok is OK, anything else or none is Cancel.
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
};

}  // namespace terrivox::ui
