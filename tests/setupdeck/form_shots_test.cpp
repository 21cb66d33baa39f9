// Every tab and dialog grabbed to a PNG (in <build>/setupdeck-shots, to look at) and checked:
// the window's client area is 607 x 423, and no label, button or edit is cut by its own box or
// by the page it sits on.
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include "apps/setupdeck/form_choose_resolution.h"
#include "apps/setupdeck/form_nation_pick.h"
#include "apps/setupdeck/form_pick_date.h"
#include "apps/setupdeck/picture_page.h"
#include "tests/setupdeck/launcher_fixture.h"

namespace {

// Adds two steps that are run on every form once it is up: Shoot keeps a picture for a person to
// look at, and ExpectNothingClipped measures the same widgets so that the run can fail by itself.
class FormShotsTest : public LauncherTest {
protected:
    void Shoot(QWidget* widget, const std::string& name) {
        const std::string folder = std::string(KORVAN_BINARY_DIR) + "/setupdeck-shots";
        // Does nothing when the folder is already there, so each call can make it without asking
        // first.
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(widget->grab().save(QString::fromStdString(folder + "/" + name + ".png")));
    }
    // Labels, buttons and edits fit their text and lie inside their parent.
    void ExpectNothingClipped(QWidget* form, const std::string& name) {
        // List entries are items and not child widgets, so the widget loop further down cannot see
        // them. They are measured here with the list's own font.
        for (QListWidget* list : form->findChildren<QListWidget*>()) {
            // Without a grid there is no fixed cell width to compare the text with.
            if (list->gridSize().isEmpty()) continue;
            for (int i = 0; i < list->count(); ++i) {
                const QString text = list->item(i)->text();
                // 8 pixels are kept for the cell's margins: a text 92 pixels wide needs a grid of
                // at least 100.
                EXPECT_LE(list->fontMetrics().horizontalAdvance(text) + 8, list->gridSize().width())
                    << name << ": \"" << text.toStdString() << "\" is cut in its list";
            }
        }
        // findChildren goes down through all levels, so widgets inside group boxes or pages are
        // checked against their direct parent.
        for (QWidget* child : form->findChildren<QWidget*>()) {
            const bool text = qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child);
            // An edit's size hint does not follow its text, so edits are checked for their
            // position only and skip the size comparison below.
            if (!text && !qobject_cast<QLineEdit*>(child)) continue;
            // A dialog owned by the form is also its child, but its geometry is in screen
            // coordinates and cannot be compared with the parent's area.
            if (child->parentWidget() == nullptr || child->isWindow()) continue;
            if (auto* label = qobject_cast<QLabel*>(child); label && label->text().isEmpty())
                continue;
            const std::string what =
                name + ": " + child->metaObject()->className() + " \"" +
                (qobject_cast<QLabel*>(child) ? qobject_cast<QLabel*>(child)->text().toStdString()
                 : qobject_cast<QAbstractButton*>(child)
                     ? qobject_cast<QAbstractButton*>(child)->text().toStdString()
                     : "edit") +
                "\"";
            // rect() starts at 0,0 and a child's geometry is relative to its parent, so both are
            // in the same coordinates.
            const QRect parent = child->parentWidget()->rect();
            EXPECT_TRUE(parent.contains(child->geometry())) << what << " leaves its parent";
            if (text) {
                EXPECT_LE(child->sizeHint().width(), child->width()) << what << " is cut";
                EXPECT_LE(child->sizeHint().height(), child->height()) << what << " is cut";
            }
        }
    }
};

TEST_F(FormShotsTest, EveryTabAndDialogIsWholeAndReadable) {
    StoreSettings("[game]\nQvrPlayer0=22\nQvrPlayer1=24\nQvrScenarioMonth=9\n");
    TFormGCP& w = OpenWindow();
    EXPECT_EQ(w.size(), QSize(607, 423));
    EXPECT_EQ(w.windowTitle(), "Korvan Game Options");
    const char* tabs[4] = {"main", "misc", "utilities", "help"};
    for (int i = 0; i < 4; ++i) {
        w.PageControl1->setCurrentIndex(i);
        // Lets the pending layout and paint events run first; the sizes and the picture would
        // otherwise be those from before the tab change.
        QApplication::processEvents();
        Shoot(&w, std::string("tab-") + tabs[i]);
        // Only the current page is checked, since the other pages are hidden at this moment and
        // get their own turn in the loop.
        ExpectNothingClipped(w.TabSheets[i], tabs[i]);
    }
    // The window owns the first two dialogs and the fixture the other two. The names below are
    // matched by index, so both lists must keep the same order.
    QDialog* dialogs[] = {w.FormNationPick, w.FormPickDate, oobManager.get(), warning.get()};
    const char* names[] = {"nation-pick", "pick-date", "oob-manager", "directory-warning"};
    for (int i = 0; i < 4; ++i) {
        // show() returns at once, where running the dialog modally would block here until somebody
        // closed it.
        dialogs[i]->show();
        QApplication::processEvents();
        Shoot(dialogs[i], names[i]);
        ExpectNothingClipped(dialogs[i], names[i]);
        dialogs[i]->hide();
    }
    TFormChooseResolution chooser;
    chooser.PresetResolution(1280);
    chooser.show();
    QApplication::processEvents();
    Shoot(&chooser, "choose-resolution");
    ExpectNothingClipped(&chooser, "choose-resolution");
}

} // namespace
