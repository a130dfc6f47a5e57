// The settings of a map as the fragment of a web address, so a link remakes a map wherever it
// is opened: "seed=123&MapSize=Small&Climate=Winter&Controller[3]=Computer". It names the seed
// and every field element that differs from the first-run record, coded values by name; the
// page, `terrivox generate --link` and `terrivox config from-link` write and read the same text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/MapSettings.h"

namespace terrivox {

// The retry limit a link leaves unwritten: the command line's default (kDefaultMaxAttempts).
constexpr int kLinkDefaultAttempts = 50;

// What a link carries besides the record: how to answer when players are left unplaced (with
// warnings on), how often to retry and the layout. The defaults are not written.
enum class TLinkAnswer { Abort, Retry, Ignore };

struct TSettingsLink {
    TMapSettings Record{};
    std::optional<uint32_t> Seed;
    TLinkAnswer Answer = TLinkAnswer::Abort;
    int MaxAttempts = kLinkDefaultAttempts;
    // The layout's name ("mirror"), as the command line's --symmetry takes it. This layer does
    // not know the kinds: the front end checks the name where it makes the run's options.
    std::string Symmetry = "none";
};

// The fragment, without the '#'. MapFileName is left out: each front end names its own file.
std::string WriteSettingsLink(const TSettingsLink& link);

struct TLinkReading {
    // The first-run record with every part that could be read applied, in order.
    TSettingsLink Link;
    // One message per part that could not be read, naming it; empty when all were read.
    std::vector<std::string> Errors;
};

// Reads a fragment, with or without the '#', or a whole address (everything up to the first
// '#' is skipped). A number outside its field's range is kept when the field's bytes hold it,
// as a configuration file may hold it. Never throws; empty parts are skipped.
TLinkReading ReadSettingsLink(std::string_view text);

}  // namespace terrivox
