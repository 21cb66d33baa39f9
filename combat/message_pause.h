// The pause after a battle message, set by the message-speed preference.
#pragma once

void PauseForMessage();
