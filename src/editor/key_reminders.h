// Which key a column of a key-help row stands for, read from the reminder text itself: a key
// name ("F8", "Alt-F10", "Ins"; after a leading "Shift+", "Ctrl+" or "Alt+" the names take
// that modifier) and the words after it up to the next key name. A range or list of keys
// ("F1-F5", "1-4,6,7") gives each named key its own characters, and its words one each when
// there are as many words as keys; a word shared by several keys stands for none.
#pragma once
#include <optional>
#include <string_view>

#include "frame/key.h"

// The key at `col` (from 1) of a row showing `reminders`; nothing between reminders.
std::optional<Key> ReminderKeyAt(std::string_view reminders, int col);
