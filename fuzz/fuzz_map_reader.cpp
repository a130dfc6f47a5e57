// Feeds arbitrary bytes to the map reader: it must accept or refuse them with a MapFormatError,
// never crash, read out of bounds or hang.
#include <cstdint>

#include "mapfile/MapReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        terrivox::ParseMapFile({data, size});
    } catch (const terrivox::MapFormatError&) {}
    return 0;
}
