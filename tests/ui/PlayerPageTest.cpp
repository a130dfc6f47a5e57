// The Player Options page: codes of its items, the store and recount after every change and
// after a fill, and which handlers the bulk operations raise.
#include <QComboBox>
#include <QGroupBox>

#include "PageKit.h"
#include "ui/VX32Player.h"

namespace terrivox::ui {
namespace {

using testkit::Option;
using testkit::UserChooses;

// Drives the Player Options page through its own controls and compares the record behind it after
// each step. A test sets the record's fields first and then calls Open, which fills a new page and
// recounts the players; controls can be looked up only after that, since the lookup searches the
// open page. Choices made as a user run the page's handlers, while the bulk operations are called
// directly, so the tests can tell what is stored at once from what waits for the next store.
struct PlayerPage : testing::Test {
    testkit::TOpenPage<TfrmPlayer> p;

    QComboBox* Controller(int k) { return p.Get<QComboBox>(QString("cboController%1").arg(k)); }
    QComboBox* AI(int k) { return p.Get<QComboBox>(QString("cboAI%1").arg(k)); }
    QGroupBox* Race(int k) { return p.Get<QGroupBox>(QString("rgrace%1").arg(k)); }
    // Players 1..8 with these controllers.
    void Controllers(std::array<uint8_t, kPlayers> codes) {
        // The record counts players from 1 and the array from 0, so codes[0] goes to Controller[1]
        // and codes[7] to Controller[8].
        for (int k = 1; k <= kPlayers; ++k) p.Record.Controller[k] = codes[k - 1];
    }
};

TEST_F(PlayerPage, EveryRowEditsItsOwnPlayersFieldsByTheirCodes) {
    // Six items carry codes up to 7, and the A.I. codes go up to 255, so an item's index cannot
    // stand in for its code.
    const std::pair<const char*, uint8_t> controllers[] = {
        {"Human", 5},           {"Computer", 4},     {"Rescue (Passive)", 6},
        {"Rescue (Active)", 7}, {"Rescue (Rnd)", 0}, {"None", 3}};
    const std::pair<const char*, uint8_t> ais[] = {{"Land Attack", 0},
                                                   {"Passive", 1},
                                                   {"Sea Attack", 25},
                                                   {"Air Attack", 26},
                                                   {"Random", 255}};
    const std::pair<const char*, uint8_t> races[] = {{"Orc", 1}, {"Random", 2}, {"Human", 0}};
    p.Open();
    for (int k = 1; k <= kPlayers; ++k) {
        for (auto [item, code] : controllers) {
            // No Store is called before the record is read: the handler that the choice runs has
            // to have stored it.
            UserChooses(Controller(k), item);
            EXPECT_EQ(p.Record.Controller[k], code) << "player " << k << " " << item;
        }
        for (auto [item, code] : ais) {
            UserChooses(AI(k), item);
            EXPECT_EQ(p.Record.AI[k], code) << "player " << k << " " << item;
        }
        for (auto [item, code] : races) {
            Option(Race(k), item)->click();
            EXPECT_EQ(p.Record.Race[k], code) << "player " << k << " " << item;
        }
    }
}

TEST_F(PlayerPage, RowsCarryThePlayersNumberAndColour) {
    p.Open();
    // The ampersand is part of the title and makes the digit the shortcut key, so the group of
    // player 7 answers to Alt+7.
    EXPECT_EQ(Race(1)->title(), "Player &1 (Red) Race");
    EXPECT_EQ(Race(7)->title(), "Player &7 (White) Race");
    EXPECT_EQ(Race(8)->title(), "Player &8 (Yellow) Race");
    // The White row edits player 7's A.I., the Yellow row player 8's.
    UserChooses(AI(7), "Sea Attack");
    UserChooses(AI(8), "Air Attack");
    EXPECT_EQ(p.Record.AI[7], AISeaAttack);
    EXPECT_EQ(p.Record.AI[8], AIAirAttack);
}

TEST_F(PlayerPage, OpeningRecountsThePlayersFromTheControllers) {
    // Five of these codes are not None (5, 6, 4, 5, 0) and two are Human (5), which gives the
    // counts 5 and 2 expected below. Rescue players count as players but not as humans.
    Controllers({5, 6, 4, 3, 5, 0, 3, 3});
    // Both counts start out wrong, so the right ones can only come from the recount on opening.
    p.Record.NumberOfPlayers = 8;
    p.Record.HumanControlled = 1;
    p.Open();
    EXPECT_EQ(p.Record.NumberOfPlayers, 5);
    EXPECT_EQ(p.Record.HumanControlled, 2);
}

TEST_F(PlayerPage, AChosenControllerIsStoredAndRecountedAtOnce) {
    Controllers({5, 4, 3, 3, 3, 3, 3, 3});
    p.Open();
    // Player 3 leaves None, so the players go from 2 to 3 while the single human stays.
    UserChooses(Controller(3), "Rescue (Passive)");
    EXPECT_EQ(p.Record.Controller[3], ControllerRescuePassive);
    EXPECT_EQ(p.Record.NumberOfPlayers, 3);
    EXPECT_EQ(p.Record.HumanControlled, 1);
    UserChooses(Controller(2), "Human");
    EXPECT_EQ(p.Record.HumanControlled, 2);
    // The recount has no lower limit: with every controller at None both counts fall to 0.
    for (int k = 1; k <= kPlayers; ++k) UserChooses(Controller(k), "None");
    EXPECT_EQ(p.Record.NumberOfPlayers, 0);
    EXPECT_EQ(p.Record.HumanControlled, 0);
}

TEST_F(PlayerPage, ACodeNoItemHasShowsNothingSelectedAndIsKept) {
    p.Record.Controller[2] = 1;
    p.Record.AI[3] = 7;
    p.Record.Race[4] = 3;
    p.Open();
    // At index -1 Qt shows the placeholder, so the list can read "None" while no item is chosen
    // and currentText stays empty.
    EXPECT_EQ(Controller(2)->currentIndex(), -1);
    EXPECT_EQ(Controller(2)->currentText(), "");
    EXPECT_EQ(Controller(2)->placeholderText(), "None");
    EXPECT_EQ(AI(3)->currentIndex(), -1);
    EXPECT_EQ(AI(3)->placeholderText(), "Land Attack");
    for (const char* item : {"Human", "Orc", "Random"})
        EXPECT_FALSE(Option(Race(4), item)->isChecked());
    // Any change stores the whole page; the three unknown codes stay as they were.
    UserChooses(AI(1), "Passive");
    EXPECT_TRUE(p.page->Store());
    EXPECT_EQ(p.Record.Controller[2], 1);
    EXPECT_EQ(p.Record.AI[3], 7);
    EXPECT_EQ(p.Record.Race[4], 3);
}

TEST_F(PlayerPage, SetAllRandomKeepsTheHumansAndStoresOnlyThroughTheRaceHandlers) {
    Controllers({5, 5, 4, 4, 3, 3, 3, 3});
    // No race starts as Random, so every race group really changes and its handler runs; a group
    // set to the item it already shows would run none.
    for (int k = 1; k <= kPlayers; ++k) p.Record.Race[k] = static_cast<uint8_t>(k % 2);
    p.Open();
    ASSERT_EQ(p.Record.HumanControlled, 2);
    p.page->SetAllToRandom();
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(Controller(k)->currentText(), "Human");
    for (int k = 3; k <= kPlayers; ++k) EXPECT_EQ(Controller(k)->currentText(), "Rescue (Rnd)");
    for (int k = 1; k <= kPlayers; ++k) EXPECT_EQ(AI(k)->currentText(), "Random");
    // The race handlers stored the page while the lists still showed their old items.
    for (int k = 1; k <= kPlayers; ++k) EXPECT_EQ(p.Record.Race[k], kRaceRandom) << k;
    EXPECT_EQ(p.Record.Controller[5], ControllerNone);
    EXPECT_EQ(p.Record.AI[1], AILandAttack);
    // Still the two humans and two computers of the opening: this recount saw the old controllers,
    // not the six Rescue (Rnd) items now showing.
    EXPECT_EQ(p.Record.NumberOfPlayers, 4);
    // The next change stores the lists and recounts.
    Option(Race(1), "Human")->click();
    EXPECT_EQ(p.Record.Controller[5], ControllerRescueRandom);
    EXPECT_EQ(p.Record.AI[1], AIRandom);
    EXPECT_EQ(p.Record.NumberOfPlayers, 8);
    EXPECT_EQ(p.Record.HumanControlled, 2);
}

TEST_F(PlayerPage, ResetDefaultsRaisesNoHandlerForRacesAlreadyInPlace) {
    // Races already alternate, so no race group changes and nothing is stored.
    Controllers({5, 3, 3, 3, 3, 3, 3, 3});
    for (int k = 1; k <= kPlayers; ++k) p.Record.Race[k] = static_cast<uint8_t>((k - 1) % 2);
    p.Open();
    p.page->ResetDefaults();
    for (int k = 1; k <= kPlayers; ++k) {
        EXPECT_EQ(Controller(k)->currentText(), k % 2 ? "Human" : "Computer");
        EXPECT_EQ(AI(k)->currentText(), "Land Attack");
        // The lists were changed by page code, which runs no list handler, so the record still
        // holds the controllers it was opened with.
        EXPECT_EQ(p.Record.Controller[k], k == 1 ? ControllerHuman : ControllerNone);
    }
    EXPECT_EQ(p.Record.NumberOfPlayers, 1);
    EXPECT_TRUE(p.page->Store());
    EXPECT_EQ(p.Record.Controller[2], ControllerComputer);
    // Stored, not recounted: the counts follow at the next change or fill.
    EXPECT_EQ(p.Record.NumberOfPlayers, 1);
}

TEST_F(PlayerPage, SetNoneRandomMovesTheRacesWithTheirHandlers) {
    // Starting every race at Random makes each group change, and the handlers store the result
    // without a call to Store: 0 for player 1, 1 for player 2, and so on in turn.
    for (int k = 1; k <= kPlayers; ++k) p.Record.Race[k] = kRaceRandom;
    p.Open();
    p.page->SetNoneToRandom();
    for (int k = 1; k <= kPlayers; ++k) EXPECT_EQ(p.Record.Race[k], (k - 1) % 2) << k;
}

}  // namespace
}  // namespace terrivox::ui
