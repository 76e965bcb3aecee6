#include "kuv/stitch/regionfill/motif_clipping.h"

#include <new>
#include <vector>

#include "kuv/geometry/points/segment_tests.h"
#include "kuv/stitch/regionfill/contour_crossings.h"
#include "kuv/stitch/regionfill/contour_walks.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/point_list_copies.h"

namespace kuv::regionfill {

namespace {

std::vector<tagxypoint> ContourPoints(const su_CalcList& contour) {
  std::vector<tagxypoint> points;
  points.reserve(size_t(contour.count));
  for (const su_CalcNode* node = contour.head; node; node = node->next)
    points.push_back({PointOf(node)->x, PointOf(node)->y});
  return points;
}

int PointIn(const std::vector<tagxypoint>& contour, double x, double y) {
  return IsPointInPolygon(contour.data(), int(contour.size()), x, y);
}

bool BoxesOverlap(const su_CalcBox& a, const su_CalcBox& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// The holes whose bounding box meets the path's: no other hole can hold or cross a point of it.
std::vector<size_t> HolesNearPath(const su_CalcList& path, std::span<const su_CalcList> holes) {
  su_CalcBox pathBox;
  GetPointListBox(path, pathBox);
  std::vector<size_t> near;
  for (size_t i = 0; i < holes.size(); ++i) {
    su_CalcBox holeBox;
    if (!holes[i].head) continue;
    GetPointListBox(holes[i], holeBox);
    if (BoxesOverlap(pathBox, holeBox)) near.push_back(i);
  }
  return near;
}

void InsertCrossings(su_CalcList& path, const su_CalcList& outer, std::span<const su_CalcList> holes,
                     const std::vector<size_t>& near) {
  InsertCrossingsIntoPath(outer, path, 0);
  CalcListBuildIndex(path);
  for (const size_t i : near) InsertCrossingsIntoPath(holes[i], path, INT(i + 1));
  CalcListBuildIndex(path);
}

// The region's contours read once for the many point tests of one path.
class RegionPoints {
 public:
  RegionPoints(const su_CalcList& outer, std::span<const su_CalcList> holes, const std::vector<size_t>& near)
      : m_outer(ContourPoints(outer)), m_holes(holes.size()) {
    for (const size_t i : near) m_holes[i] = ContourPoints(holes[i]);
  }

  bool Keeps(const su_CalcPoint& p) const {
    if (PointIn(m_outer, p.x, p.y) == -1) return false;
    for (const std::vector<tagxypoint>& hole : m_holes) {
      if (!hole.empty() && PointIn(hole, p.x, p.y) == 1) return false;
    }
    return true;
  }
  // Whether the midpoint of two points on contour k lies off the region.
  bool LeavesBetween(const su_CalcPoint& a, const su_CalcPoint& b, INT k) const {
    const double x = (a.x + b.x) / 2;
    const double y = (a.y + b.y) / 2;
    return (k > 0 && PointIn(m_holes[size_t(k) - 1], x, y) == 1) || PointIn(m_outer, x, y) == -1;
  }

 private:
  std::vector<tagxypoint> m_outer;
  std::vector<std::vector<tagxypoint>> m_holes;  // empty for the holes clear of the path
};

}  // namespace

int IsPointInCalcPolygon(const su_CalcList& contour, const su_CalcPoint& point) {
  try {
    return PointIn(ContourPoints(contour), point.x, point.y);
  } catch (const std::bad_alloc&) {
    return -2;
  }
}

void InsertContourCrossings(su_CalcList& path, const su_CalcList& outer, std::span<const su_CalcList> holes) {
  InsertCrossings(path, outer, holes, HolesNearPath(path, holes));
}

void ClipPathToRegion(su_CalcList& path, const su_CalcList& outer, std::span<const su_CalcList> holes,
                      su_CalcList& output) {
  if (!path.head || !outer.head) return;
  CalcListBuildIndex(path);
  const std::vector<size_t> near = HolesNearPath(path, holes);
  InsertCrossings(path, outer, holes, near);
  const RegionPoints region(outer, holes, near);
  OwnedCalcList<> walk;
  const su_CalcPoint* kept = nullptr;
  for (const su_CalcNode* node = path.head; node; node = node->next) {
    const su_CalcPoint& t = *PointOf(node);
    if (!region.Keeps(t)) continue;
    const INT k = t.contourIndex;
    if (kept && k >= 0 && kept->contourIndex == k && size_t(k) <= holes.size() && region.LeavesBetween(*kept, t, k)) {
      CalcListDeleteAll(walk.list);
      WalkAlongContour(k == 0 ? outer : holes[size_t(k) - 1], *kept, t, walk.list);
      CopyPointListInto(walk.list, output, nullptr, nullptr, 0);
    }
    AppendPointCopy(output, t);
    kept = &t;
  }
}

}  // namespace kuv::regionfill
