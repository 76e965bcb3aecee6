#include "kuv/stitch/columnengine/column_rails.h"

#include <array>
#include <cmath>
#include <vector>

#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kSectionBoundary = 4;

tagsu_dPOINT Between(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double t, BYTE kind) {
  tagsu_dPOINT p;
  p.x = a.x + t * (b.x - a.x);
  p.y = a.y + t * (b.y - a.y);
  p.kind = kind;
  return p;
}

// The points after `node`; false when the rail ends first.
template <size_t N>
bool Following(const DesignPointList& rail, POSITION node, std::array<POSITION, N>& out) {
  POSITION pos = node;
  rail.GetNext(pos);
  for (POSITION& at : out) {
    if (pos == nullptr) return false;
    at = pos;
    rail.GetNext(pos);
  }
  return true;
}

// A direction line's ends as nodes of the rail copies, with their parameters on the segments there.
struct DirectionEnds {
  POSITION nodeA;
  POSITION nodeB;
  double tA;
  double tB;
};

// The copy node that stands for `target` of the span copied from `first`; null when the span ends first.
POSITION CopyNodeOf(const DesignPointList& points, POSITION first, POSITION last, const DesignPointList& copy,
                    POSITION target) {
  POSITION original = first;
  POSITION copied = copy.GetHeadPosition();
  while (original != nullptr && copied != nullptr) {
    if (original == target) return copied;
    if (original == last) return nullptr;
    points.GetNext(original);
    copy.GetNext(copied);
  }
  return nullptr;
}

// Moves the records that follow `from` and name the same node onto the inserted node, on the rest of the split
// segment.
void Reparameterise(std::vector<DirectionEnds>& records, size_t from, POSITION DirectionEnds::*node,
                    double DirectionEnds::*t, POSITION newNode) {
  const POSITION old = records[from].*node;
  const double split = records[from].*t;
  for (size_t j = from + 1; j < records.size() && records[j].*node == old; ++j) {
    records[j].*node = newNode;
    records[j].*t = (records[j].*t - split) / (1 - split);
  }
}

}  // namespace

void SplitCubicBezier(std::span<tagsu_dPOINT, 7> out, std::span<const tagsu_dPOINT, 4> in, double t) {
  // Copies first: `out` may share storage with `in`.
  const tagsu_dPOINT p0 = in[0], p1 = in[1], p2 = in[2], p3 = in[3];
  const tagsu_dPOINT q0 = Between(p0, p1, t, kPointBezierControl);
  const tagsu_dPOINT q1 = Between(p1, p2, t, kPointBezierControl);
  const tagsu_dPOINT q2 = Between(p2, p3, t, kPointBezierControl);
  const tagsu_dPOINT r0 = Between(q0, q1, t, kPointBezierControl);
  const tagsu_dPOINT r1 = Between(q1, q2, t, kPointBezierControl);
  out[0] = p0;
  out[1] = q0;
  out[2] = r0;
  out[3] = Between(r0, r1, t, kPointBezierInRun);
  out[4] = r1;
  out[5] = q2;
  out[6] = p3;
}

bool InsertPointAtParameter(double t, POSITION& newNode, DesignPointList& rail, POSITION node) {
  if (node == nullptr || !std::isfinite(t)) return false;
  tagsu_dPOINT& start = rail.GetAt(node);
  if (t < kPlanarEpsilon) {
    start.mark = kSectionBoundary;
    newNode = node;
    return true;
  }
  switch (start.kind) {
    case kPointLine:
    case kPointSpline:
    case kPointSpline2: {
      std::array<POSITION, 1> next;
      if (!Following(rail, node, next)) return false;
      tagsu_dPOINT cut = Between(start, rail.GetAt(next[0]), t, kPointLine);
      cut.mark = kSectionBoundary;
      newNode = rail.InsertAfter(node, cut);
      return true;
    }
    case kPointBezier:
    case kPointBezierInRun: {
      std::array<POSITION, 3> next;
      if (!Following(rail, node, next)) return false;
      const std::array<tagsu_dPOINT, 4> segment{start, rail.GetAt(next[0]), rail.GetAt(next[1]), rail.GetAt(next[2])};
      std::array<tagsu_dPOINT, 7> halves;
      SplitCubicBezier(halves, segment, t);
      rail.GetAt(next[0]) = halves[4];
      rail.GetAt(next[1]) = halves[5];
      halves[3].mark = kSectionBoundary;
      const POSITION q0 = rail.InsertAfter(node, halves[1]);
      const POSITION r0 = rail.InsertAfter(q0, halves[2]);
      newNode = rail.InsertAfter(r0, halves[3]);
      return true;
    }
    case kPointArcStart: {
      std::array<POSITION, 2> next;
      if (!Following(rail, node, next)) return false;
      const std::array<tagsu_dPOINT, 3> arc{start, rail.GetAt(next[0]), rail.GetAt(next[1])};
      std::array<tagsu_dPOINT, 5> parts;
      SplitArcAt(arc, t, parts);
      rail.GetAt(next[0]) = parts[3];
      parts[2].mark = kSectionBoundary;
      const POSITION through = rail.InsertAfter(node, parts[1]);
      newNode = rail.InsertAfter(through, parts[2]);
      return true;
    }
    default: return false;
  }
}

void GetColumnRails(const DesignPointList& points, const tagGroupParamBlock& geometry, DesignPointList& railOut1,
                    DesignPointList& railOut2, DesignPointList* pathOut1, DesignPointList* pathOut2) {
  const GroupIndexList& groups = geometry.m_GroupInfo;
  DesignPointList railA, railB;
  const tagGROUP_INDEX* groupA = nullptr;
  const tagGROUP_INDEX* groupB = nullptr;
  POSITION pos = groups.GetHeadPosition();
  while (pos != nullptr && groupB == nullptr) {
    const tagGROUP_INDEX& group = groups.GetNext(pos);
    if (GroupKindOf(group) != kGroupPlain) continue;
    (groupA == nullptr ? groupA : groupB) = &group;
  }
  if (groupB == nullptr) return;
  CopyPointListRange(railA, points, groupA->first, groupA->last);
  CopyPointListRange(railB, points, groupB->first, groupB->last);
  if (railA.IsEmpty() || railB.IsEmpty()) return;
  for (DesignPointList* rail : {&railA, &railB})
    for (tagsu_dPOINT& p : *rail)
      if (p.kind == kPointSpline) p.kind = kPointLine;

  std::vector<DirectionEnds> records;
  while (pos != nullptr) {
    const tagGROUP_INDEX& group = groups.GetNext(pos);
    if (GroupKindOf(group) != kGroupConnection || group.attached == nullptr) continue;
    const auto& info = *static_cast<const tagDirection_Info*>(group.attached);
    const POSITION nodeA = CopyNodeOf(points, groupA->first, groupA->last, railA, info.firstPiece);
    const POSITION nodeB = CopyNodeOf(points, groupB->first, groupB->last, railB, info.secondPiece);
    if (nodeA != nullptr && nodeB != nullptr) records.push_back({nodeA, nodeB, info.firstT, info.secondT});
  }
  for (size_t i = 0; i < records.size(); ++i) {
    POSITION inserted = nullptr;
    if (!InsertPointAtParameter(records[i].tA, inserted, railA, records[i].nodeA)) continue;
    Reparameterise(records, i, &DirectionEnds::nodeA, &DirectionEnds::tA, inserted);
    if (!InsertPointAtParameter(records[i].tB, inserted, railB, records[i].nodeB)) continue;
    Reparameterise(records, i, &DirectionEnds::nodeB, &DirectionEnds::tB, inserted);
  }
  if (pathOut1 != nullptr && pathOut2 != nullptr) {
    pathOut1->AddTail(&railA);
    pathOut2->AddTail(&railB);
  }
  FlattenOpenPathToPolyline(railA, railOut1);
  FlattenOpenPathToPolyline(railB, railOut2);
}

}  // namespace kuv::columnengine
