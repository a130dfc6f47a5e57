// Placeholder until the render command is built.
#include "cli/Commands.h"

namespace terrivox::cli {

void AddRenderCommand(CLI::App&, int&) {}

}  // namespace terrivox::cli
