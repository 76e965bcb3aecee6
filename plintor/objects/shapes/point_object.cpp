#include "plintor/objects/shapes/point_object.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gfx/dc.h"
#include "platform/gfx/region.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"
#include "plintor/base/distances.h"
#include "plintor/base/draw_marks.h"
#include "plintor/base/drawing_colors.h"
#include "plintor/base/hit_tests.h"
#include "plintor/base/matrix.h"
#include "plintor/base/points.h"
#include "plintor/base/record_version.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/strings.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/view_xform.h"
#include "plintor/base/workpool.h"
#include "plintor/geometry/arttext/arttext_maps.h"
#include "plintor/objects/common/display_repeats.h"
#include "plintor/objects/common/object_command.h"
#include "plintor/objects/common/object_progress.h"
#include "plintor/objects/common/shape_protocols.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/stitch/design_stats.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/stitchposition.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CPOINT, "CPOINT", CObject, VERSIONABLE_SCHEMA | 0)

namespace {

constexpr int kPointKind = 2;
constexpr int kCurrentVersion = 1;
constexpr int kPartHandle = 1;
// Stitch objects whose start and end points are set by the fill itself.
constexpr int kCeedKind = 209;
constexpr int kMotifFillKind = 211;

bool IsPointPick(const tagHIT_TARGET* pick) { return pick && pick->m_nPartKind == kPartHandle; }

}  // namespace

CPOINT::CPOINT() { Reset(); }

CPOINT::CPOINT(POINT p) : CPOINT(p.x, p.y) {}

CPOINT::CPOINT(int x, int y) {
  Reset();
  m_pt = POINT{x, y};
  m_nCount = 1;
}

CPOINT::CPOINT(int x, int y, int role) { Set(x, y, role); }

CPOINT::~CPOINT() {
  while (!m_editRecs.IsEmpty()) delete m_editRecs.RemoveHead();
}

void CPOINT::Reset() {
  ResetObjectHead(&m_head);
  m_head.m_nKind = kPointKind;
  InitObjectAttr(&m_attr);
  m_nCount = 0;
  m_pt = POINT{0, 0};
  m_byLinkLine = 0;
  m_nSelected = 0;
  m_nEditMode = 0;
  m_nPointSelected = 0;
}

void CPOINT::Set(int x, int y, int role) {
  Reset();
  m_pt = POINT{x, y};
  m_nCount = 1;
  m_attr.m_nRole = role;
}

RECT* CPOINT::RecalcBounds(int setRef) {
  if (m_nCount == 1) {
    // Start and end points stay out of their stitch object's bounds.
    if (IsStartOrEnd())
      SetRectEmpty(&m_head.m_rcBound);
    else
      m_head.m_rcBound = RECT{m_pt.x, m_pt.y, m_pt.x, m_pt.y};
    tagDPOINT centre;
    GetRectCenterD(centre, m_head.m_rcBound);
    m_head.m_dCenterX = centre.x;
    m_head.m_dCenterY = centre.y;
    if (setRef) m_head.m_ptCenter = CRect(m_head.m_rcBound).CenterPoint();
  }
  return &m_head.m_rcBound;
}

namespace {

template <class Map>
void MapOnePoint(POINT& p, const tagMATRIX3* matrix, Map map) {
  tagDPOINT d = map(p);
  if (matrix) TransformDPointByMatrix(d, *matrix);
  p = MakePointRounded(d.x, d.y);
}

}  // namespace

void CPOINT::MapPoints(const CArtTextArcLayout* map, int cell, const tagMATRIX3* matrix, int recompute) {
  if (m_nCount != 1) return;
  MapOnePoint(m_pt, matrix, [&](POINT p) {
    return map ? map->MapPoint(p.x, p.y, cell) : tagDPOINT{double(p.x), double(p.y)};
  });
  if (recompute) RecalcBounds(1);
}

void CPOINT::TransformPoints(const CArtTextEnvelope* map, int mode, const tagMATRIX3* matrix, int recompute) {
  if (m_nCount != 1) return;
  MapOnePoint(m_pt, matrix, [&](POINT p) {
    return map ? map->MapPoint(p.x, p.y, mode) : tagDPOINT{double(p.x), double(p.y)};
  });
  if (recompute) RecalcBounds(1);
}

// ---- drawing ----

void CPOINT::DrawPointMark(tagDRAW_CONTEXT* ctx, int i, int j) {
  if (g_bLibraryBuild || m_nCount != 1 || i != 0 || j != 0 || !ctx || !ctx->m_pDrawDC) return;
  CDC& dc = *ctx->m_pDrawDC;
  const POINT p = MapPointToDevice(m_pt.x, m_pt.y, ctx->m_xform);
  const int rop = dc.SetROP2(R2_XORPEN);
  CPen* pen = dc.SelectObject(&g_penShapeHand);
  CGdiObject* brush = m_nPointSelected ? dc.SelectObject(&g_brNodeSelected) : dc.SelectStockObject(HOLLOW_BRUSH);
  const int w = m_nShapeHandW2;
  const int b = 2 * w;
  const int x = p.x;
  const int y = p.y;
  const int role = m_attr.m_nRole;
  if (role == POINT_ROLE_START || role == POINT_ROLE_END) {
    // A square notched to its centre: from the top edge for a start point, from the bottom edge for an end point.
    const POINT start[5] = {{x - b, y - b}, {x, y}, {x + b, y - b}, {x + b, y + b}, {x - b, y + b}};
    const POINT end[5] = {{x - b, y - b}, {x + b, y - b}, {x + b, y + b}, {x, y}, {x - b, y + b}};
    CRgn region;
    if (region.CreatePolygonRgn(role == POINT_ROLE_START ? start : end, 5, ALTERNATE)) dc.PaintRgn(&region);
  } else {
    DrawHandleMark(dc, x, y, w, w, 0, 0);
  }
  if (brush) dc.SelectObject(brush);
  if (pen) dc.SelectObject(pen);
  dc.SetROP2(rop);
}

int CPOINT::SetPointSelectedDraw(tagDRAW_CONTEXT* ctx, int index, int state) {
  state = state ? 1 : 0;
  if (state == m_nPointSelected) return state;
  DrawPointMark(ctx, 0, index);
  m_nPointSelected = state;
  DrawPointMark(ctx, 0, index);
  return -state;
}

int CPOINT::DrawOutline(tagDRAW_CONTEXT* ctx) {
  if (g_bLibraryBuild || m_nCount != 1 || !ctx) return 0;
  if (!IsObjectDrawnInContext(*ctx, m_head, &m_attr, m_nEditMode)) return 0;
  const auto move = [this](int dx, int dy) { Move(dx, dy); };
  const auto copy = [&] { DrawOutline(ctx); };
  if (!DrawDisplayRepeats(*ctx, m_head.m_rcBound, move, copy)) return 0;
  // Start and end points are drawn by their stitch object, and a point being edited shows its edit mark only.
  if (IsStartOrEnd() || m_nEditMode) return 0;
  DrawPointMark(ctx, 0, 0);
  return 1;
}

void CPOINT::DrawNodes(tagDRAW_CONTEXT* ctx) { DrawPointMark(ctx, 0, m_nCount - 1); }

// ---- geometry ----

int CPOINT::InvalidateBounds(int empty) {
  if (empty)
    SetRectEmpty(&m_head.m_rcBound);
  else
    RecalcBounds(1);
  return 1;
}

void CPOINT::Move(int dx, int dy) {
  if (m_nCount != 1) return;
  m_pt.x += dx;
  m_pt.y += dy;
  if (IsStartOrEnd())
    SetRectEmpty(&m_head.m_rcBound);
  else
    OffsetObjectHead(&m_head, dx, dy);
}

void CPOINT::Transform(const tagMATRIX3& m, int xRef, int yRef, int setRef) {
  if (m_nCount != 1) return;
  TransformPointByMatrix(m_pt, m);
  RecalcBounds(0);
  if (setRef)
    m_head.m_ptCenter = POINT{xRef, yRef};
  else
    TransformPointByMatrix(m_head.m_ptCenter, m);
}

// ---- picking ----

int CPOINT::HitTestAt(int x, int y, RECT* out, int mode, tagOBJ_HIT* pick) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_nSelected) {
    if (out) *out = m_head.m_rcBound;
    return m_nSelected;
  }
  int hit = 0;
  if (!pick || pick->m_nMode == PICK_BOUNDS) {
    hit = PtInRect(&m_head.m_rcBound, POINT{x, y});
  } else {
    RECT grown = m_head.m_rcBound;
    const int margin = std::abs(RoundToInt(pick->m_target.m_hit.m_dHitW2));
    InflateRect(&grown, margin, margin);
    int kind = 0;
    hit = PtInRect(&grown, POINT{x, y}) && HitTestLine(x, y, &kind, nullptr, &pick->m_target, -1) != -1;
  }
  if (mode == SELECT_TEST_ONLY) return hit;
  return ApplySelectMode(m_nSelected, hit, m_head.m_rcBound, out, mode);
}

int CPOINT::HitTestInRect(const RECT& rect, RECT* out, int mode) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_nSelected) {
    if (out) *out = m_head.m_rcBound;
    return m_nSelected;
  }
  const int hit = IsRectInsideRect(m_head.m_rcBound, rect);
  if (mode == SELECT_TEST_ONLY) return hit;
  return ApplySelectMode(m_nSelected, hit, m_head.m_rcBound, out, mode);
}

int CPOINT::HitTestObject(CObject* other, const int*, RECT* out, int mode) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_nSelected) {
    if (out) *out = m_head.m_rcBound;
    return m_nSelected;
  }
  int hit = 0;
  RECT otherBounds;
  const CCurve* otherCurve = DYNAMIC_DOWNCAST(CCurve, other);
  if (m_nCount == 1 && otherCurve && GetObjectBounds(other, otherBounds) &&
      IsRectsOverlap(otherBounds, m_head.m_rcBound)) {
    CPolyLine single;
    single.m_points.AddTail(CCurvePoint(m_pt, NODE_STRAIGHT, 0));
    ClearPointFlags(&single);
    hit = single.IntersectsCurve(otherCurve, 0);
  }
  if (mode == SELECT_TEST_ONLY) return hit;
  return ApplySelectMode(m_nSelected, hit, m_head.m_rcBound, out, mode);
}

int CPOINT::HitTestLine(int x, int y, int* hitKind, const tagVIEW_XFORM*, tagHIT_TARGET* target, int filter) {
  *hitKind = 0;
  if (!IsRoleHitEnabled(m_attr.m_nRole, filter)) return -1;
  InitShapeHitTarget(*target, this);
  tagSHAPE_HIT& hit = target->m_hit;
  const double t = hit.m_dHandW2;
  if (m_nCount != 1) return -1;
  const double distance = IntPointDistanceXY(m_pt.x, m_pt.y, x, y);
  if (hit.m_nMode == 0 || hit.m_nMode == 1) {
    if (!IsPointInRhombusOrRect(m_pt.x, m_pt.y, 2 * t, 2 * t, x, y, 0)) return -1;
    hit.m_nIndex1 = hit.m_nIndex2 = 0;
  } else if (hit.m_nMode == 2 || hit.m_nMode == 3) {
    if (hit.m_dDistance >= 0 && hit.m_dDistance <= distance) return -1;
    hit.m_nIndex1 = hit.m_nIndex2 = -1;
  } else {
    return -1;
  }
  target->m_nPartKind = kPartHandle;
  target->m_nIndex = 0;
  hit.m_ptHit = m_pt;
  hit.m_dDistance = distance;
  hit.m_dT = 0.0;
  hit.m_byKind = 255;
  *hitKind = 1;
  return 0;
}

// ---- point selection and drag ----

int CPOINT::HasSelectedPoints(int any, CObject* owner) const {
  if (!m_nEditMode || m_nCount != 1) return 0;
  if (!any && IsStartOrEnd() && owner) {
    const int kind = GetObjectKind(owner);
    if (kind == kCeedKind || kind == kMotifFillKind) return 0;
  }
  return m_nPointSelected;
}

int CPOINT::CanEditPoints(const tagHIT_TARGET* pick) const {
  if (!pick) return 0;
  const int selected = HasSelectedPoints(1, nullptr);
  if (pick->m_pTarget == this) return pick->m_nPartKind == kPartHandle && selected ? 1 : 0;
  return selected;
}

int CPOINT::BeginEditPoints(POINT, const tagHIT_TARGET* pick, int, int) {
  if (!CanEditPoints(pick)) return 0;
  SetRectEmpty(&m_head.m_rcBound);
  return 1;
}

int CPOINT::EndEditPoints(tagDRAW_CONTEXT*, const tagHIT_TARGET* pick, int, int) {
  if (!CanEditPoints(pick)) return 0;
  RecalcBounds(1);
  return 1;
}

int CPOINT::MovePoints(tagDRAW_CONTEXT* ctx, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1) {
  if (!CanEditPoints(pick)) return 0;
  const bool own = pick->m_pTarget == this;
  if (own && pick->m_nPartKind != kPartHandle) return 0;
  if (m_nCount != 1 || !m_nPointSelected) return 0;
  POINT next;
  if (own) {
    next = POINT{x1, y1};
    if (next.x == m_pt.x && next.y == m_pt.y) return 0;
  } else {
    if (x1 == x0 && y1 == y0) return 0;
    next = POINT{m_pt.x + (x1 - x0), m_pt.y + (y1 - y0)};
  }
  DrawPointMark(ctx, 0, 0);
  DrawOutline(ctx);
  m_pt = next;
  DrawOutline(ctx);
  DrawPointMark(ctx, 0, 0);
  return 1;
}

int CPOINT::SetPointSelected(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick, int mode) {
  if (!IsPointPick(pick)) return 0;
  if (m_nPointSelected && mode == SELECT_SET_WHEN_CLEAR) return 1;
  if (mode == SELECT_SET || mode == SELECT_SET_WHEN_CLEAR)
    SetPointSelectedDraw(ctx, 0, 1);
  else if (mode == SELECT_TOGGLE)
    SetPointSelectedDraw(ctx, 0, !m_nPointSelected);
  return 1;
}

int CPOINT::SelectPointsIn(tagDRAW_CONTEXT* ctx, const RECT& rect, int mode) {
  if (m_nCount != 1) return 0;
  const int inside = PtInRect(&rect, m_pt) ? 1 : 0;
  switch (mode) {
    case SELECT_SET:
      SetPointSelectedDraw(ctx, 0, inside);
      break;
    case SELECT_SET_WHEN_CLEAR:
      if (!m_nPointSelected) SetPointSelectedDraw(ctx, 0, inside);
      break;
    case SELECT_TOGGLE:
      SetPointSelectedDraw(ctx, 0, inside ^ m_nPointSelected);
      break;
    default:
      break;
  }
  return 1;
}

void CPOINT::DeselectPoints(tagDRAW_CONTEXT* ctx) { SetPointSelectedDraw(ctx, 0, 0); }

void CPOINT::ClearPointSelection(int endEdit) {
  m_nPointSelected = 0;
  if (endEdit) m_nEditMode = 0;
}

int CPOINT::SetPointSelect(const tagHIT_TARGET* pick, int selected) {
  if (!IsPointPick(pick)) return 0;
  const int old = m_nPointSelected;
  m_nPointSelected = selected;
  return old;
}

int CPOINT::IsPointSelected(const tagHIT_TARGET* pick) const { return IsPointPick(pick) ? m_nPointSelected : 0; }

void CPOINT::RedrawSelectedPoint(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick) {
  if (IsPointPick(pick) && pick->m_nIndex == 0) DrawPointMark(ctx, 0, 0);
}

int CPOINT::DeleteSelectedPoints(tagDRAW_CONTEXT* ctx, CObject* owner) {
  if (!HasSelectedPoints(0, owner)) return 0;
  DrawNodes(ctx);
  DrawOutline(ctx);
  return 1;
}

// ---- outline data, copies and storage ----

COLORREF CPOINT::SetColor(COLORREF color, int index) { return SetShapeColor(m_attr, color, index); }

CCurvePoint* CPOINT::GetFlatPoints(CWorkMemPool& pool, int& count, int& closed) const {
  count = m_nCount;
  closed = 0;
  if (m_nCount != 1) return nullptr;
  auto* node = reinterpret_cast<CCurvePoint*>(pool.AllocLow(1, sizeof(CCurvePoint)));
  *node = CCurvePoint(m_pt, NODE_STRAIGHT, 0);
  return node;
}

int CPOINT::GetEndPoints(POINT* first, POINT* last) const {
  if (m_nCount != 1) return 0;
  *first = *last = m_pt;
  return 1;
}

void* CPOINT::WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount,
                                int* recordCount, int* fileCounter, int flags) {
  if (!pool || m_nCount != 1) return nullptr;
  STITCHPOSITION records[2];
  int count = 0;
  if (SpFromCurvePoint(CCurvePoint(m_pt, NODE_STRAIGHT, 0), std::clamp(m_attr.m_nColorIndex, 0, 199),
                       &records[count]))
    ++count;
  if (count == 0) return nullptr;
  if (SpMakePathEnd(m_byLinkLine, m_pt.x, m_pt.y, &records[count], target)) ++count;
  return WritePointRecords(this, records, count, pool, target, blockCount, recordCount, fileCounter, flags);
}

void CPOINT::AddStatistics(tagDESIGN_STATS* stats) const {
  if (m_nCount != 1) return;
  ++stats->nShapes;
  ++stats->nShapeKind[STATS_POINT];
  ++stats->nCurves;
  stats->nShapePoints += m_nCount;
  stats->nMaxShapePoints = std::max(stats->nMaxShapePoints, m_nCount);
}

int CPOINT::WriteToStream(CWorkMemPool& pool) {
  if (m_nCount != 1) return 0;
  const int values[4] = {kPointKind, m_attr.m_nRole, m_pt.x, -m_pt.y};
  std::memcpy(pool.AllocLow(4, 4), values, sizeof values);
  return 1;
}

int CPOINT::ReadFromStream(CFile& file) {
  int values[3];
  if (file.Read(values, sizeof values) != sizeof values) return 0;
  Set(values[1], values[2], values[0]);
  return 1;
}

void CPOINT::CopyFrom(const CPOINT* src) {
  if (!src || src == this) return;
  m_head = src->m_head;
  m_attr = src->m_attr;
  m_byLinkLine = src->m_byLinkLine;
  m_nCount = src->m_nCount;
  if (src->m_nCount == 1) m_pt = src->m_pt;
}

CPOINT* CPOINT::Clone() const {
  auto* copy = new CPOINT;
  copy->CopyFrom(this);
  return copy;
}

int CPOINT::CopyAttributesFrom(const CPOINT* src, int) {
  if (!src || src == this) return 1;
  CopyObjectAttrStyle(&m_attr, &src->m_attr);
  m_byLinkLine = src->m_byLinkLine;
  return 1;
}

CObject* CPOINT::DoCommand(tagMODIFY_REQ* record, int queryOnly) {
  tagOBJECT_COMMAND_OPS ops;
  ops.transform = [&](const tagMATRIX3& m) { Transform(m, 0, 0, 0); };
  ops.copyAttributes = [&](CObject* source) { CopyAttributesFrom(DYNAMIC_DOWNCAST(CPOINT, source), 1); };
  ops.copy = [&](const CObject* source) { CopyFrom(DYNAMIC_DOWNCAST(CPOINT, source)); };
  return RunObjectCommand(this, m_head, record, queryOnly, ops);
}

void CPOINT::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << INT(kCurrentVersion);
    SerializeObjectHead(ar, m_head);
    SerializeObjectAttr(ar, m_attr);
    ar << m_pt.x << m_pt.y << INT(m_nCount) << m_byLinkLine;
  } else {
    // Reading on past an unknown version would take this and every later object from the wrong bytes.
    const int version = ReadRecordVersion(ar, u"CPOINT", kCurrentVersion);
    SerializeObjectHead(ar, m_head);
    SerializeObjectAttr(ar, m_attr);
    INT count = 0;
    ar >> m_pt.x >> m_pt.y >> count;
    m_nCount = count;
    if (version >= 1) ar >> m_byLinkLine;
  }
  ReportObjectSerialized(ar, m_head.m_nKind);
}

}  // namespace plintor
