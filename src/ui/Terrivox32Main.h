// The main window TfrmVXMain: the page area hosting one settings page at a time, the column of
// page and bulk buttons, Mayhem and Generate Map, the progress bar and status line, and the
// menu with the configuration commands, the two generation switches, help and About.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mapfile/Symmetry.h"
#include "settings/ConfigPlaces.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"
#include "ui/DesktopRun.h"
#include "ui/DesktopSession.h"
#include "ui/MapPreview.h"
#include "ui/PageBase.h"
#include "ui/PageKinds.h"
#include "ui/Platform.h"

class QAction;
class QLabel;
class QMdiArea;
class QProgressBar;
class QPushButton;

namespace terrivox::ui {

class TPageTabBridge;

struct TStartOptions {
    // Where "Default.vxp" is looked for first; ends in '/'.
    std::string ProgramFolder;
    // The other places of configurations (the user's folder, the installed Default.vxp, the
    // home folder); when not given, the program folder alone.
    std::optional<TConfigPlaces> Places;
    // `terrivox32 FILE.vxp`: this configuration is loaded instead of "Default.vxp".
    std::string ConfigFile;
    // The random generator's first state; the clock when not given.
    std::optional<uint32_t> Seed;
    // Which class makes the page of a kind (tests put their own pages in).
    TPageFactory Factory = CreatePage;
};

class TfrmVXMain : public QMainWindow {
    Q_OBJECT
public:
    // The whole start-up: seeds the generator, loads the settings, sets the switches and opens
    // the Quick Start page. Errors on the way are shown and the start goes on.
    TfrmVXMain(TPlatform& platform, const TStartOptions& options);
    ~TfrmVXMain() override;

    // Page dispatch by kind number.
    void PickForm(int kind);
    void KillForm(int kind);
    // Stores the open page; false when its store failed (the error was shown).
    bool MasterClose();
    void MasterOpen();
    void MasterSetAllToRandom();
    void MasterSetNoneToRandom();
    void MasterResetDefaults();
    // A page button: the open page goes (stored), the page of this kind comes. A page that
    // cannot be stored stays.
    void OpenPage(int kind);

    int CurrentPage() const { return currentPage_; }
    TVXPage* Page(int kind) const;
    TMapSettings& Settings() { return session_.Settings(); }
    TRandom& Random() { return session_.Random(); }
    const std::string& ProgramFolder() const { return session_.Places().ProgramFolder; }
    TDesktopSession& Session() { return session_; }
    bool ShowWarnings() const;
    bool Compensate() const;
    bool ShowMapPreview() const;
    // Preferences > "Fairest of...": how many candidates Generate Map makes (1: a plain run).
    int FairestOf() const { return session_.FairestOf(); }
    // Preferences > "Symmetry...": the layout Generate Map makes (None at start).
    TSymmetry Symmetry() const { return session_.Symmetry(); }
    // The Map Preview window, once a map was made; nullptr before.
    TfrmMapPreview* MapPreview() const { return preview_; }

    // Handlers of the buttons and the menu.
    void btMayhemClick();
    void btGenerateMapClick();
    void SaveCurrentSettings1Click();
    void LoadConfiguration1Click();
    void ShowWarnings1Click();
    void Compensate1Click();
    void ShowMapPreview1Click();
    void SetRandomSeed1Click();
    void FairestOf1Click();
    void Symmetry1Click();
    void Help1Click();
    void About1Click();
    void Exit1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void BuildMenu();
    void StartupLoad(const TStartOptions& options);
    void SwitchesFromSession();
    // Takes a configuration read by the session, asking first when its values lie outside
    // their ranges; false (the error shown, or the question cancelled) when it was not taken.
    bool TakeConfig(const TConfigRead& read);
    void PageClosedByUser(TVXPage& page);
    // While a run goes: only Cancel (and Escape) answer; everything else waits.
    class TRunningLock {
    public:
        TRunningLock(TfrmVXMain& window, TDesktopRunDriver& driver);
        ~TRunningLock();
        TRunningLock(const TRunningLock&) = delete;
        TRunningLock& operator=(const TRunningLock&) = delete;

    private:
        TfrmVXMain& window_;
    };

    TPlatform& platform_;
    TPageFactory factory_;
    TDesktopSession session_;
    TPageHost host_;
    int currentPage_ = 0;
    std::array<QPointer<TVXPage>, kPageKinds + 1> pages_{};

    QMdiArea* pageArea_ = nullptr;
    std::vector<QPushButton*> buttons_;  // the button column, top to bottom
    TPageTabBridge* tabBridge_ = nullptr;
    QLabel* lblMapperStatus = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QAction* ShowWarnings1 = nullptr;
    QAction* Compensate1 = nullptr;
    QAction* ShowMapPreview1 = nullptr;
    TFileDialog odLoadConfig;
    TFileDialog sdSaveConfig;
    TFileDialog sdSaveMap;
    QPointer<TfrmMapPreview> preview_;
    QPushButton* btCancelRun = nullptr;
    TDesktopRunDriver* run_ = nullptr;
};

}  // namespace terrivox::ui
