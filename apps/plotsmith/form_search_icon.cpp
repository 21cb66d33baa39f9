// The icon search (see form_search_icon.h).
#include "apps/plotsmith/form_search_icon.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "apps/plotsmith/plotsmith_boxes.h"
#include "apps/plotsmith/scenario_edits.h"

namespace {

// The edit's number as a 16-bit value; a text that is not an integer sets the edit to "0".
uint16_t IconNumber(QLineEdit* edit) {
    long v = 0;
    // Writing "0" back shows the user which number is really used.
    if (!CellInteger(edit->text().toStdString(), &v)) {
        edit->setText("0");
        v = 0;
    }
    // Only the low 16 bits are kept: 65537 becomes 1.
    return static_cast<uint16_t>(v);
}

// Replaces what the memo showed before; an empty result leaves it blank.
void ShowLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
    memo->clear();
    for (const std::string& line : lines) memo->appendPlainText(FromGameText(line));
}

} // namespace

// Qt::Tool with a parent makes this a window of its own that stays above the main window. The grid
// is borrowed, not owned, and must live as long as this form can run a replace.
TFormSearchIcon::TFormSearchIcon(QWidget* mainWindow, ReportGridRec* grid)
    : QWidget(mainWindow, Qt::Tool), grid_(grid) {
    setWindowTitle("Search For Icon");
    resize(504, 436);
    auto* v = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setFixedHeight(110);
    auto* search = new QWidget;
    auto* s = new QGridLayout(search);
    EditFindIcon = new QLineEdit("0", search);
    BitBtnGo = new QPushButton("Search", search);
    s->addWidget(new QLabel("Icon No.", search), 0, 0);
    s->addWidget(EditFindIcon, 0, 1);
    s->addWidget(BitBtnGo, 0, 2);
    PageControl->addTab(search, "Search for Icons");
    auto* replace = new QWidget;
    auto* r = new QGridLayout(replace);
    EditTargetIcon = new QLineEdit(replace);
    EditNewIcon = new QLineEdit(replace);
    CheckBoxIcon = new QCheckBox("Standard Icon", replace);
    CheckBoxDesert = new QCheckBox("Desert Icon", replace);
    CheckBoxWinter = new QCheckBox("Winter Icon", replace);
    // All kinds start ticked, so a replace covers the three of them unless the user unticks some.
    for (QCheckBox* c : {CheckBoxIcon, CheckBoxDesert, CheckBoxWinter}) c->setChecked(true);
    BitBtnReplace = new QPushButton("Replace", replace);
    r->addWidget(new QLabel("Icon No.", replace), 0, 0);
    r->addWidget(EditTargetIcon, 0, 1);
    r->addWidget(new QLabel("to Replace", replace), 0, 2);
    r->addWidget(new QLabel("With  Icon No.", replace), 1, 0);
    r->addWidget(EditNewIcon, 1, 1);
    r->addWidget(CheckBoxIcon, 0, 3);
    r->addWidget(CheckBoxDesert, 1, 3);
    r->addWidget(CheckBoxWinter, 2, 3);
    r->addWidget(BitBtnReplace, 1, 4);
    PageControl->addTab(replace, "Replace Icons");
    v->addWidget(PageControl);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    v->addWidget(Memo1, 1);
    connect(BitBtnGo, &QPushButton::clicked, this, [this] { BitBtnGoClick(); });
    connect(BitBtnReplace, &QPushButton::clicked, this, [this] { BitBtnReplaceClick(); });
}

// Each show event starts from a blank result list, because FormShow runs before the base class
// handles the event.
void TFormSearchIcon::showEvent(QShowEvent* event) {
    FormShow();
    QWidget::showEvent(event);
}

// The edits and ticks of the replace tab are left as they were.
void TFormSearchIcon::FormShow() {
    Memo1->clear();
    EditFindIcon->setText("0");
}

void TFormSearchIcon::BitBtnGoClick() {
    ShowLines(Memo1, SearchUnitIcons(IconNumber(EditFindIcon)));
}

void TFormSearchIcon::BitBtnReplaceClick() {
    // Both numbers are converted before the question, so it names the values that will be used,
    // including a "0" put in for unreadable text.
    const uint16_t from = IconNumber(EditTargetIcon), to = IconNumber(EditNewIcon);
    if (!PlotsmithMessage(this, "Confirm",
                          QString("Replace instances of %1\nwith %2 ?").arg(from).arg(to), true))
        return;
    // The order is standard, desert, winter; ReplaceUnitIcons gets the ticks by position, without
    // names.
    const bool kinds[3] = {CheckBoxIcon->isChecked(), CheckBoxDesert->isChecked(),
                           CheckBoxWinter->isChecked()};
    ShowLines(Memo1, ReplaceUnitIcons(from, to, kinds, grid_));
    // The callback is optional, and calling an empty std::function would throw. It comes after the
    // replace so that the main window shows the changed cells.
    if (reportChanged) reportChanged();
}
