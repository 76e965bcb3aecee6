// What the circle gives those who need points: the five nodes of its two arcs, its two sides, a flat curve, a
// polyline for the hit tests, the inscribed star of the star-line tools, arcs for the divide command and stitch
// records. A radius below one unit gives no points anywhere.
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/base/matrix.h"
#include "plintor/base/units.h"
#include "plintor/base/work_buffer.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/curves/arc3.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/polygon.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/group.h"
#include "plintor/objects/shapes/circle.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/stitchposition.h"

namespace plintor {

namespace {

constexpr int kFlatNodes = 5;
constexpr int kSideNodes = 3;
constexpr int kFlatCurveKind = 4;
// Colour indices of stitch records.
constexpr int kLastColorIndex = 199;

bool IsTooSmall(const RECT& r) { return r.right - r.left < 1 && r.bottom - r.top < 1; }

}  // namespace

void CCircle::OutlinePoints(POINT out[4], double fromRadiusAt) const {
  const int s = m_bClockwise ? 1 : -1;
  if (m_dStartAngle == fromRadiusAt) {
    // The quadrant points exactly, from the rounded radius.
    const POINT c = m_ptCentre;
    const int r = RoundToInt(m_dRadius);
    const POINT quad[4] = {{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}};
    const int first = fromRadiusAt == 270.0 ? 0 : 3;
    for (int i = 0; i < 4; ++i) out[i] = quad[(first + 4 + s * i) % 4];
    return;
  }
  for (int i = 0; i < 4; ++i) out[i] = PointAtAngle(m_dStartAngle + 90.0 * s * i);
}

CCurvePoint* CCircle::GetFlatPoints(CWorkMemPool& pool, int& count, int& closed) const {
  count = 0;
  closed = 0;
  if (m_dRadius < 1.0) return nullptr;
  POINT p[4];
  OutlinePoints(p, 270.0);
  auto* nodes = reinterpret_cast<CCurvePoint*>(pool.AllocLow(kFlatNodes, sizeof(CCurvePoint)));
  for (int i = 0; i < kFlatNodes; ++i) nodes[i] = CCurvePoint(p[i % 4], i % 2 ? NODE_ARC : NODE_STRAIGHT, 0);
  count = kFlatNodes;
  closed = 1;
  return nodes;
}

CCurvePoint* CCircle::GetSidePoints(CWorkMemPool& pool, int& count1, int& count2, int& closed1,
                                    int& closed2) const {
  count1 = count2 = 0;
  closed1 = closed2 = 0;
  if (m_dRadius < 1.0) return nullptr;
  POINT p[4];
  OutlinePoints(p, 180.0);
  auto* nodes = reinterpret_cast<CCurvePoint*>(pool.AllocLow(2 * kSideNodes, sizeof(CCurvePoint)));
  const POINT order[2 * kSideNodes] = {p[0], p[1], p[2], p[0], p[3], p[2]};
  for (int i = 0; i < 2 * kSideNodes; ++i)
    nodes[i] = CCurvePoint(order[i], i % kSideNodes == 1 ? NODE_ARC : NODE_STRAIGHT, 0);
  count1 = count2 = kSideNodes;
  return nodes;
}

CCurve* CCircle::CreateFlatCurve() const {
  BYTE block[kFlatNodes * sizeof(CCurvePoint)];
  tagENGINE_EXIT exit;
  CCurve* curve = nullptr;
  RunToExit(exit, [&] {
    CWorkMemPool pool(block, static_cast<int>(sizeof block), &exit);
    int count = 0;
    int closed = 0;
    const CCurvePoint* nodes = GetFlatPoints(pool, count, closed);
    if (!nodes || count < 1) return;
    // The closing node is the curve's own closing.
    curve = new CCurve(nodes, count - 1, TRUE, nullptr);
    curve->m_head = m_head;
    curve->m_head.m_nKind = kFlatCurveKind;
    curve->m_attr = m_attr;
  });
  return curve;
}

int CCircle::GetEdgeCurves(CCurve** first, CCurve** second) const {
  *first = *second = nullptr;
  BYTE block[2 * kSideNodes * sizeof(CCurvePoint)];
  tagENGINE_EXIT exit;
  RunToExit(exit, [&] {
    CWorkMemPool pool(block, static_cast<int>(sizeof block), &exit);
    int count1 = 0, count2 = 0, closed1 = 0, closed2 = 0;
    const CCurvePoint* nodes = GetSidePoints(pool, count1, count2, closed1, closed2);
    if (!nodes || count1 <= 0 || count2 <= 0) return;
    for (CCurve** side : {first, second}) {
      *side = new CCurve(side == first ? nodes : nodes + count1, side == first ? count1 : count2, FALSE, nullptr);
      (*side)->m_head.m_nKind = kFlatCurveKind;
      (*side)->m_attr = m_attr;
    }
  });
  return *first && *second ? 1 : 0;
}

int CCircle::GetEndPoints(POINT* first, POINT* last) const {
  *first = *last = m_dRadius < 1.0 ? m_ptCentre : PointAtAngle(m_dStartAngle);
  return 1;
}

int CCircle::GetSideEndPoints(POINT* p1, POINT* p2, POINT* p3, POINT* p4) const {
  if (m_dRadius < 1.0) {
    *p1 = *p2 = *p3 = *p4 = m_ptCentre;
    return 1;
  }
  POINT p[4];
  OutlinePoints(p, 180.0);
  *p1 = *p3 = p[0];
  *p2 = *p4 = p[2];
  return 1;
}

// The flat curve alone has no work buffer, and a curve without one flattens to nothing; the polyline of the hit
// tests flattens it in the frame's buffer instead (nothing while none is installed).
int CCircle::GetPolyline(CPolyLine* target) const {
  if (!target) return 0;
  CWorkBuffer* buffer = UsableWorkBuffer(nullptr);
  if (!buffer) return 0;
  const std::unique_ptr<CCurve> flat(CreateFlatCurve());
  if (!flat) return 0;
  flat->m_pWorkOwner = buffer;
  int count = 0;
  const POINT* points = flat->GetFlattenedPoints(count, 1.0);
  if (!points || count <= 0) return 0;
  for (int i = 0; i < count; ++i) target->m_points.AddTail(CCurvePoint(points[i], NODE_STRAIGHT, 0));
  ClearPointFlags(target);
  target->CloseCurve(nullptr);
  return 1;
}

CPolygon* CCircle::CreatePolygon(double step) const {
  // A step of zero, below or not finite would ask for endless vertices.
  if (!(step > 0.0) || !std::isfinite(step)) return nullptr;
  const double exact = g_TwoPi * m_dRadius * 0.01 / step;
  if (!std::isfinite(exact) || exact > INT_MAX / 2) return nullptr;
  const int n = std::max(RoundToInt(exact), 5);
  const int left = RoundToInt(m_ptCentre.x - m_dRadius);
  const int top = RoundToInt(m_ptCentre.y - m_dRadius);
  const int right = RoundToInt(m_ptCentre.x + m_dRadius);
  const int bottom = RoundToInt(m_ptCentre.y + m_dRadius);
  auto* polygon = new CPolygon;
  polygon->m_nSides = n;
  polygon->m_nStarMode = POLYGON_MODE_STAR;
  polygon->m_nInnerPoints = 0;
  polygon->m_nSharpness = CPolygon::MaxStarStep(n);
  if (polygon->m_nSharpness <= 0 && n > 5) {
    polygon->m_nSides = n - 1;
    polygon->m_nSharpness = CPolygon::MaxStarStep(n - 1);
  }
  polygon->FinishDrag(left, top, right, bottom, TRUE);
  if (m_dStartAngle != 270.0) {
    tagMATRIX3 m;
    SetRotateMatrixInt(m, -m_dStartAngle * g_RadPerDegree - g_Pi / 2, m_ptCentre.x, m_ptCentre.y);
    polygon->Transform(m, m_ptCentre.x, m_ptCentre.y, 0);
  }
  if (!m_bClockwise) polygon->ReverseDirection();
  return polygon;
}

void CCircle::DrawWithPolygon(tagDRAW_CONTEXT* ctx, double step) {
  DrawOutline(ctx);
  const std::unique_ptr<CPolygon> polygon(CreatePolygon(step));
  if (!polygon) return;
  polygon->m_attr.m_nRole = m_attr.m_nRole;
  polygon->m_attr.m_crLine = m_attr.m_crLine;
  polygon->m_attr.m_nColorIndex = m_attr.m_nColorIndex;
  polygon->SetEditMode(m_nEditMode);
  polygon->DrawOutline(ctx, 0);
}

CGroup* CCircle::Divide(double x) const {
  // NaN and infinities fail the first test; a count beyond an int cannot be made.
  if (!(x > 0.0) || x == 1.0 || x >= double(INT_MAX) || IsTooSmall(m_head.m_rcBound) || m_dRadius < 1.0)
    return nullptr;
  if (x > 1.0 && x < 2.0) return nullptr;
  const double t0 = -m_dStartAngle * g_RadPerDegree;
  const auto q = [&](double t) {
    return POINT{RoundToInt(m_ptCentre.x + m_dRadius * std::cos(t)),
                 RoundToInt(m_ptCentre.y - m_dRadius * std::sin(t))};
  };
  auto group = std::make_unique<CGroup>();
  const auto addArc = [&](POINT a, POINT b, POINT c) {
    auto* arc = new CArc3;
    arc->m_points.AddTail(CCurvePoint(a, NODE_STRAIGHT, 0));
    arc->m_points.AddTail(CCurvePoint(b, NODE_ARC, 0));
    arc->m_points.AddTail(CCurvePoint(c, NODE_STRAIGHT, 0));
    arc->FinishArc();
    group->AddMember(arc);
  };
  const double turn = m_bClockwise ? -g_TwoPi : g_TwoPi;
  if (x < 1.0) {
    const double v = turn * x;
    const POINT end = q(t0 + v);
    addArc(q(t0), q(t0 + v / 2), end);
    addArc(end, q(t0 + (v + turn) / 2), q(t0));
  } else {
    const int n = static_cast<int>(x);
    const double step = turn / n;
    for (int i = 0; i < n; ++i) addArc(q(t0 + i * step), q(t0 + i * step + step / 2), q(t0 + (i + 1) * step));
  }
  if (IsTooSmall(group->m_head.m_rcBound) || group->m_members.GetCount() < 2) return nullptr;
  for (POSITION pos = group->m_members.GetHeadPosition(); pos;) {
    RECT bounds;
    if (!GetObjectBounds(group->m_members.GetNext(pos), bounds) || IsTooSmall(bounds)) return nullptr;
  }
  group->SetMembersColor(m_attr.m_crLine, m_attr.m_nColorIndex);
  return group.release();
}

void* CCircle::WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount,
                                 int* recordCount, int* fileCounter, int flags) {
  if (!pool) return nullptr;
  // The nodes are read before anything else is taken from the pool.
  const tagWORKMEM_STATE mark = pool->SaveState();
  int count = 0;
  int closed = 0;
  const CCurvePoint* nodes = GetFlatPoints(*pool, count, closed);
  std::vector<CCurvePoint> copy(nodes, nodes + count);
  pool->RestoreState(mark);
  if (copy.empty()) return nullptr;
  const int color = std::clamp(m_attr.m_nColorIndex, 0, kLastColorIndex);
  std::vector<STITCHPOSITION> records;
  records.reserve(copy.size() + 1);
  for (const CCurvePoint& node : copy) {
    STITCHPOSITION record;
    if (SpFromCurvePoint(node, color, &record)) records.push_back(record);
  }
  if (records.empty()) return nullptr;
  STITCHPOSITION link;
  if (SpMakePathEnd(m_byLinkLine, records.back().x, records.back().y, &link, target)) records.push_back(link);
  return WritePointRecords(this, records.data(), static_cast<int>(records.size()), pool, target, blockCount,
                           recordCount, fileCounter, flags);
}

}  // namespace plintor
