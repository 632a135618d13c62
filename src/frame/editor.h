// Everything the editor knows: the document store, the view, the marks, the small stores,
// the settings from the customisation file and the texts of the message file. One Editor is
// made by main (or by a test) and passed by reference to every command; it talks to the
// outside only through its Console, Disk, Clock and Printers.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frame/clock.h"
#include "frame/console.h"
#include "frame/document_store.h"
#include "frame/key.h"
#include "frame/mouse.h"
#include "frame/screen.h"
#include "frame/text_form.h"
#include "frame/undo_journal.h"
#include "frame/version.h"

class Dictionaries;
class Disk;
class Printers;
class Speller;

constexpr int LastEditRow = 21;   // the page is rows 1..21
constexpr int MessageRow = LastEditRow + 1;
constexpr int StatusRow = 24;
inline const std::string PersonalNames = "DO|PHONE|CAL|BUY|CHECK|ARC|";
// True when the name is one of PersonalNames whole (an empty name never is).
bool IsPersonalName(const std::string& name);
inline const std::string AutoSaveName = "AS";

// What became of the document kept as a rescue pair: `words` say where it went (or that
// nothing needed keeping), or, when nothing took it, where it could not be kept.
struct RescueOutcome {
  bool kept = false;
  std::string words;
};

// The store's size until the customisation file sets it.
constexpr int16_t FirstCapacity = 190;

struct Editor {
  Editor(Console& console, Disk& disk, Clock& clock, Printers& printers);

  Console& console;
  Disk& disk;
  Clock& clock;
  Printers& printers;
  Screen screen;

  // Document store and view.
  // Sized by SizeStore: slots 0 to Capacity.
  LineSlots TextLines{FirstCapacity}, ColourLines{FirstCapacity};
  int16_t Capacity = FirstCapacity;
  int16_t TopOffset = 0;
  int16_t CursorRow = 1, CursorCol = 1;
  int16_t CurrentLine = 1, LineLength = 0, LineColourCode = 0;
  std::optional<Key> LastKey;
  int16_t ScanCode = 0;
  // A mouse report waiting for the edit loop in place of a key, and the cell where the left
  // button went down on the page while it is held (the start of a drag).
  std::optional<MouseEvent> LastMouse;
  struct DragStart {
    int16_t line = 0, col = 0, row = 0;
    bool marking = false;  // the drag has left its first line: it marks the block
  };
  std::optional<DragStart> MouseDrag;

  // Colours.
  int16_t ScreenColour = 7;
  int16_t DefaultColour = 7;
  int16_t DefaultColourCode = UniformBase + 7;
  int16_t MarkColour = 0;
  int16_t ColourMode = -2;  // -2 line mode, 1 character mode
  std::string ModeLabel = "L";

  // Marks and results of FindLastLine.
  int16_t BlockStart = 0, BlockEnd = 0, BlockStartCol = 0, BlockEndCol = 0, BlockStartRow = 0;
  int16_t LastLine = 0, LastSlot = 0;
  int16_t Bookmark = 0;  // not undone: see undone_fields.h

  // One-line stores.
  StoredLine LineStore;
  StoredLine DeletedLine{" ", UniformColour(UniformBase + 7)};
  char CharStore = static_cast<char>(177);
  std::string PresetLine;

  // AutoSave.
  int16_t AutoSaveCount = 0, AutoSaveLimit = 0, AutoSaveSetting = 0, AutoSaveDue = 0;
  int16_t SavedBlockStart = 0, SavedBlockEnd = 0;
  // A session that starts on AS has the pair made at the start; one opened on a document by
  // its path leaves the folder as it was until an AutoSave or a personal file writes AS.
  bool AutoSavePairAtStart = true;
  // The AutoSaveCount of the main document while a personal file is open in its place.
  int16_t AutoSaveStash = 0;
  // AS is written only by the editor that holds its working folder: the AutoSave, Alt-F10 and
  // the personal files (which park the document in AS) are off while another editor works in
  // the folder (OtherEditor, its process id when known), while the folder's lock cannot be
  // taken (FolderLockFault says why: another editor may be at work all the same) or the folder
  // cannot be written.
  bool AutoSaveAllowed = true;
  std::optional<long> OtherEditor;
  std::string FolderLockFault;
  bool FolderReadOnly = false;
  // Alt-F10 keeps unsaved typing that AS may not take as a rescue pair of its own, where the
  // host finds room (main gives the way); the program does not end while nothing takes it.
  std::function<RescueOutcome()> KeepRescuePair = [] { return RescueOutcome{}; };
  // -R: the document is only looked at and printed. AutoSaveAllowed is off with it, and F8 is
  // refused as on a write-protected disk (error 70), as it is in a read-only folder.
  bool ReadOnly = false;
  // Nothing is to be written into the working folder: it is read-only, or -R asked for a look.
  // Row 24 says "read-only".
  bool FolderUntouched() const { return FolderReadOnly || ReadOnly; }

  // Document names.
  std::string CurrentName = AutoSaveName;
  std::string LoadedName = AutoSaveName;
  // "AS" while the main document is in memory, else the name of the personal file in memory.
  std::string ResidentName = AutoSaveName;
  // What the last load could not take in: lines beyond the largest store, lines cut at 80.
  struct LoadLoss {
    std::string name;
    int leftOut = 0, cut = 0;
    int replaced = 0;  // characters of a UTF-8 text that code page 437 lacks
    int grownTo = 0;   // the store's new size, when it grew to hold the file
  } LastLoadLoss;
  // The forms of the plain text files loaded, by name in upper case: the one of LoadedName is
  // the document's (files/text_file.h), so an undone load brings the form back with the name.
  std::map<std::string, TextForm> PlainTextForms;

  // Settings from the customisation file.
  int16_t PageStep = 0, PageSize = 0, FlashDelay = 0, MaintLevel = 0, DemoPause = 0;
  int16_t ReformatRightMargin = 0, ReformatJustify = 0;
  std::string TabRuler, PrintTitle;
  // NAME=VALUE lines after the numbered settings (printer destinations, palette); NAME in upper case.
  std::map<std::string, std::string> ExtraSettings;
  // The customisation file as it was read, for the trust in its printer commands: the bytes
  // the settings came from (all of them unless the file was too large to keep, then none) and
  // the host file they came from, where the disk has one. Given away once start-up is over.
  struct SettingsSource {
    std::string bytes;
    bool whole = true;
    std::string hostPath;
  } CustomisationRead;

  // Printing: what survives from one colour print job to the next.
  std::string CopiesText;  // the copies a document asks for ("COPIES=" lines); "0" after a job
  bool PrintWindowOpen = true;
  // The message row has said that a printer's jobs go to its file while its command may not run.
  bool HeldBackSaid = false;

  // Spelling (Alt-K): the system's dictionaries (none where a tool runs the editor), and the
  // speller the first Alt-K opened, with the personal word list learnt.
  Dictionaries* dictionaries = nullptr;
  std::shared_ptr<Speller> speller;

  // Key-help rows: records 43..49 of the message file, read at start-up.
  int16_t KeyHelpSet = 1;
  std::array<std::string, 7> KeyHelpLines;
  // The key tables of the manual search, records 92 ("FRONT") and 93 ("BACK"), read at start-up:
  // the scan code at position n (from 1) opens page n of that manual document.
  std::array<std::string, 2> ManualKeyTables;

  // Message operations.
  std::string MessageText, ConfirmText;
  // A notice for the message row that outlasts the redraw after its command (row 22 text).
  std::string KeptNotice;
  // Said on the terminal once the program has ended and the terminal is restored.
  std::string FarewellNote;
  // What the last failure that was not one of the program's numbered errors said (an
  // exception that reached the edit loop); "" while there has been none.
  std::string LastProgramFault;
  int16_t MessageNumber = 0, PromptColumn = 1;
  bool Confirmed = false, BlockValid = false;

  static constexpr const char* ProgramTitle = "Quillbright  v" QUILLBRIGHT_VERSION " ";
  static inline const std::string BlankRow = std::string(79, ' ');

  // The steps Alt-Z undoes and Alt-Y redoes (frame/editor_undo.h). What undo brings back
  // besides the store and the view is listed in frame/undone_fields.h.
  UndoJournal Journal;

  // The Beep of the screen layer.
  void Beep() { console.Beep(); }
};

// Capacity becomes `capacity` and both sets of slots are made that size: the one place the
// store's size changes.
void SizeStore(Editor& ed, int capacity);
// The last line of the document before the reserve of three slots at the end of the store:
// a load takes no more lines than this, so no command puts text past it, and a key on a line
// past it only sends the cursor home.
constexpr int ReserveLines = 3;
inline int LastUsableLine(const Editor& ed) { return ed.Capacity - ReserveLines; }
// A larger store for a document that needs it (at most MaxCapacity): the new slots are vacant
// in DefaultColourCode. No step of the undo journal brings the smaller store back; its slots
// stay as they were.
void GrowStore(Editor& ed, int capacity);
// Every slot 1..Capacity becomes vacant in DefaultColourCode; slots above are left alone.
void ClearDocument(Editor& ed);
// Lines first..last move `distance` slots down (up when negative), text and colours together,
// those pushed past one end coming in at the other: one record of the undo journal.
void RotateLines(Editor& ed, int first, int last, int distance);
// Sets LastSlot (the last slot below Capacity that is not vacant) and LastLine (the last
// line at or above it that is not a single space); each is 0 when there is none.
void FindLastLine(Editor& ed);
// Hands line n's text and colours together to `change` (a callable taking two std::string&)
// to write, through the door of each set.
template <typename Change>
void EditLine(Editor& ed, int n, Change&& change) {
  ed.TextLines.Edit(n, [&](std::string& text) { ed.ColourLines.Edit(n, [&](std::string& colours) { change(text, colours); }); });
}
// A copy of line n's text and colours.
inline StoredLine StoredLineAt(const Editor& ed, int n) {
  return {std::string(ed.TextLines(n)), std::string(ed.ColourLines(n))};
}
// A uniform current line becomes per-character, every character in its former colour.
void SpreadUniformColour(Editor& ed);
