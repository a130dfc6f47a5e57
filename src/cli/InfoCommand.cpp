// terrivox info FILE.pud [--json]: the sections of any map file, its summary and its balance
// report. A file that is not a valid map ends with the reason on standard error and status 1.
#include <iostream>
#include <memory>
#include <string>

#include "cli/Commands.h"
#include "mapfile/MapReader.h"
#include "report/MapSummary.h"

namespace terrivox::cli {

namespace {

struct TInfoOptions {
    std::string File;
    bool Json = false;
};

int RunInfo(const TInfoOptions& o) {
    try {
        const TMapModel map = ReadMapFile(o.File);
        std::cout << (o.Json ? MapSummaryJson(map) + "\n" : MapSummaryText(map));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "terrivox info: " << o.File << ": " << e.what() << "\n";
        return 1;
    }
}

}  // namespace

void AddInfoCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<TInfoOptions>();
    CLI::App* info =
        app.add_subcommand("info", "Read a map file: its sections, summary and balance report");
    info->add_option("file", options->File, "The map file (.pud)")->required();
    info->add_flag("--json", options->Json, "Print the same as JSON");
    info->callback([options, &status] { status = RunInfo(*options); });
}

}  // namespace terrivox::cli
