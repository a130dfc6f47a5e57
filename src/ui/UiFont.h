// The desktop's sans-serif font at a pixel height, in place of the 13-pixel "MS Sans Serif"
// the windows were laid out for. That font is narrower than today's sans-serif faces, so the
// condensed cut is asked for: captions such as "Startup Resources" then fit their 121-pixel
// buttons at the same height.
#pragma once

#include <QFont>

namespace terrivox::ui {

inline QFont DesktopFont(int pixelSize) {
    QFont font("Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

}  // namespace terrivox::ui
