// Placeholder until the writer is built.
#include "mapfile/MapWriter.h"

namespace terrivox {

void WriteMapFile(TGenerationRun&, const std::string&) {}
std::vector<uint8_t> MapFileBytes(TGenerationRun&) { return {}; }

}  // namespace terrivox
