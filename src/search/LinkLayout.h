// A link's layout as the run takes it: the name the link carries, checked against the kinds'
// one table, so every front end that opens a link refuses an unknown kind alike.
#pragma once

#include "mapfile/Symmetry.h"
#include "settings/SettingsLink.h"

namespace terrivox {

// The kind the reading's link names; an unknown name is one more part that could not be read
// (named in reading.Errors, as the others are), and the map is then made plain.
TSymmetry ReadLinkLayout(TLinkReading& reading);

}  // namespace terrivox
