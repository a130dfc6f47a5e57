/*
 * Joins a line edit and two buttons into one number box. Buttons and arrow keys go through Step
 * and SetValue into the text, while typing changes it directly. Either way TextChanged compares
 * the parsed number with last_ and emits on a difference.
 */
#include "ui/SpinEdit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "ui/IntegerText.h"

namespace terrivox::ui {

TSpinEdit::TSpinEdit(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), min_(minimum), max_(maximum), last_(minimum) {
    edit_ = new QLineEdit(QString::number(minimum), this);
    edit_->installEventFilter(this);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::textChanged, this, &TSpinEdit::TextChanged);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

int TSpinEdit::Value() const { return StrictInteger(edit_->text().toStdString()).value_or(min_); }

void TSpinEdit::SetValue(int value) {
    // Writing the text is enough: textChanged then runs TextChanged.
    edit_->setText(QString::number(std::clamp(value, min_, max_)));
}

void TSpinEdit::TextChanged() {
    int value = Value();
    if (value == last_) return;
    // Updated before the signal, so a handler that calls SetValue is compared with the new number.
    last_ = value;
    emit valueChanged(value);
}

// With a range of 1 to 100, a typed 500 steps up to 501 and is clamped to 100.
void TSpinEdit::Step(int by) { SetValue(Value() + by); }

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TSpinEdit::resizeEvent(QResizeEvent*) {
    const int buttonWidth = 16;
    int w = width(), h = height();
    edit_->setGeometry(0, 0, w - buttonWidth, h);
    up_->setGeometry(w - buttonWidth, 0, buttonWidth, h / 2);
    // The lower button takes the odd pixel: height 25 splits into 12 and 13.
    down_->setGeometry(w - buttonWidth, h / 2, buttonWidth, h - h / 2);
}

}  // namespace terrivox::ui
