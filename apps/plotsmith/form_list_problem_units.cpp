// The problem unit list (see form_list_problem_units.h).
#include "apps/plotsmith/form_list_problem_units.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "apps/plotsmith/plotsmith_boxes.h"

// Shows the lines that the callback builds in an editable text box and writes that box to a file.
// Each show event calls lines_ again and replaces the box's text, so edits made by hand last only
// until the next show. Saving takes the text from the box, not from lines_, so those edits do
// reach the file.
TFormListProblemUnits::TFormListProblemUnits(QWidget* mainWindow,
                                             std::function<std::vector<std::string>()> lines)
    : QWidget(mainWindow, Qt::Window), lines_(std::move(lines)) {
    setWindowTitle("Problem Units List");
    resize(492, 541);
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    BitBtn2 = new QPushButton("Save", this);
    BitBtn2->setToolTip("save List To TXT file");
    BitBtn1 = new QPushButton("Close", this);
    top->addStretch();
    top->addWidget(BitBtn2);
    top->addWidget(BitBtn1);
    v->addLayout(top);
    MemoListProblem = new QPlainTextEdit(this);
    MemoListProblem->setLineWrapMode(QPlainTextEdit::NoWrap);
    v->addWidget(MemoListProblem, 1);
    StatusBar1 = new QStatusBar(this);
    v->addWidget(StatusBar1);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TFormListProblemUnits::showEvent(QShowEvent* event) {
    FormShow();
    QWidget::showEvent(event);
}

void TFormListProblemUnits::FormShow() {
    MemoListProblem->clear();
    for (const std::string& line : lines_()) MemoListProblem->appendPlainText(FromGameText(line));
}

bool TFormListProblemUnits::BitBtn2Click() {
    const QString path = PlotsmithSaveFileName(this, "Save Results", "ProblemList.txt");
    // Cancelling the save dialog gives an empty path and counts as not saved.
    if (path.isEmpty()) return false;
    // The list is written in UTF-8, one line each with CR LF.
    QString text = MemoListProblem->toPlainText();
    // toPlainText() separates lines with a bare LF and adds none after the last, so "A\nB" is
    // written as "A\r\nB\r\n"; an empty box gives an empty file.
    text.replace("\n", "\r\n");
    if (!text.isEmpty()) text += "\r\n";
    const QByteArray bytes = text.toUtf8();
    if (!PlotsmithWriteTextFile(this, path, std::string(bytes.constData(), bytes.size())))
        return false;
    StatusBar1->showMessage("Saved " + path);
    return true;
}
