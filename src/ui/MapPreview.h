// The Map Preview window: the map just written, rendered at a readable scale, with its path,
// the run's seed (and a button that copies it), the balance report, and the `terrivox generate`
// command line that makes the same map again from the run's settings, which "Save Settings..."
// writes to a configuration file. One window, reused by every run; it does not block the main
// window.
#pragma once

#include <QWidget>

#include "ui/DesktopRun.h"
#include "ui/Platform.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace terrivox::ui {

class TfrmMapPreview : public QWidget {
    Q_OBJECT
public:
    TfrmMapPreview(TPlatform& platform, QWidget* parent);

    void ShowRun(const TDesktopRun& run);
    const TDesktopRun& Run() const { return run_; }
    // The command line shown; names the saved configuration once there is one.
    QString CommandLine() const;

private:
    void btCopySeedClick();
    void btSaveSettingsClick();
    void UpdateCommandLine();

    TPlatform& platform_;
    TDesktopRun run_;
    QString configPath_;
    TFileDialog sdSaveSettings;

    QLabel* imgMap;
    QLabel* lblPath;
    QLabel* lblSeed;
    QLabel* lblSymmetry;
    QPushButton* btCopySeed;
    QPlainTextEdit* memBalance;
    QPlainTextEdit* edCommandLine;
    QLabel* lblCommandHint;
    QPushButton* btSaveSettings;
};

// The `terrivox generate` command that remakes the run's map from `configPath`.
QString GenerateCommandLine(const TDesktopRun& run, const QString& configPath);

}  // namespace terrivox::ui
