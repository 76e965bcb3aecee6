#include "kuv/geometry/shaping/knife_crossings.h"

#include <algorithm>
#include <vector>

#include "kuv/geometry/curves/control_point_walk.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/points/grid_intersections.h"
#include "kuv/model/editstate.h"

namespace kuv {

namespace {

constexpr int kRectangleKind = 2;     // ObjectKind::Rectangle
constexpr int kCompoundFillKind = 5;  // ObjectKind::CompoundFill

// How finely the pieces of an outline are flattened for the knife.
struct KnifeFlattening {
  bool expandSplineRuns;
  double tolerance;  // Bezier groups and the ellipse; four-point segments are always flattened at 0.4
};
constexpr KnifeFlattening kCutFlattening{true, 0.5};
constexpr KnifeFlattening kCrossingFlattening{false, 1.0};

std::vector<tagxypoint> KnifePoints(const tagDocEditState& state) {
  std::vector<tagxypoint> points;
  points.reserve(std::size_t(state.m_CutPath.GetCount()));
  for (const tagsu_dPOINT& p : state.m_CutPath) points.push_back({p.x, p.y});
  return points;
}

// Flattens the piece into `scratch` (emptied first); answers where the walk goes on.
POSITION FlattenPiece(const DesignPointList& outline, const ControlPiece& piece, const KnifeFlattening& how,
                      DesignPointList& scratch) {
  scratch.RemoveAll();
  if (!how.expandSplineRuns && piece.type == ControlPieceType::kStraight) {
    scratch.AddTail(*piece.points[0]);
    scratch.AddTail(*piece.points[1]);
    return piece.resume;
  }
  return AppendPiecePolyline(outline, piece, how.tolerance, 0, scratch);
}

// The points a piece takes from the outline before the walk goes on.
int ConsumedPoints(const ControlPiece& piece) {
  switch (piece.type) {
    case ControlPieceType::kCubic:
    case ControlPieceType::kSegment: return 3;
    case ControlPieceType::kArc: return 2;
    default: return 1;
  }
}

bool BoxesMeet(const tagxypoint& minA, const tagxypoint& maxA, const tagxypoint& minB, const tagxypoint& maxB) {
  return maxA.x >= minB.x && maxA.y >= minB.y && minA.x <= maxB.x && minA.y <= maxB.y;
}

template <class List>
POSITION Next(const List& list, POSITION pos) {
  list.GetNext(pos);
  return pos;
}

}  // namespace

int KnifeCutOutline(const DesignPointList& outline, KnifeFlagList& flags, const tagDocEditState& state,
                    DesignPointList& out, int objectKind, KnifePointList* knifePoints) {
  const std::vector<tagxypoint> knife = KnifePoints(state);
  int crossings = 0;
  bool firstOfWalk = true;
  DesignPointList scratch;
  for (POSITION pos = outline.GetHeadPosition(); pos != nullptr;) {
    ControlPiece piece;
    if (!ReadControlPiece(outline, pos, 0, piece)) break;
    pos = FlattenPiece(outline, piece, kCutFlattening, scratch);
    if (scratch.IsEmpty()) continue;

    POSITION firstOut = nullptr, firstFlag = nullptr, firstKnife = nullptr;
    tagxypoint boxMin{scratch.GetHead().x, scratch.GetHead().y}, boxMax = boxMin;
    for (const tagsu_dPOINT& p : scratch) {
      const BYTE flag = firstOfWalk ? kKnifeFirstPoint : kKnifeOrdinaryPoint;
      firstOfWalk = false;
      const POSITION o = out.AddTail(p);
      const POSITION f = flags.AddTail(flag);
      const POSITION k = knifePoints != nullptr ? knifePoints->AddTail(tagKnifePoint{flag}) : nullptr;
      if (firstOut == nullptr) firstOut = o, firstFlag = f, firstKnife = k;
      boxMin = {std::min(boxMin.x, p.x), std::min(boxMin.y, p.y)};
      boxMax = {std::max(boxMax.x, p.x), std::max(boxMax.y, p.y)};
    }
    if (knife.size() < 2 || !BoxesMeet(boxMin, boxMax, state.m_KnifeBox[0], state.m_KnifeBox[1])) continue;

    for (std::size_t k = 0; k + 1 < knife.size(); ++k) {
      POSITION o = firstOut, f = firstFlag, kp = firstKnife;
      for (POSITION o2 = Next(out, o); o2 != nullptr; o = o2, o2 = Next(out, o)) {
        const POSITION f2 = Next(flags, f);
        const POSITION kp2 = knifePoints != nullptr ? Next(*knifePoints, kp) : nullptr;
        tagxypoint x;
        if (IntersectSegmentsInside(knife[k], knife[k + 1], out.GetAt(o), out.GetAt(o2), x)) {
          tagsu_dPOINT crossing;
          crossing.x = x.x;
          crossing.y = x.y;
          out.InsertBefore(o2, crossing);
          flags.InsertBefore(f2, kKnifeCrossing);
          if (knifePoints != nullptr) {
            knifePoints->InsertBefore(kp2, tagKnifePoint{kKnifePointCrossing, x.x, x.y, SHORT(k), SHORT(k + 1)});
          }
          ++crossings;
        }
        f = f2;
        kp = kp2;
      }
    }
  }

  if (objectKind == kRectangleKind || objectKind == kCompoundFillKind) {
    if (out.GetCount() > 2) {
      POSITION f = flags.GetTailPosition();
      flags.GetPrev(f);
      if (f != nullptr) flags.GetAt(f) = kKnifeFirstPoint;
      if (knifePoints != nullptr) {
        POSITION k = knifePoints->GetTailPosition();
        knifePoints->GetPrev(k);
        if (k != nullptr) knifePoints->GetAt(k) = tagKnifePoint{kKnifeFirstPoint};
      }
    }
  } else if (!out.IsEmpty()) {
    if (!flags.IsEmpty()) flags.GetTail() = kKnifeCrossing;
    if (knifePoints != nullptr && !knifePoints->IsEmpty()) knifePoints->GetTail().kind = kKnifeCrossing;
  }
  return crossings;
}

int KnifeCutStitches(const StitchPointList& stitches, const tagDocEditState& state, StitchPointList& out,
                     KnifeFlagList& flags) {
  const std::vector<tagxypoint> knife = KnifePoints(state);
  int crossings = 0;
  const tagSTITCH_PT* previous = nullptr;
  for (const tagSTITCH_PT& stitch : stitches) {
    const POSITION at = out.AddTail(stitch);
    const POSITION flag = flags.AddTail(previous == nullptr ? kKnifeFirstPoint : kKnifeOrdinaryPoint);
    if (previous != nullptr) {
      for (std::size_t k = 0; k + 1 < knife.size(); ++k) {
        tagxypoint x;
        if (IntersectSegmentsInsideB(knife[k], knife[k + 1], *previous, stitch, x) == 0) continue;
        tagSTITCH_PT crossing;
        crossing.x = x.x;
        crossing.y = x.y;
        out.InsertBefore(at, crossing);
        flags.InsertBefore(flag, kKnifeCrossing);
        ++crossings;
        break;
      }
    }
    previous = &stitch;
  }
  if (!flags.IsEmpty() && !stitches.IsEmpty()) flags.GetTail() = kKnifeCrossing;
  return crossings;
}

void KnifeCrossingsOfOutline(CArray<tagsu_dPOINT, tagsu_dPOINT>& crossings, CArray<POSITION, POSITION>& positions,
                             const DesignPointList& outline, const tagDocEditState& state) {
  const std::vector<tagxypoint> knife = KnifePoints(state);
  struct Found {
    tagsu_dPOINT point;
    POSITION position;
    int order;  // how far along the outline the piece starts
  };
  std::vector<Found> found;
  DesignPointList scratch;
  for (std::size_t n = 1; n < knife.size(); ++n) {
    int counter = 0;
    for (POSITION pos = outline.GetHeadPosition(); pos != nullptr;) {
      ControlPiece piece;
      if (!ReadControlPiece(outline, pos, 1, piece)) break;
      const POSITION start = pos;
      pos = FlattenPiece(outline, piece, kCrossingFlattening, scratch);
      for (POSITION a = scratch.GetHeadPosition(), b = Next(scratch, a); b != nullptr; a = b, b = Next(scratch, a)) {
        tagxypoint x;
        if (IntersectSegmentsInsideB(knife[n - 1], knife[n], scratch.GetAt(a), scratch.GetAt(b), x) == 0) continue;
        tagsu_dPOINT crossing;
        crossing.x = x.x;
        crossing.y = x.y;
        found.push_back({crossing, start, counter});
      }
      counter += ConsumedPoints(piece);
    }
  }
  // Ordered along the outline; crossings of one piece keep the order they were found in.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.order < b.order; });
  for (const Found& f : found) {
    crossings.Add(f.point);
    positions.Add(f.position);
  }
}

}  // namespace kuv
