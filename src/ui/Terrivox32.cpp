// The program's start-up: `terrivox32 [FILE.vxp]` opens the main window, with that
// configuration loaded in place of "Default.vxp" when one is named; `--version` and `--help`
// answer without opening a window.
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>

#include "settings/ConfigFile.h"
#include "settings/ConfigPlaces.h"
#include "ui/QtPlatform.h"
#include "ui/Terrivox32Main.h"

namespace {

const char* kUsage =
    "Usage: terrivox32 [FILE.vxp]\n"
    "Opens the Terrivox32 desktop application, a random map generator for WarCraft II.\n"
    "FILE.vxp  a configuration to start with, in place of Default.vxp\n"
    "--version print the program name and version\n"
    "--help    print this text\n";

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("terrivox32 %s\n", TERRIVOX_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Terrivox32 v1.1");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    terrivox::ui::TStartOptions options;
    options.ProgramFolder = terrivox::ProgramFolder();
    options.Places = terrivox::ConfigPlacesFor(options.ProgramFolder);
    // Qt has taken its own options out; what is left is ours.
    QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i].startsWith('-')) {
            std::fprintf(stderr, "terrivox32: unknown option %s\n%s", qPrintable(args[i]), kUsage);
            return 2;
        }
        if (!options.ConfigFile.empty()) {
            std::fprintf(stderr, "terrivox32: one configuration file at most\n%s", kUsage);
            return 2;
        }
        options.ConfigFile = QFile::encodeName(args[i]).toStdString();
    }

    terrivox::ui::TQtPlatform platform;
    terrivox::ui::TfrmVXMain window(platform, options);
    window.show();
    // Centred on the screen when first shown.
    if (QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    return app.exec();
}
