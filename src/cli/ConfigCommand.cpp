// terrivox config: write, show and change settings files (.vxp) field by field.
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/ConfigViews.h"
#include "search/LinkLayout.h"
#include "search/RemakeCommand.h"
#include "settings/ConfigFile.h"
#include "settings/Defaults.h"
#include "settings/FieldTable.h"
#include "settings/Mayhem.h"
#include "settings/SettingsLink.h"

namespace terrivox::cli {
namespace {

// Registers `config` with its six subcommands on a CLI11 application and runs the chosen one.
// AddConfigCommand binds the options to one shared TConfigArgs; while the command line is parsed,
// the callback of the chosen subcommand hands that to a function here and stores the returned exit
// status. The subcommands that write a file all go through ChangeFile, which changes a record in
// memory and writes it last. `show` and `diff` go to ShowConfig and DiffConfigs, which return
// statuses of their own.
constexpr int kOk = 0;
constexpr int kFileFailed = 1;
// Also the status for a refused field name or value and for a link with errors, since both come
// from the command line.
constexpr int kBadCommandLine = 2;

// One set serves every subcommand, as exactly one of them runs; what a member holds depends on
// which. `Other` is also the link of from-link.
struct TConfigArgs {
    std::string File;
    std::string Other;                     // diff's second file
    std::vector<std::string> Assignments;  // set's assignments, show's field names
    bool Json = false;
};

void Complain(const std::string& command, const std::string& text) {
    std::cerr << "terrivox config " << command << ": " << text << "\n";
}

// Reads the file (unless the record starts from nothing), changes the record and writes it
// back. A file that cannot be read or a change that is refused writes nothing.
int ChangeFile(const std::string& command, const std::string& file, bool read,
               const std::function<void(TMapSettings&)>& change) {
    // With `read` false the change starts from an all-zero record, so a field it does not set is
    // written as zero.
    TMapSettings settings = ZeroSettings();
    try {
        if (read) ReadConfigFile(settings, file);
        change(settings);
        // Reached only when the read and the change have both returned without throwing; this
        // order is what keeps a refused change off the disk.
        WriteConfigFile(settings, file);
    } catch (const FileError& e) {
        // A failed read and a failed write both end here. The file's name is put in front, while a
        // FieldError below is told without it.
        Complain(command, file + ": " + e.what());
        return kFileFailed;
    } catch (const FieldError& e) {
        Complain(command, e.what());
        return kBadCommandLine;
    }
    return kOk;
}

int WriteDefaults(const TConfigArgs& args) {
    // An existing file is replaced without being read, so its old contents cannot make this fail.
    return ChangeFile("defaults", args.File, false, ApplyFirstRunDefaults);
}

int ApplyMayhem(const TConfigArgs& args) {
    // The file is read first: the preset works on its record, and whatever the preset leaves alone
    // keeps the file's value.
    return ChangeFile("mayhem", args.File, true, ApplyMayhemPreset);
}

// Every assignment is checked before anything is written: one bad one leaves the file as it was.
int Set(const TConfigArgs& args) {
    // Capturing `args` by reference is fine because ChangeFile calls the lambda before it returns.
    return ChangeFile("set", args.File, true, [&args](TMapSettings& settings) {
        // Assignments apply in the order given, each to the record the one before left. If the
        // third of three throws, the first two have changed the record in memory and nothing else.
        for (const std::string& assignment : args.Assignments)
            ApplyFieldAssignment(settings, assignment);
    });
}

// A link's settings into a file; a link with a part that cannot be read writes nothing.
int FromLink(const TConfigArgs& args) {
    TLinkReading reading = ReadSettingsLink(args.Other);
    // The layout is no part of the record that goes into the file; it survives only as the
    // --symmetry option of the printed command.
    const TSymmetry layout = ReadLinkLayout(reading);
    // Every error is told, one a line, before giving up, so a link with three bad parts gives
    // three messages in one run.
    for (const std::string& error : reading.Errors) Complain("from-link", error);
    if (!reading.Errors.empty()) return kBadCommandLine;
    const TSettingsLink& link = reading.Link;
    const int written = ChangeFile("from-link", args.File, false,
                                   [&link](TMapSettings& settings) { settings = link.Record; });
    // ChangeFile has already complained. Going on would print a command that names a file without
    // the link's settings.
    if (written != kOk) return written;
    std::string command = "terrivox generate --config " + ShellWord(args.File);
    // Tests whether the link has a seed, not its value: a seed of 0 is still printed, and a link
    // without one adds no --seed.
    if (link.Seed) command += " --seed " + std::to_string(*link.Seed);
    // Any answer other than Retry and Ignore adds no option. The attempts and the symmetry below
    // are likewise printed only when they differ from their defaults.
    if (link.Answer == TLinkAnswer::Retry) command += " --on-unplaced retry";
    if (link.Answer == TLinkAnswer::Ignore) command += " --on-unplaced ignore";
    if (link.MaxAttempts != kLinkDefaultAttempts)
        command += " --max-attempts " + std::to_string(link.MaxAttempts);
    if (layout != TSymmetry::None) command += " --symmetry " + SymmetryName(layout);
    std::cout << "Wrote " << args.File << "; the map of the link: " << command << "\n";
    return kOk;
}

// The names each coded field takes, from the field table, so the help cannot fall behind it.
std::string CodedFieldsHelp() {
    std::string text = "The names of the coded fields, with their codes:\n";
    // Flags are coded too but are left out here; the footer of `config` gives their on/off
    // spellings once for all of them.
    for (const TSettingsField& f : SettingsFields())
        if (f.Coded() && f.Kind != FieldType::Flag)
            text += "  " + std::string(f.Name) + ": " + AcceptedValuesText(f) + "\n";
    return text;
}

}  // namespace

// Returns before anything is parsed. The callbacks keep a reference to `status`, so the caller's
// variable must outlive the parsing.
void AddConfigCommand(CLI::App& app, int& status) {
    // Shared because the options write into these members and the callbacks read them after this
    // function has returned; each callback's copy of the pointer keeps the object alive.
    auto args = std::make_shared<TConfigArgs>();
    CLI::App* config =
        app.add_subcommand("config", "Write, show, change and compare settings files (.vxp)");
    // Exactly one subcommand: a bare `terrivox config` is a usage error.
    config->require_subcommand(1);
    config->footer(
        "A settings file is the 20000-byte settings record. Fields are named as in the record:\n"
        "LandWater, MapSize, Controller[3] (arrays count from 1), UnitHitPoints[58], MapDesc.\n"
        "Coded fields take the names the settings pages show, in any case, with '-', '_' and ' '\n"
        "alike: Controller[3]=Computer, Race[2]=Orc, AI[2]=sea-attack, Climate=Winter,\n"
        "MapSize=Large, RandomMethod=Raw; flags take on/off, yes/no, true/false or 1/0.\n"
        "Exit status: 0 done; 1 a file could not be read or written; 2 a bad command line\n"
        "(also a name that is not a field, an index out of range or a value that does not fit);\n"
        "diff: 0 the same, 1 different, 2 a bad command line or a file that cannot be read.\n"
        "On any error the file is left untouched.");

    CLI::App* defaults = config->add_subcommand("defaults", "Write the first-run settings to FILE");
    defaults->add_option("-o,--output", args->File, "File to write (replaced when it exists)")
        ->required();
    defaults->callback([args, &status] { status = WriteDefaults(*args); });

    CLI::App* mayhem = config->add_subcommand("mayhem",
                                              "Apply the Mayhem preset to FILE in place: nearly "
                                              "everything Random, Raw method, extremity 100");
    mayhem->add_option("file", args->File, "Settings file to change")->required();
    mayhem->callback([args, &status] { status = ApplyMayhem(*args); });

    CLI::App* show = config->add_subcommand(
        "show",
        "Print the fields of FILE as Name = value, one array element a line, texts in quotes and "
        "the name beside a coded value: Controller[3] = 4 (Computer)");
    show->add_option("file", args->File, "Settings file to show")->required();
    // Not required: an empty list means every field. The names share `Assignments` with `set`,
    // which never runs in the same call.
    show->add_option("names", args->Assignments,
                     "Only these fields: LandWater, Controller (all eight), Controller[3] ...");
    show->add_flag("--json", args->Json,
                   "Print one JSON object instead: arrays as arrays, texts as strings");
    show->callback(
        [args, &status] { status = ShowConfig(args->File, args->Assignments, args->Json); });

    CLI::App* set = config->add_subcommand("set", "Change fields of FILE in place");
    set->add_option("file", args->File, "Settings file to change")->required();
    set->add_option(
           "assignments", args->Assignments,
           "Name=Value ..., e.g. LandWater=60 Controller[3]=Computer MapDesc=\"Two rivers\".\n"
           "A number must lie in the field's range; a coded field takes its names too;\n"
           "a text may be given bare or in double quotes with the escapes show prints\n"
           "(\\\\ \\\" \\xNN). A refused value is told with what the field accepts")
        ->required();
    // Built at registration, so the field table is walked on each start of the tool that adds this
    // command, whichever subcommand then runs.
    set->footer(CodedFieldsHelp() +
                "Every assignment is checked before the file is written; one bad assignment "
                "changes nothing.");
    set->callback([args, &status] { status = Set(*args); });

    CLI::App* fromLink = config->add_subcommand(
        "from-link",
        "Write the settings of a link (its fragment \"seed=...&MapSize=Small...\", as "
        "generate --link and the web page give it, or the whole address) to FILE, and print "
        "the command that makes its map, with the link's --symmetry and retry choices");
    // The link goes into `Other` because `File` is the output here. Its '&' is special to a shell,
    // so it has to be quoted when typed.
    fromLink->add_option("link", args->Other, "The link or its fragment")->required();
    fromLink->add_option("-o,--output", args->File, "File to write (replaced when it exists)")
        ->required();
    fromLink->callback([args, &status] { status = FromLink(*args); });

    CLI::App* diff = config->add_subcommand(
        "diff", "Print the fields whose values differ between A and B, one a line: Name: A -> B");
    diff->add_option("a", args->File, "First settings file")->required();
    diff->add_option("b", args->Other, "Second settings file")->required();
    // Here 1 means "different", so a file that cannot be read gives 2, unlike in the other
    // subcommands.
    diff->callback([args, &status] { status = DiffConfigs(args->File, args->Other); });
}

}  // namespace terrivox::cli
