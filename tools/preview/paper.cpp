/*
 * Shrinks the carriage's width and the sheet's height by one common factor, never enlarging, and
 * centres them on the paper.
 */
#include "preview/paper.h"

#include <algorithm>

#include "preview/printer_stream.h"

SheetPlacement PlaceSheet(const Paper& paper) {
  const double scale = std::min({1.0, (paper.width - 2 * SideMargin) / CarriageWidth,
                                 (paper.height - 2 * EndMargin) / SheetHeight});
  // Sheet x counts from before LeftMargin, so that margin is taken back out.
  return {scale, (paper.width - scale * CarriageWidth) / 2 - scale * LeftMargin, (paper.height - scale * SheetHeight) / 2};
}
