// The end of every aliased rasteriser: horizontal spans, clipped to band rectangles and mixed into a surface
// with a ROP2 and a paint source (a solid colour, a hatch or a tiled pattern).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/surface.h"

namespace plat::raster {

// A y-x banded set of rectangles: bands sorted top-down, each with sorted disjoint x runs.
class ClipBands {
 public:
  ClipBands() = default;
  // The whole of a width x height area.
  static ClipBands Whole(int width, int height);
  // From any rectangles (they may overlap); the result is their union, limited to `bounds`.
  static ClipBands FromRects(const std::vector<RECT>& rects, const RECT& bounds);

  bool IsEmpty() const { return m_bands.empty(); }
  RECT Box() const;
  bool Contains(int x, int y) const;
  // Rectangles in band order (the same form a region gives).
  std::vector<RECT> Rects() const;
  ClipBands Intersect(const RECT& r) const;

  struct Band {
    int top, bottom;
    int first, count;  // x runs [runs[first], runs[first + count])
  };
  struct Run {
    int left, right;
  };
  const std::vector<Band>& Bands() const { return m_bands; }
  const std::vector<Run>& Runs() const { return m_runs; }
  // Index of the band holding row y, or -1; `hint` speeds up nearby rows.
  int FindBand(int y, int hint) const;

 private:
  std::vector<Band> m_bands;
  std::vector<Run> m_runs;
};

// What a span is painted with. Pixels are surface pixels (0x00RRGGBB).
struct PaintSource {
  enum Kind { kSolid, kHatch, kPattern };
  Kind kind = kSolid;
  std::uint32_t pixel = 0;       // kSolid; the hatch lines of kHatch
  std::uint32_t background = 0;  // kHatch: the gaps when `opaqueBackground`
  bool opaqueBackground = true;
  std::array<std::uint8_t, 8> hatchRows{};  // bit 7 - x of row y is a hatch line pixel
  std::shared_ptr<const Surface> pattern;   // kPattern, tiled
  int originX = 0, originY = 0;             // the brush origin the hatch or pattern is aligned to

  static PaintSource Solid(std::uint32_t pixel) {
    PaintSource s;
    s.pixel = pixel;
    return s;
  }
};

// Receives spans [x0, x1) on row y.
class SpanSink {
 public:
  virtual ~SpanSink() = default;
  virtual void Span(int y, int x0, int x1) = 0;
};

// Paints spans into a surface through the clip bands.
class SpanPainter final : public SpanSink {
 public:
  SpanPainter(Surface& target, const ClipBands& clip, int rop2, const PaintSource& source);
  void Span(int y, int x0, int x1) override;
  // Switches the solid colour (styled lines paint dashes and gaps with one painter).
  void SetSolid(std::uint32_t pixel) {
    m_source.kind = PaintSource::kSolid;
    m_source.pixel = pixel;
  }
  void SetRop2(int rop2) { m_rop2 = rop2; }
  // Top and bottom of the rows that can be painted at all, for rasterisers that skip invisible rows.
  int ClipTop() const { return m_box.top; }
  int ClipBottom() const { return m_box.bottom; }
  const RECT& ClipBox() const { return m_box; }

 private:
  void PaintRun(int y, int x0, int x1);

  Surface& m_target;
  const ClipBands& m_clip;
  int m_rop2;
  PaintSource m_source;
  RECT m_box;
  int m_bandHint = 0;
  std::vector<std::uint32_t> m_scratch;
};

// Collects spans (tests, and shapes that are combined before painting).
class SpanCollector final : public SpanSink {
 public:
  struct Item {
    int y, x0, x1;
  };
  void Span(int y, int x0, int x1) override {
    if (x1 > x0) items.push_back({y, x0, x1});
  }
  std::vector<Item> items;
};

}  // namespace plat::raster
