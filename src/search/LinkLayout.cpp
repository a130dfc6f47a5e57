/*
 * Looks the link's symmetry name up and, when it is unknown, also rewrites the link to "none" so
 * both agree.
 */
#include "search/LinkLayout.h"

namespace terrivox {

TSymmetry ReadLinkLayout(TLinkReading& reading) {
    if (const auto kind = ParseSymmetry(reading.Link.Symmetry)) return *kind;
    reading.Errors.push_back("symmetry=" + reading.Link.Symmetry + ": takes " +
                             SymmetryNamesText());
    reading.Link.Symmetry = "none";
    return TSymmetry::None;
}

}  // namespace terrivox
