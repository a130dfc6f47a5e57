/*
 * Stands in for the user: each question is recorded where there is a record for it, then answered
 * from the front of its queue, and the call returns at once. A test fills the queues before it
 * triggers the action and reads the records afterwards. Both kinds of button box draw on
 * BoxAnswers, so its order must follow the order in which the boxes appear.
 */
#include "ui/ScriptedPlatform.h"

#include <QDialog>

namespace terrivox::ui {

std::vector<QString> TScriptedPlatform::Texts(TMessageKind kind) const {
    std::vector<QString> texts;
    for (const auto& m : Messages)
        if (m.Kind == kind) texts.push_back(m.Text);
    return texts;
}

// Empties the records listed here only; queued answers, OnModal, the clipboard text and the last
// choice list stay.
void TScriptedPlatform::Clear() {
    Messages.clear();
    Dialogs.clear();
    ModalTitles.clear();
    HelpRequests = 0;
}

void TScriptedPlatform::ShowInformation(QWidget*, const QString& text) {
    Messages.push_back({TMessageKind::Information, text});
}

void TScriptedPlatform::ShowError(QWidget*, const QString& text) {
    Messages.push_back({TMessageKind::Error, text});
}

TBoxAnswer TScriptedPlatform::AskAbortRetryIgnore(QWidget*, const QString& text) {
    Messages.push_back({TMessageKind::Warning, text});
    if (BoxAnswers.empty()) return TBoxAnswer::Abort;
    TBoxAnswer answer = BoxAnswers.front();
    BoxAnswers.pop_front();
    return answer;
}

bool TScriptedPlatform::AskOkCancel(QWidget*, const QString& text) {
    Messages.push_back({TMessageKind::Question, text});
    if (BoxAnswers.empty()) return false;
    const TBoxAnswer answer = BoxAnswers.front();
    BoxAnswers.pop_front();
    return answer == TBoxAnswer::Ok;
}

void TScriptedPlatform::ShowMessage(QWidget*, const QString& text) {
    Messages.push_back({TMessageKind::Plain, text});
}

bool TScriptedPlatform::Execute(QWidget*, TFileDialog& dialog) {
    // Copied before the answer overwrites FileName, so the record keeps the name the caller
    // proposed.
    Dialogs.push_back(dialog);
    if (FileAnswers.empty()) return false;
    // Read in place: a copied optional<QString> trips GCC's maybe-uninitialized at -O3.
    const bool confirmed = FileAnswers.front().has_value();
    if (confirmed) dialog.FileName = *FileAnswers.front();
    FileAnswers.pop_front();
    return confirmed;
}

std::optional<QString> TScriptedPlatform::AskText(QWidget*, const QString&, const QString&,
                                                  const QString&) {
    if (TextAnswers.empty() || !TextAnswers.front()) {
        // A queued nullopt is an answer and must be used up, or the next question would meet it
        // again.
        if (!TextAnswers.empty()) TextAnswers.pop_front();
        return std::nullopt;
    }
    const QString text = *TextAnswers.front();
    TextAnswers.pop_front();
    return text;
}

std::optional<int> TScriptedPlatform::AskChoice(QWidget*, const QString&, const QString&,
                                                const QStringList& items, int current) {
    // Recorded even when no answer is queued. The answer is not checked against the items.
    ChoiceItems = items;
    ChoiceCurrent = current;
    if (ChoiceAnswers.empty()) return std::nullopt;
    const std::optional<int> answer = ChoiceAnswers.front();
    ChoiceAnswers.pop_front();
    return answer;
}

int TScriptedPlatform::RunModal(QDialog& dialog) {
    ModalTitles.push_back(dialog.windowTitle());
    // Uses show rather than exec, so no event loop waits; OnModal sees the window while it is
    // visible. The result is Accepted whatever the dialog itself would have returned.
    dialog.show();
    if (OnModal) OnModal(dialog);
    dialog.hide();
    return QDialog::Accepted;
}

void TScriptedPlatform::ShowHelp(QWidget*) { ++HelpRequests; }

void TScriptedPlatform::CopyToClipboard(const QString& text) { Clipboard = text; }

}  // namespace terrivox::ui
