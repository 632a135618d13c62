/*
 * Checks, normalises and compares file names of up to eight characters with an optional extension
 * of up to three. Parsing strips the drive and then tests the rest through IsName, IsField and
 * IsNameCharacter, where one flag admits wildcards. Pattern matching does no such checking: it
 * lays both names out in fixed columns and compares them by position.
 */
#include "frame/short_name.h"

#include <algorithm>

#include "frame/error_number.h"

namespace {

constexpr std::size_t NameLength = 8, ExtensionLength = 3;
// Not a character of a short name, and a control character, which no prompt takes.
constexpr char WorkFileMark = '\x01';
constexpr std::string_view OtherNameCharacters = "!#$%&'()-@^_{}~`";

bool IsNameCharacter(char c, bool wildcards) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  if (wildcards && (c == '*' || c == '?')) return true;
  return OtherNameCharacters.find(c) != std::string_view::npos;
}

bool IsField(std::string_view field, std::size_t maxLength, bool wildcards) {
  // A * counts as one character here, so "ABCDEFGH*" is too long even as a pattern.
  return !field.empty() && field.size() <= maxLength &&
         std::all_of(field.begin(), field.end(), [&](char c) { return IsNameCharacter(c, wildcards); });
}

bool IsName(std::string_view text, bool wildcards) {
  // The first dot divides the name. A second one lands in the extension and is refused there, and
  // "NOTES." fails for its empty extension.
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return IsField(text, NameLength, wildcards);
  return IsField(text.substr(0, dot), NameLength, wildcards) &&
         IsField(text.substr(dot + 1), ExtensionLength, wildcards);
}

ShortName Parse(std::string_view text, bool wildcards) {
  char drive = 'C';
  // "b:notes.txt" gives drive B, the name "NOTES.TXT" and the typed spelling "notes.txt"; "C:"
  // alone leaves an empty name, which is refused.
  if (text.size() >= 2 && text[1] == ':') {
    drive = UpperCase(text.substr(0, 1))[0];
    if (drive < 'A' || drive > 'D') throw ErrorNumber{Errors::BadFileName};
    text.remove_prefix(2);
  }
  if (!IsName(text, wildcards)) throw ErrorNumber{Errors::BadFileName};
  return {drive, UpperCase(text), std::string(text)};
}

// The 11 characters of a name's two fields, blank-padded; * becomes ? up to the field's end.
std::string Fields(std::string_view name) {
  const std::size_t dot = std::min(name.find('.'), name.size());
  const auto field = [](std::string_view part, std::size_t length) {
    std::string out;
    for (char c : part) {
      if (out.size() == length) break;
      if (c == '*') {
        out.resize(length, '?');
        break;
      }
      out += c;
    }
    out.resize(length, ' ');
    return out;
  };
  const std::string_view extension = dot < name.size() ? name.substr(dot + 1) : std::string_view{};
  return field(name.substr(0, dot), NameLength) + field(extension, ExtensionLength);
}

}  // namespace

ShortName ParseShortName(std::string_view text) { return Parse(text, false); }

ShortName ParseShortNamePattern(std::string_view text) { return Parse(text, true); }

bool IsShortName(std::string_view text) { return IsName(text, false); }

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// A missing drive means C, so "notes" and "C:NOTES" are the same file. Either name raises
// BadFileName when malformed.
bool SameFile(std::string_view a, std::string_view b) {
  const ShortName first = ParseShortName(a), second = ParseShortName(b);
  return first.drive == second.drive && first.name == second.name;
}

// Neither argument may carry a drive, which would be taken as part of the name. A ? also matches
// padding, so "A?" finds "A", while "*" finds only names without an extension.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  const std::string have = Fields(UpperCase(name)), want = Fields(UpperCase(pattern));
  for (std::size_t i = 0; i < have.size(); ++i)
    if (want[i] != '?' && want[i] != have[i]) return false;
  return true;
}

std::string WorkFileName(std::string_view name) { return WorkFileMark + UpperCase(name); }

std::optional<std::string> WorkFileShortName(std::string_view name) {
  // The mark is tested first, as substr(1) of an empty name would throw.
  if (!name.starts_with(WorkFileMark) || !IsName(name.substr(1), false)) return std::nullopt;
  return UpperCase(name.substr(1));
}
