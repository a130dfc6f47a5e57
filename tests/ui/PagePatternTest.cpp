// The page pattern every page inherits: placement, fills without handlers, which changes by
// page code run a handler, the strict number boxes, spin edits, closing and the background
// click; then the Quick Start page's own rules.
#include <QMdiArea>

#include "ProbePage.h"
#include "UiFixture.h"
#include "ui/IntegerText.h"
#include "ui/TrackBar.h"
#include "ui/VX32QuickStart.h"

namespace terrivox::testkit {

namespace {

class PagePatternTest : public UiTest {
protected:
    ProbePage& OpenProbe() {
        ui::TStartOptions options;
        options.Factory = ProbePage::Factory;
        Start(options);
        Click("btPlayer");
        auto* page = dynamic_cast<ProbePage*>(main->Page(2));
        EXPECT_NE(page, nullptr);
        return *page;
    }
};

TEST(StrictInteger, ReadsWhatTheNumberBoxesAccept) {
    struct TCase {
        const char* text;
        std::optional<int32_t> value;
    };
    const TCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"  42", 42},
        {"+7", 7},
        {"-7", -7},
        {"$1F", 31},
        {"$ff", 255},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"42 ", std::nullopt},
        {"4 2", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"$", std::nullopt},
        {"$80000000", std::nullopt},
        {"-", std::nullopt},
        {"$-1", std::nullopt},
        {"0x10", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const TCase& c : cases) EXPECT_EQ(ui::StrictInteger(c.text), c.value) << c.text;
}

TEST(NumberBoxRefusal, NamesTheBoxTheTextAndTheRange) {
    const ui::TNumberRange words{0, 65535};
    struct TCase {
        const char* text;
        const char* refusal;  // "" when the text is stored
    };
    const TCase cases[] = {
        {"65535", ""},
        {"  $10", ""},
        {"abc", "Gold (Red): \"abc\" is not a whole number, give 0 to 65535"},
        {"12 ", "Gold (Red): \"12 \" is not a whole number, give 0 to 65535"},
        {"", "Gold (Red): the box is empty, give 0 to 65535"},
        {"   ", "Gold (Red): the box is empty, give 0 to 65535"},
        {" 70000", "Gold (Red): 70000 is not allowed, give 0 to 65535"},
        {"-1", "Gold (Red): -1 is not allowed, give 0 to 65535"},
        {"99999999999999999999",
         "Gold (Red): 99999999999999999999 is not allowed, give 0 to 65535"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ui::NumberBoxRefusal("Gold (Red)", c.text, words), c.refusal) << c.text;
        EXPECT_EQ(ui::NumberBoxValue(c.text, words).has_value(), c.refusal[0] == '\0') << c.text;
    }
}

TEST_F(PagePatternTest, AFillRunsNoHandlerAndPageCodeRunsOnlyTheChangeHandlers) {
    ProbePage& page = OpenProbe();
    EXPECT_EQ(page.geometry(), QRect(7, 0, 495, 395));
    EXPECT_TRUE(page.runs.empty());
    main->Settings().ResRanGoldMine = 1;
    main->Settings().Climate = 2;
    main->Settings().ResGoldMine = 7;
    main->Settings().LandWater = 10;
    main->MasterOpen();
    EXPECT_TRUE(page.box->isChecked());
    EXPECT_EQ(page.group->ItemIndex(), 2);
    EXPECT_TRUE(page.runs.empty());

    // Check box, radio group and spin edit: a handler, once, and only for a real change.
    page.box->setChecked(false);
    page.box->setChecked(false);
    page.group->SetItemIndex(0);
    page.group->SetItemIndex(0);
    page.spin->SetValue(3);
    page.spin->SetValue(3);
    page.spin->SetValue(99);  // pulled into the range: 10, a change
    page.spin->SetValue(10);
    // Drop-down list, edit box and track bar set by code: nothing.
    page.list->setCurrentIndex(2);
    page.edit->setText("code");
    page.bar->setValue(77);
    EXPECT_EQ(page.runs, (std::map<std::string, int>{{"box", 1}, {"group", 1}, {"spin", 2}}));

    // The user's own changes run all of them.
    page.runs.clear();
    QTest::mouseClick(page.box, Qt::LeftButton);
    // On the button's indicator: only the indicator and the caption take a click.
    QTest::mouseClick(page.group->Button(1), Qt::LeftButton, {}, QPoint(6, 10));
    Type(page.edit, "u");
    page.bar->setFocus();
    QTest::keyClick(page.bar, Qt::Key_Right);
    page.list->activated(1);  // what choosing an item with the mouse emits
    for (const char* h : {"box", "group", "edit", "bar", "list"}) EXPECT_EQ(page.runs[h], 1) << h;

    // Bulk operations are page code: the check box's handler runs.
    page.box->setChecked(false);
    page.runs.clear();
    Click("btSetAllRandom");
    EXPECT_EQ(page.runs["box"], 1);
}

TEST_F(PagePatternTest, ANumberBoxThatCannotBeStoredStopsTheStoreAndKeepsThePage) {
    ProbePage& page = OpenProbe();
    const QString refusal = "Probe Gold: \"12x\" is not a whole number, give 0 to 255";
    page.spin->SetValue(4);
    page.box->setChecked(true);
    page.number->setText("12x");
    EXPECT_FALSE(main->MasterClose());
    EXPECT_EQ(Errors(), refusal);
    EXPECT_EQ(main->Settings().ResGoldMine, 4);     // stored before the box
    EXPECT_EQ(main->Settings().ResRanGoldMine, 0);  // after it: the old value
    // Back on the box, ready to be typed over.
    EXPECT_EQ(QApplication::focusWidget(), page.number);
    EXPECT_EQ(page.number->selectedText(), "12x");

    // Closed by the user or replaced by another page, the page stays open while its store
    // fails, and nothing on it changes.
    for (const char* road : {"close", "btQuickStart"}) {
        SCOPED_TRACE(road);
        platform.Clear();
        page.number->deselect();
        if (road == std::string("close"))
            page.close();
        else
            Click(road);
        EXPECT_EQ(main->Page(2), &page);
        EXPECT_EQ(main->CurrentPage(), 2);
        EXPECT_EQ(Errors(), refusal);
        EXPECT_EQ(QApplication::focusWidget(), page.number);
        EXPECT_EQ(page.number->selectedText(), "12x");
        EXPECT_TRUE(page.box->isChecked());
    }

    // Mended, the page goes.
    page.number->setText("12");
    Click("btQuickStart");
    EXPECT_EQ(main->Page(2), nullptr);
    EXPECT_EQ(main->CurrentPage(), 1);
    EXPECT_EQ(main->Settings().ResGoldAmt, 12);
}

TEST_F(PagePatternTest, ClosingStoresAndABackgroundClickPutsThePageBack) {
    ProbePage& page = OpenProbe();
    page.number->setText(" $10");
    page.move(60, 40);
    QWidget* client = page.widget();
    QTest::mouseClick(page.box, Qt::LeftButton);  // on a control: stays
    EXPECT_EQ(page.pos(), QPoint(60, 40));
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(page.geometry(), QRect(7, 0, 495, 395));

    page.close();
    EXPECT_EQ(main->Settings().ResGoldAmt, 16);
    EXPECT_EQ(main->CurrentPage(), 0);
    EXPECT_EQ(main->Page(2), nullptr);
}

// The handlers see failing text as the minimum; what was typed stays as typed on leaving (the
// store refuses what lies outside the range), and the arrow keys step within the range.
TEST_F(PagePatternTest, SpinEditsReadFailingTextAsTheMinimumAndKeepWhatWasTyped) {
    ProbePage& page = OpenProbe();
    struct TCase {
        const char* typed;
        int value;
    };
    for (TCase c :
         {TCase{"abc", 1}, TCase{"4x", 1}, TCase{"25", 25}, TCase{"-3", -3}, TCase{"7", 7}}) {
        SCOPED_TRACE(c.typed);
        Type(page.spin, c.typed);
        EXPECT_EQ(page.spin->Value(), c.value);
        page.number->setFocus();
        EXPECT_EQ(page.spin->Value(), c.value);
        EXPECT_EQ(page.spin->Edit()->text(), c.typed);
    }
    page.spin->setFocus();
    QTest::keyClick(page.spin->Edit(), Qt::Key_Up);
    EXPECT_EQ(page.spin->Value(), 8);
}

// A slider's tooltip shows its position, set by page code or moved by the user, on every page.
TEST_F(PagePatternTest, EverySliderShowsItsValue) {
    ProbePage& page = OpenProbe();
    page.bar->setValue(77);
    EXPECT_EQ(page.bar->toolTip(), "77");
    page.bar->setFocus();
    QTest::keyClick(page.bar, Qt::Key_Right);
    EXPECT_EQ(page.bar->toolTip(), "78");
    for (int kind : {1, 3, 6, 8, 9}) {
        main->OpenPage(kind);
        const auto bars = main->Page(kind)->findChildren<ui::TTrackBar*>();
        EXPECT_FALSE(bars.isEmpty()) << kind;
        for (ui::TTrackBar* bar : bars)
            EXPECT_EQ(bar->toolTip(), QString::number(bar->value()))
                << kind << " " << bar->objectName().toStdString();
    }
}

// Quick Start.

class QuickStartTest : public UiTest {
protected:
    ui::TSpinEdit* Players() { return Find<ui::TSpinEdit>("speNumberOfPlayers"); }
    ui::TSpinEdit* Humans() { return Find<ui::TSpinEdit>("speHumanControlled"); }
};

TEST_F(QuickStartTest, SynchPlayersFollowsEveryCountChange) {
    StartWith(FourPlayers());
    TMapSettings& s = main->Settings();
    s.Controller[3] = ControllerRescuePassive;  // set on the Player Options page
    main->MasterOpen();
    EXPECT_EQ(s.Controller[3], ControllerRescuePassive);  // a fill synchronises nothing

    struct TCase {
        int players, humans;  // typed, in this order
        int expectPlayers, expectHumans;
    };
    const TCase cases[] = {
        {5, 1, 5, 1}, {3, 3, 3, 3}, {2, 3, 2, 2},  // fewer players than humans: the humans follow
        {6, 8, 6, 6},                              // more humans than players: set back
        {8, 2, 8, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, " << c.humans << " humans");
        Type(Players(), QString::number(c.players));
        Type(Humans(), QString::number(c.humans));
        Players()->setFocus();
        EXPECT_EQ(Players()->Value(), c.expectPlayers);
        EXPECT_EQ(Humans()->Value(), c.expectHumans);
        for (int i = 1; i <= kPlayers; ++i) {
            uint8_t controller = i > c.expectPlayers   ? ControllerNone
                                 : i <= c.expectHumans ? ControllerHuman
                                                       : ControllerComputer;
            EXPECT_EQ(s.Controller[i], controller) << "player " << i;
            EXPECT_EQ(s.Race[i], i % 2 == 1 ? 0 : 1) << "player " << i;
        }
    }
    // The counts themselves reach the record on the store.
    EXPECT_EQ(s.NumberOfPlayers, 4);
    main->MasterClose();
    EXPECT_EQ(s.NumberOfPlayers, 8);
    EXPECT_EQ(s.HumanControlled, 2);
}

TEST_F(QuickStartTest, FillStoreAndTheBulkOperations) {
    TMapSettings record = FourPlayers();
    record.MapSize = 50;  // no item: nothing selected, and 50 stays
    record.Climate = 3;
    record.RandomLandWater = 1;
    record.LandWater = 33;
    StartWith(record);
    auto* size = Find<ui::TRadioGroup>("rgMapSize");
    auto* climate = Find<ui::TRadioGroup>("rgClimate");
    auto* bar = Find<ui::TTrackBar>("tbQSLandWater");
    auto* random = Find<QCheckBox>("cbQSRandomLandWater");
    auto* desc = Find<QLineEdit>("edMapDesc");
    EXPECT_EQ(size->ItemIndex(), -1);
    EXPECT_EQ(climate->ItemIndex(), 3);
    EXPECT_EQ(bar->value(), 33);
    EXPECT_FALSE(bar->isEnabled());
    main->MasterClose();
    EXPECT_EQ(main->Settings().MapSize, 50);
    EXPECT_TRUE(SameImage(main->Settings(), record));

    Click("btSetAllRandom");
    EXPECT_EQ(size->ItemIndex(), 4);
    EXPECT_EQ(climate->ItemIndex(), 4);
    EXPECT_TRUE(random->isChecked());
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(desc->text(), "Terrivox32 Generated Map");
    Click("btResetDefaults");
    EXPECT_EQ(size->ItemIndex(), 3);
    EXPECT_EQ(climate->ItemIndex(), 0);
    EXPECT_FALSE(random->isChecked());
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->value(), 90);
    EXPECT_EQ(desc->text(), "Terrivox32 Generated Map");
    EXPECT_EQ(Players()->Value(), 4);
    main->MasterClose();
    EXPECT_EQ(main->Settings().MapSize, 128);
    EXPECT_EQ(main->Settings().LandWater, 90);
    EXPECT_EQ(main->Settings().MapDesc.str(), "Terrivox32 Generated Map");

    // The user's own click on the Random box disables the bar.
    QTest::mouseClick(random, Qt::LeftButton);
    EXPECT_FALSE(bar->isEnabled());
}

TEST_F(QuickStartTest, TheTabOrderFollowsTheControlTable) {
    Start();
    const QStringList controls = {"rgMapSize",          "rgClimate",     "speNumberOfPlayers",
                                  "speHumanControlled", "tbQSLandWater", "cbQSRandomLandWater",
                                  "edMapDesc"};
    QStringList order;
    QWidget* start = main->Page(1)->widget();
    for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        for (QWidget* up = w; up && up != start; up = up->parentWidget()) {
            if (controls.contains(up->objectName())) {
                if (order.isEmpty() || order.back() != up->objectName()) order << up->objectName();
                break;
            }
        }
    }
    EXPECT_EQ(order, controls);
}

TEST_F(QuickStartTest, TheReviewJokeShowsOnlyForTheWholeWord) {
    Start();
    auto* desc = Find<QLineEdit>("edMapDesc");
    for (const char* text : {"my review", "review", "ReViEw"}) {
        Type(desc, text);
        Players()->setFocus();
    }
    std::vector<QString> plain = platform.Texts(ui::TMessageKind::Plain);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0], ui::kReviewJoke);
}

}  // namespace

}  // namespace terrivox::testkit
