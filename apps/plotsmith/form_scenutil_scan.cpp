// The main window's Name Search, batch problem scan (Alt+T) and CSV export (Alt+X). Both
// whole-slot runs drive the ordinary Load slot by slot and read the report grid it fills.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "apps/plotsmith/form_scen_error_list.h"
#include "apps/plotsmith/form_scenutil_main.h"
#include "apps/plotsmith/report_search.h"
#include "gamedata/game_state.h"
#include "platform/paths/paths.h"

bool TFormScenutilMain::NameSearch() {
    if (EditNameSearch->text().isEmpty()) return false;
    std::string text;
    if (!ToGameText(EditNameSearch->text(), &text)) return false;
    ReadTableIntoGrid();
    if (!SearchGridColumn(grid_.cells, COL_NAME, text, &state_->searchCursor)) return false;
    StringGridReport->setCurrentCell(state_->searchCursor, COL_NAME);
    StringGridReport->setFocus();
    return true;
}

void TFormScenutilMain::LoadRow(int slot) {
    ListBoxScennames->setCurrentRow(slot);
    Load();
    QCoreApplication::processEvents();
}

void TFormScenutilMain::ScanAllScenariosForProblems() {
    QPlainTextEdit* memo = FormScenErrorList->Memo1;
    memo->clear();
    FormScenErrorList->show();
    for (const char* line : {"Start Run", "===", ""}) memo->appendPlainText(line);
    // The table is refreshed once at the end; each Load fills the grid the scan reads.
    batchRun_ = true;
    for (int n = 0; n < SCENARIO_SLOTS; ++n) {
        LoadRow(n);
        if (state_->problemFound && state_->loadedSlot == n) {
            std::string title;
            ToGameText(LabelLoaded->text(), &title);
            memo->appendPlainText(FromGameText(ScanProblemLine(n, title)));
        }
    }
    batchRun_ = false;
    LoadRow(0);
    for (const char* line : {"", "===", "Run Complete"}) memo->appendPlainText(line);
    FormScenErrorList->show();
}

bool TFormScenutilMain::ExportScenarioDataCsv() {
    std::string out = CsvHeaderLine();
    batchRun_ = true;
    for (int n = 0; n < SCENARIO_SLOTS; ++n) {
        LoadRow(n);
        if (LabelLoaded->text() == "None Loaded") continue;
        std::string title;
        ToGameText(LabelLoaded->text(), &title);
        for (int u = 0; u < REPORT_UNITS; ++u)
            if (gUnit[u].inUse) out += CsvUnitLine(n, title, grid_.cells[u + 1]);
    }
    batchRun_ = false;
    ShowReport();
    // Written whole to a new file and renamed over the old one: a failed export keeps the last.
    if (!paths::WriteFileAtomic("ScenarioData.csv", out.data(), out.size())) {
        const QString why = QString::fromLocal8Bit(paths::LastWriteFault());
        std::string real;
        paths::ResolveGamePath("ScenarioData.csv", &real);
        PlotsmithMessage(
            this, "",
            QString("Could not open csv data file!\n%1\n%2").arg(QString::fromStdString(real), why),
            false);
        return false;
    }
    return true;
}
