// The colour print job: the set-up screen that chooses the printers, then one copy pass over
// the print range (BlockStart..BlockEnd) after another until the copies the document asks for
// are done. Between document lines the job looks at the keyboard for its keys: W and w open
// the print window, S shuts it, C and c cancel the copies still to come, A and a abandon the
// job at once. It owns the printer channels of the chosen option and the print window.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/next.h"
#include "frame/printers.h"
#include "print/print_keywords.h"

struct Editor;

// The C choice of F5: the set-up screen, and the job it starts.
Next ColourPrint(Editor& ed);

class ColourPrintJob {
 public:
  // typedOption: the digit 1 to 6 of the set-up screen.
  ColourPrintJob(Editor& ed, int typedOption);
  Next Run();

  // To every printer of the option, in the order LPT1:, LPT2:, LPT3:. The bytes of a document
  // line go out together, before the keyboard is looked at again.
  void SendToPrinters(std::string_view bytes) { pending_.append(bytes); }
  // A printed line in the window rows 15 to 22, in its own colours, while the window is open.
  void ShowInWindow(const std::string& text, const std::string& colours);

  Editor& ed;
  PassState pass;

 private:
  void StartCopyPass();
  // False when the job was abandoned.
  bool PrintCopyPass();
  void ShowStatus();
  void Flush();
  void CloseChannels();

  int typedOption_, option_;
  int16_t copiesDone_ = 0;
  int windowRow_ = 0;
  std::vector<std::unique_ptr<PrinterChannel>> channels_;
  std::string pending_;
};
