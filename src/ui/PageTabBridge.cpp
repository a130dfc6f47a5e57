/*
 * Moves the keyboard focus out of a page when a Tab press would only take it round again. The
 * filter takes the key, delivers it to the control itself, and compares the focus's chain position
 * before and after. Only controls passed through Watch take part, and a target button that has
 * been destroyed leaves the focus where Qt put it.
 */
#include "ui/PageTabBridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace terrivox::ui {
namespace {

// Where the widget stands in the page's part of the focus chain, counted from the page.
int ChainIndex(QWidget* page, QWidget* widget) {
    // Only the page's descendants count: in the chain page, a, b the result is 0 for a and 1 for
    // b. The page itself or a widget outside it gives -1.
    int index = 0;
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (w == widget) return index;
        if (page->isAncestorOf(w)) ++index;
    }
    return -1;
}

QWidget* PageOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w)) return w;
    return nullptr;
}

}  // namespace

TPageTabBridge::TPageTabBridge(QWidget* first, QWidget* last, QObject* parent)
    : QObject(parent), first_(first), last_(last) {}

void TPageTabBridge::Watch(QWidget* page) {
    // Reaches the controls that exist now, at any depth; later ones need another call.
    for (QWidget* w : page->findChildren<QWidget*>()) w->installEventFilter(this);
}

bool TPageTabBridge::eventFilter(QObject* watched, QEvent* event) {
    if (forwarding_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* page = widget ? PageOf(widget) : nullptr;
    if ((!forward && !backward) || !page) return false;
    // Let Qt move the focus its own way, then see whether it went round the page.
    QWidget* before = QApplication::focusWidget();
    // Lets the nested delivery pass this filter, which would otherwise call itself without end.
    forwarding_ = true;
    QApplication::sendEvent(watched, event);
    forwarding_ = false;
    QWidget* after = QApplication::focusWidget();
    if (before && after && page->isAncestorOf(before) && page->isAncestorOf(after)) {
        const int from = ChainIndex(page, before), to = ChainIndex(page, after);
        QWidget* exit = forward ? first_.data() : last_.data();
        // Tab from position 4 to 0 went round, from 2 to 3 did not. An unmoved focus counts as the
        // end too.
        if (exit && (forward ? to <= from : to >= from))
            exit->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    // The control has had the key; returning false would deliver it twice.
    return true;
}

}  // namespace terrivox::ui
