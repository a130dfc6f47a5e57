// Feeds arbitrary settings records through the whole Generate Map road: resolution, the check
// of the resolved record, generation, placement and the map writer. A refused record must be a
// clean error; any map that is written must be one the map reader accepts.
//
// Input: the 20000-byte record (shorter inputs padded with zeros, longer cut), then four bytes
// of seed, then one byte of switches (bit 0 "Show Warnings", bit 1 "Compensate", bits 2-3 the
// answer to the unplaced-players question).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "generation/CheckRecord.h"
#include "generation/GenerateMapRoad.h"
#include "mapfile/MapReader.h"
#include "settings/FileError.h"
#include "settings/MapSettings.h"

namespace {

using namespace terrivox;

class FuzzDriver : public TRunDriver {
public:
    FuzzDriver(bool warnings, bool compensate, int answer)
        : warnings_(warnings), compensate_(compensate), answer_(answer) {}
    void SetProgress(int value) override {
        if (value < 0 || value > 100) std::abort();
    }
    void SetCaption(const std::string&) override {}
    TUnplacedAnswer AskUnplacedPlayers(const std::string&) override {
        // Retry a few times at most, as a user would, then give up.
        if (answer_ == 1 && ++retries_ <= 3) return TUnplacedAnswer::Retry;
        return answer_ == 2 ? TUnplacedAnswer::Ignore : TUnplacedAnswer::Abort;
    }
    void ShowInformation(const std::string&) override {}
    bool ShowWarnings() const override { return warnings_; }
    bool Compensate() const override { return compensate_; }

private:
    bool warnings_, compensate_;
    int answer_;
    int retries_ = 0;
};

std::string MapPath() {
    static const std::string path = [] {
        auto dir = std::filesystem::temp_directory_path() / ("terrivox-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return (dir / "fuzz.pud").string();
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TMapSettings settings = ZeroSettings();
    std::memcpy(&settings, data, std::min(size, sizeof settings));
    uint32_t seed = 0;
    uint8_t switches = 0;
    if (size > sizeof settings) std::memcpy(&seed, data + sizeof settings, std::min<size_t>(4, size - sizeof settings));
    if (size > sizeof settings + 4) switches = data[sizeof settings + 4];

    const TMapSettings before = settings;
    TRandom random(seed);
    FuzzDriver driver(switches & 1, switches & 2, (switches >> 2) & 3);
    const std::string path = MapPath();
    std::filesystem::remove(path);
    try {
        TRoadResult result = GenerateMapRoad(settings, random, driver, path);
        if (result.Written()) {
            TMapModel map = ReadMapFile(path);  // throws on a framing fault
            if (int(map.Width) != result.MapSize) std::abort();
        } else if (std::filesystem::exists(path)) {
            std::abort();  // no map was to be written
        }
    } catch (const TRecordError&) {
        if (std::filesystem::exists(path)) std::abort();
    } catch (const MapFormatError& e) {
        std::fprintf(stderr, "written map refused by the reader: %s\n", e.what());
        std::abort();
    }
    // The user's record comes back whole, but for the map file name.
    settings.MapFileName = before.MapFileName;
    if (std::memcmp(&settings, &before, sizeof settings) != 0) std::abort();
    return 0;
}
