// Grabs the desktop windows as PNG images, for the README and for looking at them: the main
// window with the Quick Start page, the About window, the help window, the Map Preview window
// after a map made from the example settings and after the same settings mirrored, and the main
// window with each of the other eight
// pages open on those settings. Run under the offscreen platform by
// scripts/screenshots.sh:
//   terrivox32_screenshots OUTPUT_FOLDER CONFIG.vxp
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <cstdio>

#include "ui/HelpWindow.h"
#include "ui/MapPreview.h"
#include "ui/PageKinds.h"
#include "ui/ScriptedPlatform.h"
#include "ui/Terrivox32Main.h"

using namespace terrivox::ui;

namespace {

bool Save(QWidget& widget, const QDir& folder, const char* name) {
    QApplication::processEvents();
    QString path = folder.filePath(name);
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "terrivox32_screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("Wrote %s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Terrivox32 v1.1");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    if (argc != 3) {
        std::fprintf(stderr, "Usage: terrivox32_screenshots OUTPUT_FOLDER CONFIG.vxp\n");
        return 2;
    }
    QDir out(QDir(argv[1]).absolutePath());
    const std::string config = QDir(argv[2]).absolutePath().toStdString();
    QTemporaryDir work;
    bool ok = true;

    TScriptedPlatform platform;
    TStartOptions options;
    options.ProgramFolder = work.path().toStdString() + "/";
    options.ConfigFile = config;
    options.Seed = 1;
    TfrmVXMain main(platform, options);
    main.show();
    ok &= Save(main, out, "main-window.png");

    platform.OnModal = [&](QDialog& dialog) { ok &= Save(dialog, out, "about.png"); };
    main.About1Click();

    THelpWindow help;
    help.ShowContents();
    ok &= Save(help, out, "help.png");

    // A name relative to the work folder, so the window shows the same path at every run.
    QDir::setCurrent(work.path());
    platform.FileAnswers.push_back("four-players.pud");
    main.btGenerateMapClick();
    if (!main.MapPreview()) {
        std::fprintf(stderr, "terrivox32_screenshots: no map was made\n");
        return 1;
    }
    ok &= Save(*main.MapPreview(), out, "map-preview.png");
    main.MapPreview()->close();

    // The same settings mirrored: Preferences > "Symmetry...", the list's second kind.
    platform.ChoiceAnswers.push_back(1);
    main.Symmetry1Click();
    platform.FileAnswers.push_back("four-players-mirror.pud");
    main.btGenerateMapClick();
    ok &= Save(*main.MapPreview(), out, "map-preview-mirror.png");
    main.MapPreview()->close();

    // The pages as a user opens them with the buttons, after the map so they cannot change it.
    // Named after their buttons: "btStartRes" gives page-startres.png.
    for (const TPageKind& page : kPageKindTable) {
        if (page.Kind == 1) continue;
        main.OpenPage(page.Kind);
        const QString file = "page-" + QString(page.ButtonName).mid(2).toLower() + ".png";
        ok &= Save(main, out, qPrintable(file));
    }
    return ok ? 0 : 1;
}
