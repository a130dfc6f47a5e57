// The two frames a page can have besides the fixed tool window the page base gives it: a
// sizeable tool window (Player Options, Natural Resources) and an ordinary sizeable frame with
// minimise and maximise buttons (Units). The page keeps its outer size of 495 by 395 until the
// user drags it.
#pragma once

#include <QMdiSubWindow>

namespace terrivox::ui {

enum class TSizeableFrame { ToolWindow, Ordinary };

inline void MakeSizeable(QMdiSubWindow& page, TSizeableFrame frame) {
    page.setMinimumSize(0, 0);
    page.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (frame == TSizeableFrame::Ordinary) page.setWindowFlags(Qt::SubWindow);
}

}  // namespace terrivox::ui
