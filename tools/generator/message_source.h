// The readable source of the message file "emsg": one record a line, "NNN text", the
// three-digit record number, one space and the text in UTF-8, records in ascending order; lines
// starting with "#" and empty lines are remarks. Each text becomes code page 437 padded with
// blanks to a record; records not listed are blank. A record written "NNN @keys FILE" is the
// key table of the manual search built from the document source FILE (a path from the folder
// of the message source; see document_source.h).
#pragma once
#include <filesystem>
#include <istream>
#include <string>

// The records 1 to the highest listed, one after the other. Throws SourceFault.
std::string MessageFile(std::istream& source, const std::filesystem::path& folder);
