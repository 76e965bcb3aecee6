// Point input of a curve with the view's drawing tools: the node type of each new point by tool, the rubber-band
// point that follows the mouse, the XOR redraw of the segment being input, stepping back, dropping an unfinished
// segment at the end, the auto-close preview, 45-degree snapping and arcs that continue the segment before them.
#include <algorithm>
#include <cmath>

#include "plintor/base/arcs.h"
#include "plintor/base/drag_constraints.h"
#include "plintor/base/intersections.h"
#include "plintor/base/units.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/node_marks.h"

namespace plintor {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Input tools.
constexpr int TOOL_SPLINE = 1;
constexpr int TOOL_ARC = 2;
constexpr int TOOL_QUADRATIC = 3;
constexpr int TOOL_CUBIC = 4;

POINT Pt(const CCurvePoint& p) { return POINT{p.x, p.y}; }

bool IsPieceType(BYTE type) { return type == NODE_QUADRATIC || type == NODE_CUBIC; }

// Direction of the vector (dx, dy), y up.
double Angle(double dx, double dy) { return std::atan2(-dy, dx); }

// The point `distance` away from p in direction a (y up), rounded.
POINT Towards(POINT p, double a, double distance) {
  return POINT{RoundToInt(p.x + distance * std::cos(a)), RoundToInt(p.y - distance * std::sin(a))};
}

// The short way round between two directions, 0..pi.
double AngleBetween(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 2 * kPi);
  return d > kPi ? 2 * kPi - d : d;
}

// Counter-clockwise turn from a to b, 0..2pi.
double TurnCcw(double a, double b) {
  double d = std::fmod(b - a, 2 * kPi);
  return d < 0 ? d + 2 * kPi : d;
}

}  // namespace

// ---- point types ----

BYTE CCurve::ChoosePointType(int tool, int count, int useLast) {
  if (count <= 0) return NODE_STRAIGHT;
  if (useLast && !m_points.IsEmpty()) return m_points.GetTail().byType;
  switch (tool) {
    case TOOL_SPLINE:
      return NODE_SPLINE;
    case TOOL_ARC:
      return count == 1 ? NODE_ARC : NODE_STRAIGHT;
    case TOOL_QUADRATIC:
      return count == 1 ? NODE_QUADRATIC : NODE_STRAIGHT;
    case TOOL_CUBIC:
      return count == 1 || count == 2 ? NODE_CUBIC : NODE_STRAIGHT;
    default:
      return NODE_STRAIGHT;
  }
}

void CCurve::AppendAutoPoint(int tool, int count, int x, int y) {
  AddPoint(x, y, ChoosePointType(tool, count, 0), 0);
}

void CCurve::SetLastPoint(int x, int y, BYTE type, BYTE flags, int full) {
  if (m_points.IsEmpty()) return;
  CCurvePoint& last = m_points.GetTail();
  last.SetXY(x, y);
  if (!full) return;
  last.byType = type;
  last.byFlags = flags;
  last.bySelected = 0;
}

BYTE CCurve::GetEndType() {
  if (m_points.GetCount() < 2) return NODE_STRAIGHT;
  POSITION pos = m_points.GetTailPosition();
  const BYTE last = m_points.GetPrev(pos).byType;
  return last != NODE_STRAIGHT ? last : m_points.GetAt(pos).byType;
}

int CCurve::IsLastNodeLine() {
  return !m_points.IsEmpty() && m_points.GetTail().byType == NODE_STRAIGHT ? 1 : 0;
}

int CCurve::CountOpenSegmentPoints() {
  if (m_points.IsEmpty()) return 0;
  int count = 1;
  for (POSITION pos = m_points.GetTailPosition(); pos;) {
    if (m_points.GetPrev(pos).byType == NODE_STRAIGHT) break;
    ++count;
  }
  // The walk reached the head without a corner node: the head is one anyway.
  return std::min<int>(count, static_cast<int>(m_points.GetCount()));
}

void CCurve::GetInputState(int* complete, int* open) {
  int c = 1;
  int o = 0;
  if (!m_points.IsEmpty() && IsPieceType(GetEndType()) && m_points.GetTail().byType != NODE_STRAIGHT) {
    c = 0;
    o = 1;
  }
  if (complete) *complete = c;
  if (open) *open = o;
}

int CCurve::FixEndType() {
  if (m_points.IsEmpty()) return 0;
  m_points.GetHead().byType = NODE_STRAIGHT;
  if (m_points.GetCount() <= 2) return 0;
  POSITION pos = m_points.GetTailPosition();
  CCurvePoint& last = m_points.GetPrev(pos);
  const BYTE a = m_points.GetPrev(pos).byType;
  BYTE type = last.byType;
  switch (a) {
    case NODE_STRAIGHT:
      return 0;
    case NODE_SPLINE:
      type = NODE_SPLINE;  // the spline run goes on
      break;
    case NODE_ARC:
    case NODE_QUADRATIC:
      type = NODE_STRAIGHT;  // the piece ends here
      break;
    case NODE_CUBIC: {
      const BYTE b = pos ? m_points.GetAt(pos).byType : NODE_STRAIGHT;
      if (b == NODE_STRAIGHT)
        type = NODE_CUBIC;  // the second control
      else if (b == NODE_CUBIC)
        type = NODE_STRAIGHT;  // the end node
      break;
    }
    default:
      return 1;
  }
  if (type == last.byType) return 0;
  last.byType = type;
  return 1;
}

// ---- feedback of the segment being input ----

int CCurve::FinishSegment(tagDRAW_CONTEXT* dc, int outline, int mark, int control) {
  if (m_points.GetCount() < 2) return 0;
  const POSITION last = m_points.GetTailPosition();
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (!FindSegmentEnds(last, start, end)) return 0;
  POSITION segmentEnd = nullptr;
  int count = 0;
  const int type = NextSegment(start, segmentEnd, count);
  if (mark) DrawNodesRange(dc, last, last);
  // Unfinished pieces have no outline yet.
  const bool unfinished = (type == NODE_QUADRATIC && count != 3) || (type == NODE_CUBIC && count != 4);
  if (outline && !unfinished) DrawOutlineRange(dc, start, end, 0);
  if (control && IsPieceType(static_cast<BYTE>(type))) DrawControlPolygon(dc, start, segmentEnd);
  switch (type) {
    case NODE_STRAIGHT:
      return 0;
    case NODE_SPLINE:
      return 1;
    case NODE_QUADRATIC:
      return count == 3 ? 1 : 0;
    case NODE_CUBIC:
      return count == 4 ? 1 : 0;
    default:
      return IsLastNodeLine();
  }
}

int CCurve::AutoClose(tagDRAW_CONTEXT* dc, int outline, int mark, int control) {
  if (!m_nAutoClose || m_byClosed || m_points.GetCount() <= 2) return 0;
  const CCurvePoint first = m_points.GetHead();
  if (first == Pt(m_points.GetTail())) return 0;
  // The closing segment is drawn (or erased) without changing the curve.
  m_points.AddTail(CCurvePoint(first.x, first.y, NODE_STRAIGHT, 0));
  m_nAutoClose = 0;
  const int result = FinishSegment(dc, outline, mark, control);
  m_points.RemoveTail();
  m_nAutoClose = 1;
  return result;
}

int CCurve::ContinueSegment(tagDRAW_CONTEXT* dc, int x, int y, DWORD bytes, BYTE type) {
  if (m_points.IsEmpty()) return 1;
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (!FindSegmentEnds(m_points.GetTailPosition(), start, end)) return 1;
  int complete = 1;
  int open = 0;
  GetInputState(&complete, &open);
  DrawAfterEdit(dc, start, end, complete, 1, open);
  CCurvePoint& last = m_points.GetTail();
  last.SetXYType(x, y, bytes);
  last.byType = type;
  FixEndType();
  if (FindSegmentEnds(m_points.GetTailPosition(), start, end)) {
    GetInputState(&complete, &open);
    DrawAfterEdit(dc, start, end, complete, 1, 1);
  }
  return 0;
}

// ---- stepping back and ending ----

int CCurve::DeleteLastPoint(tagDRAW_CONTEXT* dc, int* rubberBand, BYTE type) {
  int localBand = 0;
  int& band = rubberBand ? *rubberBand : localBand;
  const INT_PTR count = m_points.GetCount();
  if (count <= 1 || (count == 2 && band)) return 1;
  const BYTE endType = GetEndType();
  const POSITION last = m_points.GetTailPosition();
  POSITION start = nullptr;
  POSITION end = nullptr;

  if (!band) {
    // The last clicked point becomes the rubber-band point; nothing is removed.
    if (!FindSegmentEnds(last, start, end)) return 1;
    if (m_points.GetTail().byType == NODE_STRAIGHT && IsPieceType(endType)) DrawControlPolygon(dc, start, end);
    band = 1;
    return 0;
  }

  const POSITION before = PositionBefore(m_points, last);
  if (IsPieceType(endType)) {
    if (!FindSegmentEnds(last, start, end)) return 1;
    if (m_points.GetTail().byType == NODE_STRAIGHT) {
      DrawAfterEdit(dc, start, end, 1, 1, 1);
      m_points.RemoveAt(before);
      m_points.GetTail().byType = type;
      FixEndType();
      DrawAfterEdit(dc, start, end, 0, 1, 1);
      return 0;
    }
    const int open = CountOpenSegmentPoints();
    if (open == 3) {
      DrawAfterEdit(dc, start, end, 0, 1, 1);
      m_points.RemoveAt(before);
      FixEndType();
      DrawAfterEdit(dc, start, end, 0, 1, 1);
    } else if (open == 2) {
      POSITION start2 = nullptr;
      POSITION middle = nullptr;
      if (!FindSegmentEnds(before, start2, middle)) return 0;
      DrawAfterEdit(dc, start2, before, 1, 0, 0);
      DrawAfterEdit(dc, before, middle, 0, 1, 1);
      m_points.RemoveAt(before);
      FixEndType();
      FinishSegment(dc, 1, 1, 1);
    }
    return 0;
  }

  if (!FindSegmentEnds(before, start, end)) return 1;
  DrawOutlineRange(dc, start, end, 0);
  DrawNodesRange(dc, start, end);
  m_points.RemoveAt(before);
  m_points.GetTail().byType = type;
  FixEndType();
  FinishSegment(dc, 1, 0, 0);
  DrawNodesRange(dc, start, end);
  return 0;
}

int CCurve::RemoveLastPoint(tagDRAW_CONTEXT* dc, BYTE type) {
  if (m_points.GetCount() <= 1) return 1;
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (!FindSegmentEnds(m_points.GetTailPosition(), start, end)) return 1;
  const bool piece = IsPieceType(GetEndType());
  const auto draw = [&](POSITION to) {
    int complete = 1;
    int open = 0;
    GetInputState(&complete, &open);
    if (piece)
      DrawAfterEdit(dc, start, to, complete, 1, open);
    else
      DrawAfterEdit(dc, start, to, 1, 1, 1);
  };
  draw(end);
  m_points.RemoveTail();
  if (m_points.IsEmpty()) return 1;
  m_points.GetTail().byType = type;
  FixEndType();
  if (start == end) return 0;  // the segment was the removed point alone
  draw(m_points.GetTailPosition());
  return 0;
}

void CCurve::DropUnfinishedSegment(tagDRAW_CONTEXT* dc) {
  if (m_points.IsEmpty()) return;
  m_points.RemoveTail();  // the rubber band
  const int count = static_cast<int>(m_points.GetCount());
  const BYTE endType = GetEndType();
  if (!IsPieceType(endType)) return;
  const int pieceLength = endType == NODE_QUADRATIC ? 3 : 4;
  const int open = CountOpenSegmentPoints();
  // An unfinished piece that is the whole curve leaves nothing; otherwise only its points go and the segments
  // before it stay.
  if (count > 0 && count < pieceLength && open == count) {
    DrawNodes(dc);
    m_points.RemoveAll();
    return;
  }
  if (m_points.GetTail().byType == NODE_STRAIGHT) return;
  for (int i = 0; i < open - 1; ++i) {
    if (dc) DrawPointMark(m_points.GetTail(), *dc, GetPositionClass(m_points.GetTailPosition()));
    m_points.RemoveTail();
  }
}

int CCurve::ChangeInputNodeType(tagDRAW_CONTEXT* dc, int rubberBand, BYTE type) {
  if (m_points.GetCount() <= 1) return 1;
  if (m_points.GetTail().byType == NODE_STRAIGHT && !rubberBand) return 1;
  const POSITION beforePos = PositionBefore(m_points, m_points.GetTailPosition());
  CCurvePoint& before = m_points.GetAt(beforePos);
  const auto retype = [&](CCurvePoint& p, int positionClass, BYTE to) {
    if (p.byType == to) return;
    if (dc) DrawPointMark(p, *dc, positionClass);
    p.byType = to;
    if (dc) DrawPointMark(p, *dc, positionClass);
  };
  switch (before.byType) {
    case NODE_SPLINE:
      if (rubberBand) {
        FinishSegment(dc, 1, 0, 0);
        // The smooth point before the rubber band ends the spline run.
        retype(before, GetPositionClass(beforePos), NODE_STRAIGHT);
        CCurvePoint last = m_points.RemoveTail();
        FinishSegment(dc, 1, 0, 0);
        if (dc && last.byType != type) DrawPointMark(last, *dc, NODE_AT_TAIL);
        const bool changed = last.byType != type;
        last.byType = type;
        if (dc && changed) DrawPointMark(last, *dc, NODE_AT_TAIL);
        m_points.AddTail(last);
        FinishSegment(dc, 1, 0, 0);
        return 1;
      }
      type = NODE_STRAIGHT;
      [[fallthrough]];
    case NODE_STRAIGHT:
      retype(m_points.GetTail(), NODE_AT_TAIL, type);
      return 1;
    default:
      return 0;  // inside an arc, quadratic or cubic piece nothing changes
  }
}

// ---- snapping ----

int CCurve::SnapPoint45(POINT* point) {
  if (!point || m_points.GetCount() < 2) return 0;
  const POSITION before = PositionBefore(m_points, m_points.GetTailPosition());
  const POINT reference = Pt(m_points.GetAt(before));
  const POINT original = *point;
  SnapTo45Degrees(*point, reference, original);
  return 1;
}

int CCurve::SnapLastPoint(POINT* out) {
  if (!out || m_points.GetCount() < 2) return 0;
  *out = Pt(m_points.GetTail());
  return SnapPoint45(out);
}

// ---- tangent arcs ----

int CCurve::ComputeTangentArcPoint(const POINT* three, int endX, int endY, int mode, POINT* out) {
  const POINT p0 = three[0];
  const POINT p1 = three[1];
  const POINT p2 = three[2];
  const POINT e{endX, endY};
  if (e.x == p2.x && e.y == p2.y) return 0;

  // The normal at P2 and the direction in which the segment before arrives there.
  POINT normalEnd{};
  double arriving = 0;
  bool arc = false;
  if (p0.x != p1.x || p0.y != p1.y) {
    const double pts[6] = {double(p0.x), double(p0.y), double(p1.x), double(p1.y), double(p2.x), double(p2.y)};
    double centre[2] = {0, 0};
    double radius = 0;
    if (CircleFrom3Points(pts, centre, radius)) {
      arc = true;
      normalEnd = POINT{RoundToInt(centre[0]), RoundToInt(centre[1])};
      const double radial = Angle(p2.x - centre[0], p2.y - centre[1]);
      const int direction = ArcDirection3Points(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y);
      arriving = radial + (direction == 1 ? kPi / 2 : -kPi / 2);
    }
  }
  if (!arc) {
    arriving = Angle(p2.x - p0.x, p2.y - p0.y);
    if (p0.x == p2.x)
      normalEnd = POINT{p2.x + 1000, p2.y};
    else if (p0.y == p2.y)
      normalEnd = POINT{p2.x, p2.y + 1000};
    else
      normalEnd = Towards(p2, arriving + kPi / 2, 10000);
  }

  // The perpendicular bisector of P2 E.
  const POINT m{(p2.x + e.x) / 2, (p2.y + e.y) / 2};
  const double chord = Angle(e.x - p2.x, e.y - p2.y);
  POINT bisectorEnd{};
  if (e.x == p2.x)
    bisectorEnd = POINT{m.x + 1000, m.y};
  else if (e.y == p2.y)
    bisectorEnd = POINT{m.x, m.y + 1000};
  else
    bisectorEnd = Towards(m, chord + kPi / 2, 10000);

  POINT o{};
  if (LineIntersectionKind(p2, normalEnd, m, bisectorEnd, o) != LINES_CROSS) return 0;
  const double r = std::hypot(double(p2.x - o.x), double(p2.y - o.y));
  if (r < 1) return 0;

  POINT a{};
  const double mo = std::hypot(double(m.x - o.x), double(m.y - o.y));
  if (mo >= 1) {
    a = Towards(o, Angle(m.x - o.x, m.y - o.y), r);
  } else if (o.x == p2.x) {
    a = POINT{RoundToInt(o.x + r), o.y};
  } else if (o.y == p2.y) {
    a = POINT{o.x, RoundToInt(o.y + r)};
  } else {
    a = Towards(o, Angle(bisectorEnd.x - m.x, bisectorEnd.y - m.y), r);
  }

  // Sense of rotation of P2 -> A -> E about O: 1 counter-clockwise, 0 clockwise, -1 undefined.
  const double aP2 = Angle(p2.x - o.x, p2.y - o.y);
  const double aA = Angle(a.x - o.x, a.y - o.y);
  const double aE = Angle(e.x - o.x, e.y - o.y);
  const double toA = TurnCcw(aP2, aA);
  const double toE = TurnCcw(aP2, aE);
  const int sense = (toA == 0 || toA == toE) ? -1 : toA < toE ? 1 : 0;
  const auto mirror = [&] { a = POINT{2 * o.x - a.x, 2 * o.y - a.y}; };
  if (mode == 0 || mode == 1) {
    if (sense != -1 && sense != mode) mirror();
  } else {
    const double leaving = sense == -1 ? chord : aP2 + (sense == 1 ? kPi / 2 : -kPi / 2);
    if (AngleBetween(leaving, arriving) > kPi / 2) mirror();
  }
  *out = a;
  return 1;
}

// The tangent-arc pattern before node N: a corner node X (P0 = P1 = X), or an arc point X after a corner node P0.
bool CCurve::TangentArcStart(POSITION node, POINT* three) {
  const POSITION x = PositionBefore(m_points, node);
  if (!x) return false;
  const CCurvePoint& px = m_points.GetAt(x);
  if (px.byType == NODE_STRAIGHT) {
    three[0] = three[1] = Pt(px);
  } else if (px.byType == NODE_ARC) {
    const POSITION p0 = PositionBefore(m_points, x);
    if (!p0 || m_points.GetAt(p0).byType != NODE_STRAIGHT) return false;
    three[0] = Pt(m_points.GetAt(p0));
    three[1] = Pt(px);
  } else {
    return false;
  }
  three[2] = Pt(m_points.GetAt(node));
  return true;
}

int CCurve::InsertTangentArcPoint(tagDRAW_CONTEXT* dc, int mode) {
  if (m_points.GetCount() < 3) return 0;
  const POSITION endPos = m_points.GetTailPosition();
  const POSITION nodePos = PositionBefore(m_points, endPos);
  CCurvePoint& e = m_points.GetAt(endPos);
  CCurvePoint& n = m_points.GetAt(nodePos);
  if (e.byType != NODE_ARC || n.byType != NODE_STRAIGHT || n == Pt(e)) return 0;
  POINT three[3];
  POINT a{};
  if (!TangentArcStart(nodePos, three) || !ComputeTangentArcPoint(three, e.x, e.y, mode, &a)) return 0;
  if (dc) FinishSegment(dc, 1, 1, 0);
  const POSITION arcPos = m_points.InsertBefore(endPos, CCurvePoint(a, NODE_ARC, 0));
  e.byType = NODE_STRAIGHT;
  if (dc) {
    DrawNodesRange(dc, arcPos, arcPos);
    FinishSegment(dc, 1, 1, 0);
  }
  n.byFlags |= 1;
  return 1;
}

int CCurve::UpdateTangentArcPoint(tagDRAW_CONTEXT* dc, int mode) {
  if (m_points.GetCount() <= 3) return 0;
  const POSITION endPos = m_points.GetTailPosition();
  const POSITION arcPos = PositionBefore(m_points, endPos);
  const POSITION nodePos = PositionBefore(m_points, arcPos);
  const CCurvePoint& e = m_points.GetAt(endPos);
  CCurvePoint& arc = m_points.GetAt(arcPos);
  const CCurvePoint& n = m_points.GetAt(nodePos);
  if (!(n.byFlags & 1) || n.byType != NODE_STRAIGHT || arc.byType != NODE_ARC || e.byType != NODE_STRAIGHT ||
      n == Pt(e))
    return 0;
  POINT three[3];
  POINT a{};
  if (!TangentArcStart(nodePos, three) || !ComputeTangentArcPoint(three, e.x, e.y, mode, &a)) return 0;
  if (dc) DrawNodesRange(dc, arcPos, arcPos);
  arc.SetXY(a.x, a.y);
  if (dc) DrawNodesRange(dc, arcPos, arcPos);
  return 1;
}

// The corner node N at which the arc being input starts: the last point (or the arc point before a last corner
// node) must follow N, and N must follow a corner node or an arc point.
POSITION CCurve::TangentMarkerNode() const {
  if (m_points.GetCount() <= 2) return nullptr;
  POSITION pos = m_points.GetTailPosition();
  const POSITION beforeLast = PositionBefore(m_points, pos);
  if (m_points.GetAt(pos).byType == NODE_STRAIGHT && m_points.GetAt(beforeLast).byType == NODE_ARC) pos = beforeLast;
  const POSITION node = PositionBefore(m_points, pos);
  if (!node || m_points.GetAt(node).byType != NODE_STRAIGHT) return nullptr;
  const POSITION x = PositionBefore(m_points, node);
  if (!x) return nullptr;
  const BYTE type = m_points.GetAt(x).byType;
  return type == NODE_STRAIGHT || type == NODE_ARC ? node : nullptr;
}

int CCurve::SetTangentFlag(int set) {
  const POSITION node = TangentMarkerNode();
  if (!node) return 0;
  CCurvePoint& n = m_points.GetAt(node);
  if (set)
    n.byFlags |= 1;
  else
    n.byFlags = 0;
  return 1;
}

int CCurve::GetTangentFlag() {
  const POSITION node = TangentMarkerNode();
  return node ? m_points.GetAt(node).byFlags & 1 : 0;
}

}  // namespace plintor
