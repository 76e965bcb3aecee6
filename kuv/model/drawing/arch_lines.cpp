#include "kuv/model/drawing/arch_lines.h"

#include <cmath>
#include <limits>

#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/editstate.h"

namespace kuv {

namespace {

constexpr double kMillimetre = 10.0;
constexpr double kCountBias = 0.1667 + 0.5;

tagsu_dPOINT PlainPoint(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

// The arc's middle point: at distance h from the chord's middle M, turned -90 degrees (flag set) or +90 degrees
// from the direction toward B.
tagsu_dPOINT ArcMiddle(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double h, bool turnMinus) {
  const double mx = (a.x + b.x) / 2;
  const double my = (a.y + b.y) / 2;
  const double d = std::hypot(b.x - mx, b.y - my);
  double px = mx;
  double py = my;
  if (d != 0 && h != 0) {
    px = mx + h * (b.x - mx) / d;
    py = my + h * (b.y - my) / d;
  }
  if (turnMinus) return PlainPoint(mx + (py - my), my - (px - mx));
  return PlainPoint(mx - (py - my), my + (px - mx));
}

// The piece of the outline that starts at `start`, as a copy whose last point has kind 0 (so only this piece is
// arched). `end` becomes the piece's end point; `wrapped` tells that it was taken from the head.
struct OutlinePiece {
  DesignPointList points;
  POSITION end = nullptr;
  bool wrapped = false;
};

OutlinePiece CollectPiece(const DesignPointList& outline, POSITION start, int following, BYTE closed) {
  OutlinePiece piece;
  POSITION pos = start;
  piece.points.AddTail(outline.GetNext(pos));
  for (int i = 0; i < following; ++i) {
    if (pos == nullptr) {
      // Only the piece's end point may come from the head.
      if (!closed || i != following - 1) break;
      pos = outline.GetHeadPosition();
      piece.wrapped = true;
    }
    piece.end = pos;
    piece.points.AddTail(outline.GetNext(pos));
  }
  if (piece.points.GetCount() > 1) piece.points.GetTail().kind = kPointLine;
  return piece;
}

int FollowingPoints(BYTE kind) {
  switch (kind) {
    case kPointLine: return 1;
    case kPointBezier:
    case kPointBezierInRun: return 3;
    case kPointArcStart: return 2;
    default: return 0;
  }
}

}  // namespace

void ResamplePathEvenly(DesignPointList& out, const DesignPointList& path, double step) {
  out.RemoveAll();
  DesignPointList polyline;
  FlattenPathToPolyline(polyline, path, 0);
  if (polyline.IsEmpty()) return;
  const tagsu_dPOINT& first = polyline.GetHead();
  out.AddTail(PlainPoint(first.x, first.y));

  const double length = PolylineLength(polyline);
  // A step that is not positive and finite would give a count without bound: keep the first point, as for length 0.
  if (!(step > 0) || !std::isfinite(step) || !(length > 0) || !std::isfinite(length)) return;
  double count = std::floor(length / step + kCountBias);
  if (!(count <= double(std::numeric_limits<int>::max()))) return;
  if (count < 1) count = 1;
  const int n = int(count);
  const double actual = length / n;

  POSITION pos = polyline.GetHeadPosition();
  tagsu_dPOINT v = polyline.GetNext(pos);
  tagsu_dPOINT s = v;
  double l = 0;
  double d = actual;
  for (int i = 0; i < n; ++i) {
    while (pos != nullptr && l < d) {
      d -= l;
      s = v;
      v = polyline.GetNext(pos);
      l = PointDistance(s, v);
    }
    tagsu_dPOINT emitted;
    if (l > d) {
      const double segment = PointDistance(s, v);
      emitted = (segment == 0 || d == 0) ? PlainPoint(s.x, s.y)
                                         : PlainPoint(s.x + d * (v.x - s.x) / segment, s.y + d * (v.y - s.y) / segment);
    } else {
      emitted = PlainPoint(v.x, v.y);
    }
    out.AddTail(emitted);
    l -= d;
    d = actual;
    s = emitted;
  }
}

void BuildArchChain(const tagDocEditState& state, DesignPointList& out, const DesignPointList& path) {
  out.RemoveAll();
  DesignPointList resampled;
  ResamplePathEvenly(resampled, path, state.ChordLength * kMillimetre);
  POSITION pos = resampled.GetHeadPosition();
  if (pos == nullptr) return;
  const double h = state.ArcHeight * kMillimetre;
  bool turnMinus = state.Direction == 0;
  tagsu_dPOINT a = resampled.GetNext(pos);
  while (pos != nullptr) {
    const tagsu_dPOINT& b = resampled.GetNext(pos);
    tagsu_dPOINT start = a;
    start.kind = kPointArcStart;
    out.AddTail(start);
    tagsu_dPOINT middle = ArcMiddle(a, b, h, turnMinus);
    middle.kind = kPointArcMiddle;
    out.AddTail(middle);
    if (state.LineType == kLineWave) turnMinus = !turnMinus;
    a = b;
  }
  a.kind = kPointLine;
  out.AddTail(a);
}

void ApplyArchChain(const tagDocEditState& state, DesignPointList& outline, BYTE closed) {
  POSITION current = outline.GetHeadPosition();
  while (current != nullptr) {
    const OutlinePiece piece = CollectPiece(outline, current, FollowingPoints(outline.GetAt(current).kind), closed);
    if (piece.points.GetCount() < 2) {
      outline.GetNext(current);
      continue;
    }
    DesignPointList chain;
    BuildArchChain(state, chain, piece.points);
    if (!chain.IsEmpty()) chain.RemoveTail();  // the piece's end point stays in the outline
    for (POSITION c = chain.GetHeadPosition(); c != nullptr;) outline.InsertBefore(current, chain.GetNext(c));
    // The piece's own points go, up to its end point; a wrapped piece ends at the head, so up to the tail.
    while (current != nullptr && current != piece.end) {
      const POSITION doomed = current;
      outline.GetNext(current);
      outline.RemoveAt(doomed);
    }
    if (piece.wrapped) break;
    current = piece.end;
  }
}

}  // namespace kuv
