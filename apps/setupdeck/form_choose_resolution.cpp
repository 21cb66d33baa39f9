// The resolution chooser and the table of width captions it shares with the main window.
#include "apps/setupdeck/form_choose_resolution.h"

#include <QPushButton>
#include <QRadioButton>

#include "apps/setupdeck/settings_table.h"

// Offers the launcher's screen widths as radio buttons and keeps the selected one in mChosenWidth.
// WidthIndex links a width to its caption and button, so the captions must stay in the order of
// LauncherScreenWidth. PresetResolution sets the starting choice, and clicks change it from there.
static constexpr const char* kWidthCaptions[RESOLUTION_CHOICES] = {
    "640 x 480", "800 x 600", "1024 x 768", "1152 x 864", "1280 x 1024", "1600 x 1280", "Desktop"};
static_assert(LAUNCHER_SCREEN_WIDTH_COUNT == RESOLUTION_CHOICES);

static int WidthIndex(int width) {
    for (int i = 0; i < RESOLUTION_CHOICES; ++i)
        if (LauncherScreenWidth(i) == width) return i;
    return -1;
}

const char* ScreenWidthCaption(int width) {
    // An unknown width gets the first caption; IsScreenWidthChoice tells the two cases apart.
    const int index = WidthIndex(width);
    return kWidthCaptions[index < 0 ? 0 : index];
}

bool IsScreenWidthChoice(int width) {
    return WidthIndex(width) >= 0;
}

TFormChooseResolution::TFormChooseResolution(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Choose Resolution");
    setFixedSize(220, 280);
    for (int i = 0; i < RESOLUTION_CHOICES; ++i) {
        RadioButtons[i] = new QRadioButton(kWidthCaptions[i], this);
        // The "Desktop" row (i = 6) spans y 194 to 218, just above the OK button at 236; another
        // row would overlap it.
        RadioButtons[i]->setGeometry(30, 14 + i * 30, 170, 24);
        connect(RadioButtons[i], &QRadioButton::clicked, this, [this, i] { RadioButtonClick(i); });
    }
    ButtonOK = new QPushButton("OK", this);
    ButtonOK->setGeometry(65, 236, 90, 30);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormChooseResolution::ButtonOKClick);
}

void TFormChooseResolution::PresetResolution(int width) {
    int index = WidthIndex(width);
    if (index < 0) index = 0;
    for (QRadioButton* button : RadioButtons) button->setEnabled(true);
    RadioButtons[index]->setChecked(true);
    // Set by hand because setChecked does not emit clicked, so RadioButtonClick does not run.
    mChosenWidth = LauncherScreenWidth(index);
}

void TFormChooseResolution::RadioButtonClick(int index) {
    if (index >= 0 && index < RESOLUTION_CHOICES) mChosenWidth = LauncherScreenWidth(index);
}

void TFormChooseResolution::ButtonOKClick() {
    // The choice is already in mChosenWidth; this only closes the dialog as accepted.
    accept();
}
