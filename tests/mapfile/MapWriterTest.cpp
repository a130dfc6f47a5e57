/*
 * Checks the bytes of a finished map against the run they were made from. Each test fills a small
 * run, calls RunMapFileBytes, cuts the result into tagged sections with Sections and reads values
 * back with Find, Word and DWord. Grids and player arrays count from 1 in the run and from 0 in
 * the file, so the offsets here subtract one. Together the tests cover the order and length of the
 * sections, the coding of tiles, regions, movement and units, and the handling of values the
 * record should not hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapfile/MapSections.h"
#include "mapfile/MapWriter.h"
#include "mapfile/TileKind.h"
#include "WriterTestKit.h"

namespace terrivox {
namespace {

using writertest::DWord;
using writertest::Find;
using writertest::Sections;
using writertest::TWriterRun;
using writertest::Word;

struct TSizeCase {
    int W;
    int climate;
    int units;
};

class MapFileSize : public testing::TestWithParam<TSizeCase> {};

// A cell takes 2 bytes for its tile, 2 for movement, 1 for oil and 2 for its region. The 6822 is
// made of 18 section headers of 8 bytes, 144, and 6678 bytes of fixed data. Climate 3 adds ERAX, a
// header and one word, which is 10. A 128 wide map with climate 3 and three units is therefore
// 6822 + 114688 + 24 + 10 = 121544 bytes.
TEST_P(MapFileSize, IsTheFixedPartPlusSevenBytesACellPlusTheUnits) {
    const TSizeCase c = GetParam();
    TWriterRun w(c.W);
    w.settings.Climate = c.climate;
    for (int i = 0; i < c.units; ++i) w.AddUnit(1 + i, 2, 92, 15, 200);
    const std::vector<uint8_t> bytes = RunMapFileBytes(*w.run);
    const std::size_t expected =
        6822 + 7 * std::size_t(c.W * c.W) + 8 * std::size_t(c.units) + (c.climate == 3 ? 10 : 0);
    EXPECT_EQ(bytes.size(), expected);
}

// The last case has a long unit list of 486 * 8 = 3888 bytes. Its row numbers run past the map
// edge, which does not matter for the size.
INSTANTIATE_TEST_SUITE_P(EverySizeAndClimate, MapFileSize,
                         testing::Values(TSizeCase{32, 0, 0}, TSizeCase{64, 1, 0},
                                         TSizeCase{96, 2, 0}, TSizeCase{128, 0, 0},
                                         TSizeCase{32, 3, 0}, TSizeCase{64, 3, 5},
                                         TSizeCase{96, 3, 0}, TSizeCase{128, 3, 3},
                                         TSizeCase{128, 2, 486}));

TEST(MapFileSections, ComeInTheirOrderWithTheirLengthsAndNothingAfterTheLast) {
    for (int climate : {0, 3}) {
        for (int W : {32, 64, 96, 128}) {
            TWriterRun w(W);
            w.settings.Climate = climate;
            w.AddUnit(3, 4, 94, 0);
            w.AddUnit(3, 4, 2, 0);
            const std::vector<uint8_t> bytes = RunMapFileBytes(*w.run);
            const uint32_t cells = uint32_t(W * W);
            std::vector<std::pair<std::string, uint32_t>> expected = {
                {"TYPE", 16}, {"VER ", 2}, {"DESC", 32}, {"OWNR", 16}, {"ERA ", 2}};
            // ERAX belongs directly after ERA, so it has to be added before the common rest of the
            // list.
            if (climate == 3) expected.push_back({"ERAX", 2});
            for (auto s : std::vector<std::pair<std::string, uint32_t>>{{"DIM ", 4},
                                                                        {"UDTA", 5696},
                                                                        {"UGRD", 782},
                                                                        {"SIDE", 16},
                                                                        {"SGLD", 32},
                                                                        {"SLBR", 32},
                                                                        {"SOIL", 32},
                                                                        {"AIPL", 16},
                                                                        {"MTXM", 2 * cells},
                                                                        {"SQM ", 2 * cells},
                                                                        {"OILM", cells},
                                                                        {"REGM", 2 * cells},
                                                                        {"UNIT", 16}})
                expected.push_back(s);
            std::vector<std::pair<std::string, uint32_t>> got;
            std::size_t total = 0;
            for (const auto& s : Sections(bytes)) {
                got.push_back({s.tag, s.length});
                // Sections may meet a header that promises more than the file holds, so the stated
                // length is compared with the data really there.
                EXPECT_EQ(s.data.size(), s.length) << s.tag;
                // Each section is a four letter tag, a four byte length and its data. If these add
                // up to the file size, nothing follows the last section.
                total += 8 + s.length;
            }
            EXPECT_EQ(got, expected) << "W " << W << " climate " << climate;
            EXPECT_EQ(total, bytes.size());
        }
    }
}

TEST(MapFileSections, FixedSectionsHoldTheGameHeaderAndTheRecordsPlayerValues) {
    TWriterRun w(96);
    // Index 3 of the record is the third player and lands in byte 2 of OWNR. Slots 9 to 15 get
    // controller 3, and slot 16 gets 2 for both controller and race, whatever the record holds.
    w.settings.Controller[3] = 7;  // rescue, active
    w.settings.Controller[4] = 6;  // rescue, passive
    w.settings.Race[2] = 1;
    w.settings.AI[2] = 25;
    w.settings.AI[8] = 26;
    // An absent player (controller 3) keeps whatever race and strategy the record holds.
    w.settings.Race[6] = 1;
    w.settings.AI[6] = 1;
    w.settings.StartGold[1] = 70000;  // only the low 16 bits reach the map
    w.settings.StartLumber[8] = 1234;
    w.settings.StartOil[4] = 0;
    const auto sections = Sections(RunMapFileBytes(*w.run));

    const std::vector<uint8_t> type = {'W', 'A', 'R',  '2',  ' ',  'M',  'A',  'P',
                                       0,   0,   0x0A, 0xFF, 0x02, 0x0D, 0xE7, 0xAA};
    EXPECT_EQ(Find(sections, "TYPE")->data, type);
    EXPECT_EQ(Find(sections, "VER ")->data, (std::vector<uint8_t>{0x11, 0x00}));
    EXPECT_EQ(Find(sections, "OWNR")->data,
              (std::vector<uint8_t>{5, 4, 7, 6, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2}));
    EXPECT_EQ(Find(sections, "DIM ")->data, (std::vector<uint8_t>{96, 0, 96, 0}));
    EXPECT_EQ(Find(sections, "SIDE")->data,
              (std::vector<uint8_t>{0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(Find(sections, "AIPL")->data,
              (std::vector<uint8_t>{0, 25, 0, 0, 0, 1, 0, 26, 0, 0, 0, 0, 0, 0, 0, 0}));

    const auto& gold = Find(sections, "SGLD")->data;
    // Cutting 70000 to 16 bits leaves 70000 - 65536 = 4464.
    EXPECT_EQ(Word(gold, 0), 70000 & 0xFFFF);
    EXPECT_EQ(Word(gold, 2), 1000);
    // Each player has one word, so player 8 is at byte 2 * 7 = 14 and player 4 at byte 6.
    EXPECT_EQ(Word(Find(sections, "SLBR")->data, 14), 1234);
    EXPECT_EQ(Word(Find(sections, "SOIL")->data, 6), 0);
    for (const char* tag : {"SGLD", "SLBR", "SOIL"}) {
        // The record's starting resources reach only the first eight slots; the rest always get
        // 1000.
        for (int slot = 9; slot <= 16; ++slot)
            EXPECT_EQ(Word(Find(sections, tag)->data, 2 * (slot - 1)), 1000) << tag;
    }
}

// The three texts are empty, 23 characters long and exactly 32. The second is followed by nine
// zero bytes; the third fills the field and has no closing zero, so a reader must stop at the
// length.
TEST(MapFileSections, TheDescriptionIsPaddedWithZerosOrFillsAllThirtyTwoBytes) {
    for (const std::string& desc :
         {std::string(), std::string("Terrivox Generated Map!"), std::string(32, 'x')}) {
        TWriterRun w(32);
        w.settings.MapDesc.assign(desc);
        // The data is copied here because the section list is a temporary that is gone after this
        // statement; a reference would dangle.
        const std::vector<uint8_t> data = Find(Sections(RunMapFileBytes(*w.run)), "DESC")->data;
        std::vector<uint8_t> expected(desc.begin(), desc.end());
        expected.resize(32, 0);
        EXPECT_EQ(data, expected) << '"' << desc << '"';
    }
}

// Climate 3 shares the ERA value 2 with climate 2, and just the extra ERAX word tells the two
// apart. For the other climates the section must be absent.
TEST(MapFileSections, TheSwampClimateWritesTheWastelandEraAndAnExtendedEra) {
    struct TCase {
        int climate;
        uint16_t era;
        bool erax;
    };
    for (TCase c :
         {TCase{0, 0, false}, TCase{1, 1, false}, TCase{2, 2, false}, TCase{3, 2, true}}) {
        TWriterRun w(32);
        w.settings.Climate = c.climate;
        const auto sections = Sections(RunMapFileBytes(*w.run));
        EXPECT_EQ(Word(Find(sections, "ERA ")->data, 0), c.era) << c.climate;
        const auto* erax = Find(sections, "ERAX");
        ASSERT_EQ(erax != nullptr, c.erax) << c.climate;
        if (erax) {
            EXPECT_EQ(Word(erax->data, 0), 3);
        }
    }
}

TEST(MapFileSections, TilesPassThroughAndOnlyNumbersTheGameLacksAreClamped) {
    struct TCase {
        uint16_t tile;
        uint16_t written;
    };
    // The first eight tiles come out unchanged. In the last two the low byte stays and the part
    // above it is lowered: 0x150 becomes 0x50 and 0x934 becomes 0x734.
    const std::vector<TCase> cases = {
        {0x10, 0x10},   {0x55, 0x55},   {0x221, 0x221}, {0x3F2, 0x3F2}, {0x4D0, 0x4D0},
        {0x5A3, 0x5A3}, {0x6B0, 0x6B0}, {0x7A1, 0x7A1}, {0x150, 0x50},  {0x934, 0x734}};
    TWriterRun w(32);
    for (std::size_t i = 0; i < cases.size(); ++i) w.run->Tile(2, int(i) + 1) = cases[i].tile;
    const std::vector<uint8_t> tiles = Find(Sections(RunMapFileBytes(*w.run)), "MTXM")->data;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The tiles were set in row 2, which starts after the 32 cells of row 1.
        EXPECT_EQ(Word(tiles, 2 * (32 + i)), cases[i].written) << std::hex << cases[i].tile;
    }
}

// 0x150 is dark against light water: water, as the game's own maps mark it.
TEST(MapFileSections, RegionsCarryTheRegionNumberAndTheKindOfTheTile) {
    struct TCase {
        uint16_t tile;
        uint16_t region;
        uint8_t kind;
    };
    // Only the low byte of a region number fits, so 0x1234 is written as 0x34. The other byte is
    // the kind: 0x00 for water, 0x40 for land and shore, 0xFF for forest and mountains.
    const std::vector<TCase> cases = {{0x10, 1, 0x00},       {0x19, 2, 0x00},   {0x30, 3, 0x40},
                                      {0x59, 4, 0x40},       {0x70, 5, 0xFF},   {0x89, 6, 0xFF},
                                      {0x20, 7, 0x00},       {0x150, 8, 0x00},  {0x221, 9, 0x40},
                                      {0x3FF, 0x1234, 0x40}, {0x4D0, 11, 0xFF}, {0x500, 12, 0x40},
                                      {0x6FF, 13, 0x40},     {0x7A1, 14, 0xFF}};
    TWriterRun w(64);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        w.run->Tile(64, int(i) + 1) = cases[i].tile;
        w.run->Region(64, int(i) + 1) = cases[i].region;
    }
    const std::vector<uint8_t> regions = Find(Sections(RunMapFileBytes(*w.run)), "REGM")->data;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The cases lie in the last row, behind 63 * 64 = 4032 cells of two bytes each, so a wrong
        // row length would move them.
        const std::size_t at = 2 * (63 * 64 + i);
        EXPECT_EQ(regions[at], cases[i].region & 0xFF) << std::hex << cases[i].tile;
        EXPECT_EQ(regions[at + 1], cases[i].kind) << std::hex << cases[i].tile;
    }
}

// The sections are written a row at a time, their words and kinds found by arithmetic on whole
// rows; every tile number must still come out as FileTileWord and TileKind say, in its own cell.
TEST(MapFileSections, EveryTileNumberIsWrittenAsItsWordAndItsKindInItsOwnCell) {
    // States the expected kind byte through TileKind itself, so the row arithmetic of the writer
    // is held to the same answer as the plain function.
    auto kindByte = [](uint16_t tile) -> uint8_t {
        const TKind k = TileKind(tile).kind;
        return k == TKind::Water ? 0x00 : k == TKind::Land ? 0x40 : 0xFF;
    };
    // One 128 wide map holds 16384 tile numbers, so four maps cover all 65536.
    for (uint32_t first = 0; first < 0x10000; first += 128 * 128) {
        TWriterRun w(128);
        for (int i = 0; i < 128 * 128; ++i) {
            // Cell 129 goes to row 2, column 2. The region is a multiple of 7, whose low byte
            // differs for any 256 cells in a row, so a value that slipped into a nearby cell is
            // caught.
            w.run->Tile(1 + i / 128, 1 + i % 128) = uint16_t(first + uint32_t(i));
            w.run->Region(1 + i / 128, 1 + i % 128) = uint16_t(i * 7);
        }
        const auto sections = Sections(RunMapFileBytes(*w.run));
        const auto& tiles = Find(sections, "MTXM")->data;
        const auto& regions = Find(sections, "REGM")->data;
        for (std::size_t i = 0; i < 128 * 128; ++i) {
            const uint16_t tile = uint16_t(first + i);
            ASSERT_EQ(Word(tiles, 2 * i), FileTileWord(tile, false)) << std::hex << tile;
            ASSERT_EQ(regions[2 * i], uint8_t(i * 7)) << std::hex << tile;
            ASSERT_EQ(regions[2 * i + 1], kindByte(tile)) << std::hex << tile;
        }
    }
}

TEST(MapFileSections, MovementCodesAreWordsInRowOrderAndTheOilMapIsEmpty) {
    TWriterRun w(32);
    for (int r = 1; r <= 32; ++r)
        for (int q = 1; q <= 32; ++q) w.run->Move(r, q) = uint8_t(r * 3 + q);
    const auto sections = Sections(RunMapFileBytes(*w.run));
    const auto& moves = Find(sections, "SQM ")->data;
    for (int r = 1; r <= 32; ++r)
        for (int q = 1; q <= 32; ++q)
            ASSERT_EQ(Word(moves, 2 * std::size_t((r - 1) * 32 + q - 1)), uint8_t(r * 3 + q));
    EXPECT_EQ(Find(sections, "OILM")->data, std::vector<uint8_t>(1024, 0));
}

TEST(MapFileSections, BlackMapWritesOneTileEverywhereButKeepsRegionsMovesAndUnits) {
    TWriterRun plain(32);
    for (int r = 1; r <= 32; ++r) {
        for (int q = 1; q <= 32; ++q) {
            // A chequered pattern of land and water gives neighbouring cells different kinds. If
            // the writer took the kind from the black tile instead of the real one, REGM would
            // differ between the two maps.
            plain.run->Tile(r, q) = (r + q) % 2 ? 0x50 : 0x10;
            plain.run->Region(r, q) = uint16_t(r);
            plain.run->Move(r, q) = uint8_t(q);
        }
    }
    plain.AddUnit(5, 5, 94, 0);
    TWriterRun black(32);
    // The grids are copied whole, so the two runs differ in BlankMap alone.
    black.run->TileMap = plain.run->TileMap;
    black.run->RegionMap = plain.run->RegionMap;
    black.run->MoveMap = plain.run->MoveMap;
    black.AddUnit(5, 5, 94, 0);
    black.settings.BlankMap = 1;

    const auto a = Sections(RunMapFileBytes(*plain.run));
    const auto b = Sections(RunMapFileBytes(*black.run));
    const auto& tiles = Find(b, "MTXM")->data;
    for (std::size_t i = 0; i < 1024; ++i) ASSERT_EQ(Word(tiles, 2 * i), 0x0001) << i;
    for (const char* tag : {"SQM ", "REGM", "UNIT", "UDTA"})
        EXPECT_EQ(Find(a, tag)->data, Find(b, tag)->data) << tag;
}

TEST(MapFileUnits, TheUnitSectionHoldsTheRecordsInPlacementOrderAndItsLength) {
    TWriterRun w(64);
    w.AddUnit(10, 20, 92, 15, 0xC8);
    w.AddUnit(64, 64, 95, 1);
    w.AddUnit(64, 64, 3, 1);
    // An end marker after the list must not reach the map.
    for (int i = 0; i < 9; ++i) w.run->UnitList[size_t(w.settings.UnitListLength + i)] = 0xEE;
    const auto sections = Sections(RunMapFileBytes(*w.run));
    const auto* units = Find(sections, "UNIT");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->length, 24u);
    // A record is the column and the row as words, then type, owner and a value word. The unit at
    // row 10, column 20 therefore starts with 19 and 9, and 0xC8 follows as its value.
    EXPECT_EQ(units->data, (std::vector<uint8_t>{19, 0, 9, 0, 92, 15, 0xC8, 0, 63, 0, 63, 0,
                                                 95, 1, 0, 0, 63, 0,  63,   0, 3,  1, 0,  0}));
    EXPECT_EQ(&sections.back(), units);
}

TEST(MapFileUnits, AnEmptyListGivesAnEmptyUnitSection) {
    TWriterRun w(32);
    // A stale length in the record must have no effect: the size comes from the unit list, which
    // is empty.
    w.settings.UnitSectionLength = 77;
    const auto sections = Sections(RunMapFileBytes(*w.run));
    EXPECT_EQ(sections.back().tag, "UNIT");
    EXPECT_EQ(sections.back().length, 0u);
    EXPECT_EQ(w.settings.UnitSectionLength, 77);  // the writer only reads the record
}

TEST(MapFileUnits, ACountBeyondTheListNeverReadsPastItOrClaimsMissingBytes) {
    // One count is negative and the other is 4096 bytes beyond the list. In both cases the length
    // in the header must match the data that follows and stay within the list.
    for (int32_t count : {-8, kUnitListBytes + 4096}) {
        TWriterRun w(32);
        w.settings.UnitListLength = count;
        const auto sections = Sections(RunMapFileBytes(*w.run));
        EXPECT_EQ(sections.back().length, sections.back().data.size()) << count;
        EXPECT_LE(sections.back().length, uint32_t(kUnitListBytes)) << count;
    }
}

// The run is built at a valid width and only the record is changed, so the refusal comes from the
// writer. The 129 is one above 128, the widest map used here, and zero and negative widths are
// refused the same way. The caller gets an exception and no partial map.
TEST(MapFileWidth, AWidthTheGridsCannotHoldIsRefusedBeforeAnyByte) {
    for (int W : {0, -32, 129, 256}) {
        TWriterRun w(32);
        w.settings.MapSize = W;
        EXPECT_THROW(RunMapFileBytes(*w.run), std::invalid_argument) << W;
    }
}

}  // namespace
}  // namespace terrivox
