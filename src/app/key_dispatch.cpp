#include "app/key_dispatch.h"

#include <algorithm>
#include <array>

#include "app/key_table.h"
#include "commands/mouse_input.h"
#include "editor/typing.h"
#include "frame/document_store.h"
#include "frame/editor.h"

namespace {

const KeyCommand* FirstRowHolding(Key key) {
  for (const KeyCommand& row : KeyTable())
    if (std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end()) return &row;
  return nullptr;
}

// A typed key is looked up two or three times, so the row of each character and each
// extended key is found once, at the first key.
const KeyCommand* CommandOf(Key key) {
  struct Rows {
    std::array<const KeyCommand*, 256> ofChar{}, ofScan{};
  };
  static const Rows rows = [] {
    Rows found;
    for (int code = 0; code < 256; ++code) {
      const auto c = static_cast<uint8_t>(code);
      found.ofChar[c] = c == 0 ? nullptr : FirstRowHolding(Key::Character(c));
      found.ofScan[c] = FirstRowHolding(Key::Extended(c));
    }
    return found;
  }();
  if (key.IsExtended()) return rows.ofScan[key.Scan];
  return key.Scan == 0 ? rows.ofChar[key.Char] : FirstRowHolding(key);
}

}  // namespace

bool TypesIntoText(Key key) { return !key.IsExtended() && CommandOf(key) == nullptr; }

Next DispatchKey(Editor& ed) {
  if (!ed.LastKey && !ed.LastMouse) return Next::WaitForKeys;
  ed.CursorRow = static_cast<int16_t>(ed.screen.ScreenRow());
  ed.CursorCol = static_cast<int16_t>(ed.screen.ScreenCol());
  ed.CurrentLine = static_cast<int16_t>(ed.TopOffset + ed.CursorRow);
  if (ed.LastMouse) return MouseInput(ed);
  // Keys on the reserve lines at the end of the store are refused before the line is read.
  if (ed.CurrentLine > LastUsableLine(ed)) {
    ed.Beep();
    return Next::Home;
  }
  ed.LineLength = static_cast<int16_t>(ed.TextLines(ed.CurrentLine).size());
  ed.LineColourCode = static_cast<int16_t>(FirstColourByte(ed.ColourLines(ed.CurrentLine)));
  if (ed.LastKey->IsExtended()) ed.ScanCode = ed.LastKey->Scan;
  return DispatchTableKey(ed);
}

Next DispatchTableKey(Editor& ed) {
  const Key key = *ed.LastKey;
  // No key acts on a line the page does not show: a cursor found below it goes back to the
  // last row and the key is dropped.
  if (ed.CursorRow > LastEditRow) {
    ed.CursorRow = LastEditRow;
    ed.screen.Locate(LastEditRow, 1);
    return Next::WaitForKeys;
  }
  if (!key.IsExtended()) ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  if (const KeyCommand* command = CommandOf(key)) return command->handler(ed);
  if (!key.IsExtended()) return TypeCharacterKey(ed);
  ed.Beep();  // a key this program gives no meaning
  return Next::WaitForKeys;
}
