// The pictures and tool-bar strips of the shape panels, drawn here: a grey ground with a dark glyph for each
// image, stored as PNG blobs under the bitmap ids the panels load.
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/gfx/image.h"
#include "platform/io/resources.h"
#include "plintor/objects/sheets/polygon_attr_panel.h"
#include "plintor/objects/sheets/rectangle_attr_panel.h"
#include "plintor/objects/sheets/shape_bar_panel.h"

namespace plintor {

namespace {

constexpr std::uint32_t kGround = 0xC0C0C0;
constexpr std::uint32_t kInk = 0x202020;
constexpr std::uint32_t kAccent = 0x0000C0;

enum class Glyph { SizeFrame, TurnArc, MirrorVertical, MirrorHorizontal, StartRay, ClosedLoop, Clockwise,
                   Counterclockwise, ToCurve, Pentagon, Star, Vertices, Sharp, RoundBox,
                   RoundCorner };

void Plot(plat::Surface& s, int x, int y, std::uint32_t colour) {
  if (s.Contains(x, y)) s.Row(y)[x] = colour;
}

void Line(plat::Surface& s, int x0, int y0, int x1, int y1, std::uint32_t colour) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    const double t = steps ? double(i) / steps : 0.0;
    Plot(s, int(std::lround(x0 + t * (x1 - x0))), int(std::lround(y0 + t * (y1 - y0))), colour);
  }
}

// An arc about (cx, cy) from a0 to a1 degrees, y down.
void Arc(plat::Surface& s, int cx, int cy, int r, int a0, int a1, std::uint32_t colour) {
  for (int a = a0; a <= a1; ++a) {
    const double rad = a * 3.14159265358979 / 180.0;
    Plot(s, int(std::lround(cx + r * std::cos(rad))), int(std::lround(cy + r * std::sin(rad))), colour);
  }
}

// One 16 x 16 glyph with its left edge at x0.
void DrawGlyph(plat::Surface& s, int x0, Glyph glyph) {
  switch (glyph) {
    case Glyph::SizeFrame:
      Line(s, x0 + 2, 2, x0 + 13, 2, kInk), Line(s, x0 + 2, 13, x0 + 13, 13, kInk);
      Line(s, x0 + 2, 2, x0 + 2, 13, kInk), Line(s, x0 + 13, 2, x0 + 13, 13, kInk);
      Line(s, x0 + 5, 10, x0 + 10, 5, kAccent);
      break;
    case Glyph::TurnArc:
      Arc(s, x0 + 8, 8, 5, 180, 450, kInk);
      Line(s, x0 + 13, 8, x0 + 11, 5, kAccent);
      break;
    case Glyph::MirrorVertical:
      Line(s, x0 + 8, 1, x0 + 8, 14, kAccent);
      Line(s, x0 + 2, 8, x0 + 6, 4, kInk), Line(s, x0 + 2, 8, x0 + 6, 12, kInk);
      Line(s, x0 + 14, 8, x0 + 10, 4, kInk), Line(s, x0 + 14, 8, x0 + 10, 12, kInk);
      break;
    case Glyph::MirrorHorizontal:
      Line(s, x0 + 1, 8, x0 + 14, 8, kAccent);
      Line(s, x0 + 8, 2, x0 + 4, 6, kInk), Line(s, x0 + 8, 2, x0 + 12, 6, kInk);
      Line(s, x0 + 8, 14, x0 + 4, 10, kInk), Line(s, x0 + 8, 14, x0 + 12, 10, kInk);
      break;
    case Glyph::StartRay:
      Arc(s, x0 + 8, 8, 6, 0, 360, kInk);
      Line(s, x0 + 8, 8, x0 + 14, 8, kAccent);
      break;
    case Glyph::ClosedLoop:
      Line(s, x0 + 2, 12, x0 + 8, 3, kInk), Line(s, x0 + 8, 3, x0 + 14, 12, kInk);
      Line(s, x0 + 2, 12, x0 + 14, 12, kAccent);
      break;
    case Glyph::Clockwise:
    case Glyph::Counterclockwise:
      Arc(s, x0 + 8, 8, 6, 0, 300, kInk);
      if (glyph == Glyph::Clockwise)
        Line(s, x0 + 11, 3, x0 + 14, 6, kAccent);
      else
        Line(s, x0 + 14, 8, x0 + 11, 11, kAccent);
      break;
    case Glyph::Pentagon:
    case Glyph::Star: {
      // Five outer points; the star joins every second one.
      const int px[] = {8, 14, 12, 4, 2}, py[] = {1, 6, 14, 14, 6};
      const int step = glyph == Glyph::Star ? 2 : 1;
      for (int i = 0; i < 5; ++i) {
        const int j = (i + step) % 5;
        Line(s, x0 + px[i], py[i], x0 + px[j], py[j], glyph == Glyph::Star ? kAccent : kInk);
      }
      break;
    }
    case Glyph::Vertices:
      Line(s, x0 + 2, 13, x0 + 8, 2, kInk), Line(s, x0 + 8, 2, x0 + 14, 13, kInk);
      Line(s, x0 + 2, 13, x0 + 14, 13, kInk);
      for (const auto& [x, y] : {std::pair{2, 13}, std::pair{8, 2}, std::pair{14, 13}})
        Line(s, x0 + x - 1, y, x0 + x + 1, y, kAccent);
      break;
    case Glyph::Sharp:
      Line(s, x0 + 1, 14, x0 + 8, 2, kInk), Line(s, x0 + 8, 2, x0 + 15, 14, kInk);
      Arc(s, x0 + 8, 6, 3, 200, 340, kAccent);
      break;
    case Glyph::RoundBox:
      Line(s, x0 + 5, 3, x0 + 11, 3, kInk), Line(s, x0 + 5, 12, x0 + 11, 12, kInk);
      Line(s, x0 + 2, 6, x0 + 2, 9, kInk), Line(s, x0 + 14, 6, x0 + 14, 9, kInk);
      Arc(s, x0 + 5, 6, 3, 180, 270, kInk), Arc(s, x0 + 11, 6, 3, 270, 360, kInk);
      Arc(s, x0 + 5, 9, 3, 90, 180, kInk), Arc(s, x0 + 11, 9, 3, 0, 90, kInk);
      break;
    case Glyph::RoundCorner:
      Line(s, x0 + 2, 14, x0 + 2, 8, kInk), Line(s, x0 + 8, 2, x0 + 14, 2, kInk);
      Arc(s, x0 + 8, 8, 6, 180, 270, kAccent);
      break;
    case Glyph::ToCurve:
      Arc(s, x0 + 8, 14, 7, 200, 340, kInk);
      Line(s, x0 + 2, 4, x0 + 14, 4, kAccent);
      break;
  }
}

struct Drawing {
  UINT id;
  int imageWidth;
  std::vector<Glyph> glyphs;
};

}  // namespace

void RegisterShapePanelBitmaps() {
  static std::once_flag once;
  std::call_once(once, [] {
    const Drawing drawings[] = {
        {IDB_PANEL_MIRROR_Y, 16, {Glyph::MirrorHorizontal}},
        {IDB_PANEL_MIRROR_X, 16, {Glyph::MirrorVertical}},
        {IDB_PANEL_ROTATION_FRAME, 16, {Glyph::TurnArc}},
        {IDB_PANEL_SIZE, 16, {Glyph::SizeFrame}},
        {IDB_PANEL_STRIP, 48, {Glyph::ClosedLoop}},
        {IDB_RECTANGLE_STRIP, 16, {Glyph::RoundBox}},
        {IDB_RECTANGLE_ROUNDING, 16, {Glyph::RoundCorner}},
        {IDB_POLYGON_STRIP, 16, {Glyph::Pentagon}},
        {IDB_POLYGON_SIDES, 16, {Glyph::Vertices}},
        {IDB_POLYGON_SHARPNESS, 16, {Glyph::Sharp}},
        {IDB_STAR_STRIP, 16, {Glyph::Star}},
        {IDB_CIRCLE_STRIP_CLOCKWISE, 16, {Glyph::Clockwise, Glyph::ToCurve}},
        {IDB_CURVE_STRIP, 48, {Glyph::ClosedLoop}},
        {IDB_PANEL_ROTATION, 16, {Glyph::TurnArc}},
        {IDB_CIRCLE_START_ANGLE, 16, {Glyph::StartRay}},
        {IDB_CIRCLE_STRIP_COUNTERCLOCKWISE, 16, {Glyph::Counterclockwise, Glyph::ToCurve}},
    };
    static std::vector<std::vector<BYTE>> bytes;
    static std::vector<plat::ResourceBlob> blobs;
    bytes.reserve(std::size(drawings));
    for (const Drawing& d : drawings) {
      plat::Surface surface(d.imageWidth * int(d.glyphs.size()), 16, kGround);
      for (std::size_t i = 0; i < d.glyphs.size(); ++i)
        DrawGlyph(surface, int(i) * d.imageWidth + (d.imageWidth - 16) / 2, d.glyphs[i]);
      bytes.push_back(plat::Image::Encode(surface, "image/png"));
    }
    for (std::size_t i = 0; i < std::size(drawings); ++i)
      blobs.push_back({plat::kResBitmap, drawings[i].id, bytes[i]});
    plat::Resources::Global().Register({.blobs = blobs});
  });
}

}  // namespace plintor
