// A main window started in a scratch program folder, with the scripted platform answering its
// dialogs, and small helpers to find and work its controls as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "common/ScratchFolder.h"
#include "ui/PageBase.h"
#include "ui/ScriptedPlatform.h"
#include "ui/SpinEdit.h"
#include "ui/Terrivox32Main.h"

namespace terrivox::testkit {

class UiTest : public ::testing::Test {
protected:
    // Starts the program; call again (after writing files into Folder) to restart it.
    ui::TfrmVXMain& Start(ui::TStartOptions options = {}) {
        main.reset();
        if (options.ProgramFolder.empty()) options.ProgramFolder = Folder.Path().string() + "/";
        if (!options.Seed) options.Seed = 1;
        main = std::make_unique<ui::TfrmVXMain>(platform, options);
        main->show();
        return *main;
    }
    void TearDown() override { main.reset(); }

    template <typename T>
    T* Find(const char* name) const {
        T* found = main->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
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
