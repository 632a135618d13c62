#include "commands/confirm_key.h"

#include "frame/editor.h"
#include "frame/message_ops.h"

bool ConfirmOrBeep(Editor& ed, const std::string& text) {
  ed.ConfirmText = text;
  Confirm(ed);
  if (!ed.Confirmed) ed.Beep();
  return ed.Confirmed;
}
