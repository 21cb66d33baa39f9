// An edit with arrows (see updown_edit.h).
#include "apps/plotsmith/updown_edit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

// Builds a number field whose arrow buttons both go through Step, with +1 or -1. The text of the
// edit is the only stored value: Position parses it on demand, so typed text may lie outside the
// bounds until an arrow is pressed.
TUpDownEdit::TUpDownEdit(int low, int high, int position, bool readOnly, QWidget* parent)
    : QWidget(parent), low_(low), high_(high) {
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    edit = new QLineEdit(QString::number(position), this);
    edit->setReadOnly(readOnly);
    edit->setMaximumWidth(70);
    up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    h->addWidget(edit);
    h->addWidget(up);
    h->addWidget(down);
    h->addStretch();
    connect(up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
}

int TUpDownEdit::Position() const {
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok);
    // Text that is not an integer, or is empty, counts as the lower bound.
    return ok ? v : low_;
}

void TUpDownEdit::SetPosition(int value) {
    edit->setText(QString::number(value));
}

QString TUpDownEdit::Text() const {
    return edit->text();
}

void TUpDownEdit::SetText(const QString& text) {
    edit->setText(text);
}

void TUpDownEdit::Step(int step) {
    const int now = Position();
    // A stepRule replaces the clamp entirely and must keep its own bounds. Without one, a typed
    // 500 in a 0..100 field becomes 100 on either arrow.
    const int next = stepRule ? stepRule(now, step) : std::clamp(now + step, low_, high_);
    SetPosition(next);
    if (changed) changed();
}
