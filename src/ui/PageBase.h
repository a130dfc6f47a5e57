// TVXPage, the base of every settings page.
//
// How to write a page:
//   class TfrmLand : public TVXPage {
//   public:
//       explicit TfrmLand(TPageHost& host);   // TVXPage(host)
//       void SetAllToRandom() override; void SetNoneToRandom() override;
//       void ResetDefaults() override;
//   protected:
//       void Load() override;   // LandLoad: record -> controls
//       void Save() override;   // LandSave: controls -> record
//   };
// In the constructor, create the controls in tab order with the Add... helpers (each takes the
// control's program name, which becomes its objectName, and its geometry in the page's client
// area), then connect handlers with OnChange / OnUserChange / OnExit. Register the class in
// PageKinds.cpp (one row: kind, captions, maker). The main window creates the page, gives it
// its kind (and so its caption), places it at left 7, top 0 with the outer size 495 by 395, and
// calls Fill(); never fill from the constructor.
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
// Number boxes and spin edits are read in Save() with ReadNumber(box, name, range), the range
// being what the box's field can hold (FieldRange). Text that is no whole number in the range
// stops the store: Store() shows the refusal, which names the box and the range ("Hit Points
// (Footman): 70000 is not allowed, give 0 to 65535"), puts the focus on the box with its text
// selected and reports failure, so every road that stores a page keeps it open. Fields stored
// before that box keep their new values.
//
// Accelerators: a label's marked letter leads to its buddy (a spin edit's text box), a radio
// group's to its selected button, a check box's to the box itself. Qt does this while the focus
// is on the page; Alt and the letter pressed elsewhere in the main window (on its buttons) come
// to the open page too.
#pragma once

#include <QMdiSubWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "settings/MapSettings.h"
#include "ui/IntegerText.h"
#include "ui/Platform.h"

class QCheckBox;
class QComboBox;
class QKeySequence;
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

    explicit TVXPage(TPageHost& host);
    ~TVXPage() override;

    // The kind number the page was opened as, 0 until it is given one; the kind table gives the
    // page's caption.
    int Kind() const { return kind_; }
    void SetKind(int kind);

    // Fills the controls from the record; no change handler runs.
    void Fill();
    // Stores the controls into the record. A number box that cannot be stored shows its
    // refusal, takes the focus with its text selected, and the store gives false.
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

    // Alt and a letter: focuses the control whose caption marks that letter (a check box is
    // also clicked, as Qt does); false when no shown, enabled control has it.
    bool Accelerate(const QKeySequence& keys);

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

    // A number box's value for the store: the whole number it holds within the range. Else
    // the store stops here with the refusal, which names the box by `name`.
    static int64_t ReadNumber(QLineEdit* box, const QString& name, TNumberRange range);
    // A spin edit read the same way, in its own range.
    static int ReadNumber(const TSpinEdit* spin, const QString& name);
    // What a field of the record can hold (the field table's range, as the command line gives
    // it), shown times `scale`.
    static TNumberRange FieldRange(const char* field, int scale = 1);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceWidget(QWidget* control, const QString& name, int left, int top, int width,
                     int height);
    void Watch(QObject* source) { sources_.push_back(source); }

    TPageHost& host_;
    int kind_ = 0;
    QWidget* client_;
    // The controls whose signals run handlers; a fill blocks them all.
    std::vector<QObject*> sources_;
    // Shared with the leave filters, which may see a focus change after the page's own part
    // is destroyed.
    std::shared_ptr<bool> destroying_ = std::make_shared<bool>(false);
};

}  // namespace terrivox::ui
