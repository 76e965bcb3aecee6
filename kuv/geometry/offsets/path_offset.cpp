#include "kuv/geometry/offsets/path_offset.h"

#include <array>
#include <cmath>

#include "kuv/geometry/offsets/corner_joins.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/offsets/offset_primitives.h"

namespace kuv {

namespace {

using CubicPiece = std::array<tagsu_dPOINT, 4>;

tagsu_dPOINT OutputPoint(const tagxypoint& p, BYTE kind, BYTE mark) {
  tagsu_dPOINT point;
  point.x = p.x;
  point.y = p.y;
  point.kind = kind;
  point.mark = mark;
  return point;
}

tagsu_dPOINT PieceCorner(const tagxypoint& p) { return OutputPoint(p, kPointLine, 0); }

// Neighbours inside the list, without wrapping round its ends (null at an end).
POSITION Before(const DesignPointList& path, POSITION position) {
  if (position != nullptr) path.GetPrev(position);
  return position;
}
POSITION After(const DesignPointList& path, POSITION position) {
  if (position != nullptr) path.GetNext(position);
  return position;
}

// The cosine of the angle between two vectors; NaN when either has no length.
double Cosine(double ux, double uy, double vx, double vy) {
  return (ux * vx + uy * vy) / (std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy));
}

class ContourOffsetter {
 public:
  ContourOffsetter(const DesignPointList& path, DesignPointList& out, int joinStyle, int side, bool closed,
                   double distance, double coefficient)
      : m_path(path),
        m_out(out),
        m_joinStyle(joinStyle),
        m_side(side == 0 ? 0 : 1),
        m_closed(closed),
        m_distance(distance),
        m_coefficient(coefficient),
        m_head(path.GetHeadPosition()),
        m_tail(path.GetTailPosition()) {}

  void Run() {
    for (POSITION position = m_head; position != nullptr;) {
      const POSITION vertex = position;
      m_path.GetNext(position);
      POSITION previous = Before(m_path, vertex);
      if (previous == nullptr) previous = m_closed ? m_tail : m_head;
      POSITION next = position;
      if (next == nullptr) next = m_closed ? m_head : m_tail;
      if (!OffsetVertex(vertex, previous, next)) return;
    }
  }

 private:
  bool AtEnd(POSITION vertex) const { return vertex == m_head || vertex == m_tail; }

  // Off(A; A, B) and Off(B; A, B): the ends of the offset of the segment A-B.
  tagxypoint StartOffset(const tagsu_dPOINT& a, const tagsu_dPOINT& b) const {
    tagxypoint out;
    PerpendicularOffsetPoint(out, m_side, a, b, m_distance);
    return out;
  }
  tagxypoint EndOffset(const tagsu_dPOINT& a, const tagsu_dPOINT& b) const {
    tagxypoint out;
    PerpendicularOffsetPoint(out, 1 - m_side, b, a, m_distance);
    return out;
  }

  // The offset of a Bezier run: its control points are the meeting points of the offset legs; the argument order
  // of each meeting point decides its parallel fallback.
  CubicPiece IncomingRun(const tagsu_dPOINT& s, const tagsu_dPOINT& c1, const tagsu_dPOINT& c2,
                         const tagsu_dPOINT& v) const {
    const tagxypoint first = StartOffset(s, c1);
    tagxypoint control1, control2;
    IntersectOffsetLines(control1, first, EndOffset(s, c1), EndOffset(c1, c2), StartOffset(c1, c2));
    IntersectOffsetLines(control2, StartOffset(c2, v), EndOffset(c2, v), EndOffset(c1, c2), StartOffset(c1, c2));
    return {PieceCorner(first), PieceCorner(control1), PieceCorner(control2), PieceCorner(EndOffset(c2, v))};
  }
  CubicPiece OutgoingRun(const tagsu_dPOINT& v, const tagsu_dPOINT& c1, const tagsu_dPOINT& c2,
                         const tagsu_dPOINT& e) const {
    tagxypoint control1, control2;
    IntersectOffsetLines(control1, StartOffset(c1, c2), EndOffset(c1, c2), StartOffset(v, c1), EndOffset(v, c1));
    IntersectOffsetLines(control2, StartOffset(c1, c2), EndOffset(c1, c2), EndOffset(c2, e), StartOffset(c2, e));
    return {PieceCorner(StartOffset(v, c1)), PieceCorner(control1), PieceCorner(control2),
            PieceCorner(EndOffset(c2, e))};
  }

  // The run that ends at the vertex, from the two nodes before `control2`; false when the list starts first.
  bool RunEndingAt(POSITION control2, const tagsu_dPOINT& v, CubicPiece& piece) const {
    const POSITION control1 = Before(m_path, control2);
    const POSITION start = Before(m_path, control1);
    if (start == nullptr) return false;
    piece = IncomingRun(m_path.GetAt(start), m_path.GetAt(control1), m_path.GetAt(control2), v);
    return true;
  }
  // The run that starts at the vertex, up to the two nodes after `control1`; false when the list ends first.
  bool RunStartingAt(const tagsu_dPOINT& v, POSITION control1, CubicPiece& piece) const {
    const POSITION control2 = After(m_path, control1);
    const POSITION end = After(m_path, control2);
    if (end == nullptr) return false;
    piece = OutgoingRun(v, m_path.GetAt(control1), m_path.GetAt(control2), m_path.GetAt(end));
    return true;
  }

  // Appends the three points of the ellipse moved away from (side 0) or towards (side 1) its centre.
  void OffsetEllipse(const tagsu_dPOINT& v, const tagsu_dPOINT& n, const tagsu_dPOINT& p) {
    tagsu_dPOINT centre;
    centre.x = (v.x + p.x) / 2;
    centre.y = (v.y + p.y) / 2;
    const double distance = m_side == 0 ? m_distance : -m_distance;
    const auto moved = [&](const tagsu_dPOINT& point, bool end) {
      tagsu_dPOINT result = point;
      PointBeyondOnLine(result, point, centre, distance);
      if (end) result.mark = kContourEndMark;
      return result;
    };
    m_out.AddTail(moved(v, true));
    m_out.AddTail(moved(n, false));
    m_out.AddTail(moved(p, true));
  }

  // Appends the output of one vertex; false when the contour is complete.
  bool OffsetVertex(POSITION vertex, POSITION previous, POSITION next) {
    const tagsu_dPOINT& v = m_path.GetAt(vertex);
    const tagsu_dPOINT& p = m_path.GetAt(previous);
    const tagsu_dPOINT& n = m_path.GetAt(next);

    if (!m_closed && AtEnd(vertex)) {
      const tagxypoint end = vertex == m_tail ? EndOffset(p, v) : StartOffset(v, n);
      m_out.AddTail(OutputPoint(end, v.kind, kContourEndMark));
      return true;
    }
    if (v.kind == kPointEllipse) {
      OffsetEllipse(v, n, p);
      return false;
    }

    const tagxypoint pOffset = StartOffset(p, v);
    const tagxypoint v1Offset = EndOffset(p, v);
    const tagxypoint v2Offset = StartOffset(v, n);
    const tagxypoint nOffset = EndOffset(v, n);
    tagxypoint mitre;
    IntersectOffsetLines(mitre, pOffset, v1Offset, v2Offset, nOffset);

    // The corner is convex on the offset side when the offset turns less than the path does there.
    const double pathTurn = Cosine(v.x - p.x, v.y - p.y, n.x - v.x, n.y - v.y);
    const double offsetTurn = Cosine(v.x - pOffset.x, v.y - pOffset.y, nOffset.x - v.x, nOffset.y - v.y);
    if (std::isnan(pathTurn) || std::isnan(offsetTurn) || pathTurn < offsetTurn) {
      BuildOffsetJoin(m_path, m_joinStyle, vertex, m_coefficient, pOffset, v1Offset, v2Offset, nOffset, m_out);
      return true;
    }

    const BYTE endMark = m_closed && AtEnd(vertex) ? kContourEndMark : 0;
    tagxypoint crossing;
    BYTE crossingMark = endMark;
    if (FindJunctionCrossing(vertex, previous, next, pOffset, v1Offset, v2Offset, nOffset, crossing, crossingMark)) {
      m_out.AddTail(OutputPoint(crossing, v.kind, crossingMark));
      return true;
    }
    m_out.AddTail(OutputPoint(mitre, v.kind, endMark));
    return true;
  }

  // On the inner side of a vertex where a Bezier run ends or starts, the offset run is cut where it crosses the
  // neighbouring offset. A run cut off by an end of the list takes the mitre point instead.
  bool FindJunctionCrossing(POSITION vertex, POSITION previous, POSITION next, const tagxypoint& pOffset,
                            const tagxypoint& v1Offset, const tagxypoint& v2Offset, const tagxypoint& nOffset,
                            tagxypoint& crossing, BYTE& mark) const {
    const tagsu_dPOINT& v = m_path.GetAt(vertex);
    const BYTE pKind = m_path.GetAt(previous).kind;
    const BYTE nKind = m_path.GetAt(next).kind;
    CubicPiece incoming, outgoing;
    if (pKind == kPointBezierControl && v.kind == kPointLine) {
      if (!RunEndingAt(previous, v, incoming)) return false;
      const std::array<tagsu_dPOINT, 2> segment{PieceCorner(v2Offset), PieceCorner(nOffset)};
      return IntersectCurveSegments(kCubicAgainstSegment, crossing, incoming, segment) == 1;
    }
    if (pKind == kPointBezierControl && v.kind == kPointBezier && nKind == kPointBezierControl) {
      if (!RunEndingAt(previous, v, incoming) || !RunStartingAt(v, next, outgoing)) return false;
      if (IntersectCurveSegments(kCubicAgainstCubic, crossing, incoming, outgoing) != 1) return false;
      mark = AtEnd(vertex) ? kContourEndMark : 0;
      return true;
    }
    if (pKind == kPointLine && nKind == kPointBezierControl) {
      if (!RunStartingAt(v, next, outgoing)) return false;
      const std::array<tagsu_dPOINT, 2> segment{PieceCorner(pOffset), PieceCorner(v1Offset)};
      return IntersectCurveSegments(kSegmentAgainstCubic, crossing, segment, outgoing) == 1;
    }
    return false;
  }

  const DesignPointList& m_path;
  DesignPointList& m_out;
  const int m_joinStyle;
  const int m_side;
  const bool m_closed;
  const double m_distance;
  const double m_coefficient;
  const POSITION m_head;
  const POSITION m_tail;
};

}  // namespace

void OffsetPathContour(DesignPointList& out, const DesignPointList& path, int joinStyle, int side, BYTE closed,
                       double distance, double coefficient) {
  if (path.IsEmpty()) return;
  ContourOffsetter(path, out, joinStyle, side, closed != 0, distance, coefficient).Run();
}

void OffsetClosedContour(const DesignPointList& path, DesignPointList& out, double distance, double coefficient) {
  // Always closed, so the head and tail outputs are marked; side 0 moves an ellipse outwards.
  OffsetPathContour(out, path, kJoinMitre, 0, 1, distance, coefficient);
}

}  // namespace kuv
