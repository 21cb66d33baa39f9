// Line input and number prompts: a modal line editor over gLastKey that echoes the text in the
// current text pane and presents every pass, and the four number prompts built on it.
#pragma once

#include <cstdint>

constexpr int16_t PROMPT_CANCELLED = -9999;
constexpr int INPUT_TEXT_LIMIT = 119; // characters, whatever the buffer's size
constexpr int PROMPT_BUFFER_SIZE = 120;

// Edits buffer (maxLength bytes, terminator included) at (x, y) of the current text pane until
// Enter or Esc; Esc empties it. clearFirst 1 starts from an empty buffer, 0 behind its text.
char* InputText(int slot, char* buffer, int clearFirst, int maxLength, int x, int y);
// The same with every character echoed as an asterisk (passwords).
char* InputTextMasked(int slot, char* buffer, int clearFirst, int maxLength, int x, int y);
// Masked entry into an emptied buffer; false when left with Esc (the buffer is then empty).
bool InputPasswordText(int slot, char* buffer, int maxLength, int x, int y);
char* InputTextAtCursor(int slot, char* buffer, int clearFirst, int maxLength);
// Echoes "prompt text" each pass; false when left with Esc (the buffer is then empty).
bool InputTextWithPrompt(int slot, char* buffer, const char* prompt, int clearFirst, int maxLength,
                         int x, int y);

// Decimal text as atoi reads it (leading blanks and a sign, up to the first non-digit; 0 for
// none), saturated at the 32-bit limits instead of overflowing.
int32_t ParseInt(const char* text);
// In the slot's pane wiped to colour 12: Esc gives PROMPT_CANCELLED, else the number held to
// -32768..32767.
int16_t PromptNumber(int slot, const char* prompt);
// As PromptNumber; Esc gives 0 and the value is held to 0..65535.
uint16_t PromptUnsigned(int slot, const char* prompt);
// The default stands ready to be edited behind the prompt; Esc gives 0.
int16_t PromptNumberDefault(int slot, const char* prompt, int16_t value);
// As PromptNumberDefault, held to 0..255.
uint8_t PromptByteDefault(int slot, const char* prompt, int value);

// The editors' forms: false when left with Esc, so that a cancel changes nothing; otherwise the
// text typed read as ParseInt reads it. EditNumber starts from an empty entry, EditNumberDefault
// from the value, written out ready to edit.
bool EditNumber(int slot, const char* prompt, int32_t* value);
bool EditNumberDefault(int slot, const char* prompt, int value, int32_t* typed);
