// The main window from the keyboard: Tab runs from the open page through the button column and
// back, the menus have mnemonics and the usual shortcuts, Escape closes Help, and Exit ends the
// program whatever other window is open.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <set>

#include "UiFixture.h"
#include "ui/HelpWindow.h"
#include "ui/PageKinds.h"
#include "ui/QtPlatform.h"

namespace terrivox::testkit {
namespace {

class MainWindowKeysTest : public UiTest {
protected:
    QWidget* Focused() const { return QApplication::focusWidget(); }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused() ? Focused() : main.get(), Qt::Key(key), modifiers);
    }
    bool OnPage(QWidget* w) const {
        ui::TVXPage* page = main->Page(main->CurrentPage());
        return w && page && page->isAncestorOf(w);
    }
};

const char* const kColumn[] = {
    "btQuickStart",    "btPlayer",        "btResources", "btUpgrades",   "btStartRes",
    "btDifficulty",    "btUnits",         "btLand",      "btRandom",     "btSetAllRandom",
    "btSetNoneRandom", "btResetDefaults", "btMayhem",    "btGenerateMap"};

TEST_F(MainWindowKeysTest, TabRunsFromEveryPageThroughTheButtonColumnAndBack) {
    Start();
    for (const ui::TPageKind& k : ui::kPageKindTable) {
        SCOPED_TRACE(k.Caption);
        Click(k.ButtonName);
        // From the last button into the page, then through the page until Tab leaves it.
        Find<QPushButton>("btGenerateMap")->setFocus();
        Press(Qt::Key_Tab);
        ASSERT_TRUE(OnPage(Focused()));
        QWidget* first = Focused();
        int presses = 0;
        while (OnPage(Focused()) && presses++ < 200) Press(Qt::Key_Tab);
        ASSERT_NE(Focused(), nullptr);
        EXPECT_EQ(Focused()->objectName(), "btQuickStart");
        // The column in its order, then into the page again at the same control.
        for (const char* name : kColumn) {
            EXPECT_EQ(Focused()->objectName(), name);
            Press(Qt::Key_Tab);
        }
        EXPECT_EQ(Focused(), first);
        // Shift+Tab from the page's first control goes back to Generate Map.
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focused()->objectName(), "btGenerateMap");
    }
}

TEST_F(MainWindowKeysTest, EveryMenuEntryHasItsOwnMnemonic) {
    Start();
    std::set<QChar> titles;
    for (QAction* menuAction : main->menuBar()->actions()) {
        QMenu* menu = menuAction->menu();
        ASSERT_NE(menu, nullptr);
        const QString title = menu->title();
        ASSERT_TRUE(title.contains('&')) << title.toStdString();
        EXPECT_TRUE(titles.insert(title[title.indexOf('&') + 1].toLower()).second);
        std::set<QChar> letters;
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator()) continue;
            const QString text = entry->text();
            SCOPED_TRACE(text.toStdString());
            ASSERT_TRUE(text.contains('&'));
            EXPECT_TRUE(letters.insert(text[text.indexOf('&') + 1].toLower()).second);
        }
    }
    EXPECT_EQ(titles.size(), 3u);
    // Alt and a menu's letter must not be a page's accelerator too: the menu would take it.
    for (const ui::TPageKind& k : ui::kPageKindTable) {
        Click(k.ButtonName);
        for (QWidget* w : main->Page(k.Kind)->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
            if (auto* box = qobject_cast<QAbstractButton*>(w)) text = box->text();
            if (auto* group = qobject_cast<QGroupBox*>(w)) text = group->title();
            const qsizetype amp = text.indexOf('&');
            if (amp < 0 || amp + 1 >= text.size()) continue;
            EXPECT_EQ(titles.count(text[amp + 1].toLower()), 0u)
                << k.Caption << ": " << text.toStdString();
        }
    }
}

TEST_F(MainWindowKeysTest, TheUsualShortcutsDoTheirCommands) {
    struct TCase {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* dialog;  // the dialog it opens; nullptr for none
        int helpRequests;
    };
    const TCase cases[] = {
        {Qt::Key_S, Qt::ControlModifier, "Save Terrivox Configuration", 0},
        {Qt::Key_O, Qt::ControlModifier, "Load Terrivox Configuration", 0},
        {Qt::Key_G, Qt::ControlModifier, "Save Terrivox Map", 0},
        {Qt::Key_F1, Qt::NoModifier, nullptr, 1},
    };
    Start();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.dialog ? c.dialog : "help");
        platform.Clear();
        Find<QPushButton>("btMayhem")->setFocus();
        Press(c.key, c.modifiers);
        ASSERT_EQ(platform.Dialogs.size(), c.dialog ? 1u : 0u);
        if (c.dialog) {
            EXPECT_EQ(platform.Dialogs[0].Title, c.dialog);
        }
        EXPECT_EQ(platform.HelpRequests, c.helpRequests);
    }
    // Ctrl+Q from a control of the page ends the program, the page stored.
    Type(Find<QLineEdit>("edMapDesc"), "left by Ctrl+Q");
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(main->Settings().MapDesc.str(), "left by Ctrl+Q");
    EXPECT_TRUE(Folder.Names().empty());
}

TEST_F(MainWindowKeysTest, EscapeClosesHelp) {
    ui::THelpWindow help;
    help.ShowContents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    QTest::keyClick(help.Browser(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

TEST_F(MainWindowKeysTest, ExitEndsTheProgramWithHelpOpen) {
    // The program's own platform, whose help window lives apart from the main window.
    ui::TQtPlatform qt;
    ui::TStartOptions options;
    options.ProgramFolder = Folder.Path().string() + "/";
    options.Seed = 1;
    auto window = std::make_unique<ui::TfrmVXMain>(qt, options);
    window->show();
    window->findChild<QAction*>("HelpContents1")->trigger();
    ASSERT_EQ(QApplication::topLevelWidgets().contains(window.get()), true);
    window->findChild<QAction*>("Exit1")->trigger();
    // Qt ends the program once no visible window that may keep it running is left.
    QStringList keeping;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->testAttribute(Qt::WA_QuitOnClose)) keeping << w->objectName();
    EXPECT_TRUE(keeping.isEmpty()) << keeping.join(", ").toStdString();
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace terrivox::testkit
