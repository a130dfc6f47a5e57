// The shared regression cases: records drawn over the whole range of the settings, each run
// through `terrivox generate` with its own command line in a scratch folder. The exit status,
// the names of the maps written and their bytes must be the ones the case lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/RunTerrivox.h"
#include "common/ScratchFolder.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;
using terrivox::testkit::ReadBytes;
using terrivox::testkit::ScratchFolder;

const fs::path kCases = fs::path(TERRIVOX_SHARED_DIR) / "regression";

struct TRegressionCase {
    std::string name;  // "case07"
    int status = 0;
    std::vector<std::string> maps;  // file names written, sorted
};

// One case per line of expected.txt: "caseNN exit=S name:size:sha256 ..." or "... no-map".
std::vector<TRegressionCase> LoadCases() {
    std::vector<TRegressionCase> cases;
    std::ifstream in(kCases / "expected.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        TRegressionCase c;
        std::string exit;
        if (!(words >> c.name >> exit) || exit.rfind("exit=", 0) != 0) continue;
        c.status = std::stoi(exit.substr(5));
        for (std::string map; words >> map;)
            if (map != "no-map") c.maps.push_back(map.substr(0, map.find(':')));
        std::sort(c.maps.begin(), c.maps.end());
        cases.push_back(c);
    }
    // Without the shared folder, one placeholder row that skips.
    if (cases.empty()) cases.push_back({"absent", 0, {}});
    return cases;
}

class RegressionCase : public ::testing::TestWithParam<TRegressionCase> {};

TEST_P(RegressionCase, WritesTheMapsACorrectRunWrites) {
    const TRegressionCase& c = GetParam();
    if (c.name == "absent") GTEST_SKIP() << "no shared regression folder";
    ScratchFolder dir;
    fs::copy_file(kCases / (c.name + ".vxp"), dir.Path() / (c.name + ".vxp"));
    std::string args = ReadBytes((kCases / (c.name + ".args")).string());
    args.erase(args.find_last_not_of("\r\n") + 1);

    const testkit::TToolRun run = testkit::RunTerrivoxLine(dir.Path(), args);
    EXPECT_EQ(run.Status, c.status) << run.Err;

    std::vector<std::string> written;
    for (auto& entry : fs::directory_iterator(dir.Path()))
        if (entry.path().extension() == ".pud") written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    ASSERT_EQ(written, c.maps);
    for (const std::string& map : c.maps)
        EXPECT_TRUE(ReadBytes(dir / map) == ReadBytes((kCases / map).string()))
            << map << " differs";
}

INSTANTIATE_TEST_SUITE_P(Shared, RegressionCase, ::testing::ValuesIn(LoadCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace terrivox
