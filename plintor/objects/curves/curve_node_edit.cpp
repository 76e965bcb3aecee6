// Node editing of a curve: changing the type of a node (smooth, symmetric, spline, arc, quadratic, cubic,
// corner), converting and offsetting the selected nodes, moving the selection along the curve, inserting a node
// where a pick hit the line, and the XOR marks of single points.
#include <cmath>
#include <functional>
#include <initializer_list>

#include "platform/gfx/dc.h"
#include "plintor/base/bezier.h"
#include "plintor/base/distances.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/drawing_colors.h"
#include "plintor/base/segment_split.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/strings.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/units.h"
#include "plintor/base/view_xform.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/node_marks.h"

namespace plintor {

namespace {

constexpr double kPi = 3.14159265358979323846;

bool IsControl(const CCurvePoint& p) { return p.byType == NODE_QUADRATIC || p.byType == NODE_CUBIC; }
bool SamePlace(const CCurvePoint& a, const CCurvePoint& b) { return a.x == b.x && a.y == b.y; }

// Direction from `from` to `to`, y up.
double Direction(const CCurvePoint& from, const CCurvePoint& to) {
  return std::atan2(-double(to.y - from.y), double(to.x - from.x));
}

double Distance(const CCurvePoint& a, const CCurvePoint& b) {
  return std::hypot(double(b.x - a.x), double(b.y - a.y));
}

void PlaceAt(CCurvePoint& p, const CCurvePoint& node, double distance, double angle) {
  p.SetXY(RoundToInt(node.x + distance * std::cos(angle)), RoundToInt(node.y - distance * std::sin(angle)));
}

// The two controls around N turned onto one line through it; each keeps its distance unless `mean` gives both
// their mean.
void AlignControls(CCurvePoint& p, const CCurvePoint& n, CCurvePoint& s, bool mean) {
  double dP = Distance(n, p);
  double dS = Distance(n, s);
  if (mean) dP = dS = (dP + dS) / 2;
  const double aS = Direction(n, s);
  double aP = Direction(n, p);
  if (aP < aS) aP += 2 * kPi;
  const double m = aS + (aP - aS) * 0.5;
  PlaceAt(p, n, dP, m + kPi / 2);
  PlaceAt(s, n, dS, m - kPi / 2);
}

bool KindIn(int kind, std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (k == kind) return true;
  return false;
}

tagDPOINT ToD(const CCurvePoint& p) { return tagDPOINT{double(p.x), double(p.y)}; }

CCurvePoint Rounded(const tagDPOINT& p, BYTE type) {
  CCurvePoint out(RoundToInt(p.x), RoundToInt(p.y), type, 0);
  out.bySelected = 1;
  return out;
}

CCurvePoint Inserted(POINT p, BYTE type) {
  CCurvePoint out(p, type, 0);
  out.bySelected = 1;
  return out;
}

}  // namespace

// The node with both neighbours, for the conversions of a single node: never the head or tail, never on a curve
// of fewer than three points.
struct CCurve::NodeNeighbours {
  CCurvePoint* p = nullptr;
  CCurvePoint* n = nullptr;
  CCurvePoint* s = nullptr;
  POSITION before = nullptr;
  POSITION after = nullptr;
};

bool CCurve::FindNodeNeighbours(POSITION pos, NodeNeighbours& out) {
  if (!pos || m_points.GetCount() < 3) return false;
  out.before = PositionBefore(m_points, pos);
  out.after = PositionAfter(m_points, pos);
  if (!out.before || !out.after) return false;
  out.p = &m_points.GetAt(out.before);
  out.n = &m_points.GetAt(pos);
  out.s = &m_points.GetAt(out.after);
  return true;
}

void CCurve::AfterNodeChange() {
  if (m_head.m_nKind != OBJKIND_EDIT_CURVE) RecalcShape(0);
}

int CCurve::SmoothNode(POSITION pos, int apply) {
  NodeNeighbours nb;
  if (!FindNodeNeighbours(pos, nb) || nb.n->byType != NODE_STRAIGHT) return 0;
  CCurvePoint &p = *nb.p, &n = *nb.n, &s = *nb.s;
  const bool pCorner = p.byType == NODE_STRAIGHT;
  const bool sCorner = s.byType == NODE_STRAIGHT;
  if (pCorner && sCorner) return 0;
  if (IsControl(p) && IsControl(s)) {
    if (SamePlace(p, n) || SamePlace(s, n)) return 0;
    if (apply) AlignControls(p, n, s, false);
  } else if ((IsControl(p) && sCorner) || (pCorner && IsControl(s))) {
    CCurvePoint& control = pCorner ? s : p;
    const CCurvePoint& corner = pCorner ? p : s;
    if (SamePlace(control, n) || SamePlace(corner, n)) return 0;
    // The control continues the straight segment beyond the node.
    if (apply) PlaceAt(control, n, Distance(n, control), Direction(corner, n));
  } else if ((p.byType == NODE_SPLINE && sCorner) || (pCorner && s.byType == NODE_SPLINE)) {
    if (apply) n.byType = NODE_SPLINE;
  } else {
    return 0;
  }
  if (apply) AfterNodeChange();
  return 1;
}

int CCurve::SymmetricNode(POSITION pos, int apply) {
  NodeNeighbours nb;
  if (!FindNodeNeighbours(pos, nb) || nb.n->byType != NODE_STRAIGHT) return 0;
  if (!IsControl(*nb.p) || !IsControl(*nb.s) || SamePlace(*nb.p, *nb.n) || SamePlace(*nb.s, *nb.n)) return 0;
  if (apply) {
    AlignControls(*nb.p, *nb.n, *nb.s, true);
    AfterNodeChange();
  }
  return 1;
}

int CCurve::MakeSplineNode(POSITION pos, int apply) {
  NodeNeighbours nb;
  if (!KindIn(m_head.m_nKind, {OBJKIND_CURVE, OBJKIND_EDIT_CURVE, 12}) || !FindNodeNeighbours(pos, nb)) return 0;
  const auto fits = [](const CCurvePoint& q) { return q.byType == NODE_STRAIGHT || q.byType == NODE_SPLINE; };
  if (nb.n->byType == NODE_SPLINE || !fits(*nb.p) || !fits(*nb.s)) return 0;
  if (apply) {
    nb.n->byType = NODE_SPLINE;
    AfterNodeChange();
  }
  return 1;
}

int CCurve::MakeArcNode(POSITION pos, int apply) {
  NodeNeighbours nb;
  if (!KindIn(m_head.m_nKind, {OBJKIND_CURVE, OBJKIND_EDIT_CURVE, 14}) || !FindNodeNeighbours(pos, nb)) return 0;
  if (nb.n->byType == NODE_ARC || nb.p->byType != NODE_STRAIGHT || nb.s->byType != NODE_STRAIGHT) return 0;
  if (apply) {
    nb.n->byType = NODE_ARC;
    AfterNodeChange();
  }
  return 1;
}

int CCurve::MakeQuadraticNode(POSITION pos, int apply) {
  NodeNeighbours nb;
  if (!KindIn(m_head.m_nKind, {OBJKIND_CURVE, OBJKIND_EDIT_CURVE}) || !FindNodeNeighbours(pos, nb)) return 0;
  const auto fits = [](const CCurvePoint& q) { return q.byType == NODE_STRAIGHT || q.byType == NODE_QUADRATIC; };
  if (nb.n->byType == NODE_QUADRATIC || !fits(*nb.p) || !fits(*nb.s)) return 0;
  if (apply) {
    nb.n->byType = NODE_QUADRATIC;
    AfterNodeChange();
  }
  return 1;
}

int CCurve::QuadraticToCubic(POSITION pos, int apply) {
  NodeNeighbours nb;
  if (!KindIn(m_head.m_nKind, {OBJKIND_CURVE, OBJKIND_EDIT_CURVE, 13}) || !FindNodeNeighbours(pos, nb)) return 0;
  if (nb.n->byType != NODE_QUADRATIC || nb.p->byType != NODE_STRAIGHT || nb.s->byType != NODE_STRAIGHT) return 0;
  if (!apply) return 1;
  const POINT quad[3] = {{nb.p->x, nb.p->y}, {nb.n->x, nb.n->y}, {nb.s->x, nb.s->y}};
  POINT cubic[4];
  QuadToCubicBezier(quad, cubic);
  m_points.InsertBefore(pos, CCurvePoint(cubic[1], NODE_CUBIC, 0));
  m_points.InsertAfter(pos, CCurvePoint(cubic[2], NODE_CUBIC, 0));
  m_points.RemoveAt(pos);
  AfterNodeChange();
  return 1;
}

int CCurve::MakeLineNode(POSITION pos, int apply) {
  NodeNeighbours nb;
  if (!FindNodeNeighbours(pos, nb) || nb.n->byType == NODE_STRAIGHT) return 0;
  const BYTE type = nb.n->byType;
  if ((nb.p->byType == NODE_STRAIGHT && nb.s->byType == NODE_STRAIGHT) || type == NODE_SPLINE || type == NODE_ARC ||
      type == NODE_QUADRATIC) {
    if (apply) nb.n->byType = NODE_STRAIGHT;
  } else if (type == NODE_CUBIC && nb.p->byType == NODE_CUBIC && nb.s->byType == NODE_STRAIGHT) {
    if (apply) {
      m_points.RemoveAt(nb.before);
      m_points.RemoveAt(pos);
    }
  } else if (type == NODE_CUBIC && nb.p->byType == NODE_STRAIGHT && nb.s->byType == NODE_CUBIC) {
    if (apply) {
      m_points.RemoveAt(nb.after);
      m_points.RemoveAt(pos);
    }
  } else {
    return 0;
  }
  if (apply) AfterNodeChange();
  return 1;
}

int CCurve::ConvertSelectedNodes(BYTE target) {
  constexpr BYTE kHandled = 2;
  int any = 0;
  for (bool changed = true; changed;) {
    changed = false;
    // One change per pass: it may have changed the list.
    for (POSITION pos = m_points.GetHeadPosition(); pos && !changed;) {
      const POSITION here = pos;
      CCurvePoint& p = m_points.GetNext(pos);
      if (p.bySelected != 1) continue;
      p.bySelected = kHandled;
      if (p.byType != NODE_STRAIGHT) {
        changed = MakeLineNode(here, 1) != 0;
        continue;
      }
      switch (target) {
        case 0:
          changed = MakeSplineNode(here, 1) || MakeArcNode(here, 1) || MakeQuadraticNode(here, 1) ||
                    QuadraticToCubic(here, 1);
          break;
        case 1:
          changed = MakeSplineNode(here, 1) != 0;
          break;
        case 2:
          changed = MakeArcNode(here, 1) != 0;
          break;
        case 3:
          changed = MakeQuadraticNode(here, 1) != 0;
          break;
        case 4:
          changed = QuadraticToCubic(here, 1) != 0;
          break;
        default:
          break;
      }
    }
    if (changed) any = 1;
  }
  for (CCurvePoint& p : m_points)
    if (p.bySelected == kHandled) p.bySelected = 1;
  return any;
}

int CCurve::OffsetSelectedNodes(int dx, int dy) {
  int moved = 0;
  for (CCurvePoint& p : m_points) {
    if (!p.bySelected) continue;
    p.Offset(dx, dy);
    moved = 1;
  }
  if (moved) AfterNodeChange();
  return moved;
}

POSITION CCurve::SelectNeighbourNode(int next) {
  if (m_points.IsEmpty() || (m_byClosed && m_points.GetCount() < 3)) return nullptr;
  const POSITION head = m_points.GetHeadPosition();
  const POSITION tail = m_points.GetTailPosition();
  POSITION first = nullptr;
  CountSelectedPoints(nullptr, &first);
  POSITION found = nullptr;
  if (!first) {
    found = next ? tail : head;
  } else {
    const auto step = [&](POSITION p) {
      p = next ? PositionAfter(m_points, p) : PositionBefore(m_points, p);
      return p ? p : (next ? head : tail);
    };
    for (POSITION p = step(first); p != first; p = step(p)) {
      if (m_byClosed && p == tail) continue;  // the closing repeat of the head
      if (!m_points.GetAt(p).bySelected) {
        found = p;
        break;
      }
    }
  }
  if (!found || (m_byClosed && found == tail)) return nullptr;
  if (first) m_points.GetAt(first).bySelected = 0;
  m_points.GetAt(found).bySelected = 1;
  return found;
}

// ---- node insertion ----

int CCurve::InsertNodeAtPick(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick, POSITION* out) {
  if (out) *out = nullptr;
  if (!pick || pick->m_nPartKind != HIT_PART_LINE) return 0;
  const tagSHAPE_HIT& hit = pick->m_hit;
  const auto kind = static_cast<signed char>(hit.m_byKind);
  if (hit.m_nIndex1 < 0 || hit.m_nIndex2 < 0 || kind < 0) return 0;
  POSITION a = m_points.FindIndex(hit.m_nIndex1);
  POSITION b = m_points.FindIndex(hit.m_nIndex2);
  if (!a || !b) return 0;

  // The range whose marks and outline change; drawn before (erasing) and after the change.
  POSITION from = a;
  POSITION to = b;
  const auto segmentOf = [&](POSITION p) { return FindSegmentEnds(p, from, to) != 0; };
  POSITION result = nullptr;
  // Each case checks first and answers what to insert; insertion follows the erase.
  std::function<void()> insert;

  const double t = hit.m_dT;
  if (a == b) {
    if (m_points.GetAt(a).byType != NODE_STRAIGHT) return 0;
    insert = [&] { result = m_points.InsertAfter(a, Inserted(hit.m_ptHit, NODE_STRAIGHT)); };
  } else if (kind == NODE_STRAIGHT) {
    insert = [&] { result = m_points.InsertAfter(a, Inserted(hit.m_ptHit, NODE_STRAIGHT)); };
  } else if (kind == NODE_SPLINE) {
    const POSITION smooth = m_points.GetAt(a).byType == NODE_SPLINE ? a
                            : m_points.GetAt(b).byType == NODE_SPLINE ? b
                                                                       : nullptr;
    if (!smooth || !segmentOf(smooth)) return 0;
    insert = [&] { result = m_points.InsertAfter(a, Inserted(hit.m_ptHit, NODE_SPLINE)); };
  } else if (kind == NODE_ARC) {
    const POSITION arc = m_points.GetAt(a).byType == NODE_ARC ? a : m_points.GetAt(b).byType == NODE_ARC ? b : nullptr;
    if (!arc || !segmentOf(arc)) return 0;
    const POSITION r = PositionBefore(m_points, arc);
    const POSITION n = PositionAfter(m_points, arc);
    if (!r || !n) return 0;
    const auto pt = [this](POSITION p) { return POINT{m_points.GetAt(p).x, m_points.GetAt(p).y}; };
    POINT m1{}, m2{};
    int part = -1;
    if (!SplitArcAtPoint(pt(r), pt(arc), pt(n), hit.m_ptHit, m1, m2, part) || part < 0) return 0;
    insert = [&, arc, m1, m2, part] {
      if (part == 0) {  // between the start and the arc point: a new arc point, then the node
        m_points.InsertBefore(arc, Inserted(m1, NODE_ARC));
        result = m_points.InsertBefore(arc, Inserted(m2, NODE_STRAIGHT));
      } else {  // between the arc point and the end
        result = m_points.InsertAfter(arc, Inserted(m1, NODE_STRAIGHT));
        m_points.InsertAfter(result, Inserted(m2, NODE_ARC));
      }
    };
  } else if (kind == NODE_QUADRATIC) {
    const bool adjacent = PositionAfter(m_points, a) == b;
    const bool bothControls = m_points.GetAt(a).byType == NODE_QUADRATIC && m_points.GetAt(b).byType == NODE_QUADRATIC;
    if (!(adjacent && bothControls) && !segmentOf(a)) return 0;
    if (adjacent && bothControls) {
      segmentOf(a);
      insert = [&] {
        const CCurvePoint& pa = m_points.GetAt(a);
        const CCurvePoint& pb = m_points.GetAt(b);
        result = m_points.InsertAfter(a, Inserted(InterpolatePoint(pa.x, pa.y, pb.x, pb.y, 0.5), NODE_STRAIGHT));
      };
    } else {
      insert = [&] {
        // The implied on-curve ends of the piece become real nodes.
        if (m_points.GetAt(a).byType == NODE_QUADRATIC) {
          const CCurvePoint& pa = m_points.GetAt(a);
          const CCurvePoint& na = m_points.GetAt(PositionAfter(m_points, a));
          a = m_points.InsertAfter(a, Inserted(InterpolatePoint(pa.x, pa.y, na.x, na.y, 0.5), NODE_STRAIGHT));
        }
        if (m_points.GetAt(b).byType == NODE_QUADRATIC) {
          const CCurvePoint& pb = m_points.GetAt(b);
          const CCurvePoint& qb = m_points.GetAt(PositionBefore(m_points, b));
          b = m_points.InsertBefore(b, Inserted(InterpolatePoint(qb.x, qb.y, pb.x, pb.y, 0.5), NODE_STRAIGHT));
        }
        if (t > 0 && t < 1) {
          const POSITION control = PositionAfter(m_points, a);
          const tagDPOINT piece[3] = {ToD(m_points.GetAt(a)), ToD(m_points.GetAt(control)), ToD(m_points.GetAt(b))};
          tagDPOINT halves[6];
          if (!SplitQuadBezierAt(piece, t, halves)) return;
          m_points.RemoveAt(control);
          m_points.InsertBefore(b, Rounded(halves[1], NODE_QUADRATIC));
          result = m_points.InsertBefore(b, Rounded(halves[2], NODE_STRAIGHT));
          m_points.InsertBefore(b, Rounded(halves[4], NODE_QUADRATIC));
        } else if (t <= 0) {
          result = m_points.InsertAfter(a, Inserted(POINT{m_points.GetAt(a).x, m_points.GetAt(a).y}, NODE_STRAIGHT));
        } else {
          result = m_points.InsertAfter(b, Inserted(POINT{m_points.GetAt(b).x, m_points.GetAt(b).y}, NODE_STRAIGHT));
        }
      };
    }
  } else if (kind == NODE_CUBIC) {
    const POSITION c1 = PositionAfter(m_points, a);
    const POSITION c2 = PositionAfter(m_points, c1);
    if (!c1 || !c2 || PositionAfter(m_points, c2) != b) return 0;
    insert = [&, c1, c2] {
      if (t > 0 && t < 1) {
        const tagDPOINT piece[4] = {ToD(m_points.GetAt(a)), ToD(m_points.GetAt(c1)), ToD(m_points.GetAt(c2)),
                                    ToD(m_points.GetAt(b))};
        tagDPOINT halves[8];
        if (!SplitCubicBezierAt(piece, t, halves)) return;
        m_points.RemoveAt(c1);
        m_points.RemoveAt(c2);
        m_points.InsertBefore(b, Rounded(halves[1], NODE_CUBIC));
        m_points.InsertBefore(b, Rounded(halves[2], NODE_CUBIC));
        result = m_points.InsertBefore(b, Rounded(halves[3], NODE_STRAIGHT));
        m_points.InsertBefore(b, Rounded(halves[5], NODE_CUBIC));
        m_points.InsertBefore(b, Rounded(halves[6], NODE_CUBIC));
      } else if (t <= 0) {
        result = m_points.InsertAfter(a, Inserted(POINT{m_points.GetAt(a).x, m_points.GetAt(a).y}, NODE_STRAIGHT));
      } else {
        result = m_points.InsertAfter(b, Inserted(POINT{m_points.GetAt(b).x, m_points.GetAt(b).y}, NODE_STRAIGHT));
      }
    };
  } else {
    return 0;
  }

  if (dc) DrawAfterEdit(dc, from, to, 1, 1, 0);
  insert();
  if (!result) {
    if (dc) DrawAfterEdit(dc, from, to, 1, 1, 0);
    return 0;
  }
  AfterNodeChange();
  if (a == b) to = result;  // the copied node follows the hit one
  if (dc) DrawAfterEdit(dc, from, to, 1, 1, 0);
  if (out) *out = result;
  return 1;
}

int CCurve::EditPickedPoint(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick) {
  return InsertNodeAtPick(dc, pick, nullptr);
}

POSITION CCurve::InsertNodeAt(int x, int y, double tolerance, CWorkBuffer* owner) {
  tagHIT_TARGET target{};
  InitShapeHitTarget(target, this);
  target.m_hit.m_nMode = 2;
  target.m_hit.m_dHandW2 = tolerance;
  target.m_hit.m_dHitW2 = tolerance;
  target.m_hit.m_dDispTol = m_nCurveDispTol;
  int kind = 0;
  if (HitTestLine(x, y, &kind, nullptr, &target, -1, owner) != 0) return nullptr;
  POSITION pos = nullptr;
  return InsertNodeAtPick(nullptr, &target, &pos) ? pos : nullptr;
}

int CCurve::IsPointSelected(const tagHIT_TARGET* pick) const {
  if (!pick || pick->m_nPartKind != HIT_PART_NODE) return 0;
  const POSITION pos = m_points.FindIndex(pick->m_nIndex);
  return pos ? m_points.GetAt(pos).bySelected : 0;
}

// ---- marks ----

int CCurve::GetPositionClass(const CCurvePoint& point) const {
  if (m_points.IsEmpty()) return NODE_INSIDE;
  if (&point == &m_points.GetHead()) return NODE_AT_HEAD;
  if (&point == &m_points.GetTail()) return NODE_AT_TAIL;
  return NODE_INSIDE;
}

int CCurve::GetPositionClass(POSITION pos) const {
  if (m_points.IsEmpty()) return NODE_INSIDE;
  if (pos == m_points.GetHeadPosition()) return NODE_AT_HEAD;
  if (pos == m_points.GetTailPosition()) return NODE_AT_TAIL;
  return NODE_INSIDE;
}

void CCurve::ToggleNodeMark(tagDRAW_CONTEXT* dc, CCurvePoint& point) {
  const int positionClass = GetPositionClass(point);
  if (dc) DrawPointMark(point, *dc, positionClass);
  point.bySelected = point.bySelected ? 0 : 1;
  if (dc) DrawPointMark(point, *dc, positionClass);
}

void DrawPointMark(const CCurvePoint& point, tagDRAW_CONTEXT& ctx, int positionClass) {
  CDC* dc = ctx.m_pDrawDC;
  if (g_bLibraryBuild || !dc) return;
  const int rop = dc->SetROP2(R2_XORPEN);
  CPen* pen = dc->SelectObject(&g_penShapeHand);
  CGdiObject* brush = point.bySelected ? dc->SelectObject(&g_brNodeSelected) : dc->SelectStockObject(HOLLOW_BRUSH);
  DrawNodeMarkShape(ctx, *dc, MapPointToDevice(point.x, point.y, ctx.m_xform), point.byType, positionClass);
  if (brush) dc->SelectObject(brush);
  if (pen) dc->SelectObject(pen);
  dc->SetROP2(rop);
}

}  // namespace plintor
