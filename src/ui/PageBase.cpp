/*
 * Gives settings pages their frame, places their controls and moves data between those controls
 * and the settings record. Fill runs the page's Load with the connected controls silenced, while
 * Store runs its Save and turns a refusal thrown by ReadNumber into a message and a false result.
 * The connect helpers also record each control in sources_, which is the list Fill silences. The
 * destroying_ flag is shared with the leave filters and set before a page goes, so focus changes
 * during teardown run no handlers.
 */
#include "ui/PageBase.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>

#include "settings/FieldTable.h"
#include "ui/PageKinds.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"
#include "ui/TrackBar.h"

namespace terrivox::ui {

namespace {

// The page's client area: a click on its background, not on a control, puts the page back.
class TPageClient : public QWidget {
public:
    explicit TPageClient(TVXPage& page) : page_(page) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Controls such as labels ignore a press and Qt then hands it to this parent, so the press
        // alone does not prove that the background was hit.
        if (!childAt(event->position().toPoint())) page_.PutBack();
        QWidget::mousePressEvent(event);
    }

private:
    TVXPage& page_;
};

// Runs a handler when the watched control loses focus, but not while the page goes: a focused
// control loses its focus as it is destroyed, after the page's own part is gone.
class TFocusOutFilter : public QObject {
public:
    // The page owns the filter as its QObject parent; the shared flag stays readable even after
    // the page's own members are gone.
    TFocusOutFilter(QObject* page, std::shared_ptr<const bool> going, std::function<void()> handler)
        : QObject(page), going_(std::move(going)), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && !*going_) handler_();
        // The event is passed on, so the control still does its own focus-out work after the
        // handler has run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::shared_ptr<const bool> going_;
    std::function<void()> handler_;
};

// A number box that cannot be stored: the store stops and the page shows why.
struct TBoxRefusal {
    QLineEdit* Box;
    QString Text;
};

}  // namespace

TVXPage::TVXPage(TPageHost& host) : host_(host) {
    setObjectName("frmPage");
    // A fixed tool-window frame: caption and close box only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // A tool window shows no icon in its caption.
    QPixmap blank(16, 16);
    // A new QPixmap has undefined contents until it is filled.
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));
    // An accepted close deletes the page, so it must be created with new; an ignored close leaves
    // it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    client_ = new TPageClient(*this);
    client_->setObjectName("client");
    client_->setAutoFillBackground(true);
    setWidget(client_);
    setFixedSize(kWidth, kHeight);
}

// Covers a page deleted without a close, for instance by its parent: the base destructors delete
// the controls after this body, and the filters must see the flag by then.
TVXPage::~TVXPage() { *destroying_ = true; }

// Kind 8 gives the object name "frmPage8" and the caption "Land Attributes". A number without a
// row resets the page to kind 0, the plain name and an empty caption.
void TVXPage::SetKind(int kind) {
    const TPageKind* entry = FindPageKind(kind);
    kind_ = entry ? kind : 0;
    setObjectName(entry ? QString("frmPage%1").arg(kind) : QString("frmPage"));
    setWindowTitle(entry ? entry->Caption : "");
}

void TVXPage::Fill() {
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    blockers.reserve(sources_.size());
    // Each blocker restores its control's former state when the vector goes out of scope, also if
    // Load throws.
    for (QObject* source : sources_) blockers.push_back(std::make_unique<QSignalBlocker>(source));
    Load();
}

// Only TBoxRefusal is caught here; any other exception from Save passes to the caller.
bool TVXPage::Store() {
    try {
        Save();
        return true;
    } catch (const TBoxRefusal& refusal) {
        Platform().ShowError(this, refusal.Text);
        // Back to the box, ready to be typed over; a page on its way out has no use for it.
        if (!*destroying_) {
            refusal.Box->setFocus(Qt::OtherFocusReason);
            refusal.Box->selectAll();
        }
        return false;
    }
}

void TVXPage::StoreAndDestroy() {
    *destroying_ = true;
    // With the flag already set, a refusal is still shown but the box gets no focus, and the
    // result is ignored because the page goes either way.
    Store();
    // Nothing may touch the page after this. Unlike a close by the user, this road does not call
    // ClosedByUser.
    delete this;
}

// The constructor's setFixedSize made minimum and maximum equal, so both limits have to be opened
// again.
void TVXPage::SetSizeable() {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TVXPage::PutBack() { setGeometry(kLeft, kTop, kWidth, kHeight); }

void TVXPage::closeEvent(QCloseEvent* event) {
    // The page is already going, so it is neither stored nor reported a second time.
    if (*destroying_) {
        event->accept();
        return;
    }
    // The user closed the page: it stays open when its store fails.
    if (!Store()) {
        event->ignore();
        return;
    }
    *destroying_ = true;
    // The host may leave the callback empty, and calling an empty std::function would throw. The
    // page still exists during the call; Qt deletes it once the close is accepted.
    if (host_.ClosedByUser) host_.ClosedByUser(*this);
    event->accept();
}

void TVXPage::PlaceWidget(QWidget* control, const QString& name, int left, int top, int width,
                          int height) {
    // The client area takes ownership. The parent comes first because the geometry is relative to
    // it; reparenting also hides the control until it or its parent is shown.
    control->setParent(client_);
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
}

// The buddy must exist already, so create the control before its label.
QLabel* TVXPage::AddLabel(const QString& name, const QString& caption, int left, int top, int width,
                          int height, QWidget* buddy) {
    auto* label = Place(new QLabel(caption), name, left, top, width, height);
    // A spin edit takes no focus itself; its text box does.
    if (auto* spin = qobject_cast<TSpinEdit*>(buddy)) buddy = spin->Edit();
    if (buddy) label->setBuddy(buddy);
    return label;
}

QCheckBox* TVXPage::AddCheckBox(const QString& name, const QString& caption, int left, int top,
                                int width, int height) {
    return Place(new QCheckBox(caption), name, left, top, width, height);
}

TRadioGroup* TVXPage::AddRadioGroup(const QString& name, const QString& caption,
                                    const QStringList& items, int left, int top, int width,
                                    int height, int columns) {
    return Place(new TRadioGroup(caption, items, columns), name, left, top, width, height);
}

TSpinEdit* TVXPage::AddSpinEdit(const QString& name, int minimum, int maximum, int left, int top,
                                int width, int height) {
    return Place(new TSpinEdit(minimum, maximum), name, left, top, width, height);
}

TTrackBar* TVXPage::AddTrackBar(const QString& name, int minimum, int maximum, int left, int top,
                                int width, int height) {
    return Place(new TTrackBar(minimum, maximum), name, left, top, width, height);
}

QComboBox* TVXPage::AddComboBox(const QString& name, const QStringList& items, int left, int top,
                                int width, int height) {
    auto* list = Place(new QComboBox, name, left, top, width, height);
    // Adding items to an empty list selects the first one; no page handler can be connected yet.
    list->addItems(items);
    return list;
}

QLineEdit* TVXPage::AddEdit(const QString& name, int maxLength, int left, int top, int width,
                            int height) {
    auto* edit = Place(new QLineEdit, name, left, top, width, height);
    // Passing 0 on to Qt would give a box that accepts no text at all.
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

QPushButton* TVXPage::AddButton(const QString& name, const QString& caption, int left, int top,
                                int width, int height) {
    return Place(new QPushButton(caption), name, left, top, width, height);
}

void TVXPage::OnChange(QCheckBox* box, std::function<void()> handler) {
    Watch(box);
    connect(box, &QCheckBox::toggled, this, [handler = std::move(handler)](bool) { handler(); });
}

void TVXPage::OnChange(TRadioGroup* group, std::function<void()> handler) {
    Watch(group);
    connect(group, &TRadioGroup::itemIndexChanged, this,
            [handler = std::move(handler)](int) { handler(); });
}

void TVXPage::OnChange(TSpinEdit* spin, std::function<void()> handler) {
    Watch(spin);
    connect(spin, &TSpinEdit::valueChanged, this,
            [handler = std::move(handler)](int) { handler(); });
}

void TVXPage::OnUserChange(QComboBox* list, std::function<void()> handler) {
    Watch(list);
    // Qt sends activated even when the user picks the current item again, so the handler must cope
    // with an unchanged value.
    connect(list, &QComboBox::activated, this, [handler = std::move(handler)](int) { handler(); });
}

void TVXPage::OnUserChange(QLineEdit* edit, std::function<void()> handler) {
    Watch(edit);
    connect(edit, &QLineEdit::textEdited, this,
            [handler = std::move(handler)](const QString&) { handler(); });
}

void TVXPage::OnUserChange(TTrackBar* bar, std::function<void()> handler) {
    Watch(bar);
    connect(bar, &TTrackBar::userChanged, this, [handler = std::move(handler)](int) { handler(); });
}

void TVXPage::OnUserChange(QPushButton* button, std::function<void()> handler) {
    Watch(button);
    // The click made by Accelerate also arrives here, so a button's accelerator runs its handler.
    connect(button, &QPushButton::clicked, this,
            [handler = std::move(handler)](bool) { handler(); });
}

void TVXPage::OnExit(QWidget* control, std::function<void()> handler) {
    QObject* target = control;
    if (auto* spin = qobject_cast<TSpinEdit*>(control)) target = spin->Edit();
    // The filter gets the flag as pointer to const: it can read the page's state but not change
    // it.
    target->installEventFilter(new TFocusOutFilter(this, destroying_, std::move(handler)));
}

// Leaves by exception on bad text, so call it from Save, where Store catches the refusal.
int64_t TVXPage::ReadNumber(QLineEdit* box, const QString& name, TNumberRange range) {
    const std::string text = box->text().toStdString();
    if (std::optional<int64_t> value = NumberBoxValue(text, range)) return *value;
    throw TBoxRefusal{box,
                      QString::fromStdString(NumberBoxRefusal(name.toStdString(), text, range))};
}

int TVXPage::ReadNumber(const TSpinEdit* spin, const QString& name) {
    // Reads the typed text of the inner box; the narrowing cast comes after the check against the
    // spin edit's limits.
    return int(ReadNumber(spin->Edit(), name, {spin->MinValue(), spin->MaxValue()}));
}

// The limits are in the box's units: a field of 0 to 200 with scale 10 gives 0 to 2000.
TNumberRange TVXPage::FieldRange(const char* field, int scale) {
    const TSettingsField& f = SettingsField(field);
    return {f.Low * scale, f.High * scale};
}

bool TVXPage::Accelerate(const QKeySequence& keys) {
    // The search includes nested controls and the first match wins. Alt+L matches a caption
    // "&Land"; a caption without a mark yields an empty sequence and matches no key.
    for (QWidget* w : client_->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QWidget* buddy = label->buddy();
            // A label whose buddy is disabled is passed over, so a later control with the same
            // letter can still answer.
            if (!buddy || !buddy->isEnabled() || QKeySequence::mnemonic(label->text()) != keys)
                continue;
            buddy->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (QKeySequence::mnemonic(group->title()) != keys) continue;
            // The group passes the focus on to its selected button, as for its own shortcut.
            group->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (QKeySequence::mnemonic(button->text()) != keys) continue;
            // The click completes a moment later, after this function has returned and the focus
            // has moved.
            button->animateClick();
            button->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return false;
}

// Showing the page again does not stack filters, as Qt keeps one entry per filter object. A page
// without a parent is its own window and needs none.
void TVXPage::showEvent(QShowEvent* event) {
    QMdiSubWindow::showEvent(event);
    // Keys the main window's own controls leave unhandled reach it; Alt and a letter among
    // them are the open page's accelerators.
    if (QWidget* top = window(); top != this) top->installEventFilter(this);
}

bool TVXPage::eventFilter(QObject* watched, QEvent* event) {
    // Events of other watched objects go on to QMdiSubWindow, which uses event filters itself.
    if (event->type() == QEvent::KeyPress && watched == window() && !*destroying_) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Alt must be the only modifier. Returning true consumes the key; an unmatched one
        // continues on its normal way.
        if (key->modifiers() == Qt::AltModifier && Accelerate(QKeySequence(key->keyCombination())))
            return true;
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

}  // namespace terrivox::ui
