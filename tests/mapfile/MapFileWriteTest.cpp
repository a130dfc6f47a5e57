/*
 * Follows a map from the 1024 byte buffer of TMapOutput to a sink, and from bytes in memory to a
 * file on disk. The buffer tests use a sink that records each write, so both the split and the
 * content can be checked. The disk tests build the bytes with RunMapFileBytes, hand them to
 * SaveMapFile and then look at the whole folder, since a failed save must keep what was there and
 * leave no extra file behind.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mapfile/MapOutput.h"
#include "mapfile/MapWriter.h"
#include "WriterTestKit.h"
#include "settings/FileError.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;
using writertest::ReadFile;
using writertest::TWriterRun;

// Copies the bytes of each write and keeps its size, so a test can tell how the stream was cut up
// as well as what it held.
class TRecordingSink : public TMapSink {
public:
    void Write(const uint8_t* bytes, int32_t count) override {
        writes.push_back(count);
        all.insert(all.end(), bytes, bytes + count);
    }
    std::vector<int32_t> writes;
    std::vector<uint8_t> all;
};

TEST(OutputBuffer, GoesOutInFullBuffersAndOneFinalPartialWrite) {
    TRecordingSink sink;
    TMapOutput out(sink);
    out.PutBytes(7, 1000);
    EXPECT_TRUE(sink.writes.empty());
    out.PutBytes(8, 30);  // crosses the 1024th byte
    // The first 24 of the 30 bytes complete the buffer, 1000 + 24 = 1024, and the other 6 wait for
    // the next flush.
    EXPECT_EQ(sink.writes, std::vector<int32_t>{1024});
    EXPECT_EQ(out.Count(), 6);
    // A count of zero or below adds nothing.
    out.PutBytes(9, 0);
    out.PutBytes(9, -5);
    EXPECT_EQ(out.Count(), 6);
    out.FlushBuffer();
    out.FlushBuffer();  // an empty buffer writes nothing
    EXPECT_EQ(sink.writes, (std::vector<int32_t>{1024, 6}));
    // Built by fill, not insert: GCC 12 at -O3 takes the insert for an out-of-bounds memmove.
    std::vector<uint8_t> expected(1030, 8);
    std::fill(expected.begin(), expected.begin() + 1000, uint8_t{7});
    EXPECT_EQ(sink.all, expected);
}

TEST(OutputBuffer, AWholeMapReachesTheSinkIn1024ByteWrites) {
    TWriterRun w(64);
    TRecordingSink sink;
    TMapOutput out(sink);
    WriteMapSections(out, w.settings, *w.run, w.run->UnitsInUse());
    ASSERT_FALSE(sink.writes.empty());
    // The last write is left out because it may be shorter. Here 6822 + 7 * 4096 = 35494 bytes
    // make 34 full writes and one of 678.
    for (std::size_t i = 0; i + 1 < sink.writes.size(); ++i) ASSERT_EQ(sink.writes[i], 1024) << i;
    EXPECT_EQ(sink.all.size(), std::size_t(6822 + 7 * 64 * 64));
    // WriteMapSections flushes the rest itself; the caller does not have to.
    EXPECT_EQ(out.Count(), 0);
}

class MapFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folder.
        folder = fs::temp_directory_path() /
                 ("terrivox-writer-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Lists everything in the folder, so a forgotten temporary file shows up. Sorting is needed
    // because directory iteration has no fixed order.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void WriteText(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }

    // Turns the outcome of a save into text. A save that unexpectedly works gives "no error",
    // which fails the comparison in the caller.
    std::string ErrorText(TGenerationRun& run, const std::string& path) {
        try {
            SaveMapFile(RunMapFileBytes(run), path);
        } catch (const FileError& e) {
            return e.what();
        }
        return "no error";
    }

    fs::path folder;
};

TEST_F(MapFileOnDisk, HoldsTheSameBytesAsTheMapInMemoryAndReplacesAnOldFile) {
    TWriterRun w(32);
    w.settings.Climate = 3;
    w.AddUnit(2, 2, 94, 0);
    const fs::path target = folder / "map.pud";
    WriteText(target, "an older map, much shorter");
    SaveMapFile(RunMapFileBytes(*w.run), target.string());
    // The bytes are built a second time for the comparison, so this also needs the writer to give
    // the same result twice from one run.
    EXPECT_EQ(ReadFile(target.string()), RunMapFileBytes(*w.run));
    EXPECT_EQ(Entries(), std::vector<std::string>{"map.pud"});
}

TEST_F(MapFileOnDisk, APathLongerThanFiftyCharactersIsWrittenWhole) {
    TWriterRun w(32);
    const fs::path sub = folder / std::string(40, 'd');
    fs::create_directories(sub);
    const fs::path target = sub / (std::string(60, 'n') + ".pud");
    ASSERT_GT(target.string().size(), 50u);
    SaveMapFile(RunMapFileBytes(*w.run), target.string());
    EXPECT_EQ(fs::file_size(target), std::uintmax_t(6822 + 7 * 32 * 32));
}

TEST_F(MapFileOnDisk, AFolderThatCannotTakeTheFileGivesTheFileErrorAndLeavesNothing) {
    TWriterRun w(32);
    WriteText(folder / "plain", "a file, not a folder");
    struct TCase {
        fs::path path;
        std::string text;
    };
    // In turn: a folder that does not exist, a plain file used as a folder, and an empty path. The
    // listing afterwards also shows that the missing folder was not created.
    for (const TCase& c : {TCase{folder / "missing" / "map.pud", "Invalid filename"},
                           TCase{folder / "plain" / "map.pud", FileErrorText(ENOTDIR)},
                           TCase{fs::path(), "File not found"}}) {
        EXPECT_EQ(ErrorText(*w.run, c.path.string()), c.text) << c.path;
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"plain"});
    EXPECT_EQ(ReadFile((folder / "plain").string()).size(),
              std::string("a file, not a folder").size());
}

TEST_F(MapFileOnDisk, AFolderInTheWayOfTheMapStaysAndNoTemporaryFileRemains) {
    TWriterRun w(32);
    // The inner folder makes the obstacle non-empty, so any attempt to clear it away would be
    // noticed.
    fs::create_directories(folder / "map.pud" / "inner");
    EXPECT_EQ(ErrorText(*w.run, (folder / "map.pud").string()), FileErrorText(EISDIR));
    EXPECT_EQ(Entries(), std::vector<std::string>{"map.pud"});
    EXPECT_TRUE(fs::is_directory(folder / "map.pud" / "inner"));
}

// The system refuses to grow a file beyond the process's size limit, as a full disk would.
TEST_F(MapFileOnDisk, AFullDiskKeepsTheOldMapIntactAndRemovesTheTemporaryFile) {
    TWriterRun w(128);
    const fs::path target = folder / "map.pud";
    WriteText(target, "the map from before");

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process when a file grows past the limit. Ignored, it lets the
    // write fail with an error that SaveMapFile can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so the old value can be restored. A 128 wide map needs at
    // least 121510 bytes and cannot fit in 10000.
    small.rlim_cur = 10000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string text = ErrorText(*w.run, target.string());
    // The limit is restored before the checks, so that it does not affect files written later by
    // this process.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(text, "Disk full");
    EXPECT_EQ(Entries(), std::vector<std::string>{"map.pud"});
    const std::vector<uint8_t> kept = ReadFile(target.string());
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "the map from before");
}

// A save that failed must not leave bytes behind that would end up in front of the next map.
TEST_F(MapFileOnDisk, AFailedWriteLeavesTheBufferEmptyForTheNextOne) {
    TWriterRun w(32);
    EXPECT_EQ(ErrorText(*w.run, (folder / "missing" / "map.pud").string()), "Invalid filename");
    const fs::path target = folder / "map.pud";
    SaveMapFile(RunMapFileBytes(*w.run), target.string());
    EXPECT_EQ(ReadFile(target.string()), RunMapFileBytes(*w.run));
}

}  // namespace
}  // namespace terrivox
