// An edit with up and down arrows: any text can be typed (unless read-only); the arrows step the
// number within the bounds, as the dialogs' numeric fields do.
#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

class TUpDownEdit : public QWidget {
    Q_OBJECT
public:
    TUpDownEdit(int low, int high, int position, bool readOnly, QWidget* parent);
    int Position() const;
    void SetPosition(int value);
    QString Text() const;
    void SetText(const QString& text);
    // The arrow's step, the position as it is in and the new one out; the bounds by default.
    std::function<int(int position, int step)> stepRule;
    std::function<void()> changed;

    QLineEdit* edit;
    QToolButton *up, *down;

private:
    void Step(int step);
    int low_, high_;
};
