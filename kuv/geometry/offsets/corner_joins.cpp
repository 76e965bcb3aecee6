#include "kuv/geometry/offsets/corner_joins.h"

#include <array>

#include "kuv/geometry/offsets/offset_primitives.h"

namespace kuv {

namespace {

enum class Corner {
  kCurveIntoLine,   // a Bezier run ends at the vertex, a straight segment follows
  kCurveIntoCurve,  // one run ends at the vertex and the next starts there
  kLineIntoCurve,   // a straight segment ends at the vertex and a run starts
  kPlain,           // two straight segments
  kOther,
};

Corner ClassifyCorner(BYTE previousKind, BYTE vertexKind, BYTE nextKind) {
  if (previousKind == kPointBezierControl && vertexKind == kPointLine) return Corner::kCurveIntoLine;
  if (previousKind == kPointBezierControl && vertexKind == kPointBezier && nextKind == kPointBezierControl) {
    return Corner::kCurveIntoCurve;
  }
  if (previousKind == kPointLine && nextKind == kPointBezierControl) return Corner::kLineIntoCurve;
  if (vertexKind == kPointLine) return Corner::kPlain;
  return Corner::kOther;
}

// The points of one join, collected before their marks are known.
class JoinPoints {
 public:
  void Add(const tagxypoint& p, BYTE kind) { m_points[m_count++] = {p, kind}; }

  // The first point closes the contour's start at the head, the last its end at the tail (one point may do both).
  void AppendTo(DesignPointList& out, bool atHead, bool atTail) const {
    for (int i = 0; i < m_count; ++i) {
      tagsu_dPOINT point;
      point.x = m_points[i].position.x;
      point.y = m_points[i].position.y;
      point.kind = m_points[i].kind;
      const bool end = (i == 0 && atHead) || (i == m_count - 1 && atTail);
      point.mark = end ? kContourEndMark : 0;
      out.AddTail(point);
    }
  }

 private:
  struct Entry {
    tagxypoint position;
    BYTE kind = 0;
  };
  std::array<Entry, 4> m_points{};
  int m_count = 0;
};

tagxypoint Between(const tagxypoint& from, const tagxypoint& to, double k) {
  return {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
}

}  // namespace

void BuildOffsetJoin(const DesignPointList& path, int joinStyle, POSITION vertex, double coefficient,
                     const tagxypoint& pOffset, const tagxypoint& v1Offset, const tagxypoint& v2Offset,
                     const tagxypoint& nOffset, DesignPointList& out) {
  const POSITION head = path.GetHeadPosition();
  const POSITION tail = path.GetTailPosition();
  POSITION previous = vertex;
  path.GetPrev(previous);
  if (previous == nullptr) previous = tail;
  POSITION next = vertex;
  const tagsu_dPOINT& v = path.GetNext(next);
  if (next == nullptr) next = head;
  const Corner corner = ClassifyCorner(path.GetAt(previous).kind, v.kind, path.GetAt(next).kind);
  const BYTE vKind = v.kind;

  tagxypoint mitre;
  IntersectOffsetLines(mitre, pOffset, v1Offset, v2Offset, nOffset);

  JoinPoints points;
  const bool cutStyle = joinStyle == kJoinRound || joinStyle == kJoinBevel;
  if (!cutStyle || corner == Corner::kOther) {
    switch (corner) {
      case Corner::kCurveIntoLine:
        points.Add(v1Offset, kPointLine);
        points.Add(mitre, kPointLine);
        break;
      case Corner::kCurveIntoCurve:
        points.Add(mitre, kPointBezier);
        break;
      case Corner::kLineIntoCurve:
        points.Add(mitre, kPointLine);
        points.Add(v2Offset, vKind);
        break;
      case Corner::kPlain:
      case Corner::kOther:
        points.Add(mitre, vKind);
        break;
    }
    points.AppendTo(out, vertex == head, vertex == tail);
    return;
  }

  // The cut runs perpendicular to the bisector line through the mitre point and the corner, at the coefficient's
  // share of the way from its base point to the mitre point.
  const LineEquation incoming = GetLineCoefficients(pOffset.x, pOffset.y, v1Offset.x, v1Offset.y);
  const LineEquation outgoing = GetLineCoefficients(v2Offset.x, v2Offset.y, nOffset.x, nOffset.y);
  const LineEquation bisector = GetLineCoefficients(mitre.x, mitre.y, v.x, v.y);
  tagxypoint base{v.x, v.y};
  if (corner == Corner::kCurveIntoLine || corner == Corner::kCurveIntoCurve) {
    base = GetPerpendicularFoot(v1Offset.x, v1Offset.y, bisector);
  } else if (corner == Corner::kLineIntoCurve) {
    base = GetPerpendicularFoot(v2Offset.x, v2Offset.y, bisector);
  }
  const tagxypoint cutPoint = Between(base, mitre, coefficient);
  const LineEquation cut = GetPerpendicularLineThroughPoint(cutPoint.x, cutPoint.y, bisector.a, bisector.b);
  const LineEquation baseLine = GetPerpendicularLineThroughPoint(base.x, base.y, bisector.a, bisector.b);
  tagxypoint i1, i2;
  const bool cutMeets = SolveLineIntersection(incoming, cut, i1) == 1 && SolveLineIntersection(outgoing, cut, i2) == 1;
  // When the cut meets both offset lines, so does the parallel base line.
  tagxypoint j1 = mitre, j2 = mitre;
  SolveLineIntersection(incoming, baseLine, j1);
  SolveLineIntersection(outgoing, baseLine, j2);

  const bool round = joinStyle == kJoinRound;
  if (cutMeets) {
    switch (corner) {
      case Corner::kCurveIntoLine:
        points.Add(v1Offset, round ? kPointBezier : kPointLine);
        points.Add(i1, round ? kPointBezierControl : kPointLine);
        points.Add(i2, round ? kPointBezierControl : kPointLine);
        if (round) points.Add(j2, kPointLine);
        break;
      case Corner::kCurveIntoCurve:
        points.Add(v1Offset, round ? kPointBezier : kPointLine);
        points.Add(i1, round ? kPointBezierControl : kPointLine);
        points.Add(i2, round ? kPointBezierControl : kPointLine);
        points.Add(v2Offset, kPointBezier);
        break;
      case Corner::kLineIntoCurve:
        if (round) points.Add(j1, kPointBezier);
        points.Add(i1, round ? kPointBezierControl : kPointLine);
        points.Add(i2, round ? kPointBezierControl : kPointLine);
        points.Add(v2Offset, vKind);
        break;
      case Corner::kPlain:
      case Corner::kOther:
        if (round) points.Add(j1, kPointBezier);
        points.Add(i1, round ? kPointBezierControl : kPointLine);
        points.Add(i2, round ? kPointBezierControl : kPointLine);
        if (round) points.Add(j2, kPointLine);
        break;
    }
  } else {
    switch (corner) {
      case Corner::kCurveIntoLine:
        if (!round) points.Add(v1Offset, kPointLine);
        points.Add(mitre, kPointLine);
        break;
      case Corner::kCurveIntoCurve:
        if (!round) points.Add(v1Offset, kPointLine);
        points.Add(mitre, kPointBezier);
        points.Add(v2Offset, kPointBezier);
        break;
      case Corner::kLineIntoCurve:
        points.Add(mitre, vKind);
        points.Add(v2Offset, vKind);
        break;
      case Corner::kPlain:
      case Corner::kOther:
        points.Add(mitre, kPointLine);
        break;
    }
  }
  points.AppendTo(out, vertex == head, vertex == tail);
}

}  // namespace kuv
