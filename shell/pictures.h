// Pictures ("game data/pictures/pm%05d.lbm") shown in the picture pane (slot 6), which every
// picture re-places, and the screens' background shapes drawn into the full-screen slot.
// A picture or shape file that cannot be read draws nothing and says nothing; a screen that
// cannot do without its background or button sheet says so through ShowMissingScreenFile.
#pragma once

// Slot 6 = (x, y, x + 160, y + 80) and the picture in it.
void ShowPicturePanel(int picture, int x, int y);
// The picture panel at the type picture's place (gTypePictureX, gTypePictureY).
void ShowTypePicture(int picture);
// For a picture above 0: the picture in the rectangle, framed in colour 14 on slot 5 when drawn;
// a negative x0 asks for the default rectangle, 160 x 80 at (300, 160) of the centred screen.
void ShowPictureInRect(int picture, int x0, int y0, int x1, int y1);
// For a picture above 0: slot 6 = (x, y, x + 180, y + 100) and the picture.
void DrawUnitPicture(int picture, int x, int y);
// Shape 0 of "game data/graphics/" + name at the top-left of slot 5; false when the file is
// missing or holds no shape 0 to draw.
bool DrawBackgroundShape(const char* name);
// Says on text line `line` (0, 1, ...) at the foot of slot 5, and on stderr, that the screen
// file "game data/graphics/" + name is missing or damaged.
void ShowMissingScreenFile(const char* name, int line);
