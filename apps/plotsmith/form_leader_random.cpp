// The ratings dialog (see form_leader_random.h).
#include "apps/plotsmith/form_leader_random.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "apps/plotsmith/plotsmith_boxes.h"
#include "apps/plotsmith/scenario_report.h"
#include "apps/plotsmith/updown_edit.h"
#include "gamedata/nation_names.h"

namespace {

// Builds the ratings dialog from one table row per rating kind and turns its entries into a
// RatingsRec when OK is pressed. The arrays apply, low, high and range share the index of kRows,
// so the table's order has to follow the RATING_ constants. ButtonOKClick hands the texts as typed
// to ApplyLeaderRatings and shows any message it gives back. Without a message it copies the
// resulting high values and range ticks into the controls, where they stay for the next use.
struct RatingRowRec {
    const char* applyCaption;
    const char* rangeCaption;
    int most;
};

constexpr RatingRowRec kRows[RATING_KINDS] = {
    {"Unit Morale", "Use Morale Range?", 95},
    {"Unit Experience", "Use Experience Range?", 140},
    {"Leader Rally", "Use Rally Range?", 100},
    {"Leader Infantry Command", "Use Inf Command Range?", 100},
    {"Leader Armour Command", "Use Arm Command Range?", 100},
    {"Leader Artillery Command", "Use Art Command Range?", 100},
};

} // namespace

TFormLeaderRandom::TFormLeaderRandom(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Adjust Leader Ratings");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Change Nation", this), 0, 0);
    EditNatOne = new TUpDownEdit(0, 99, 0, false, this);
    grid->addWidget(EditNatOne, 0, 1);
    LabelNationName = new QLabel(this);
    grid->addWidget(LabelNationName, 0, 2, 1, 2);
    const auto showName = [this] {
        long n = 0;
        // The number is tested against NATION_COUNT before it indexes gNationName; text that is no
        // number leaves the label empty.
        LabelNationName->setText(CellInteger(EditNatOne->Text().toStdString(), &n) && n >= 0 &&
                                         n < NATION_COUNT
                                     ? gNationName[n]
                                     : "");
    };
    connect(EditNatOne->edit, &QLineEdit::textChanged, this, showName);
    // Called once by hand because the signal reports only later edits.
    showName();
    grid->addWidget(new QLabel("low", this), 1, 1);
    grid->addWidget(new QLabel("high", this), 1, 2);
    const RatingEntryRec start;
    for (int k = 0; k < RATING_KINDS; ++k) {
        // Rows 0 and 1 hold the nation and the low/high headings. From RATING_RALLY on, each kind
        // moves down one more row to leave space for the "Leaders" heading: with RATING_RALLY as
        // 2, kind 1 sits in row 3, the heading in row 4 and kind 2 in row 5.
        const int row = k + 2 + (k >= RATING_RALLY ? 1 : 0);
        if (k == RATING_RALLY) grid->addWidget(new QLabel("<b>Leaders</b>", this), row - 1, 0);
        apply[k] = new QCheckBox(kRows[k].applyCaption, this);
        apply[k]->setChecked(true);
        // The defaults in RatingEntryRec are texts, and std::stoi throws if one of them is no
        // number.
        low[k] = new TUpDownEdit(0, kRows[k].most, std::stoi(start.low), false, this);
        high[k] = new TUpDownEdit(0, kRows[k].most, std::stoi(start.high), false, this);
        range[k] = new QCheckBox(kRows[k].rangeCaption, this);
        range[k]->setChecked(true);
        range[k]->setToolTip("If Unchecked, the low value is used as a fixed value");
        grid->addWidget(apply[k], row, 0);
        grid->addWidget(low[k], row, 1);
        grid->addWidget(high[k], row, 2);
        grid->addWidget(range[k], row, 3);
    }
    ButtonOK = new QPushButton("OK", this);
    ButtonCancel = new QPushButton("Cancel", this);
    grid->addWidget(ButtonOK, RATING_KINDS + 3, 2);
    grid->addWidget(ButtonCancel, RATING_KINDS + 3, 3);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormLeaderRandom::ButtonOKClick() {
    RatingsRec r;
    r.nation = EditNatOne->Text().toStdString();
    for (int k = 0; k < RATING_KINDS; ++k) {
        r.entry[k].apply = apply[k]->isChecked();
        r.entry[k].low = low[k]->Text().toStdString();
        r.entry[k].high = high[k]->Text().toStdString();
        r.entry[k].range = range[k]->isChecked();
    }
    std::string message;
    ApplyLeaderRatings(&r, &message);
    if (!message.empty()) {
        PlotsmithMessage(this, "", QString::fromStdString(message), false);
    } else {
        for (int k = 0; k < RATING_KINDS; ++k) {
            // A kind that was not applied keeps what the user entered.
            if (!r.entry[k].apply) continue;
            high[k]->SetText(QString::fromStdString(r.entry[k].high));
            range[k]->setChecked(r.entry[k].range);
        }
    }
    // Reached with or without a message, so exec() reports Accepted in both cases.
    accept();
}
