/*
 * Checks how a stored screen width becomes a screen size and its offsets from 640 x 480.
 * setScreenSizes reads the stored width from its first argument and overwrites it with the result,
 * so each case starts from fresh variables. The first test expects whatever desktop the backend
 * reports; the second sets KORVAN_DESKTOP itself and puts the old value back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "platform/backend/backend.h"
#include "platform/support/support.h"

namespace {

struct ScreenSizeCase {
    int32_t stored;
    int32_t width, height; // -1: the desktop's
};

TEST(SetScreenSizes, GivesTheSizeAndOffsetsOfEachStoredWidth) {
    int desktopWidth = 0, desktopHeight = 0;
    backend::DesktopSize(&desktopWidth, &desktopHeight);
    // An unlisted width such as 700 or 1366 gives 640 x 480, up to 9000; 9001 and INT32_MAX take
    // the desktop's size.
    const ScreenSizeCase cases[] = {
        {640, 640, 480},     {800, 800, 600},    {1024, 1024, 768}, {1152, 1152, 864},
        {1280, 1280, 960},   {1600, 1600, 1200}, {0, 640, 480},     {-1, 640, 480},
        {700, 640, 480},     {1366, 640, 480},   {9000, 640, 480},  {9001, -1, -1},
        {INT32_MAX, -1, -1},
    };
    for (const ScreenSizeCase& c : cases) {
        int32_t width = c.stored, height = 0, offsetX = 0, offsetY = 0;
        setScreenSizes(width, height, offsetX, offsetY);
        int32_t wantWidth = c.width < 0 ? desktopWidth : c.width;
        int32_t wantHeight = c.height < 0 ? desktopHeight : c.height;
        EXPECT_EQ(width, wantWidth) << "stored " << c.stored;
        EXPECT_EQ(height, wantHeight) << "stored " << c.stored;
        // Stored 1024 gives 1024 - 640 = 384 across and 768 - 480 = 288 down.
        EXPECT_EQ(offsetX, wantWidth - 640) << "stored " << c.stored;
        EXPECT_EQ(offsetY, wantHeight - 480) << "stored " << c.stored;
    }
}

TEST(SetScreenSizes, DesktopSettingTakesTheDesktopSize) {
    struct DesktopCase {
        const char* desktop; // KORVAN_DESKTOP, nullptr: unset
        int32_t width, height;
    };
    const DesktopCase cases[] = {{nullptr, 1024, 768}, {"1366x768", 1366, 768}};
    const char* saved = getenv("KORVAN_DESKTOP");
    // Copied because setenv and unsetenv may invalidate getenv's pointer; afterwards saved is only
    // tested for null, telling unset from empty.
    std::string savedText = saved != nullptr ? saved : "";
    for (const DesktopCase& c : cases) {
        if (c.desktop != nullptr)
            setenv("KORVAN_DESKTOP", c.desktop, 1);
        else
            unsetenv("KORVAN_DESKTOP");
        int32_t width = 9001, height = 0, offsetX = 0, offsetY = 0;
        setScreenSizes(width, height, offsetX, offsetY);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(offsetX, c.width - 640);
        EXPECT_EQ(offsetY, c.height - 480);
    }
    if (saved != nullptr)
        setenv("KORVAN_DESKTOP", savedText.c_str(), 1);
    else
        unsetenv("KORVAN_DESKTOP");
}

} // namespace
