// A document kept as a plain text file, with no colour file beside it (notes, a README, a
// list another editor wrote): the form such a file is in is told when it is loaded, and the
// document is written back in that form, in UTF-8 or code page 437 as it came.
#pragma once
#include <string>
#include <string_view>

#include "files/line_file.h"
#include "frame/text_form.h"

struct Editor;

// The form of the document's text file when LoadedName names a plain text loaded; nothing for
// a pair.
const TextForm* PlainTextForm(const Editor& ed);
// The file `name` is a pair (loaded as one, or saved whole with its colour file).
void ForgetPlainText(Editor& ed, const std::string& name);

// The form in a few words, for the information screen ("UTF-8, LF line ends, ...") and in ten
// cells for row 24 (" UTF8 CRLF").
std::string FormDescription(const TextForm& form);
std::string FormLabel(const TextForm& form);

// Slots 1..count hold the lines of a plain text as read: tells its form from them and from how
// they ended, and puts them in code page 437 (a UTF-8 text is one whose bytes are all UTF-8, a
// character of more than one byte among them; one of ASCII alone, not ended by a DOS program's
// byte 26, keeps its bytes, and what is typed beyond ASCII is written in UTF-8). Sets
// LastLoadLoss.replaced.
TextForm TakeInPlainText(Editor& ed, const LineReader::LineEnds& ends, int count);

// Whether slots first..last can be written as the plain text `name` alone: every line is still
// in the colour the text was loaded in (or a paste's, the screen colour), and no colour file of
// that name is on the disk (it would make the file a pair, read in code page 437).
bool StaysPlain(Editor& ed, const TextForm& form, std::string_view name, int first, int last);
// Writes slots first..last, vacant slots left out, as the text file `name` in the form.
void WritePlainText(Editor& ed, const TextForm& form, std::string_view name, int first, int last);
