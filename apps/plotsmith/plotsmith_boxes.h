// What plotsmith asks of the person and the game text of its edits: message boxes, the save file
// dialog and the conversion between Qt's text and the game's 8-bit text. The boxes and the dialog
// sit behind hooks the tests set.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

// The game's 8-bit text from Qt's text, false (out untouched) when a character has no game byte.
bool ToGameText(const QString& text, std::string* out);
QString FromGameText(const std::string& text);

// A box without a caption is titled "Korvan Plotsmith"; true on OK.
extern std::function<bool(const QString& caption, const QString& text, bool askOkCancel)>
    gPlotsmithMessageHook;
bool PlotsmithMessage(QWidget* parent, const QString& caption, const QString& text,
                      bool askOkCancel);
// A file that could not be written or read: a box naming it and the system's reason.
void PlotsmithFileError(QWidget* parent, const QString& file, const QString& reason);

// The save dialog: opens in the game folder with "Text files (*.txt)", asks before overwriting
// and adds ".txt" to a name without an extension; empty when cancelled.
extern std::function<QString(const QString& caption, const QString& defaultName)>
    gPlotsmithSaveFileHook;
QString PlotsmithSaveFileName(QWidget* parent, const QString& caption, const QString& defaultName);

// Writes text to a real path (atomic); false, with a box naming the file, when it fails.
bool PlotsmithWriteTextFile(QWidget* parent, const QString& path, const std::string& bytes);
