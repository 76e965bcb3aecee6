#include "kuv/stitch/paths/boring_area_fills.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/offsets/offset_sets.h"
#include "kuv/geometry/paths/inscribed_polygon.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/paths/path_step_division.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/point_list_bounds.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/paths/boring_points.h"

namespace kuv {

namespace {

constexpr double kMaxGridLines = 1e6;

bool IsFinite(double v) { return std::isfinite(v); }

// A ring spacing in design units: below 0.01 mm in size it is 0.01 mm; negative or not finite, no ring.
bool RingSpacing(double mm, double& units) {
  if (!IsFinite(mm)) return false;
  if (std::fabs(mm) < 0.01) mm = 0.01;
  if (mm < 0) return false;
  units = mm * 10;
  return true;
}

bool PointStep(double mm, double& units) {
  if (!IsFinite(mm)) return false;
  units = std::max(mm * 10, 0.1);
  return true;
}

struct RingBox {
  double xmin, xmax, ymin, ymax;
};

// Ring k of the box inset k times; false once the inset box has closed.
bool InsetRing(const RingBox& box, int k, double gx, double gy, RingBox& ring) {
  ring = {box.xmin + k * gx, box.xmax - k * gx, box.ymin + k * gy, box.ymax - k * gy};
  return !(ring.xmin >= ring.xmax || ring.ymin >= ring.ymax || ring.ymin >= box.ymax || ring.xmax <= box.xmin ||
           ring.ymax <= box.ymin);
}

// Appends the spaced ring: its first point as a plain stitch when nothing is out yet, every point as a boring
// point; without the closing point the last needle point goes again.
void AppendRing(StitchPointList& out, const DesignPointList& ring, WORD code, BYTE keepClosing) {
  if (ring.IsEmpty()) return;
  if (out.IsEmpty()) out.AddTail(PlainStitchAt(ring.GetHead().x, ring.GetHead().y, 0));
  for (const tagsu_dPOINT& p : ring) out.AddTail(BoringPointAt(p.x, p.y, code));
  if (keepClosing == 0 && !out.IsEmpty()) out.RemoveTail();
}

tagsu_dPOINT DesignPointAt(double x, double y, BYTE kind = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  return p;
}

double ExtentX(const DesignPointList& points) {
  double maxY = 0, maxX = 0, minX = 0, minY = 0;
  PointListBounds(points, maxY, maxX, minX, minY);
  return maxX - minX;
}

}  // namespace

WORD ChooseBoringShapeCode(tagDocEditState& editState) {
  const ShapeArray& library = editState.m_BoringShapeLibrary;
  ShapeArray* own = editState.m_pBoringShapes;
  const bool ownHasShape = own != nullptr && own->GetSize() > 0 && (*own)[0] != nullptr;
  INT code = ownHasShape ? (*own)[0]->m_nType : 0;
  const INT index = editState.m_nBoringShapeIndex;
  if (index >= 0 && index < library.GetSize() && library[index] != nullptr) {
    const tagPointListParam& selected = *library[index];
    if (own != nullptr && own->GetSize() == 0) {
      // The object keeps the shape it was first generated with.
      auto copy = std::make_unique<tagPointListParam>();
      CopyPointListParam(selected, *copy);
      own->Add(copy.get());
      copy.release();
      code = selected.m_nType;
    } else if (own == nullptr) {
      code = selected.m_nType;
    }
  }
  return WORD(short(static_cast<signed char>(code & 0xFF)));
}

void FillBoringGrid(StitchPointList& out, tagDocEditState& editState, const DesignPointList& input) {
  const tagChongKongLineParm& parm = *editState.m_pBoringParm;
  POSITION at = input.GetHeadPosition();
  const tagsu_dPOINT a = input.GetNext(at);
  const tagsu_dPOINT b = input.GetNext(at);
  input.GetNext(at);
  const tagsu_dPOINT c = input.GetNext(at);
  const double r = std::max(10 * parm.m_dGridRowSpacing, 1.0);
  const double cs = std::max(10 * parm.m_dGridColumnSpacing, 1.0);
  if (!IsFinite(r) || !IsFinite(cs)) return;
  const float lab = float(GetDistance(a.x, a.y, b.x, b.y));
  const float lac = float(GetDistance(a.x, a.y, c.x, c.y));
  // Sides from a file so long against the spacings that no grid could be sewn lay nothing.
  if (!std::isfinite(lab) || !std::isfinite(lac) || lac / r > kMaxGridLines || lab / cs > kMaxGridLines) return;
  const long long n = (long long)(lac / r);
  const long long o = (long long)(lab / cs);
  if (n <= 1 || o <= 1) return;
  const float pitchRow = lac / float(n);
  const float pitchColumn = lab / float(o);
  const WORD code = ChooseBoringShapeCode(editState);

  const tagxypoint origin{a.x, a.y};
  long long lastColumn = -1;
  for (long long i = 0; float(i) * pitchRow <= lac; ++i) {
    tagxypoint rowPoint{c.x, c.y};
    PlacePointAtDistance(origin, rowPoint, float(i) * pitchRow);
    const double vx = rowPoint.x - a.x, vy = rowPoint.y - a.y;
    const auto place = [&](long long j) {
      tagxypoint p{b.x, b.y};
      PlacePointAtDistance(origin, p, float(j) * pitchColumn);
      out.AddTail(BoringPointAt(p.x + vx, p.y + vy, code));
    };
    if (i % 2 == 0) {
      long long j = 0;
      for (; float(j) * pitchColumn <= lab && (i == 0 || j <= lastColumn); ++j) place(j);
      if (i == 0) lastColumn = j - 1;
    } else {
      for (long long j = lastColumn; j >= 0; --j) place(j);
    }
  }
}

void FillBoringEllipseRings(tagDocEditState& editState, StitchPointList& out, const DesignPointList& input) {
  const tagChongKongLineParm& parm = *editState.m_pBoringParm;
  POSITION at = input.GetHeadPosition();
  const tagsu_dPOINT p0 = input.GetNext(at);
  const tagsu_dPOINT p1 = input.GetNext(at);
  const tagsu_dPOINT p2 = input.GetNext(at);
  const double mirroredY = 2 * p0.y - p1.y;
  const RingBox box{std::min(p0.x, p2.x), std::max(p0.x, p2.x), std::min(p1.y, mirroredY), std::max(p1.y, mirroredY)};
  double ex = 0, ey = 0, s = 0;
  if (!RingSpacing(parm.m_dRingSpacingX, ex) || !RingSpacing(parm.m_dRingSpacingY, ey) || !PointStep(parm.m_dPointStep, s))
    return;
  const WORD code = ChooseBoringShapeCode(editState);
  RingBox ring;
  for (int k = 0; InsetRing(box, k, ex, ey, ring); ++k) {
    const double midX = (ring.xmin + ring.xmax) / 2, midY = (ring.ymin + ring.ymax) / 2;
    DesignPointList outline;
    EllipseToBezierPath(outline, DesignPointAt(ring.xmin, midY, kPointEllipse),
                        DesignPointAt(midX, ring.ymin, kPointEllipseBox), DesignPointAt(ring.xmax, midY));
    DesignPointList spaced;
    DividePathAtStep(outline, spaced, s);
    AppendRing(out, spaced, code, parm.m_bKeepClosingPoint);
  }
}

void FillBoringPolygonRings(StitchPointList& out, tagDocEditState& editState, const tagEffectParamBlock& settings) {
  const tagChongKongLineParm& parm = *editState.m_pBoringParm;
  if (parm.m_nPolygonSides <= 2) return;
  const double* corners = parm.m_dPolygonBox;
  const RingBox box{std::min(corners[0], corners[2]), std::max(corners[0], corners[2]), std::min(corners[1], corners[3]),
                    std::max(corners[1], corners[3])};
  double gx = 0, gy = 0, s = 0;
  if (!RingSpacing(parm.m_dRingSpacingX, gx) || !RingSpacing(parm.m_dRingSpacingY, gy) || !PointStep(parm.m_dPointStep, s))
    return;
  const double limit = 10 * settings.m_AutoJump.m_dMaxLength;
  const WORD code = ChooseBoringShapeCode(editState);
  RingBox ring;
  for (int k = 0; InsetRing(box, k, gx, gy, ring); ++k) {
    DesignPointList vertices;
    BuildInscribedPolygon(DesignPointAt(ring.xmin, ring.ymin), vertices, DesignPointAt(ring.xmax, ring.ymax),
                          parm.m_nPolygonSides);
    if (vertices.IsEmpty()) continue;
    if (parm.m_bKeepClosingPoint == 0 && vertices.GetCount() > parm.m_nPolygonSides) vertices.RemoveTail();
    const tagsu_dPOINT& first = vertices.GetHead();
    out.AddTail(PlainStitchAt(first.x, first.y, 0));
    tagSTITCH_PT previous = StitchPointAt(first.x, first.y);
    POSITION at = vertices.GetHeadPosition();
    vertices.GetNext(at);
    const auto edgeTo = [&](const tagsu_dPOINT& v) {
      const tagSTITCH_PT next = StitchPointAt(v.x, v.y);
      AppendBoringEdge(out, previous, next, s, limit, code, true, 0);
      previous = next;
    };
    while (at != nullptr) edgeTo(vertices.GetNext(at));
    edgeTo(first);
  }
}

void ComputeBoringOffsetRings(const DesignPointList& input, DesignPointList& points, GroupIndexList& groups,
                              double distance, int count) {
  if (!IsFinite(distance) || distance == 0 || count < 1) return;
  const double d = std::fabs(distance);
  const auto ring = [&](double signedDistance, DesignPointList& ringPoints, GroupIndexList& ringGroups, int rings) {
    DesignPointList path;
    AppendPointList(input, path);
    OffsetContourSet(path, ringPoints, ringGroups, signedDistance, rings);
  };
  DesignPointList plus, minus;
  GroupIndexList plusGroups, minusGroups;
  ring(d, plus, plusGroups, 1);
  ring(-d, minus, minusGroups, 1);
  const double plusWidth = ExtentX(plus), minusWidth = ExtentX(minus);
  double chosen = d;
  if (distance >= 0 ? minusWidth < plusWidth : minusWidth > plusWidth) chosen = -d;
  ring(chosen, points, groups, count);
}

void FillBoringOffsetRings(tagDocEditState& editState, const DesignPointList& input, StitchPointList& out) {
  const tagChongKongLineParm& parm = *editState.m_pBoringParm;
  double s = 0;
  if (!PointStep(parm.m_dPointStep, s)) return;
  const int count = std::max<int>(parm.m_nRingCount, 1);
  const WORD code = ChooseBoringShapeCode(editState);
  DesignPointList points;
  GroupIndexList groups;
  ComputeBoringOffsetRings(input, points, groups, 10 * parm.m_dRingSpacingX, count);
  for (const tagGROUP_INFO& group : groups) {
    DesignPointList ring;
    CopyPointListRangeClosed(ring, points, group);
    DesignPointList spaced;
    DividePathAtStep(ring, spaced, s);
    AppendRing(out, spaced, code, parm.m_bKeepClosingPoint);
  }
}

}  // namespace kuv
