// The file work of the OOB set manager: listing a set's files and copying one into the game's
// order-of-battle folder. Copies are whole-file and atomic, and land on the game's own file of
// that name whatever the case of the set's name.
#pragma once

#include <QString>
#include <QStringList>

// The game path of the folder the game reads its order-of-battle files from, and of the sets.
constexpr const char* OOB_GAME_FOLDER = "\\game data\\oobs";
constexpr const char* OOB_DEFAULT_SET_FOLDER = "\\game data\\oobs\\default oobs";
constexpr const char* OOB_CUSTOM_SETS_FOLDER = "\\game data\\oobs\\custom oobs";

// Plain files (no folders, no hidden files) of the folder whose names match "obat*.obf" without
// regard to case, sorted without regard to case. Empty for a missing folder.
QStringList ListOobSetFiles(const QString& folder);
// Copies the file at sourcePath into the game's order-of-battle folder as name, replacing the
// file there whole or not at all. False when it cannot be read or written, with the reason in
// *why when given ("the disk is full").
bool CopyOobSetFile(const QString& sourcePath, const QString& name, QString* why = nullptr);
