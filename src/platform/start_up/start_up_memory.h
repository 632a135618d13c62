// What the start leaves resident that the session never needs again.
#pragma once

// Gives back to the system the pages that the start used once: the free pages of the heap
// (buffers of the files read) and the stack below the caller (ncurses' reader of the
// terminal's description alone takes some 100 KB of it). Called once, from near the bottom of
// the stack, when the start is over; what it gives back reads as zeros if it is used again.
void ReleaseStartUpMemory();
