// make_emsg: builds the shipped data from its readable sources in tools/.
//   make_emsg SOURCE OUTPUT                    the message file "emsg" (see generator/message_source.h)
//   make_emsg --document SOURCE TEXT COLOURS   a document pair (see generator/document_source.h)
// A fault in a source is reported with its line, and then nothing is written.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "generator/document_source.h"
#include "generator/message_source.h"
#include "generator/source_fault.h"

namespace {

struct Output {
  std::string name, bytes;
};

bool Write(const std::vector<Output>& outputs) {
  for (const Output& output : outputs) {
    std::ofstream file(output.name, std::ios::binary | std::ios::trunc);
    file << output.bytes;
    file.close();
    if (!file) {
      std::cerr << "make_emsg: cannot write " << output.name << "\n";
      return false;
    }
  }
  return true;
}

int Usage() {
  std::cerr << "usage: make_emsg SOURCE OUTPUT\n"
               "       make_emsg --document SOURCE TEXT COLOURS\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool document = !arguments.empty() && arguments[0] == "--document";
  if (arguments.size() != (document ? 4u : 2u)) return Usage();
  const std::string& sourceName = arguments[document ? 1 : 0];
  std::ifstream source(sourceName, std::ios::binary);
  if (!source) {
    std::cerr << "make_emsg: cannot read " << sourceName << "\n";
    return 1;
  }
  std::vector<Output> outputs;
  try {
    if (document) {
      const DocumentSource pair = ReadDocumentSource(source);
      outputs = {{arguments[2], TextFile(pair)}, {arguments[3], ColourFile(pair)}};
    } else {
      outputs = {{arguments[1], MessageFile(source, std::filesystem::path(sourceName).parent_path())}};
    }
  } catch (const SourceFault& fault) {
    std::cerr << sourceName << ":" << fault.line << ": " << fault.what << "\n";
    return 1;
  }
  return Write(outputs) ? 0 : 1;
}
