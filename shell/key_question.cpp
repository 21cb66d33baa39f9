// One key's answer to a question (see key_question.h).
#include "shell/key_question.h"

#include "platform/vfx/vfx.h"
#include "shell/input.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Asks a one-key question in a pane and returns the answer, presenting the printed text before it
// waits so that the player sees what is asked.
int AskKeyInPane(int slot, int wipeColour, int x, int y, const char* question) {
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = slot;
    if (gPanes[slot]) VfxWipePane(gPanes[slot], wipeColour);
    PrintTextAt(x, y, "%s", question);
    PumpAndPresent();
    RestoreTextState(saved);
    return WaitForAnswerKey();
}

int WaitForAnswerKey() {
    int key = TakeKeyOrClick();
    // 'Y' and 'y' both give 'y'; 0 and digits pass unchanged.
    if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
    return key;
}
