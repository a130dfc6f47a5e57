#include "generation/CheckRecord.h"

namespace terrivox {

TRecordError::TRecordError(std::string field, long value, const std::string& rule)
    : TUserError("Cannot generate a map: " + field + " is " + std::to_string(value) + "; " +
                 rule),
      field_(std::move(field)),
      value_(value) {}

namespace {

void CheckAmount(const char* field, int value) {
    if (value < 0 || value > 100) throw TRecordError(field, value, "it must be 0 to 100");
}

}  // namespace

void CheckGeneratable(const TMapSettings& s) {
    if (s.MapSize != 32 && s.MapSize != 64 && s.MapSize != 96 && s.MapSize != 128)
        throw TRecordError("MapSize", s.MapSize, "it must be 32, 64, 96 or 128");
    // The map file's era: any other value makes a file the game cannot open.
    if (s.Climate < 0 || s.Climate > 3)
        throw TRecordError("Climate", s.Climate, "it must be 0 to 3 (4, Random, is drawn before this)");
    if (s.NumberOfPlayers < 0 || s.NumberOfPlayers > kPlayers)
        throw TRecordError("NumberOfPlayers", s.NumberOfPlayers, "it must be 0 to 8");
    if (s.HumanControlled < 0 || s.HumanControlled > kPlayers)
        throw TRecordError("HumanControlled", s.HumanControlled, "it must be 0 to 8");
    if (s.HumanControlled > s.NumberOfPlayers)
        throw TRecordError("HumanControlled", s.HumanControlled,
                           "it must not be above NumberOfPlayers (" +
                               std::to_string(s.NumberOfPlayers) + ")");
    CheckAmount("LandWater", s.LandWater);
    CheckAmount("BuildableLand", s.BuildableLand);
    CheckAmount("Rivers", s.Rivers);
    CheckAmount("Lakes", s.Lakes);
    CheckAmount("Forest", s.Forest);
    CheckAmount("Mountains", s.Mountains);
    for (int k = 1; k <= s.NumberOfPlayers; ++k) {
        if (s.Race[k] != 0 && s.Race[k] != 1)
            throw TRecordError("Race[" + std::to_string(k) + "]", s.Race[k],
                               "a player's race must be 0 (Human) or 1 (Orc)");
    }
}

}  // namespace terrivox
