// The desktop's sans-serif font at a pixel height, in place of the 13-pixel "MS Sans Serif"
// the windows were laid out for.
#pragma once

#include <QFont>

namespace terrivox::ui {

inline QFont DesktopFont(int pixelSize) {
    QFont font("Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace terrivox::ui
