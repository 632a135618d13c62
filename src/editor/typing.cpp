#include "editor/typing.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "editor/autosave_step.h"
#include "editor/line_operations.h"
#include "editor/page_display.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/pc_colour.h"

namespace {


uint8_t ColourAt(std::string_view colours, int col) {
  if (col < 1 || col > static_cast<int>(colours.size())) throw ErrorNumber{Errors::IllegalArgument};
  return static_cast<uint8_t>(colours[static_cast<std::size_t>(col - 1)]);
}

void WriteChar(Editor& ed, char c) { ed.screen.Write(std::string_view(&c, 1)); }

void ClearInsertMark(Editor& ed) {
  ed.screen.Locate(StatusRow, InsertMarkColumn);
  ed.screen.Write(" ");
}

// From the column where the character went in to the end of the lengthened line.
void RepaintFromCursor(Editor& ed, int oldLength) {
  const std::string_view text = ed.TextLines(ed.CurrentLine);
  const std::string_view colours = ed.ColourLines(ed.CurrentLine);
  const auto from = static_cast<std::size_t>(ed.CursorCol - 2);
  const auto count = static_cast<std::size_t>(oldLength + 1) - from;
  ed.screen.WriteColoured(text.substr(from, count), colours.substr(std::min(from, colours.size()), count),
                          ed.screen.Background());
}

// No room for the line that a split or a push needs: the character inserted last, in
// `column`, is taken out again, so the line keeps its 80 characters and nothing is lost.
// Column 0: nothing was inserted (the line was longer than 80 before insert mode began), and
// the line stays as it is.
Next TakeBackInsertion(Editor& ed, int column) {
  const int line = ed.CurrentLine;
  if (IsUniform(FirstColourByte(ed.ColourLines(line)))) ed.ColourLines.Edit(line, [](std::string& uniform) { uniform.resize(1); });
  if (column > 0) {
    const auto at = static_cast<std::size_t>(column - 1);
    ed.TextLines.Edit(line, [&](std::string& text) { text.erase(at, 1); });
    const std::string_view colours = ed.ColourLines(line);
    if (!IsUniform(FirstColourByte(colours)) && colours.size() > at)
      ed.ColourLines.Edit(line, [&](std::string& perCharacter) { perCharacter.erase(at, 1); });
  }
  ClearInsertMark(ed);
  ed.screen.ShowCursor(CursorShape::Normal);
  return Next::Home;
}

// The line is longer than 80 characters: the part from the cursor on moves to a new line
// below, one column to the left of where it stood. A line that grew to 81 by one insertion
// moves its last 80 characters; a longer one (a merged line) moves its whole tail, so that
// nothing before the tail is lost. `pending` is the key that ended the insertion; nothing
// when a mouse report in LastMouse did.
Next SplitLongLine(Editor& ed, std::optional<Key> pending, bool inserted) {
  const int16_t topBefore = ed.TopOffset;
  if (!OpenLineBelowInner(ed)) return TakeBackInsertion(ed, inserted ? ed.CursorCol - 1 : 0);
  // On the last page row the insertion moved the page on; the split keeps it, so the cursor
  // stays on the shortened line as on every other row.
  ed.TopOffset = topBefore;
  const std::string_view current = ed.TextLines(ed.CurrentLine);
  const auto blanks = static_cast<std::size_t>(std::max(ed.CursorCol - 2, 0));
  ed.TextLines.Set(ed.CurrentLine + 1, std::string(blanks, ' ') + std::string(
                                           current.substr(std::min(current.size(), static_cast<std::size_t>(ed.CursorCol - 1)))));
  ed.TextLines.Edit(ed.CurrentLine, [&](std::string& text) { text.resize(static_cast<std::size_t>(ed.CursorCol - 1)); });
  RedrawScreen(ed);
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  ed.LastKey = pending;
  return Next::Dispatch;
}

// A character inserted in column 80 is the last insert mode can take: the cursor has no
// column to go on to. Insert mode ends with the cursor on that character; what the insertion
// pushed past column 80 moves to a new line below, as a split does, unless it is only blanks.
Next EndInsertInLastColumn(Editor& ed, bool perCharacter) {
  const std::string pushed(ed.TextLines(ed.CurrentLine).substr(MaxLineLength));
  const bool movesDown = pushed.find_first_not_of(' ') != std::string::npos;
  const int16_t topBefore = ed.TopOffset;
  if (movesDown && !OpenLineBelowInner(ed)) return TakeBackInsertion(ed, MaxLineLength);
  ed.TopOffset = topBefore;
  ed.ColourLines.Edit(ed.CurrentLine, [&](std::string& colours) {
    colours.resize(perCharacter ? std::min<std::size_t>(colours.size(), MaxLineLength) : 1);
  });
  const std::string_view colours = ed.ColourLines(ed.CurrentLine);
  ed.TextLines.Edit(ed.CurrentLine, [](std::string& text) { text.resize(MaxLineLength); });
  if (movesDown) {
    // One column to the left of where it would have stood: from column 80 on.
    ed.TextLines.Set(ed.CurrentLine + 1, std::string(MaxLineLength - 1, ' ') + pushed.substr(0, 1));
    ed.ColourLines.Set(ed.CurrentLine + 1, colours);
  }
  ClearInsertMark(ed);
  RedrawScreen(ed);
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  ed.screen.ShowCursor(CursorShape::Normal);
  return Next::TopOfLoop;
}

}  // namespace

void TypeChar(Editor& ed, uint8_t k) {
  const int line = ed.CurrentLine;
  const bool perCharacter = !IsUniform(ed.LineColourCode);
  const int d = ed.CursorCol - ed.LineLength;
  ed.TextLines.Edit(line, [&](std::string& text) {
    if (d < 1) {
      text[static_cast<std::size_t>(ed.CursorCol - 1)] = static_cast<char>(k);
      return;
    }
    text.append(static_cast<std::size_t>(d - 1), ' ');
    text += static_cast<char>(k);
  });
  if (d >= 1 && perCharacter)
    ed.ColourLines.Edit(line, [&](std::string& colours) { colours.append(static_cast<std::size_t>(d), NewTextColour); });
  if (ed.CursorRow == LastEditRow && ed.CursorCol > LastRowWarningColumn) ed.Beep();
  if (perCharacter)
    ed.screen.SetColour(ColourAt(ed.ColourLines(line), ed.CursorCol));
  else
    SetLineColour(ed);
  WriteChar(ed, static_cast<char>(k));
}

Next EraseToEnd(Editor& ed) {
  if (ed.LineLength < ed.CursorCol) return Next::WaitForKeys;
  ed.screen.Locate(ed.CursorRow, 1);
  ed.screen.Write(std::string(MaxLineLength, ' '));
  ed.screen.Locate(ed.CursorRow, 1);
  const int line = ed.CurrentLine;
  if (ed.CursorCol == 1) {
    ed.TextLines.Set(line, BlankLine);
    ed.ColourLines.Set(line, UniformColour(ed.DefaultColourCode));
    return Next::WaitForKeys;
  }
  const auto kept = static_cast<std::size_t>(ed.CursorCol - 1);
  ed.TextLines.Edit(line, [&](std::string& text) { text.resize(kept); });
  const std::string_view text = ed.TextLines(line);
  if (!IsUniform(ed.LineColourCode)) {
    if (ed.ColourLines(line).size() > kept) ed.ColourLines.Edit(line, [&](std::string& colours) { colours.resize(kept); });
    ed.LineLength = static_cast<int16_t>(kept);
    const int16_t col = ed.CursorCol;
    ed.CursorCol = 1;
    RepaintTail(ed);
    ed.CursorCol = col;
  } else {
    SetLineColour(ed);
    ed.screen.Write(text);
  }
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return Next::WaitForKeys;
}

Next DeleteChar(Editor& ed) {
  if (ed.LineLength < ed.CursorCol) return Next::WaitForKeys;
  const auto at = static_cast<std::size_t>(ed.CursorCol - 1);
  ed.TextLines.Edit(ed.CurrentLine, [&](std::string& text) { text.erase(at, 1); });
  ed.screen.HideCursor();
  if (!IsUniform(ed.LineColourCode)) {
    // An empty colour string is a broken line, which the next redraw would erase: the line
    // keeps the colour of its last character as one uniform code instead.
    ed.ColourLines.Edit(ed.CurrentLine, [&](std::string& colours) {
      if (colours.size() == 1 && at == 0) colours = UniformColour(UniformBase + static_cast<uint8_t>(colours[0]));
      else if (colours.size() > at) colours.erase(at, 1);
    });
    --ed.LineLength;
    RepaintTail(ed);
  } else {
    SetLineColour(ed);
    ed.screen.Write(std::string_view(ed.TextLines(ed.CurrentLine)).substr(at));
  }
  ed.screen.Write(" ");
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  ed.screen.ShowCursor();
  return Next::WaitForKeys;
}

Next TypeCharacterKey(Editor& ed) {
  // A character in column 80 of the last row takes the cursor on to the next line.
  if (ed.CursorRow == LastEditRow && ed.CursorCol == MaxLineLength && !PageCanMoveOn(ed)) {
    ed.Beep();
    return Next::WaitForKeys;
  }
  TypeChar(ed, ed.LastKey->Char);
  if (ed.screen.ScreenRow() > LastEditRow) MovePageOn(ed);
  return AutoSaveStep(ed);
}

Next RefuseUnstorableByte(Editor& ed) {
  ed.Beep();
  return Next::WaitForKeys;
}

Next InsertKey(Editor& ed) {
  constexpr int InsertMarkColour = PcColour::Blinking + PcColour::LightGrey;
  ed.screen.Locate(StatusRow, InsertMarkColumn);
  ed.screen.SetColour(InsertMarkColour);
  ed.screen.Write("i");
  ed.screen.SetColour(ed.ScreenColour);
  ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  return InsertMode(ed);
}

Next InsertMode(Editor& ed) {
  if (ed.CursorCol > MaxLineLength - 1) return Next::WaitForKeys;
  ed.screen.SetCursorShape(CursorShape::Insert);
  for (bool inserted = false;; inserted = true) {
    // A mouse report ends the insertion as a key that is not text does.
    const std::optional<Key> ik = NextKeyOrMouse(ed);
    const int line = ed.CurrentLine;
    const std::string_view colours = ed.ColourLines(line);
    ed.LineLength = static_cast<int16_t>(ed.TextLines(line).size());
    if (ed.LineLength < ed.CursorCol) {
      ClearInsertMark(ed);
      ed.screen.Locate(ed.CursorRow, ed.CursorCol);
      return Next::TopOfLoop;
    }
    int c = FirstColourByte(colours);
    const bool perCharacter = !IsUniform(c);
    if (perCharacter) {
      c = ColourAt(colours, ed.CursorCol);
    } else {
      c -= UniformBase;
      ed.ColourLines.Set(line, std::string(static_cast<std::size_t>(ed.LineLength), colours[0]));
    }
    if (ed.LineLength > MaxLineLength) return SplitLongLine(ed, ik, inserted);
    if (!ik || ik->IsExtended() || ik->Char < 32 || ik->Char > 126) {
      ed.LastKey = ik;  // none for a mouse report, which LastMouse holds
      ClearInsertMark(ed);
      if (!perCharacter && FirstColourByte(ed.ColourLines(line)) == c + UniformBase)
        ed.ColourLines.Edit(line, [](std::string& uniform) { uniform.resize(1); });
      ed.screen.Locate(ed.CursorRow, ed.CursorCol);
      ed.screen.ShowCursor(CursorShape::Normal);
      return Next::Dispatch;
    }
    const auto at = static_cast<std::size_t>(ed.CursorCol - 1);
    ed.TextLines.Edit(line, [&](std::string& inserted) { inserted.insert(at, 1, static_cast<char>(ik->Char)); });
    if (perCharacter) ed.ColourLines.Edit(line, [&](std::string& inserted) { inserted.insert(at, 1, inserted[at]); });
    if (ed.CursorCol == MaxLineLength) return EndInsertInLastColumn(ed, perCharacter);
    const int oldLength = ed.LineLength;
    if (perCharacter) {
      ++ed.CursorCol;
      RepaintFromCursor(ed, oldLength);
    } else {
      ed.screen.SetColour(c);
      ed.screen.Write(ed.TextLines(line).substr(at));
      ++ed.CursorCol;
    }
    ed.screen.Locate(ed.CursorRow, ed.CursorCol);
  }
}
