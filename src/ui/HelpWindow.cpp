#include "ui/HelpWindow.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "ui/UiFont.h"
#include "ui/UiResources.h"

namespace terrivox::ui {

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    InitUiResources();
    setObjectName("frmHelp");
    setWindowTitle("Terrivox32 Help");
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("helpBrowser");
    browser_->setFont(DesktopFont(13));
    browser_->setOpenExternalLinks(false);
    browser_->document()->setDocumentMargin(12);
    browser_->setSource(QUrl("qrc:/help/Terrivox32.html"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
    // The help is a companion of the main window: it neither keeps the program running once
    // the main window is gone nor needs the mouse to go away.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void THelpWindow::ShowContents() {
    browser_->setSource(QUrl("qrc:/help/Terrivox32.html"));
    browser_->scrollToAnchor("contents");
    show();
    raise();
    activateWindow();
}

}  // namespace terrivox::ui
