// The values generation cannot work with. A configuration file is loaded as it stands, so a hand-
// made file can hold a map size the grids cannot take or an amount no stage loop can reach; such
// a record is refused after resolution, before any grid is built.
#pragma once

#include <string>

#include "mapfile/Symmetry.h"
#include "settings/MapSettings.h"
#include "settings/UserError.h"

namespace terrivox {

// A field of the resolved record that generation refuses, with its value.
class TRecordError : public TUserError {
public:
    TRecordError(std::string field, long value, const std::string& rule);
    const std::string& Field() const { return field_; }
    long Value() const { return value_; }

private:
    std::string field_;
    long value_;
};

// Throws TRecordError naming the first refused field, with the rule it breaks; the ranges and
// codes are the field table's. Refused: MapSize or Climate other than a named size or climate
// (Random is drawn before this); NumberOfPlayers or HumanControlled outside 0..8, or
// HumanControlled above NumberOfPlayers; LandWater, BuildableLand, Rivers, Lakes, Forest or
// Mountains outside 0..100; the race of a present player (1..NumberOfPlayers) other than Human
// or Orc.
void CheckGeneratable(const TMapSettings& settings);

// Throws TRecordError for a NumberOfPlayers the layout cannot deal evenly to its copies, naming
// the counts it can (DealtCountsText). Needs nothing drawn: the count is never random.
void CheckSymmetry(const TMapSettings& settings, TSymmetry layout);

}  // namespace terrivox
