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
#include "mapfile/Symmetry.h"
#include "preview/Minimap.h"
#include "preview/PngWriter.h"
#include "report/Balance.h"
#include "report/SymmetryCheck.h"
#include "search/MakeMap.h"
#include "search/RemakeCommand.h"
#include "settings/ConfigFile.h"
#include "settings/FieldTable.h"
#include "settings/FileError.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"
#include "settings/SaveFile.h"

namespace terrivox::cli {

namespace {

namespace fs = std::filesystem;

// What the command line gave. The optional members tell "not given" from a real value: seed 0 is a
// seed like another, and a switch left out leaves the choice to the settings record.
struct TGenerateArgs {
    std::string Config;
    std::optional<uint64_t> Seed;
    std::string Output = kDefaultMapFileName;
    int Count = 1;
    std::string OnUnplaced = "abort";
    int MaxAttempts = kDefaultMaxAttempts;
    std::optional<bool> Warnings;
    std::optional<bool> Compensate;
    bool Quiet = false;
    // --preview given: a PNG beside each map, or under this name.
    bool Preview = false;
    // Empty both without --preview and with a bare --preview, so it cannot tell whether a preview
    // is wanted; Preview does.
    std::string PreviewPath;
    // --fairest-of N: each map is the fairest of N candidates; 0 when not given.
    int FairestOf = 0;
    std::string GalleryDir;
    std::string Symmetry = "none";
    bool Link = false;
};

// Pixels across a preview in the gallery, about.
constexpr int kGalleryPixels = 256;

// The configuration file, else "Default.vxp" beside the program, else the first-run settings.
// Throws FileError for a configuration file that cannot be read.
TMapSettings LoadSettings(const std::string& config, bool quiet) {
    // Either road fills in this zeroed record, so no field is left without a value.
    TMapSettings settings = ZeroSettings();
    if (!config.empty()) {
        ReadConfigFile(settings, config);
        return settings;
    }
    // Unlike a file named with --config, a startup file that fails does not stop the run: the load
    // hands its error back as text, which is told here as a warning, or passed over in silence
    // with --quiet.
    TStartupLoad load = LoadStartupSettings(settings, ProgramFolder());
    if (!load.Error.empty() && !quiet)
        std::cerr << "terrivox generate: " << load.Path << ": " << load.Error
                  << "; using the first-run settings\n";
    return settings;
}

// The k-th map of a batch: "maps/x.pud" gives "maps/x-2.pud".
std::string NumberedPath(const std::string& output, int k) {
    // Only the last extension is split off: "a.b.pud" gives "a.b-2.pud", and a name with no
    // extension just gets the number at its end.
    fs::path p(output);
    fs::path name = p.stem();
    name += "-" + std::to_string(k);
    name += p.extension();
    return (p.parent_path() / name).string();
}

// The preview of a map: the name given, numbered like the maps in a batch, else the map's own
// name with ".png".
std::string PreviewPathFor(const TGenerateArgs& args, const std::string& mapPath, int k) {
    // The map's path already carries its number in a batch, so the swapped extension is enough. A
    // name given by hand is one for the whole batch and must be numbered here, or each preview
    // would replace the one before.
    if (args.PreviewPath.empty()) return fs::path(mapPath).replace_extension(".png").string();
    return args.Count > 1 ? NumberedPath(args.PreviewPath, k) : args.PreviewPath;
}

// The caption of a climate code. A code missing from the field table, or one that stands for a
// draw instead of a climate, is shown as its number, so that the summary never passes it off as a
// climate.
std::string ClimateName(int climate) {
    const TFieldValue* v = FindFieldValue(SettingsField("Climate"), climate);
    return v && !v->Drawn ? v->Caption : std::to_string(climate) + " (not a climate)";
}

// Any other word means Abort, which is also the option's default. The check on --on-unplaced lets
// only the three words through.
TUnplacedAnswer ParseAnswer(const std::string& s) {
    if (s == "retry") return TUnplacedAnswer::Retry;
    if (s == "ignore") return TUnplacedAnswer::Ignore;
    return TUnplacedAnswer::Abort;
}

// Whether a map's balance report is read: by its summary (not --quiet), by the gallery, or by
// the fairest-of search that chose it.
bool ReportRead(const TGenerateArgs& args) {
    // False only for a quiet run with neither gallery nor search, which then asks for no report.
    return !args.Quiet || !args.GalleryDir.empty() || args.FairestOf > 0;
}

// One line of the search's running account, such as "Candidate 2 of 5: seed 77; " followed by the
// candidate's figures.
std::string CandidateLine(const TCandidate& c, int candidates) {
    return "Candidate " + std::to_string(c.Number) + " of " + std::to_string(candidates) +
           ": seed " + std::to_string(c.Road.Seed) + "; " + CandidateFigures(c);
}

// One map of the batch: a plain run, or with --fairest-of the fairest of its N, the candidates
// told as they are judged. The map's report is made when something reads it (ReportRead).
TMadeMap MakeOne(const TGenerateArgs& args, const TMapSettings& settings, TRandom& random,
                 const TRunOptions& runOptions, TTerminalDriver& driver) {
    // The request points to the driver and its callbacks capture this call's arguments by
    // reference. They hold for the MakeMap call below and must not be kept longer.
    TMakeRequest request;
    request.Options = runOptions;
    // FairestOf is 0 when the option is absent, so a plain run asks for 1; --fairest-of 5 asks for
    // 5.
    request.Candidates = std::max(1, args.FairestOf);
    request.OnUnplaced = ParseAnswer(args.OnUnplaced);
    request.MaxAttempts = args.MaxAttempts;
    request.Report = ReportRead(args);
    request.Observer = &driver;
    request.Answered = [&](const std::string& text, TUnplacedAnswer answer, int attempt) {
        driver.TellAnswer(text, answer, attempt);
    };
    request.CandidateDone = [&](const TCandidate& c, int n) {
        // The progress line has no line end, so it is cleared first; otherwise the candidate's
        // text would start on top of it. The flush shows the line before the next candidate draws
        // its progress.
        driver.EndProgressLine();
        if (!args.Quiet) std::cout << CandidateLine(c, n) << "\n" << std::flush;
    };
    // Nothing here cancels, so a map always comes back.
    TMadeMap made = *MakeMap(settings, random, request);
    // The chosen candidate is reached through a pointer, so it is read only when a search was
    // asked for and a map came out of it.
    if (args.FairestOf > 0 && !args.Quiet && made.Written()) {
        const TCandidate& chosen = *made.ChosenCandidate();
        std::cout << "Chosen seed: " << chosen.Road.Seed << " (candidate " << chosen.Number
                  << " of " << made.Candidates << "; --seed " << chosen.Road.Seed
                  << " remakes it)\n";
    }
    return made;
}

// The command line that makes this one map again: the same configuration and switches, its seed.
std::string RemakeCommand(const TGenerateArgs& args, const std::string& path, uint32_t seed) {
    // Path and seed are those of the one finished map, not the command line's own. The batch count
    // and --fairest-of are therefore left out: the map's own seed already stands for its place in
    // the batch and for the choice made.
    TRemakeCommand c;
    c.Config = args.Config;
    c.Seed = seed;
    c.Output = path;
    c.OnUnplaced = ParseAnswer(args.OnUnplaced);
    c.MaxAttempts = args.MaxAttempts;
    c.Warnings = args.Warnings;
    c.Compensate = args.Compensate;
    c.Symmetry = ParseSymmetry(args.Symmetry).value_or(TSymmetry::None);
    return CommandLine(c);
}

// Gathers what the gallery shows of one written map. It reads made.Report, which is there because
// a gallery directory makes ReportRead true even with --quiet.
TGalleryMap GalleryEntry(const TGenerateArgs& args, const TMadeMap& made, const std::string& path,
                         int k) {
    TGalleryMap g;
    g.Made = k;
    g.File = path;
    // The link is relative to the gallery's folder, so both can be moved together: map
    // "maps/x.pud" and gallery "maps/web" give "../x.pud". When no relative path can be made, the
    // path stays as it was given.
    std::error_code ec;
    const fs::path href =
        fs::relative(fs::absolute(path, ec), fs::absolute(args.GalleryDir, ec), ec);
    g.Href = ec || href.empty() ? path : href.generic_string();
    g.Seed = made.Road.Seed;
    g.Report = made.Report;
    // Null when no candidate was chosen; the note then stays empty.
    if (const TCandidate* chosen = made.ChosenCandidate())
        g.Note = "the fairest of " + std::to_string(made.Candidates) + " (candidate " +
                 std::to_string(chosen->Number) + ")";
    // Whole pixels per cell, rounded down: a map 96 cells wide gives 256 / 96 = 2, an image 192
    // across. Above 256 cells the division gives 0, which the clamp lifts to 1. The inner max
    // keeps a width of 0 from dividing.
    const int scale =
        std::clamp(kGalleryPixels / std::max(1, made.Road.Map.Width), 1, kMaxMinimapScale);
    g.Png = EncodePng(RenderMinimap(made.Road.Map, scale));
    g.Command = RemakeCommand(args, path, made.Road.Seed);
    // Looked for in the finished map itself, not taken from the --symmetry option.
    g.Symmetry = SymmetryText(FindSymmetry(made.Road.Map));
    return g;
}

// The account of one written map on standard output. Lines that would say nothing new are left
// out: the batch position for a single map, the attempts when the first one did it, and the
// preview when previewPath is empty, because none was asked for or it could not be written.
void PrintSummary(const TGenerateArgs& args, const TMadeMap& made, const std::string& path, int k,
                  const std::string& previewPath) {
    const TRoadResult& result = made.Road;
    std::cout << "Wrote " << path << "\n"
              << "  size:           " << result.MapSize << " x " << result.MapSize << "\n"
              << "  climate:        " << ClimateName(result.Climate) << "\n"
              << "  seed:           " << result.Seed;
    if (args.Count > 1) std::cout << " (map " << k << " of " << args.Count << ")";
    std::cout << "\n";
    if (const TCandidate* chosen = made.ChosenCandidate())
        std::cout << "  chosen:         candidate " << chosen->Number << " of " << made.Candidates
                  << "\n";
    std::cout << "  players placed: " << result.PlayersPlaced << " of " << result.PlayersPresent
              << "\n";
    if (result.Attempts > 1) std::cout << "  attempts:       " << result.Attempts << "\n";
    if (!previewPath.empty()) std::cout << "  preview:        " << previewPath << "\n";
    std::cout << BalanceText(made.Report);
}

// Makes the whole batch and returns the exit status: 0 when all went well, 1 for a file or
// generation error, 3 when a map was left unwritten because players were unplaced. All maps draw
// from one generator, so their order matters: adding a draw between two of them, or skipping a
// map, changes every later one.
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
    // The progress line is drawn with terminal control codes, so output sent to a file or a pipe
    // goes without it.
    options.ShowProgress = isatty(STDOUT_FILENO) != 0;
    TTerminalDriver driver(options);
    TRunOptions runOptions;
    // A switch on the command line wins; without one the record decides, where any value but 0
    // means on.
    runOptions.ShowWarnings = args.Warnings.value_or(settings.ShowWarnings != 0);
    runOptions.Compensate = args.Compensate.value_or(settings.Compensate != 0);
    runOptions.Symmetry = ParseSymmetry(args.Symmetry).value_or(TSymmetry::None);

    // The cast loses nothing, since the option's check stops at 4294967295, the largest 32-bit
    // value.
    const uint32_t seed = args.Seed ? uint32_t(*args.Seed) : TRandom::ClockSeed();
    TRandom random(seed);
    // Printed even with --quiet and flushed before the first map, so that a clock seed is known
    // even if the run is broken off.
    std::cout << "Seed: " << seed << "\n" << std::flush;

    // An empty name is the default name, also when it is numbered for a batch.
    const std::string output = MapSavePath(args.Output);
    std::vector<TGalleryMap> gallery;
    int status = 0;
    for (int k = 1; k <= args.Count; ++k) {
        const std::string path = args.Count > 1 ? NumberedPath(output, k) : output;
        // The record keeps the name of the last map made, as the desktop program's does.
        settings.MapFileName.assign(path);
        TMadeMap made;
        try {
            // A name that cannot be saved fails before the candidates, not after them.
            if (args.FairestOf > 0) {
                // The probe lives only in this block, so it is gone before the search starts and
                // before SaveMapFile saves to the same name.
                TSaveFile probe(path);
            }
            made = MakeOne(args, settings, random, runOptions, driver);
            // A run that ended without a map leaves nothing to save; it is reported below, outside
            // the try, as an outcome and not as an error.
            if (made.Road.Written()) SaveMapFile(made.Road.Bytes, path);
        } catch (const std::exception& e) {
            // An exception ends the batch at once, and the gallery is not written. Maps already
            // saved stay on disk.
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
            // An unplaced map does not end the batch: the status is remembered and the next map
            // goes on from where the random sequence stands.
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
                // Emptied so that the summary does not name a preview that was not written.
                previewPath.clear();
                status = 1;
            }
        }
        // Reached only for written maps, since the unplaced ones have already left the loop body.
        if (!args.GalleryDir.empty()) gallery.push_back(GalleryEntry(args, made, path, k));
        // Printed with --quiet too. It takes this map's own seed, not the batch's, so each link
        // leads to its own map.
        if (args.Link)
            std::cout << path << ": link "
                      << MapLinkFragment(settings, runOptions, ParseAnswer(args.OnUnplaced),
                                         args.MaxAttempts, result.Seed)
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
            // A status set earlier in the batch is kept; the gallery's failure shows only when all
            // else went well.
            if (status == 0) status = 1;
        }
    }
    return status;
}

}  // namespace

// Declares the options and ties them to one shared argument record. Parsing happens after this
// function returns, so the callbacks hold the record by shared pointer. The status is held by
// reference and must outlive the parse.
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
                    "Attempts of one map at most when retrying (default: " +
                        std::to_string(kDefaultMaxAttempts) + ")")
        ->check(WholeNumberFrom(1));
    // Callbacks instead of plain flags, so that the optional stays empty when neither switch is
    // given. Each pair excludes the other, which makes giving both a command-line error instead of
    // a matter of order.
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
    // Zero or one value: a bare --preview is accepted and leaves the path empty. The option's
    // count, read in the callback below, then tells that it was given.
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
    // The accepted words come from the list of layouts itself, so a new layout is taken here, and
    // named in the error text, without a change.
    std::vector<std::string> kinds;
    for (const TSymmetry kind : AllSymmetries()) kinds.push_back(SymmetryName(kind));
    sub->add_option("--symmetry", args->Symmetry,
                    "Make the map in a symmetric layout, every start alike (default: none)")
        ->check(OneOfWords(kinds));
    sub->add_flag("--link", args->Link,
                  "Print each map's link: its seed, settings and layout as a web address's "
                  "fragment, which the web page and `config from-link` read");
    // Runs once the command line has passed its checks, so RunGenerate sees only values the checks
    // let through.
    sub->callback([args, preview, &status] {
        args->Preview = preview->count() > 0;
        status = RunGenerate(*args);
    });
}

}  // namespace terrivox::cli
