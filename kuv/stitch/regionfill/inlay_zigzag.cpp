#include "kuv/stitch/regionfill/inlay_zigzag.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/inlay_runs.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

struct ZigzagPlace {
  tagsu_dPOINT point;
  bool inner = false;
};

tagsu_dPOINT PointAt(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

// The places along the polyline every `half` from its first point, with the jabs to the inner line marked: the
// first place, and after it every place that follows `count` + 1 places to the outer line. The polyline's end
// gets no place of its own.
std::vector<ZigzagPlace> ResampleZigzag(const DesignPointList& polyline, double half, int count) {
  std::vector<ZigzagPlace> places;
  if (polyline.IsEmpty()) return places;
  CheckAddedCount(PolylineLength(polyline) / half);
  POSITION at = polyline.GetHeadPosition();
  tagsu_dPOINT a = polyline.GetNext(at);
  places.push_back({PointAt(a.x, a.y), true});
  int counter = 0;
  bool markNext = false;
  double walked = 0;  // since the last place
  while (at) {
    const tagsu_dPOINT& b = polyline.GetNext(at);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    double along = 0;
    while (walked + (length - along) > half) {
      along += half - walked;
      walked = 0;
      const double t = along / length;
      places.push_back({PointAt(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t), markNext});
      markNext = false;
      if (counter == count) {
        markNext = true;
        counter = -1;
      } else {
        ++counter;
      }
    }
    walked += length - along;
    a = b;
  }
  return places;
}

}  // namespace

bool IsPointInOrOnPolygon(const DesignPointList& polygon, const tagsu_dPOINT& point) {
  std::vector<tagxypoint> corners;
  corners.reserve(size_t(polygon.GetCount()) + 1);
  for (const tagsu_dPOINT& p : polygon) corners.push_back({p.x, p.y});
  return IsPointInPolygon(corners.data(), int(polygon.GetCount()), point.x, point.y) >= 0;
}

void LayInlayZigzag(const DesignPointList& contour, const tagGroupParamBlock& region, StitchPointList& out) {
  const tagInlayParm& inlay = region.m_Inlay;
  const double spacing = 10 * inlay.m_dTackZigzagSpacing;
  const double width = 10 * inlay.m_dTackZigzagWidth;
  const double share = inlay.m_dTackZigzagInner;
  if (!(spacing > 0) || !std::isfinite(spacing)) return;

  DesignPointList polyline;
  FlattenPathToPolyline(polyline, contour, 1);
  const std::vector<ZigzagPlace> places = ResampleZigzag(polyline, spacing / 2, inlay.m_byTackZigzagCount);
  if (places.empty()) return;
  DesignPointList middle;
  for (const ZigzagPlace& place : places) middle.AddTail(place.point);

  DesignPointList side1;
  AppendOffsetCopy(middle, 1, 1, share * width, side1);
  DesignPointList side0;
  AppendOffsetCopy(middle, 1, 0, (1 - share) * width, side0);
  const bool side1Outside = IsPointInOrOnPolygon(side1, middle.GetHead());
  const DesignPointList& inner = side1Outside ? side0 : side1;
  const DesignPointList& outer = side1Outside ? side1 : side0;

  POSITION in = inner.GetHeadPosition();
  POSITION outPos = outer.GetHeadPosition();
  for (const ZigzagPlace& place : places) {
    if (!in || !outPos) break;
    const tagsu_dPOINT& i = inner.GetNext(in);
    const tagsu_dPOINT& o = outer.GetNext(outPos);
    const tagsu_dPOINT& chosen = place.inner ? i : o;
    out.AddTail(StitchPointAt(chosen.x, chosen.y));
  }
}

}  // namespace kuv::regionfill
