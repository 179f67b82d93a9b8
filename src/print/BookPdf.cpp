/*
 * Draws the laid-out book with cairo, either as a whole PDF held in memory or as one page of
 * pixels. Both ways take their pages from LayOutBook and pass them to DrawPage, which works in
 * points, so a rendered page matches the printed one. The text helpers share the context's state:
 * font and colour must be set before text is measured or shown. Slots index the book's puzzles
 * without a check, so the section counts must not add up to more than the puzzles there are.
 */
#include "print/BookPdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstring>
#include <memory>
#include <string_view>

#include "print/BoardPrint.h"
#include "print/BookLayout.h"

namespace pebblewalk {

namespace {

constexpr const char* Font = "DejaVu Sans";

const std::vector<std::string_view>& TitleText() {
  static const std::vector<std::string_view> text = {
      "Stones lie on the crossings of a square grid. Choose a stone to start on, then walk from "
      "stone to stone along the rows and columns. Every stone you land on or pass over is picked "
      "up. You may go straight on or turn a right angle, but never go back along the line you "
      "came. Pick up the last stone and the puzzle is solved.",
      "Every puzzle in this book has exactly one way to clear it: one order in which the stones "
      "can leave the board. Within each size the puzzles start with those that offer the fewest "
      "wrong turns.",
      "To play a puzzle in the game, press Open and choose its file, 001.txt for puzzle 1 and so "
      "on, in the book's folder (an installed game keeps it in share/pebblewalk/book). Then press "
      "Start and click the starting stone. Hint shows the next stone when you are stuck.",
      "The solutions at the back ring the starting stone and number every other stone in the "
      "order it is picked up after it; the arrows show each move."};
  return text;
}

void SetFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, Font, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

void Show(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// The advance rather than the inked width, so that text placed after it keeps the font's own
// spacing. It holds only for the font set at the time of the call.
double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

// Writes `text` in lines no wider than `width` from the baseline `y`; returns the next free
// baseline.
double Paragraph(cairo_t* cr, std::string_view text, double x, double y, double width,
                 double leading) {
  std::string line;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string word(text.substr(0, space));
    // The last word has no space after it: substr then takes all that is left, and the whole text
    // is removed, which ends the loop.
    text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    const std::string longer = line.empty() ? word : line + ' ' + word;
    // The check for an empty line lets a word wider than `width` stand on a line of its own,
    // running over the edge, instead of first showing an empty line.
    if (!line.empty() && TextWidth(cr, longer) > width) {
      Show(cr, x, y, line);
      y += leading;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) Show(cr, x, y, line);
  return y + leading;
}

void DrawTitlePage(cairo_t* cr, const Book& book, PageSize size) {
  const double width = size.width - 2 * PageMargin;
  double y = PageMargin + 80;
  SetFont(cr, 34, true);
  Show(cr, PageMargin, y, "Pebblewalk");
  y += 30;
  SetFont(cr, 16, false);
  Show(cr, PageMargin, y, std::to_string(book.puzzles.size()) + " puzzles with one way each");
  y += 50;
  SetFont(cr, 11, false);
  for (const std::string_view paragraph : TitleText())
    y = Paragraph(cr, paragraph, PageMargin, y, width, 15) + 8;
  y += 10;
  SetFont(cr, 11, true);
  Show(cr, PageMargin, y, "Contents");
  y += 17;
  SetFont(cr, 11, false);
  int first = 1;
  // Ranges are counted up from the section sizes: sections of 20 and 10 puzzles give 1–20 and
  // 21–30. A section of one puzzle shows a single number without the dash.
  for (const BookSection& section : book.sections) {
    const int last = first + section.puzzles - 1;
    Show(cr, PageMargin, y,
         "Puzzles " + std::to_string(first) + (last > first ? "–" + std::to_string(last) : "") +
             ": size " + std::to_string(section.size) + ", " + std::to_string(section.stones) +
             " stones");
    y += 15;
    first = last + 1;
  }
}

void DrawPage(cairo_t* cr, const Book& book, const BookPage& page, PageSize size) {
  // An image surface starts out transparent, so the white ground has to be painted before anything
  // else.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  if (page.kind == PageKind::Title) {
    DrawTitlePage(cr, book, size);
    return;
  }
  SetFont(cr, 12, true);
  Show(cr, PageMargin, PageMargin + 12, page.heading);
  for (const BoardSlot& slot : page.slots) {
    const BookPuzzle& puzzle = book.puzzles[slot.puzzle];
    // Set again for each slot, so that a caption does not depend on the colour the board before it
    // left behind.
    cairo_set_source_rgb(cr, 0, 0, 0);
    SetFont(cr, 10, true);
    const std::string number = std::to_string(puzzle.number);
    Show(cr, slot.captionX, slot.captionY, number);
    SetFont(cr, 9, false);
    // The number was drawn at size 10 but is measured here at size 9, hence the 10 / 9. A measured
    // width of 18 counts as 20, and the text starts 28 points right of the caption's start.
    Show(cr, slot.captionX + TextWidth(cr, number) * 10 / 9 + 8, slot.captionY,
         "size " + std::to_string(puzzle.board.Cols) + ", " + std::to_string(puzzle.way.size()) +
             " stones");
    if (page.kind == PageKind::Puzzles)
      PrintBoard(cr, puzzle.board, slot.left, slot.top, slot.side);
    else
      PrintSolution(cr, puzzle.board, puzzle.way, slot.left, slot.top, slot.side);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  SetFont(cr, 10, false);
  const std::string number = std::to_string(page.number);
  Show(cr, (size.width - TextWidth(cr, number)) / 2, size.height - PageMargin, number);
}

// Cairo's write callback, called with each piece of the PDF as it is produced. `closure` is the
// string that BookPdf hands over; the explicit length keeps zero bytes in the binary data.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using Context = std::unique_ptr<cairo_t, ContextFree>;

}  // namespace

std::optional<std::string> BookPdf(const Book& book, Paper paper) {
  const PageSize size = PageSizeOf(paper);
  // Declared outside the block so that it outlives the surface, which writes into it through
  // Append until it is finished.
  std::string bytes;
  {
    Surface surface(cairo_pdf_surface_create_for_stream(Append, &bytes, size.width, size.height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Pebblewalk puzzles");
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "pebblewalk-cli");
    // No creation date: the same book gives the same bytes, as a reproducible package wants.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
    Context cr(cairo_create(surface.get()));
    for (const BookPage& page : LayOutBook(book, size)) {
      DrawPage(cr.get(), book, page, size);
      // Ends the current PDF page; what is drawn next goes on a new one.
      cairo_show_page(cr.get());
    }
    // An error sticks to a cairo context and turns later drawing into no-ops, so one check after
    // the loop covers every page.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    cr.reset();
    // Finishing writes out the rest of the document, so `bytes` is complete only after this, and a
    // failed write can still show up in the status read next.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  }
  return bytes;
}

// `page` counts from 0, the title page, so it is one less than the page's number. An index past
// the end gives an empty result of 0 x 0 pixels.
PagePixels RenderBookPage(const Book& book, Paper paper, std::size_t page, double pixelsPerPoint) {
  const PageSize size = PageSizeOf(paper);
  const std::vector<BookPage> pages = LayOutBook(book, size);
  PagePixels pixels;
  if (page >= pages.size()) return pixels;
  // Fractions of a pixel are cut off: an A4 page, 595.28 points wide, becomes 595 pixels at one
  // pixel to the point.
  pixels.width = static_cast<int>(size.width * pixelsPerPoint);
  pixels.height = static_cast<int>(size.height * pixelsPerPoint);
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height));
  Context cr(cairo_create(surface.get()));
  // With this scale DrawPage can go on using points, just as it does for the PDF.
  cairo_scale(cr.get(), pixelsPerPoint, pixelsPerPoint);
  DrawPage(cr.get(), book, pages[page], size);
  cr.reset();
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  pixels.argb.resize(static_cast<std::size_t>(pixels.width) *
                     static_cast<std::size_t>(pixels.height));
  // Copied row by row because cairo may pad its rows: the stride can be more than 4 bytes times
  // the width, while `argb` has no gaps.
  for (int y = 0; y < pixels.height; ++y)
    std::memcpy(&pixels.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width)],
                data + static_cast<std::ptrdiff_t>(y) * stride,
                static_cast<std::size_t>(pixels.width) * 4);
  return pixels;
}

}  // namespace pebblewalk
