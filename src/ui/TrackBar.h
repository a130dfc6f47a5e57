// A horizontal track bar whose userChanged fires only for the user's own moves (mouse, keys,
// wheel), never when code sets its position. Its tooltip shows the position, and a move by the
// user shows that tooltip at once.
#pragma once

#include <QSlider>

namespace terrivox::ui {

class TTrackBar : public QSlider {
    Q_OBJECT
public:
    TTrackBar(int minimum, int maximum, QWidget* parent = nullptr);

signals:
    void userChanged(int position);

protected:
    void sliderChange(SliderChange change) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool byUser_ = false;
};

}  // namespace terrivox::ui
