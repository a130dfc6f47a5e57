/*
 * Gives each climate its English name; a value outside the enum falls back to "Forest".
 */
#include "mapfile/MapModel.h"

namespace terrivox {

const char* EraName(TEra era) {
    switch (era) {
        case TEra::Forest: return "Forest";
        case TEra::Winter: return "Winter";
        case TEra::Wasteland: return "Wasteland";
        case TEra::Swamp: return "Swamp";
    }
    return "Forest";
}

}  // namespace terrivox
