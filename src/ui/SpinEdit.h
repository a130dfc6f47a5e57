// A spin edit as the pages need it: a free text box with up and down buttons. Value() reads the
// text with the strict whole-number conversion, and text that fails reads as the minimum; a
// value typed outside the range is pulled into it when the box loses focus. valueChanged fires
// whenever Value() changes, by the user or by SetValue, and only then.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace terrivox::ui {

class TSpinEdit : public QWidget {
    Q_OBJECT
public:
    TSpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

    int Value() const;
    // Shows the value pulled into the range.
    void SetValue(int value);
    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    QLineEdit* Edit() const { return edit_; }

signals:
    void valueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TextChanged();
    void Step(int by);

    int min_;
    int max_;
    int last_;
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace terrivox::ui
