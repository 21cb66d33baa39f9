// The scenario data dialog (see form_scenario_data.h).
#include "apps/plotsmith/form_scenario_data.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "apps/plotsmith/plotsmith_boxes.h"
#include "apps/plotsmith/scenario_edits.h"
#include "apps/plotsmith/slot_files.h"
#include "apps/plotsmith/updown_edit.h"
#include "platform/paths/paths.h"

// Copies the loaded scenario's data into the controls on each show and back into the scenario on
// closing. QDialog's accept() and reject() both end in done(), so Cancel and Escape store the
// values just as OK does; done() can refuse, and the dialog then stays open. The briefing takes a
// path of its own: FormShow reads it from the slot's file and only BitBtnsaveScenTextClick writes
// it, so unsaved text is gone at the next show. loadedSlot_ points at the owner's slot number,
// which is read afresh each time and is negative when nothing is loaded.
TFormScenarioData::TFormScenarioData(QWidget* parent, const int16_t* loadedSlot)
    : QDialog(parent), loadedSlot_(loadedSlot) {
    setWindowTitle("Scenario Data");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(403, 340);
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EditScenLocName = new QLineEdit(this);
    EditScenLocName->setMaxLength(30);
    EditEndTurn = new QLineEdit(this);
    EditEndTurn->setToolTip("0 = no fixed last turn");
    EditP1MapSide = new TUpDownEdit(0, 1, 0, true, this);
    EditP2MapSide = new TUpDownEdit(0, 1, 1, true, this);
    EditScenMonth = new TUpDownEdit(1, 12, 6, true, this);
    EditscenYear = new TUpDownEdit(46, 120, 44, true, this);
    EditScenVis = new TUpDownEdit(1, 90, 20, true, this);
    EditScenVis->stepRule = [](int value, int step) { return StepVisibility(value, step); };
    // The two edges stay complementary: one side's arrow sets the other.
    EditP1MapSide->changed = [this] { EditP2MapSide->SetPosition(1 - EditP1MapSide->Position()); };
    // 1 - position swaps the two edges: 0 gives 1 and 1 gives 0.
    EditP2MapSide->changed = [this] { EditP1MapSide->SetPosition(1 - EditP2MapSide->Position()); };
    const auto bold = [this](const char* text) {
        return new QLabel(QString("<b>%1</b>").arg(text), this);
    };
    form->addRow(bold("Scenario Location Name"), EditScenLocName);
    form->addRow(bold("End Turn (Length)"), EditEndTurn);
    auto* sides = new QHBoxLayout;
    sides->addWidget(bold("P1"));
    sides->addWidget(EditP1MapSide);
    sides->addWidget(bold("P2"));
    sides->addWidget(EditP2MapSide);
    sides->addWidget(new QLabel("0 = Left", this));
    form->addRow(bold("Map Sides"), sides);
    auto* date = new QHBoxLayout;
    date->addWidget(EditScenMonth);
    date->addWidget(EditscenYear);
    form->addRow(bold("Date"), date);
    form->addRow(bold("Visibility"), EditScenVis);
    v->addLayout(form);
    MemoScenText = new QPlainTextEdit(this);
    MemoScenText->setLineWrapMode(QPlainTextEdit::NoWrap);
    v->addWidget(MemoScenText, 1);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton("OK", this);
    ButtonCancel = new QPushButton("Cancel", this);
    BitBtnsaveScenText = new QPushButton("Save Scen Text", this);
    ButtonOK->setStyleSheet("font-weight: bold");
    ButtonCancel->setStyleSheet("font-weight: bold");
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addStretch();
    buttons->addWidget(BitBtnsaveScenText);
    v->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtnsaveScenText, &QPushButton::clicked, this, [this] { BitBtnsaveScenTextClick(); });
}

void TFormScenarioData::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFormScenarioData::FormShow() {
    const ScenarioDataRec d = ReadScenarioData();
    EditScenLocName->setText(FromGameText(d.locationName));
    EditEndTurn->setText(QString::fromStdString(d.endTurn));
    EditP1MapSide->SetPosition(d.mapSide[0]);
    EditP2MapSide->SetPosition(d.mapSide[1]);
    EditScenMonth->SetPosition(d.month);
    EditscenYear->SetPosition(d.year);
    EditScenVis->SetPosition(d.visibility);
    // Clearing first leaves the box empty when no slot is loaded or the slot has no text file. The
    // slot number is tested before the file lookup, since a negative one names no slot.
    MemoScenText->clear();
    if (*loadedSlot_ >= 0 && ScenarioSlotFileExists(*loadedSlot_, SLOT_FILE_TEXT))
        MemoScenText->setPlainText(FromGameText(ReadScenarioBriefing(*loadedSlot_)));
}

// Nothing is stored until the name has been converted; a character outside the game's set ends the
// call before QDialog::done(), which keeps the dialog open with its entries intact.
void TFormScenarioData::done(int result) {
    ScenarioDataRec d;
    if (!ToGameText(EditScenLocName->text(), &d.locationName)) {
        PlotsmithMessage(this, "Error", "The location name holds a character the game cannot show.",
                         false);
        return;
    }
    d.endTurn = EditEndTurn->text().toStdString();
    d.mapSide[0] = EditP1MapSide->Position();
    d.mapSide[1] = EditP2MapSide->Position();
    d.month = EditScenMonth->Position();
    d.year = EditscenYear->Position();
    d.visibility = EditScenVis->Position();
    // A refusal by StoreScenarioData is reported as equal map sides. Returning without the base
    // call keeps the dialog open, even when the user pressed Cancel.
    if (!StoreScenarioData(d)) {
        PlotsmithMessage(this, "Error", "Map sides are the same - cannot close!", false);
        return;
    }
    QDialog::done(result);
}

// Writes the slot's briefing at once, apart from the other scenario data. It returns false with no
// message when no slot is loaded, and with a message when a character cannot be converted or the
// write fails.
bool TFormScenarioData::BitBtnsaveScenTextClick() {
    if (*loadedSlot_ < 0) return false;
    std::string text;
    if (!ToGameText(MemoScenText->toPlainText(), &text)) {
        PlotsmithMessage(this, "", "The text holds a character the game cannot show.", false);
        return false;
    }
    if (!WriteScenarioBriefing(*loadedSlot_, text)) {
        std::string real;
        // The message shows the path that ResolveGamePath gives for the slot file, so the user
        // sees where the write was tried.
        paths::ResolveGamePath(ScenarioSlotFile(*loadedSlot_, SLOT_FILE_TEXT).c_str(), &real);
        PlotsmithFileError(this, QString::fromStdString(real),
                           QString::fromLocal8Bit(paths::LastWriteFault()));
        return false;
    }
    return true;
}
