/*
 * Checks how map files are read, from byte images built in memory and from files on disk. An image
 * starts as a standard valid map; a test changes, removes or adds sections, turns it into bytes
 * and hands those to ParseMapFile, expecting either a filled model or a MapFormatError whose
 * message names the fault. Two helpers define what a sound model and a useful message are, and the
 * corruption test applies them to thousands of damaged copies. The last tests go through
 * ReadMapFile, which reports a missing file with a FileError instead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>

#include "mapfile/MapReader.h"
#include "common/ReaderImage.h"
#include "settings/FileError.h"

namespace terrivox {
namespace {

using test::TMapImage;

// The fields are x, y, type, owner and data. The last unit stands in the far corner of a 32 by 32
// map, the highest position the reader may accept there.
const std::vector<test::TTestUnit> kUnits = {
    {3, 4, 92, 15, 100}, {10, 11, 94, 0, 0}, {31, 31, 2, 1, 0}};

TEST(ReaderTest, ReadsEverySectionOfAStandardMap) {
    TMapImage image = TMapImage::Standard(32, 0x50, 2, kUnits);
    image.SetTile(32, 5, 6, 0x2D0);
    const TMapModel map = ParseMapFile(image.Bytes());
    EXPECT_EQ(map.Width, 32);
    EXPECT_EQ(map.Height, 32);
    EXPECT_EQ(map.Version, 0x11);
    EXPECT_EQ(map.Era, TEra::Wasteland);
    EXPECT_EQ(map.Description, "Hand made");
    EXPECT_EQ(map.Owner[0], 5);
    EXPECT_EQ(map.Owner[1], 4);
    EXPECT_EQ(map.Owner[15], 2);
    EXPECT_EQ(map.Race[1], 1);
    EXPECT_EQ(map.Strategy[1], 25);
    // The image gives slot n the amount 100 * (n + 1) plus a letter for the resource, so slot 0
    // has 171 gold and slot 7 has 876 lumber. Sections read into the wrong field would differ by
    // the letter.
    EXPECT_EQ(map.StartGold[0], 100 + 'G');
    EXPECT_EQ(map.StartLumber[7], 800 + 'L');
    EXPECT_EQ(map.StartOil[8], 1000);
    ASSERT_EQ(map.Tiles.size(), 32u * 32u);
    EXPECT_EQ(map.Tile(5, 6), 0x2D0);
    // The mirrored position keeps the fill tile, which shows that x and y are not swapped.
    EXPECT_EQ(map.Tile(6, 5), 0x50);
    EXPECT_EQ(map.Movement[0], 1);
    ASSERT_EQ(map.Units.size(), 3u);
    EXPECT_EQ(map.Units[0].X, 3);
    EXPECT_EQ(map.Units[0].Y, 4);
    EXPECT_EQ(map.Units[0].Type, 92);
    EXPECT_EQ(map.Units[0].Owner, 15);
    EXPECT_EQ(map.Units[0].Data, 100);
    EXPECT_EQ(map.Units[2].X, 31);
    ASSERT_EQ(map.Sections.size(), image.Sections.size());
    EXPECT_EQ(map.Sections[0].Tag, "TYPE");
    EXPECT_EQ(map.Sections[0].Length, 16u);
    // An offset points at a section's data, past the four bytes of tag and four of length. The
    // first section's data therefore starts at 8.
    EXPECT_EQ(map.Sections[0].Offset, 8u);
}

TEST(ReaderTest, AcceptsSectionsInAnyOrder) {
    TMapImage image = TMapImage::Standard(64, 0x70, 1, kUnits);
    // Reversing puts the units first, before the dimensions that say whether they are on the map.
    // The reader can check positions and grid sizes only once it has seen the dimensions. The
    // section list must still keep the file's order.
    std::reverse(image.Sections.begin(), image.Sections.end());
    const TMapModel map = ParseMapFile(image.Bytes());
    EXPECT_EQ(map.Width, 64);
    EXPECT_EQ(map.Era, TEra::Winter);
    EXPECT_EQ(map.Tile(63, 63), 0x70);
    EXPECT_EQ(map.Units.size(), 3u);
    EXPECT_EQ(map.Sections.front().Tag, "UNIT");
}

TEST(ReaderTest, TakesTheClimateFromErax) {
    struct Case {
        bool era;
        bool erax;
        // With both sections present, ERAX wins: ERA says 1, winter, and ERAX says 3, swamp.
        // Either one alone is enough.
        TEra expected;
    } cases[] = {
        {false, true, TEra::Swamp}, {true, true, TEra::Swamp}, {true, false, TEra::Winter}};
    for (const Case& c : cases) {
        TMapImage image = TMapImage::Standard(32, 0x50, 1);
        if (!c.era) image.Remove("ERA ");
        if (c.erax) image.Add("ERAX", {3, 0});
        EXPECT_EQ(ParseMapFile(image.Bytes()).Era, c.expected) << c.era << c.erax;
    }
}

TEST(ReaderTest, AcceptsTheExpansionVersionAndOptionalSections) {
    TMapImage image = TMapImage::Standard(96);
    image.Data("VER ") = {0x13, 0};
    // Unit data comes in two lengths, 5696 and 5950 bytes, and this is the longer one.
    image.Data("UDTA") = std::vector<uint8_t>(5950, 0);
    for (const char* tag :
         {"OILM", "SQM ", "REGM", "DESC", "OWNR", "SIDE", "SGLD", "SLBR", "SOIL", "AIPL", "UGRD"})
        image.Remove(tag);
    image.Add("ALOW", std::vector<uint8_t>(384, 0xFF));
    image.Add("SIGN", {1, 0, 0, 0});
    // Only the sections the reader interprets may not repeat; others are kept as they come.
    image.Add("XTRA", {1, 2});
    image.Add("XTRA", {3});
    const TMapModel map = ParseMapFile(image.Bytes());
    EXPECT_EQ(map.Version, 0x13);
    EXPECT_EQ(map.Width, 96);
    EXPECT_EQ(map.Description, "");
    EXPECT_EQ(map.Owner[0], 3);  // no "OWNR": nobody plays
    // The movement section was removed, yet the grid still has one entry per cell, so code that
    // indexes it by cell needs no special case.
    EXPECT_EQ(map.Movement.size(), 96u * 96u);
    // The end-relative lookups below need at least three sections; asserting that first keeps them
    // inside the list.
    ASSERT_GE(map.Sections.size(), 3u);
    EXPECT_EQ(map.Sections.end()[-3].Tag, "SIGN");
    EXPECT_EQ(map.Sections.end()[-2].Tag, "XTRA");
    EXPECT_EQ(map.Sections.back().Length, 1u);
}

TEST(ReaderTest, StopsTheDescriptionAtItsFirstZero) {
    TMapImage image = TMapImage::Standard(32);
    std::vector<uint8_t> desc(32, 'x');
    // All 32 bytes are text with no zero to end them, so the reader must stop at the section's
    // length. The second half puts a zero at index 3, and the characters after it must be dropped.
    EXPECT_EQ(ParseMapFile([&] {
                  image.Data("DESC") = desc;
                  return image.Bytes();
              }())
                  .Description,
              std::string(32, 'x'));
    desc[3] = 0;
    image.Data("DESC") = desc;
    EXPECT_EQ(ParseMapFile(image.Bytes()).Description, "xxx");
}

// Each broken image and a part of the message that must name the fault.
TEST(ReaderTest, RefusesBrokenFilesWithAClearMessage) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    auto standard = [] { return TMapImage::Standard(32); };
    auto without = [&](const char* tag) {
        auto m = standard();
        m.Remove(tag);
        return m.Bytes();
    };
    // Replaces a section's whole data in a fresh standard map, leaving the other sections valid,
    // so the fault under test is the one the reader meets.
    auto with = [&](const char* tag, std::vector<uint8_t> data) {
        auto m = standard();
        m.Data(tag) = data;
        return m.Bytes();
    };
    // The tiles keep their 32 by 32 size of 2048 bytes. With 64 by 64, a supported size, the
    // mismatch is what gets reported: 64 * 64 * 2 is 8192.
    auto dims = [&](unsigned w, unsigned h) {
        std::vector<uint8_t> d;
        test::PutWord(d, w);
        test::PutWord(d, h);
        return with("DIM ", d);
    };
    std::vector<uint8_t> truncatedHeader = standard().Bytes();
    // A tag and one byte of its length, five of the eight bytes a header needs.
    truncatedHeader.insert(truncatedHeader.end(), {'O', 'I', 'L', 'M', 1});
    std::vector<uint8_t> pastTheEnd = standard().Bytes();
    pastTheEnd.resize(pastTheEnd.size() - 1);  // the last section, "UNIT" (empty), loses a byte
    std::vector<uint8_t> lengthPastEnd = standard().Bytes();
    // The length is 0xFFFFFFFF with two bytes following. Added to the offset in 32 bits it would
    // wrap to just below the offset and seem to fit, so the reader has to compare it with the
    // bytes that remain.
    lengthPastEnd.insert(lengthPastEnd.end(), {'S', 'I', 'G', 'N', 0xFF, 0xFF, 0xFF, 0xFF, 1, 2});
    std::vector<uint8_t> badTag = standard().Bytes();
    badTag[0] = 0x01;
    auto duplicated = standard();
    // The second copy has the right length, so repetition is its sole fault.
    duplicated.Add("MTXM", std::vector<uint8_t>(2048, 0));
    auto unitOutside = TMapImage::Standard(32, 0x50, 0, {{32, 0, 2, 0, 0}});
    // Messages count units from 1. Two good units come first, so the one at y 40 must be named
    // unit 3 and not by its index 2.
    auto thirdOutside =
        TMapImage::Standard(32, 0x50, 0, {{1, 1, 2, 0, 0}, {2, 2, 3, 1, 0}, {5, 40, 92, 15, 0}});
    // The length stays at the correct 16, so it is the missing signature text that must be
    // refused.
    std::vector<uint8_t> notAMap = with("TYPE", std::vector<uint8_t>(16, 'x'));

    const Case cases[] = {
        {"empty file", {}, "empty"},
        {"truncated section header", truncatedHeader, "truncated section header"},
        {"truncated last section", pastTheEnd, "truncated section header"},
        {"length past the end", lengthPastEnd, "\"SIGN\" at offset"},
        {"not a tag", badTag, "no four-character section tag at offset 0"},
        {"no tiles", without("MTXM"), "required section \"MTXM\" is missing"},
        {"no dimensions", without("DIM "), "required section \"DIM \" is missing"},
        {"no units", without("UNIT"), "required section \"UNIT\" is missing"},
        {"no era", without("ERA "), "\"ERA \" (or \"ERAX\") is missing"},
        {"256 square", dims(256, 256), "map dimensions 256 by 256 are not supported"},
        {"48 square", dims(48, 48), "48 by 48 are not supported"},
        {"not square", dims(64, 32), "64 by 32 are not supported"},
        {"tiles of another size", dims(64, 64),
         "\"MTXM\" has length 2048, a 64 by 64 map needs 8192"},
        {"short movement map", with("SQM ", std::vector<uint8_t>(100, 0)),
         "\"SQM \" has length 100"},
        {"short oil map", with("OILM", std::vector<uint8_t>(100, 0)), "\"OILM\" has length 100"},
        {"partial unit record", with("UNIT", std::vector<uint8_t>(12, 0)),
         "not a whole number of 8-byte"},
        {"unit off the map", unitOutside.Bytes(),
         "unit 1 (type 2) at x 32, y 0 lies outside the 32 by 32 map"},
        {"third unit off the map", thirdOutside.Bytes(),
         "unit 3 (type 92) at x 5, y 40 lies outside the 32 by 32 map"},
        {"twice the tiles", duplicated.Bytes(), "\"MTXM\" appears more than once"},
        {"short description", with("DESC", std::vector<uint8_t>(31, 0)),
         "\"DESC\" has length 31, expected 32"},
        {"unit data of neither size", with("UDTA", std::vector<uint8_t>(5695, 0)),
         "\"UDTA\" has length 5695, expected 5696 or 5950"},
        {"unit data between the sizes", with("UDTA", std::vector<uint8_t>(5800, 0)),
         "\"UDTA\" has length 5800"},
        {"long upgrade data", with("UGRD", std::vector<uint8_t>(783, 0)),
         "\"UGRD\" has length 783, expected 782"},
        {"short region map", with("REGM", std::vector<uint8_t>(2046, 0)),
         "\"REGM\" has length 2046"},
        {"short owners", with("OWNR", std::vector<uint8_t>(15, 0)),
         "\"OWNR\" has length 15, expected 16"},
        {"long races", with("SIDE", std::vector<uint8_t>(17, 0)),
         "\"SIDE\" has length 17, expected 16"},
        {"short strategies", with("AIPL", std::vector<uint8_t>(8, 0)),
         "\"AIPL\" has length 8, expected 16"},
        {"gold of one byte a slot", with("SGLD", std::vector<uint8_t>(16, 0)),
         "\"SGLD\" has length 16, expected 32"},
        {"short lumber", with("SLBR", std::vector<uint8_t>(31, 0)),
         "\"SLBR\" has length 31, expected 32"},
        {"long oil", with("SOIL", std::vector<uint8_t>(34, 0)),
         "\"SOIL\" has length 34, expected 32"},
        {"unknown version", with("VER ", {0x12, 0}), "unsupported map version 0x0012"},
        {"unknown era", with("ERA ", {7, 0}), "unknown era 7"},
        {"not a WarCraft II map", notAMap, "WAR2 MAP"},
    };
    for (const Case& c : cases) {
        // Any other exception type escapes this handler and fails the test, so a broken file must
        // be refused with MapFormatError itself.
        try {
            ParseMapFile(c.bytes);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const MapFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

// What a model read from any bytes holds, whatever the file said: the renderer, the report and
// `info` index its grids and units without further checks. Empty when all hold.
std::string ModelFault(const TMapModel& m, std::size_t fileSize) {
    const std::size_t cells = std::size_t(m.Width) * m.Height;
    if (m.Width != m.Height || (m.Width != 32 && m.Width != 64 && m.Width != 96 && m.Width != 128))
        return "dimensions " + std::to_string(m.Width) + " by " + std::to_string(m.Height);
    if (m.Tiles.size() != cells || m.Movement.size() != cells) return "grids of the wrong size";
    if (m.Version != 0x11 && m.Version != 0x13) return "version " + std::to_string(m.Version);
    if (int(m.Era) > 3) return "era " + std::to_string(int(m.Era));
    if (m.Description.size() > 32 || m.Description.find('\0') != std::string::npos)
        return "description";
    for (const TMapUnit& u : m.Units)
        if (!m.OnMap(u.X, u.Y)) return "a unit off the map";
    // Sections must follow one another without gaps: data starts 8 bytes after the previous data
    // ends. A first section of 16 bytes at offset 8 ends at 24, so the next data starts at 32. The
    // last end must equal the file size, which accounts for every byte.
    std::size_t at = 0;
    for (const TMapSection& s : m.Sections) {
        if (s.Tag.size() != 4 || s.Offset != at + 8) return "section list";
        at = std::size_t(s.Offset) + s.Length;
    }
    if (at != fileSize) return "sections do not cover the file";
    return "";
}

// A refusal names the problem: a section by its quoted tag, an offset, or the value that is
// wrong.
bool NamesTheProblem(const std::string& message) {
    // A quoted tag is a quote, four characters and another quote, as in "DIM ", so the closing
    // quote stands five places after the opening one. The length test comes first to keep that
    // index inside the message.
    for (std::size_t q = message.find('"'); q != std::string::npos; q = message.find('"', q + 1))
        if (q + 5 < message.size() && message[q + 5] == '"') return true;
    for (const char* named : {"the file is empty", "offset ", "map version 0x", "map dimensions ",
                              "unknown era ", " lies outside the "})
        if (message.find(named) != std::string::npos) return true;
    return false;
}

// Every prefix of a valid file is refused, and files with single bytes changed are either read
// into a sound model or refused with a message that names the problem; none may crash (the
// sanitizers watch).
TEST(ReaderTest, ReadsOrRefusesTruncatedAndCorruptedBytesCleanly) {
    const std::vector<uint8_t> good = TMapImage::Standard(32, 0x50, 0, kUnits).Bytes();
    // A cut exactly between two sections leaves whole sections behind, but the units come last in
    // this image and are required, so even those prefixes must be refused.
    for (std::size_t n = 0; n < good.size(); ++n) {
        try {
            ParseMapFile(std::span<const uint8_t>(good.data(), n));
            ADD_FAILURE() << "a prefix of " << n << " bytes was accepted";
        } catch (const MapFormatError& e) {
            EXPECT_TRUE(NamesTheProblem(e.what())) << n << ": " << e.what();
        }
    }
    uint32_t seed = 12345;
    int read = 0, refused = 0;
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> bytes = good;
        for (int k = 0; k < 3; ++k) {
            // A linear congruential generator with a fixed seed, wrapping at 32 bits, so a failing
            // case number can be reproduced. Its lowest bits repeat quickly, so the position is
            // taken from bit 8 upwards and the new value from the top byte.
            seed = seed * 134775813u + 1;
            bytes[(seed >> 8) % bytes.size()] = uint8_t(seed >> 24);
        }
        try {
            const TMapModel m = ParseMapFile(bytes);
            EXPECT_EQ(ModelFault(m, bytes.size()), "") << "case " << i;
            ++read;
        } catch (const MapFormatError& e) {
            EXPECT_TRUE(NamesTheProblem(e.what())) << "case " << i << ": " << e.what();
            ++refused;
        }
    }
    // Most changes hit tiles and unit data, which any value may fill; some hit the framing.
    EXPECT_GT(read, 1000);
    // The two lower limits make sure that both outcomes really occur; a reader that refused or
    // accepted everything would fail here.
    EXPECT_GT(refused, 50);
}

TEST(ReaderTest, ReportsAMissingFileAsAFileError) {
    try {
        ReadMapFile((std::filesystem::temp_directory_path() / "no-such-map-terrivox.pud").string());
        ADD_FAILURE() << "read a missing file";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST(ReaderTest, ReadsAMapFromDisk) {
    // The process number in the name keeps test programs running at the same time from overwriting
    // each other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("terrivox-reader-test-" + std::to_string(getpid()) + ".pud");
    const auto bytes = TMapImage::Standard(128, 0x10).Bytes();
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before it is read back. Binary mode prevents any translation of line ends.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    const TMapModel map = ReadMapFile(path.string());
    EXPECT_EQ(map.Width, 128);
    EXPECT_EQ(map.Tile(127, 127), 0x10);
    std::filesystem::remove(path);
}

std::filesystem::path SharedMaps() { return std::filesystem::path(TERRIVOX_SHARED_DIR) / "maps"; }

TEST(ReaderTest, ReadsTheRealMapsAndRefusesThe256Square) {
    if (!std::filesystem::is_directory(SharedMaps())) GTEST_SKIP() << "no shared maps";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SharedMaps())) {
        if (entry.path().extension() != ".pud") continue;
        // This map is expected to be refused, and for its size. It then skips the checks below and
        // does not count as read.
        if (entry.path().filename() == "8diablomaze.pud") {
            try {
                ReadMapFile(entry.path().string());
                ADD_FAILURE() << "8diablomaze.pud was accepted";
            } catch (const MapFormatError& e) {
                EXPECT_NE(std::string(e.what()).find("256 by 256 are not supported"),
                          std::string::npos);
            }
            continue;
        }
        const TMapModel map = ReadMapFile(entry.path().string());
        EXPECT_TRUE(map.Width == 32 || map.Width == 64 || map.Width == 96 || map.Width == 128)
            << entry.path();
        EXPECT_FALSE(map.Units.empty()) << entry.path();
        ++read;
    }
    // The minimum catches a folder that exists but has lost most of its maps.
    EXPECT_GE(read, 14);
}

}  // namespace
}  // namespace terrivox
