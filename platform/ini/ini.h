// One INI file model for the profile functions and the forms programs' TIniFile: sections and keys
// are matched without regard to case, foreign lines and comments are kept as they were, a write
// replaces the key's line in place or appends it to the end of its section, and a save is atomic.
#pragma once

#include <string>
#include <vector>

namespace ini {

struct IniFile {
    std::vector<std::string> lines; // as read, without line ends
    bool crlf = false;              // the file used CRLF line ends; a save keeps them
};

// Reads a file through the game-folder resolver; a missing or unreadable file gives an empty
// model and false.
bool LoadIni(const char* gamePath, IniFile* file);
bool SaveIni(const char* gamePath, const IniFile& file);
void ParseIni(const std::string& text, IniFile* file);
std::string FormatIni(const IniFile& file);

// The raw value of section/key (spaces around it trimmed); false when the key is missing.
bool GetIniValue(const IniFile& file, const char* section, const char* key, std::string* value);
void SetIniValue(IniFile* file, const char* section, const char* key, const std::string& value);
void DeleteIniKey(IniFile* file, const char* section, const char* key);
void DeleteIniSection(IniFile* file, const char* section);
std::vector<std::string> IniSectionKeys(const IniFile& file, const char* section);
// Section names in file order, each once (the first spelling).
std::vector<std::string> IniSectionNames(const IniFile& file);
// True when the entry can be written without breaking the file's lines: names not empty, no line
// breaks anywhere, no ']' in the section name, no '=' in the key. A null key or value is not
// checked. SetIniValue leaves the model unchanged for an entry that fails this.
bool IniEntryIsWritable(const char* section, const char* key, const char* value);

// The two ways a value is read as an integer.
// Game, map editor and scenario utility: the leading integer with an optional sign; missing or
// empty gives the default; a value not beginning with a number gives 0.
int ReadIntLeading(const IniFile& file, const char* section, const char* key, int defaultValue);
// Launcher: the whole value must be an integer, else the default.
int ReadIntWhole(const IniFile& file, const char* section, const char* key, int defaultValue);

} // namespace ini
