#include "ui/VX32About.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/UiFont.h"

namespace terrivox::ui {

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName("frmAbout");
    setWindowTitle("About Terrivox");
    setFixedSize(367, 340);
    setFont(DesktopFont(10));

    auto* picture = new QLabel(this);
    picture->setObjectName("imgAbout");
    picture->setGeometry(36, 12, 301, 157);
    picture->setPixmap(QPixmap(":/about/AboutMap.png"));
    picture->setScaledContents(true);

    const char* lines[] = {
        "Terrivox creates map files compatible with WarCraft II.",
        "Terrivox is made by independent developers who are in no",
        "way affiliated with Blizzard Entertainment.",
        "",
        "",
        "Users of Terrivox are required to own a copy of",
        "WarCraft II before Terrivox is used.",
    };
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
