// The launcher's one way to the shared table of the settings file: its keys, sections, defaults,
// ranges and factory values. Every file of the launcher includes the table through here.
#pragma once

#include "platform/ini/settings_keys.h"
