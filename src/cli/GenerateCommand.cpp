// terrivox generate: the Generate Map road from the command line, one or many maps in one random
// sequence, reproducibly by seed.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/OptionChecks.h"
#include "cli/TerminalDriver.h"
#include "mapfile/MapWriter.h"
#include "pipeline/GenerateMapRoad.h"
#include "preview/Minimap.h"
#include "preview/PngWriter.h"
#include "report/Balance.h"
#include "settings/ConfigFile.h"
#include "settings/FieldTable.h"
#include "settings/FileError.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox::cli {

namespace {

namespace fs = std::filesystem;

struct TGenerateArgs {
    std::string Config;
    std::optional<uint64_t> Seed;
    std::string Output = kDefaultMapFileName;
    int Count = 1;
    std::string OnUnplaced = "abort";
    int MaxAttempts = 50;
    std::optional<bool> Warnings;
    std::optional<bool> Compensate;
    bool Quiet = false;
    // --preview given: a PNG beside each map, or under this name.
    bool Preview = false;
    std::string PreviewPath;
};

// The configuration file, else "Default.vxp" beside the program, else the first-run settings.
// Throws FileError for a configuration file that cannot be read.
TMapSettings LoadSettings(const std::string& config, bool quiet) {
    TMapSettings settings = ZeroSettings();
    if (!config.empty()) {
        ReadConfigFile(settings, config);
        return settings;
    }
    TStartupLoad load = LoadStartupSettings(settings, ProgramFolder());
    if (!load.Error.empty() && !quiet)
        std::cerr << "terrivox generate: " << load.Path << ": " << load.Error
                  << "; using the first-run settings\n";
    return settings;
}

// The k-th map of a batch: "maps/x.pud" gives "maps/x-2.pud".
std::string NumberedPath(const std::string& output, int k) {
    fs::path p(output);
    fs::path name = p.stem();
    name += "-" + std::to_string(k);
    name += p.extension();
    return (p.parent_path() / name).string();
}

// The preview of a map: the name given, numbered like the maps in a batch, else the map's own
// name with ".png".
std::string PreviewPathFor(const TGenerateArgs& args, const std::string& mapPath, int k) {
    if (args.PreviewPath.empty()) return fs::path(mapPath).replace_extension(".png").string();
    return args.Count > 1 ? NumberedPath(args.PreviewPath, k) : args.PreviewPath;
}

std::string ClimateName(int climate) {
    const TFieldValue* v = FindFieldValue(SettingsField("Climate"), climate);
    return v && !v->Drawn ? v->Caption : std::to_string(climate) + " (not a climate)";
}

TUnplacedAnswer ParseAnswer(const std::string& s) {
    if (s == "retry") return TUnplacedAnswer::Retry;
    if (s == "ignore") return TUnplacedAnswer::Ignore;
    return TUnplacedAnswer::Abort;
}

int RunGenerate(const TGenerateArgs& args) {
    TMapSettings settings;
    try {
        settings = LoadSettings(args.Config, args.Quiet);
    } catch (const std::exception& e) {
        std::cerr << "terrivox generate: " << (args.Config.empty() ? "Default.vxp" : args.Config)
                  << ": " << e.what() << "\n";
        return 1;
    }

    TTerminalOptions options;
    options.Quiet = args.Quiet;
    options.ShowProgress = isatty(STDOUT_FILENO) != 0;
    options.OnUnplaced = ParseAnswer(args.OnUnplaced);
    options.MaxAttempts = args.MaxAttempts;
    TTerminalDriver driver(options);
    TRunOptions runOptions;
    runOptions.ShowWarnings = args.Warnings.value_or(settings.ShowWarnings != 0);
    runOptions.Compensate = args.Compensate.value_or(settings.Compensate != 0);

    const uint32_t seed = args.Seed ? uint32_t(*args.Seed) : TRandom::ClockSeed();
    TRandom random(seed);
    std::cout << "Seed: " << seed << "\n" << std::flush;

    // An empty name is the default name, also when it is numbered for a batch.
    const std::string output = MapSavePath(args.Output);
    int status = 0;
    for (int k = 1; k <= args.Count; ++k) {
        const std::string path = args.Count > 1 ? NumberedPath(output, k) : output;
        driver.StartRun();
        // The record keeps the name of the last map made, as the desktop program's does.
        settings.MapFileName.assign(path);
        TRoadResult result;
        try {
            result = GenerateMapRoad(settings, random, runOptions, driver, driver);
            if (result.Written()) SaveMapFile(result.Bytes, path);
        } catch (const std::exception& e) {
            driver.EndProgressLine();
            std::cerr << "terrivox generate: " << path << ": " << e.what() << "\n";
            return 1;
        }
        driver.EndProgressLine();
        if (!result.Written()) {
            std::cerr << "terrivox generate: no map written to " << path << ": "
                      << result.PlayersPlaced << " of " << result.PlayersPresent
                      << " players placed"
                      << (result.End == TRoadEnd::UnplacedNoWarnings ? " (warnings are off)"
                                                                     : " (aborted)")
                      << " after " << result.Attempts
                      << (result.Attempts == 1 ? " attempt\n" : " attempts\n");
            status = 3;
            continue;
        }
        // A preview that cannot be written does not undo the map.
        std::string previewPath, previewError;
        if (args.Preview) {
            previewPath = PreviewPathFor(args, path, k);
            try {
                WritePng(RenderMinimap(result.Map, kDefaultMinimapScale), previewPath);
            } catch (const std::exception& e) {
                previewError = e.what();
            }
        }
        if (!previewError.empty()) {
            std::cerr << "terrivox generate: " << previewPath << ": " << previewError << "\n";
            status = 1;
        }
        if (args.Quiet) continue;
        std::cout << "Wrote " << path << "\n"
                  << "  size:           " << result.MapSize << " x " << result.MapSize << "\n"
                  << "  climate:        " << ClimateName(result.Climate) << "\n"
                  << "  seed:           " << seed;
        if (args.Count > 1) std::cout << " (map " << k << " of " << args.Count << ")";
        std::cout << "\n"
                  << "  players placed: " << result.PlayersPlaced << " of "
                  << result.PlayersPresent << "\n";
        if (result.Attempts > 1) std::cout << "  attempts:       " << result.Attempts << "\n";
        if (args.Preview && previewError.empty()) std::cout << "  preview:        " << previewPath << "\n";
        const std::string balance = BalanceText(BalanceReport(result.Map));
        if (!balance.empty()) std::cout << balance << (balance.back() == '\n' ? "" : "\n");
    }
    return status;
}

}  // namespace

void AddGenerateCommand(CLI::App& app, int& status) {
    auto args = std::make_shared<TGenerateArgs>();
    CLI::App* sub = app.add_subcommand("generate", "Generate map files from a configuration.");
    sub->add_option("--config", args->Config,
                    "Configuration (.vxp); default: Default.vxp beside the program, else the "
                    "first-run settings");
    sub->add_option("--seed", args->Seed, "Seed of the random sequence (default: the clock)")
        ->check(WholeNumberIn(0, 4294967295LL));
    sub->add_option("--output", args->Output, "Map file to write (default: terrivox.pud)");
    sub->add_option("--count", args->Count, "Maps to make in one random sequence; the k-th goes "
                                            "to NAME-k.EXT when more than one")
        ->check(WholeNumberFrom(1));
    sub->add_option("--on-unplaced", args->OnUnplaced,
                    "Answer when players are left unplaced and warnings are on (default: abort)")
        ->check(OneOfWords({"abort", "retry", "ignore"}));
    sub->add_option("--max-attempts", args->MaxAttempts,
                    "Attempts of one map at most when retrying (default: 50)")
        ->check(WholeNumberFrom(1));
    auto* warn = sub->add_flag_callback("--warnings", [args] { args->Warnings = true; },
                                        "Ask about unplaced players (default: the record's switch)");
    auto* nowarn = sub->add_flag_callback("--no-warnings", [args] { args->Warnings = false; },
                                          "Write no map when players are unplaced, without asking");
    warn->excludes(nowarn);
    auto* comp = sub->add_flag_callback("--compensate", [args] { args->Compensate = true; },
                                        "Compensate for unplaced units (default: the record's switch)");
    auto* nocomp = sub->add_flag_callback("--no-compensate", [args] { args->Compensate = false; },
                                          "Do not compensate for unplaced units");
    comp->excludes(nocomp);
    sub->add_flag("--quiet", args->Quiet, "Print only errors and the seed");
    auto* preview = sub->add_option("--preview", args->PreviewPath,
                                    "Write a PNG preview beside each map (NAME.png), or under this "
                                    "name (numbered like the maps when --count is above 1)")
                        ->expected(0, 1);
    sub->callback([args, preview, &status] {
        args->Preview = preview->count() > 0;
        status = RunGenerate(*args);
    });
}

}  // namespace terrivox::cli
