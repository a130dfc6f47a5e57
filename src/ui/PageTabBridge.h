// The keyboard's way out of a settings page. A page is a sub-window, and Qt keeps Tab inside a
// sub-window, going round its controls for ever; this bridge sends Tab on from the page's last
// control to the first button of the column, and Shift+Tab from its first control to the last
// button, so the whole main window can be worked from the keyboard.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace terrivox::ui {

class TPageTabBridge : public QObject {
    Q_OBJECT
public:
    // `first` and `last`: the buttons Tab and Shift+Tab reach past the page's ends.
    TPageTabBridge(QWidget* first, QWidget* last, QObject* parent);
    // Watches the keys of every control of the page.
    void Watch(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> first_;
    QPointer<QWidget> last_;
    bool forwarding_ = false;
};

}  // namespace terrivox::ui
