// What the desktop program holds and does apart from its widgets: the settings record, the
// random state, "Fairest of" N, the two Preferences switches, and the commands of the menu
// (start-up, load, save, the seed, Mayhem, Generate Map) with the messages they give. No Qt: the
// main window asks and shows, this decides; the tests drive it without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "generation/RunObserver.h"
#include "settings/ConfigPlaces.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox::ui {

// A configuration file read but not yet taken into the session.
struct TConfigRead {
    std::string Path;
    TMapSettings Record{};
    // The file cannot be taken: the message naming it and the cause. Empty when it can.
    std::string Error;
    // Values outside their fields' ranges, listed: the question to ask before taking it (OK
    // takes it). Empty when every value is in range.
    std::string Question;
};

// One Generate Map run as the session hands it to the desktop run.
struct TGenerateRequest {
    const TMapSettings& Settings;
    TRandom& Random;
    TRunOptions Options;
    std::string Path;
    int Candidates;
};
using TGenerateRun = std::function<void(const TGenerateRequest&)>;

class TDesktopSession {
public:
    TDesktopSession(TConfigPlaces places, uint32_t seed);

    TMapSettings& Settings() { return settings_; }
    const TMapSettings& Settings() const { return settings_; }
    TRandom& Random() { return random_; }
    const TConfigPlaces& Places() const { return places_; }

    // The two switches; setting one writes its byte into the record (1 on, 0 off).
    bool ShowWarnings() const { return showWarnings_; }
    bool Compensate() const { return compensate_; }
    void SetShowWarnings(bool on);
    void SetCompensate(bool on);
    // How many candidates Generate Map makes (1: a plain run).
    int FairestOf() const { return fairestOf_; }
    // The layout Generate Map makes (None at start).
    TSymmetry Symmetry() const { return symmetry_; }
    void SetSymmetry(TSymmetry kind) { symmetry_ = kind; }

    // Start-up: the file named on the command line, else the first Default.vxp found (beside the
    // program, in the configuration folder, the installed one). Found is false when there was
    // none to read; then the first-run settings stand.
    struct TStartupRead {
        bool Found = false;
        TConfigRead Read;
    };
    TStartupRead ReadStartup(const std::string& commandLineFile) const;
    // Reads a configuration for Load Configuration, or at the start (where Cancel means the
    // first-run settings); changes nothing.
    enum class TReadFor { Load, Start };
    TConfigRead Read(const std::string& path, TReadFor purpose = TReadFor::Load) const;
    // Takes what was read: the record, and the switches from its bytes.
    void Take(const TConfigRead& read);
    // The first-run settings, both switches on.
    void TakeFirstRun();

    // Writes the record; the message naming the file and the cause, empty when written.
    std::string Save(const std::string& path) const;
    // The folder the configuration dialogs open in: the program's when it may be written, else
    // the configuration folder (made when missing), else the home folder.
    std::string SettingsFolder() const;
    // The folder the first map's dialog opens in: the current folder when it may be written,
    // else the home folder; empty for the current folder.
    std::string FirstMapFolder() const;

    // "Set Random Seed..." and "Fairest of...": the refusal, empty when taken.
    std::string SetSeed(const std::string& text);
    std::string SetFairestOf(const std::string& text);

    void ApplyMayhem();

    // The map's name goes into the record as soon as it is chosen.
    void NameMap(const std::string& path) { settings_.MapFileName.assign(path); }

    // Generate Map on the record: NameMap(path), then `run` makes the map
    // from a request on the record, the random state and the switches. The record is as it was
    // afterwards, also after an error. The message of an error, empty when none.
    std::string Generate(const std::string& path, const TGenerateRun& run);

private:
    TConfigPlaces places_;
    TMapSettings settings_;
    TRandom random_;
    bool showWarnings_ = true;
    bool compensate_ = true;
    int fairestOf_ = 1;
    TSymmetry symmetry_ = TSymmetry::None;
};

}  // namespace terrivox::ui
