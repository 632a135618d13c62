// The customisation file "CUST.QZ": one setting per numbered line, read once at start-up.
// Lines that are not settings (1 to 7 and the others between) are free for remarks.
#pragma once
#include "frame/console.h"

struct Editor;

// Makes sure the AutoSave pair exists, reads "CUST.QZ" into the text slots (start-up clears
// them afterwards) and takes the settings from its lines; a line without a number, or past
// the end of the file, reads 0. Error 53 when the file is found nowhere, 62 when it is empty,
// 6 when a number lies outside -32768..32767, 5 (naming the line) for a value that leaves no
// usable editor: a store smaller than a page and its reserve, black status rows or new lines.
// Other values that would break the editor are corrected; all others are taken as they come.
void ReadCustomisation(Editor& ed);

// The PALETTE line after the numbered settings: "PC" (in any case) asks for the PC's shades.
Palette PaletteSetting(const Editor& ed);
// The MOUSE line after the numbered settings: "OFF" (in any case) leaves the mouse to the
// terminal, "ON" has the editor take its reports even where the terminal does not suit them;
// without either, the console decides.
MouseChoice MouseSetting(const Editor& ed);
