#include "kuv/stitch/regionfill/flocking_fill.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "kuv/cad/round.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/running_walk.h"
#include "kuv/stitch/regionfill/band_rows.h"
#include "kuv/stitch/regionfill/boring_steps.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/integer_rows.h"
#include "platform/gfx/region.h"

namespace kuv::regionfill {

namespace {

constexpr BYTE kFlatMode = 2;

using Polygon = std::vector<POINT>;

// Every usable contour with two points or more, rounded, and the box of all expanded contours.
struct RegionPolygons {
  std::vector<Polygon> polygons;
  RowFillBox box;
};

RegionPolygons GatherPolygons(const DesignPointList& outline, const tagGroupParamBlock& groups) {
  RegionPolygons result;
  for (const DesignPointList& polyline : ExpandFillContours(outline, groups)) {
    result.box.Add(polyline);
    if (polyline.GetCount() < 2) continue;
    Polygon& polygon = result.polygons.emplace_back();
    for (const tagsu_dPOINT& p : polyline) polygon.push_back({RoundToInt(p.x), RoundToInt(p.y)});
  }
  return result;
}

// Turns every point about the centre and moves the box's lower left corner (before the turn) to the origin.
void TurnPolygons(std::vector<Polygon>& polygons, const RowFillBox& box, double cx, double cy, double turn) {
  const double c = std::cos(turn), s = std::sin(turn);
  for (Polygon& polygon : polygons) {
    for (POINT& p : polygon) {
      const double dx = p.x - cx, dy = p.y - cy;
      p = {RoundToInt(cx + dx * c - dy * s - box.minX), RoundToInt(cy + dy * c + dx * s - box.minY)};
    }
  }
}

// The banded rectangles of the first polygon less every later one; none when the first cannot make a region.
std::vector<RECT> FillAreaRectangles(const std::vector<Polygon>& polygons) {
  std::vector<RECT> rects;
  CRgn area;
  if (polygons.empty() || polygons.front().size() < 3 ||
      !area.CreatePolygonRgn(polygons.front().data(), int(polygons.front().size()), WINDING))
    return rects;
  for (size_t i = 1; i < polygons.size(); ++i) {
    if (polygons[i].size() < 3) continue;
    CRgn hole;
    if (hole.CreatePolygonRgn(polygons[i].data(), int(polygons[i].size()), WINDING))
      area.CombineRgn(&area, &hole, RGN_DIFF);
  }
  const int size = area.GetRegionData(nullptr, 0);
  if (size < int(sizeof(RGNDATAHEADER))) return rects;
  std::vector<std::byte> buffer(static_cast<size_t>(size));
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (area.GetRegionData(data, size) != size) return rects;
  RGNDATAHEADER header;
  std::memcpy(&header, buffer.data(), sizeof header);
  rects.resize(header.nCount);
  if (!rects.empty()) std::memcpy(rects.data(), buffer.data() + sizeof(RGNDATAHEADER), rects.size() * sizeof(RECT));
  return rects;
}

// Turns the points from `from` to the end of the list about the centre, unrounded.
void TurnPointsBack(StitchPointList& out, POSITION from, double cx, double cy, double turn) {
  const double c = std::cos(turn), s = std::sin(turn);
  for (POSITION pos = from; pos;) {
    tagSTITCH_PT& p = out.GetNext(pos);
    const double dx = p.x - cx, dy = p.y - cy;
    p.x = cx + dx * c - dy * s;
    p.y = cy + dy * c + dx * s;
  }
}

void AppendBorder(const DesignPointList& outline, const tagGroupParamBlock& groups, double borderStep,
                  StitchPointList& out) {
  const OutlineNodes nodes(outline);
  for (const tagGROUP_INFO& group : groups.m_GroupInfo) {
    if (GroupKindOf(group) == kGroupDirectionLine || !nodes.Holds(group)) continue;
    DesignPointList contour;
    CopyPointListRange(contour, outline, group.first, group.last);
    CalPointList running;
    columnengine::StepPathToCalPoints(running, nullptr, contour, 1, nullptr, 10 * borderStep);
    AppendBorderFromNearest(running, out);
    return;
  }
}

}  // namespace

void AppendBorderFromNearest(const CalPointList& border, StitchPointList& out) {
  std::vector<const tagsu_dPOINT_Cal*> points;
  points.reserve(size_t(border.GetCount()));
  for (const tagsu_dPOINT_Cal& p : border) points.push_back(&p);
  size_t start = 0;
  if (!out.IsEmpty()) {
    const tagSTITCH_PT& last = out.GetTail();
    double best = 1e100;
    for (size_t i = 0; i < points.size(); ++i) {
      const double distance = std::hypot(points[i]->x - last.x, points[i]->y - last.y);
      if (distance < best) {
        best = distance;
        start = i;
      }
    }
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const tagsu_dPOINT_Cal& p = *points[(start + i) % points.size()];
    out.AddTail(NeedlePointAt(p.x, p.y));
  }
}

int FillRegionChongKong(const DesignPointList& outline, const tagGroupParamBlock& groups,
                        const tagStitchParamBlock& parm, int borderFlag, double borderStep, StitchPointList& out) {
  const tagChongKongParm& boring = parm.m_ChongKong;
  if (!BoringSettingsUsable(boring)) return 0;
  const BoringSteps steps = BoringStepsOf(boring);
  // The forward turn is never by zero: at angle 0 the contours go once round.
  const double forward = -(360 - steps.angle) * kPi / 180;
  const double back = -steps.angle * kPi / 180;

  RegionPolygons region = GatherPolygons(outline, groups);
  const RowFillBox& box = region.box;
  const double cx = box.minX + (box.maxX - box.minX) / 2, cy = box.minY + (box.maxY - box.minY) / 2;
  TurnPolygons(region.polygons, box, cx, cy, forward);
  const std::vector<RECT> rects = FillAreaRectangles(region.polygons);
  if (!rects.empty()) {
    ChongKongFillParmArray records;
    BuildChongKongFillParms(boring.m_byFillMode, rects.data(), int(rects.size()), records, steps.rowPitch);
    const POSITION before = out.GetTailPosition();
    BandRowOptions options;
    options.sameColumns = boring.m_nSameColumn != 0;
    options.sameRows = boring.m_nSameRow != 0;
    options.pitch = steps.rowPitch;
    options.pointStep = steps.pointStep;
    options.xmin = box.minX;
    options.ymin = box.minY;
    StitchChongKongFillParms(records, options, out);
    POSITION first = before;
    if (first)
      out.GetNext(first);
    else
      first = out.GetHeadPosition();
    TurnPointsBack(out, first, cx, cy, back);
  }

  if (borderFlag && boring.m_byFillMode != kFlatMode && std::isfinite(borderStep))
    AppendBorder(outline, groups, borderStep, out);
  return 0;
}

}  // namespace kuv::regionfill
