// The scan's list window (see form_scen_error_list.h).
#include "apps/plotsmith/form_scen_error_list.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

// Provides a bare window with one read-only text box; it fills nothing itself, so the text has to
// be written through the public Memo1.
TFormScenErrorList::TFormScenErrorList(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setWindowTitle("Scenario Errors List");
    resize(360, 472);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    v->addWidget(Memo1);
}
