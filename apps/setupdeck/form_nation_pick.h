// The nation picker "Pick Nation": the nations of the nation table in a list sorted by name; OK
// gives the picked nation, or -1 when none was clicked.
#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class TFormNationPick : public QDialog {
public:
    explicit TFormNationPick(QWidget* parent = nullptr);

    // Lists every slot 1..99 in use, with the name as caption and the number as the item's data.
    void FillNationList();
    int PickedNation() const { return mPickedNation; }

    void FormShow();
    void ListView1Click(QListWidgetItem* item);
    void ListView1DblClick(QListWidgetItem* item);
    void BitBtnCancelClick();

    QListWidget* ListView1;
    QPushButton* BitBtnOK;
    QPushButton* BitBtnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int mPickedNation = -1;
};
