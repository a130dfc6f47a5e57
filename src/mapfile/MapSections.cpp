// The small fixed sections of a map file: file type, version, description, owners, era,
// dimensions, races, starting resources and computer strategies. Player slots 9 to 16 of the
// game are never used by our maps; they are written with the same fixed values every time.
#include "mapfile/MapSections.h"

#include <string>
#include <string_view>

namespace terrivox {
namespace {

constexpr int kGameSlots = 16;
constexpr int kUnusedSlots = kGameSlots - kPlayers - 1;  // slots 9..15; slot 16 is the neutral one
constexpr uint8_t kOwnerUnused = 3;
constexpr uint8_t kNeutralSlot = 2;
constexpr uint16_t kUnusedSlotResource = 1000;
constexpr int kSwampClimate = 3;

void WriteResource(TMapOutput& out, const char (&tag)[5],
                   const OneBased<int32_t, kPlayers>& amounts) {
    out.PutSectionHeader(tag, 32);
    for (int k = 1; k <= kPlayers; ++k) out.PutWord(static_cast<uint16_t>(amounts[k] & 0xFFFF));
    for (int k = kPlayers + 1; k <= kGameSlots; ++k) out.PutWord(kUnusedSlotResource);
}

}  // namespace

void WriteTypeSection(TMapOutput& out) {
    out.PutSectionHeader("TYPE", 16);
    for (char c : std::string_view("WAR2 MAP")) out.PutBytes(static_cast<uint8_t>(c));
    for (uint8_t b : {0x00, 0x00, 0x0A, 0xFF, 0x02, 0x0D, 0xE7, 0xAA}) out.PutBytes(b);
}

void WriteVersionSection(TMapOutput& out) {
    out.PutSectionHeader("VER ", 2);
    out.PutWord(0x0011);
}

void WriteDescriptionSection(TMapOutput& out, const TMapSettings& s) {
    out.PutSectionHeader("DESC", 32);
    const std::string desc = s.MapDesc.str();
    for (char c : desc) out.PutBytes(static_cast<uint8_t>(c));
    out.PutBytes(0, 32 - static_cast<int32_t>(desc.size()));
}

void WriteOwnerSection(TMapOutput& out, const TMapSettings& s) {
    out.PutSectionHeader("OWNR", 16);
    for (int k = 1; k <= kPlayers; ++k) out.PutBytes(s.Controller[k]);
    out.PutBytes(kOwnerUnused, kUnusedSlots);
    out.PutBytes(kNeutralSlot);
}

void WriteEraSections(TMapOutput& out, const TMapSettings& s) {
    out.PutSectionHeader("ERA ", 2);
    if (s.Climate == kSwampClimate) {
        // Older game versions know no swamp; they read "ERA " and take the wasteland.
        out.PutWord(2);
        out.PutSectionHeader("ERAX", 2);
        out.PutWord(3);
    } else {
        out.PutBytes(static_cast<uint8_t>(s.Climate & 0xFF));
        out.PutBytes(0);
    }
}

void WriteDimensionSection(TMapOutput& out, const TMapSettings& s) {
    out.PutSectionHeader("DIM ", 4);
    for (int i = 0; i < 2; ++i) {
        out.PutBytes(static_cast<uint8_t>(s.MapSize & 0xFF));
        out.PutBytes(0);
    }
}

void WriteSideSection(TMapOutput& out, const TMapSettings& s) {
    out.PutSectionHeader("SIDE", 16);
    for (int k = 1; k <= kPlayers; ++k) out.PutBytes(s.Race[k]);
    out.PutBytes(0, kUnusedSlots);
    out.PutBytes(kNeutralSlot);
}

void WriteStartResourceSections(TMapOutput& out, const TMapSettings& s) {
    WriteResource(out, "SGLD", s.StartGold);
    WriteResource(out, "SLBR", s.StartLumber);
    WriteResource(out, "SOIL", s.StartOil);
}

void WriteStrategySection(TMapOutput& out, const TMapSettings& s) {
    // The strategies as the record holds them; the generation player table stays out of the map.
    out.PutSectionHeader("AIPL", 16);
    for (int k = 1; k <= kPlayers; ++k) out.PutBytes(s.AI[k]);
    out.PutBytes(0, kGameSlots - kPlayers);
}

}  // namespace terrivox
