/*
 * Recognises the form of a plain text, turns its lines into code page 437 and writes them back in
 * that form. TakeInPlainText examines the slots just read and returns a TextForm, which is looked
 * up later in ed.PlainTextForms under the upper-case name. At a save StaysPlain has to agree
 * before WritePlainText is called, because the text file alone cannot carry colours. The
 * conversions themselves are those of cp437.
 */
#include "files/text_file.h"

#include <algorithm>
#include <utility>

#include "files/document_pair.h"
#include "frame/cp437.h"
#include "frame/editor.h"
#include "frame/error_number.h"
#include "frame/short_name.h"

namespace {


bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();)
    if (!NextUtf8Character(text, at)) return false;
  return true;
}

bool HasHighBytes(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A colour string all in the uniform colour `code`, whether held uniform or per character.
bool AllInColour(std::string_view colours, int code) {
  // One byte alone can be the uniform code itself; failing that, every byte is compared with the
  // code less UniformBase, a test that an empty string passes.
  if (colours.size() == 1 && static_cast<unsigned char>(colours[0]) == code) return true;
  return std::all_of(colours.begin(), colours.end(), [&](char c) { return c == code - UniformBase; });
}

std::string EndName(const TextForm& form) { return form.lineEnd == "\r\n" ? "CR LF" : form.lineEnd == "\r" ? "CR" : "LF"; }

}  // namespace

// The pointer leads into ed.PlainTextForms: after ForgetPlainText for the same name it must not be
// used.
const TextForm* PlainTextForm(const Editor& ed) {
  const auto form = ed.PlainTextForms.find(UpperCase(ed.LoadedName));
  return form == ed.PlainTextForms.end() ? nullptr : &form->second;
}

void ForgetPlainText(Editor& ed, const std::string& name) { ed.PlainTextForms.erase(UpperCase(name)); }

std::string FormDescription(const TextForm& form) {
  const char* characters = form.utf8 ? "UTF-8" : form.ascii ? "ASCII (more as UTF-8)" : "code page 437";
  return std::string("Plain text: ") + characters + ", " + EndName(form) +
         (form.lastLineEnd ? "" : ", last line without end") + (form.endMark ? ", byte 26 at end" : "");
}

std::string FormLabel(const TextForm& form) {
  std::string end = EndName(form);
  // Without its blank "CR LF" fits the ten cells: " UTF8 " takes six and "CRLF" four.
  std::erase(end, ' ');
  return std::string(form.utf8 || form.ascii ? " UTF8 " : " 437 ") + end;
}

// On a tie between CR LF and LF, LF wins (3 and 3 give LF); on a tie between CR LF and CR, CR LF
// wins. A text without any line end gets LF.
TextForm TakeInPlainText(Editor& ed, const LineReader::LineEnds& ends, int count) {
  TextForm form;
  // The line end most lines have.
  form.lineEnd = ends.crlf > ends.lf && ends.crlf >= ends.cr ? "\r\n" : ends.cr > ends.lf ? "\r" : "\n";
  form.lastLineEnd = count == 0 || ends.lastEnded;
  form.endMark = ends.endMark;
  form.colourCode = ed.DefaultColourCode;
  const LineSlots& text = ed.TextLines;
  form.byteOrderMark = count > 0 && text(1).starts_with(Utf8ByteOrderMark);
  bool valid = true, wide = false;
  // Stops at the first line that is not UTF-8: one such line settles it for the whole text,
  // whatever `wide` says.
  for (int i = 1; i <= count && valid; ++i) {
    valid = IsUtf8(text(i));
    wide = wide || HasHighBytes(text(i));
  }
  form.utf8 = valid && (wide || form.byteOrderMark);
  // A byte 26 at the end is a DOS program's mark (this one's "!" documents too): code page 437.
  form.ascii = valid && !form.utf8 && !form.endMark;
  // ASCII and code page 437 texts keep their bytes in the slots and add nothing to the replaced
  // count.
  if (!form.utf8) return form;
  // The mark goes before the conversion, which would make it a "?" and count it as a loss;
  // WritePlainText puts it back from the form.
  if (form.byteOrderMark) ed.TextLines.Edit(1, [](std::string& first) { first.erase(0, Utf8ByteOrderMark.size()); });
  for (int i = 1; i <= count; ++i) {
    Cp437Text line = Utf8TextToCp437(text(i));
    ed.LastLoadLoss.replaced += line.replaced;
    ed.TextLines.Set(i, line.text);
  }
  return form;
}

bool StaysPlain(Editor& ed, const TextForm& form, std::string_view name, int first, int last) {
  // The colours the editor gives by itself: the text's own, and the screen colour of a paste.
  const int pasted = UniformBase + ed.ScreenColour;
  for (int i = first; i <= last; ++i) {
    const std::string_view colours = ed.ColourLines(i);
    // A line must be wholly in one of the two colours: half in each is enough to need a colour
    // file. Vacant slots do not matter, as they are not written.
    if (!IsVacant(ed.TextLines(i)) && !AllInColour(colours, form.colourCode) && !AllInColour(colours, pasted))
      return false;
  }
  return name.starts_with('!') || !ed.disk.Exists(ColourFileName(name));
}

void WritePlainText(Editor& ed, const TextForm& form, std::string_view name, int first, int last) {
  LineWriter writer(ed.disk, name, WriteMode::Create, {form.lineEnd, form.lastLineEnd, form.endMark});
  // Depends on the form alone, so a block saved from the middle of the text gets the mark too.
  if (form.byteOrderMark) writer.WriteBytes(Utf8ByteOrderMark);
  for (int i = first; i <= last; ++i) {
    const std::string_view line = ed.TextLines(i);
    if (IsVacant(line)) continue;
    // Code 130 (é) becomes C3 A9 in the first two forms and stays one byte in the third. Code 7
    // becomes the bullet's three bytes in UTF-8 but stays byte 7 in an ASCII text.
    writer.WriteLine(form.utf8 ? Cp437TextToUtf8(line) : form.ascii ? Cp437TextToUtf8(line, true) : std::string(line));
  }
  writer.Close();
}
