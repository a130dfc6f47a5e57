#include "ui/PageBase.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>

#include "ui/IntegerText.h"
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
    TFocusOutFilter(QObject* page, std::shared_ptr<const bool> going, std::function<void()> handler)
        : QObject(page), going_(std::move(going)), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && !*going_) handler_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::shared_ptr<const bool> going_;
    std::function<void()> handler_;
};

}  // namespace

TVXPage::TVXPage(TPageHost& host, int kind) : host_(host), kind_(kind) {
    setObjectName(ValidPageKind(kind) ? QString("frmPage%1").arg(kind) : QString("frmPage"));
    if (ValidPageKind(kind)) setWindowTitle(kPageKindTable[kind - 1].Caption);
    // A fixed tool-window frame: caption and close box only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // A tool window shows no icon in its caption.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));
    setAttribute(Qt::WA_DeleteOnClose);
    client_ = new TPageClient(*this);
    client_->setObjectName("client");
    client_->setAutoFillBackground(true);
    setWidget(client_);
    setFixedSize(kWidth, kHeight);
}

TVXPage::~TVXPage() { *destroying_ = true; }

void TVXPage::Fill() {
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    blockers.reserve(sources_.size());
    for (QObject* source : sources_) blockers.push_back(std::make_unique<QSignalBlocker>(source));
    Load();
}

bool TVXPage::Store() {
    try {
        Save();
        return true;
    } catch (const TNotAnInteger& e) {
        Platform().ShowError(this, QString::fromStdString(e.what()));
        return false;
    }
}

void TVXPage::StoreAndDestroy() {
    *destroying_ = true;
    Store();
    delete this;
}

void TVXPage::SetSizeable() {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TVXPage::PutBack() { setGeometry(kLeft, kTop, kWidth, kHeight); }

void TVXPage::closeEvent(QCloseEvent* event) {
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
    if (host_.ClosedByUser) host_.ClosedByUser(*this);
    event->accept();
}

void TVXPage::PlaceWidget(QWidget* control, const QString& name, int left, int top, int width,
                          int height) {
    control->setParent(client_);
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
}

QLabel* TVXPage::AddLabel(const QString& name, const QString& caption, int left, int top, int width,
                          int height, QWidget* buddy) {
    auto* label = Place(new QLabel(caption), name, left, top, width, height);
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
    list->addItems(items);
    return list;
}

QLineEdit* TVXPage::AddEdit(const QString& name, int maxLength, int left, int top, int width,
                            int height) {
    auto* edit = Place(new QLineEdit, name, left, top, width, height);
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
    connect(button, &QPushButton::clicked, this,
            [handler = std::move(handler)](bool) { handler(); });
}

void TVXPage::OnExit(QWidget* control, std::function<void()> handler) {
    QObject* target = control;
    if (auto* spin = qobject_cast<TSpinEdit*>(control)) target = spin->Edit();
    target->installEventFilter(new TFocusOutFilter(this, destroying_, std::move(handler)));
}

int TVXPage::ReadInteger(const QLineEdit* edit) {
    return ReadStrictInteger(edit->text().toStdString());
}

}  // namespace terrivox::ui
