// The resolution chooser "Choose Resolution": one radio button per screen width of the table.
#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

constexpr int RESOLUTION_CHOICES = 7;

class TFormChooseResolution : public QDialog {
public:
    explicit TFormChooseResolution(QWidget* parent = nullptr);

    // Enables every button and checks the one of the width, storing it as the chosen width; any
    // other width checks "640 x 480" and stores 640.
    void PresetResolution(int width);
    int ChosenWidth() const { return mChosenWidth; }

    void RadioButtonClick(int index); // RadioButton1Click .. RadioButton7Click
    void ButtonOKClick();

    QRadioButton* RadioButtons[RESOLUTION_CHOICES];
    QPushButton* ButtonOK;

private:
    int mChosenWidth = 1;
};

// The caption of a screen width; "640 x 480" for a width outside the table.
const char* ScreenWidthCaption(int width);
// True when the width is one of the table's.
bool IsScreenWidthChoice(int width);
