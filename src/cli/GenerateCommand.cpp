// terrivox generate: the Generate Map road from the command line, one or many maps in one random
// sequence, reproducibly by seed.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Gallery.h"
#include "cli/MapLink.h"
#include "cli/OptionChecks.h"
#include "cli/TerminalDriver.h"
#include "mapfile/MapWriter.h"
#include "pipeline/GenerateMapRoad.h"
#include "preview/Minimap.h"
#include "preview/PngWriter.h"
#include "report/Balance.h"
#include "search/FairestOf.h"
#include "settings/ConfigFile.h"
#include "settings/FieldTable.h"
#include "settings/FileError.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"
#include "settings/SaveFile.h"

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
    // --fairest-of N: each map is the fairest of N candidates; 0 when not given.
    int FairestOf = 0;
    std::string GalleryDir;
    bool Link = false;
};

// Pixels across a preview in the gallery, about.
constexpr int kGalleryPixels = 256;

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

// Whether a map's balance report is read: by its summary (not --quiet), by the gallery, or by
// the fairest-of search that chose it.
bool ReportRead(const TGenerateArgs& args) {
    return !args.Quiet || !args.GalleryDir.empty() || args.FairestOf > 0;
}

// One map of the batch as it came out: what the road says, with the map's report when it made
// one and something reads it (ReportRead).
struct TMadeMap {
    TRoadResult Road;
    TBalanceReport Report;
    // With --fairest-of: the chosen candidate's number, and how many there were.
    int Candidate = 0;
    int Candidates = 0;
};

std::string CandidateLine(const TCandidate& c, int candidates) {
    std::string s = "Candidate " + std::to_string(c.Number) + " of " + std::to_string(candidates) +
                    ": seed " + std::to_string(c.Road.Seed) + "; ";
    if (!c.Road.Written())
        return s + std::to_string(c.Road.PlayersPlaced) + " of " +
               std::to_string(c.Road.PlayersPresent) + " placed; no map";
    return s + ScoreText(c.Report);
}

TMadeMap MakeFairest(const TMapSettings& settings, TRandom& random, const TRunOptions& runOptions,
                     TTerminalDriver& driver, int candidates, bool quiet) {
    TFairestOptions search;
    search.CandidateStarting = [&](int, int) { driver.StartRun(); };
    search.CandidateDone = [&](const TCandidate& c, int n) {
        driver.EndProgressLine();
        if (!quiet) std::cout << CandidateLine(c, n) << "\n" << std::flush;
    };
    TFairestResult fairest =
        FairestOfRoad(settings, random, runOptions, driver, driver, candidates, search);
    TMadeMap made;
    made.Candidates = candidates;
    if (!fairest.Written()) {
        // Nothing to choose from: told like the last candidate's unplaced players.
        made.Road = fairest.Candidates.back().Road;
        return made;
    }
    const TCandidate& chosen = fairest.ChosenCandidate();
    made.Road = chosen.Road;
    made.Road.Bytes = std::move(fairest.Bytes);
    made.Road.Map = std::move(fairest.Map);
    made.Report = chosen.Report;
    made.Candidate = chosen.Number;
    if (!quiet)
        std::cout << "Chosen seed: " << chosen.Road.Seed << " (candidate " << chosen.Number
                  << " of " << candidates << "; --seed " << chosen.Road.Seed << " remakes it)\n";
    return made;
}

// The command line that makes this one map again: the same configuration and switches, its seed.
std::string RemakeCommand(const TGenerateArgs& args, const std::string& path, uint32_t seed) {
    std::string s = "terrivox generate";
    if (!args.Config.empty()) s += " --config " + ShellWord(args.Config);
    s += " --seed " + std::to_string(seed) + " --output " + ShellWord(path);
    if (args.OnUnplaced != "abort") s += " --on-unplaced " + args.OnUnplaced;
    if (args.MaxAttempts != 50) s += " --max-attempts " + std::to_string(args.MaxAttempts);
    if (args.Warnings) s += *args.Warnings ? " --warnings" : " --no-warnings";
    if (args.Compensate) s += *args.Compensate ? " --compensate" : " --no-compensate";
    return s;
}

TGalleryMap GalleryEntry(const TGenerateArgs& args, const TMadeMap& made, const std::string& path,
                         int k) {
    TGalleryMap g;
    g.Made = k;
    g.File = path;
    std::error_code ec;
    const fs::path href =
        fs::relative(fs::absolute(path, ec), fs::absolute(args.GalleryDir, ec), ec);
    g.Href = ec || href.empty() ? path : href.generic_string();
    g.Seed = made.Road.Seed;
    g.Report = made.Report;
    if (made.Candidates > 0)
        g.Note = "the fairest of " + std::to_string(made.Candidates) + " (candidate " +
                 std::to_string(made.Candidate) + ")";
    const int scale =
        std::clamp(kGalleryPixels / std::max(1, made.Road.Map.Width), 1, kMaxMinimapScale);
    g.Png = EncodePng(RenderMinimap(made.Road.Map, scale));
    g.Command = RemakeCommand(args, path, made.Road.Seed);
    return g;
}

void PrintSummary(const TGenerateArgs& args, const TMadeMap& made, const std::string& path, int k,
                  const std::string& previewPath) {
    const TRoadResult& result = made.Road;
    std::cout << "Wrote " << path << "\n"
              << "  size:           " << result.MapSize << " x " << result.MapSize << "\n"
              << "  climate:        " << ClimateName(result.Climate) << "\n"
              << "  seed:           " << result.Seed;
    if (args.Count > 1) std::cout << " (map " << k << " of " << args.Count << ")";
    std::cout << "\n";
    if (made.Candidates > 0)
        std::cout << "  chosen:         candidate " << made.Candidate << " of " << made.Candidates
                  << "\n";
    std::cout << "  players placed: " << result.PlayersPlaced << " of " << result.PlayersPresent
              << "\n";
    if (result.Attempts > 1) std::cout << "  attempts:       " << result.Attempts << "\n";
    if (!previewPath.empty()) std::cout << "  preview:        " << previewPath << "\n";
    std::cout << BalanceText(made.Report);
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
    std::vector<TGalleryMap> gallery;
    int status = 0;
    for (int k = 1; k <= args.Count; ++k) {
        const std::string path = args.Count > 1 ? NumberedPath(output, k) : output;
        driver.StartRun();
        // The record keeps the name of the last map made, as the desktop program's does.
        settings.MapFileName.assign(path);
        TMadeMap made;
        try {
            if (args.FairestOf > 0) {
                // A name that cannot be saved fails before the candidates, not after them.
                { TSaveFile probe(path); }
                made =
                    MakeFairest(settings, random, runOptions, driver, args.FairestOf, args.Quiet);
            } else {
                made.Road = GenerateMapRoad(settings, random, runOptions, driver, driver);
                // Only the summary and the gallery read the report (a quiet batch costs
                // nothing for it); the fairest-of search makes its own.
                if (made.Road.Written() && ReportRead(args))
                    made.Report = BalanceReport(made.Road.Map, made.Road.PlayersPresent);
            }
            if (made.Road.Written()) SaveMapFile(made.Road.Bytes, path);
        } catch (const std::exception& e) {
            driver.EndProgressLine();
            std::cerr << "terrivox generate: " << path << ": " << e.what() << "\n";
            return 1;
        }
        driver.EndProgressLine();
        const TRoadResult& result = made.Road;
        if (!result.Written()) {
            std::cerr << "terrivox generate: no map written to " << path << ": ";
            // With candidates, the figures are the last candidate's.
            if (made.Candidates > 0)
                std::cerr << "no candidate of " << made.Candidates
                          << " placed every player; the last had ";
            std::cerr << result.PlayersPlaced << " of " << result.PlayersPresent
                      << " players placed"
                      << (result.End == TRoadEnd::UnplacedNoWarnings ? " (warnings are off)"
                                                                     : " (aborted)");
            if (made.Candidates == 0)
                std::cerr << " after " << result.Attempts
                          << (result.Attempts == 1 ? " attempt" : " attempts");
            std::cerr << "\n";
            status = 3;
            continue;
        }
        // A preview or a gallery that cannot be written does not undo the map.
        std::string previewPath;
        if (args.Preview) {
            previewPath = PreviewPathFor(args, path, k);
            try {
                WritePng(RenderMinimap(result.Map, kDefaultMinimapScale), previewPath);
            } catch (const std::exception& e) {
                std::cerr << "terrivox generate: " << previewPath << ": " << e.what() << "\n";
                previewPath.clear();
                status = 1;
            }
        }
        if (!args.GalleryDir.empty()) gallery.push_back(GalleryEntry(args, made, path, k));
        if (args.Link)
            std::cout << path << ": link "
                      << MapLinkFragment(settings, runOptions, options.OnUnplaced, args.MaxAttempts,
                                         result.Seed)
                      << "\n";
        if (args.Quiet) {
            // The batch's seed is the first map's; the others, and a chosen candidate, need their
            // own.
            if (args.Count > 1 || args.FairestOf > 0)
                std::cout << path << ": seed " << result.Seed << "\n";
            continue;
        }
        PrintSummary(args, made, path, k, previewPath);
    }
    if (!args.GalleryDir.empty()) {
        const std::string index = (fs::path(args.GalleryDir) / "index.html").string();
        try {
            WriteGallery(args.GalleryDir, gallery, "Terrivox32 maps");
            if (!args.Quiet) std::cout << "Gallery: " << index << "\n";
        } catch (const std::exception& e) {
            std::cerr << "terrivox generate: " << index << ": " << e.what() << "\n";
            if (status == 0) status = 1;
        }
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
    sub->add_option("--count", args->Count,
                    "Maps to make in one random sequence; the k-th goes "
                    "to NAME-k.EXT when more than one")
        ->check(WholeNumberFrom(1));
    sub->add_option("--on-unplaced", args->OnUnplaced,
                    "Answer when players are left unplaced and warnings are on (default: abort)")
        ->check(OneOfWords({"abort", "retry", "ignore"}));
    sub->add_option("--max-attempts", args->MaxAttempts,
                    "Attempts of one map at most when retrying (default: 50)")
        ->check(WholeNumberFrom(1));
    auto* warn = sub->add_flag_callback(
        "--warnings", [args] { args->Warnings = true; },
        "Ask about unplaced players (default: the record's switch)");
    auto* nowarn = sub->add_flag_callback(
        "--no-warnings", [args] { args->Warnings = false; },
        "Write no map when players are unplaced, without asking");
    warn->excludes(nowarn);
    auto* comp = sub->add_flag_callback(
        "--compensate", [args] { args->Compensate = true; },
        "Compensate for unplaced units (default: the record's switch)");
    auto* nocomp = sub->add_flag_callback(
        "--no-compensate", [args] { args->Compensate = false; },
        "Do not compensate for unplaced units");
    comp->excludes(nocomp);
    sub->add_flag("--quiet", args->Quiet, "Print only errors and the seed");
    auto* preview = sub->add_option("--preview", args->PreviewPath,
                                    "Write a PNG preview beside each map (NAME.png), or under this "
                                    "name (numbered like the maps when --count is above 1)")
                        ->expected(0, 1);
    sub->add_option("--fairest-of", args->FairestOf,
                    "Make N candidates in one random sequence and write only the fairest (with "
                    "--count, each map is the fairest of its own N)")
        ->check(WholeNumberIn(1, kMaxCandidates));
    sub->add_option("--gallery", args->GalleryDir,
                    "Also write DIR/index.html: every map's preview, seed, verdict and figures, "
                    "fairest first");
    sub->add_flag("--link", args->Link,
                  "Print each map's link: its seed and settings as a web address's fragment, "
                  "which the web page and `config from-link` read");
    sub->callback([args, preview, &status] {
        args->Preview = preview->count() > 0;
        status = RunGenerate(*args);
    });
}

}  // namespace terrivox::cli
