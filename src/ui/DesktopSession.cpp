/*
 * Keeps the settings record, the random state and the generation choices, and turns failures into
 * message texts for the caller to show. Loading has two steps: ReadStartup or Read fills a
 * separate TConfigRead without touching the session, and Take makes it current, so the user can be
 * asked in between. Generate passes the record and the random state by reference, with the
 * switches, the layout and the candidate count, to a function the caller supplies. The switches
 * are held twice, as members and as bytes of the record, and have to be changed together.
 */
#include "ui/DesktopSession.h"

#include <sys/stat.h>

#include <exception>
#include <filesystem>

#include "settings/ConfigFile.h"
#include "settings/Defaults.h"
#include "settings/FieldRanges.h"
#include "settings/FileError.h"
#include "settings/Mayhem.h"
#include "ui/FairestText.h"
#include "ui/SeedText.h"

namespace terrivox::ui {
namespace {

// How many out-of-range fields the question lists before "and N more".
constexpr std::size_t kFieldsListed = 5;

// True for whatever stat finds, a folder included; a path that cannot be examined counts as
// absent.
bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string Name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

TDesktopSession::TDesktopSession(TConfigPlaces places, uint32_t seed)
    : places_(std::move(places)), settings_(ZeroSettings()), random_(seed) {}

void TDesktopSession::SetShowWarnings(bool on) {
    showWarnings_ = on;
    settings_.ShowWarnings = on ? 1 : 0;
}

void TDesktopSession::SetCompensate(bool on) {
    compensate_ = on;
    settings_.Compensate = on ? 1 : 0;
}

TDesktopSession::TStartupRead TDesktopSession::ReadStartup(
    const std::string& commandLineFile) const {
    TStartupRead start;
    if (!commandLineFile.empty()) {
        // A file named by the user is read without the Exists test: if it is missing, the user
        // gets an error instead of a silent fall back to a default file.
        start.Found = true;
        start.Read = Read(commandLineFile, TReadFor::Start);
        return start;
    }
    for (const std::string& path : StartupConfigPaths(places_)) {
        if (!Exists(path)) continue;
        // The first file that exists decides, even when reading it fails; later places are not
        // tried.
        start.Found = true;
        start.Read = Read(path, TReadFor::Start);
        return start;
    }
    return start;
}

// Has three outcomes: Error set, when the record is not to be taken; Question set, when the user
// decides; or both empty, when it can be taken at once. Only FileError becomes a message; other
// exceptions pass to the caller.
TConfigRead TDesktopSession::Read(const std::string& path, TReadFor purpose) const {
    TConfigRead read;
    read.Path = path;
    read.Record = ZeroSettings();
    try {
        ReadExactConfigFile(read.Record, path);
    } catch (const FileError& e) {
        read.Error = FileMessage("load", path, e);
        if (purpose == TReadFor::Start) read.Error += "\nThe first-run settings are used instead.";
        return read;
    }
    const std::vector<TFieldRef> outside = FieldsOutOfRange(read.Record);
    if (outside.empty()) return read;
    read.Question = "'" + Name(path) + "' holds values outside their ranges:\n" +
                    OutOfRangeLines(read.Record, outside, kFieldsListed) + "\n\n" +
                    (purpose == TReadFor::Start
                         ? "OK starts with it as it is; Cancel starts with the first-run settings."
                         : "OK loads it as it is; Cancel keeps the settings you have.");
    return read;
}

// Looks at neither Error nor Question, so the caller must have dealt with both. A switch byte of 2
// counts as on and stays 2 in the record until the switch is next set.
void TDesktopSession::Take(const TConfigRead& read) {
    settings_ = read.Record;
    showWarnings_ = settings_.ShowWarnings != 0;
    compensate_ = settings_.Compensate != 0;
}

void TDesktopSession::TakeFirstRun() {
    // The first-run defaults expect a zero record, as the program holds one at start-up.
    settings_ = ZeroSettings();
    ApplyFirstRunDefaults(settings_);
    showWarnings_ = true;
    compensate_ = true;
}

std::string TDesktopSession::Save(const std::string& path) const {
    try {
        WriteConfigFile(settings_, path);
    } catch (const FileError& e) {
        return FileMessage("save", path, e);
    }
    return {};
}

// Although const, this may create the configuration folder on disk. The error code only keeps
// create_directories from throwing; the FolderWritable test after it decides.
std::string TDesktopSession::SettingsFolder() const {
    if (FolderWritable(places_.ProgramFolder)) return places_.ProgramFolder;
    if (!places_.ConfigFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(places_.ConfigFolder, ec);
        if (FolderWritable(places_.ConfigFolder)) return places_.ConfigFolder;
    }
    return places_.HomeFolder.empty() ? places_.ProgramFolder : places_.HomeFolder;
}

std::string TDesktopSession::FirstMapFolder() const {
    // Empty is also the answer when the current folder cannot be written but no home folder is
    // known.
    if (FolderWritable(".") || places_.HomeFolder.empty()) return {};
    return places_.HomeFolder;
}

std::string TDesktopSession::SetSeed(const std::string& text) {
    const std::optional<uint32_t> seed = ParseSeed(text);
    if (!seed) return SeedRefusal(text);
    // Reached only with a parsed seed, so refused text leaves the random state as it was.
    random_.SetSeed(*seed);
    return {};
}

std::string TDesktopSession::SetFairestOf(const std::string& text) {
    const std::optional<int> count = ParseCandidateCount(text);
    if (!count) return CandidateCountRefusal(text);
    fairestOf_ = *count;
    return {};
}

void TDesktopSession::ApplyMayhem() { ApplyMayhemPreset(settings_); }

std::string TDesktopSession::Generate(const std::string& path, const TGenerateRun& run) {
    // The name stays in the record even if the run then fails.
    NameMap(path);
    TRunOptions options;
    options.ShowWarnings = showWarnings_;
    options.Compensate = compensate_;
    options.Symmetry = symmetry_;
    try {
        // The run resolves a copy, so the record is as it was, also after an error.
        run(TGenerateRequest{settings_, random_, options, path, fairestOf_});
    } catch (const FileError& e) {
        return FileMessage("write the map", path, e);
    } catch (const TUserError& e) {
        return e.what();
    } catch (const std::exception& e) {
        // Not a user's error but a fault of ours; the program still keeps the user's settings.
        return std::string("Internal error: ") + e.what();
    }
    return {};
}

}  // namespace terrivox::ui
