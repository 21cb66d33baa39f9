// A tab page filled by a background picture, scaled to the page; the page's labels and buttons
// are drawn over it.
#pragma once

#include <QPixmap>
#include <QWidget>

class PicturePage : public QWidget {
public:
    explicit PicturePage(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mPicture;
};
