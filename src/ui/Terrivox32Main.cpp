/*
 * Runs the main window around one settings record kept by session_. One page at a time shows that
 * record: PickForm makes and fills it, MasterClose stores its boxes, MasterOpen fills them again.
 * Mayhem, loading and generating therefore store the page first, stop if that fails, do their work
 * and then refill the page. Dialogs go through platform_, and an empty string from the session's
 * saving, generating and setting calls means success. While a map is generated, TRunningLock puts
 * the driver in run_, where Cancel and closing the window can reach it.
 */
#include "ui/Terrivox32Main.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <optional>

#include "ui/DesktopRun.h"
#include "ui/MapPreview.h"
#include "ui/PageTabBridge.h"
#include "ui/UiFont.h"
#include "ui/VX32About.h"

namespace terrivox::ui {

namespace {

// Paths pass between Qt strings and the file system's 8-bit encoding through LocalPath and UiPath,
// while UiText reads messages as UTF-8. A path sent through UiText would break where the two
// encodings differ.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString UiText(const std::string& text) { return QString::fromStdString(text); }
QString UiPath(const std::string& path) { return QFile::decodeName(path.c_str()); }

// The separate ProgramFolder option replaces the one inside Places, and it is also filled in when
// Places is not given.
TConfigPlaces PlacesOf(const TStartOptions& options) {
    TConfigPlaces places = options.Places.value_or(TConfigPlaces{});
    places.ProgramFolder = options.ProgramFolder;
    return places;
}

}  // namespace

// host_ is built from session_'s settings, so session_ has to stay declared before it. In the body
// the window and menu come before StartupLoad, which sets the menu's switches, and the first page
// comes last so that it is filled from the settings just loaded. An empty Factory falls back to
// CreatePage.
TfrmVXMain::TfrmVXMain(TPlatform& platform, const TStartOptions& options)
    : platform_(platform),
      factory_(options.Factory ? options.Factory : CreatePage),
      session_(PlacesOf(options), options.Seed ? *options.Seed : TRandom::ClockSeed()),
      host_{session_.Settings(), platform_, [this](TVXPage& page) { PageClosedByUser(page); }} {
    setObjectName("frmVXMain");
    setWindowTitle("Terrivox 32-Bit v 1.1");
    BuildWindow();
    BuildMenu();

    odLoadConfig = {TFileDialog::TMode::Open,
                    "Load Terrivox Configuration",
                    "Terrivox Configuration Files|*.vxp",
                    1,
                    "vxp",
                    {},
                    "Default.vxp"};
    sdSaveConfig = {TFileDialog::TMode::Save,
                    "Save Terrivox Configuration",
                    "Terrivox Configuration Files|*.vxp|WarCraft II Map File|*.pud",
                    1,
                    "vxp",
                    {},
                    "Default.vxp"};
    sdSaveMap = {TFileDialog::TMode::Save,
                 "Save Terrivox Map",
                 "WarCraft II Compatible Map|*.pud",
                 1,
                 "pud",
                 {},
                 "Terrivox.pud"};
    // Until a first map is saved: somewhere the user may write.
    sdSaveMap.InitialDir = UiPath(session_.FirstMapFolder());

    currentPage_ = kQuickStartPage;
    StartupLoad(options);
    PickForm(kQuickStartPage);
}

// Members are destroyed before the QWidget base deletes its children, so pages left to Qt would
// outlive session_. When closeEvent has already emptied the slots, this loop finds nothing to do.
TfrmVXMain::~TfrmVXMain() {
    // The open page stores itself as it goes, while the record still exists.
    for (int kind = 1; kind <= kPageKinds; ++kind) KillForm(kind);
}

void TfrmVXMain::BuildWindow() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    // The fixed positions below add up to this size: 504 for the pages and 121 for the column make
    // 625 of 632 pixels across, and the progress bar ends at 400 + 20 = 420 of 424 down.
    client->setFixedSize(632, 424);
    client->setFont(DesktopFont(13));
    setCentralWidget(client);

    pageArea_ = new QMdiArea(client);
    pageArea_->setObjectName("pageArea");
    pageArea_->setFrameShape(QFrame::NoFrame);
    pageArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageArea_->setGeometry(0, 0, 504, 398);

    auto* panel = new QWidget(client);
    // TRunningLock finds the column by this name and uses the result directly, so the two names
    // must stay the same.
    panel->setObjectName("pnlButtons");
    panel->setGeometry(504, 0, 121, 395);

    auto addButton = [this, panel](const char* name, const QString& caption, int top, int height,
                                   QColor text) {
        auto* button = new QPushButton(caption, panel);
        button->setObjectName(name);
        buttons_.push_back(button);
        button->setGeometry(0, top, 121, height);
        // A caller that passes {} gives an invalid colour, and the button keeps the style's own
        // text colour.
        if (text.isValid()) {
            QPalette palette = button->palette();
            // Greyed like the others while a run holds the column.
            palette.setColor(QPalette::Active, QPalette::ButtonText, text);
            palette.setColor(QPalette::Inactive, QPalette::ButtonText, text);
            button->setPalette(palette);
        }
        return button;
    };
    for (const TPageKind& k : kPageKindTable) {
        // Buttons are 25 pixels high but 24 apart, so neighbours share one row of pixels: kind 1
        // covers rows 0 to 24 and kind 2 starts at 24.
        auto* button = addButton(k.ButtonName, k.ButtonCaption, (k.Kind - 1) * 24, 25, {});
        int kind = k.Kind;
        connect(button, &QPushButton::clicked, this, [this, kind] { OpenPage(kind); });
    }
    const QColor navy(0, 0, 128);
    connect(addButton("btSetAllRandom", "Set ALL Random", 232, 25, Qt::blue), &QPushButton::clicked,
            this, &TfrmVXMain::MasterSetAllToRandom);
    connect(addButton("btSetNoneRandom", "Set NONE Random", 256, 25, navy), &QPushButton::clicked,
            this, &TfrmVXMain::MasterSetNoneToRandom);
    connect(addButton("btResetDefaults", "Reset Defaults", 280, 25, navy), &QPushButton::clicked,
            this, &TfrmVXMain::MasterResetDefaults);
    connect(addButton("btMayhem", "Mayhem", 304, 25, {}), &QPushButton::clicked, this,
            &TfrmVXMain::btMayhemClick);
    lblMapperStatus = new QLabel(panel);
    lblMapperStatus->setObjectName("lblMapperStatus");
    lblMapperStatus->setGeometry(0, 328, 121, 16);
    // Small enough for the longest line it shows, "Candidate 10000/10000".
    lblMapperStatus->setFont(DesktopFont(11));
    connect(addButton("btGenerateMap", "Generate Map", 344, 51, {}), &QPushButton::clicked, this,
            &TfrmVXMain::btGenerateMapClick);
    // Generate Map has no menu entry; its shortcut belongs to the window.
    auto* generateKey = new QAction(this);
    generateKey->setObjectName("GenerateMapKey");
    generateKey->setShortcut(QKeySequence("Ctrl+G"));
    addAction(generateKey);
    connect(generateKey, &QAction::triggered, this, &TfrmVXMain::btGenerateMapClick);

    // The column must be complete here: front() is the first page button made and back() is
    // Generate Map. A button added after this line would not be the bridge's last one.
    tabBridge_ = new TPageTabBridge(buttons_.front(), buttons_.back(), this);

    // In Generate Map's place while a run goes; Escape presses it.
    btCancelRun = new QPushButton("Cancel", client);
    btCancelRun->setObjectName("btCancelRun");
    // This is Generate Map's rectangle in client coordinates: the column starts at (504, 0) and
    // the button at (0, 344) within it. The parent is client and not the column, because a run
    // disables the column and its children with it.
    btCancelRun->setGeometry(504, 344, 121, 51);
    btCancelRun->setShortcut(Qt::Key_Escape);
    btCancelRun->hide();
    // run_ is set only while a TRunningLock lives, hence the test.
    connect(btCancelRun, &QPushButton::clicked, this, [this] {
        if (run_) run_->Cancel();
    });

    ProgressBar = new QProgressBar(client);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setGeometry(8, 400, 617, 20);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
}

void TfrmVXMain::BuildMenu() {
    auto addAction = [this](QMenu* menu, const char* name, const QString& caption,
                            void (TfrmVXMain::*handler)(), const char* keys = nullptr) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        if (keys) action->setShortcut(QKeySequence(keys));
        // triggered answers the user's choice and not setChecked, so SwitchesFromSession can set
        // the switches without running their handlers.
        if (handler) connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto addSwitch = [&](QMenu* menu, const char* name, const QString& caption,
                         void (TfrmVXMain::*handler)()) {
        QAction* action = addAction(menu, name, caption, handler);
        action->setCheckable(true);
        action->setChecked(true);
        return action;
    };
    QMenuBar* bar = menuBar();
    bar->setFont(DesktopFont(13));
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("File1");
    addAction(file, "Exit1", "E&xit", &TfrmVXMain::Exit1Click, "Ctrl+Q");

    QMenu* prefs = bar->addMenu("&Preferences");
    prefs->setObjectName("Preferences1");
    addAction(prefs, "SaveCurrentSettings1", "&Save Current Settings",
              &TfrmVXMain::SaveCurrentSettings1Click, "Ctrl+S");
    addAction(prefs, "LoadConfiguration1", "&Load Configuration",
              &TfrmVXMain::LoadConfiguration1Click, "Ctrl+O");
    prefs->addSeparator();
    ShowWarnings1 =
        addSwitch(prefs, "ShowWarnings1", "Show &Warnings", &TfrmVXMain::ShowWarnings1Click);
    Compensate1 = addSwitch(prefs, "Compensate1", "&Compensate for Unplaced Units",
                            &TfrmVXMain::Compensate1Click);
    prefs->addSeparator();
    ShowMapPreview1 =
        addSwitch(prefs, "ShowMapPreview1", "Show Map &Preview", &TfrmVXMain::ShowMapPreview1Click);
    addAction(prefs, "SetRandomSeed1", "Set &Random Seed...", &TfrmVXMain::SetRandomSeed1Click);
    addAction(prefs, "FairestOf1", "&Fairest of...", &TfrmVXMain::FairestOf1Click);
    addAction(prefs, "Symmetry1", "S&ymmetry...", &TfrmVXMain::Symmetry1Click);

    // Alt+H belongs to the Quick Start page's "Number Human Controlled"; Help takes its L.
    QMenu* help = bar->addMenu("He&lp");
    help->setObjectName("Help1");
    addAction(help, "HelpContents1", "&Help", &TfrmVXMain::Help1Click, "F1");
    help->addSeparator();
    addAction(help, "About1", "&About", &TfrmVXMain::About1Click);
}

void TfrmVXMain::StartupLoad(const TStartOptions& options) {
    // A configuration named on the command line takes the place of "Default.vxp". One that
    // cannot be taken is reported and the start goes on with the first-run settings.
    const TDesktopSession::TStartupRead start = session_.ReadStartup(options.ConfigFile);
    // First-run settings follow in three cases: no file found, a read error, or a question about
    // its values answered with Cancel.
    if (!start.Found || !TakeConfig(start.Read)) session_.TakeFirstRun();
    // TakeConfig has already done this for a file it took; the call is needed after TakeFirstRun.
    SwitchesFromSession();
}

// Show Map Preview is not kept in the session, so loading a configuration leaves that switch as
// the user set it.
void TfrmVXMain::SwitchesFromSession() {
    ShowWarnings1->setChecked(session_.ShowWarnings());
    Compensate1->setChecked(session_.Compensate());
}

// Both refusals return before session_.Take, so up to then neither the session's settings nor the
// switches have been changed here.
bool TfrmVXMain::TakeConfig(const TConfigRead& read) {
    if (!read.Error.empty()) {
        platform_.ShowError(this, UiText(read.Error));
        return false;
    }
    if (!read.Question.empty() && !platform_.AskOkCancel(this, UiText(read.Question))) return false;
    session_.Take(read);
    SwitchesFromSession();
    return true;
}

// A kind is its own index, as pages_ has one slot more than there are kinds. With currentPage_ at
// 0 the result is nullptr, which the Master functions treat as no page open.
TVXPage* TfrmVXMain::Page(int kind) const { return ValidPageKind(kind) ? pages_[kind] : nullptr; }

// Makes the page of a kind anew, storing and destroying an earlier one of the same kind first. If
// the factory returns nullptr the slot stays empty.
void TfrmVXMain::PickForm(int kind) {
    if (!ValidPageKind(kind)) return;
    KillForm(kind);
    TVXPage* page = factory_(kind, host_);
    if (!page) return;
    // The kind must be set before the page can be closed, since PageClosedByUser uses it to find
    // the slot to empty.
    page->SetKind(kind);
    pages_[kind] = page;
    pageArea_->addSubWindow(page);
    tabBridge_->Watch(page);
    page->PutBack();
    page->Fill();
    page->show();
}

void TfrmVXMain::KillForm(int kind) {
    if (!ValidPageKind(kind) || !pages_[kind]) return;
    TVXPage* page = pages_[kind];
    // Emptied before the page goes, so that code reached from StoreAndDestroy no longer finds it
    // and a repeated KillForm does nothing. A failed store is not reported from here; OpenPage
    // calls MasterClose first for that reason.
    pages_[kind] = nullptr;
    page->StoreAndDestroy();
}

// Called back through host_ when a page is closed on its own. Only the bookkeeping is done here;
// afterwards the Master functions do nothing until a page button opens another page.
void TfrmVXMain::PageClosedByUser(TVXPage& page) {
    if (ValidPageKind(page.Kind())) pages_[page.Kind()] = nullptr;
    currentPage_ = 0;
}

// Nothing is closed here: the page stores its boxes and stays open. Having no page counts as
// success, so commands can go on without one.
bool TfrmVXMain::MasterClose() {
    TVXPage* page = Page(currentPage_);
    return page ? page->Store() : true;
}

// Needed after the record changed beneath the page; otherwise its boxes would show old values and
// the next store would write them back.
void TfrmVXMain::MasterOpen() {
    if (TVXPage* page = Page(currentPage_)) page->Fill();
}

// Only the open page is asked, as with the next two functions; the settings of other pages stay as
// they are.
void TfrmVXMain::MasterSetAllToRandom() {
    if (TVXPage* page = Page(currentPage_)) page->SetAllToRandom();
}

void TfrmVXMain::MasterSetNoneToRandom() {
    if (TVXPage* page = Page(currentPage_)) page->SetNoneToRandom();
}

void TfrmVXMain::MasterResetDefaults() {
    if (TVXPage* page = Page(currentPage_)) page->ResetDefaults();
}

void TfrmVXMain::OpenPage(int kind) {
    // A number box that cannot be stored keeps its page open, as every road that stores does.
    if (!MasterClose()) return;
    // Pressing the button of the page already open also comes through here: the page is stored,
    // destroyed and built again from the record.
    KillForm(currentPage_);
    currentPage_ = kind;
    PickForm(kind);
}

bool TfrmVXMain::ShowWarnings() const { return ShowWarnings1->isChecked(); }
bool TfrmVXMain::Compensate() const { return Compensate1->isChecked(); }
bool TfrmVXMain::ShowMapPreview() const { return ShowMapPreview1->isChecked(); }

void TfrmVXMain::btMayhemClick() {
    // Edits still in the boxes have to reach the record first, or the refill below would drop
    // them.
    if (!MasterClose()) return;
    session_.ApplyMayhem();
    MasterOpen();
}

void TfrmVXMain::btGenerateMapClick() {
    // The page is stored before the dialog asks for a name, so a box that cannot be stored
    // keeps its page open without a dialog in between.
    if (!MasterClose()) return;
    // A cancelled dialog makes no map.
    if (!platform_.Execute(this, sdSaveMap)) return;
    const std::string path = LocalPath(sdSaveMap.FileName);
    // Taken before NameMap, so that a cancelled run can put the old name back.
    const auto previousName = Settings().MapFileName;
    session_.NameMap(path);

    TDesktopRunDriver driver(platform_, this, ProgressBar, lblMapperStatus);
    std::optional<TDesktopRun> run;
    {
        // The lock is made after the driver and ends with this block, so run_ never points at a
        // driver that is gone. An error is shown while the window is still locked; the refill and
        // the preview come after it is released.
        TRunningLock lock(*this, driver);
        // run stays empty if Generate ends without a result from this callback, which is why the
        // lines below test it before reading it.
        const std::string error = session_.Generate(path, [&](const TGenerateRequest& r) {
            run = RunGenerateMap(r.Settings, r.Random, r.Options, driver, r.Path, r.Candidates);
        });
        if (!error.empty()) platform_.ShowError(this, UiText(error));
    }
    // The run resolved a copy, so the record is as it was, also after an error; a cancelled
    // run leaves even the map's name.
    if (run && run->Cancelled) Settings().MapFileName = previousName;
    ProgressBar->setValue(0);
    MasterOpen();
    // A written map is shown if the switch is on. Any other finished run closes an older preview,
    // while a cancelled one, or one without a result, leaves it open.
    if (run && run->Written && ShowMapPreview()) {
        // preview_ is a QPointer and turns null if the window was deleted, in which case a new one
        // is made.
        if (!preview_) preview_ = new TfrmMapPreview(platform_, this);
        preview_->ShowRun(*run);
    } else if (run && !run->Cancelled && preview_) {
        // The window shows the last map written, which this run's is not.
        preview_->close();
    }
}

TfrmVXMain::TRunningLock::TRunningLock(TfrmVXMain& window, TDesktopRunDriver& driver)
    : window_(window) {
    window_.run_ = &driver;
    window_.centralWidget()->findChild<QWidget*>("pnlButtons")->setEnabled(false);
    window_.pageArea_->setEnabled(false);
    window_.menuBar()->setEnabled(false);
    window_.btCancelRun->show();
    // The focus may have been on a button just disabled; Cancel takes it once it is visible.
    window_.btCancelRun->setFocus();
}

// As a destructor this also runs when an exception leaves the block, so the window cannot stay
// disabled.
TfrmVXMain::TRunningLock::~TRunningLock() {
    window_.run_ = nullptr;
    window_.btCancelRun->hide();
    window_.menuBar()->setEnabled(true);
    window_.pageArea_->setEnabled(true);
    window_.centralWidget()->findChild<QWidget*>("pnlButtons")->setEnabled(true);
}

void TfrmVXMain::SaveCurrentSettings1Click() {
    if (!MasterClose()) return;
    sdSaveConfig.InitialDir = UiPath(session_.SettingsFolder());
    // Filters count from 1, so each save starts on *.vxp and not on the second entry, *.pud.
    sdSaveConfig.FilterIndex = 1;
    if (!platform_.Execute(this, sdSaveConfig)) return;
    const std::string error = session_.Save(LocalPath(sdSaveConfig.FileName));
    if (!error.empty()) platform_.ShowError(this, UiText(error));
}

void TfrmVXMain::LoadConfiguration1Click() {
    // Stored even though a load replaces the settings: if the dialog is cancelled or the file
    // refused, the record still holds the user's edits.
    if (!MasterClose()) return;
    odLoadConfig.InitialDir = UiPath(session_.SettingsFolder());
    if (!platform_.Execute(this, odLoadConfig)) return;
    // A file that is not taken ends the command: the page is not refilled.
    if (!TakeConfig(session_.Read(LocalPath(odLoadConfig.FileName)))) return;
    MasterOpen();
}

// The action has already toggled when its handler runs, so isChecked gives the new state.
void TfrmVXMain::ShowWarnings1Click() { session_.SetShowWarnings(ShowWarnings()); }

void TfrmVXMain::Compensate1Click() { session_.SetCompensate(Compensate()); }

// Switching off closes an open preview; switching on shows nothing until the next map is written.
void TfrmVXMain::ShowMapPreview1Click() {
    if (!ShowMapPreview() && preview_) preview_->close();
}

void TfrmVXMain::SetRandomSeed1Click() {
    std::optional<QString> text = platform_.AskText(
        this, "Set Random Seed",
        "Seed of the next run (0 to 4294967295):", QString::number(session_.Random().Seed()));
    if (!text) return;
    // The text is passed on unconverted: the session judges it and returns the message to show, or
    // an empty string when it took the seed. FairestOf1Click works the same way.
    const std::string refusal = session_.SetSeed(text->toStdString());
    if (!refusal.empty()) platform_.ShowError(this, UiText(refusal));
}

void TfrmVXMain::FairestOf1Click() {
    std::optional<QString> text = platform_.AskText(
        this, "Fairest of", "Candidates Generate Map makes, keeping the fairest (1 to 10000):",
        QString::number(session_.FairestOf()));
    if (!text) return;
    const std::string refusal = session_.SetFairestOf(text->toStdString());
    if (!refusal.empty()) platform_.ShowError(this, UiText(refusal));
}

void TfrmVXMain::Symmetry1Click() {
    QStringList items;
    int current = 0;
    for (const TSymmetry kind : AllSymmetries()) {
        // The size before appending is the index this entry will get: if two captions are already
        // listed, the match is number 2.
        if (kind == session_.Symmetry()) current = int(items.size());
        items << QString::fromStdString(SymmetryCaption(kind));
    }
    const std::optional<int> chosen = platform_.AskChoice(
        this, "Symmetry", "The layout Generate Map makes, every start alike:", items, current);
    // The choice is an index into AllSymmetries, as the captions were listed in that order. No
    // choice, or one out of range, keeps the current symmetry.
    if (chosen && *chosen >= 0 && *chosen < int(AllSymmetries().size()))
        session_.SetSymmetry(AllSymmetries()[size_t(*chosen)]);
}

void TfrmVXMain::Help1Click() { platform_.ShowHelp(this); }

void TfrmVXMain::About1Click() {
    TfrmAbout about(this);
    platform_.RunModal(about);
}

// Goes through closeEvent, as closing the window by its frame does.
void TfrmVXMain::Exit1Click() { close(); }

void TfrmVXMain::closeEvent(QCloseEvent* event) {
    // Leaving writes nothing to disk, not even the map of a run still going; the open page
    // stores itself into the record as it goes.
    if (run_) run_->Cancel();
    // A cancelled run still returns into btGenerateMapClick afterwards; with the slots empty, its
    // MasterOpen finds no page to fill.
    for (int kind = 1; kind <= kPageKinds; ++kind) KillForm(kind);
    if (preview_) preview_->close();
    // The close is never refused here, even if the open page holds a box that cannot be stored.
    event->accept();
}

}  // namespace terrivox::ui
