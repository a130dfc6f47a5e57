// Placeholder until resolution is built.
#include "settings/Resolve.h"

namespace terrivox {

void ResolveRandomSettings(TMapSettings& settings, TRandom&, TGenPlayerTable& players) {
    PrepareGeneration(settings, players);
}
void PrepareGeneration(TMapSettings&, TGenPlayerTable&) {}

}  // namespace terrivox
