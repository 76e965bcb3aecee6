#include "kuv/stitch/columnengine/underlay_points.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/curves/bezier_segment_flattening.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/polyline_division.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/stitch_roles.h"

namespace kuv::columnengine {

namespace {

constexpr double kSamePoint = 1e-6;
constexpr double kGroupTolerance = 0.04;

constexpr BYTE kStitchSatin = 3;
constexpr BYTE kStitchTatami = 4;
constexpr BYTE kStitchTexture = 11;
constexpr BYTE kStitchZigzag = 19;
constexpr BYTE kStitchCurveTatami = 20;

// How leg points are sewn: modes 0 and 1 as they are, 2 and 3 with half-way points along the rails; -1 not at all.
constexpr int kNoLegs = -1;
constexpr int kChiselLegs = 2;
constexpr int kSquareLegs = 3;

int EmitModeFor(const tagStitchParamBlock& param) {
  switch (param.m_byStitchType) {
    case kStitchSatin:
      return param.m_Satin.m_byTipType;
    case kStitchZigzag:
      return param.m_Zigzag.m_byTipType;
    case kStitchTatami:
    case kStitchCurveTatami:
      switch (param.m_Tatami.m_byTipType) {
        case 0:
          return kChiselLegs;
        case 1:
          return kSquareLegs;
        default:
          return 0;
      }
    case kStitchTexture:
      return kChiselLegs;
    default:
      return kNoLegs;
  }
}

tagSTITCH_PT LegStitch(double x, double y) {
  tagSTITCH_PT s = StitchPointAt(x, y);
  s.role = kLegStitch;
  return s;
}

tagsu_dPOINT PlainPoint(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

}  // namespace

void AppendPointsAsStitches(BYTE role, const DesignPointList& points, StitchPointList& out, bool forwards) {
  const BYTE written = role >= 1 && role <= 6 ? role : 0;
  const auto append = [&](const tagsu_dPOINT& p) {
    tagSTITCH_PT s = StitchPointAt(p.x, p.y);
    s.role = written;
    out.AddTail(s);
  };
  if (forwards) {
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;) append(points.GetNext(pos));
  } else {
    for (POSITION pos = points.GetTailPosition(); pos != nullptr;) append(points.GetPrev(pos));
  }
}

void AppendSegmentFixedSteps(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double step, DesignPointList& out) {
  out.AddTail(a);
  const double length = PointDistance(a, b);
  if (IsUsableLength(step) && RunBudget().TakeSteps(length, step)) {
    const double n = std::floor(length / step + 0.5);
    for (double k = 1; k < n; ++k) {
      tagsu_dPOINT p;
      PointAlongSegment(a, b, k * step, p);
      out.AddTail(p);
    }
  }
  out.AddTail(b);
}

void AppendEvenPointsOnSegment(int count, DesignPointList& out, tagsu_dPOINT p1, tagsu_dPOINT p2) {
  if (count <= 0) return;
  if (count == 1) {
    out.AddTail(PlainPoint((p1.x + p2.x) / 2, (p1.y + p2.y) / 2));
    return;
  }
  const double length = PointDistance(p1, p2);
  if (length < kSamePoint) {
    for (int i = 0; i < count; ++i) out.AddTail(p2);
    return;
  }
  for (int i = 0; i < count; ++i) {
    tagsu_dPOINT p = PlainPoint(p1.x, p1.y);
    p.mark = p1.mark;
    PointAlongSegment(p1, p2, i * length / (count - 1), p);
    out.AddTail(p);
  }
}

void ResampleRailAtNominalSpacing(const DesignPointList& rail, DesignPointList& out, double nominalSpacing, double step,
                                  double offset) {
  if (rail.GetCount() < 3 || !IsUsableLength(nominalSpacing) || !IsUsableLength(step) || !std::isfinite(offset)) {
    return;
  }
  const double total = double(rail.GetCount() - 1) * nominalSpacing;
  const double intervals = std::floor(total / step + 0.5 + 0.5);
  if (!RunBudget().TakePoints(intervals)) return;
  const double d = (total - offset) / intervals;

  POSITION pos = rail.GetHeadPosition();
  tagsu_dPOINT p = rail.GetNext(pos);
  const tagsu_dPOINT* q = &rail.GetNext(pos);
  double left = nominalSpacing;  // nominal length from p to q
  double go = offset;            // nominal length still to go
  for (double k = 0; k <= intervals; ++k) {
    while (go > left && pos != nullptr) {
      p = *q;
      q = &rail.GetNext(pos);
      go -= left;
      left = nominalSpacing;
    }
    if (go > left) {
      out.AddTail(rail.GetTail());
    } else {
      tagsu_dPOINT placed = PlainPoint(p.x, p.y);
      placed.x += (q->x - p.x) * go / left;
      placed.y += (q->y - p.y) * go / left;
      out.AddTail(placed);
      p = placed;
      left -= go;
    }
    go = d;
  }
}

void DivideCurvePathEqually(const DesignPointList& path, DesignPointList& out, double step) {
  std::vector<const tagsu_dPOINT*> points;
  points.reserve(std::size_t(path.GetCount()));
  for (const tagsu_dPOINT& p : path) points.push_back(&p);

  DesignPointList polyline;
  bool atGroupEnd = false;  // the point is the end of the group just flattened
  for (std::size_t i = 0; i < points.size();) {
    const tagsu_dPOINT& p = *points[i];
    if (p.kind == kPointLine) {
      if (!atGroupEnd) polyline.AddTail(p);
      atGroupEnd = false;
      ++i;
      continue;
    }
    if (i + 3 >= points.size()) break;
    DesignPointList group;
    for (std::size_t j = i; j < i + 4; ++j) group.AddTail(*points[j]);
    DesignPointList flat;
    FlattenBezierSegment(group, kGroupTolerance, flat);
    POSITION at = flat.GetHeadPosition();
    if (atGroupEnd && at != nullptr) flat.GetNext(at);  // the previous group ended here
    while (at != nullptr) polyline.AddTail(flat.GetNext(at));
    atGroupEnd = true;
    i += 3;
  }
  DividePolylineEvenly(polyline, out, 0, false, step, 0);
}

void EmitUnderlayStitches(const DesignPointList& points, const tagStitchParamBlock& param, StitchPointList& out) {
  const int mode = EmitModeFor(param);
  if (mode == 0 || mode == 1) {
    for (const tagsu_dPOINT& p : points) out.AddTail(LegStitch(p.x, p.y));
    return;
  }
  if (mode != kChiselLegs && mode != kSquareLegs) return;
  POSITION pos = points.GetHeadPosition();
  if (pos == nullptr) return;
  const tagsu_dPOINT* before = &points.GetNext(pos);  // P(2m - 2)
  if (pos == nullptr) return;
  const tagsu_dPOINT* last = &points.GetNext(pos);  // P(2m - 1)
  out.AddTail(LegStitch(before->x, before->y));
  out.AddTail(LegStitch(last->x, last->y));
  while (pos != nullptr) {
    const tagsu_dPOINT& a = points.GetNext(pos);
    if (pos == nullptr) break;
    const tagsu_dPOINT& b = points.GetNext(pos);
    out.AddTail(LegStitch((last->x + b.x) / 2, (last->y + b.y) / 2));
    out.AddTail(LegStitch((before->x + a.x) / 2, (before->y + a.y) / 2));
    out.AddTail(LegStitch(a.x, a.y));
    out.AddTail(LegStitch(b.x, b.y));
    before = &a;
    last = &b;
  }
}

}  // namespace kuv::columnengine
