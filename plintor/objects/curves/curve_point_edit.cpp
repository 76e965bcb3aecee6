// Point editing of a curve in the view: the point selection, dragging one point, the selection or the whole
// curve, and the edit commands (close, break, delete a point, the node conversions). Every visible change erases
// the old picture in XOR first and draws the new one after.
#include "plintor/base/segment_split.h"
#include "plintor/base/shape_hit.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/node_marks.h"

namespace plintor {

namespace {

bool IsPointPick(const tagHIT_TARGET* pick) { return pick && pick->m_nPartKind == HIT_PART_NODE; }

bool HasPointTypes(const CCurvePoint& p, BYTE a, BYTE b) { return p.byType == a || p.byType == b; }

}  // namespace

// ---- selection ----

template <class Wanted>
void CCurve::SetEachNodeSelected(tagDRAW_CONTEXT* dc, Wanted wanted) {
  const POSITION tail = m_points.GetTailPosition();
  for (POSITION pos = m_points.GetHeadPosition(); pos;) {
    const POSITION here = pos;
    CCurvePoint& p = m_points.GetNext(pos);
    // A closed curve's tail lies on the head and keeps no mark of its own: it is only ever deselected.
    if (m_byClosed && here == tail) {
      p.bySelected = 0;
      break;
    }
    SetNodeSelected(dc, p, wanted(p));
  }
}

int CCurve::HasSelectedPoints(int, CObject*) const {
  if (!m_nEditMode) return 0;
  for (const CCurvePoint& p : m_points)
    if (p.bySelected) return 1;
  return 0;
}

void CCurve::ClearPointSelection(int endEdit) {
  for (CCurvePoint& p : m_points) p.bySelected = 0;
  if (endEdit) m_nEditMode = 0;
}

void CCurve::DeselectPoints(tagDRAW_CONTEXT* dc) {
  SetEachNodeSelected(dc, [](const CCurvePoint&) { return 0; });
}

int CCurve::CountSelectedPoints(CCurvePoint** first, POSITION* firstPos) {
  int count = 0;
  if (first) *first = nullptr;
  if (firstPos) *firstPos = nullptr;
  for (POSITION pos = m_points.GetHeadPosition(); pos;) {
    const POSITION here = pos;
    CCurvePoint& p = m_points.GetNext(pos);
    if (!p.bySelected) continue;
    if (count++ == 0) {
      if (first) *first = &p;
      if (firstPos) *firstPos = here;
    }
  }
  return count;
}

int CCurve::SetNodeSelected(tagDRAW_CONTEXT* dc, CCurvePoint& point, int value) {
  const int old = point.bySelected;
  if (value != old) ToggleNodeMark(dc, point);
  return old;
}

int CCurve::SelectPointsIn(tagDRAW_CONTEXT* dc, const RECT& rect, int mode) {
  if (m_points.IsEmpty()) return 0;
  if (mode < SELECT_SET || mode > SELECT_TOGGLE) return 1;
  SetEachNodeSelected(dc, [&rect, mode](const CCurvePoint& p) {
    const int inside = PtInRect(&rect, POINT{p.x, p.y}) ? 1 : 0;
    const int selected = p.bySelected ? 1 : 0;
    if (mode == SELECT_SET) return inside;
    if (mode == SELECT_SET_WHEN_CLEAR) return selected | inside;
    return inside ^ selected;
  });
  return 1;
}

int CCurve::SetPointSelect(const tagHIT_TARGET* pick, int value) {
  if (!IsPointPick(pick)) return 0;
  const POSITION pos = m_points.FindIndex(pick->m_nIndex);
  if (!pos) return 0;
  CCurvePoint& p = m_points.GetAt(pos);
  const int old = p.bySelected;
  p.bySelected = static_cast<BYTE>(value);
  return old;
}

void CCurve::SetPointSelectDraw(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick, int value) {
  if (!IsPointPick(pick)) return;
  const POSITION pos = m_points.FindIndex(pick->m_nIndex);
  if (!pos || m_points.GetAt(pos).bySelected == value) return;
  DrawNodesRange(dc, pos, pos);
  m_points.GetAt(pos).bySelected = static_cast<BYTE>(value);
  DrawNodesRange(dc, pos, pos);
}

int CCurve::SetPointSelected(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int mode) {
  if (!IsPointPick(pick)) return 0;
  const POSITION picked = m_points.FindIndex(pick->m_nIndex);
  if (!picked) return 0;
  CCurvePoint& point = m_points.GetAt(picked);
  switch (mode) {
    case SELECT_SET:
      if (point.bySelected) return 0;
      SetEachNodeSelected(dc, [&point](const CCurvePoint& p) { return &p == &point ? 1 : 0; });
      break;
    case SELECT_SET_WHEN_CLEAR:
      if (point.bySelected) return 0;
      SetPointSelectDraw(dc, pick, 1);
      break;
    case SELECT_TOGGLE:
      SetPointSelectDraw(dc, pick, point.bySelected ? 0 : 1);
      break;
    default:
      break;
  }
  if (m_byClosed && !m_points.IsEmpty()) m_points.GetTail().bySelected = 0;
  return 1;
}

CCurve* CCurve::GetSelectedPoint(tagHIT_TARGET* pick, int find) {
  if (!pick) return nullptr;
  if (find) {
    pick->m_nIndex = -1;
    int index = 0;
    for (const CCurvePoint& p : m_points) {
      if (p.bySelected) {
        pick->m_pTarget = this;
        pick->m_nPartKind = HIT_PART_NODE;
        pick->m_nIndex = index;
        return this;
      }
      ++index;
    }
    return nullptr;
  }
  if (pick->m_pTarget != this || !IsPointPick(pick)) return nullptr;
  const POSITION pos = m_points.FindIndex(pick->m_nIndex);
  return pos && m_points.GetAt(pos).bySelected ? this : nullptr;
}

// ---- drags ----

int CCurve::CanEditPoints(const tagHIT_TARGET* pick) {
  if (m_points.IsEmpty() || !pick) return 0;
  if (pick->m_pTarget == this) {
    if (pick->m_nPartKind == HIT_PART_LINE) return 1;
    return pick->m_nPartKind == HIT_PART_NODE && HasSelectedPoints() ? 1 : 0;
  }
  return HasSelectedPoints();
}

int CCurve::BeginEditPoints(POINT, tagHIT_TARGET* pick, int, int) {
  if (!CanEditPoints(pick)) return 0;
  SetRectEmpty(&m_head.m_rcBound);  // being dragged
  return 1;
}

int CCurve::EndEditPoints(tagDRAW_CONTEXT*, tagHIT_TARGET* pick, int, int) {
  if (!CanEditPoints(pick)) return 0;
  RecalcShape(1);
  return 1;
}

int CCurve::MovePoints(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1) {
  if (!CanEditPoints(pick)) return 0;
  if (pick->m_pTarget == this) {
    if (pick->m_nPartKind == HIT_PART_LINE) return MoveWhole(dc, x0, y0, x1, y1);
    if (pick->m_nPartKind != HIT_PART_NODE) return 0;
  }
  POSITION first = nullptr;
  const int selected = CountSelectedPoints(nullptr, &first);
  if (selected == 0) return 0;
  const int all = static_cast<int>(m_points.GetCount());
  if (selected == all || (m_byClosed && selected == all - 1)) return MoveWhole(dc, x0, y0, x1, y1);
  if (selected == 1) return MoveOnePoint(first, dc, pick, x0, y0, x1, y1);
  return MoveSelectedPoints(dc, x0, y0, x1, y1);
}

int CCurve::MoveWhole(tagDRAW_CONTEXT* dc, int x0, int y0, int x1, int y1) {
  if (x0 == x1 && y0 == y1) return 0;
  DrawNodes(dc);
  DrawHandles(dc);
  DrawOutline(dc, 0);
  MoveBetween(POINT{x0, y0}, POINT{x1, y1});
  SetRectEmpty(&m_head.m_rcBound);
  DrawOutline(dc, 0);
  DrawNodes(dc);
  DrawHandles(dc);
  return 1;
}

int CCurve::MoveOnePoint(POSITION pos, tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick, int x0, int y0, int x1,
                         int y1) {
  CCurvePoint& point = m_points.GetAt(pos);
  POINT target{x1, y1};
  if (pick && pick->m_pTarget == this) {
    if (point == target) return 0;
  } else {
    if (x0 == x1 && y0 == y1) return 0;
    target = POINT{point.x + (x1 - x0), point.y + (y1 - y0)};
  }
  const POSITION head = m_points.GetHeadPosition();
  const POSITION tail = m_points.GetTailPosition();
  if (m_byClosed && (pos == head || pos == tail)) {
    const auto drawJoint = [&] {
      DrawClosingHandles(dc);
      if (dc) DrawPointMark(m_points.GetAt(head), *dc, NODE_AT_HEAD);
      DrawClosingSegments(dc);
    };
    drawJoint();
    m_points.GetAt(head).SetXY(target.x, target.y);
    m_points.GetAt(tail).SetXY(target.x, target.y);
    drawJoint();
    return 1;
  }
  POSITION start = pos, end = pos, controlsFrom = pos, controlsTo = pos;
  FindSegmentEnds(pos, start, end);
  FindNodeControls(pos, controlsFrom, controlsTo);
  const auto draw = [&] {
    DrawHandlesRange(dc, controlsFrom, controlsTo);
    if (dc) DrawPointMark(point, *dc, GetPositionClass(pos));
    DrawOutlineRange(dc, start, end, 0);
  };
  draw();
  point.SetXY(target.x, target.y);
  draw();
  return 1;
}

int CCurve::MoveSelectedPoints(tagDRAW_CONTEXT* dc, int x0, int y0, int x1, int y1) {
  const int dx = x1 - x0;
  const int dy = y1 - y0;
  if (dx == 0 && dy == 0) return 0;
  DrawNodes(dc);
  DrawHandles(dc);
  DrawOutline(dc, 0);
  for (CCurvePoint& p : m_points)
    if (p.bySelected) p.Offset(dx, dy);
  if (m_byClosed && m_points.GetCount() > 1) {
    CCurvePoint& head = m_points.GetHead();
    CCurvePoint& tail = m_points.GetTail();
    if (head.bySelected)
      tail.SetXY(head.x, head.y);
    else if (tail.bySelected)
      head.SetXY(tail.x, tail.y);
  }
  DrawOutline(dc, 0);
  DrawNodes(dc);
  DrawHandles(dc);
  return 1;
}

// ---- edit commands ----

CCurve* CCurve::EditPoints(tagHIT_TARGET* pick, void* command) {
  if (!command) return nullptr;
  const auto& cmd = *static_cast<const tagCURVE_EDIT_CMD*>(command);
  POSITION picked = nullptr;
  if (IsPointPick(pick)) picked = m_points.FindIndex(pick->m_nIndex);
  const auto onPoint = [&](int (CCurve::*op)(POSITION, int)) -> CCurve* {
    return picked && (this->*op)(picked, 1) ? this : nullptr;
  };
  switch (cmd.m_nCode) {
    case CURVE_EDIT_CLOSE:
      if (!CanClose()) return nullptr;
      CloseCurve(nullptr);
      return this;
    case CURVE_EDIT_BREAK:
      return picked ? BreakAt(picked, m_pWorkOwner) : nullptr;
    case CURVE_EDIT_DELETE_POINT:
      return picked && DeletePointAt(picked) ? this : nullptr;
    case CURVE_EDIT_SMOOTH:
      return onPoint(&CCurve::SmoothNode);
    case CURVE_EDIT_SYMMETRIC:
      return onPoint(&CCurve::SymmetricNode);
    case CURVE_EDIT_TO_SPLINE:
      return onPoint(&CCurve::MakeSplineNode);
    case CURVE_EDIT_TO_ARC:
      return onPoint(&CCurve::MakeArcNode);
    case CURVE_EDIT_TO_QUADRATIC:
      return onPoint(&CCurve::MakeQuadraticNode);
    case CURVE_EDIT_QUADRATIC_TO_CUBIC:
      return onPoint(&CCurve::QuadraticToCubic);
    case CURVE_EDIT_TO_LINE:
      return onPoint(&CCurve::MakeLineNode);
    case CURVE_EDIT_CONVERT_SELECTED:
      return ConvertSelectedNodes(cmd.m_byType) ? this : nullptr;
    case CURVE_EDIT_OFFSET_SELECTED:
      return OffsetSelectedNodes(cmd.m_nDx, cmd.m_nDy) ? this : nullptr;
    case CURVE_EDIT_SELECT_NEXT:
    case CURVE_EDIT_SELECT_PREVIOUS:
      return SelectNeighbourNode(cmd.m_nCode == CURVE_EDIT_SELECT_NEXT) ? this : nullptr;
    default:
      return nullptr;
  }
}

int CCurve::CanClose() const { return !m_byClosed && m_points.GetCount() >= 3 ? 1 : 0; }

int CCurve::DeletePointAt(POSITION pos) {
  if (m_points.IsEmpty() || !pos) return 0;
  const BYTE type = m_points.GetAt(pos).byType;
  // Removes the run of cubic controls next to `from` on one side (from itself when it is one).
  const auto removeCubicRun = [this](POSITION from, bool backwards) {
    while (from && m_points.GetAt(from).byType == NODE_CUBIC) {
      const POSITION next = backwards ? PositionBefore(m_points, from) : PositionAfter(m_points, from);
      m_points.RemoveAt(from);
      from = next;
    }
  };
  if (type == NODE_CUBIC) {
    const POSITION before = PositionBefore(m_points, pos);
    const POSITION after = PositionAfter(m_points, pos);
    m_points.RemoveAt(pos);
    removeCubicRun(before, true);
    removeCubicRun(after, false);
  } else if (type == NODE_STRAIGHT) {
    const POSITION before = PositionBefore(m_points, pos);
    const POSITION after = PositionAfter(m_points, pos);
    m_points.RemoveAt(pos);
    // The neighbours lose what only made sense with the node between them.
    const auto repairNeighbour = [&](POSITION n, bool backwards) {
      if (!n) return;
      CCurvePoint& p = m_points.GetAt(n);
      if (HasPointTypes(p, NODE_SPLINE, NODE_QUADRATIC))
        p.byType = NODE_STRAIGHT;
      else if (p.byType == NODE_ARC)
        m_points.RemoveAt(n);
      else if (p.byType == NODE_CUBIC)
        removeCubicRun(n, backwards);
    };
    repairNeighbour(before, true);
    repairNeighbour(after, false);
  } else {
    m_points.RemoveAt(pos);
  }

  if (m_points.GetCount() < 2) {
    m_points.RemoveAll();
  } else if (m_byClosed) {
    if (m_points.GetCount() == 2) {
      m_points.RemoveAll();
    } else if (m_points.GetCount() == 3) {
      m_points.RemoveTail();
      m_byClosed = 0;
    } else {
      const CCurvePoint head = m_points.GetHead();
      m_points.GetTail().SetXY(head.x, head.y);
    }
  }
  if (!m_points.IsEmpty()) {
    m_points.GetHead().byType = NODE_STRAIGHT;
    m_points.GetTail().byType = NODE_STRAIGHT;
    if (m_head.m_nKind != OBJKIND_EDIT_CURVE) RecalcShape(0);
  }
  return 1;
}

int CCurve::DeleteSelectedPoints(tagDRAW_CONTEXT* dc, CObject*) {
  if (!HasSelectedPoints()) return 0;
  DrawHandles(dc);
  DrawNodes(dc);
  DrawOutline(dc, 0);
  for (POSITION pos = m_points.GetHeadPosition(); pos;) {
    const POSITION here = pos;
    if (m_points.GetNext(pos).bySelected) m_points.RemoveAt(here);
  }
  RepairNodeTypes();
  if (m_points.IsEmpty()) return 1;
  RecalcShape(1);
  DrawOutline(dc, 0);
  DrawNodes(dc);
  DrawHandles(dc);
  return 0;
}

void CCurve::RepairNodeTypes() {
  // Too few points for a curve, a closed curve's joint, and corner nodes at both ends. False when nothing is left
  // to repair.
  const auto repairEnds = [this]() -> bool {
    if (m_points.GetCount() < 2) {
      m_points.RemoveAll();
      return false;
    }
    if (m_byClosed) {
      if (m_points.GetCount() == 2) {
        m_points.RemoveAll();
        return false;
      }
      if (m_points.GetCount() == 3) {
        m_points.RemoveTail();
        m_byClosed = 0;
        m_points.GetHead().byType = NODE_STRAIGHT;
        m_points.GetTail().byType = NODE_STRAIGHT;
        return false;
      }
      const CCurvePoint head = m_points.GetHead();
      m_points.GetTail().SetXY(head.x, head.y);
    }
    m_points.GetHead().byType = NODE_STRAIGHT;
    m_points.GetTail().byType = NODE_STRAIGHT;
    return true;
  };
  const auto typeAt = [this](POSITION p) -> CCurvePoint& { return m_points.GetAt(p); };
  // The first point after the run of `type` that starts at p.
  const auto afterRun = [&](POSITION p, BYTE type) {
    while (p && typeAt(p).byType == type) p = PositionAfter(m_points, p);
    return p;
  };
  const auto makeCorner = [&](POSITION p) {
    if (p) typeAt(p).byType = NODE_STRAIGHT;
  };

  if (!repairEnds()) return;
  POSITION pos = PositionAfter(m_points, m_points.GetHeadPosition());
  while (pos) {
    CCurvePoint& p = typeAt(pos);
    const POSITION next = PositionAfter(m_points, pos);
    const bool last = next == nullptr;
    switch (p.byType) {
      case NODE_STRAIGHT:
        pos = next;
        break;
      case NODE_SPLINE: {
        POSITION lastSmooth = pos;
        POSITION met = next;
        while (met && typeAt(met).byType == NODE_SPLINE) {
          lastSmooth = met;
          met = PositionAfter(m_points, met);
        }
        if (!met || typeAt(met).byType == NODE_STRAIGHT) {
          pos = met;
          break;
        }
        const BYTE metType = typeAt(met).byType;
        const POSITION afterMet = PositionAfter(m_points, met);
        if (metType == NODE_ARC || metType == NODE_QUADRATIC) {
          makeCorner(lastSmooth);
          if (!afterMet) {
            makeCorner(met);
            pos = nullptr;
          } else if (metType == NODE_ARC) {
            makeCorner(afterMet);
            pos = afterMet;
          } else {
            const POSITION end = afterRun(met, NODE_QUADRATIC);
            makeCorner(end);
            pos = end;
          }
        } else if (metType == NODE_CUBIC) {
          const POSITION second = afterMet;
          const POSITION third = PositionAfter(m_points, second);
          if (second && third) {
            makeCorner(lastSmooth);
            typeAt(second).byType = NODE_CUBIC;
            makeCorner(third);
            pos = third;
          } else {
            typeAt(met).byType = second ? NODE_SPLINE : NODE_STRAIGHT;
            pos = second;
          }
        } else {
          makeCorner(met);
          pos = afterMet;
        }
        break;
      }
      case NODE_ARC:
        if (last) {
          makeCorner(pos);
          pos = nullptr;
        } else {
          makeCorner(next);
          pos = next;
        }
        break;
      case NODE_QUADRATIC:
        if (last) {
          makeCorner(pos);
          pos = nullptr;
        } else {
          const POSITION end = afterRun(pos, NODE_QUADRATIC);
          makeCorner(end);
          pos = end;
        }
        break;
      case NODE_CUBIC: {
        const POSITION third = PositionAfter(m_points, next);
        if (last) {
          makeCorner(pos);
          pos = nullptr;
        } else if (third) {
          typeAt(next).byType = NODE_CUBIC;
          makeCorner(third);
          pos = third;
        } else if (m_head.m_nKind == OBJKIND_CURVE) {
          p.byType = NODE_QUADRATIC;
          makeCorner(next);
          pos = next;
        } else {
          m_points.RemoveAt(pos);
          pos = next;
        }
        break;
      }
      default:
        p.byType = NODE_STRAIGHT;
        pos = next;
        break;
    }
  }
  repairEnds();
}

int CCurve::CanBreakAt(POSITION pos) const {
  if (!pos || m_points.GetCount() <= 2) return 0;
  if (pos == m_points.GetHeadPosition() || pos == m_points.GetTailPosition())
    return m_byClosed && m_attr.m_nRole == 0 ? 1 : 0;
  return m_points.GetAt(pos).byType <= NODE_ARC ? 1 : 0;
}

CCurve* CCurve::BreakAt(POSITION pos, CWorkBuffer* owner) {
  if (!CanBreakAt(pos)) return nullptr;
  if (pos == m_points.GetHeadPosition() || pos == m_points.GetTailPosition()) {
    OpenCurve(nullptr);
    return nullptr;
  }
  if (m_points.GetAt(pos).byType == NODE_ARC) {
    // Each half of the arc keeps an arc point of its own, halfway along it.
    const POSITION before = PositionBefore(m_points, pos);
    const POSITION after = PositionAfter(m_points, pos);
    if (!before || !after) return nullptr;
    const CCurvePoint& r = m_points.GetAt(before);
    const CCurvePoint& a = m_points.GetAt(pos);
    const CCurvePoint& n = m_points.GetAt(after);
    POINT m1{}, m2{};
    SplitArcInHalves(POINT{r.x, r.y}, POINT{a.x, a.y}, POINT{n.x, n.y}, m1, m2);
    m_points.InsertBefore(pos, CCurvePoint(m1, NODE_ARC, 0));
    m_points.InsertAfter(pos, CCurvePoint(m2, NODE_ARC, 0));
  }
  auto* rest = new CCurve;
  rest->m_pWorkOwner = m_pWorkOwner;
  rest->m_points.AddTail(m_points.GetAt(pos));
  for (POSITION p = PositionAfter(m_points, pos); p;) {
    const POSITION here = p;
    rest->m_points.AddTail(m_points.GetNext(p));
    m_points.RemoveAt(here);
  }
  rest->m_points.GetHead().byType = NODE_STRAIGHT;
  rest->RecalcShape(1, nullptr, 0, owner);
  m_points.GetAt(pos).byType = NODE_STRAIGHT;
  OpenCurve(nullptr);
  if (m_head.m_nKind != OBJKIND_EDIT_CURVE) RecalcShape(1, nullptr, 0, owner);
  rest->m_nSelected = m_nSelected;
  rest->m_nEditMode = m_nEditMode;
  rest->m_attr = m_attr;
  return rest;
}

}  // namespace plintor
