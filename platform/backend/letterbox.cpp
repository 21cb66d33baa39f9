// Where a frame lies inside a window of another size: scaled to fit with its aspect kept and
// centred (black bars fill the rest), and the way back from a window point to a frame pixel.
#include <algorithm>

#include "platform/backend/backend_internal.h"

namespace backend::detail {

LetterboxRec LetterboxRect(int windowW, int windowH, int frameW, int frameH) {
    if (windowW <= 0 || windowH <= 0 || frameW <= 0 || frameH <= 0) return {0, 0, 0, 0};
    // Compare windowW / frameW with windowH / frameH without rounding.
    int64_t byWidth = int64_t(windowW) * frameH;
    int64_t byHeight = int64_t(windowH) * frameW;
    int width = windowW, height = windowH;
    if (byWidth > byHeight)
        width = int(byHeight / frameH); // bars left and right
    else
        height = int(byWidth / frameW); // bars above and below
    width = std::max(width, 1);
    height = std::max(height, 1);
    return {(windowW - width) / 2, (windowH - height) / 2, width, height};
}

void WindowToFrame(const LetterboxRec& box, int frameW, int frameH, int windowX, int windowY,
                   int* frameX, int* frameY) {
    int x = 0, y = 0;
    if (box.width > 0 && box.height > 0) {
        x = int((int64_t(windowX) - box.x) * frameW / box.width);
        y = int((int64_t(windowY) - box.y) * frameH / box.height);
    }
    *frameX = std::clamp(x, 0, std::max(frameW - 1, 0));
    *frameY = std::clamp(y, 0, std::max(frameH - 1, 0));
}

} // namespace backend::detail
