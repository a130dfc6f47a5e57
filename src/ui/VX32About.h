// The About window: what the program is for, that it needs WarCraft II, and that its maker has
// nothing to do with Blizzard Entertainment; the picture is a map drawn by our renderer.
#pragma once

#include <QDialog>

namespace terrivox::ui {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

private:
    void AboutOkayClick();
};

}  // namespace terrivox::ui
