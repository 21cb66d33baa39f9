// The headless backend's harness: what tests (and KORVAN_SCRIPT runs) use to drive a program
// without a display. Input is queued as script steps that backend::PollInput hands out one by one,
// so a test queues its steps before it calls the screen and the screen's own polling consumes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace headless {

// Back to a fresh state: virtual clock 0, no steps, no frame, empty logs, no hooks but the
// locator, pump cap 20000.
void Reset();

// --- Steps (consumed in order from backend::PollInput) ---------------------------------------
// Waiting steps hold the queue until their condition holds; a wait that sees more than the pump
// cap of polls fails: the failure is printed naming the step (and its script line) and the
// process exits with code 97 through backend::Exit. So does a program that goes on polling for
// input past the cap after the last step a test queued (a screen waiting for a click that will
// never come): every wait of a test is bounded by the polls, never by the clock.
// A button step waits until the button with this command id shows in the frame presented last as
// a person sees it: on an open menu, drawn, not covered by another button or a pane drawn over
// it, its centre on the screen. Its failure names the button and what was wrong with it.
void WaitForButton(int id); // until the button shows
void ClickButton(int id);   // waits for it, then moves there and left-clicks its centre
void Click(int x, int y, int button = 0); // 0 left, 1 right, 2 middle; frame coordinates
void Move(int x, int y);
void Key(int vk, int ch = 0);   // WM_KEYDOWN vk, then WM_CHAR ch when ch != 0
void Type(const char* text);    // a key (with its character) per character
void WaitPresents(int n);       // until n more frames were presented
void Shot(const char* pngPath); // writes the last presented frame
void Quit();                    // posts WM_CLOSE to the program's window
// Steps not yet consumed.
int PendingSteps();

// Script file or text: one step a line (wait-button ID [ID], click-button ID, click X Y [BUTTON],
// move X Y, key VK [CHAR], type TEXT, wait-presents N, shot FILE.png, quit, repeat,
// until-button ID); blank lines and lines starting with # are skipped. A wait-button of two ids
// waits until either shows. The steps from repeat to until-button ID run once, then again for as
// long as button ID does not show when the until-button is reached (at most 1000 rounds), so a
// script can play on to a screen that comes after a number of turns it does not know. VK is a number (decimal, or hexadecimal after 0x) or a
// name: ESC, RETURN (ENTER), BACK, TAB, SPACE, LEFT, UP, RIGHT, DOWN, PRIOR (PGUP), NEXT (PGDN),
// HOME, END, INSERT, DELETE, SHIFT, CONTROL, PAUSE, PLUS, MINUS, F1..F12, one letter, or one
// punctuation mark (the key that types it: "+" is PLUS). CHAR is one character
// taken as itself, or a number of two or more digits ("08" for Backspace). BUTTON is 0/left,
// 1/right or 2/middle. TEXT is the rest of the line. Nothing is queued when a line is bad; the
// message names the line.
bool LoadScriptFile(const char* path, std::string* error);
bool LoadScriptText(const std::string& text, std::string* error);
// Polls a wait may take before it fails.
void SetPumpCap(int polls);

// The screen toolkit tells the harness where buttons are: true with the centre, in frame
// coordinates, of the button with this command id as it shows in the frame presented last; false
// with the reason a person could not click it.
using ButtonLocator = bool (*)(int id, int* centreX, int* centreY, std::string* why);
void SetButtonLocator(ButtonLocator locator);

// --- Captured output --------------------------------------------------------------------------
// The last presented frame (8-bit indices, width * height bytes, no padding) and its palette.
const std::vector<uint8_t>& LastFrame(int* width, int* height);
const std::vector<uint8_t>& LastPalette(); // 768 bytes
bool WriteLastFramePng(const char* path);
// Called after every frame presented (LastFrame is that frame); none after Reset. While it is
// set every frame asked for goes out at once, as while a script runs.
using FrameHook = void (*)();
void SetFrameHook(FrameHook hook);
// Message boxes shown, as "caption: text".
const std::vector<std::string>& MessageBoxLog();
// Empties the message box and line logs (a fuzz target's millions of inputs would fill them).
void ClearLogs();
// Sounds played, as "channel path volume"; headless sounds finish at the next poll.
const std::vector<std::string>& SoundLog();
// The volume (1/100 dB) a channel was last given by PlaySound or SetSoundVolume; 0 after Reset.
int SoundVolume(int channel);
// Plays as a machine without a sound device until Reset: every sound fails, the first says so.
void SetNoSoundDevice(bool missing);
// Free lines other modules log for tests (the message pane writes its lines here).
void LogLine(const std::string& line);
const std::vector<std::string>& Lines();

// --- Exit ----------------------------------------------------------------------------------------
// With a hook set, backend::Exit calls it instead of ending the process; the hook must not return
// (a test hook throws headless::ExitCalled, which the test catches).
struct ExitCalled {
    int code;
};
using ExitHook = void (*)(int code);
void SetExitHook(ExitHook hook);
[[noreturn]] void ThrowingExitHook(int code); // throws ExitCalled{code}

// Keys held down now, for backend::KeyDown (tests press Shift with this).
void SetKeyDown(int vk, bool down);

// --- Window, cursor and picture state ------------------------------------------------------------
// The window backend::OpenWindow opened last; false when none is open.
bool WindowState(int* width, int* height, bool* fullscreen, std::string* title);
// Times backend::OpenWindow opened or changed the window since Reset.
int WindowOpenCount();
// The cursor id set last (CURSOR_ARROW after Reset), and the size of the window icon
// (0 x 0 when none was given).
int CurrentCursor();
void WindowIconSize(int* width, int* height);
// Pictures shown by backend::ShowPicture, as "path maxMs"; the clock moves on by maxMs.
const std::vector<std::string>& PictureLog();

} // namespace headless
