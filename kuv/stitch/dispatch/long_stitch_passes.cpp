#include "kuv/stitch/dispatch/long_stitch_passes.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/paths/path_stepping_runs.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/model/globals.h"

namespace kuv {

namespace {

constexpr double kUnitsPerMm = 10;
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kSplitExcess = 0.35;  // a stitch is split only when longer than the split length by more
constexpr BYTE kRoleTurning = 6;
constexpr BYTE kJump = 1;

bool IsUsableLength(double value) { return value > 0 && std::isfinite(value); }

// The maximum stitch length in design units: per axis, or along the diagonal when the per-axis flag is 0.
double MaximumLength(const tagEffectParamBlock& settings) {
  const double a = settings.m_AutoJump.m_dMaxLength * kUnitsPerMm;
  return settings.m_AutoJump.m_byDirection == 0 ? a / kSqrt2 : a;
}

// A fresh needle point at `distance` from `from` on the ray towards `towards`.
tagSTITCH_PT StitchAtDistance(const tagSTITCH_PT& from, const tagSTITCH_PT& towards, double distance) {
  const tagxypoint anchor{from.x, from.y};
  tagxypoint point{towards.x, towards.y};
  PlacePointAtDistance(anchor, point, float(distance));
  return StitchPointAt(point.x, point.y);
}

// The subdivision of both forms; `jumpOf` (P, Q) gives the jump mark of the points inserted between P and Q.
template <class JumpOf>
void Subdivide(StitchPointList& list, const tagEffectParamBlock& settings, JumpOf jumpOf) {
  POSITION pos = list.GetHeadPosition();
  if (pos == nullptr) return;
  const double a = MaximumLength(settings);
  const double b = settings.m_AutoJump.m_dJumpLength * kUnitsPerMm;
  const double step = b < a ? b : a;
  if (!IsUsableLength(a) || !IsUsableLength(b)) return;

  tagSTITCH_PT p = list.GetNext(pos);
  while (pos != nullptr) {
    const POSITION at = pos;
    const tagSTITCH_PT& q = list.GetNext(pos);
    const double reach = std::fmax(std::fabs(p.x - q.x), std::fabs(p.y - q.y));
    if (reach > a && reach / step < kMaxRunStitches) {
      // n = floor(reach / step + 1) steps of d / n; the even run at that step divides d into n + 1 equal parts.
      const int parts = int(std::floor(reach / step + 1)) + 1;
      const double d = PointDistance(p, q);
      const BYTE jump = jumpOf(p, q);
      for (int i = 1; i < parts; ++i) {
        tagSTITCH_PT s = StitchPointAt(p.x, p.y);
        PointAlongSegment(p, q, d * i / parts, s);
        if (!g_bMachineImport) s.subCode = jump;
        list.InsertBefore(at, s);
      }
    }
    p = q;
  }
}

}  // namespace

void SplitStitchesAtLength(StitchPointList& list, double length) {
  POSITION pos = list.GetHeadPosition();
  if (pos == nullptr || !IsUsableLength(length)) return;
  tagSTITCH_PT p = list.GetNext(pos);
  while (pos != nullptr) {
    const POSITION at = pos;
    const tagSTITCH_PT& q = list.GetNext(pos);
    const double d = PointDistance(p, q);
    if (d > length && d - length > kSplitExcess * length && d / length < kMaxRunStitches) {
      const int n = int(d / length);
      for (int k = 1; k <= n; ++k) list.InsertBefore(at, StitchAtDistance(p, q, k * length));
    }
    p = q;
  }
}

void SplitLongStitchesInList(const tagEffectParamBlock& settings, StitchPointList& list, bool sameCount) {
  POSITION pos = list.GetHeadPosition();
  const double m = MaximumLength(settings);
  if (pos == nullptr || !IsUsableLength(m)) return;
  tagSTITCH_PT p = list.GetNext(pos);
  while (pos != nullptr) {
    const POSITION at = pos;
    const tagSTITCH_PT& q = list.GetNext(pos);
    const double d = PointDistance(p, q);
    if (d > m && d / m < kMaxRunStitches) {
      const int n = std::max(int(d / m), 1);
      for (int k = 1; k <= n; ++k) {
        tagSTITCH_PT s = StitchAtDistance(p, q, k * m);
        if (!g_bMachineImport) s.subCode = sameCount || k != n ? kJump : 0;
        list.InsertBefore(at, s);
      }
    }
    p = q;
  }
}

void SubdivideLongStitches(StitchPointList& list, const tagEffectParamBlock& settings, SubdivisionMarks marks) {
  const bool keepBetweenTurns = settings.m_AutoJump.m_bOn == 0;
  const BYTE jump = marks == SubdivisionMarks::Tatami ? 0 : kJump;
  Subdivide(list, settings, [&](const tagSTITCH_PT& p, const tagSTITCH_PT& q) -> BYTE {
    return keepBetweenTurns && p.role == kRoleTurning && q.role == kRoleTurning ? 0 : jump;
  });
}

void SubdivideLongSatinStitches(StitchPointList& list, const tagEffectParamBlock& settings) {
  Subdivide(list, settings, [](const tagSTITCH_PT&, const tagSTITCH_PT&) -> BYTE { return 0; });
}

void SubdivideStitchSegment(const tagSTITCH_PT& first, StitchPointList& list, const tagSTITCH_PT& second,
                            const tagEffectParamBlock& settings) {
  list.AddTail(first);
  list.AddTail(second);
  SubdivideLongStitches(list, settings, SubdivisionMarks::Ordinary);
}

INT RegulateStitchLengths(StitchPointList& list, double minLength, double maxLength) {
  const bool splits = IsUsableLength(maxLength);
  POSITION p = list.GetHeadPosition();
  while (p != nullptr) {
    POSITION q = p;
    list.GetNext(q);
    if (q == nullptr) break;
    const tagSTITCH_PT& from = list.GetAt(p);
    const tagSTITCH_PT& to = list.GetAt(q);
    const double d = PointDistance(from, to);
    if (d < minLength) {
      if (to.subCode >= 1 && to.subCode <= 3) {
        p = q;
        continue;
      }
      POSITION n = q;
      list.GetNext(n);
      if (n == nullptr) {
        list.RemoveAt(q);
        return 1;
      }
      tagSTITCH_PT middle = to;
      list.RemoveAt(q);
      const tagSTITCH_PT& next = list.GetAt(n);
      if (splits && PointDistance(from, next) > maxLength) {
        middle.x = (from.x + next.x) / 2;
        middle.y = (from.y + next.y) / 2;
        p = list.InsertAfter(p, middle);
      }
      continue;
    }
    if (splits && d > maxLength && d / maxLength < kMaxRunStitches) {
      const int parts = int(std::ceil(d / maxLength));
      const double step = d / parts;
      POSITION after = p;
      for (int k = 1; k < parts; ++k) {
        tagSTITCH_PT s = from;
        PointAlongSegment(from, to, k * step, s);
        if (!g_bMachineImport) s.subCode = kJump;
        after = list.InsertAfter(after, s);
      }
    }
    p = q;
  }
  return 1;
}

}  // namespace kuv
