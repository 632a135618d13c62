/*
 * Turns a line of key script into steps and steps back into a line. The parser walks the line by
 * one index, and the first character of each item decides whether it is quoted text, a braced
 * fault or a bare word. ScriptInputs narrows the parsed steps to keys and mouse reports, and
 * ScriptKeys narrows that again to keys, each throwing at what it does not take.
 */
#include "support/key_script.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "frame/key_names.h"
#include "frame/mouse_names.h"

namespace {

bool Quotable(uint8_t c) { return c >= ' ' && c < 127; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::invalid_argument(std::string("not a hex digit: ") + c);
}

// The quoted text that starts at line[i] (the opening quote); i ends past the closing one.
std::string QuotedText(std::string_view line, std::size_t& i) {
  std::string text;
  for (++i; i < line.size() && line[i] != '"'; ++i) {
    if (line[i] != '\\') {
      text += line[i];
    } else if (i + 1 < line.size() && line[i + 1] == 'x' && i + 3 < line.size()) {
      // Both digits must lie inside the line: \x41 gives 4 * 16 + 1 = 65, and i moves on 3 so that
      // the loop's own step passes the last digit.
      text += static_cast<char>(HexDigit(line[i + 2]) * 16 + HexDigit(line[i + 3]));
      i += 3;
    } else if (i + 1 < line.size()) {
      text += line[++i];
    }
  }
  // A backslash as the very last character adds nothing and ends here too.
  if (i == line.size()) throw std::invalid_argument("an unclosed quote in: " + std::string(line));
  ++i;
  return text;
}

Key NamedKey(std::string_view word) {
  if (word.starts_with("Scan-")) {
    int scan = 0;
    const auto [end, error] = std::from_chars(word.data() + 5, word.data() + word.size(), scan);
    // The whole rest must be a number from 1 to 255, so Scan-59 passes but Scan-5x and Scan-256 go
    // on to the lookup by name.
    if (error == std::errc() && end == word.data() + word.size() && scan > 0 && scan < 256)
      return Key::Extended(static_cast<uint8_t>(scan));
  }
  const std::optional<Key> key = KeyByName(word);
  if (!key) throw std::invalid_argument("no key named " + std::string(word));
  return *key;
}

}  // namespace

std::vector<ScriptStep> ParseKeyScript(std::string_view line) {
  std::vector<ScriptStep> steps;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      ++i;
    } else if (line[i] == '"') {
      for (char c : QuotedText(line, i)) steps.push_back({Key::Character(static_cast<uint8_t>(c)), {}});
    } else if (line[i] == '{') {
      const std::size_t close = line.find('}', i);
      if (close == std::string_view::npos) throw std::invalid_argument("an unclosed brace in: " + std::string(line));
      // For {full 120} at 0 the brace closes at 9, so the 8 characters between are kept, unread.
      steps.push_back({std::nullopt, std::string(line.substr(i + 1, close - i - 1))});
      i = close + 1;
    } else {
      // find gives npos for the last word, which min cuts to the line's length. Only a space ends
      // a word.
      const std::size_t end = std::min(line.find(' ', i), line.size());
      const std::string_view word = line.substr(i, end - i);
      if (const auto mouse = MouseByName(word)) steps.push_back({std::nullopt, {}, *mouse});
      else steps.push_back({NamedKey(word), {}});
      i = end;
    }
  }
  return steps;
}

std::string KeyScriptLine(const std::vector<ScriptStep>& steps) {
  std::string line;
  bool quoting = false;
  // Closes an open quote before it adds a word, so text typed after a named key starts a new pair.
  auto word = [&](const std::string& text) {
    if (quoting) line += '"';
    quoting = false;
    if (!line.empty()) line += ' ';
    line += text;
  };
  for (const ScriptStep& step : steps) {
    if (step.mouse) {
      word(MouseName(*step.mouse));
      continue;
    }
    if (!step.key) {
      word("{" + step.fault + "}");
      continue;
    }
    const Key key = *step.key;
    const std::string name = KeyName(key);
    // A printable character stays in the quotes even when its name is longer than one letter.
    if (key.IsExtended() || (name.size() > 1 && !Quotable(key.Char))) {
      word(name);
      continue;
    }
    if (!quoting) {
      word("\"");
      quoting = true;
    }
    if (key.Char == '"' || key.Char == '\\') {
      line += '\\';
      line += static_cast<char>(key.Char);
    } else if (Quotable(key.Char)) {
      line += static_cast<char>(key.Char);
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", key.Char);
      line += escape;
    }
  }
  if (quoting) line += '"';
  return line;
}

std::vector<Input> ScriptInputs(std::string_view line) {
  std::vector<Input> inputs;
  for (const ScriptStep& step : ParseKeyScript(line)) {
    if (step.mouse) inputs.push_back(*step.mouse);
    else if (step.key) inputs.push_back(*step.key);
    else throw std::invalid_argument("a fault in a script of keys only: " + std::string(line));
  }
  return inputs;
}

std::vector<Key> ScriptKeys(std::string_view line) {
  std::vector<Key> keys;
  for (const Input& input : ScriptInputs(line)) {
    if (!std::holds_alternative<Key>(input)) throw std::invalid_argument("a mouse report in a script of keys only: " + std::string(line));
    keys.push_back(std::get<Key>(input));
  }
  return keys;
}
