// TVXPage, the base of every settings page.
//
// How to write a page:
//   class TfrmLand : public TVXPage {
//   public:
//       explicit TfrmLand(TPageHost& host);   // TVXPage(host, 8): kind 8, caption from the table
//       void SetAllToRandom() override; void SetNoneToRandom() override;
//       void ResetDefaults() override;
//   protected:
//       void Load() override;   // LandLoad: record -> controls
//       void Save() override;   // LandSave: controls -> record
//   };
// In the constructor, create the controls in tab order with the Add... helpers (each takes the
// control's program name, which becomes its objectName, and its geometry in the page's client
// area), then connect handlers with OnChange / OnUserChange / OnExit. Register the class in
// PageFactory.cpp (one line). The main window creates the page, places it at left 7, top 0 with
// the outer size 495 by 395, and calls Fill(); never fill from the constructor.
//
// Change handlers follow one rule, built in here so that no page has to think about it:
//  - Fill() runs Load() with the signals of every connected control blocked: no handler runs
//    during a fill. Load() sets each value control's enabled state from its Random box itself.
//  - OnChange() connects check boxes (toggled), radio groups (itemIndexChanged) and spin edits
//    (valueChanged): these fire on any real change, by the user or by page code, and only when
//    the value changes. So SetAllToRandom checking a box runs that box's handler.
//  - OnUserChange() connects drop-down lists (activated), edit boxes (textEdited) and track bars
//    (userChanged): these fire for the user's own changes only; page code setting them runs
//    nothing.
//  - OnExit() runs when a control loses focus (edMapDescExit).
// Number boxes are read in Save() with ReadInteger(edit), which throws on text that is no whole
// number; Store() turns that into the error box "'%s' is not a valid integer value" and reports
// failure. Fields stored before the failing box keep their new values. Spin edits are read with
// their Value(), which reads failing text as the minimum.
#pragma once

#include <QMdiSubWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "settings/MapSettings.h"
#include "ui/Platform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace terrivox::ui {

class TRadioGroup;
class TSpinEdit;
class TTrackBar;
class TVXPage;

// What a page gets from the main window: the one settings record, the platform layer, and a
// way to say that the user closed it.
struct TPageHost {
    TMapSettings& Settings;
    TPlatform& Platform;
    // The user closed the page's window and it stored itself; it is destroyed right after.
    std::function<void(TVXPage&)> ClosedByUser;
};

class TVXPage : public QMdiSubWindow {
    Q_OBJECT
public:
    static constexpr int kLeft = 7, kTop = 0, kWidth = 495, kHeight = 395;

    // The caption comes from the kind table.
    TVXPage(TPageHost& host, int kind);
    ~TVXPage() override;

    int Kind() const { return kind_; }

    // Fills the controls from the record; no change handler runs.
    void Fill();
    // Stores the controls into the record. A number box holding no whole number shows the
    // error box and gives false.
    bool Store();
    // Stores (an error is shown, and the page goes all the same) and destroys the page.
    void StoreAndDestroy();
    // Left 7, top 0, outer size 495 by 395.
    void PutBack();
    // The page is on its way out: no leave handler runs any more.
    bool Destroying() const { return *destroying_; }

    virtual void SetAllToRandom() = 0;
    virtual void SetNoneToRandom() = 0;
    virtual void ResetDefaults() = 0;

protected:
    virtual void Load() = 0;
    virtual void Save() = 0;

    // Pages are created with a fixed frame; a page with a sizeable frame calls this.
    void SetSizeable();

    TMapSettings& Settings() { return host_.Settings; }
    TPlatform& Platform() { return host_.Platform; }
    // The page's client area, the parent of its controls.
    QWidget* Client() const { return client_; }

    // Controls, created in tab order, positioned in the client area.
    QLabel* AddLabel(const QString& name, const QString& caption, int left, int top, int width,
                     int height, QWidget* buddy = nullptr);
    QCheckBox* AddCheckBox(const QString& name, const QString& caption, int left, int top,
                           int width, int height);
    TRadioGroup* AddRadioGroup(const QString& name, const QString& caption,
                               const QStringList& items, int left, int top, int width, int height,
                               int columns = 1);
    TSpinEdit* AddSpinEdit(const QString& name, int minimum, int maximum, int left, int top,
                           int width, int height);
    TTrackBar* AddTrackBar(const QString& name, int minimum, int maximum, int left, int top,
                           int width, int height);
    QComboBox* AddComboBox(const QString& name, const QStringList& items, int left, int top,
                           int width, int height);
    // maxLength 0: no limit.
    QLineEdit* AddEdit(const QString& name, int maxLength, int left, int top, int width,
                       int height);
    QPushButton* AddButton(const QString& name, const QString& caption, int left, int top,
                           int width, int height);
    // Any other control: parents it to the client area, names and places it.
    template <typename T>
    T* Place(T* control, const QString& name, int left, int top, int width, int height) {
        PlaceWidget(control, name, left, top, width, height);
        return control;
    }

    // Handlers that run on every real change, also one made by page code (see above).
    void OnChange(QCheckBox* box, std::function<void()> handler);
    void OnChange(TRadioGroup* group, std::function<void()> handler);
    void OnChange(TSpinEdit* spin, std::function<void()> handler);
    // Handlers that run on the user's own changes only.
    void OnUserChange(QComboBox* list, std::function<void()> handler);
    void OnUserChange(QLineEdit* edit, std::function<void()> handler);
    void OnUserChange(TTrackBar* bar, std::function<void()> handler);
    void OnUserChange(QPushButton* button, std::function<void()> handler);
    // Runs when the control loses focus.
    void OnExit(QWidget* control, std::function<void()> handler);

    // The strict whole-number conversion of a number box; throws TNotAnInteger.
    static int ReadInteger(const QLineEdit* edit);

    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceWidget(QWidget* control, const QString& name, int left, int top, int width,
                     int height);
    void Watch(QObject* source) { sources_.push_back(source); }

    TPageHost& host_;
    int kind_;
    QWidget* client_;
    // The controls whose signals run handlers; a fill blocks them all.
    std::vector<QObject*> sources_;
    // Shared with the leave filters, which may see a focus change after the page's own part
    // is destroyed.
    std::shared_ptr<bool> destroying_ = std::make_shared<bool>(false);
};

}  // namespace terrivox::ui
