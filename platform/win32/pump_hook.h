// A routine the message pump calls each time it gathers messages, before it serves them. The
// sound channels register theirs here, so the pump posts their "finished" messages without the
// window layer depending on them.
#pragma once

// Replaces the hook (nullptr: none). One hook at a time.
void SetPumpHook(void (*hook)());
