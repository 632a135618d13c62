// The paper a preview is printed on, and where the printer's sheet goes on it. The sheet (66
// lines of 1/6 inch on the carriage's 8 inches) is placed inside the part of the paper that
// printers print on, scaled down where the paper needs it, and centred: the same on every page,
// so that no line or column falls into a margin on A4, Letter or any other size.
#pragma once
#include <string>

struct Paper {
  std::string name;
  double width, height;  // in points
};

// Edges that printers can print up to: a quarter inch at the sides, half an inch at the top and
// the bottom, as the imageable area of CUPS's generic printers has it.
constexpr double SideMargin = 18, EndMargin = 36;

// Points on the sheet to points on the paper: paper = offset + scale * sheet.
struct SheetPlacement {
  double scale, offsetX, offsetY;
};
SheetPlacement PlaceSheet(const Paper& paper);
