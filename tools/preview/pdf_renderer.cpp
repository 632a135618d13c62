/*
 * Draws printed sheets as PDF pages through cairo, placing each glyph by its own coordinates so
 * that the text keeps the printer's cells. WritePreviewPdf has one SheetPainter gather every sheet
 * into glyph runs and underline rules, with glyph numbers and stretched fonts coming from a
 * Typeface for each weight. Cairo hands the finished bytes to PdfFile::Write, so the PdfFile must
 * outlive the surface, and Close comes only after the surface is finished and its status read. A
 * failure on the way leaves no partial regular file behind.
 */
#include "preview/pdf_renderer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "frame/cp437.h"

namespace {

constexpr const char* FontFamily = "DejaVu Sans Mono";
constexpr double MeasuringSize = 1000;  // the face is measured at this size, free of rounding

template <typename T, void (*Destroy)(T*)>
struct Deleter {
  void operator()(T* object) const { Destroy(object); }
};
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
using FontFace = std::unique_ptr<cairo_font_face_t, Deleter<cairo_font_face_t, cairo_font_face_destroy>>;
using ScaledFont = std::unique_ptr<cairo_scaled_font_t, Deleter<cairo_scaled_font_t, cairo_scaled_font_destroy>>;
using FontOptions = std::unique_ptr<cairo_font_options_t, Deleter<cairo_font_options_t, cairo_font_options_destroy>>;

// One weight of the font, and the sizes it has been scaled to.
class Typeface {
 public:
  explicit Typeface(cairo_font_weight_t weight)
      : face_(cairo_toy_font_face_create(FontFamily, CAIRO_FONT_SLANT_NORMAL, weight)),
        options_(cairo_font_options_create()) {
    // Hinting would fit outlines and advances to a pixel grid, and measurements taken at the large
    // size would no longer scale down in proportion.
    cairo_font_options_set_hint_style(options_.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options_.get(), CAIRO_HINT_METRICS_OFF);
    measuring_ = Scale(MeasuringSize, MeasuringSize);
    // -1 marks a code not looked up yet; 0 cannot, since GlyphOf stores it for a character that
    // yields no glyph.
    glyphs_.fill(-1);
  }

  // Extents of a character at an em of 1 point.
  cairo_text_extents_t Extents(uint8_t code) {
    const cairo_glyph_t glyph{GlyphOf(code), 0, 0};
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(measuring_.get(), &glyph, 1, &extents);
    for (double* length : {&extents.x_bearing, &extents.y_bearing, &extents.width, &extents.height,
                           &extents.x_advance, &extents.y_advance})
      *length /= MeasuringSize;
    return extents;
  }

  // The font stretched or squeezed so that each character fills a cell of that size.
  cairo_scaled_font_t* ForCell(double cellWidth, double emHeight) {
    // A new size gets an empty entry, filled on the next line. The map keeps ownership, so the
    // returned pointer lasts as long as this Typeface.
    ScaledFont& font = bySize_[{cellWidth, emHeight}];
    // Width and height scale independently: with an advance of 0.6 em, a cell 7.2 points wide
    // needs a horizontal size of 12, whatever emHeight is.
    if (!font) font = Scale(cellWidth / Extents('M').x_advance, emHeight);
    return font.get();
  }

  // Glyph numbers belong to the face and not to a size, so those found with the measuring font
  // also serve the fonts from ForCell.
  unsigned long GlyphOf(uint8_t code) {
    if (glyphs_[code] < 0) {
      std::string utf8;
      AppendUtf8(utf8, Cp437ToUnicode(code));
      cairo_glyph_t* found = nullptr;
      int count = 0;
      // Given a null array, cairo allocates one, which must be released with cairo_glyph_free once
      // the first index is taken.
      cairo_scaled_font_text_to_glyphs(measuring_.get(), 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                       &found, &count, nullptr, nullptr, nullptr);
      glyphs_[code] = count > 0 ? static_cast<long>(found[0].index) : 0;
      cairo_glyph_free(found);
    }
    return static_cast<unsigned long>(glyphs_[code]);
  }

 private:
  ScaledFont Scale(double width, double height) {
    cairo_matrix_t font, identity;
    cairo_matrix_init_scale(&font, width, height);
    cairo_matrix_init_identity(&identity);
    // The identity matrix matches the context Paint draws on, which is never transformed: the
    // placement goes into coordinates and font sizes instead.
    return ScaledFont(cairo_scaled_font_create(face_.get(), &font, &identity, options_.get()));
  }

  FontFace face_;
  FontOptions options_;
  ScaledFont measuring_;
  std::map<std::pair<double, double>, ScaledFont> bySize_;
  std::array<long, 256> glyphs_;
};

// Where a line's characters stand in its 1/6-inch band: the full block (as the box-drawing
// characters) fills the band exactly, so rules and frames join from line to line.
struct LineGeometry {
  // In sheet points, before the placement's scale. The baseline is measured down from the top of
  // the band, ruleTop from the baseline.
  double emHeight, baseline, ruleTop, ruleHeight;
};

LineGeometry MeasureLine(Typeface& regular) {
  constexpr uint8_t FullBlock = 219;
  const cairo_text_extents_t block = regular.Extents(FullBlock);
  const cairo_text_extents_t underscore = regular.Extents('_');
  // In a band of 12 points, a block 1.2 em high gives an em of 10; a bearing of -0.9 then puts the
  // baseline 9 points down. A block without height falls back to an em of one line step, avoiding
  // a division by zero.
  const double emHeight = block.height > 0 ? LineStep / block.height : LineStep;
  return {emHeight, -block.y_bearing * emHeight, underscore.y_bearing * emHeight, underscore.height * emHeight};
}

class PdfFile {
 public:
  explicit PdfFile(const std::string& path)
      : path_(path == "-" ? "standard output" : path), file_(path == "-" ? stdout : std::fopen(path.c_str(), "wb")) {
    if (!file_) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    struct stat status;
    // Standard output never counts as regular, even when redirected to a file, so RemovePart
    // cannot act on it.
    regular_ = file_ != stdout && ::fstat(::fileno(file_), &status) == 0 && S_ISREG(status.st_mode);
  }
  // The file is still held here only if Close was not reached, as when drawing threw; what was
  // written so far is then discarded.
  ~PdfFile() {
    if (file_) {
      if (file_ != stdout) std::fclose(file_);
      RemovePart();
    }
  }

  static cairo_status_t Write(void* self, const unsigned char* data, unsigned int length) {
    auto* pdf = static_cast<PdfFile*>(self);
    if (std::fwrite(data, 1, length, pdf->file_) == length) return CAIRO_STATUS_SUCCESS;
    // Kept at once, because later calls may change errno before Close reports it.
    pdf->error_ = errno;
    return CAIRO_STATUS_WRITE_ERROR;
  }

  // Closes the file; throws, and removes it, when any of it failed to reach the disk.
  void Close(cairo_status_t drawing) {
    // Emptied first, so that the destructor neither closes nor removes the file a second time when
    // Close throws.
    std::FILE* file = std::exchange(file_, nullptr);
    // Output is buffered, so a full disk may show only at this flush or close.
    const bool closed = (file == stdout ? std::fflush(file) : std::fclose(file)) == 0;
    if (drawing == CAIRO_STATUS_SUCCESS && closed && error_ == 0) return;
    // Read before RemovePart, which may itself change errno.
    const int error = error_ != 0 ? error_ : errno;
    RemovePart();
    // A write error from cairo stems from Write, so the system's reason is told below; other
    // statuses are described by cairo.
    if (drawing != CAIRO_STATUS_SUCCESS && drawing != CAIRO_STATUS_WRITE_ERROR)
      throw std::runtime_error("cannot draw " + path_ + ": " + cairo_status_to_string(drawing));
    throw std::runtime_error("cannot write " + path_ + ": " + std::strerror(error));
  }

 private:
  // A half-written PDF is no use; a device or pipe given as the output is left alone.
  void RemovePart() const {
    if (regular_) std::remove(path_.c_str());
  }

  std::string path_;
  std::FILE* file_;
  bool regular_ = false;
  int error_ = 0;
};

// One painter serves all the pages, so glyph numbers and scaled fonts are worked out once and
// reused from sheet to sheet.
class SheetPainter {
 public:
  explicit SheetPainter(const SheetPlacement& placement)
      : regular_(CAIRO_FONT_WEIGHT_NORMAL), line_(MeasureLine(regular_)), place_(placement) {}

  void Paint(cairo_t* cairo, const PrintedSheet& sheet) {
    // Glyphs of one weight, cell width and ink go to cairo in one call; a sheet has few such
    // runs, and the next glyph is nearly always of the run of the one before.
    std::vector<Run> runs;
    std::map<Ink, std::vector<Rule>> rules;
    std::size_t last = 0;
    for (const PrintedGlyph& glyph : sheet.glyphs) {
      const RunKey key{glyph.strikes > 1, glyph.Width(), glyph.ink};
      // The size check also covers the first glyph, when there is no run yet and last is 0.
      if (last >= runs.size() || runs[last].key != key) {
        last = static_cast<std::size_t>(std::find_if(runs.begin(), runs.end(), [&](const Run& run) { return run.key == key; }) - runs.begin());
        if (last == runs.size()) runs.push_back({key, {}});
      }
      Typeface& face = key.bold ? Bold() : regular_;
      runs[last].glyphs.push_back({face.GlyphOf(glyph.code), X(glyph.x), Y(glyph.y + line_.baseline)});
      if (glyph.underlined) AddRule(rules[glyph.ink], glyph);
    }
    // Regular comes before bold, then width and ink decide, so the drawing order does not depend
    // on which glyph came first. The index in last means nothing after this.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.key < b.key; });
    for (const Run& run : runs) {
      SetInk(cairo, run.key.ink);
      cairo_set_scaled_font(cairo, (run.key.bold ? Bold() : regular_).ForCell(place_.scale * run.key.width,
                                                                               place_.scale * line_.emHeight));
      cairo_show_glyphs(cairo, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
    }
    for (const auto& [ink, inkRules] : rules) {
      SetInk(cairo, ink);
      // The rectangles of one ink collect in a single path; cairo_fill paints and clears it,
      // leaving the next ink an empty one.
      for (const Rule& rule : inkRules)
        cairo_rectangle(cairo, X(rule.x), Y(rule.y + line_.baseline + line_.ruleTop), place_.scale * rule.width,
                        place_.scale * line_.ruleHeight);
      cairo_fill(cairo);
    }
  }

 private:
  struct RunKey {
    bool bold;
    double width;
    Ink ink;
    // Compares in member order; Paint uses equality to find a run and the ordering to sort the
    // runs.
    friend auto operator<=>(const RunKey&, const RunKey&) = default;
  };
  struct Run {
    RunKey key;
    std::vector<cairo_glyph_t> glyphs;
  };
  struct Rule {
    double x, y, width;
  };

  // The rules under the cells of an underlined word make one rule.
  static void AddRule(std::vector<Rule>& rules, const PrintedGlyph& glyph) {
    if (!rules.empty()) {
      Rule& before = rules.back();
      // Only the latest rule of this ink is tried, so cells join when they arrive left to right:
      // one at 0 and one at 7.2, each 7.2 wide, give a rule of 14.4. The tolerance absorbs
      // rounding in the summed positions.
      if (before.y == glyph.y && std::abs(before.x + before.width - glyph.x) < 1e-9) {
        before.width = glyph.x + glyph.Width() - before.x;
        return;
      }
    }
    rules.push_back({glyph.x, glyph.y, glyph.Width()});
  }

  // Loaded with the first bold character: many streams have none.
  Typeface& Bold() {
    if (!bold_) bold_.emplace(CAIRO_FONT_WEIGHT_BOLD);
    return *bold_;
  }

  static void SetInk(cairo_t* cairo, Ink ink) {
    const RibbonColour colour = RibbonColourOf(ink);
    cairo_set_source_rgb(cairo, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
  }

  // From the sheet to the paper.
  double X(double sheetX) const { return place_.offsetX + place_.scale * sheetX; }
  double Y(double sheetY) const { return place_.offsetY + place_.scale * sheetY; }

  // Must stay declared before line_, whose initialiser measures this face.
  Typeface regular_;
  std::optional<Typeface> bold_;
  LineGeometry line_;
  SheetPlacement place_;
};

}  // namespace

RibbonColour RibbonColourOf(Ink ink) {
  switch (ink) {
    case Ink::Red: return {0xC0, 0x1C, 0x28};
    case Ink::Green: return {0x1B, 0x7A, 0x34};
    case Ink::Blue: return {0x1A, 0x4F, 0xB0};
    case Ink::Black: break;
  }
  // Black gets a very dark grey, as does a value outside the enumerators.
  return {0x1A, 0x1A, 0x1A};
}

// Empty when fontconfig finds the wanted family itself, otherwise the family it would use instead,
// or "no font". Fontconfig answers with the nearest match rather than failing, so the names have
// to be compared.
std::optional<std::string> FontStandIn() {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(FontFamily));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* family = nullptr;
  std::optional<std::string> standIn;
  // The family string belongs to match, so it is copied into standIn before match is destroyed.
  if (!match || FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch) standIn = "no font";
  else if (std::strcmp(reinterpret_cast<const char*>(family), FontFamily) != 0)
    standIn = reinterpret_cast<const char*>(family);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return standIn;
}

void WritePreviewPdf(const PrintedStream& printed, const std::string& path, const Paper& paper) {
  PdfFile pdf(path);
  cairo_status_t status;
  {
    // Declared inside the block so that the surface is gone before pdf, to which its callback
    // points, even when painting throws.
    Surface surface(cairo_pdf_surface_create_for_stream(&PdfFile::Write, &pdf, paper.width, paper.height));
    Context cairo(cairo_create(surface.get()));
    SheetPainter painter(PlaceSheet(paper));
    for (const PrintedSheet& sheet : printed.sheets) {
      painter.Paint(cairo.get(), sheet);
      cairo_show_page(cairo.get());
    }
    // A stream without sheets still gives a PDF of one blank page.
    if (printed.sheets.empty()) cairo_show_page(cairo.get());
    // Finishing sends the remaining bytes through Write, so the status is complete only
    // afterwards.
    cairo_surface_finish(surface.get());
    status = cairo_surface_status(surface.get());
  }
  pdf.Close(status);
}

// Call only when no cairo object is left. Cairo goes first, since its font caches hold fontconfig
// objects that FcFini expects to be released.
void ReleaseFontCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}
