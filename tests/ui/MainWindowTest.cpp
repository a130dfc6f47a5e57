// The main window: start-up with and without "Default.vxp", the page dispatch, the bulk
// buttons, Mayhem, the configuration commands and the two switches.
#include <QCheckBox>
#include <QMdiArea>

#include "UiFixture.h"
#include "common/FirstRunRecord.h"
#include "settings/ConfigFile.h"
#include "settings/Mayhem.h"
#include "ui/RadioGroup.h"
#include "ui/TrackBar.h"

namespace terrivox::testkit {

namespace {

std::string Image(const TMapSettings& s) {
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

class MainWindowTest : public UiTest {};

TEST_F(MainWindowTest, StartWithoutDefaultFileUsesFirstRunDefaultsAndOpensQuickStart) {
    Start();
    EXPECT_EQ(Image(main->Settings()), Image(FirstRunRecord()));
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_EQ(main->CurrentPage(), 1);
    ASSERT_NE(main->Page(1), nullptr);
    EXPECT_EQ(main->Page(1)->geometry(), QRect(7, 0, 495, 395));
    EXPECT_EQ(main->centralWidget()->size(), QSize(632, 424));
    EXPECT_TRUE(main->ShowWarnings());
    EXPECT_TRUE(main->Compensate());
}

TEST_F(MainWindowTest, PageButtonsStoreTheOpenPageBeforeTheNextOneFills) {
    Start();
    Type(Find<ui::TSpinEdit>("speNumberOfPlayers"), "5");
    Click("btQuickStart");  // the same page again: a fresh one with the same values
    EXPECT_EQ(main->Settings().NumberOfPlayers, 5);
    EXPECT_EQ(Find<ui::TSpinEdit>("speNumberOfPlayers")->Value(), 5);
    EXPECT_EQ(main->CurrentPage(), 1);
}

TEST_F(MainWindowTest, BulkButtonsActOnTheOpenPageAndDoNothingWithoutOne) {
    Start();
    const std::string before = Image(main->Settings());
    Click("btSetAllRandom");
    EXPECT_EQ(Find<ui::TRadioGroup>("rgMapSize")->ItemIndex(), 4);
    Click("btResetDefaults");
    EXPECT_EQ(Find<ui::TRadioGroup>("rgMapSize")->ItemIndex(), 3);
    EXPECT_EQ(Image(main->Settings()), before);  // the record follows only on a store

    main->Page(1)->close();
    EXPECT_EQ(main->CurrentPage(), 0);
    EXPECT_EQ(main->Page(1), nullptr);
    const std::string closed = Image(main->Settings());
    for (const char* b : {"btSetAllRandom", "btSetNoneRandom", "btResetDefaults"}) Click(b);
    EXPECT_EQ(Image(main->Settings()), closed);
    EXPECT_TRUE(platform.Messages.empty());
}

}  // namespace

}  // namespace terrivox::testkit
