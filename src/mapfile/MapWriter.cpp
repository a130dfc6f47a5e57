// The map file writer: the sections in their fixed order through the one output buffer into
// memory. Saving is a separate step, so a map can be made without touching the disk and a
// failed save never leaves a half map behind nor destroys the map that was there.
//
// The record's MapFileState bytes are not used: the open file lives in TSaveFile.
#include "mapfile/MapWriter.h"

#include <stdexcept>
#include <string>

#include "mapfile/MapSections.h"
#include "settings/SaveFile.h"

namespace terrivox {

void WriteMapSections(TMapOutput& out, const TMapSettings& s, const TMapGrids& grids,
                      std::span<const uint8_t> units) {
    WriteTypeSection(out);
    WriteVersionSection(out);
    WriteDescriptionSection(out, s);
    WriteOwnerSection(out, s);
    WriteEraSections(out, s);
    WriteDimensionSection(out, s);
    WriteUnitData(out, s);
    WriteUpgradeData(out, s);
    WriteSideSection(out, s);
    WriteStartResourceSections(out, s);
    WriteStrategySection(out, s);
    WriteTileSection(out, s, grids);
    WriteMoveSection(out, s, grids);
    WriteOilSection(out, s);
    WriteRegionSection(out, s, grids);
    WriteUnitSection(out, units);
    out.FlushBuffer();
}

std::vector<uint8_t> MapFileBytes(const TMapSettings& s, const TMapGrids& grids,
                                  std::span<const uint8_t> units) {
    if (s.MapSize < 1 || s.MapSize > kGridStride) {
        throw std::invalid_argument("MapSize " + std::to_string(s.MapSize) +
                                    " cannot be written as a map");
    }
    TMemorySink sink;
    // Room for the whole file (the fixed sections take under 8 KB), so that the bytes are not
    // copied again each time the vector would grow.
    sink.Bytes.reserve(8192 + 7 * std::size_t(s.MapSize * s.MapSize) + units.size());
    TMapOutput out(sink);
    WriteMapSections(out, s, grids, units);
    return std::move(sink.Bytes);
}

std::string MapSavePath(const std::string& chosen) {
    return chosen.empty() ? std::string(kDefaultMapFileName) : chosen;
}

void SaveMapFile(std::span<const uint8_t> bytes, const std::string& path) {
    SaveBytes(path, bytes.data(), bytes.size());
}

}  // namespace terrivox
