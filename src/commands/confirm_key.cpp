/*
 * Passes Confirm's answer on to the caller, beeping on refusal.
 */
#include "commands/confirm_key.h"

#include "frame/editor.h"
#include "frame/message_ops.h"

bool ConfirmOrBeep(Editor& ed, std::string_view text) {
  if (Confirm(ed, text)) return true;
  ed.Beep();
  return false;
}
