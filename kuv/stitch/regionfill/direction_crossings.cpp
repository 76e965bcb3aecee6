#include "kuv/stitch/regionfill/direction_crossings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/points/segment_tests.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/contour_gathering.h"

namespace kuv::regionfill {

namespace {

constexpr double kShortest = 1e-6;

void CopyContour(const DesignPointList& outline, const tagGROUP_INFO& group, INT number, DirectionCrossings& records) {
  tagGROUP_INFO contour;
  for (POSITION at = group.first; at;) {
    const POSITION current = at;
    const tagsu_dPOINT& p = outline.GetNext(at);
    DirectPoint point;
    point.x = p.x;
    point.y = p.y;
    point.kindWord = PointFlagWord(p);
    contour.last = records.points.AddTail(point);
    if (!contour.first) contour.first = contour.last;
    if (current == group.last) break;
  }
  if (!contour.first) return;
  contour.value = number;
  records.contours.AddTail(contour);
}

// Every point learns the ends and the number of its contour.
void MarkContours(DirectionCrossings& records) {
  for (const tagGROUP_INFO& contour : records.contours) {
    for (POSITION at = contour.first; at;) {
      const POSITION current = at;
      DirectPoint& point = records.points.GetNext(at);
      point.contourFirst = contour.first;
      point.contourLast = contour.last;
      point.contour = contour.value;
      if (current == contour.last) break;
    }
  }
}

// The contour point after `from` that is not a crossing, the contour's first point after its last.
POSITION NextContourPoint(const CList<DirectPoint, DirectPoint>& points, POSITION from) {
  const DirectPoint& start = points.GetAt(from);
  POSITION at = from;
  while (at != start.contourLast) {
    points.GetNext(at);
    if (!at) break;
    if (!points.GetAt(at).crossing) return at;
  }
  return start.contourFirst;
}

struct Crossing {
  DirectPoint point;
  double distance = 0;
};

void CrossDirectionLine(const tagsu_dPOINT& d1, const tagsu_dPOINT& d2, DirectionCrossings& records) {
  std::vector<Crossing> crossings;
  for (const tagGROUP_INFO& contour : records.contours) {
    for (POSITION at = contour.first; at;) {
      const POSITION current = at;
      const DirectPoint& p = records.points.GetAt(current);
      const bool last = current == contour.last;
      records.points.GetNext(at);
      if (!p.crossing) {
        const DirectPoint& q = records.points.GetAt(NextContourPoint(records.points, current));
        tagxypoint meeting;
        if (GetSegmentIntersection(p.x, p.y, q.x, q.y, d1.x, d1.y, d2.x, d2.y, meeting) &&
            std::hypot(meeting.x - d1.x, meeting.y - d1.y) > kShortest) {
          DirectPoint crossing = p;
          crossing.x = meeting.x;
          crossing.y = meeting.y;
          crossing.kindWord = 0;
          crossing.crossing = 1;
          records.points.InsertAfter(current, crossing);
          crossings.push_back({crossing, std::hypot(meeting.x - d1.x, meeting.y - d1.y)});
        }
      }
      if (last) break;
    }
  }
  std::stable_sort(crossings.begin(), crossings.end(),
                   [](const Crossing& a, const Crossing& b) { return a.distance < b.distance; });
  // A crossing left without a partner makes no stretch.
  for (size_t i = 0; i + 1 < crossings.size(); i += 2)
    records.lines.AddTail({crossings[i].point, crossings[i + 1].point});
}

}  // namespace

void CollectDirectionCrossings(const DesignPointList& outline, const tagGroupParamBlock& region,
                               DirectionCrossings& records) {
  INT number = 0;
  for (const tagGROUP_INFO& group : region.m_GroupInfo) {
    const BYTE kind = GroupKindOf(group);
    if (kind == kGroupOuterContour || kind == kGroupHole) CopyContour(outline, group, number++, records);
  }
  MarkContours(records);
  for (const tagGROUP_INFO& group : region.m_GroupInfo) {
    if (GroupKindOf(group) != kGroupDirectionLine || !group.first || !group.last) continue;
    CrossDirectionLine(outline.GetAt(group.first), outline.GetAt(group.last), records);
  }
}

void BuildDirectionCrossings(const DesignPointList& outline, const tagGroupParamBlock& region) {
  DirectionCrossings records;
  CollectDirectionCrossings(outline, region, records);
}

}  // namespace kuv::regionfill
