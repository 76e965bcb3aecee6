#include "kuv/model/drawing/node_insertion.h"

#include <array>

#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/points/point_markers.h"
#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/point_marks.h"
#include "kuv/model/editstate.h"
#include "kuv/stitch/columnengine/column_rails.h"

namespace kuv {
namespace {

constexpr BYTE kLine = 0;
constexpr BYTE kBezierStart = 1;
constexpr BYTE kBezierInRun = 2;
constexpr BYTE kControl = 3;
constexpr BYTE kArcStart = 4;
constexpr BYTE kArcMiddle = 5;
constexpr BYTE kSplineA = 12;
constexpr BYTE kSplineB = 16;

tagsu_dPOINT PointAt(double x, double y, BYTE kind) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  return p;
}

tagsu_dPOINT Between(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double t, BYTE kind) {
  return PointAt(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), kind);
}

tagsu_dPOINT WithKind(tagsu_dPOINT p, BYTE kind) {
  p.kind = kind;
  return p;
}

void Mark(tagDocEditState& state, INT shape, const tagsu_dPOINT& node) {
  DrawPointMark(shape, state, 1, 1, 0, 0, node.x, node.y, node.mark);
}

// The outline's points after a position, wrapping from the tail to the head.
class PieceWalk {
 public:
  PieceWalk(DesignPointList& outline, POSITION tail, POSITION head) : outline_(outline), tail_(tail), head_(head) {}
  POSITION Next(POSITION at) const {
    if (at == tail_) return head_;
    outline_.GetNext(at);
    return at != nullptr ? at : head_;
  }
  tagsu_dPOINT& At(POSITION at) { return outline_.GetAt(at); }
  POSITION InsertAfter(POSITION at, const tagsu_dPOINT& p) { return outline_.InsertAfter(at, p); }

 private:
  DesignPointList& outline_;
  POSITION tail_;
  POSITION head_;
};

void InsertIntoStraightPiece(PieceWalk& walk, POSITION piece, BYTE convert, double t, tagDocEditState& state) {
  tagsu_dPOINT& a = walk.At(piece);
  const tagsu_dPOINT b = walk.At(walk.Next(piece));
  const tagsu_dPOINT p = Between(a, b, t, kBezierInRun);
  const tagsu_dPOINT cursor = PointAt(state.m_ptCursor.x, state.m_ptCursor.y, kLine);
  if (!convert) {
    walk.InsertAfter(piece, cursor);
    Mark(state, kMarkSquare, cursor);
    return;
  }
  switch (state.m_nCurveType) {
    case 1: {
      a.kind = kBezierStart;
      const tagsu_dPOINT first = Between(a, p, 0.5, kControl);
      const tagsu_dPOINT second = Between(p, b, 0.5, kControl);
      POSITION at = piece;
      for (const tagsu_dPOINT& q : {first, first, p, second, second}) at = walk.InsertAfter(at, q);
      Mark(state, kMarkCircle, p);
      return;
    }
    case 2: {
      a.kind = kArcStart;
      const tagsu_dPOINT middle = WithKind(p, kArcMiddle);
      walk.InsertAfter(piece, middle);
      Mark(state, kMarkTriangle, middle);
      return;
    }
    case 3:
    case 5: {
      const tagsu_dPOINT spline = WithKind(cursor, state.m_nCurveType == 3 ? kSplineA : kSplineB);
      walk.InsertAfter(piece, spline);
      Mark(state, kMarkCircle, spline);
      return;
    }
    default: return;
  }
}

void InsertIntoBezier(PieceWalk& walk, POSITION piece, BYTE convert, double t, tagDocEditState& state) {
  const POSITION c1 = walk.Next(piece);
  const POSITION c2 = walk.Next(c1);
  const POSITION d = walk.Next(c2);
  const std::array<tagsu_dPOINT, 4> in = {walk.At(piece), walk.At(c1), walk.At(c2), walk.At(d)};
  std::array<tagsu_dPOINT, 7> split;
  columnengine::SplitCubicBezier(split, in, t);
  const tagsu_dPOINT& m = split[3];
  tagsu_dPOINT& a = walk.At(piece);
  if (!convert && a.kind == kBezierStart) {
    a.kind = kLine;
    walk.InsertAfter(piece, WithKind(m, kBezierStart));
    DrawDesignSegment(state, 0, a, m);
  } else {
    walk.At(c1) = split[4];
    walk.At(c2) = split[5];
    POSITION at = piece;
    for (int i = 1; i <= 3; ++i) at = walk.InsertAfter(at, split[i]);
  }
  Mark(state, kMarkCircle, m);
}

void InsertIntoArc(PieceWalk& walk, POSITION piece, BYTE convert, double t, tagDocEditState& state) {
  const POSITION q = walk.Next(piece);
  const std::array<tagsu_dPOINT, 3> arc = {walk.At(piece), walk.At(q), walk.At(walk.Next(q))};
  std::array<tagsu_dPOINT, 5> split;
  SplitArcAt(arc, t, split);
  const tagsu_dPOINT& node = split[2];
  if (convert) {
    walk.At(q) = split[3];
    walk.InsertAfter(walk.InsertAfter(piece, split[1]), node);
  } else {
    tagsu_dPOINT& a = walk.At(piece);
    a.kind = kLine;
    walk.InsertAfter(piece, WithKind(node, kArcStart));
    DrawDesignSegment(state, 0, a, node);
  }
  Mark(state, kMarkTriangle, node);
}

}  // namespace

void InsertOutlineNode(DesignPointList& outline, POSITION tail, POSITION piece, BYTE convert, double t, POSITION head,
                       tagDocEditState& state) {
  if (piece == nullptr || head == nullptr) return;
  PieceWalk walk(outline, tail, head);
  switch (walk.At(piece).kind) {
    case kLine:
    case kSplineA:
    case kSplineB: InsertIntoStraightPiece(walk, piece, convert, t, state); return;
    case kBezierStart:
    case kBezierInRun: InsertIntoBezier(walk, piece, convert, t, state); return;
    case kArcStart: InsertIntoArc(walk, piece, convert, t, state); return;
    default: return;
  }
}

}  // namespace kuv
