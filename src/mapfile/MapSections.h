// The sections of a map file, each written whole (tag, length, data) through the output buffer.
// WriteMapSections in MapWriter.cpp calls them in file order.
#pragma once

#include <span>

#include "mapfile/MapGrids.h"
#include "mapfile/MapOutput.h"
#include "settings/MapSettings.h"

namespace terrivox {

// "TYPE", "VER ", "DESC", "OWNR".
void WriteTypeSection(TMapOutput& out);
void WriteVersionSection(TMapOutput& out);
void WriteDescriptionSection(TMapOutput& out, const TMapSettings& s);
void WriteOwnerSection(TMapOutput& out, const TMapSettings& s);
// "ERA ", followed by "ERAX" for the swamp climate.
void WriteEraSections(TMapOutput& out, const TMapSettings& s);
// "DIM ".
void WriteDimensionSection(TMapOutput& out, const TMapSettings& s);
// "UDTA".
void WriteUnitData(TMapOutput& out, const TMapSettings& s);
// "UGRD".
void WriteUpgradeData(TMapOutput& out, const TMapSettings& s);
// "SIDE", then "SGLD", "SLBR" and "SOIL", then "AIPL".
void WriteSideSection(TMapOutput& out, const TMapSettings& s);
void WriteStartResourceSections(TMapOutput& out, const TMapSettings& s);
void WriteStrategySection(TMapOutput& out, const TMapSettings& s);
// "MTXM", "SQM ", "OILM", "REGM", W by W cells with W the record's MapSize.
void WriteTileSection(TMapOutput& out, const TMapSettings& s, const TMapGrids& grids);
// The tile section's word for a grid value: the family byte clamped to the game's families,
// or 0x0001 everywhere on a "Black Map".
uint16_t FileTileWord(uint16_t tile, bool blankMap);
void WriteMoveSection(TMapOutput& out, const TMapSettings& s, const TMapGrids& grids);
void WriteOilSection(TMapOutput& out, const TMapSettings& s);
void WriteRegionSection(TMapOutput& out, const TMapSettings& s, const TMapGrids& grids);
// "UNIT": the unit records as they are.
void WriteUnitSection(TMapOutput& out, std::span<const uint8_t> units);

}  // namespace terrivox
