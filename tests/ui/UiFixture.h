// A main window started in a scratch program folder, with the scripted platform answering its
// dialogs, and small helpers to find and work its controls as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/FirstRunRecord.h"
#include "common/Records.h"
#include "common/RunTerrivox.h"
#include "common/ScratchFolder.h"
#include "settings/ConfigFile.h"
#include "settings/FieldRanges.h"
#include "ui/PageBase.h"
#include "ui/ScriptedPlatform.h"
#include "ui/SpinEdit.h"
#include "ui/Terrivox32Main.h"

namespace terrivox::testkit {

inline std::string Image(const TMapSettings& s) {
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

// Two record images, or the offset where they first differ.
inline ::testing::AssertionResult SameImage(const std::string& a, const std::string& b) {
    if (a == b) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    return ::testing::AssertionFailure()
           << "images differ at byte " << at << " (sizes " << a.size() << ", " << b.size() << ")";
}
inline ::testing::AssertionResult SameImage(const TMapSettings& a, const TMapSettings& b) {
    return SameImage(Image(a), Image(b));
}

// A record that makes a map quickly: 64 by 64, four players, land and water.
inline TMapSettings FourPlayers() {
    TMapSettings s = WithLand(WithPlayers(WithSize(FirstRunRecord(), 64), 4),
                              {.LandWater = 60, .BuildableLand = 80, .Forest = 30});
    s.ResGoldMine = 6;
    return s;
}

// Runs the command-line tool in `folder` (ARGS already quoted where needed).
inline TToolRun RunCli(const ScratchFolder& folder, const std::string& args) {
    return RunTerrivoxLine(folder.Path(), args);
}

class UiTest : public ::testing::Test {
protected:
    // Starts the program; call again (after writing files into Folder) to restart it.
    ui::TfrmVXMain& Start(ui::TStartOptions options = {}) {
        main.reset();
        if (options.ProgramFolder.empty()) options.ProgramFolder = Folder.Path().string() + "/";
        if (!options.Seed) options.Seed = 1;
        main = std::make_unique<ui::TfrmVXMain>(platform, options);
        main->show();
        // Focus moves, and so the boxes' leave handlers, only in the active window.
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
        return *main;
    }
    // Starts with this record loaded from a configuration file named on the command line; a
    // record with values outside their ranges is taken as it stands (OK to the question).
    ui::TfrmVXMain& StartWith(const TMapSettings& record, const std::string& name = "c.vxp") {
        WriteConfigFile(record, Folder / name);
        if (!FieldsOutOfRange(record).empty()) platform.BoxAnswers.push_front(ui::TBoxAnswer::Ok);
        ui::TStartOptions options;
        options.ConfigFile = Folder / name;
        return Start(options);
    }
    void TearDown() override { main.reset(); }

    template <typename T>
    T* Find(const char* name) const {
        T* found = main->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    // Clicks "Generate Map" with the save dialog answered by `name` in the scratch folder.
    void Generate(const std::string& name) {
        platform.FileAnswers = {QString::fromStdString(Folder / name)};
        Click("btGenerateMap");
    }
    bool Exists(const std::string& name) const {
        return std::filesystem::exists(Folder.Path() / name);
    }
    void Trigger(const char* action) { Find<QAction>(action)->trigger(); }
    // Types into a box as a user would: focus, select all, type, leave.
    void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void Type(ui::TSpinEdit* spin, const QString& text) { Type(spin->Edit(), text); }
    QString Errors() const {
        QStringList texts;
        for (const QString& t : platform.Texts(ui::TMessageKind::Error)) texts << t;
        return texts.join(" | ");
    }

    ScratchFolder Folder;
    ui::TScriptedPlatform platform;
    std::unique_ptr<ui::TfrmVXMain> main;
};

}  // namespace terrivox::testkit
