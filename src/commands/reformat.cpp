#include "commands/reformat.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/block_marks.h"
#include "editor/line_operations.h"
#include "files/line_file.h"
#include "files/work_files.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/message_ops.h"
#include "frame/short_name.h"

namespace {

using Lines = std::vector<std::string>;

// Stands in the work files for a paragraph break; never part of the document.
const std::string ParagraphMark = "@*@";

struct Margins {
  int left, right;  // a line is filled up to `right` characters, its last word's space counted
};

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string::npos; }

// Pass 1: each word of the block with the one space after it, and a mark for each blank or "~"
// line but a blank first one. A line of 80 characters or more that ends inside a word (typing
// ran on into the next line) leaves that word without a space, so it joins the next line's first.
Lines SplitIntoWords(const Editor& ed) {
  Lines words;
  for (int i = ed.BlockStart; i <= ed.BlockEnd; ++i) {
    std::string s(ed.TextLines(i));
    if (IsBlank(s)) {
      if (i != ed.BlockStart) words.push_back(ParagraphMark);
      continue;
    }
    if (s.front() == '~') {
      words.push_back(ParagraphMark);
      continue;
    }
    const bool cutAtEdge = s.size() >= MaxLineLength && s.back() != ' ' && i != ed.BlockEnd;
    if (!cutAtEdge && s.back() != ' ') s += ' ';
    for (;;) {
      s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
      const std::size_t space = s.find(' ');
      if (s.size() == 1 || space == std::string::npos || space + 1 == s.size()) {
        words.push_back(s);
        break;
      }
      words.push_back(s.substr(0, space + 1));
      s.erase(0, space + 1);
    }
  }
  return words;
}

// The length a line will have in the document, without the space after its last word.
std::size_t ShownLength(std::string_view line) { return line.size() - (!line.empty() && line.back() == ' '); }

// Pass 2: the words filled into lines that begin with the indent. A word too long for the
// margins stands alone on its line; one that would not even fit in 80 columns is cut there
// and goes on, indented, on the next lines.
Lines FillLines(const Lines& words, Margins margins) {
  const std::string indent(static_cast<std::size_t>(margins.left - 1), ' ');
  const auto right = static_cast<std::size_t>(margins.right);
  Lines lines;
  std::string line = indent;
  bool holdsWord = false;
  auto startLine = [&] {
    line = indent;
    holdsWord = false;
  };
  for (const std::string& word : words) {
    if (word == ParagraphMark) {
      if (holdsWord) lines.push_back(line);
      lines.push_back(ParagraphMark);
      startLine();
    } else if (word.empty()) {
      continue;  // several spaces at a line's end: adds nothing
    } else if (line.size() + word.size() < right) {
      line += word;
      holdsWord = true;
    } else if (line.size() + word.size() == right) {
      lines.push_back(line + word);
      startLine();
    } else {
      if (holdsWord) lines.push_back(line);
      line = indent + word;
      holdsWord = true;
      while (ShownLength(line) > MaxLineLength) {
        lines.push_back(line.substr(0, MaxLineLength));
        line = indent + line.substr(MaxLineLength);
      }
    }
  }
  if (holdsWord) lines.push_back(line);
  return lines;
}

// One sweep from the left margin: each space found is doubled, and the search goes on three
// columns after it, until the line reaches the right margin or no space is left.
void Justify(std::string& line, Margins margins) {
  auto from = static_cast<std::size_t>(margins.left - 1);
  while (line.size() < static_cast<std::size_t>(margins.right)) {
    const std::size_t space = line.find(' ', from);
    if (space == std::string::npos) break;
    line.insert(space, 1, ' ');
    from = space + 3;
  }
}

// Pass 3: a mark inside the text becomes one blank line, a mark that ends the text or comes
// before another mark is dropped; with justification every line but a paragraph's last is padded.
Lines FinalLines(const Lines& filled, Margins margins, bool justify) {
  Lines lines;
  for (std::size_t i = 0; i < filled.size(); ++i) {
    std::string line = filled[i];
    const bool endsParagraph = i + 1 == filled.size() || filled[i + 1] == ParagraphMark;
    if (!endsParagraph && line == ParagraphMark)
      line = " ";
    else if (!endsParagraph && justify)
      Justify(line, margins);
    if (line != ParagraphMark) lines.push_back(std::move(line));
  }
  return lines;
}

// Through a work file: written whole, and the next pass reads what it holds.
Lines ThroughFile(Disk& disk, const std::string& name, const Lines& lines) {
  WriteLines(disk, name, lines);
  LinesRead back = ReadLines(disk, name, lines.size());
  if (!back.complete || back.lines.size() != lines.size()) throw ErrorNumber{Errors::ReadPastEnd};
  return std::move(back.lines);
}

// Pass 4: the final lines in place of the block's, without the space after their last word;
// room is made after the block as F3 makes it, or the block's surplus lines are removed.
void PutBack(Editor& ed, const Lines& lines) {
  const int blockLength = ed.BlockEnd - ed.BlockStart + 1;
  if (lines.size() > static_cast<std::size_t>(ed.Capacity)) throw ErrorNumber{Errors::LinesDoNotFit};
  const int count = static_cast<int>(lines.size());
  if (count > blockLength && !MakeRoomBelow(ed, ed.BlockEnd, count - blockLength))
    throw ErrorNumber{Errors::LinesDoNotFit};
  for (int i = 0; i < count; ++i) {
    std::string text = lines[static_cast<std::size_t>(i)];
    if (!text.empty() && text.back() == ' ') text.pop_back();
    ed.TextLines.Set(ed.BlockStart + i, text);
    ed.ColourLines.Set(ed.BlockStart + i, UniformColour(ed.DefaultColourCode));
  }
  if (count < blockLength) {
    ed.BlockStart = static_cast<int16_t>(ed.BlockStart + count);
    DeleteBlockLines(ed);
  }
}

}  // namespace

Next ReformatBlock(Editor& ed) {
  if (!Confirm(ed, "fix ")) return Next::WaitForKeys;
  if (!CheckBlock(ed)) return Next::Restart;
  // No line is made longer than the 80 columns, whatever the customised margin.
  const int right = std::min(ed.BlockEndCol < 2 ? int{ed.ReformatRightMargin} : int{ed.BlockEndCol}, MaxLineLength + 1);
  const Margins margins{std::max<int>(ed.BlockStartCol, 1), right};
  if (margins.left >= margins.right) return Next::Restart;
  const std::string wordsName = WorkFileName("WRK"), filledName = WorkFileName("WRKO"),
                    finalName = WorkFileName("WRKOO");
  const WorkFiles work(ed.disk, {wordsName, filledName, finalName});
  const Lines words = ThroughFile(ed.disk, wordsName, SplitIntoWords(ed));
  const Lines filled = ThroughFile(ed.disk, filledName, FillLines(words, margins));
  const Lines final = ThroughFile(ed.disk, finalName, FinalLines(filled, margins, ed.ReformatJustify != 0));
  PutBack(ed, final);
  ClearBlockMarks(ed);
  return Next::Restart;
}
