#include "kuv/stitch/columnengine/running_repeats.h"

#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/running_conversions.h"

namespace kuv::columnengine {

namespace {

constexpr double kUnitsPerMm = 10;

void AppendReversed(const DesignPointList& source, DesignPointList& destination) {
  CopyPointList(source, destination, 0);
}
void AppendReversed(const CalPointList& source, CalPointList& destination) {
  AppendCalListReversed(source, destination);
}

// Whether a line of `count` points sewn `passes` times still fits in a line.
bool FitsRepeated(INT_PTR count, int passes) { return double(count) * passes <= kMaxRunStitches; }

template <class List>
void RepeatSegments(int count, List& list, int interval) {
  if (count < 2 || list.GetCount() < 2 || !FitsRepeated(list.GetCount(), count)) return;
  List back;
  if (count % 2 == 0) {
    AppendReversed(list, back);
    --count;
  }
  for (POSITION q = list.GetHeadPosition(); count > 1;) {
    POSITION r = q;
    list.GetNext(r);
    if (r == nullptr) break;
    const typename List::value_type from = list.GetAt(q);
    for (int k = 0; k < (count - 1) / 2; ++k) {
      const typename List::value_type to = list.GetAt(r);
      r = list.InsertAfter(list.InsertAfter(r, from), to);
    }
    q = r;
    for (int i = 0; i < interval && q != nullptr; ++i) list.GetNext(q);
    if (q == nullptr) break;
  }
  list.AddTail(&back);
}

tagsu_dPOINT PlacedOnSegment(const tagsu_dPOINT& point, const tagsu_dPOINT& a, const tagsu_dPOINT& b,
                             const tagsu_dPOINT& origin) {
  double dc = 1, ds = 0;
  const double d = PointDistance(a, b);
  if (d > kPlanarEpsilon) {
    dc = (b.x - a.x) / d;
    ds = (b.y - a.y) / d;
  }
  tagsu_dPOINT placed = point;
  placed.x = origin.x + dc * point.x - ds * point.y;
  placed.y = origin.y + dc * point.y + ds * point.x;
  return placed;
}

// The phase of a swing pass along its stitches: p * spacing, less whole steps of 1 while above 1.
double SwingPhase(int pass, double spacing) {
  const double u = pass * spacing;
  return u > 1 ? u - std::ceil(u - 1) : u;
}

template <class List>
void ZigzagPasses(List& list, const tagStitchParamBlock& params) {
  const tagRunParm& run = params.m_Run;
  const int count = run.m_byBackForthCount;
  if (count < 2 || list.GetCount() < 2 || !FitsRepeated(list.GetCount(), count)) return;
  const double length = run.m_dLength * kUnitsPerMm;
  const double width = run.m_dBackForthSwing * kUnitsPerMm;
  const double spacing = run.m_dBackForthSpacing;
  if (!IsUsableLength(length) || !std::isfinite(width) || !std::isfinite(spacing)) return;

  DesignPointList line;
  AppendAsDesignPoints(list, line);
  DesignPointList swing;
  swing.AddTail(PlainPoint(0, width / 2));
  swing.AddTail(PlainPoint(0, -width / 2));
  DesignPointList scaled = swing;
  double reference = length;

  DesignPointList result;
  DesignPointList pass;
  for (int p = 0; p + 1 < count; ++p) {
    const double phase = SwingPhase(p, spacing);
    bool firstSide = true;
    pass.RemoveAll();
    POSITION pos = line.GetHeadPosition();
    const tagsu_dPOINT* a = &line.GetNext(pos);
    while (pos != nullptr) {
      const tagsu_dPOINT& b = line.GetNext(pos);
      const double d = PointDistance(*a, b);
      if (d != reference) {
        scaled.RemoveAll();
        ScalePointList(swing, scaled, d / length);
        reference = d;
      }
      tagsu_dPOINT anchor = *a;
      PointAlongSegment(*a, b, d * phase, anchor);
      pass.AddTail(PlacedOnSegment(firstSide ? scaled.GetHead() : scaled.GetTail(), *a, b, anchor));
      firstSide = !firstSide;
      a = &b;
    }
    if (p % 2 == 0) {
      CopyPointList(pass, result, 0);
      result.AddTail(line.GetHead());
    } else {
      CopyPointList(pass, result, 1);
      result.AddTail(line.GetTail());
    }
  }
  if ((count - 1) % 2 == 1) {
    result.RemoveTail();
    AppendDesignPoints(line, result);
  }
  AppendDesignPoints(result, list);
}

}  // namespace

void RepeatRunningSegments(int count, DesignPointList& list, int interval) { RepeatSegments(count, list, interval); }
void RepeatRunningSegments(int count, CalPointList& list, int interval) { RepeatSegments(count, list, interval); }

void AddZigzagPasses(DesignPointList& list, const tagStitchParamBlock& params) { ZigzagPasses(list, params); }
void AddZigzagPasses(CalPointList& list, const tagStitchParamBlock& params) { ZigzagPasses(list, params); }

void ScalePointList(const DesignPointList& source, DesignPointList& destination, double factor) {
  for (tagsu_dPOINT p : source) {
    p.x *= factor;
    p.y *= factor;
    destination.AddTail(p);
  }
}

void PlacePointListOnSegment(DesignPointList& destination, const DesignPointList& source, const tagsu_dPOINT& a,
                             const tagsu_dPOINT& b, const tagsu_dPOINT& origin) {
  for (const tagsu_dPOINT& p : source) destination.AddTail(PlacedOnSegment(p, a, b, origin));
}

}  // namespace kuv::columnengine
