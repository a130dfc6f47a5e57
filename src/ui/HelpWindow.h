// The help window: the program's own help page, built into the program, in a browser with
// working links between its sections.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace terrivox::ui {

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);
    // Shows the window at the start of the page.
    void ShowContents();
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace terrivox::ui
