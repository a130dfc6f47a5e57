// Feeds arbitrary settings records through the whole Generate Map road: resolution, the check
// of the resolved record, generation, placement and the map writer. A refused record must be a
// clean error; any map that is made must be one the map reader accepts. Nothing touches the
// disk: the map stays in memory.
//
// Input: the 20000-byte record (shorter inputs padded with zeros, longer cut), then four bytes
// of seed, then one byte of switches (bit 0 "Show Warnings", bit 1 "Compensate", bits 2-3 the
// answer to the unplaced-players question).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "generation/CheckRecord.h"
#include "mapfile/MapReader.h"
#include "pipeline/GenerateMapRoad.h"
#include "settings/MapSettings.h"

namespace {

using namespace terrivox;

class FuzzAnswerer : public TUnplacedAnswerer {
public:
    explicit FuzzAnswerer(int answer) : answer_(answer) {}
    TUnplacedAnswer AskUnplacedPlayers(const std::string&) override {
        // Retry a few times at most, as a user would, then give up.
        if (answer_ == 1 && ++retries_ <= 3) return TUnplacedAnswer::Retry;
        return answer_ == 2 ? TUnplacedAnswer::Ignore : TUnplacedAnswer::Abort;
    }

private:
    int answer_;
    int retries_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TMapSettings settings = ZeroSettings();
    std::memcpy(&settings, data, std::min(size, sizeof settings));
    uint32_t seed = 0;
    uint8_t switches = 0;
    if (size > sizeof settings)
        std::memcpy(&seed, data + sizeof settings, std::min<size_t>(4, size - sizeof settings));
    if (size > sizeof settings + 4) switches = data[sizeof settings + 4];

    const TMapSettings before = settings;
    TRandom random(seed);
    TRunOptions options;
    options.ShowWarnings = switches & 1;
    options.Compensate = switches & 2;
    TSilentObserver observer;
    FuzzAnswerer answerer((switches >> 2) & 3);
    try {
        TRoadResult result = GenerateMapRoad(settings, random, options, observer, answerer);
        if (result.Written()) {
            // The road read its own bytes already; read them again as a file's would be.
            TMapModel map = ParseMapFile(result.Bytes);
            if (int(map.Width) != result.MapSize) std::abort();
        } else if (!result.Bytes.empty()) {
            std::abort();  // no map was to be made
        }
    } catch (const TRecordError&) {
    } catch (const MapFormatError& e) {
        std::fprintf(stderr, "made map refused by the reader: %s\n", e.what());
        std::abort();
    }
    if (std::memcmp(&settings, &before, sizeof settings) != 0) std::abort();
    return 0;
}
