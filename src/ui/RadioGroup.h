// A radio group: a captioned box of radio buttons in one or more columns, at most one selected.
// ItemIndex is -1 when nothing is selected. itemIndexChanged fires whenever the selection
// changes, by the user or by SetItemIndex, and only then.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace terrivox::ui {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, int columns = 1,
                QWidget* parent = nullptr);

    int ItemIndex() const;
    // -1 clears the selection.
    void SetItemIndex(int index);
    int Count() const { return int(buttons_.size()); }
    QRadioButton* Button(int index) const { return buttons_[std::size_t(index)]; }

signals:
    void itemIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int columns_;
    int last_ = -1;
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};

}  // namespace terrivox::ui
