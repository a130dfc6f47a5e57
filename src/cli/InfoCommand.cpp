// Placeholder until the info command is built.
#include "cli/Commands.h"

namespace terrivox::cli {

void AddInfoCommand(CLI::App&, int&) {}

}  // namespace terrivox::cli
