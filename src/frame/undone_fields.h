// The fields of the editor that an undo brings back besides the store and the view, listed
// once: the journal's copy of them, its capture, compare, exchange and byte count, and the
// soak's check are all made from this list.
//
// Undone: the block marks (block commands move them with the text), the document names (a
// load or New is undone whole), the line store, the kept character and the deleted line
// (the stores later keys type from, which a step fills: after an undo they give what they
// gave then), the AutoSave rule of a personal file open in the main document's place, and the
// colour of new lines (Alt-= sets it with the document's colours).
// Left: the bookmark, a place the user keeps while editing that no edit moves (a step that
// only set it would make Alt-Z seem to do nothing); the AutoSave count and the settings,
// which belong to the session, not to the text; the screen and the questions asked.
#pragma once
#include <cstdint>
#include <string>

#include "frame/document_store.h"

// X(type, field): a field of Editor of that type.
#define QUILLBRIGHT_UNDONE_FIELDS(X) \
  X(int16_t, BlockStart)             \
  X(int16_t, BlockEnd)               \
  X(int16_t, BlockStartCol)          \
  X(int16_t, BlockEndCol)            \
  X(int16_t, BlockStartRow)          \
  X(std::string, CurrentName)        \
  X(std::string, LoadedName)         \
  X(std::string, ResidentName)       \
  X(StoredLine, LineStore)           \
  X(char, CharStore)                 \
  X(StoredLine, DeletedLine)         \
  X(int16_t, AutoSaveLimit)          \
  X(int16_t, AutoSaveStash)          \
  X(int16_t, DefaultColourCode)

// The journal's copy of the undone fields.
struct UndoneFields {
#define QUILLBRIGHT_FIELD(type, field) type field{};
  QUILLBRIGHT_UNDONE_FIELDS(QUILLBRIGHT_FIELD)
#undef QUILLBRIGHT_FIELD
  friend bool operator==(const UndoneFields&, const UndoneFields&) = default;
};

// Calls visit(name, a.field, b.field) for every undone field, in the list's order: a and b are
// an Editor or UndoneFields, in either place.
template <typename A, typename B, typename Visit>
void ForEachUndoneField(A& a, B& b, Visit&& visit) {
#define QUILLBRIGHT_FIELD(type, field) visit(#field, a.field, b.field);
  QUILLBRIGHT_UNDONE_FIELDS(QUILLBRIGHT_FIELD)
#undef QUILLBRIGHT_FIELD
}

// Where the cursor stands on which page.
struct UndoView {
  int16_t TopOffset = 0, CursorRow = 1, CursorCol = 1;
  friend bool operator==(const UndoView&, const UndoView&) = default;
};
