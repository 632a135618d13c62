// The colour print job: the set-up screen that chooses the printers, then one copy pass over
// the print range (BlockStart..BlockEnd) after another until the copies the document asks for
// are done. Between document lines the job looks at the keyboard for its keys: W and w open
// the print window, S shuts it, C and c cancel the copies still to come, A and a abandon the
// job at once. It owns the printer channels of the chosen option.
#pragma once
#include <memory>
#include <vector>

#include "frame/next.h"
#include "frame/printers.h"
#include "print/print_pass.h"

struct Editor;

// The C choice of F5: the set-up screen, and the job it starts.
Next ColourPrint(Editor& ed);

class ColourPrintJob : public PrintPass {
 public:
  // typedOption: the digit 1 to 6 of the set-up screen.
  ColourPrintJob(Editor& ed, int typedOption);
  Next Run();

 private:
  void StartCopyPass();
  // False when the job was abandoned.
  bool PrintCopyPass();
  void ShowStatus();
  void Flush();
  void CloseChannels();

  int typedOption_, option_;
  int16_t copiesDone_ = 0;
  std::vector<std::unique_ptr<PrinterChannel>> channels_;
};
