// The warning's eight lines, kept as the text was written.
#include "apps/setupdeck/form_vista_directory_warning.h"

#include <QPlainTextEdit>
#include <QPushButton>

// Shows a fixed warning text in a read-only box above a single OK button. The constructor adds
// each array entry as a paragraph of its own, so the entries need no line breaks and their order
// here is the order on screen.
static constexpr const char* kWarningLines[] = {
    "It appears that you have Windows Vista or later and have not installed the game ",
    "outside the \\program files\\ hiearchy as recomended in the installation ",
    "instructions!.",
    "",
    "You should deinstall the game and reinstall iunder a folder such as C:\\Games\\",
    "",
    "Otherwise Windows Vista or later will lose files (such as save games) by ",
    "attempting to place these in your user folders instead of the game's folders.",
};

TFormVistaDirectoryWarning::TFormVistaDirectoryWarning(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Directory Warning");
    setFixedSize(560, 230);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(8, 8, 544, 170);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (const char* line : kWarningLines) Memo1->appendPlainText(line);
    Button1 = new QPushButton("OK", this);
    Button1->setGeometry(235, 190, 90, 30);
    connect(Button1, &QPushButton::clicked, this, &TFormVistaDirectoryWarning::Button1Click);
}

void TFormVistaDirectoryWarning::Button1Click() {
    // Closing a visible QDialog goes through reject(), so the dialog's result is Rejected even
    // after OK and tells a caller nothing about the answer.
    close();
}
