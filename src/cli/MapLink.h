// The link of a map `generate` made: what `--link` prints, for the page and `config from-link`.
#pragma once

#include <cstdint>
#include <string>

#include "generation/RunObserver.h"
#include "settings/MapSettings.h"

namespace terrivox::cli {

// "#seed=...&...": the record with the run's switches in it, the answer, the retry limit and
// the layout.
std::string MapLinkFragment(const TMapSettings& record, const TRunOptions& options,
                            TUnplacedAnswer answer, int maxAttempts, uint32_t seed);

}  // namespace terrivox::cli
