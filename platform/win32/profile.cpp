// The Win32 profile functions over the INI model. Each call reads the file afresh and each write
// saves it at once (atomically), so what the launcher writes reaches the other programs at once and
// nothing is cached between calls. File names go through the game-folder resolver.
#include <cstring>
#include <string>
#include <vector>

#include "platform/ini/ini.h"
#include "platform/paths/paths.h"
#include "platform/win32/win32.h"

namespace {

DWORD CopyOut(const std::string& text, LPSTR buffer, DWORD size) {
    size_t n = text.size() < (size_t)size - 1 ? text.size() : (size_t)size - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return (DWORD)n;
}

// A list of names, each ended by a NUL, the list ended by one more; cut short as Windows does
// (the last name that fits is ended by two NULs, and the result is size - 2).
DWORD CopyOutList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    size_t at = 0;
    for (const std::string& name : names) {
        if (at + name.size() + 2 > size) {
            size_t room = at < (size_t)size - 2 ? (size_t)size - 2 - at : 0;
            std::memcpy(buffer + at, name.data(), room);
            buffer[size - 2] = '\0';
            buffer[size - 1] = '\0';
            return size - 2;
        }
        std::memcpy(buffer + at, name.data(), name.size());
        at += name.size();
        buffer[at++] = '\0';
    }
    buffer[at] = '\0';
    if (at == 0) buffer[1] = '\0';
    return (DWORD)at;
}

} // namespace

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    if (section == nullptr || key == nullptr || fileName == nullptr) return (UINT)defaultValue;
    ini::IniFile file;
    ini::LoadIni(fileName, &file);
    return (UINT)ini::ReadIntLeading(file, section, key, defaultValue);
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR fileName) {
    if (buffer == nullptr || size == 0) return 0;
    ini::IniFile file;
    if (fileName != nullptr) ini::LoadIni(fileName, &file);
    if (section == nullptr) return CopyOutList(ini::IniSectionNames(file), buffer, size);
    if (key == nullptr) return CopyOutList(ini::IniSectionKeys(file, section), buffer, size);
    std::string value;
    if (!ini::GetIniValue(file, section, key, &value)) {
        value = defaultValue == nullptr ? "" : defaultValue;
    } else if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') &&
               value.back() == value[0]) {
        value = value.substr(1, value.size() - 2); // a quoted value is given without its quotes
    }
    return CopyOut(value, buffer, size);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (fileName == nullptr) return FALSE;
    // All three null only asks Windows to flush its cache; there is none here.
    if (section == nullptr) return key == nullptr && value == nullptr ? TRUE : FALSE;
    if (!ini::IniEntryIsWritable(section, key, value)) return FALSE;
    ini::IniFile file;
    bool exists = paths::GameFileExists(fileName);
    // A file that exists but cannot be read is left alone rather than replaced by one key.
    if (!ini::LoadIni(fileName, &file) && exists) return FALSE;
    std::vector<std::string> before = file.lines;
    if (key == nullptr) {
        ini::DeleteIniSection(&file, section);
    } else if (value == nullptr) {
        ini::DeleteIniKey(&file, section, key);
    } else {
        ini::SetIniValue(&file, section, key, value);
    }
    if (file.lines == before && (exists || key == nullptr || value == nullptr)) return TRUE;
    return ini::SaveIni(fileName, file) ? TRUE : FALSE;
}
