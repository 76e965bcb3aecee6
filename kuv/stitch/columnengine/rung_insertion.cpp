#include "kuv/stitch/columnengine/rung_insertion.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/rail_searches.h"

namespace kuv::columnengine {

namespace {

BYTE RoleAt(const DesignPointList& rail, POSITION pos) { return rail.GetAt(pos).mark; }

// The cut point (role 6) of the section walked from `from` towards `limit`; `from` when there is none.
POSITION CutPointOf(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards, bool& found) {
  tagsu_dPOINT point;
  const POSITION cut = FindMarkedPoint(rail, from, limit, forwards, point);
  found = RoleAt(rail, cut) == kRailCapCut;
  return cut;
}

// One end of the sections (start walking forwards, end walking backwards).
int ResolveEnd(const DesignPointList& first, const DesignPointList& second, POSITION& firstEnd, POSITION firstOther,
               POSITION& secondEnd, POSITION secondOther, bool atStart) {
  bool found = false;
  if (RoleAt(first, firstEnd) == kRailCapCorner) {
    secondEnd = CutPointOf(second, secondEnd, secondOther, atStart, found);
    return found ? 2 : 0;
  }
  if (RoleAt(first, firstEnd) == kRailMitreCorner) {
    firstEnd = FindPointBeforeMarker(first, firstEnd, atStart);
  } else if (RoleAt(second, secondEnd) == kRailCapCorner) {
    firstEnd = CutPointOf(first, firstEnd, firstOther, atStart, found);
    return found ? 1 : 0;
  } else if (RoleAt(second, secondEnd) == kRailMitreCorner) {
    secondEnd = FindPointBeforeMarker(second, secondEnd, atStart);
  }
  return 0;
}

tagsu_dPOINT CrossLineEnd(const tagsu_dPOINT& through, double angle, double halfLength) {
  return PointInDirection(through, angle, halfLength);
}

// Inserts a rung where the cross line meets both sections (walked from their `from` ends towards their `limit`
// ends); the new points become the sections' `from` ends. Nothing when either rail misses the line.
void InsertRungPair(DesignPointList& first, POSITION& firstFrom, POSITION firstLimit, DesignPointList& second,
                    POSITION& secondFrom, POSITION secondLimit, bool forwards, const tagsu_dPOINT& lineStart,
                    const tagsu_dPOINT& lineEnd) {
  POSITION firstNode = nullptr, secondNode = nullptr;
  tagsu_dPOINT firstCrossing, secondCrossing;
  if (!FindRailCrossing(first, firstFrom, firstLimit, forwards, lineStart, lineEnd, firstNode, firstCrossing) ||
      !FindRailCrossing(second, secondFrom, secondLimit, forwards, lineStart, lineEnd, secondNode, secondCrossing)) {
    return;
  }
  firstCrossing.mark = secondCrossing.mark = kRailRung;
  if (forwards) {
    firstFrom = first.InsertBefore(firstNode, firstCrossing);
    secondFrom = second.InsertBefore(secondNode, secondCrossing);
  } else {
    firstFrom = first.InsertAfter(firstNode, firstCrossing);
    secondFrom = second.InsertAfter(secondNode, secondCrossing);
  }
}

// Cuts the centre section back to the line between the two sections' ends at a capped corner.
void CutCentreAt(DesignPointList& centre, POSITION& from, POSITION limit, bool forwards, const tagsu_dPOINT& a,
                 const tagsu_dPOINT& b) {
  POSITION node = nullptr;
  tagsu_dPOINT crossing;
  if (!FindRailCrossing(centre, from, limit, forwards, a, b, node, crossing)) return;
  from = forwards ? centre.InsertBefore(node, crossing) : centre.InsertAfter(node, crossing);
}

}  // namespace

MovedToCut ResolveCornerMarkers(const DesignPointList& first, const DesignPointList& second, SectionPair& sections) {
  MovedToCut moved;
  moved.atStart =
      ResolveEnd(first, second, sections.firstStart, sections.firstEnd, sections.secondStart, sections.secondEnd, true);
  moved.atEnd = ResolveEnd(first, second, sections.firstEnd, sections.firstStart, sections.secondEnd,
                           sections.secondStart, false);
  return moved;
}

void InsertRailRungs(DesignPointList& centre, const AngleList& angles, double cornerFraction, DesignPointList& first,
                     DesignPointList& second) {
  if (centre.IsEmpty() || angles.IsEmpty()) return;
  const double reach = RailPairDiagonal(first, second);
  POSITION centreCursor = centre.GetHeadPosition();
  POSITION firstCursor = first.GetHeadPosition();
  POSITION secondCursor = second.GetHeadPosition();
  for (POSITION angle = angles.GetHeadPosition(); angle != nullptr;) {
    const double here = angles.GetNext(angle);
    const double next = angle != nullptr ? angles.GetAt(angle) : angles.GetHead();
    POSITION centreStart = nullptr, centreEnd = nullptr;
    SectionPair sections;
    FindRailSection(centre, centreCursor, centreStart, centreEnd);
    FindRailSection(first, firstCursor, sections.firstStart, sections.firstEnd);
    FindRailSection(second, secondCursor, sections.secondStart, sections.secondEnd);
    if (centreStart == nullptr || sections.firstStart == nullptr || sections.secondStart == nullptr) return;
    centreCursor = StepAlong(centre, centreEnd, true);
    firstCursor = StepAlong(first, sections.firstEnd, true);
    secondCursor = StepAlong(second, sections.secondEnd, true);

    const MovedToCut moved = ResolveCornerMarkers(first, second, sections);
    if (moved.atStart != 0) {
      CutCentreAt(centre, centreStart, centreEnd, true, first.GetAt(sections.firstStart),
                  second.GetAt(sections.secondStart));
    }
    if (moved.atEnd != 0) {
      CutCentreAt(centre, centreEnd, centreStart, false, first.GetAt(sections.firstEnd),
                  second.GetAt(sections.secondEnd));
    }

    const double length = RailSpanLength(centre, centreStart, centreEnd);
    tagsu_dPOINT through;
    double direction = 0;
    if (cornerFraction < 0.5) {
      const double distance = length * cornerFraction;
      PointAtRailDistance(centre, centreStart, centreEnd, true, distance, through, direction);
      InsertRungPair(first, sections.firstStart, sections.firstEnd, second, sections.secondStart, sections.secondEnd,
                     true, CrossLineEnd(through, direction + kHalfPi, reach),
                     CrossLineEnd(through, direction + kHalfPi, -reach));
      PointAtRailDistance(centre, centreEnd, centreStart, false, distance, through, direction);
      InsertRungPair(first, sections.firstEnd, sections.firstStart, second, sections.secondEnd, sections.secondStart,
                     false, CrossLineEnd(through, direction + kHalfPi, reach),
                     CrossLineEnd(through, direction + kHalfPi, -reach));
    } else {
      PointAtRailDistance(centre, centreStart, centreEnd, true, length * 0.5, through, direction);
      const double lean = kHalfPi - (next - here) * 0.5 * (cornerFraction - 0.5) + direction;
      InsertRungPair(first, sections.firstStart, sections.firstEnd, second, sections.secondStart, sections.secondEnd,
                     true, CrossLineEnd(through, lean, reach), CrossLineEnd(through, lean, -reach));
    }
  }
}

void PointAtRailDistance(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards, double distance,
                         tagsu_dPOINT& point, double& direction) {
  direction = 0;
  double walked = 0;
  POSITION last = from;
  const POSITION found = WalkRailSegments(rail, from, limit, forwards, [&](POSITION u, POSITION v) {
    const tagsu_dPOINT& a = rail.GetAt(u);
    const tagsu_dPOINT& b = rail.GetAt(v);
    const double length = PointDistance(a, b);
    direction = VectorDirectionAngle(a, b);
    last = v;
    if (!(walked + length >= distance && length > 0)) {
      walked += length;
      return false;
    }
    const double t = std::clamp((distance - walked) / length, 0.0, 1.0);
    point.x = a.x + (b.x - a.x) * t;
    point.y = a.y + (b.y - a.y) * t;
    return true;
  });
  if (found != nullptr) return;
  point.x = rail.GetAt(last).x;
  point.y = rail.GetAt(last).y;
}

double RailSpanLength(const DesignPointList& rail, POSITION from, POSITION to) {
  double length = 0;
  WalkRailSegments(rail, from, to, true, [&](POSITION u, POSITION v) {
    length += PointDistance(rail.GetAt(u), rail.GetAt(v));
    return false;
  });
  return length;
}

double RailPairDiagonal(const DesignPointList& first, const DesignPointList& second) {
  if (first.IsEmpty()) return 0;
  double minX = first.GetHead().x, maxX = minX, minY = first.GetHead().y, maxY = minY;
  for (const DesignPointList* rail : {&first, &second}) {
    for (const tagsu_dPOINT& p : *rail) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  return std::hypot(maxX - minX, maxY - minY);
}

}  // namespace kuv::columnengine
