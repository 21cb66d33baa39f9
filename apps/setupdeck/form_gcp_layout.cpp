// The main window's four tabs: where each label, button and edit sits on its picture, its
// caption and hint, and which handler it calls. Labels are transparent, bold and yellow; option
// buttons are flat with bold white captions on a dark glaze so they read on any picture.
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "apps/setupdeck/form_gcp.h"
#include "apps/setupdeck/picture_page.h"

namespace {

// Set on a whole page, the sheet reaches the labels and buttons placed on it; edits match no rule
// and keep their normal look. The disabled colour shows on the DirectX/GDI button when
// LoadAllSettings switches it off.
constexpr const char* kPageStyle =
    "QLabel { color: #ffd84a; font-weight: bold; background: transparent; }"
    "QToolButton { color: white; font-weight: bold; background: rgba(8, 12, 18, 170);"
    " border: 1px solid rgba(255, 255, 255, 120); border-radius: 3px; padding: 1px 6px; }"
    "QToolButton:hover { background: rgba(50, 70, 100, 200); }"
    "QToolButton:disabled { color: #a0a0a0; }";

// The label is a child of the page, which deletes it, so callers may ignore the returned pointer.
// Positions are pixels from the page's top left corner.
QLabel* AddLabel(QWidget* page, const char* text, int x, int y, int w, int h = 26) {
    auto* label = new QLabel(text, page);
    label->setGeometry(x, y, w, h);
    return label;
}

// For an option button the text is a placeholder until LoadAllSettings runs the option's handler.
// A null hint leaves the button without a tool tip, and the page owns the button.
QToolButton* AddButton(QWidget* page, const char* text, const char* hint, int x, int y, int w,
                       int h = 26) {
    auto* button = new QToolButton(page);
    button->setText(text);
    button->setAutoRaise(true);
    button->setGeometry(x, y, w, h);
    if (hint != nullptr) button->setToolTip(hint);
    return button;
}

// Edits have one fixed size, 80 by 24, and start empty; PutNumber fills them when the settings are
// loaded.
QLineEdit* AddEdit(QWidget* page, const char* hint, int x, int y) {
    auto* edit = new QLineEdit(page);
    edit->setGeometry(x, y, 80, 24);
    if (hint != nullptr) edit->setToolTip(hint);
    return edit;
}

} // namespace

// Rows sit at Y0 plus a multiple of ROW, so the five option rows start at 22, 64, 106, 148 and
// 190. Changing ROW moves them together, while the Play and Exit buttons keep their own fixed
// height.
void TFormGCP::BuildMainTab(QWidget* page) {
    page->setStyleSheet(kPageStyle);
    constexpr int LX = 36, CX = 250, ROW = 42, Y0 = 22;
    AddLabel(page, "Show Introduction", LX, Y0, 200);
    SpeedButtonVideoOnOff = AddButton(page, "Yes", "Show the introductory screen", CX, Y0, 130);
    AddLabel(page, "Game Mode", LX, Y0 + ROW, 200);
    SpeedButtonLaunchMode =
        AddButton(page, "Full Screen", "Choose Full Screen or Windowed Mode", CX, Y0 + ROW, 130);
    // Shares the row of the mode button, which ends at 250 + 130 = 380; this one starts at 390,
    // leaving a gap of 10.
    SpeedButtonUseGDI = AddButton(page, "GDI", "Use DirectX or GDI Graphics when in Windowed Mode",
                                  CX + 140, Y0 + ROW, 100);
    AddLabel(page, "Screen/Window Size", LX, Y0 + 2 * ROW, 200);
    SpeedButtonScreenWidth =
        AddButton(page, "640 x 480", "Choose  the Display size", CX, Y0 + 2 * ROW, 130);
    AddLabel(page, "Default Battle Pairing", LX, Y0 + 3 * ROW, 200);
    // The pairing fills one row: player one from 250 to 390, the "V" from 396 to 412 and player
    // two from 416 to 556. Widening one of them means moving those to its right.
    SpeedButtonPlayerOne = AddButton(page, "", "Select Player One", CX, Y0 + 3 * ROW, 140);
    AddLabel(page, "V", CX + 146, Y0 + 3 * ROW, 16)->setAlignment(Qt::AlignCenter);
    SpeedButtonPlayerTwo = AddButton(page, "", "Select Player Two", CX + 166, Y0 + 3 * ROW, 140);
    AddLabel(page, "Battle Date", LX, Y0 + 4 * ROW, 200);
    SpeedButtonYrMonth = AddButton(page, "", "Select the Battle Date", CX, Y0 + 4 * ROW, 140);
    // Left blank here; FormCreate fills in the name of the system. It starts at 22 + 210 + 10 =
    // 242, a little below the rows above.
    LabelVista = AddLabel(page, "", LX, Y0 + 5 * ROW + 10, 520);
    SpeedButtonPlay = AddButton(page, "Play Korvan", nullptr, LX, 318, 170, 40);
    SpeedButtonExit = AddButton(page, "Exit", nullptr, 420, 318, 140, 40);

    // The widget pointers have no initial value in the class, so each button must be made before
    // its connect call. The clicked signal carries a checked flag, which Qt drops because the
    // handlers take no argument.
    connect(SpeedButtonVideoOnOff, &QToolButton::clicked, this,
            &TFormGCP::SpeedButtonVideoOnOffClick);
    connect(SpeedButtonLaunchMode, &QToolButton::clicked, this,
            &TFormGCP::SpeedButtonLaunchModeClick);
    connect(SpeedButtonUseGDI, &QToolButton::clicked, this, &TFormGCP::SpeedButtonUseGDIClick);
    connect(SpeedButtonScreenWidth, &QToolButton::clicked, this,
            &TFormGCP::SpeedButtonScreenWidthClick);
    connect(SpeedButtonPlayerOne, &QToolButton::clicked, this,
            &TFormGCP::SpeedButtonPlayerOneClick);
    connect(SpeedButtonPlayerTwo, &QToolButton::clicked, this,
            &TFormGCP::SpeedButtonPlayerTwoClick);
    connect(SpeedButtonYrMonth, &QToolButton::clicked, this, &TFormGCP::SpeedButtonYrMonthClick);
    // Play and Exit go straight to their Action handlers, as there is no option value to change
    // first.
    connect(SpeedButtonPlay, &QToolButton::clicked, this, &TFormGCP::ActionPlayAGameExecute);
    connect(SpeedButtonExit, &QToolButton::clicked, this, &TFormGCP::ActionExitExecute);
}

// Builds ten rows from top to bottom with a running y, so a row added in the middle pushes down
// those after it. The edits and buttons made here must exist before LoadAllSettings fills them.
void TFormGCP::BuildMiscTab(QWidget* page) {
    page->setStyleSheet(kPageStyle);
    // Edits end at 290 + 80 = 370, just before the unit labels at UX. The buttons here are 100
    // wide and end at 390, past UX, so a row with a button has no room for a unit label.
    constexpr int LX = 30, CX = 290, UX = 380, ROW = 30, Y0 = 12;
    int y = Y0;
    AddLabel(page, "Map Scroll Sensitivity Zone", LX, y, 250);
    EditScrollSensitivity = AddEdit(
        page, "Mouse Map Scroll Sensitivity in pixels from map edge (0=no mouse scrolling)", CX, y);
    AddLabel(page, "Pixels", UX, y, 120);
    y += ROW;
    AddLabel(page, "Scroll Speed", LX, y, 250);
    EditScrollSpeed = AddEdit(page, "Scroll speed delay (0 is fastest scroll)", CX, y);
    AddLabel(page, "Milliseconds", UX, y, 120);
    y += ROW;
    AddLabel(page, "Show ID Numbers", LX, y, 250);
    SpeedButtonQvrShowIDNos = AddButton(page, "No",
                                        "This Game Debug Setting shows unit and formation IDs "
                                        "(Useful for error reporting)",
                                        CX, y, 100, 24);
    y += ROW;
    AddLabel(page, "Show most ranges in ", LX, y, 250);
    // The caption matches the default range code 1 and is replaced when the stored code is loaded.
    SpeedButtonQvrRangeCode = AddButton(page, "Metres", "Press to cycle ", CX, y, 100, 24);
    y += ROW;
    AddLabel(page, "Shotgun V-Hex%", LX, y, 250);
    EditShotgun = AddEdit(page, "Chance the Game uses the Shotgun V-hex pattern (0=none)", CX, y);
    y += ROW;
    AddLabel(page, "Interface Mouse Click", LX, y, 250);
    SpeedButtonInterfaceClick =
        AddButton(page, "On", "When game sound is ON, Allow mouse click sound", CX, y, 100, 24);
    y += ROW;
    AddLabel(page, "Graphics Delay", LX, y, 250);
    EditGraphdelay = AddEdit(page,
                             "Minimum wait between screen frames (o is fastest) In Milliseconds. "
                             "use larger numbers to slow fast CPUS",
                             CX, y);
    AddLabel(page, "Milliseconds", UX, y, 120);
    y += ROW;
    AddLabel(page, "Unit Move Delay", LX, y, 250);
    EditUnitMoveDelay = AddEdit(
        page, "How much to wait per hex a unit moves (Milliseconds) in multi-hex moves", CX, y);
    AddLabel(page, "Milliseconds", UX, y, 120);
    y += ROW;
    AddLabel(page, "Use Large Font", LX, y, 250);
    SpeedButtonuseLargeFont = AddButton(page, "Off", nullptr, CX, y, 100, 24);
    y += ROW;
    // Kept in a member, unlike the other labels of this tab, which are reached through the page
    // alone.
    LabelAiAdvantage = AddLabel(page, "AI Advantage (% of points)", LX, y, 250);
    EditAIAdvantage = AddEdit(page, nullptr, CX, y);
    // Placed at a fixed height below the rows: the last one starts at 282 and its edit ends at
    // 306. One more row would start at 312 and run into this button at 328.
    SpeedButtonReset = AddButton(page, "Reset Default Settings", "Rset to the default Settings",
                                 190, 328, 220, 34);

    connect(SpeedButtonQvrShowIDNos, &QToolButton::clicked, this,
            &TFormGCP::SpeedButtonQvrShowIDNosClick);
    connect(SpeedButtonQvrRangeCode, &QToolButton::clicked, this,
            &TFormGCP::SpeedButtonQvrRangeCodeClick);
    connect(SpeedButtonInterfaceClick, &QToolButton::clicked, this,
            &TFormGCP::SpeedButtonInterfaceClickClick);
    connect(SpeedButtonuseLargeFont, &QToolButton::clicked, this,
            &TFormGCP::SpeedButtonuseLargeFontClick);
    // Needs no question here, because the handler asks for confirmation itself before it writes
    // anything.
    connect(SpeedButtonReset, &QToolButton::clicked, this, &TFormGCP::ActionSetDefaultsExecute);
    // Each edit runs its action on every change of its text (EditScrollSensitivityChange, ...).
    connect(EditScrollSensitivity, &QLineEdit::textChanged, this,
            &TFormGCP::ActionScrollSensitivityExecute);
    // textChanged is also emitted when code sets the text, not just on typing. PutNumber blocks
    // it, so loading a value or putting back a clamped one does not run these actions a second
    // time. Since they run on each keystroke, a number is checked and written while it is still
    // being typed.
    connect(EditScrollSpeed, &QLineEdit::textChanged, this, &TFormGCP::ActionScrollSpeedExecute);
    connect(EditShotgun, &QLineEdit::textChanged, this, &TFormGCP::ActiongQvrShotgunpercentExecute);
    connect(EditGraphdelay, &QLineEdit::textChanged, this, &TFormGCP::ActionGraphdelayExecute);
    connect(EditUnitMoveDelay, &QLineEdit::textChanged, this,
            &TFormGCP::ActionUnitMoveDelayExecute);
    connect(EditAIAdvantage, &QLineEdit::textChanged, this, &TFormGCP::ActionAIAdvantageExecute);
}

// A grid of two columns and four rows: the columns cover 60 to 290 and 320 to 550, and the rows
// start at 40, 112, 184 and 256. The last row ends at 296, so a fifth would start at 328.
void TFormGCP::BuildUtilitiesTab(QWidget* page) {
    page->setStyleSheet(kPageStyle);
    constexpr int X1 = 60, X2 = 320, W = 230, H = 40, ROW = 72, Y0 = 40;
    SpeedButton5 = AddButton(page, "PBEM Games",
                             "Open the PBEM Games directory with Windows Explorer", X1, Y0, W, H);
    SpeedButton6 =
        AddButton(page, "Tournament Games",
                  "Open the Tournament Games directory with Windows Explorer.", X2, Y0, W, H);
    // Opens the OOB manager dialog inside the launcher, whereas the other buttons of this tab
    // start a launch target.
    SpeedButton7 =
        AddButton(page, "Manage OOB Sets", "Use to load custom OOBS or to restore the defaults", X1,
                  Y0 + ROW, W, H);
    SpeedButtonTrovik = AddButton(page, "Trovik OOB Editor", nullptr, X2, Y0 + ROW, W, H);
    // The member and its handler speak of a map viewer, but the caption is what the user sees; the
    // click ends in the start of LAUNCH_DRAVIX.
    SpeedButtonmapviewer =
        AddButton(page, "OOB Cost Calculator Utility", nullptr, X1, Y0 + 2 * ROW, W, H);
    SpeedButtonMapEditor = AddButton(page, "Extended Map Editor", nullptr, X2, Y0 + 2 * ROW, W, H);
    SpeedButton8 = AddButton(page, "Plotsmith Scenario Utility", nullptr, X1, Y0 + 3 * ROW, W, H);
    SpeedButton9 = AddButton(page, "Marvolt Campaign Utility", nullptr, X2, Y0 + 3 * ROW, W, H);

    // The numbered button names give no hint of their purpose, so these lines are the place to
    // look up which handler belongs to which caption. A swapped pair would still compile, as the
    // handlers have the same signature.
    connect(SpeedButton5, &QToolButton::clicked, this, &TFormGCP::ActionOpenPBEMDirExecute);
    connect(SpeedButton6, &QToolButton::clicked, this, &TFormGCP::ActionOpenTourneyGamesExecute);
    connect(SpeedButton7, &QToolButton::clicked, this, &TFormGCP::ActionManageCustomOOBSetsExecute);
    connect(SpeedButtonTrovik, &QToolButton::clicked, this, &TFormGCP::ActionrunTrovikExecute);
    connect(SpeedButtonmapviewer, &QToolButton::clicked, this,
            &TFormGCP::ActionRunMapViewerExecute);
    connect(SpeedButtonMapEditor, &QToolButton::clicked, this,
            &TFormGCP::ActionRunMapEditorExecute);
    connect(SpeedButton8, &QToolButton::clicked, this, &TFormGCP::ActionrunplotsmithExecute);
    connect(SpeedButton9, &QToolButton::clicked, this, &TFormGCP::ActionRunMarvoltExecute);
}

// Two groups, each with a heading 32 pixels above its pair of buttons: 30 and 62, then 150 and
// 182. The column values repeat those of the Utilities tab but are local, so moving the columns
// there does not move them here.
void TFormGCP::BuildHelpTab(QWidget* page) {
    page->setStyleSheet(kPageStyle);
    constexpr int X1 = 60, X2 = 320, W = 230, H = 40;
    AddLabel(page, "Game Documentation:", 40, 30, 300);
    SpeedButtonGG =
        AddButton(page, "Game Manual", "Read the Game Guide (User Manual) ", X1, 62, W, H);
    SpeedButtonTrovikHelp = AddButton(page, "Trovik Help", "Read Trovik's Help", X2, 62, W, H);
    AddLabel(page, "Links to Web Sites:", 40, 150, 300);
    SpeedButton1 = AddButton(page, "Brannox Games Korvan Page", nullptr, X1, 182, W, H);
    SpeedButton3 = AddButton(page, "Discussion Group", nullptr, X2, 182, W, H);
    // Fixed text that nothing else updates, so it has to be edited by hand when it should change.
    AddLabel(page, "Version : 16th January 2014", 40, 330, 300);

    // The four buttons start documents or pages through StartLaunchTarget and touch no option, so
    // this tab needs nothing from LoadAllSettings.
    connect(SpeedButtonGG, &QToolButton::clicked, this, &TFormGCP::ActionGameGuideExecute);
    connect(SpeedButtonTrovikHelp, &QToolButton::clicked, this, &TFormGCP::ActionTrovikHelpExecute);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormGCP::ActionBrannoxHomeExecute);
    connect(SpeedButton3, &QToolButton::clicked, this, &TFormGCP::ActionYahooGroupExecute);
}
