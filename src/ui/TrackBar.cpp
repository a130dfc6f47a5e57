/*
 * Tells the user's moves from the program's by a flag. Each input handler sets byUser_ while the
 * matching QSlider handler runs, so a value change made inside that call reaches sliderChange with
 * the flag set and emits userChanged. A plain setValue only renews the tooltip.
 */
#include "ui/TrackBar.h"

#include <QStyle>
#include <QToolTip>

namespace terrivox::ui {

namespace {

// Marks the changes made while a user event is handled.
class TUserScope {
public:
    explicit TUserScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    // Restores the earlier state instead of clearing it, so a nested scope does not end the outer
    // one.
    ~TUserScope() { flag_ = was_; }
    TUserScope(const TUserScope&) = delete;
    TUserScope& operator=(const TUserScope&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace

TTrackBar::TTrackBar(int minimum, int maximum, QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(minimum, maximum);
    setSingleStep(1);
    setTickPosition(QSlider::NoTicks);
    // If the range includes the starting value 0, setRange changes no value and sliderChange sets
    // no tooltip.
    setToolTip(QString::number(value()));
}

void TTrackBar::sliderChange(SliderChange change) {
    QSlider::sliderChange(change);
    if (change != SliderValueChange) return;
    setToolTip(QString::number(value()));
    if (!byUser_) return;
    if (isVisible()) {
        // Under the handle, wherever the mouse is.
        const int x = QStyle::sliderPositionFromValue(minimum(), maximum(), value(), width());
        // On a 200-pixel bar from 0 to 100, value 50 gives x = 100.
        QToolTip::showText(mapToGlobal(QPoint(x, height())), toolTip(), this);
    }
    emit userChanged(value());
}

void TTrackBar::keyPressEvent(QKeyEvent* event) {
    TUserScope scope(byUser_);
    QSlider::keyPressEvent(event);
}

void TTrackBar::mousePressEvent(QMouseEvent* event) {
    TUserScope scope(byUser_);
    QSlider::mousePressEvent(event);
}

void TTrackBar::mouseMoveEvent(QMouseEvent* event) {
    TUserScope scope(byUser_);
    QSlider::mouseMoveEvent(event);
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event) {
    TUserScope scope(byUser_);
    QSlider::mouseReleaseEvent(event);
}

void TTrackBar::wheelEvent(QWheelEvent* event) {
    TUserScope scope(byUser_);
    QSlider::wheelEvent(event);
}

}  // namespace terrivox::ui
