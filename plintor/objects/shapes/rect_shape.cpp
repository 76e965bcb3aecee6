// The placed rectangle's geometry: corners and handles, the flat outline, bounds, transforms, hit tests, copies and
// stitch records.
#include "plintor/objects/shapes/rect_shape.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "plintor/base/bounds.h"
#include "plintor/base/distances.h"
#include "plintor/base/drag_constraints.h"
#include "plintor/base/matrix.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/workpool.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/stitch/design_stats.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/stitchposition.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CRectShape, CObject)

namespace {

// The factor that puts a cubic's control points for a quarter circle.
const double kKappa = 4.0 * (std::sqrt(2.0) - 1.0) / 3.0;

// The most nodes a rounded outline has, closing node included.
constexpr int kMaxFlatNodes = 17;

RECT NormalizedRect(int x0, int y0, int x1, int y1) {
  return RECT{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

bool IsHandleIndex(int index) { return index >= 0 && index < kRectHandleCount; }

POINT Lerp(POINT a, POINT b, double t) { return InterpolatePoint(a.x, a.y, b.x, b.y, t); }

double Distance(POINT a, POINT b) { return IntPointDistanceXY(a.x, a.y, b.x, b.y); }

}  // namespace

int RectHandlePartner(int index) {
  static constexpr int kPartner[kRectHandleCount] = {2, 3, 0, 1, 6, 7, 4, 5};
  return IsHandleIndex(index) ? kPartner[index] : -1;
}

CRectShape::CRectShape(int kind) {
  m_head.m_nKind = kind;
  Reset();
}

CRectShape::~CRectShape() {
  while (!m_editRecs.IsEmpty()) delete m_editRecs.RemoveHead();
}

void CRectShape::Reset() {
  const int kind = m_head.m_nKind;
  ResetObjectHead(&m_head);
  m_head.m_nKind = kind;
  InitObjectAttr(&m_attr);
  m_rcBase = RECT{0, 0, 0, 0};
  m_nRounding = 0;
  SetIdentityMatrix(m_matrix);
  m_byLinkLine = 0;
  m_corners = tagRECT_QUAD{};
  m_nEditMode = 0;
  std::fill(std::begin(m_ptHandles), std::end(m_ptHandles), POINT{0, 0});
  std::fill(std::begin(m_bHandleSelected), std::end(m_bHandleSelected), 0);
  m_nSelected = 0;
}

void CRectShape::InitFromRect(int left, int top, int right, int bottom) {
  m_rcBase = NormalizedRect(left, top, right, bottom);
  m_head.m_rcBound = m_rcBase;
  m_head.m_ptCenter = CRect(m_rcBase).CenterPoint();
  tagDPOINT centre;
  GetRectCenterD(centre, m_rcBase);
  m_head.m_dCenterX = centre.x;
  m_head.m_dCenterY = centre.y;
  RecalcHandles();
}

void CRectShape::CopyShapeFrom(const CRectShape& src) {
  if (&src == this) return;
  m_rcBase = src.m_rcBase;
  m_nRounding = src.m_nRounding;
  m_matrix = src.m_matrix;
  m_byLinkLine = src.m_byLinkLine;
  m_head = src.m_head;
  m_attr = src.m_attr;
  m_corners = src.m_corners;
  std::copy(std::begin(src.m_ptHandles), std::end(src.m_ptHandles), std::begin(m_ptHandles));
}

// ---- geometry ----

void CRectShape::SetRect(int x0, int y0, int x1, int y1, int square) {
  POINT second{x1, y1};
  if (square) ConstrainToSquare(POINT{x0, y0}, second);
  m_rcBase = NormalizedRect(x0, y0, second.x, second.y);
  RecalcHandles();
}

void CRectShape::SetFromPoints(int x0, int y0, int x1, int y1, int square) {
  SetRect(x0, y0, x1, y1, square);
  m_head.m_rcBound = m_rcBase;
  m_head.m_ptCenter = CRect(m_rcBase).CenterPoint();
  tagDPOINT centre;
  GetRectCenterD(centre, m_rcBase);
  m_head.m_dCenterX = centre.x;
  m_head.m_dCenterY = centre.y;
  m_nEditMode = 0;
}

RECT CRectShape::SetRounding(int percent) {
  m_nRounding = std::clamp(percent, 0, kFullRounding);
  RecalcHandles();
  RecalcBounds(0);
  return m_head.m_rcBound;
}

RECT CRectShape::SetRoundingRedraw(tagDRAW_CONTEXT* ctx, int percent) {
  DrawOutline(ctx);
  SetRounding(percent);
  DrawOutline(ctx);
  return m_head.m_rcBound;
}

bool CRectShape::IsRounded() const {
  const POINT* c = m_corners.m_pt;
  return m_nRounding > 0 && Distance(c[0], c[1]) >= 1.0 && Distance(c[0], c[3]) >= 1.0;
}

void CRectShape::ComputeHandles(int rounding, POINT out[kRectHandleCount]) const {
  const POINT* c = m_corners.m_pt;
  const double a = Distance(c[0], c[1]);
  const double b = Distance(c[0], c[3]);
  if (rounding == 0 || a < 1.0 || b < 1.0) {
    out[0] = out[2] = c[0];
    out[1] = out[3] = c[1];
    out[5] = out[7] = c[2];
    out[4] = out[6] = c[3];
    return;
  }
  const double r = rounding / 200.0;
  // Each corner is cut back by min(a, b) * r along both of its sides.
  const double q = a < b ? r : b * r / a;
  out[0] = Lerp(c[0], c[1], q);
  out[1] = Lerp(c[1], c[0], q);
  out[6] = Lerp(c[3], c[2], q);
  out[7] = Lerp(c[2], c[3], q);
  const double q2 = b > a ? a * r / b : r;
  out[2] = Lerp(c[0], c[3], q2);
  out[4] = Lerp(c[3], c[0], q2);
  out[3] = Lerp(c[1], c[2], q2);
  out[5] = Lerp(c[2], c[1], q2);
}

void CRectShape::RecalcHandles() {
  TransformRectToQuad(m_rcBase, m_matrix, m_corners);
  ComputeHandles(m_nRounding, m_ptHandles);
}

CCurvePoint* CRectShape::GetFlatPoints(CWorkMemPool& pool, int& count, int& closed) const {
  closed = 1;
  const POINT* h = m_ptHandles;
  const POINT* c = m_corners.m_pt;
  if (!IsRounded()) {
    count = 5;
    auto* nodes = reinterpret_cast<CCurvePoint*>(pool.AllocLow(count, sizeof(CCurvePoint)));
    const POINT order[5] = {h[0], h[1], h[5], h[6], h[0]};
    for (int i = 0; i < count; ++i) nodes[i] = CCurvePoint(order[i], NODE_STRAIGHT, 0);
    return nodes;
  }
  count = kMaxFlatNodes;
  auto* nodes = reinterpret_cast<CCurvePoint*>(pool.AllocLow(count, sizeof(CCurvePoint)));
  int n = 0;
  const auto node = [&](POINT p) { nodes[n++] = CCurvePoint(p, NODE_STRAIGHT, 0); };
  const auto corner = [&](int from, int to, int at) {
    nodes[n++] = CCurvePoint(Lerp(h[from], c[at], kKappa), NODE_CUBIC, 0);
    nodes[n++] = CCurvePoint(Lerp(h[to], c[at], kKappa), NODE_CUBIC, 0);
    node(h[to]);
  };
  node(h[0]);
  node(h[1]);
  corner(1, 3, 1);
  node(h[5]);
  corner(5, 7, 2);
  node(h[6]);
  corner(6, 4, 3);
  node(h[2]);
  corner(2, 0, 0);
  return nodes;
}

CCurve* CRectShape::MakeFlatCurve(CWorkBuffer* owner) const {
  BYTE block[kMaxFlatNodes * sizeof(CCurvePoint)];
  tagENGINE_EXIT exit;
  CCurve* curve = nullptr;
  RunToExit(exit, [&] {
    CWorkMemPool pool(block, static_cast<int>(sizeof block), &exit);
    int count = 0;
    int closed = 0;
    const CCurvePoint* nodes = GetFlatPoints(pool, count, closed);
    // The closing node is the curve's own closing.
    curve = new CCurve(nodes, closed ? count - 1 : count, closed, owner);
    curve->m_attr = m_attr;
  });
  return curve;
}

CCurve* CRectShape::CreateFlatCurve() { return MakeFlatCurve(WorkOwner()); }

RECT* CRectShape::RecalcBounds(int setRef) {
  // Without a buffer of its own the shape flattens in the frame's, so its bounds never go empty.
  CWorkBuffer* buffer = UsableWorkBuffer(WorkOwner());
  const std::unique_ptr<CCurve> flat(buffer ? MakeFlatCurve(buffer) : nullptr);
  m_head.m_rcBound = flat ? flat->m_head.m_rcBound : GetQuadrilateralBounds(m_corners.m_pt);
  SetObjectHeadCenter(&m_head, setRef);
  return &m_head.m_rcBound;
}

int CRectShape::InvalidateBounds(int empty) {
  if (empty)
    SetRectEmpty(&m_head.m_rcBound);
  else
    RecalcBounds(1);
  return 1;
}

int CRectShape::GetPolyline(CPolyLine* dest) {
  CWorkBuffer* buffer = UsableWorkBuffer(WorkOwner());
  if (!buffer || !dest) return 0;
  const std::unique_ptr<CCurve> flat(MakeFlatCurve(buffer));
  return flat ? flat->GetPolyline(dest) : 0;
}

double CRectShape::GetLength() {
  CWorkBuffer* buffer = UsableWorkBuffer(WorkOwner());
  if (!buffer) return 0.0;
  const std::unique_ptr<CCurve> flat(MakeFlatCurve(buffer));
  return flat ? flat->GetLength() : 0.0;
}

void CRectShape::Transform(const tagMATRIX3& m, int xRef, int yRef, int setRef) {
  MultiplyMatrix(m_matrix, m);
  RecalcHandles();
  RecalcBounds(0);
  if (setRef)
    m_head.m_ptCenter = POINT{xRef, yRef};
  else
    TransformPointByMatrix(m_head.m_ptCenter, m);
}

void CRectShape::Move(int dx, int dy) {
  m_matrix.m[2][0] += dx;
  m_matrix.m[2][1] += dy;
  for (POINT& h : m_ptHandles) {
    h.x += dx;
    h.y += dy;
  }
  TransformRectToQuad(m_rcBase, m_matrix, m_corners);
  OffsetObjectHead(&m_head, dx, dy);
}

// ---- hit tests ----

int CRectShape::HitTestAt(int x, int y, RECT* out, int mode, tagOBJ_HIT* pick) {
  return ShapeHitTestAt(*this, x, y, out, mode, pick);
}

int CRectShape::HitTestInRect(const RECT& rect, RECT* out, int mode) {
  return ShapeHitTestInRect(*this, rect, out, mode);
}

int CRectShape::HitTestObject(CObject* other, const int* crossing, RECT* out, int mode) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_nSelected) {
    if (out) *out = m_head.m_rcBound;
    return m_nSelected;
  }
  const int hit = OutlineCrossesCurve(m_head.m_rcBound, other, crossing,
                                      [this](CPolyLine& polyline) { return GetPolyline(&polyline) != 0; });
  if (mode == SELECT_TEST_ONLY) return hit;
  return ApplySelectMode(m_nSelected, hit, m_head.m_rcBound, out, mode);
}

int CRectShape::HitTestLine(int x, int y, int* hitKind, const tagVIEW_XFORM*, tagHIT_TARGET* target, int filter) {
  return PickShapeHandle(*this, x, y, hitKind, target, filter);
}

int CRectShape::HitTestOutline(int x, int y) {
  CPolyLine polyline;
  return GetPolyline(&polyline) ? polyline.PtInPolygon(x, y) : 0;
}

int CRectShape::HitTestOutlineNear(int x, int y, tagSHAPE_HIT& hit) {
  CWorkBuffer* buffer = UsableWorkBuffer(WorkOwner());
  if (!buffer) return 0;
  int result = 0;
  tagENGINE_EXIT exit;
  RunToExit(exit, [&] {
    CWorkMemPool pool(buffer->m_pBase, static_cast<int>(buffer->m_nSize), &exit);
    int count = 0;
    int closed = 0;
    const CCurvePoint* nodes = GetFlatPoints(pool, count, closed);
    CCurveKernel kernel;
    kernel.InitInput(AsEnginePoints(nodes), count, 0, pool.GetLowPtr(), static_cast<int>(pool.GetFreeSize()));
    kernel.SetTolerance(hit.m_dDispTol);
    result = kernel.HitTestInBlock(x, y, &hit);
  });
  return exit.nCode ? 0 : result;
}

// ---- outline data and copies ----

int CRectShape::GetEdgeCurves(CCurve** first, CCurve** second) const {
  if (first) *first = nullptr;
  if (second) *second = nullptr;
  return 0;
}

int CRectShape::GetEndPoints(POINT* first, POINT* last) const {
  *first = *last = m_ptHandles[0];
  return 1;
}

int CRectShape::CopyAttributesFrom(const CObject* source, int apply) {
  const CRectShape* src = DYNAMIC_DOWNCAST(CRectShape, source);
  if (!src || src == this) return 1;
  m_byLinkLine = src->m_byLinkLine;
  CopyObjectAttrStyle(&m_attr, &src->m_attr);
  if (src->m_nRounding != m_nRounding) {
    if (apply)
      SetRounding(src->m_nRounding);
    else
      m_nRounding = src->m_nRounding;
  }
  return 1;
}

void* CRectShape::WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount,
                                    int* recordCount, int* fileCounter, int flags) {
  if (!pool) return nullptr;
  const tagWORKMEM_STATE mark = pool->SaveState();
  int count = 0;
  int closed = 0;
  const CCurvePoint* nodes = GetFlatPoints(*pool, count, closed);
  const int color = std::clamp(m_attr.m_nColorIndex, 0, 199);
  std::vector<STITCHPOSITION> records;
  records.reserve(static_cast<size_t>(count) + 1);
  for (int i = 0; i < count; ++i) {
    STITCHPOSITION record;
    if (SpFromCurvePoint(nodes[i], color, &record)) records.push_back(record);
  }
  pool->RestoreState(mark);
  if (records.empty()) return nullptr;
  STITCHPOSITION link;
  if (SpMakePathEnd(m_byLinkLine, records.back().x, records.back().y, &link, target)) records.push_back(link);
  return WritePointRecords(this, records.data(), static_cast<int>(records.size()), pool, target, blockCount,
                           recordCount, fileCounter, flags);
}

void CRectShape::AddStatisticsAs(tagDESIGN_STATS* stats, int counter) const {
  const int points = IsRounded() ? kMaxFlatNodes : 5;
  ++stats->nShapes;
  ++stats->nShapeKind[counter];
  ++stats->nCurves;
  stats->nShapePoints += points;
  stats->nMaxShapePoints = std::max(stats->nMaxShapePoints, points);
}

CObject* CRectShape::DoCommand(tagMODIFY_REQ* record, int queryOnly) {
  return RunShapeCommand(*this, record, queryOnly);
}

}  // namespace plintor
