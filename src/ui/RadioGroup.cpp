#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace terrivox::ui {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox(caption, parent), columns_(columns < 1 ? 1 : columns) {
    group_ = new QButtonGroup(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        buttons_.push_back(button);
    }
    // The group's own signals are not blocked with the box, so it reports through the box:
    // blocking the box's signals (as a fill does) silences the change.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool) {
        int index = ItemIndex();
        if (index == last_) return;
        last_ = index;
        if (!signalsBlocked()) emit itemIndexChanged(index);
    });
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < Count()) {
        buttons_[std::size_t(index)]->setChecked(true);
        return;
    }
    // An exclusive group cannot be emptied by unchecking its button.
    group_->setExclusive(false);
    for (QRadioButton* b : buttons_) b->setChecked(false);
    group_->setExclusive(true);
}

void TRadioGroup::resizeEvent(QResizeEvent*) {
    // Items spread evenly over the box below its caption, column by column.
    const int top = 16, left = 8, bottom = 4;
    int rows = (Count() + columns_ - 1) / columns_;
    if (rows == 0) return;
    int rowHeight = (height() - top - bottom) / rows;
    int columnWidth = (width() - left) / columns_;
    for (int i = 0; i < Count(); ++i) {
        int row = i % rows, column = i / rows;
        buttons_[std::size_t(i)]->setGeometry(left + column * columnWidth, top + row * rowHeight,
                                              columnWidth - 4, rowHeight);
    }
}

}  // namespace terrivox::ui
