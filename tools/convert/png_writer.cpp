/*
 * Paints a text page cell by cell onto an image surface in memory, then encodes the surface as PNG
 * into a string. The font is fitted to the cell once, before the loop, and the baseline that this
 * yields places every glyph. A cell's background goes down before its glyph, and a cairo error is
 * looked for after the last cell.
 */
#include "convert/png_writer.h"

#include <cairo.h>

#include <memory>
#include <stdexcept>

#include "frame/cp437.h"
#include "platform/terminal/pc_palette.h"

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void SetColour(cairo_t* cr, int colour) {
  const Rgb& rgb = PcPalette[static_cast<std::size_t>(colour)];
  cairo_set_source_rgb(cr, rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0);
}

// Scales the font so that one advance is a cell wide and ascent plus descent a cell high;
// the baseline's distance from the top of a cell.
double FitFontToCell(cairo_t* cr) {
  // Measured large and without hinted metrics, which would round the advance to whole pixels.
  constexpr double Measure = 1000;
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, Measure);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  cairo_text_extents_t letter;
  cairo_text_extents(cr, "M", &letter);
  cairo_matrix_t scale;
  // Width and height are scaled apart: an advance of 600 at size 1000 would give 10 * 1000 / 600,
  // about 16.7, and so an advance of 10 pixels.
  cairo_matrix_init_scale(&scale, CellWidth * Measure / letter.x_advance, CellHeight * Measure / (font.ascent + font.descent));
  cairo_set_font_matrix(cr, &scale);
  // Turns the ascent measured at size 1000 into pixels: ascent 900 and descent 300 would give a yy
  // of 16.67 and a baseline 15 pixels down.
  return font.ascent * scale.yy / Measure;
}

// cairo calls this for each piece of the file; the closure is the string that PngOf returns.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

bool IsBlank(uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }

}  // namespace

std::string PngOf(const Screen::Page& page) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, Screen::Cols * CellWidth, Screen::Rows * CellHeight),
                        cairo_surface_destroy);
  const Context context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();
  const double baseline = FitFontToCell(cr);
  for (int row = 0; row < Screen::Rows; ++row) {
    for (int col = 0; col < Screen::Cols; ++col) {
      const Cell cell = page[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      const double x = col * CellWidth, y = row * CellHeight;
      SetColour(cr, cell.Background());
      cairo_rectangle(cr, x, y, CellWidth, CellHeight);
      cairo_fill(cr);
      if (IsBlank(cell.ch)) continue;
      std::string glyph;
      AppendUtf8(glyph, Cp437ToUnicode(cell.ch));
      SetColour(cr, cell.Foreground());
      cairo_move_to(cr, x, y + baseline);
      cairo_show_text(cr, glyph.c_str());
    }
  }
  std::string png;
  // A cairo context keeps its first error and ignores later drawing, so one check here covers the
  // whole loop.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || cairo_surface_write_to_png_stream(surface.get(), Append, &png) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cairo could not draw the picture");
  return png;
}
