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
#include <QRegularExpression>
#include <QVBoxLayout>

#include "settings/ConfigFile.h"
#include "settings/FileError.h"
#include "ui/UiFont.h"

namespace terrivox::ui {

namespace {

QString ShellQuoted(const QString& word) {
    static const QRegularExpression plain("^[A-Za-z0-9_./:=+-]+$");
    if (plain.match(word).hasMatch()) return word;
    QString quoted = word;
    quoted.replace("'", "'\\''");
    return "'" + quoted + "'";
}

bool AllRetry(const std::vector<TUnplacedAnswer>& answers) {
    for (TUnplacedAnswer a : answers)
        if (a != TUnplacedAnswer::Retry) return false;
    return true;
}

// Whether the command line can give the answers the user gave during the run.
bool AnswersExpressible(const std::vector<TUnplacedAnswer>& answers) {
    if (answers.empty() || AllRetry(answers)) return true;
    return answers.size() == 1 && answers[0] == TUnplacedAnswer::Ignore;
}

}  // namespace

QString GenerateCommandLine(const TDesktopRun& run, const QString& configPath) {
    // A search is remade from the state it started from; the chosen seed alone remakes the map.
    const bool search = run.Candidates > 1;
    QStringList words = {"terrivox", "generate",
                         "--config", ShellQuoted(configPath),
                         "--seed",   QString::number(search ? run.FirstSeed : run.Seed)};
    if (search) words << "--fairest-of" << QString::number(run.Candidates);
    words << "--output" << ShellQuoted(QFile::decodeName(run.Path.c_str()));
    // The command line takes the switches from the configuration unless told otherwise.
    if (run.ShowWarnings != (run.Settings.ShowWarnings != 0))
        words << (run.ShowWarnings ? "--warnings" : "--no-warnings");
    if (run.Compensate != (run.Settings.Compensate != 0))
        words << (run.Compensate ? "--compensate" : "--no-compensate");
    if (!run.Answers.empty() && AllRetry(run.Answers)) {
        words << "--on-unplaced"
              << "retry";
        if (run.Attempts > 50) words << "--max-attempts" << QString::number(run.Attempts);
    } else if (run.Answers.size() == 1 && run.Answers[0] == TUnplacedAnswer::Ignore) {
        words << "--on-unplaced"
              << "ignore";
    }
    return words.join(' ');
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

    lblPath = new QLabel(this);
    lblPath->setObjectName("lblPath");
    lblPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblPath->setWordWrap(true);
    lblSeed = new QLabel(this);
    lblSeed->setObjectName("lblSeed");
    lblSeed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btCopySeed = new QPushButton("Copy Seed", this);
    btCopySeed->setObjectName("btCopySeed");
    connect(btCopySeed, &QPushButton::clicked, this, &TfrmMapPreview::btCopySeedClick);

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(12);
    memBalance = new QPlainTextEdit(this);
    memBalance->setObjectName("memBalance");
    memBalance->setReadOnly(true);
    memBalance->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memBalance->setMinimumWidth(420);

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
    btSaveSettings = new QPushButton("Save Settings...", this);
    btSaveSettings->setObjectName("btSaveSettings");
    connect(btSaveSettings, &QPushButton::clicked, this, &TfrmMapPreview::btSaveSettingsClick);

    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(lblSeed, 1);
    seedRow->addWidget(btCopySeed);

    auto* right = new QVBoxLayout;
    right->addWidget(lblPath);
    right->addLayout(seedRow);
    auto* balanceCaption = new QLabel("Balance report:", this);
    right->addWidget(balanceCaption);
    right->addWidget(memBalance, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(imgMap, 0, Qt::AlignTop);
    top->addLayout(right, 1);

    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(edCommandLine, 1);
    commandRow->addWidget(btSaveSettings, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(new QLabel("The same map from the command line:", this));
    layout->addLayout(commandRow);
    layout->addWidget(lblCommandHint);
}

void TfrmMapPreview::ShowRun(const TDesktopRun& run) {
    run_ = run;
    configPath_.clear();
    sdSaveSettings.FileName.clear();
    const TRgbaImage& p = run.Picture;
    QImage image(p.Rgba.data(), p.Width, p.Height, p.Width * 4, QImage::Format_RGBA8888);
    imgMap->setPixmap(QPixmap::fromImage(image.copy()));
    imgMap->setFixedSize(p.Width + 4, p.Height + 4);
    lblPath->setText("Map file: " + QFile::decodeName(run.Path.c_str()));
    lblSeed->setText(QString("Seed: %1").arg(run.Seed));
    QString balance = QString::fromStdString(run.Balance);
    if (run.Candidates > 1) {
        QString search = QString("The fairest of %1: candidate %2, seed %3: %4\n")
                             .arg(run.Candidates)
                             .arg(run.Chosen)
                             .arg(run.Seed)
                             .arg(QString::fromStdString(run.ChosenFigures));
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
    QString config = configPath_.isEmpty() ? QString("SETTINGS.vxp") : configPath_;
    edCommandLine->setPlainText(GenerateCommandLine(run_, config));
    QString hint = configPath_.isEmpty()
                       ? "Save Settings... writes this map's settings (as they were before the "
                         "random values were drawn) to the configuration file the command names."
                       : "The command names the settings saved in " + configPath_ + ".";
    if (run_.Candidates > 1)
        hint += QString(" --seed %1 without --fairest-of remakes this map alone.").arg(run_.Seed);
    if (!AnswersExpressible(run_.Answers))
        hint +=
            " The answers given to \"Unable to Place all Players\" during this run cannot "
            "be given on the command line.";
    lblCommandHint->setText(hint);
}

void TfrmMapPreview::btCopySeedClick() { platform_.CopyToClipboard(QString::number(run_.Seed)); }

void TfrmMapPreview::btSaveSettingsClick() {
    if (sdSaveSettings.FileName.isEmpty()) {
        QString map = QFile::decodeName(run_.Path.c_str());
        sdSaveSettings.FileName = map.left(map.lastIndexOf('.')) + ".vxp";
    }
    if (!platform_.Execute(this, sdSaveSettings)) return;
    const std::string path = QFile::encodeName(sdSaveSettings.FileName).toStdString();
    try {
        WriteConfigFile(run_.Settings, path);
    } catch (const FileError& e) {
        platform_.ShowError(this, QString::fromStdString(FileMessage("save", path, e)));
        return;
    }
    configPath_ = sdSaveSettings.FileName;
    UpdateCommandLine();
}

}  // namespace terrivox::ui
