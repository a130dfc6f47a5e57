// Placeholder until the config command is built.
#include "cli/Commands.h"

namespace terrivox::cli {

void AddConfigCommand(CLI::App&, int&) {}

}  // namespace terrivox::cli
