/*
 * Holds the pane record to 20 bytes, so a resizing change fails.
 */
#include <gtest/gtest.h>

#include "platform/vfx/vfx.h"

TEST(PaneRecord, HasFiveFields) { EXPECT_EQ(sizeof(VfxPaneRec), 20u); }
