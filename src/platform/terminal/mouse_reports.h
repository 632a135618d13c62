// The mouse reports xterm sends once modes 1000 (buttons), 1002 (motion while a button is
// held) and 1006 (the SGR form) are set: CSI < b ; col ; row M for a press or motion and ... m
// for a release, or, from terminals without the SGR form, CSI M and three bytes, each 32 plus
// b, col and row, where a release names no button. Modifier bits are read past: a report with
// Shift, Alt or Ctrl means the same as without. Wheels to the side and the extra buttons of
// some mice give nothing.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "frame/mouse.h"

// The modes that make the terminal report the mouse, set in this order, reset in reverse.
std::string MouseReportingOn();
std::string MouseReportingOff();

// The parameters after "CSI <" and the final byte ('M' or 'm').
std::optional<MouseEvent> SgrMouseReport(std::string_view parameters, char final);
// The three bytes after "CSI M".
std::optional<MouseEvent> X10MouseReport(std::string_view bytes);

// How far bytes go towards a mouse report in either form: not one, the start of one, or a
// whole one (and no more).
enum class ReportPrefix { None, Unfinished, Whole };
ReportPrefix MouseReportPrefix(std::string_view bytes);
