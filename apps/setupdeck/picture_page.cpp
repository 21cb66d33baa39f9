// Draws the page's picture under its children.
#include "apps/setupdeck/picture_page.h"

#include <QPainter>

// The picture is only stored here and gets scaled at paint time, so update() has to ask for the
// repaint.
void PicturePage::SetPicture(const QPixmap& picture) {
    mPicture = picture;
    update();
}

void PicturePage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (mPicture.isNull()) {
        painter.fillRect(rect(), QColor(24, 28, 34));
        return;
    }
    painter.drawPixmap(rect(), mPicture);
}
