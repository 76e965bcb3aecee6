// The circle's geometry: construction, handles and bounds, transforms that keep it a circle, storage, the byte
// stream, copies, statistics and the object command.
#include "plintor/objects/shapes/circle.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/io/archive.h"
#include "platform/io/file.h"
#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/distances.h"
#include "plintor/base/matrix.h"
#include "plintor/base/record_version.h"
#include "plintor/base/units.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/common/object_command.h"
#include "plintor/objects/common/object_progress.h"
#include "plintor/objects/common/shape_protocols.h"
#include "plintor/stitch/design_stats.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CCircle, "CCircle", CObject, VERSIONABLE_SCHEMA | 0)

namespace {

constexpr int kCircleKind = 15;
constexpr int kCurrentVersion = 2;
constexpr double kDefaultStartAngle = 180.0;

// Far-off centres and huge radii from a file saturate instead of wrapping.
LONG Saturated(long long value) {
  return LONG(std::clamp<long long>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}
RECT BoundsAbout(POINT c, int r) {
  return RECT{Saturated(0LL + c.x - r), Saturated(0LL + c.y - r), Saturated(0LL + c.x + r), Saturated(0LL + c.y + r)};
}

double Distance(POINT a, POINT b) { return IntPointDistanceXY(a.x, a.y, b.x, b.y); }

POINT Mapped(POINT p, const tagMATRIX3& m) {
  TransformPointByMatrix(p, m);
  return p;
}

// The start angle that puts the start point in direction (dx, dy) from the centre, in [0, 360).
double StartAngleTowards(int dx, int dy) {
  double a = -VectorAngleInMode(dx, dy, 2) / g_RadPerDegree;
  NormalizeDegrees(a);
  return a;
}

}  // namespace

CCircle::CCircle() { Reset(); }

CCircle::CCircle(const CCircle* pTemplate) {
  Reset();
  if (pTemplate) CopyAttributesFrom(pTemplate, 1);
}

CCircle::CCircle(int x, int y, double radius) {
  Reset();
  m_ptCentre = POINT{x, y};
  m_dRadius = radius;
  m_head.m_rcBound = BoundsAbout(m_ptCentre, RoundToInt(radius));
  m_head.m_ptCenter = CRect(m_head.m_rcBound).CenterPoint();
  m_head.m_dCenterX = x;
  m_head.m_dCenterY = y;
  UpdateHandles();
}

CCircle::~CCircle() {
  while (!m_editRecs.IsEmpty()) delete m_editRecs.RemoveHead();
}

void CCircle::Reset() {
  ResetObjectHead(&m_head);
  m_head.m_nKind = kCircleKind;
  InitObjectAttr(&m_attr);
  m_ptCentre = POINT{0, 0};
  m_dRadius = 0.0;
  m_bClockwise = 1;
  m_dStartAngle = kDefaultStartAngle;
  m_byLinkLine = 0;
  std::fill(std::begin(m_ptHandles), std::end(m_ptHandles), POINT{0, 0});
  m_nEditMode = 0;
  m_nSelected = 0;
  std::fill(std::begin(m_bHandleSelected), std::end(m_bHandleSelected), 0);
}

// ---- geometry ----

POINT CCircle::PointAtAngle(double degrees) const {
  const double a = -degrees * g_RadPerDegree;
  return POINT{RoundToInt(m_ptCentre.x + m_dRadius * std::cos(a)), RoundToInt(m_ptCentre.y - m_dRadius * std::sin(a))};
}

void CCircle::UpdateHandles() {
  const POINT c = m_ptCentre;
  // Summed in doubles so a loaded radius near the int range saturates instead of wrapping.
  const double r = RoundToInt(m_dRadius);
  m_ptHandles[0] = POINT{c.x, RoundToInt(c.y - r)};
  m_ptHandles[1] = POINT{RoundToInt(c.x + r), c.y};
  m_ptHandles[2] = POINT{c.x, RoundToInt(c.y + r)};
  m_ptHandles[3] = POINT{RoundToInt(c.x - r), c.y};
  if (m_dRadius < 1.0)
    m_ptHandles[kCircleStartHandle] = c;
  else if (m_dStartAngle == 270.0)
    m_ptHandles[kCircleStartHandle] = m_ptHandles[0];
  else
    m_ptHandles[kCircleStartHandle] = PointAtAngle(m_dStartAngle);
}

void CCircle::SetCentreAndRadius(int cx, int cy, int px, int py) {
  m_ptCentre = POINT{cx, cy};
  m_dRadius = IntPointDistanceXY(cx, cy, px, py);
}

void CCircle::SetFromCentreAndPoint(int cx, int cy, int px, int py) {
  SetCentreAndRadius(cx, cy, px, py);
  m_dStartAngle = StartAngleTowards(px - cx, py - cy);
  RecalcShape();
}

void CCircle::RecalcShape() {
  UpdateHandles();
  m_head.m_rcBound = BoundsAbout(m_ptCentre, RoundToInt(m_dRadius));
  m_head.m_ptCenter = CRect(m_head.m_rcBound).CenterPoint();
  m_head.m_dCenterX = m_ptCentre.x;
  m_head.m_dCenterY = m_ptCentre.y;
  m_nEditMode = 0;
}

RECT* CCircle::RecalcBounds(int setRef) {
  m_head.m_rcBound = BoundsAbout(m_ptCentre, RoundToInt(m_dRadius));
  SetObjectHeadCenter(&m_head, setRef);
  return &m_head.m_rcBound;
}

void CCircle::SetRadius(double r, RECT* out) {
  m_dRadius = r < 0.0 ? 0.0 : r;
  UpdateHandles();
  m_head.m_rcBound = BoundsAbout(m_ptCentre, RoundToInt(m_dRadius));
  if (out) *out = m_head.m_rcBound;
}

RECT CCircle::SetRadiusRedraw(RECT* out, tagDRAW_CONTEXT* ctx, double r) {
  DrawOutline(ctx);
  SetRadius(r, out);
  DrawOutline(ctx);
  return m_head.m_rcBound;
}

void CCircle::SetStartAngle(double degrees) {
  m_dStartAngle = degrees;
  UpdateHandles();
}

void CCircle::SetStartAngleFromPoint(int x, int y) {
  double a = (g_TwoPi - VectorAngle(x - m_ptCentre.x, m_ptCentre.y - y)) / g_RadPerDegree;
  NormalizeDegrees(a);
  SetStartAngle(a);
}

double CCircle::GetLength() const { return g_TwoPi * m_dRadius; }

int CCircle::InvalidateBounds(int empty) {
  if (empty)
    SetRectEmpty(&m_head.m_rcBound);
  else
    RecalcBounds(1);
  return 1;
}

// Whatever the matrix, the circle stays a circle: the centre is mapped, the radius follows the x scale (or the y
// scale when x keeps its length), a mirror turns the direction round and a rotation or mirror moves the start
// point with it.
void CCircle::Transform(const tagMATRIX3& m, int xRef, int yRef, int setRef) {
  if (IsTranslateOnlyMatrix(m)) {
    Move(RoundToInt(m.m[2][0]), RoundToInt(m.m[2][1]));
    return;
  }
  const POINT c0 = m_ptCentre;
  const POINT s0 = m_ptHandles[kCircleStartHandle];
  const double r = m_dRadius;
  const POINT c1 = Mapped(c0, m);

  // The direction in which three mapped quadrant points run about their circle tells a mirror.
  int mirrored = 0;
  const POINT a = Mapped(POINT{c1.x, RoundToInt(c1.y - r)}, m);
  const POINT b = Mapped(POINT{RoundToInt(c1.x + r), c1.y}, m);
  const POINT d = Mapped(POINT{c1.x, RoundToInt(c1.y + r)}, m);
  const double pts[6] = {double(a.x), double(a.y), double(b.x), double(b.y), double(d.x), double(d.y)};
  double centre[2];
  double radius = 0.0;
  if (CircleFrom3Points(pts, centre, radius)) {
    const auto angle = [&](POINT p) { return VectorAngleInModeD(p.x - centre[0], p.y - centre[1], 1); };
    mirrored = IsAngleInArc(angle(a), angle(b), angle(d)) == 1;
  }
  const bool plain = std::fabs(m.m[0][1]) <= 1e-15 && std::fabs(m.m[1][0]) <= 1e-15 && m.m[0][0] >= 0 &&
                     m.m[1][1] >= 0;

  const double dx = Distance(c1, Mapped(POINT{RoundToInt(c0.x + r), c0.y}, m));
  m_dRadius = dx != r ? dx : Distance(c1, Mapped(POINT{c0.x, RoundToInt(c0.y + r)}, m));
  m_ptCentre = c1;
  UpdateHandles();
  m_head.m_rcBound = BoundsAbout(c1, RoundToInt(m_dRadius));
  m_head.m_dCenterX = c1.x;
  m_head.m_dCenterY = c1.y;
  if (setRef)
    m_head.m_ptCenter = POINT{xRef, yRef};
  else
    TransformPointByMatrix(m_head.m_ptCenter, m);
  if (!plain) {
    const POINT s1 = Mapped(s0, m);
    SetStartAngleFromPoint(s1.x, s1.y);
  }
  if (mirrored) m_bClockwise = !m_bClockwise;
}

void CCircle::Move(int dx, int dy) {
  m_ptCentre.x += dx;
  m_ptCentre.y += dy;
  for (POINT& h : m_ptHandles) {
    h.x += dx;
    h.y += dy;
  }
  OffsetObjectHead(&m_head, dx, dy);
}

COLORREF CCircle::SetColor(COLORREF color, int index) { return SetShapeColor(m_attr, color, index); }

// ---- copies, statistics, stream, command ----

void CCircle::CopyFrom(const CCircle* src) {
  if (!src || src == this) return;
  m_ptCentre = src->m_ptCentre;
  m_dRadius = src->m_dRadius;
  m_bClockwise = src->m_bClockwise;
  m_dStartAngle = src->m_dStartAngle;
  m_byLinkLine = src->m_byLinkLine;
  m_head = src->m_head;
  m_attr = src->m_attr;
  std::copy(std::begin(src->m_ptHandles), std::end(src->m_ptHandles), std::begin(m_ptHandles));
}

CCircle* CCircle::Clone() const {
  auto* copy = new CCircle;
  copy->CopyFrom(this);
  return copy;
}

int CCircle::CopyAttributesFrom(const CCircle* src, int) {
  if (!src || src == this) return 1;
  m_dRadius = src->m_dRadius;
  m_bClockwise = src->m_bClockwise;
  m_dStartAngle = src->m_dStartAngle;
  m_byLinkLine = src->m_byLinkLine;
  CopyObjectAttrStyle(&m_attr, &src->m_attr);
  UpdateHandles();
  m_head.m_rcBound = BoundsAbout(m_ptCentre, RoundToInt(m_dRadius));
  SetObjectHeadCenter(&m_head, 1);
  return 1;
}

void CCircle::AddStatistics(tagDESIGN_STATS* stats) const {
  // The five nodes of the flat point list, whatever the radius.
  constexpr int kNodes = 5;
  ++stats->nShapes;
  ++stats->nShapeKind[STATS_CIRCLE];
  ++stats->nCurves;
  stats->nShapePoints += kNodes;
  stats->nMaxShapePoints = std::max(stats->nMaxShapePoints, kNodes);
}

int CCircle::WriteToStream(CWorkMemPool& pool) {
  if (m_dRadius < 1.0) return 0;
  const INT kind = kCircleKind;
  const INT x = m_ptCentre.x;
  const INT y = -m_ptCentre.y;
  BYTE* out = pool.AllocLow(1, 20);
  std::memcpy(out, &kind, 4);
  std::memcpy(out + 4, &m_dRadius, 8);
  std::memcpy(out + 12, &x, 4);
  std::memcpy(out + 16, &y, 4);
  return 1;
}

int CCircle::ReadFromStream(CFile& file) {
  double radius = 0.0;
  INT x = 0;
  INT y = 0;
  if (file.Read(&radius, 8) != 8 || file.Read(&x, 4) != 4 || file.Read(&y, 4) != 4) return 0;
  m_dRadius = radius;
  m_ptCentre = POINT{x, y};
  RecalcShape();
  return 1;
}

CObject* CCircle::DoCommand(tagMODIFY_REQ* record, int queryOnly) {
  tagOBJECT_COMMAND_OPS ops;
  ops.transform = [&](const tagMATRIX3& m) { Transform(m, 0, 0, 0); };
  ops.copyAttributes = [&](CObject* source) { CopyAttributesFrom(DYNAMIC_DOWNCAST(CCircle, source), 1); };
  ops.copy = [&](const CObject* source) { CopyFrom(DYNAMIC_DOWNCAST(CCircle, source)); };
  return RunObjectCommand(this, m_head, record, queryOnly, ops);
}

void CCircle::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << INT(kCurrentVersion);
    SerializeObjectHead(ar, m_head);
    SerializeObjectAttr(ar, m_attr);
    ar << m_ptCentre.x << m_ptCentre.y << m_dRadius << INT(m_bClockwise) << m_dStartAngle << m_byLinkLine;
  } else {
    // Reading on past an unknown version would take this and every later object from the wrong bytes.
    const int version = ReadRecordVersion(ar, u"CCircle", kCurrentVersion);
    SerializeObjectHead(ar, m_head);
    SerializeObjectAttr(ar, m_attr);
    ar >> m_ptCentre.x >> m_ptCentre.y >> m_dRadius;
    // Older records lack the later fields: they take the new circle's values.
    INT clockwise = 1;
    m_dStartAngle = kDefaultStartAngle;
    m_byLinkLine = 0;
    if (version >= 1) ar >> clockwise >> m_dStartAngle;
    if (version >= 2) ar >> m_byLinkLine;
    m_bClockwise = clockwise;
    UpdateHandles();
  }
  ReportObjectSerialized(ar, m_head.m_nKind);
}

}  // namespace plintor
