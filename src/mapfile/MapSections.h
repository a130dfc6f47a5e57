// The sections of a map file, each written whole (tag, length, data) through the output buffer.
// WriteMapSections in MapWriter.cpp calls them in file order.
#pragma once

#include "generation/GenerationRun.h"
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
// "UDTA"; sets UnitLumberCost[34] for the map size first.
void WriteUnitData(TMapOutput& out, TMapSettings& s);
// "UGRD".
void WriteUpgradeData(TMapOutput& out, const TMapSettings& s);
// "SIDE", then "SGLD", "SLBR" and "SOIL", then "AIPL".
void WriteSideSection(TMapOutput& out, const TMapSettings& s);
void WriteStartResourceSections(TMapOutput& out, const TMapSettings& s);
void WriteStrategySection(TMapOutput& out, const TMapSettings& s);
// "MTXM", "SQM ", "OILM", "REGM".
void WriteTileSection(TMapOutput& out, const TGenerationRun& run);
// The tile section's word for a grid value: the family byte clamped to the game's families,
// or 0x0001 everywhere on a "Black Map".
uint16_t FileTileWord(uint16_t tile, bool blankMap);
void WriteMoveSection(TMapOutput& out, const TGenerationRun& run);
void WriteOilSection(TMapOutput& out, const TGenerationRun& run);
void WriteRegionSection(TMapOutput& out, const TGenerationRun& run);
// "UNIT"; stores the section's length in UnitSectionLength.
void WriteUnitSection(TMapOutput& out, TGenerationRun& run);

// The lumber cost, in tens, that every map carries for unit type 49 (settings unit 34) at width
// W; -1 for a width that keeps the record's own value.
int UnitLumberCostRule(int W);

// The unit section's data length: UnitListLength kept within the unit list's room.
int32_t UnitSectionBytes(const TGenerationRun& run);

}  // namespace terrivox
