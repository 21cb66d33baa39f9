// The headless input script: steps queued by tests or read from a KORVAN_SCRIPT file, handed to
// backend::PollInput as Win32 input messages. Each step's messages end with one "nothing waiting"
// answer, so a pump that drains the input sees one step at a time; waiting steps hold the queue
// until their condition holds or the pump cap of polls runs out.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/backend_internal.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"

namespace {

constexpr int DEFAULT_PUMP_CAP = 20000;
constexpr int WAIT_FAILURE_EXIT = 97;
// Rounds a repeat may run before its until-button gives up.
constexpr int REPEAT_ROUNDS_MOST = 1000;

enum class StepKind {
    WaitButton,
    ClickButton,
    Click,
    Move,
    Key,
    WaitPresents,
    Shot,
    Quit,
    UntilButton
};

struct StepRec {
    StepRec(StepKind k, int a0, int b0, int c0, std::string t, int line)
        : kind(k), a(a0), b(b0), c(c0), text(std::move(t)), scriptLine(line) {}
    StepKind kind;
    int a, b, c; // button id or x, y, button; vk, ch; present count; until: id, rounds
    std::string text;
    int scriptLine;            // 0 when queued by code
    int other = -1;            // wait-button: a second button that meets the wait as well
    bool logged = false;       // a click made from a click-button, logged as that
    std::vector<StepRec> body; // until-button: the steps it repeats
};

// The steps a person made, for KORVAN_CLICK_LOG=1 runs: a check that replays the run with a real
// mouse and keyboard follows these lines (repeats already unrolled), not the script's.
bool StepLogOn() {
    const char* log = std::getenv("KORVAN_CLICK_LOG");
    return log && *log == '1';
}

struct ScriptStateRec {
    std::deque<StepRec> steps;
    int stepNumber = 1;   // of the step at the head, counted from 1 since Reset
    int phase;            // messages of the head step already handed out
    bool started;         // the head step has begun (its start values are taken)
    int polls;            // polls the head wait has seen
    uint64_t presentBase; // present count when a wait-presents step began
    bool boundary;        // one "nothing waiting" owed after a step's last message
    int pumpCap = DEFAULT_PUMP_CAP;
    headless::ButtonLocator locator;
    std::string buttonWhy;         // why the head button step's button did not show, last poll
    std::string environmentScript; // the KORVAN_SCRIPT file, while its steps run
    int idlePolls;                 // polls since that script's last step
    bool stepsGiven;               // a test queued steps since the last reset
};

ScriptStateRec gScript;

void Queue(StepRec step) {
    gScript.steps.push_back(std::move(step));
    gScript.stepsGiven = true;
    gScript.idlePolls = 0;
}

std::string DescribeStep(const StepRec& s) {
    switch (s.kind) {
    case StepKind::WaitButton:
        return "wait-button " + std::to_string(s.a) +
               (s.other >= 0 ? " " + std::to_string(s.other) : std::string());
    case StepKind::UntilButton:
        return "until-button " + std::to_string(s.a);
    case StepKind::ClickButton:
        return "click-button " + std::to_string(s.a);
    case StepKind::Click:
        return "click " + std::to_string(s.a) + " " + std::to_string(s.b) + " " +
               std::to_string(s.c);
    case StepKind::Move:
        return "move " + std::to_string(s.a) + " " + std::to_string(s.b);
    case StepKind::Key:
        return "key " + std::to_string(s.a) + " " + std::to_string(s.b);
    case StepKind::WaitPresents:
        return "wait-presents " + std::to_string(s.a);
    case StepKind::Shot:
        return "shot " + s.text;
    case StepKind::Quit:
        return "quit";
    }
    return "?";
}

// The head wait has not been met in this poll: count it and fail past the cap.
void CountWaitPoll(const StepRec& s) {
    if (++gScript.polls <= gScript.pumpCap) return;
    std::string where = s.scriptLine > 0 ? "script line " + std::to_string(s.scriptLine)
                                         : "step " + std::to_string(gScript.stepNumber);
    const bool button = s.kind == StepKind::WaitButton || s.kind == StepKind::ClickButton;
    if (button)
        std::fprintf(stderr, "headless: %s (%s): button %d %s; still so after %d polls\n",
                     where.c_str(), DescribeStep(s).c_str(), s.a, gScript.buttonWhy.c_str(),
                     gScript.pumpCap);
    else
        std::fprintf(stderr, "headless: %s (%s) still waiting after %d polls\n", where.c_str(),
                     DescribeStep(s).c_str(), gScript.pumpCap);
    gScript.steps.clear();
    gScript.phase = 0;
    gScript.started = false;
    gScript.polls = 0;
    backend::Exit(WAIT_FAILURE_EXIT);
}

// A program run by a KORVAN_SCRIPT file, or a screen a test drives, that goes on polling long
// after the last step would never end by itself (a screen waits for a player that will not come):
// it fails like a wait, naming the script or the step that was last.
void CountPollAfterScript() {
    if (++gScript.idlePolls <= gScript.pumpCap) return;
    if (!gScript.environmentScript.empty())
        std::fprintf(stderr,
                     "headless: script %s ended without quit; still running after %d polls\n",
                     gScript.environmentScript.c_str(), gScript.pumpCap);
    else
        std::fprintf(stderr,
                     "headless: the steps ran out at step %d and the program still polls for "
                     "input after %d polls\n",
                     gScript.stepNumber - 1, gScript.pumpCap);
    gScript.environmentScript.clear();
    gScript.stepsGiven = false;
    backend::Exit(WAIT_FAILURE_EXIT);
}

void PopStep() {
    gScript.steps.pop_front();
    ++gScript.stepNumber;
    gScript.phase = 0;
    gScript.started = false;
    gScript.polls = 0;
    gScript.idlePolls = 0;
    gScript.buttonWhy.clear();
}

backend::InputEvent Message(UINT message, WPARAM wParam, LPARAM lParam) {
    return {message, wParam, lParam};
}

// The messages a mouse click makes: a move to the point, the press and the release.
bool ClickMessage(int phase, int x, int y, int button, backend::InputEvent* out) {
    static constexpr UINT downs[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static constexpr UINT ups[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static constexpr WPARAM held[3] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
    LPARAM at = MAKELPARAM_XY(x, y);
    if (button < 0 || button > 2) button = 0;
    if (phase == 0)
        *out = Message(WM_MOUSEMOVE, 0, at);
    else if (phase == 1)
        *out = Message(downs[button], held[button], at);
    else if (phase == 2)
        *out = Message(ups[button], 0, at);
    else
        return false;
    return true;
}

// The message number phase of the head step; false when the step has no more.
bool StepMessage(StepRec& s, int phase, backend::InputEvent* out) {
    switch (s.kind) {
    case StepKind::ClickButton:
    case StepKind::Click:
        return ClickMessage(phase, s.a, s.b, s.c, out);
    case StepKind::Move:
        if (phase > 0) return false;
        *out = Message(WM_MOUSEMOVE, 0, MAKELPARAM_XY(s.a, s.b));
        return true;
    case StepKind::Key:
        if (phase == 0)
            *out = Message(WM_KEYDOWN, WPARAM(s.a), 1);
        else if (phase == 1 && s.b != 0)
            *out = Message(WM_CHAR, WPARAM(s.b), 1);
        else
            return false;
        return true;
    case StepKind::Quit:
        if (phase > 0) return false;
        *out = Message(WM_CLOSE, 0, 0);
        return true;
    default:
        return false;
    }
}

// Runs the head step's condition; true when the step may hand out its messages (or is done).
bool HeadReady(StepRec& s) {
    switch (s.kind) {
    case StepKind::WaitButton:
    case StepKind::ClickButton: {
        if (gScript.started) return true; // a click-button already found its button
        int x = 0, y = 0;
        gScript.buttonWhy = "is on no open menu";
        int found = s.a;
        if (gScript.locator == nullptr || !gScript.locator(s.a, &x, &y, &gScript.buttonWhy)) {
            std::string otherWhy = "is on no open menu";
            if (s.other < 0 || gScript.locator == nullptr ||
                !gScript.locator(s.other, &x, &y, &otherWhy)) {
                if (s.other >= 0)
                    gScript.buttonWhy += "; button " + std::to_string(s.other) + " " + otherWhy;
                CountWaitPoll(s);
                return false;
            }
            found = s.other;
        }
        gScript.started = true;
        s.b = x;
        s.c = y;
        if (s.kind == StepKind::ClickButton) {
            // Where a person would click, for checks that replay a script with a real mouse.
            if (StepLogOn())
                std::fprintf(stderr, "headless: click-button %d at %d %d\n", s.a, x, y);
            // From here the step is an ordinary left click on the centre.
            s.a = x;
            s.b = y;
            s.c = 0;
            s.kind = StepKind::Click;
            s.logged = true;
        } else if (StepLogOn()) {
            std::fprintf(stderr, "headless: wait-button %d\n", found);
        }
        return true;
    }
    case StepKind::WaitPresents:
        if (!gScript.started) {
            gScript.started = true;
            gScript.presentBase = backend::PresentCount();
        }
        if (backend::PresentCount() - gScript.presentBase >= uint64_t(s.a)) {
            if (StepLogOn()) std::fprintf(stderr, "headless: wait-presents %d\n", s.a);
            return true;
        }
        CountWaitPoll(s);
        return false;
    default:
        return true;
    }
}

// An until-button at the head: false when its button shows (the repeat is over); else its body
// goes in front of it again. Past the most rounds it fails like a wait.
bool RepeatAgain(StepRec& s) {
    int x = 0, y = 0;
    std::string why;
    if (gScript.locator != nullptr && gScript.locator(s.a, &x, &y, &why)) return false;
    if (++s.b > REPEAT_ROUNDS_MOST) {
        std::string where = s.scriptLine > 0 ? "script line " + std::to_string(s.scriptLine)
                                             : "step " + std::to_string(gScript.stepNumber);
        std::fprintf(stderr, "headless: %s (%s): button %d still not drawn after %d rounds\n",
                     where.c_str(), DescribeStep(s).c_str(), s.a, REPEAT_ROUNDS_MOST);
        gScript.steps.clear();
        gScript.phase = 0;
        gScript.started = false;
        backend::Exit(WAIT_FAILURE_EXIT);
        return true; // nothing left to pop
    }
    const std::vector<StepRec> body = s.body; // s lives in the deque the body goes into
    gScript.steps.insert(gScript.steps.begin(), body.begin(), body.end());
    gScript.stepNumber -= int(body.size());
    return true;
}

// --- Script text ---------------------------------------------------------------------------------

struct KeyNameRec {
    const char* name;
    int vk;
};

constexpr KeyNameRec KEY_NAMES[] = {
    {"ESC", VK_ESCAPE},    {"ESCAPE", VK_ESCAPE},   {"RETURN", VK_RETURN}, {"ENTER", VK_RETURN},
    {"BACK", VK_BACK},     {"BACKSPACE", VK_BACK},  {"TAB", VK_TAB},       {"SPACE", VK_SPACE},
    {"LEFT", VK_LEFT},     {"UP", VK_UP},           {"RIGHT", VK_RIGHT},   {"DOWN", VK_DOWN},
    {"PRIOR", VK_PRIOR},   {"PGUP", VK_PRIOR},      {"NEXT", VK_NEXT},     {"PGDN", VK_NEXT},
    {"HOME", VK_HOME},     {"END", VK_END},         {"INSERT", VK_INSERT}, {"DELETE", VK_DELETE},
    {"SHIFT", VK_SHIFT},   {"CONTROL", VK_CONTROL}, {"CTRL", VK_CONTROL},  {"PAUSE", VK_PAUSE},
    {"PLUS", VK_OEM_PLUS}, {"MINUS", VK_OEM_MINUS},
};

bool EqualNoCase(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper((unsigned char)a[i]) != std::toupper((unsigned char)b[i])) return false;
    return true;
}

// A whole-word integer (decimal, leading zeros allowed, or hexadecimal after 0x) within [lo, hi].
bool ParseInt(const std::string& word, long lo, long hi, int* out) {
    if (word.empty()) return false;
    bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, hex ? 16 : 10);
    if (errno != 0 || end == word.c_str() || *end != 0 || v < lo || v > hi) return false;
    *out = int(v);
    return true;
}

int VirtualKeyOfChar(unsigned char c);

// A virtual key by number or by name: the names above, F1..F12, one letter, or one punctuation
// mark as the key that types it ("+" is the key of "=").
bool ParseVirtualKey(const std::string& word, int* vk) {
    for (const KeyNameRec& k : KEY_NAMES)
        if (EqualNoCase(word, k.name)) {
            *vk = k.vk;
            return true;
        }
    if (word.size() >= 2 && (word[0] == 'F' || word[0] == 'f')) {
        int n = 0;
        if (ParseInt(word.substr(1), 1, 12, &n)) {
            *vk = VK_F1 + n - 1;
            return true;
        }
    }
    if (word.size() == 1 && std::isalpha((unsigned char)word[0])) {
        *vk = std::toupper((unsigned char)word[0]);
        return true;
    }
    if (word.size() == 1 && std::ispunct((unsigned char)word[0])) {
        *vk = VirtualKeyOfChar((unsigned char)word[0]);
        return *vk != 0;
    }
    return ParseInt(word, 0, 255, vk);
}

// A character: one character is itself, anything longer a number (so "key 8 8" is '8', and a
// code below 10 is written as two digits, "08").
bool ParseCharacter(const std::string& word, int* ch) {
    if (word.size() == 1) {
        *ch = (unsigned char)word[0];
        return true;
    }
    return ParseInt(word, 0, 255, ch);
}

bool ParseButton(const std::string& word, int* button) {
    if (EqualNoCase(word, "left"))
        *button = 0;
    else if (EqualNoCase(word, "right"))
        *button = 1;
    else if (EqualNoCase(word, "middle"))
        *button = 2;
    else
        return ParseInt(word, 0, 2, button);
    return true;
}

// The key that types a character, as Windows names it on a US keyboard (shifted marks by the key
// they share: "+" is the key of "=", "_" the key of "-").
int VirtualKeyOfChar(unsigned char c) {
    static constexpr struct {
        char c;
        int vk;
    } punctuation[] = {{';', VK_OEM_1},     {'=', VK_OEM_PLUS},   {',', VK_OEM_COMMA},
                       {'-', VK_OEM_MINUS}, {'.', VK_OEM_PERIOD}, {'/', VK_OEM_2},
                       {'`', VK_OEM_3},     {'[', VK_OEM_4},      {'\\', VK_OEM_5},
                       {']', VK_OEM_6},     {'\'', VK_OEM_7},     {'+', VK_OEM_PLUS},
                       {'_', VK_OEM_MINUS}};
    if (std::isalpha(c)) return std::toupper(c);
    if (std::isdigit(c) || c == ' ') return c;
    if (c == '\n' || c == '\r') return VK_RETURN;
    if (c == '\t') return VK_TAB;
    if (c == '\b') return VK_BACK;
    for (const auto& p : punctuation)
        if (p.c == char(c)) return p.vk;
    return 0;
}

void SplitWords(const std::string& line, std::vector<std::string>* words) {
    std::istringstream in(line);
    std::string w;
    while (in >> w) words->push_back(w);
}

// One line of a script to steps; false with the reason.
bool ParseLine(const std::string& line, int lineNumber, std::vector<StepRec>* out,
               std::string* why) {
    std::vector<std::string> w;
    SplitWords(line, &w);
    if (w.empty() || w[0][0] == '#') return true;
    const std::string& verb = w[0];
    size_t args = w.size() - 1;
    StepRec s{StepKind::Quit, 0, 0, 0, "", lineNumber};
    int v1 = 0, v2 = 0, v3 = 0;
    if (verb == "wait-button") {
        if (args < 1 || args > 2 || !ParseInt(w[1], 0, 65535, &v1) ||
            (args == 2 && !ParseInt(w[2], 0, 65535, &v2)))
            return *why = "needs a button id, or two", false;
        s.kind = StepKind::WaitButton;
        s.a = v1;
        if (args == 2) s.other = v2;
    } else if (verb == "click-button" || verb == "until-button") {
        if (args != 1 || !ParseInt(w[1], 0, 65535, &v1)) return *why = "needs a button id", false;
        s.kind = verb == "click-button" ? StepKind::ClickButton : StepKind::UntilButton;
        s.a = v1;
    } else if (verb == "repeat") {
        if (args != 0) return *why = "takes nothing", false;
        s.kind = StepKind::UntilButton;
        s.a = -1; // the mark where a repeat's steps begin
    } else if (verb == "click" || verb == "move") {
        bool click = verb == "click";
        if (args < 2 || args > (click ? 3u : 2u) || !ParseInt(w[1], 0, 32767, &v1) ||
            !ParseInt(w[2], 0, 32767, &v2) || (args == 3 && !ParseButton(w[3], &v3)))
            return *why = click ? "needs X Y [BUTTON]" : "needs X Y", false;
        s.kind = click ? StepKind::Click : StepKind::Move;
        s.a = v1;
        s.b = v2;
        s.c = v3;
    } else if (verb == "key") {
        if (args < 1 || args > 2 || !ParseVirtualKey(w[1], &v1) ||
            (args == 2 && !ParseCharacter(w[2], &v2)))
            return *why = "needs VK [CHAR]", false;
        s.kind = StepKind::Key;
        s.a = v1;
        s.b = v2;
    } else if (verb == "type") {
        size_t at = line.find("type") + 4;
        if (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        std::string text = line.substr(std::min(at, line.size()));
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
        if (text.empty()) return *why = "needs TEXT", false;
        for (unsigned char c : text)
            out->push_back({StepKind::Key, VirtualKeyOfChar(c), c, 0, "", lineNumber});
        return true;
    } else if (verb == "wait-presents") {
        if (args != 1 || !ParseInt(w[1], 0, 1000000, &v1)) return *why = "needs N", false;
        s.kind = StepKind::WaitPresents;
        s.a = v1;
    } else if (verb == "shot") {
        if (args != 1) return *why = "needs FILE.png", false;
        s.kind = StepKind::Shot;
        s.text = w[1];
    } else if (verb == "poll-cap") {
        // A wait through a long stretch of play (a whole battle of two computer sides).
        if (args != 1 || !ParseInt(w[1], 1, 100000000, &v1)) return *why = "needs N", false;
        gScript.pumpCap = v1;
        return true;
    } else if (verb == "quit") {
        if (args != 0) return *why = "takes nothing", false;
    } else {
        return *why = "unknown step", false;
    }
    out->push_back(s);
    return true;
}

} // namespace

namespace backend::detail {

bool HeadlessPollInput(InputEvent* out) {
    if (gScript.boundary) {
        gScript.boundary = false;
        return false;
    }
    // Steps without messages (a met wait, a shot) pass at once; the bound only guards the loop.
    for (size_t guard = 0; !gScript.steps.empty() && guard < 1000000; ++guard) {
        StepRec& s = gScript.steps.front();
        if (!HeadReady(s)) return false;
        if (s.kind == StepKind::Shot) {
            if (StepLogOn()) std::fprintf(stderr, "headless: shot %s\n", s.text.c_str());
            if (!headless::WriteLastFramePng(s.text.c_str()))
                std::fprintf(stderr, "headless: %s: no frame written\n", s.text.c_str());
            PopStep();
            continue;
        }
        if (s.kind == StepKind::UntilButton) {
            if (!RepeatAgain(s)) PopStep();
            continue;
        }
        if (gScript.phase == 0 && StepLogOn() && !s.logged)
            std::fprintf(stderr, "headless: %s\n", DescribeStep(s).c_str());
        if (!StepMessage(s, gScript.phase, out)) {
            PopStep();
            continue;
        }
        ++gScript.phase;
        InputEvent next;
        if (!StepMessage(s, gScript.phase, &next)) {
            PopStep();
            gScript.boundary = true;
        }
        return true;
    }
    if (!gScript.environmentScript.empty() || gScript.stepsGiven) CountPollAfterScript();
    return false;
}

bool HeadlessScriptActive() {
    return gScript.stepsGiven || !gScript.environmentScript.empty();
}

void ResetHeadlessScript() {
    headless::ButtonLocator keep = gScript.locator;
    gScript = ScriptStateRec{};
    gScript.locator = keep;
}

// A relative `shot` path of the KORVAN_SCRIPT file is taken below KORVAN_START_DIR when that is
// set (./scripts/play sets it to the folder the user started it from, since the game itself runs
// in the game folder), else below the working directory.
void HeadlessLoadScriptFromEnvironment() {
    const char* path = std::getenv("KORVAN_SCRIPT");
    if (path == nullptr || *path == 0) return;
    std::string error;
    const size_t first = gScript.steps.size();
    if (headless::LoadScriptFile(path, &error)) {
        gScript.environmentScript = path;
        gScript.idlePolls = 0;
        const char* start = std::getenv("KORVAN_START_DIR");
        if (start != nullptr && *start != 0) {
            for (size_t i = first; i < gScript.steps.size(); ++i) {
                StepRec& s = gScript.steps[i];
                if (s.kind == StepKind::Shot && !s.text.empty() && s.text[0] != '/')
                    s.text = std::string(start) + "/" + s.text;
            }
        }
        return;
    }
    std::fprintf(stderr, "headless: %s\n", error.c_str());
    backend::Exit(WAIT_FAILURE_EXIT);
}

void HeadlessRequireScript() {
    if (!gScript.environmentScript.empty()) return;
    std::fprintf(stderr,
                 "headless: this program waits for input, and without a display only a script "
                 "can give it: set KORVAN_SCRIPT=FILE, one step a line (see README, Running a "
                 "program headless).\n");
    backend::Exit(WAIT_FAILURE_EXIT);
}

} // namespace backend::detail

namespace headless {

void WaitForButton(int id) {
    Queue({StepKind::WaitButton, id, 0, 0, "", 0});
}

void ClickButton(int id) {
    Queue({StepKind::ClickButton, id, 0, 0, "", 0});
}

void Click(int x, int y, int button) {
    Queue({StepKind::Click, x, y, button, "", 0});
}

void Move(int x, int y) {
    Queue({StepKind::Move, x, y, 0, "", 0});
}

void Key(int vk, int ch) {
    Queue({StepKind::Key, vk, ch, 0, "", 0});
}

void Type(const char* text) {
    if (text == nullptr) return;
    for (const unsigned char* c = (const unsigned char*)text; *c != 0; ++c)
        Key(VirtualKeyOfChar(*c), *c);
}

void WaitPresents(int n) {
    Queue({StepKind::WaitPresents, n < 0 ? 0 : n, 0, 0, "", 0});
}

void Shot(const char* pngPath) {
    Queue({StepKind::Shot, 0, 0, 0, pngPath ? pngPath : "", 0});
}

void Quit() {
    Queue({StepKind::Quit, 0, 0, 0, "", 0});
}

int PendingSteps() {
    return int(gScript.steps.size());
}

bool LoadScriptText(const std::string& text, std::string* error) {
    std::vector<StepRec> parsed;
    std::istringstream in(text);
    std::string line;
    long repeatAt = -1; // where the open repeat's steps begin in parsed
    int repeatLine = 0;
    std::string repeatText;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string why;
        const size_t before = parsed.size();
        if (ParseLine(line, number, &parsed, &why) && parsed.size() > before &&
            parsed.back().kind == StepKind::UntilButton) {
            // A repeat's steps run once, then again for as long as the until-button's button
            // does not show.
            StepRec mark = std::move(parsed.back());
            parsed.pop_back();
            if (mark.a < 0 && repeatAt >= 0) {
                why = "a repeat inside a repeat";
            } else if (mark.a < 0) {
                repeatAt = long(parsed.size());
                repeatLine = number;
                repeatText = line;
            } else if (repeatAt < 0) {
                why = "no repeat before it";
            } else {
                mark.body.assign(parsed.begin() + repeatAt, parsed.end());
                if (mark.body.empty()) why = "a repeat of no steps";
                parsed.push_back(std::move(mark));
                repeatAt = -1;
            }
        }
        if (!why.empty()) {
            if (error) *error = "script line " + std::to_string(number) + ": " + why + ": " + line;
            return false;
        }
    }
    if (repeatAt >= 0) {
        if (error)
            *error = "script line " + std::to_string(repeatLine) +
                     ": a repeat without until-button: " + repeatText;
        return false;
    }
    for (StepRec& s : parsed) Queue(std::move(s));
    return true;
}

bool LoadScriptFile(const char* path, std::string* error) {
    std::ifstream file(path ? path : "", std::ios::binary);
    if (!file) {
        if (error) *error = std::string("cannot open script ") + (path ? path : "");
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (LoadScriptText(text.str(), error)) return true;
    if (error) *error = std::string(path) + ": " + *error;
    return false;
}

void SetPumpCap(int polls) {
    gScript.pumpCap = polls < 1 ? 1 : polls;
}

void SetButtonLocator(ButtonLocator locator) {
    gScript.locator = locator;
}

} // namespace headless
