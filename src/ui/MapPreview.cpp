/*
 * Shows a finished run in a window: the picture, the seed, the balance report and a command line
 * that makes the map again. The constructor builds the widgets once, and ShowRun fills them and
 * keeps its own copy of the run for the buttons. UpdateCommandLine derives the command and its
 * hint from that copy and from configPath_, so it has to be called after either changes. Saving
 * the settings sets configPath_, and the command then names the saved file.
 */
#include "ui/MapPreview.h"

#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mapfile/Symmetry.h"
#include "settings/ConfigFile.h"
#include "settings/FileError.h"
#include "ui/UiFont.h"

namespace terrivox::ui {

// Works on a copy of the run's command, filling in the two paths. Paths in std::string are in the
// file system's encoding, hence encodeName going in and decodeName coming out; fromStdString would
// assume UTF-8.
QString GenerateCommandLine(const TDesktopRun& run, const QString& configPath) {
    TRemakeCommand command = run.Remake.Command;
    command.Config = QFile::encodeName(configPath).toStdString();
    command.Output = run.Path;
    return QFile::decodeName(CommandLine(command).c_str());
}

TfrmMapPreview::TfrmMapPreview(TPlatform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), platform_(platform) {
    setObjectName("frmMapPreview");
    setWindowTitle("Map Preview");
    setFont(DesktopFont(13));
    sdSaveSettings = {TFileDialog::TMode::Save,
                      "Save Settings of This Map",
                      "Terrivox Configuration Files|*.vxp",
                      1,
                      "vxp",
                      {},
                      {}};

    imgMap = new QLabel(this);
    imgMap->setObjectName("imgMap");
    imgMap->setAlignment(Qt::AlignCenter);
    imgMap->setFrameShape(QFrame::StyledPanel);
    // Room for the largest picture (every map size is shown about 512 pixels across), so the
    // window keeps its size from map to map.
    const int picture = kPreviewPixels + 2 * imgMap->frameWidth();
    imgMap->setFixedSize(picture, picture);

    lblPath = new QLabel(this);
    lblPath->setObjectName("lblPath");
    lblPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblPath->setWordWrap(true);
    // Always two lines high, whatever the path's length. The window's size follows its contents,
    // so a label that grew with its text would resize the window from run to run.
    lblPath->setFixedHeight(lblPath->fontMetrics().lineSpacing() * 2);
    lblPath->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblSeed = new QLabel(this);
    lblSeed->setObjectName("lblSeed");
    lblSeed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblSymmetry = new QLabel(this);
    lblSymmetry->setObjectName("lblSymmetry");
    btCopySeed = new QPushButton("Copy Seed", this);
    btCopySeed->setObjectName("btCopySeed");
    connect(btCopySeed, &QPushButton::clicked, this, &TfrmMapPreview::btCopySeedClick);

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(12);
    memBalance = new QPlainTextEdit(this);
    memBalance->setObjectName("memBalance");
    memBalance->setReadOnly(true);
    memBalance->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Wide enough that eight players' lines and the fairest-of lines stand beside the map.
    memBalance->setFixedWidth(700);
    memBalance->setFont(DesktopFont(12));

    // Long paths wrap rather than scroll, so the whole command is always in sight.
    edCommandLine = new QPlainTextEdit(this);
    edCommandLine->setObjectName("edCommandLine");
    edCommandLine->setReadOnly(true);
    edCommandLine->setFont(fixed);
    edCommandLine->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edCommandLine->setFixedHeight(QFontMetrics(fixed).lineSpacing() * 3 + 12);
    lblCommandHint = new QLabel(this);
    lblCommandHint->setObjectName("lblCommandHint");
    lblCommandHint->setWordWrap(true);
    lblCommandHint->setFixedHeight(lblCommandHint->fontMetrics().lineSpacing() * 3);
    lblCommandHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btSaveSettings = new QPushButton("Save Settings...", this);
    btSaveSettings->setObjectName("btSaveSettings");
    connect(btSaveSettings, &QPushButton::clicked, this, &TfrmMapPreview::btSaveSettingsClick);

    // The map with its file and seed below it; beside them, as tall, the report.
    auto* seedRow = new QHBoxLayout;
    // The stretch of 1 gives the label the spare width and leaves the button its natural size.
    // Rows made without a parent get their owner when they are added to an outer layout.
    seedRow->addWidget(lblSeed, 1);
    seedRow->addWidget(btCopySeed);
    auto* left = new QVBoxLayout;
    left->addWidget(imgMap);
    left->addWidget(lblPath);
    left->addLayout(seedRow);
    left->addWidget(lblSymmetry);
    lblPath->setFixedWidth(picture);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(memBalance);

    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(edCommandLine, 1);
    commandRow->addWidget(btSaveSettings, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel("The same map from the command line:", this));
    layout->addLayout(commandRow);
    layout->addWidget(lblCommandHint);
    // Every part has its own room: the window is as large as they need, and stays so.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Replaces everything the window holds of the run before. The saved path and the dialog's file
// name are cleared first: they belong to the other map's settings, and the command line built at
// the end would otherwise name the wrong file.
void TfrmMapPreview::ShowRun(const TDesktopRun& run) {
    run_ = run;
    configPath_.clear();
    sdSaveSettings.FileName.clear();
    const TRgbaImage& p = run.Picture;
    // QImage only borrows the run's pixels, at 4 bytes each, so a row of 512 takes 2048 bytes. The
    // copy below gives the pixmap data that does not depend on the caller's run staying alive.
    QImage image(p.Rgba.data(), p.Width, p.Height, p.Width * 4, QImage::Format_RGBA8888);
    imgMap->setPixmap(QPixmap::fromImage(image.copy()));
    lblPath->setText("Map file: " + QFile::decodeName(run.Path.c_str()));
    lblSeed->setText(QString("Seed: %1").arg(run.Seed));
    lblSymmetry->setText("Symmetry: " + QString::fromStdString(SymmetryCaption(run.Symmetry)));
    QString balance = QString::fromStdString(run.Balance);
    // In a search, run.Seed is the chosen candidate's seed, not the one the search started from.
    // The figures are put in by the last arg(), so a "%1" inside them could not be taken for a
    // place to fill.
    if (run.Candidates > 1) {
        QString search = QString("The fairest of %1: candidate %2, seed %3: %4\n")
                             .arg(run.Candidates)
                             .arg(run.Chosen)
                             .arg(run.Seed)
                             .arg(QString::fromStdString(run.ChosenFigures));
        // Candidate number 0 means that there is no runner-up.
        if (run.RunnerUp > 0)
            search += QString("Runner-up: candidate %1, seed %2: %3\n")
                          .arg(run.RunnerUp)
                          .arg(run.RunnerUpSeed)
                          .arg(QString::fromStdString(run.RunnerUpFigures));
        balance = search + "\n" + balance;
    }
    memBalance->setPlainText(balance);
    UpdateCommandLine();
    show();
    raise();
}

QString TfrmMapPreview::CommandLine() const { return edCommandLine->toPlainText(); }

void TfrmMapPreview::UpdateCommandLine() {
    // Until the settings are saved, the command holds a made-up file name, and the hint says how
    // to get a real one.
    QString config = configPath_.isEmpty() ? QString("SETTINGS.vxp") : configPath_;
    edCommandLine->setPlainText(GenerateCommandLine(run_, config));
    QString hint = configPath_.isEmpty()
                       ? "Save Settings... writes this map's settings (as they were before the "
                         "random values were drawn) to the configuration file the command names."
                       : "The command names the settings saved in " + configPath_ + ".";
    // The command above repeats the whole search; this hint gives the shorter way to the chosen
    // map. If the search ignored unplaced players, the single run must be told so too: seed 42
    // gives "--seed 42 --on-unplaced ignore".
    if (run_.Candidates > 1)
        hint += QString(" --seed %1 without --fairest-of remakes this map alone.")
                    .arg(run_.Remake.Command.OnUnplaced == TUnplacedAnswer::Ignore
                             ? QString("%1 --on-unplaced ignore").arg(run_.Seed)
                             : QString::number(run_.Seed));
    // Added after the other hints, as a search and an inexact remake are tested separately and
    // both may apply.
    if (!run_.Remake.Exact)
        hint +=
            " The answers given to \"Unable to Place all Players\" during this run cannot "
            "be given on the command line.";
    lblCommandHint->setText(hint);
}

// Copies the bare digits without the "Seed: " caption, so they can be pasted where a number is
// expected.
void TfrmMapPreview::btCopySeedClick() { platform_.CopyToClipboard(QString::number(run_.Seed)); }

void TfrmMapPreview::btSaveSettingsClick() {
    // A name is proposed only when none is held, so one chosen earlier for this run is offered
    // again. "maps/isle.scm" becomes "maps/isle.vxp"; with no dot in the path, left(-1) keeps it
    // whole and the ending is added.
    if (sdSaveSettings.FileName.isEmpty()) {
        QString map = QFile::decodeName(run_.Path.c_str());
        sdSaveSettings.FileName = map.left(map.lastIndexOf('.')) + ".vxp";
    }
    if (!platform_.Execute(this, sdSaveSettings)) return;
    const std::string path = QFile::encodeName(sdSaveSettings.FileName).toStdString();
    try {
        // Writes the settings kept with this run, not those now in the main window, which may have
        // been edited since.
        WriteConfigFile(run_.Settings, path);
    } catch (const FileError& e) {
        platform_.ShowError(this, QString::fromStdString(FileMessage("save", path, e)));
        return;
    }
    // Set only after the write succeeded. A cancelled dialog or a failed save leaves the command
    // naming what it named before.
    configPath_ = sdSaveSettings.FileName;
    UpdateCommandLine();
}

}  // namespace terrivox::ui
