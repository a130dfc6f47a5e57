/*
 * Carries out each request of the windows with a modal Qt dialog and turns Qt's result into the
 * interface's own terms: a TBoxAnswer, a bool, an optional that is empty on Cancel, or an updated
 * TFileDialog. The calls block until the user answers, except for the help window and the
 * clipboard. The help window is the only state kept between calls; it is made on first use and
 * deleted with the platform.
 */
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/HelpWindow.h"

namespace terrivox::ui {

// The QPointer is null when help was never opened or its window is already gone, and delete then
// does nothing.
TQtPlatform::~TQtPlatform() { delete help_; }

void TQtPlatform::ShowInformation(QWidget* owner, const QString& text) {
    QMessageBox::information(owner, "Information", text);
}

void TQtPlatform::ShowError(QWidget* owner, const QString& text) {
    QMessageBox::critical(owner, "Error", text);
}

TBoxAnswer TQtPlatform::AskAbortRetryIgnore(QWidget* owner, const QString& text) {
    auto button = QMessageBox::warning(
        owner, "Warning", text, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
        QMessageBox::Abort);
    if (button == QMessageBox::Retry) return TBoxAnswer::Retry;
    if (button == QMessageBox::Ignore) return TBoxAnswer::Ignore;
    // Whatever is neither Retry nor Ignore counts as Abort, including a box closed without a
    // choice.
    return TBoxAnswer::Abort;
}

bool TQtPlatform::AskOkCancel(QWidget* owner, const QString& text) {
    // Cancel is the default button, so a hasty Enter refuses.
    return QMessageBox::question(owner, "Question", text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Ok;
}

void TQtPlatform::ShowMessage(QWidget* owner, const QString& text) {
    // Built by hand because QMessageBox's static functions for such boxes bring their own icons.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    owner);
    box.exec();
}

QStringList QtNameFilters(const QString& filter) {
    QStringList parts = filter.split('|');
    QStringList filters;
    // Takes two parts at a time, so a caption left without a pattern is dropped and an empty
    // filter gives an empty list. Qt separates patterns by blanks: "Maps|*.a;*.b" becomes "Maps
    // (*.a *.b)".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return filters;
}

bool TQtPlatform::Execute(QWidget* owner, TFileDialog& dialog) {
    QFileDialog box(owner, dialog.Title, dialog.InitialDir);
    bool save = dialog.Mode == TFileDialog::TMode::Save;
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A typed name need not exist when opening: the caller says "File does not exist.".
    box.setFileMode(QFileDialog::AnyFile);
    QStringList filters = QtNameFilters(dialog.Filter);
    box.setNameFilters(filters);
    // FilterIndex counts from 1, so 2 selects filters[1]; an index out of range leaves Qt's own
    // choice.
    if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size())
        box.selectNameFilter(filters[dialog.FilterIndex - 1]);
    box.setDefaultSuffix(dialog.DefaultExt);
    if (!dialog.FileName.isEmpty()) box.selectFile(dialog.FileName);
    // On Cancel the caller's structure stays as it was, both name and filter index.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    dialog.FileName = box.selectedFiles().first();
    // Back to counting from 1; a filter that is not in the list gives 0.
    dialog.FilterIndex = int(filters.indexOf(box.selectedNameFilter())) + 1;
    return true;
}

std::optional<QString> TQtPlatform::AskText(QWidget* owner, const QString& title,
                                            const QString& label, const QString& initial) {
    bool ok = false;
    QString text = QInputDialog::getText(owner, title, label, QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return text;
}

std::optional<int> TQtPlatform::AskChoice(QWidget* owner, const QString& title,
                                          const QString& label, const QStringList& items,
                                          int current) {
    bool ok = false;
    const QString item = QInputDialog::getItem(owner, title, label, items, current, false, &ok);
    if (!ok) return std::nullopt;
    // The dialog returns the item's text, not its place, so the items need distinct texts: of two
    // equal ones the first index is returned.
    return int(items.indexOf(item));
}

int TQtPlatform::RunModal(QDialog& dialog) { return dialog.exec(); }

void TQtPlatform::ShowHelp(QWidget*) {
    // One help window, kept until the program ends; it is not owned by the main window so that
    // it can stay open beside it.
    if (!help_) help_ = new THelpWindow;
    help_->ShowContents();
}

void TQtPlatform::CopyToClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

}  // namespace terrivox::ui
