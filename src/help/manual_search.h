// The manual search (F10, then "3"): any command key opens the page of the manual that explains
// it. The manual is two documents, "FRONT" and "BACK", whose pages are separated by lines that
// read "~P"; the key tables of the message file (records 92 and 93) give each key its page. A
// page is shown in 21-line chunks on the page rows, in its colours, without touching the
// document or its view.
#pragma once
#include "frame/next.h"

struct Editor;

// Asks for a key until one has a page, shows that page, and restarts the editor. Raises 53
// when a manual file is missing and 62 when a document ends before the page asked for.
Next ManualSearch(Editor& ed);
