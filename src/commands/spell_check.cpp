#include "commands/spell_check.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "commands/colour_strings.h"
#include "commands/spelling_words.h"
#include "editor/page_display.h"
#include "files/line_file.h"
#include "frame/checked_int.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/line_input.h"
#include "frame/message_file.h"
#include "frame/message_ops.h"
#include "frame/pc_colour.h"
#include "frame/spelling.h"
#include "frame/editor_undo.h"

namespace {

constexpr std::size_t SuggestionsShown = 5;
// Far more words than anybody adds by hand; a longer file is read this far.
constexpr std::size_t MostPersonalWords = 100000;

void LearnPersonalWords(Editor& ed, Speller& speller) {
  try {
    for (std::string word : ReadLines(ed.disk, PersonalWordList, MostPersonalWords).lines) {
      word.erase(word.find_last_not_of(" \t\r") + 1);
      word.erase(0, word.find_first_not_of(" \t"));
      if (!word.empty()) speller.Learn(word);
    }
  } catch (const ErrorNumber& error) {
    if (error.number != 53) throw;  // no list yet
  }
}

// The speller, opened by the first Alt-K; false after saying that there is no dictionary.
bool SpellerReady(Editor& ed) {
  if (ed.speller) return true;
  const auto setting = ed.ExtraSettings.find("SPELL");
  const std::string wanted = setting == ed.ExtraSettings.end() ? "" : setting->second;
  const std::string language = ed.dictionaries ? ed.dictionaries->Resolve(wanted) : (wanted.empty() ? "en_US" : wanted);
  std::shared_ptr<Speller> speller;
  if (ed.dictionaries) speller = ed.dictionaries->Open(language);
  if (!speller) {
    ClearMessageRow(ed);
    ed.screen.Write(MessageWith(ed, NoDictionaryRecord, language).substr(0, Screen::Cols - 1));
    WaitKey(ed);
    return false;
  }
  LearnPersonalWords(ed, *speller);
  ed.speller = std::move(speller);
  return true;
}

void AddPersonalWord(Editor& ed, const std::string& word) {
  auto file = ed.disk.OpenWrite(PersonalWordList, WriteMode::Append);
  file->Write(word + "\n");
  file->Commit();
  ed.speller->Learn(word);
}

// The word on the page in reverse: each character dark on its own colour.
void ShowWordReversed(Editor& ed, int row, std::string_view text, std::string_view colours, WordPlace word) {
  const bool uniform = IsUniform(FirstColourByte(colours));
  for (std::size_t i = word.at; i < word.at + word.length; ++i) {
    const int colour = uniform ? FirstColourByte(colours) - UniformBase
                               : (i < colours.size() ? static_cast<uint8_t>(colours[i]) : NewTextColour);
    const int background = colour & 7;
    ed.screen.Locate(row, static_cast<int>(i) + 1);
    ed.screen.HideCursor();
    ed.screen.SetColour(PcColour::Black, background == 0 ? PcColour::LightGrey : background);
    ed.screen.Write(std::string_view(text).substr(i, 1));
  }
}

// "1 word  2 word ... " and the keys, as far as the message row holds them.
std::string Offer(Editor& ed, const std::vector<std::string>& suggestions, std::size_t& offered) {
  const std::string keys = TrimmedMessage(ed, SpellingKeysRecord);
  std::string row;
  offered = 0;
  for (const std::string& suggestion : suggestions) {
    std::string item = std::to_string(offered + 1) + " " + suggestion + "  ";
    if (row.size() + item.size() + keys.size() >= Screen::Cols) break;
    row += item;
    ++offered;
  }
  if (offered == 0) row = TrimmedMessage(ed, NoSuggestionsRecord) + "  ";
  return (row + keys).substr(0, Screen::Cols - 1);
}

enum class Answer { Replaced, Passed, Stop };

struct SpellingRun {
  Editor& ed;
  std::set<std::string> passedOver;
  int misspelt = 0, checked = 0;

  // The misspelt word on the page and the question about it.
  Answer Ask(int line, WordPlace word, const std::string& spelt) {
    if (line <= ed.TopOffset || line > ed.TopOffset + LastEditRow) ed.TopOffset = CheckedInt16(line - 1);
    RedrawScreen(ed);
    // The redraw replaces a line that cannot be shown; its word is gone with it.
    const std::string_view text = ed.TextLines(line);
    if (text.compare(word.at, word.length, spelt) != 0) return Answer::Passed;
    const int row = line - ed.TopOffset, col = static_cast<int>(word.at) + 1;
    ShowWordReversed(ed, row, text, ed.ColourLines(line), word);
    ClearMessageRow(ed);
    // Suggestions take the library far longer than finding the word: the word is shown first.
    ed.console.Pause(ed.screen, std::chrono::milliseconds(0));
    const std::vector<std::string> suggestions = ed.speller->Suggest(spelt, SuggestionsShown);
    std::size_t offered = 0;
    ed.screen.Write(Offer(ed, suggestions, offered));
    ed.screen.SetColour(ed.ScreenColour, PcColour::Black);
    ed.screen.Locate(row, col);
    ed.screen.ShowCursor();
    for (;;) {
      const uint8_t key = WaitKey(ed);
      if (key >= '1' && key < '1' + offered) {
        // Each replacement is a step of its own for Alt-Z, with the word on the page.
        const bool stepping = ed.Journal.StepOpen();
        if (stepping) OpenStep(ed, false);
        EditLine(ed, line, [&](std::string& text, std::string& colours) {
          ReplaceInLine(text, colours, word.at, word.length, suggestions[key - '1']);
        });
        if (stepping) OpenStep(ed, false);
        return Answer::Replaced;
      }
      if (key == ' ') {
        passedOver.insert(spelt);
        return Answer::Passed;
      }
      if (key == 'a' || key == 'A') {
        AddPersonalWord(ed, spelt);
        return Answer::Passed;
      }
      if (key == KeyChars::Esc) {
        RedrawScreen(ed);
        ed.screen.Locate(row, col);
        ed.screen.ShowCursor();
        return Answer::Stop;
      }
      ed.Beep();
    }
  }

  // The words of one line from index `from` on; false when the user stopped.
  bool CheckLine(int line, std::size_t from) {
    for (;;) {
      const std::string_view text = ed.TextLines(line);
      if (IsVacant(text)) return true;
      std::optional<WordPlace> wrong;
      std::string spelt;
      for (const WordPlace& word : WordsToCheck(text)) {
        if (word.at < from) continue;
        ++checked;
        spelt = text.substr(word.at, word.length);
        if (passedOver.contains(spelt) || ed.speller->Knows(spelt)) continue;
        wrong = word;
        break;
      }
      if (!wrong) return true;
      ++misspelt;
      const std::size_t before = text.size();
      const Answer answer = Ask(line, *wrong, spelt);
      if (answer == Answer::Stop) return false;
      // Past the word, or past what took its place.
      from = wrong->at + wrong->length + ed.TextLines(line).size() - before;
      if (from >= ed.TextLines(line).size()) return true;
    }
  }
};

}  // namespace

Next CheckSpelling(Editor& ed) {
  if (!SpellerReady(ed)) return Next::Restart;
  const bool inBlock = ed.BlockStart > 0 && ed.BlockEnd >= ed.BlockStart;
  FindLastLine(ed);
  const int first = inBlock ? ed.BlockStart : ed.CurrentLine;
  const int last = inBlock ? std::min<int>(ed.BlockEnd, ed.LastLine) : ed.LastLine;
  const std::size_t firstColumn = inBlock ? 0 : static_cast<std::size_t>(ed.CursorCol - 1);
  SpellingRun run{ed, {}, 0, 0};
  for (int line = first; line <= last; ++line) {
    if (!run.CheckLine(line, line == first ? firstColumn : 0)) return Next::StatusRefresh;
  }
  ed.KeptNotice = run.misspelt == 0
                      ? TrimmedMessage(ed, NoMisspeltWordsRecord)
                      : MessageWith(ed, SpellingCountRecord, std::to_string(run.checked) + " / " + std::to_string(run.misspelt));
  return Next::Restart;
}
