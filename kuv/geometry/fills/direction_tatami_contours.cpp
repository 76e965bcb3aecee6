#include "kuv/geometry/fills/direction_tatami_contours.h"

#include <cmath>
#include <vector>

#include "kuv/cad/round.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "platform/base/exceptions.h"

namespace kuv {

namespace {

constexpr double kFlatness = 0.4;
// Points closer than this in x and in y are one point to the contours and to the anchor test.
constexpr double kNear = 0.02;

// a lies beyond both b and c on the same side (strictly).
bool IsBeyondBoth(double a, double b, double c) { return (a > b && a > c) || (a < b && a < c); }

// The anchor flags of one closed contour: its ends, and each vertex where the contour turns in x or in y, a run of
// vertices along an axis-parallel stretch counting as one turn. P is the last vertex kept, R the one kept before
// it, S the vertex after the one tested.
std::vector<BYTE> ClassifyAnchors(const std::vector<tagsu_dPOINT>& v) {
  const std::size_t n = v.size();
  std::vector<BYTE> flags(n, 0);
  if (n == 0) return flags;
  flags.front() = flags.back() = 1;
  const tagsu_dPOINT* p = &v[0];
  const tagsu_dPOINT* r = nullptr;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const tagsu_dPOINT& vi = v[i];
    const tagsu_dPOINT& s = v[i + 1];
    const bool sameX = std::fabs(p->x - vi.x) < kNear;
    const bool sameY = std::fabs(p->y - vi.y) < kNear;
    if (sameX && sameY) continue;
    bool anchor;
    if (sameX) {
      anchor = (r != nullptr && IsBeyondBoth(p->x, r->x, s.x)) || IsBeyondBoth(vi.y, p->y, s.y);
    } else if (sameY) {
      anchor =
          r == nullptr || (vi.y > r->y && p->y > s.y) || (vi.y < r->y && p->y < s.y) || IsBeyondBoth(vi.x, p->x, s.x);
    } else {
      anchor = IsBeyondBoth(vi.y, p->y, s.y) || IsBeyondBoth(vi.x, p->x, s.x);
    }
    if (anchor) flags[i] = 1;
    r = p;
    p = &vi;
  }
  return flags;
}

DesignPointList GroupPolyline(const DesignPointList& path, const tagGROUP_INDEX& group) {
  DesignPointList polyline;
  DesignPointList points;
  CopyPointListRange(points, path, group.first, group.last);
  OutlineToPolyline(points, polyline, kFlatness, 0);
  return polyline;
}

}  // namespace

void AppendTatamiContour(const DesignPointList& contour, SHORT contourIndex, TatamiVertexSequence& sequence) {
  const std::vector<tagsu_dPOINT> vertices(contour.begin(), contour.end());
  const std::vector<BYTE> flags = ClassifyAnchors(vertices);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    sequence.vertices.Add(vertices[i]);
    sequence.flags.AddTail(flags[i]);
    sequence.contours.AddTail(contourIndex);
  }
}

void BuildRegionTatamiContours(const DesignPointList& path, std::span<const tagGROUP_INDEX* const> groups,
                               TatamiVertexSequence& sequence, PointExtent& box) {
  SHORT index = 0;
  for (const tagGROUP_INDEX* group : groups) {
    DesignPointList contour = GroupPolyline(path, *group);
    for (const tagsu_dPOINT& p : contour) box.Add(p);
    if (!contour.IsEmpty()) contour.AddTail(contour.GetHead());
    RemoveNearDuplicatePoints(contour);
    AppendTatamiContour(contour, index++, sequence);
  }
}

void BuildColumnTatamiContour(const DesignPointList& path, const tagGROUP_INDEX& firstRail,
                              const tagGROUP_INDEX* secondRail, TatamiVertexSequence& sequence, PointExtent& box,
                              CRgn& inside) {
  DesignPointList outline = GroupPolyline(path, firstRail);
  if (secondRail != nullptr) {
    const DesignPointList second = GroupPolyline(path, *secondRail);
    for (POSITION pos = second.GetTailPosition(); pos != nullptr;) outline.AddTail(second.GetPrev(pos));
  }
  RemoveNearDuplicatePoints(outline);
  if (outline.IsEmpty()) throw CInvalidArgException();
  outline.AddTail(outline.GetHead());
  for (const tagsu_dPOINT& p : outline) box.Add(p);
  AppendTatamiContour(outline, 0, sequence);

  std::vector<POINT> polygon;
  polygon.reserve(std::size_t(outline.GetCount()));
  for (const tagsu_dPOINT& p : outline) polygon.push_back(POINT{RoundToInt(p.x), RoundToInt(p.y)});
  inside.CreatePolygonRgn(polygon.data(), int(polygon.size()), WINDING);
}

void PrepareTatamiDirectionLine(const DesignPointList& line, const PointExtent& box, DesignPointList& out) {
  out.RemoveAll();
  OutlineToPolyline(line, out, kFlatness, 0);
  RemoveNearDuplicatePoints(out);
  if (out.GetCount() < 2) return;
  const double extension = box.LongerSide();
  const auto pushOut = [extension](const tagsu_dPOINT& anchor, tagsu_dPOINT& end) {
    const double length = GetDistance(anchor.x, anchor.y, end.x, end.y);
    PlaceDPointAtDistance(anchor, end, float(length + extension));
  };
  POSITION first = out.GetHeadPosition();
  POSITION second = first;
  out.GetNext(second);
  pushOut(out.GetAt(second), out.GetAt(first));
  POSITION last = out.GetTailPosition();
  POSITION beforeLast = last;
  out.GetPrev(beforeLast);
  pushOut(out.GetAt(beforeLast), out.GetAt(last));
}

}  // namespace kuv
