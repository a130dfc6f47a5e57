// The subcommands of the terrivox tool. Each registers itself on the application and, when it
// runs, stores its exit status in `status` (0 success, 1 error, 2 usage, 3 unplaced players).
#pragma once

#include <CLI/CLI.hpp>

namespace terrivox::cli {

void AddConfigCommand(CLI::App& app, int& status);
void AddGenerateCommand(CLI::App& app, int& status);
void AddInfoCommand(CLI::App& app, int& status);
void AddRenderCommand(CLI::App& app, int& status);

}  // namespace terrivox::cli
