// The shape of every colour print page: a header with the page title centred, struck twice and
// in the title colour; a feed to the fixed foot position; a footer with the section label and
// the page number; a form feed. A page holds PageSize + 1 counted lines and its footer stands
// on line PageSize + 6, counting the title as line 1.
#pragma once

class PrintPass;

// Ends the current page (unless none has begun in this copy pass) and starts the next one.
void PageBreak(PrintPass& job);
// Feeds to the foot of the page, prints the footer and ejects the sheet.
void PageFooter(PrintPass& job);
