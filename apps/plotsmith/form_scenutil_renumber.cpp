// The main window's "Renumber" tab: the source and target slot lists and Delete, Move and Copy
// over the slots' files (slot_files.h). The loaded scenario is not touched.
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "apps/plotsmith/form_scenutil_main.h"
#include "apps/plotsmith/slot_files.h"

namespace {

// Builds one column of the tab: the framed panel label on top, the heading, then the list, whose
// stretch of 1 gives it the spare height. The caller creates panel and list because it keeps them
// as members; adding them to the layout here makes the new widget their parent.
QWidget* ListPanel(QWidget* parent, QLabel* panel, QListWidget* list, const char* heading) {
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    panel->setFrameShape(QFrame::Panel);
    v->addWidget(panel);
    v->addWidget(new QLabel(heading, w));
    v->addWidget(list, 1);
    return w;
}

} // namespace

// Creates the widgets and connects them but leaves both lists empty. FillSlotListViews uses these
// pointers, so it can run only after this.
void TFormScenutilMain::BuildRenumberTab(QWidget* page) {
    auto* h = new QHBoxLayout(page);
    auto* split = new QSplitter(page);
    h->addWidget(split);
    PanelSourceScenario = new QLabel("No source", page);
    ListViewMoveSource = new QListWidget(page);
    auto* source = ListPanel(page, PanelSourceScenario, ListViewMoveSource, "Scenarios");
    source->resize(297, source->height());
    split->addWidget(source);
    auto* middle = new QWidget(page);
    auto* mv = new QVBoxLayout(middle);
    SpeedButtonDeleteScenario = new QPushButton("Delete", middle);
    SpeedButtonDeleteScenario->setStyleSheet("font-weight: bold");
    SpeedButtonDeleteScenario->setToolTip("DELETE the selected scenario");
    SpeedButtonMoveScen = new QPushButton("Move ->", middle);
    SpeedButtonMoveScen->setToolTip("Move Scenario to new slot");
    SpeedButtonCopyScen = new QPushButton("Copy ->", middle);
    SpeedButtonCopyScen->setToolTip("Make a copy of the scenario in the selected slot");
    mv->addWidget(SpeedButtonDeleteScenario);
    mv->addStretch();
    mv->addWidget(SpeedButtonMoveScen);
    mv->addWidget(SpeedButtonCopyScen);
    mv->addStretch();
    middle->setMaximumWidth(90);
    split->addWidget(middle);
    PaneltargetSlot = new QLabel("No target", page);
    ListViewMoveTarget = new QListWidget(page);
    split->addWidget(ListPanel(page, PaneltargetSlot, ListViewMoveTarget, "Target Slots"));
    // Index 2 is the target column, after the source (0) and the buttons (1). It alone has a
    // stretch factor, so it takes the extra width when the window grows.
    split->setStretchFactor(2, 1);
    // itemClicked comes from the mouse, so moving through a list with the arrow keys leaves the
    // chosen slot as it was. The panel label above the list shows the choice that counts.
    connect(ListViewMoveSource, &QListWidget::itemClicked, this,
            [this] { ListViewMoveSourceClick(); });
    connect(ListViewMoveTarget, &QListWidget::itemClicked, this,
            [this] { ListViewMoveTargetClick(); });
    connect(SpeedButtonDeleteScenario, &QPushButton::clicked, this,
            [this] { SpeedButtonDeleteScenarioClick(); });
    connect(SpeedButtonMoveScen, &QPushButton::clicked, this,
            [this] { SpeedButtonMoveScenClick(); });
    connect(SpeedButtonCopyScen, &QPushButton::clicked, this,
            [this] { SpeedButtonCopyScenClick(); });
}

// Gives both lists one row per slot, in slot order from 0, so a row number equals its slot number.
// Delete, Move and Copy rely on this when they fetch a title with item(slot).
void TFormScenutilMain::FillSlotListViews() {
    // -1 means nothing chosen, which the button handlers test as a negative slot. State and panel
    // texts are reset together so that they agree.
    state_->sourceSlot = state_->targetSlot = -1;
    PanelSourceScenario->setText("No source");
    PaneltargetSlot->setText("No target");
    for (QListWidget* list : {ListViewMoveSource, ListViewMoveTarget}) {
        // Painting stays off while the rows are rebuilt; the last loop must turn it on again or
        // the lists would no longer redraw.
        list->setUpdatesEnabled(false);
        list->clear();
    }
    for (int slot = 0; slot < SCENARIO_SLOTS; ++slot) {
        const QString line = FromGameText(ScenarioSlotTitleLine(slot));
        for (QListWidget* list : {ListViewMoveSource, ListViewMoveTarget}) {
            // Passing the list as parent appends the item and hands it over, so the clear() of the
            // next fill deletes it.
            auto* item = new QListWidgetItem(line, list);
            item->setData(Qt::UserRole, slot);
        }
    }
    for (QListWidget* list : {ListViewMoveSource, ListViewMoveTarget})
        list->setUpdatesEnabled(true);
}

void TFormScenutilMain::ListViewMoveSourceClick() {
    const QListWidgetItem* item = ListViewMoveSource->currentItem();
    // A Ctrl+click can deselect the row while it stays current; the earlier choice then stands.
    if (!item || !item->isSelected()) return;
    PanelSourceScenario->setText(item->text());
    state_->sourceSlot = item->data(Qt::UserRole).toInt();
}

// Works like the source click but independently of it, so both may name the same slot until
// CopyOrMoveClick refuses that.
void TFormScenutilMain::ListViewMoveTargetClick() {
    const QListWidgetItem* item = ListViewMoveTarget->currentItem();
    if (!item || !item->isSelected()) return;
    PaneltargetSlot->setText(item->text());
    state_->targetSlot = item->data(Qt::UserRole).toInt();
}

// Acts on the slot chosen in the source list and ignores the target. Returns true only once the
// files are deleted and the lists refilled.
bool TFormScenutilMain::SpeedButtonDeleteScenarioClick() {
    const int slot = state_->sourceSlot;
    if (slot < 0) {
        PlotsmithMessage(
            this, "", "Please select a scenario to delete in the source scenario column!", false);
        return false;
    }
    // The number is put in before the title, so a percent sign in a title is not taken for a place
    // marker. Answering no leaves the files alone.
    if (!PlotsmithMessage(this, "",
                          QString("Delete Scenario %1 => %2?")
                              .arg(slot)
                              .arg(ListViewMoveSource->item(slot)->text()),
                          true))
        return false;
    if (!DeleteScenarioFiles(slot)) {
        PlotsmithMessage(this, "",
                         "error deleting file!\n" + QString::fromStdString(gSlotFileFault), false);
        return false;
    }
    // The refill also resets the chosen slot to -1, so another Delete needs a new click in the
    // source list.
    FillSlotListViews();
    FillScenarioNameList();
    return true;
}

// The shared path of Move and Copy. The checks run in order: source chosen, target chosen, slots
// different, overwrite agreed; the first that fails returns false before any file call.
bool TFormScenutilMain::CopyOrMoveClick(bool move) {
    const char* verb = move ? "move" : "copy";
    const int source = state_->sourceSlot, target = state_->targetSlot;
    if (source < 0) {
        PlotsmithMessage(
            this, "",
            QString("Please select a scenario to %1 in the source scenario column!").arg(verb),
            false);
        return false;
    }
    if (target < 0) {
        PlotsmithMessage(
            this, "",
            QString("Please select a scenario slot to %1 to in the target slots column!").arg(verb),
            false);
        return false;
    }
    if (source == target) {
        PlotsmithMessage(this, "", "The source and the target are the same slot.", false);
        return false;
    }
    // The question is asked only if the target slot has a scenario file; an empty slot goes
    // straight to the file call.
    if (ScenarioSlotFileExists(target, SLOT_FILE_SCENARIO) &&
        !PlotsmithMessage(this, "",
                          QString("Overwrite Existing target Scenario %1 => %2?")
                              .arg(target)
                              .arg(ListViewMoveTarget->item(target)->text()),
                          true))
        return false;
    const bool ok = move ? MoveScenarioFiles(source, target) : CopyScenarioFiles(source, target);
    if (!ok) {
        PlotsmithMessage(this, "",
                         QString(move ? "Error Moving Scenario!!" : "Error Copying Scenario!!") +
                             "\n" + QString::fromStdString(gSlotFileFault),
                         false);
        return false;
    }
    // Reached only on success. Both choices are cleared, and the slot list of the first tab is
    // refreshed too, since it shows the same slots.
    FillSlotListViews();
    FillScenarioNameList();
    return true;
}

bool TFormScenutilMain::SpeedButtonMoveScenClick() {
    return CopyOrMoveClick(true);
}

bool TFormScenutilMain::SpeedButtonCopyScenClick() {
    return CopyOrMoveClick(false);
}
