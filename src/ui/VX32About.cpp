/*
 * Builds the fixed-size About dialog: a picture, seven lines of text and an Okay button, all
 * placed by pixel. Okay closes it through accept.
 */
#include "ui/VX32About.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/UiFont.h"
#include "ui/UiResources.h"

namespace terrivox::ui {

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    // Must come before the QPixmap below, which loads its picture from the compiled-in resources.
    InitUiResources();
    setObjectName("frmAbout");
    setWindowTitle("About Terrivox");
    setFixedSize(367, 340);
    setFont(DesktopFont(10));

    auto* picture = new QLabel(this);
    picture->setObjectName("imgAbout");
    picture->setGeometry(36, 12, 301, 157);
    // The middle of a map drawn by our renderer (scripts/make-about-picture.sh).
    QPixmap map(":/about/AboutMap.png");
    // Cuts a 301 by 157 piece from the centre: a 501 by 357 picture would be cut from (100, 100).
    picture->setPixmap(map.copy((map.width() - 301) / 2, (map.height() - 157) / 2, 301, 157));

    const char* lines[] = {
        "Terrivox creates map files compatible with WarCraft II.",
        "Terrivox is made by independent developers who are in no",
        "way affiliated with Blizzard Entertainment.",
        "",
        "",
        "Users of Terrivox are required to own a copy of",
        "WarCraft II before Terrivox is used.",
    };
    // Lines are 16 pixels apart, so the seventh starts at 278 and ends at 292, above the button at
    // 306. Empty strings take a line and a label number too.
    int top = 182;
    int n = 1;
    for (const char* line : lines) {
        auto* label = new QLabel(line, this);
        label->setObjectName(QString("lblAbout%1").arg(n++));
        label->setGeometry(20, top, 330, 14);
        top += 16;
    }

    auto* okay = new QPushButton("Okay", this);
    okay->setObjectName("AboutOkay");
    okay->setGeometry(286, 306, 61, 20);
    okay->setDefault(true);
    connect(okay, &QPushButton::clicked, this, &TfrmAbout::AboutOkayClick);
}

void TfrmAbout::AboutOkayClick() { accept(); }

}  // namespace terrivox::ui
