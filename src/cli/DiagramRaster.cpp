#include "cli/DiagramRaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pebblewalk {

namespace {

using Contour = std::vector<DiagramPoint>;

// Closed outlines filled by the non-zero rule: outlines that run the same way add up to their
// union, and one that runs the other way cuts a hole.
struct Shape {
  std::vector<Contour> contours;

  // Adds an outline running the way every solid part runs, or the other way for a hole.
  void Add(Contour contour, bool hole = false) {
    double area = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const DiagramPoint a = contour[i], b = contour[(i + 1) % contour.size()];
      area += a.x * b.y - b.x * a.y;
    }
    if ((area < 0) != hole) std::reverse(contour.begin(), contour.end());
    contours.push_back(std::move(contour));
  }
};

// Samples a pixel takes across and down; their share inside a shape is its coverage.
constexpr int Samples = 4;

Contour EllipseOutline(DiagramPoint centre, double rx, double ry) {
  // Corners no more than about half a pixel apart, so the outline looks round at any size.
  const int corners = std::clamp(
      static_cast<int>(std::ceil(2 * std::numbers::pi * std::max(rx, ry) / 0.5)), 12, 512);
  Contour outline;
  for (int i = 0; i < corners; ++i) {
    const double angle = 2 * std::numbers::pi * i / corners;
    outline.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
  }
  return outline;
}

// The rectangle `width` across around the segment from a to b, ending square at a and b.
Contour SegmentOutline(DiagramPoint a, DiagramPoint b, double width) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (length == 0) return {};
  const double nx = -(b.y - a.y) / length * width / 2, ny = (b.x - a.x) / length * width / 2;
  return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

DiagramPoint Scaled(DiagramPoint p, double scale) {
  return {p.x * scale, p.y * scale};
}

void Blend(RgbImage& image, int x, int y, DiagramColour colour, double share) {
  std::uint8_t* pixel = &image.bytes[(static_cast<std::size_t>(y) * image.width + x) * 3];
  const std::uint8_t channels[] = {colour.red, colour.green, colour.blue};
  for (int i = 0; i < 3; ++i)
    pixel[i] = static_cast<std::uint8_t>(std::lround(pixel[i] * (1 - share) + channels[i] * share));
}

// Fills the shape: for each row of samples, the spans where the outlines wind round it.
void Fill(RgbImage& image, const Shape& shape, DiagramColour colour) {
  double left = image.width, top = image.height, right = 0, bottom = 0;
  for (const Contour& contour : shape.contours)
    for (const DiagramPoint p : contour) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  const int x0 = std::max(static_cast<int>(std::floor(left)), 0);
  const int x1 = std::min(static_cast<int>(std::ceil(right)), image.width);
  const int y0 = std::max(static_cast<int>(std::floor(top)), 0);
  const int y1 = std::min(static_cast<int>(std::ceil(bottom)), image.height);
  if (x0 >= x1 || y0 >= y1) return;

  struct Crossing {
    double x;
    int winding;
  };
  std::vector<int> covered(static_cast<std::size_t>(x1 - x0));
  std::vector<Crossing> crossings;
  for (int y = y0; y < y1; ++y) {
    std::fill(covered.begin(), covered.end(), 0);
    for (int row = 0; row < Samples; ++row) {
      const double sy = y + (row + 0.5) / Samples;
      crossings.clear();
      for (const Contour& contour : shape.contours)
        for (std::size_t i = 0; i < contour.size(); ++i) {
          const DiagramPoint a = contour[i], b = contour[(i + 1) % contour.size()];
          if ((a.y <= sy) == (b.y <= sy)) continue;
          crossings.push_back({a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x), a.y < b.y ? 1 : -1});
        }
      std::sort(crossings.begin(), crossings.end(),
                [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      int winding = 0;
      for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].winding;
        if (winding == 0) continue;
        // The sample columns whose centres lie in [from, to).
        const int first =
            std::max(static_cast<int>(std::ceil(crossings[i].x * Samples - 0.5)), x0 * Samples);
        const int last =
            std::min(static_cast<int>(std::ceil(crossings[i + 1].x * Samples - 0.5)), x1 * Samples);
        for (int column = first; column < last; ++column) ++covered[column / Samples - x0];
      }
    }
    for (int x = x0; x < x1; ++x)
      if (const int count = covered[x - x0]; count > 0)
        Blend(image, x, y, colour, count / static_cast<double>(Samples * Samples));
  }
}

}  // namespace

void PaintDiagram(RgbImage& image, const WalkDiagram& diagram, int scale) {
  const double s = scale;
  const DiagramRing& ring = diagram.start;
  Shape start;
  start.Add(EllipseOutline(Scaled(ring.centre, s), (ring.rx + ring.width / 2) * s,
                           (ring.ry + ring.width / 2) * s));
  start.Add(EllipseOutline(Scaled(ring.centre, s), std::max(ring.rx - ring.width / 2, 0.0) * s,
                           std::max(ring.ry - ring.width / 2, 0.0) * s),
            true);
  Fill(image, start, ring.colour);

  for (const DiagramArrow& arrow : diagram.arrows) {
    Shape shape;
    if (Contour shaft =
            SegmentOutline(Scaled(arrow.tail, s), Scaled(arrow.neck, s), arrow.width * s);
        !shaft.empty())
      shape.Add(std::move(shaft));
    shape.Add({Scaled(arrow.tip, s), Scaled(arrow.wingA, s), Scaled(arrow.wingB, s)});
    Fill(image, shape, arrow.colour);
  }

  for (const DiagramLabel& label : diagram.labels) {
    Shape paper;
    paper.Add({{label.left * s, label.top * s},
               {label.right * s, label.top * s},
               {label.right * s, label.bottom * s},
               {label.left * s, label.bottom * s}});
    Fill(image, paper, DiagramPaper);
    // The pen is round: a disc at every corner and end, a band along every segment.
    const double pen = label.penWidth * s;
    Shape strokes;
    for (const GlyphStroke& stroke : label.strokes)
      for (std::size_t i = 0; i < stroke.size(); ++i) {
        const DiagramPoint p = Scaled(stroke[i], s);
        strokes.Add(EllipseOutline(p, pen / 2, pen / 2));
        if (i == 0) continue;
        if (Contour band = SegmentOutline(Scaled(stroke[i - 1], s), p, pen); !band.empty())
          strokes.Add(std::move(band));
      }
    Fill(image, strokes, label.colour);
  }
}

}  // namespace pebblewalk
