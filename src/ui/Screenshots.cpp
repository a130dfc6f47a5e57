// Grabs the desktop windows as PNG images, for the README and for looking at them: run under
// the offscreen platform by scripts/screenshots.sh.
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return 0;
}
