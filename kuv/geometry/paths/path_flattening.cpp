#include "kuv/geometry/paths/path_flattening.h"

#include <array>
#include <cmath>

#include "kuv/geometry/curves/bezier_segment_flattening.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

// Spline runs delivered as a plain list, with the closing rules of whole paths (the open twin also clears the
// marks of curve points that do not lie on a run point).
constexpr BYTE kSplineFormPath = 12;
constexpr BYTE kSplineFormOpenPath = 13;

constexpr double kSameEndTolerance = 0.001;

POSITION After(const DesignPointList& path, POSITION pos) {
  path.GetNext(pos);
  return pos;
}

void AppendAsVertex(DesignPointList& out, tagsu_dPOINT point) {
  point.kind = kPointLine;
  out.AddTail(point);
}

// Every piece of a chain may be halved at most this often in all, besides the 40 halvings in depth: however large
// or non-finite its coordinates, flattening then ends in bounded time. A piece of any design needs far fewer.
constexpr int kMaxHalvingsPerPiece = 1 << 16;

// One piece: S-shaped pieces are halved before anything else, then pieces whose middle strays from the chord's
// middle by more than the tolerance. The halves follow at once, in order, sharing the piece's budget.
void FlattenPiece(std::span<const tagsu_dPOINT, 4> piece, double tolerance, DesignPointList& out, int halvings,
                  int& budget) {
  if (halvings < kMaxBezierHalvings && budget > 0) {
    // The handles lie on opposite sides of the chord.
    bool halve = TurnOppositeWays(piece[0], piece[3], piece[2], piece[1]);
    if (!halve) {
      tagsu_dPOINT middle;
      BezierPointAt(0.5, middle, piece);
      const tagxypoint chordMiddle{(piece[0].x + piece[3].x) / 2, (piece[0].y + piece[3].y) / 2};
      halve = PointDistance(middle, chordMiddle) > tolerance;
    }
    if (halve) {
      --budget;
      std::array<tagsu_dPOINT, 7> halves;
      SplitBezierAtMiddle(piece, halves);
      FlattenPiece(std::span<const tagsu_dPOINT, 4>(halves.data(), 4), tolerance, out, halvings + 1, budget);
      FlattenPiece(std::span<const tagsu_dPOINT, 4>(halves.data() + 3, 4), tolerance, out, halvings + 1, budget);
      return;
    }
  }
  if (out.IsEmpty()) AppendAsVertex(out, piece[0]);
  AppendAsVertex(out, piece[3]);
}

// Each piece of the chain has a budget of its own.
void FlattenChain(const DesignPointList& chain, double tolerance, DesignPointList& out) {
  std::array<tagsu_dPOINT, 4> piece;
  for (POSITION pos = chain.GetHeadPosition(); pos != nullptr;) {
    POSITION at = pos;
    int taken = 0;
    for (; taken < 4 && at != nullptr; ++taken) {
      if (taken == 3) pos = at;  // the piece's end starts the next piece
      piece[std::size_t(taken)] = chain.GetNext(at);
    }
    if (taken < 4) break;
    int budget = kMaxHalvingsPerPiece;
    FlattenPiece(piece, tolerance, out, 0, budget);
  }
  if (out.IsEmpty()) AppendPointList(chain, out);
}

// The walk shared by the two whole-path forms.
void FlattenWalk(DesignPointList& out, const DesignPointList& path, BYTE closed, bool openTwin) {
  if (path.IsEmpty()) return;
  AppendAsVertex(out, path.GetHead());
  DesignPointList scratch(7);
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& p = path.GetAt(pos);
    const POSITION next = After(path, pos);
    switch (p.kind) {
      case kPointLine:
      case kPointIgnored:  // a plain vertex: it was put out by the piece before, and leads on to the next point
      case kPointSpline:
      case kPointSpline2: {
        if (next == nullptr) {
          if (closed) AppendAsVertex(out, path.GetHead());
          return;
        }
        const BYTE nextKind = path.GetAt(next).kind;
        if (nextKind != kPointSpline && nextKind != kPointSpline2) {
          AppendAsVertex(out, path.GetAt(next));
          pos = next;
          break;
        }
        scratch.RemoveAll();
        POSITION runAt = next;
        ExpandPathToPoints(runAt, path, scratch, p, nullptr, openTwin ? kSplineFormOpenPath : kSplineFormPath, closed,
                           0, nullptr, nullptr, nextKind == kPointSpline2 ? 1 : 0, 0.0);
        for (const tagsu_dPOINT& q : scratch) AppendAsVertex(out, q);
        pos = runAt;
        break;
      }
      case kPointBezier:
      case kPointBezierInRun: {
        scratch.RemoveAll();
        scratch.AddTail(p);
        POSITION at = next;
        for (int i = 0; i < 2 && at != nullptr; ++i) scratch.AddTail(path.GetNext(at));
        // A piece cut short by the tail: what was gathered goes out as it is (its start once more).
        if (scratch.GetCount() < 3 || (at == nullptr && !closed)) {
          AppendPointList(scratch, out);
          return;
        }
        scratch.AddTail(at != nullptr ? path.GetAt(at) : path.GetHead());
        FlattenBezierPath(scratch, kFlatteningTolerance, out);
        if (at == nullptr) return;
        pos = at;
        break;
      }
      case kPointArcStart: {
        if (next == nullptr) return;
        const POSITION endAt = After(path, next);
        if (endAt == nullptr && !closed) return;
        const std::array<tagsu_dPOINT, 3> arc{p, path.GetAt(next),
                                              endAt != nullptr ? path.GetAt(endAt) : path.GetHead()};
        ShapeRecordToOutline(arc, scratch);
        FlattenBezierPath(scratch, kFlatteningTolerance, out);
        if (endAt == nullptr) return;
        pos = endAt;
        break;
      }
      case kPointCurveLeadIn: {
        if (next == nullptr) return;
        const POSITION fourth = After(path, next);
        if (fourth == nullptr && !closed) return;
        scratch.RemoveAll();
        POSITION before = pos;
        path.GetPrev(before);
        if (before != nullptr) AppendAsVertex(scratch, path.GetAt(before));
        AppendAsVertex(scratch, p);
        scratch.AddTail(path.GetAt(next));
        scratch.AddTail(fourth != nullptr ? path.GetAt(fourth) : path.GetHead());
        FlattenBezierSegment(scratch, kFlatteningTolerance, out);
        if (fourth == nullptr) return;
        pos = After(path, fourth);
        break;
      }
      default:
        pos = next;
        break;
    }
  }
}

bool SameWithin(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double tolerance) {
  return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

// Refines the piece that starts at `start` until its parts are short; answers the position of its end. The limits
// of flattening hold here too, so a length far below the piece's size cannot run away.
POSITION RefinePiece(DesignPointList& out, POSITION start, double length, int halvings, int& budget) {
  std::array<tagsu_dPOINT, 4> piece;
  std::array<POSITION, 4> at;
  POSITION pos = start;
  for (std::size_t i = 0; i < 4; ++i) {
    at[i] = pos;
    piece[i] = out.GetNext(pos);
  }
  if (halvings >= kMaxBezierHalvings || budget <= 0 || IsBezierPieceShort(piece, length)) return at[3];
  --budget;
  out.RemoveAt(at[1]);
  out.RemoveAt(at[2]);
  InsertBezierHalves(piece, start, out);
  const POSITION middle = RefinePiece(out, start, length, halvings + 1, budget);
  return RefinePiece(out, middle, length, halvings + 1, budget);
}

}  // namespace

void FlattenBezierPath(const DesignPointList& chain, double tolerance, DesignPointList& out) {
  FlattenChain(chain, tolerance, out);
}

void FlattenPathToPolyline(DesignPointList& out, const DesignPointList& path, BYTE closed) {
  FlattenWalk(out, path, closed, false);
}

void FlattenOpenPathToPolyline(const DesignPointList& path, DesignPointList& out) {
  FlattenWalk(out, path, 0, true);
}

void AppendFlattenedRange(DesignPointList& out, const DesignPointList& path, POSITION start, POSITION end,
                          int closed) {
  DesignPointList range, polyline;
  CopyPointListRange(range, path, start, end);
  FlattenPathToPolyline(polyline, range, closed == 1 ? 1 : 0);
  for (tagsu_dPOINT point : polyline) {
    if (point.kind == kPointBezier) point.kind = kPointLine;
    out.AddTail(point);
  }
  if (out.IsEmpty()) throw CInvalidArgException();
  out.GetTail().kind = kPointBezier;
}

int SubdivideBezierPath(const tagsu_dPOINT* chain, DesignPointList& out, int count, double length) {
  if (chain == nullptr || count < 4 || (count - 1) % 3 != 0) return 0;
  if (count != 4 && SameWithin(chain[0], chain[3], kSameEndTolerance)) return 0;
  if (count == 4 && SameWithin(chain[0], chain[3], kSameEndTolerance)) {
    for (const tagsu_dPOINT* end : {&chain[0], &chain[3]}) {
      tagsu_dPOINT p = *end;
      p.kind = kPointLine;
      p.extra = 0;
      out.AddTail(p);
    }
    return 1;
  }
  // A piece can never become shorter than no length at all, nor be measured with non-finite coordinates.
  if (!(length > 0) || !std::isfinite(length)) return 0;
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(chain[i].x) || !std::isfinite(chain[i].y)) return 0;
  }

  POSITION pos = out.AddTail(chain[0]);
  for (int i = 1; i < count; ++i) out.AddTail(chain[i]);
  while (After(out, pos) != nullptr) {
    int budget = kMaxHalvingsPerPiece;
    pos = RefinePiece(out, pos, length, 0, budget);
  }
  return 1;
}

bool IsBezierPieceShort(std::span<const tagsu_dPOINT, 4> piece, double length) {
  return PointDistance(piece[0], piece[1]) <= length && PointDistance(piece[2], piece[3]) <= length &&
         PointDistance(piece[0], piece[3]) <= length;
}

}  // namespace kuv
