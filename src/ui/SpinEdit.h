// A spin edit as the pages need it: a free text box with up and down buttons. Value() reads the
// text with the strict whole-number conversion, and text that fails reads as the minimum, so
// the handlers always see a number; a typed value stays as typed (the page's store refuses one
// outside the range, naming the box). The buttons and the arrow keys step within the range.
// valueChanged fires whenever Value() changes, by the user or by SetValue, and only then.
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
