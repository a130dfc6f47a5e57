// Placeholder until the generate command is built.
#include "cli/Commands.h"

namespace terrivox::cli {

void AddGenerateCommand(CLI::App&, int&) {}

}  // namespace terrivox::cli
