#include "kuv/model/realistic/gradient_stitches.h"

#include <cmath>
#include <memory>

#include "kuv/model/editstate.h"

namespace kuv {
namespace {

constexpr INT kUnsewn = -100;
constexpr plat::ARGB kUnsewnCentre = 0xFFC0C0C0;
constexpr plat::ARGB kUnsewnEdge = 0xFFFFFFFF;
constexpr double kThreadPixelsPerZoom = 8.0;
constexpr float kPictureShift = 50;

tagGradientCacheEntry EntryOf(const TRUEVIEW_COLOR& record) {
  tagGradientCacheEntry entry;
  entry.centre = plat::ArgbFromColorref(record.colour);
  entry.edge = plat::ArgbFromColorref(record.dark);
  entry.record = record;
  return entry;
}

// The cached colours of a colour number, made on a miss.
const tagGradientCacheEntry& CachedColours(tagDocEditState& state, const tagTrueViewColorList& list, INT colourIndex,
                                           bool greyUnsewn) {
  auto& entries = state.m_GradientCache.entries;
  auto found = entries.find(colourIndex);
  if (found == entries.end()) {
    tagGradientCacheEntry entry;
    if (greyUnsewn && colourIndex == kUnsewn) {
      entry.centre = kUnsewnCentre;
      entry.edge = kUnsewnEdge;
    } else {
      TRUEVIEW_COLOR record;
      LookupTrueViewColor(colourIndex, list, record);
      entry = EntryOf(record);
    }
    found = entries.emplace(colourIndex, entry).first;
  }
  state.m_GradientCache.current = &found->second;
  return found->second;
}

tagThreadStroke StrokeOf(POINT p1, POINT p2, const tagGradientCacheEntry& colours, float penWidth, float shapeWidth) {
  return {{float(p1.x), float(p1.y)}, {float(p2.x), float(p2.y)}, penWidth, shapeWidth, colours.centre, colours.edge};
}

void DrawStroke(plat::Graphics& graphics, const tagThreadStroke& stroke) {
  graphics.DrawGradientLine(stroke.from, stroke.to, stroke.penWidth, stroke.shapeWidth, stroke.centre, stroke.edge);
}

// Draws on `dc` with graphics of its own in the back buffer, else with the cached graphics of the stitch DC.
void DrawOnDc(tagDocEditState& state, CDC& dc, const tagThreadStroke& stroke) {
  if (state.m_pBackBuffer != nullptr || &dc != state.m_pStitchDC) {
    plat::Graphics graphics(&dc);
    DrawStroke(graphics, stroke);
    return;
  }
  std::unique_ptr<plat::Graphics>& cached = state.m_GradientCache.graphics;
  if (!cached) cached = std::make_unique<plat::Graphics>(&dc);
  DrawStroke(*cached, stroke);
}

bool EnsureBuilt(tagTrueViewColorList& list, const tagDocEditState& state) {
  if (!list.m_bBuilt) BuildTrueViewColors(list, state);
  return list.m_bBuilt != 0;
}

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

}  // namespace

double ThreadWidthForZoom(double zoom) {
  const double width = std::fabs(zoom * kThreadPixelsPerZoom);
  return width < 1 ? 1 : width;
}

std::optional<tagThreadStroke> PrepareGradientStitch(POINT p2, tagTrueViewColorList& list, tagDocEditState& state,
                                                     POINT p1, INT colourIndex) {
  if (!EnsureBuilt(list, state) || state.m_pStitchDC == nullptr || SamePoint(p1, p2)) return std::nullopt;
  const tagGradientCacheEntry& colours = CachedColours(state, list, colourIndex, true);
  return StrokeOf(p1, p2, colours, state.m_fThreadPenWidth, float(state.m_dThreadWidth));
}

void DrawGradientStitch(POINT p2, tagTrueViewColorList& list, tagDocEditState& state, POINT p1, INT colourIndex) {
  if (const std::optional<tagThreadStroke> stroke = PrepareGradientStitch(p2, list, state, p1, colourIndex)) {
    DrawOnDc(state, *state.m_pStitchDC, *stroke);
  }
}

void DrawGradientStitchOnDc(CDC& dc, POINT p1, tagTrueViewColorList& list, tagDocEditState& state, POINT p2,
                            INT colourIndex) {
  if (!EnsureBuilt(list, state) || SamePoint(p1, p2)) return;
  const tagGradientCacheEntry& colours = CachedColours(state, list, colourIndex, false);
  DrawOnDc(state, dc, StrokeOf(p1, p2, colours, state.m_fThreadPenWidth, float(state.m_dThreadWidth)));
}

void DrawGradientStitchPicture(tagTrueViewColorList& list, tagDocEditState& state, POINT p1, POINT p2,
                               INT colourIndex) {
  if (state.m_pStitchDC == nullptr || SamePoint(p1, p2)) return;
  TRUEVIEW_COLOR record;
  LookupTrueViewColor(colourIndex, list, record);
  const float width = float(ThreadWidthForZoom(state.m_dZoom));
  tagThreadStroke stroke = StrokeOf(p2, p1, EntryOf(record), width, width);
  stroke.from.X += kPictureShift;
  stroke.to.X += kPictureShift;
  plat::Graphics graphics(state.m_pStitchDC);
  DrawStroke(graphics, stroke);
}

}  // namespace kuv
