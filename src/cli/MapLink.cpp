/*
 * Turns one generated map's record, switches and seed into a link fragment. It fills a
 * TSettingsLink from a copy of the record, so the caller's settings stay unchanged, and leaves the
 * writing to WriteSettingsLink.
 */
#include "cli/MapLink.h"

#include "mapfile/Symmetry.h"
#include "search/MakeMap.h"
#include "settings/SettingsLink.h"

namespace terrivox::cli {

// Two headers each define this default; the build stops if they drift apart.
static_assert(kLinkDefaultAttempts == kDefaultMaxAttempts, "links leave out the default");

std::string MapLinkFragment(const TMapSettings& record, const TRunOptions& options,
                            TUnplacedAnswer answer, int maxAttempts, uint32_t seed) {
    TSettingsLink link;
    link.Record = record;
    // The switches the command line gave win over the record's, so they go into the link.
    link.Record.ShowWarnings = options.ShowWarnings ? 1 : 0;
    link.Record.Compensate = options.Compensate ? 1 : 0;
    link.Seed = seed;
    link.Answer = answer == TUnplacedAnswer::Retry    ? TLinkAnswer::Retry
                  : answer == TUnplacedAnswer::Ignore ? TLinkAnswer::Ignore
                                                      : TLinkAnswer::Abort;
    link.MaxAttempts = maxAttempts;
    // The layout travels as its name, not as a number.
    link.Symmetry = SymmetryName(options.Symmetry);
    return "#" + WriteSettingsLink(link);
}

}  // namespace terrivox::cli
