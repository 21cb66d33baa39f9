// The INI file model: the file is kept as its lines, and each operation reads the lines' meaning
// when it runs, so comments, foreign keys and malformed lines survive every write untouched. The
// profile functions of platform/win32 and the forms programs' settings code sit on top of it.
#include "platform/ini/ini.h"

#include <climits>
#include <cstdint>
#include <cstdio>

#include "platform/paths/paths.h"

namespace ini {

namespace {

// A settings file is a few kilobytes; anything near this size is not one.
constexpr long MAX_INI_BYTES = 16L * 1024 * 1024;

enum LineKind { LINE_OTHER, LINE_SECTION, LINE_KEY };

struct LineInfo {
    LineKind kind = LINE_OTHER;
    std::string name;  // section or key name, trimmed
    std::string value; // key value, trimmed
};

bool IsBlankChar(char c) {
    return c == ' ' || c == '\t';
}

std::string Trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlankChar(s[b])) ++b;
    while (e > b && IsBlankChar(s[e - 1])) --e;
    return s.substr(b, e - b);
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

LineInfo Classify(const std::string& line) {
    LineInfo info;
    std::string text = line;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3); // a UTF-8 mark before line 1
    text = Trimmed(text);
    if (text.empty() || text[0] == ';' || text[0] == '#') return info;
    if (text[0] == '[') {
        size_t close = text.find(']');
        if (close == std::string::npos) return info;
        info.kind = LINE_SECTION;
        info.name = Trimmed(text.substr(1, close - 1));
        return info;
    }
    size_t eq = text.find('=');
    if (eq == std::string::npos) return info;
    info.name = Trimmed(text.substr(0, eq));
    if (info.name.empty()) return info;
    info.kind = LINE_KEY;
    info.value = Trimmed(text.substr(eq + 1));
    return info;
}

bool IsBlankLine(const std::string& line) {
    return Trimmed(line).empty();
}

std::string NameOf(const char* name) {
    return name == nullptr ? std::string() : Trimmed(name);
}

// Index of the first key line of section/key in any section of that name; -1 when missing.
long FindKeyLine(const IniFile& file, const std::string& section, const std::string& key,
                 std::string* value) {
    bool inSection = false;
    for (size_t i = 0; i < file.lines.size(); ++i) {
        LineInfo info = Classify(file.lines[i]);
        if (info.kind == LINE_SECTION) {
            inSection = EqualNoCase(info.name, section);
        } else if (inSection && info.kind == LINE_KEY && EqualNoCase(info.name, key)) {
            if (value != nullptr) *value = info.value;
            return (long)i;
        }
    }
    return -1;
}

long FindSectionHeader(const IniFile& file, const std::string& section) {
    for (size_t i = 0; i < file.lines.size(); ++i) {
        LineInfo info = Classify(file.lines[i]);
        if (info.kind == LINE_SECTION && EqualNoCase(info.name, section)) return (long)i;
    }
    return -1;
}

// The line after the last line of the section whose header is at header.
size_t SectionEnd(const IniFile& file, size_t header) {
    size_t i = header + 1;
    while (i < file.lines.size() && Classify(file.lines[i]).kind != LINE_SECTION) ++i;
    return i;
}

bool HasLineBreak(const char* s) {
    for (; *s != '\0'; ++s) {
        if (*s == '\n' || *s == '\r') return true;
    }
    return false;
}

// Value of the leading integer with its sign, saturated to the int range; false when the text
// does not begin with a number.
struct LeadingInt {
    int value = 0;
    size_t end = 0;        // index after the last digit
    bool overflow = false; // the number did not fit and was saturated
};

bool ParseLeadingInt(const std::string& text, LeadingInt* out) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    size_t digitsStart = i;
    const int64_t limit = negative ? -(int64_t)INT_MIN : (int64_t)INT_MAX;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) {
            magnitude = limit;
            out->overflow = true;
        }
    }
    if (i == digitsStart) return false;
    out->value = (int)(negative ? -magnitude : magnitude);
    out->end = i;
    return true;
}

// Removes from every section of that name its lines (header included), or with a key only the
// key's lines.
void RemoveSectionLines(IniFile* file, const std::string& section, const std::string* key) {
    bool inSection = false;
    std::vector<std::string> kept;
    kept.reserve(file->lines.size());
    for (const std::string& line : file->lines) {
        LineInfo info = Classify(line);
        if (info.kind == LINE_SECTION) inSection = EqualNoCase(info.name, section);
        bool drop = inSection &&
                    (key == nullptr || (info.kind == LINE_KEY && EqualNoCase(info.name, *key)));
        if (!drop) kept.push_back(line);
    }
    file->lines.swap(kept);
}

} // namespace

void ParseIni(const std::string& text, IniFile* file) {
    file->lines.clear();
    file->crlf = false;
    bool lineEndSeen = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string::npos ? text.size() : nl;
        size_t lineEnd = end;
        bool cr = lineEnd > start && text[lineEnd - 1] == '\r';
        if (cr) --lineEnd;
        if (nl != std::string::npos && !lineEndSeen) {
            file->crlf = cr; // the first line end decides how the file is written back
            lineEndSeen = true;
        }
        file->lines.push_back(text.substr(start, lineEnd - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
}

std::string FormatIni(const IniFile& file) {
    const char* eol = file.crlf ? "\r\n" : "\n";
    std::string text;
    for (const std::string& line : file.lines) {
        text += line;
        text += eol;
    }
    return text;
}

bool LoadIni(const char* gamePath, IniFile* file) {
    file->lines.clear();
    file->crlf = false;
    long size = paths::GameFileSize(gamePath);
    if (size < 0 || size > MAX_INI_BYTES) return false;
    FILE* f = paths::OpenGameFile(gamePath, "rb");
    if (f == nullptr) return false;
    std::string text((size_t)size, '\0');
    size_t got = std::fread(text.data(), 1, text.size(), f);
    bool ok = std::ferror(f) == 0;
    std::fclose(f);
    if (!ok) return false;
    text.resize(got);
    ParseIni(text, file);
    return true;
}

bool SaveIni(const char* gamePath, const IniFile& file) {
    std::string text = FormatIni(file);
    return paths::WriteFileAtomic(gamePath, text.data(), text.size());
}

bool GetIniValue(const IniFile& file, const char* section, const char* key, std::string* value) {
    if (section == nullptr || key == nullptr) return false;
    std::string found;
    if (FindKeyLine(file, NameOf(section), NameOf(key), &found) < 0) return false;
    if (value != nullptr) *value = found;
    return true;
}

bool IniEntryIsWritable(const char* section, const char* key, const char* value) {
    if (section == nullptr || NameOf(section).empty() || HasLineBreak(section)) return false;
    if (std::string(section).find(']') != std::string::npos) return false;
    if (key != nullptr) {
        if (NameOf(key).empty() || HasLineBreak(key)) return false;
        if (std::string(key).find('=') != std::string::npos) return false;
        if (key[0] == '[' || key[0] == ';' || key[0] == '#')
            return false; // would read back as no key
    }
    return value == nullptr || !HasLineBreak(value);
}

void SetIniValue(IniFile* file, const char* section, const char* key, const std::string& value) {
    if (key == nullptr || !IniEntryIsWritable(section, key, value.c_str())) return;
    std::string sectionName = NameOf(section), keyName = NameOf(key);
    std::string line = keyName + "=" + value;
    long at = FindKeyLine(*file, sectionName, keyName, nullptr);
    if (at >= 0) {
        file->lines[(size_t)at] = line;
        return;
    }
    long header = FindSectionHeader(*file, sectionName);
    if (header >= 0) {
        // After the section's last entry, before the blank lines that part it from the next.
        size_t insert = SectionEnd(*file, (size_t)header);
        while (insert > (size_t)header + 1 && IsBlankLine(file->lines[insert - 1])) --insert;
        file->lines.insert(file->lines.begin() + (long)insert, line);
        return;
    }
    if (!file->lines.empty() && !IsBlankLine(file->lines.back())) file->lines.push_back("");
    file->lines.push_back("[" + sectionName + "]");
    file->lines.push_back(line);
}

void DeleteIniKey(IniFile* file, const char* section, const char* key) {
    if (section == nullptr || key == nullptr) return;
    std::string keyName = NameOf(key);
    RemoveSectionLines(file, NameOf(section), &keyName);
}

void DeleteIniSection(IniFile* file, const char* section) {
    if (section == nullptr) return;
    bool endedBlank = !file->lines.empty() && IsBlankLine(file->lines.back());
    RemoveSectionLines(file, NameOf(section), nullptr);
    // The blank line that parted a last section from the one before goes with it.
    while (!endedBlank && !file->lines.empty() && IsBlankLine(file->lines.back())) {
        file->lines.pop_back();
    }
}

std::vector<std::string> IniSectionKeys(const IniFile& file, const char* section) {
    std::vector<std::string> keys;
    if (section == nullptr) return keys;
    std::string sectionName = NameOf(section);
    bool inSection = false;
    for (const std::string& line : file.lines) {
        LineInfo info = Classify(line);
        if (info.kind == LINE_SECTION) inSection = EqualNoCase(info.name, sectionName);
        if (!inSection || info.kind != LINE_KEY) continue;
        bool seen = false;
        for (const std::string& k : keys) seen = seen || EqualNoCase(k, info.name);
        if (!seen) keys.push_back(info.name);
    }
    return keys;
}

std::vector<std::string> IniSectionNames(const IniFile& file) {
    std::vector<std::string> names;
    for (const std::string& line : file.lines) {
        LineInfo info = Classify(line);
        if (info.kind != LINE_SECTION) continue;
        bool seen = false;
        for (const std::string& n : names) seen = seen || EqualNoCase(n, info.name);
        if (!seen) names.push_back(info.name);
    }
    return names;
}

int ReadIntLeading(const IniFile& file, const char* section, const char* key, int defaultValue) {
    std::string value;
    if (!GetIniValue(file, section, key, &value) || value.empty()) return defaultValue;
    LeadingInt n;
    return ParseLeadingInt(value, &n) ? n.value : 0;
}

int ReadIntWhole(const IniFile& file, const char* section, const char* key, int defaultValue) {
    std::string value;
    if (!GetIniValue(file, section, key, &value)) return defaultValue;
    LeadingInt n;
    if (!ParseLeadingInt(value, &n) || n.end != value.size() || n.overflow) return defaultValue;
    return n.value;
}

} // namespace ini
