// What the desktop would show on its own: message boxes, file dialogs, modal windows, the help
// viewer, a text prompt and the clipboard. The windows talk to this interface only, so the tests
// can answer every dialog from a script and see every message (TScriptedPlatform), while the
// program uses Qt's own dialogs (TQtPlatform).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

namespace terrivox::ui {

enum class TBoxAnswer { Ok, Abort, Retry, Ignore };

// An open or save dialog as the windows describe it. Filter is a list of "caption|pattern"
// pairs joined by '|' ("Terrivox Configuration Files|*.vxp|WarCraft II Map File|*.pud");
// FilterIndex counts those pairs from 1.
struct TFileDialog {
    enum class TMode { Open, Save };
    TMode Mode = TMode::Open;
    QString Title;
    QString Filter;
    int FilterIndex = 1;
    QString DefaultExt;  // without the dot; added to a typed name that has no extension
    QString InitialDir;  // empty: the current folder
    QString FileName;    // the initial name; the chosen path after a confirmed dialog
};

class TPlatform {
public:
    virtual ~TPlatform() = default;

    // Information box with OK ("Done Creating MapFile").
    virtual void ShowInformation(QWidget* owner, const QString& text) = 0;
    // Error box with OK (file errors, a number box's refusal).
    virtual void ShowError(QWidget* owner, const QString& text) = 0;
    // Warning box with Abort, Retry and Ignore.
    virtual TBoxAnswer AskAbortRetryIgnore(QWidget* owner, const QString& text) = 0;
    // A question box with OK and Cancel; true for OK.
    virtual bool AskOkCancel(QWidget* owner, const QString& text) = 0;
    // A plain box with OK and no icon.
    virtual void ShowMessage(QWidget* owner, const QString& text) = 0;

    // Shows the dialog; true when the user confirmed it, with dialog.FileName the chosen path.
    virtual bool Execute(QWidget* owner, TFileDialog& dialog) = 0;
    // One line of text; nothing when cancelled.
    virtual std::optional<QString> AskText(QWidget* owner, const QString& title,
                                           const QString& label, const QString& initial) = 0;
    // One item of a list (its index); nothing when cancelled.
    virtual std::optional<int> AskChoice(QWidget* owner, const QString& title,
                                         const QString& label, const QStringList& items,
                                         int current) = 0;
    // Shows a window modally and returns its result (QDialog::Accepted or Rejected).
    virtual int RunModal(QDialog& dialog) = 0;

    // The help viewer at its contents page.
    virtual void ShowHelp(QWidget* owner) = 0;
    virtual void CopyToClipboard(const QString& text) = 0;
};

}  // namespace terrivox::ui
