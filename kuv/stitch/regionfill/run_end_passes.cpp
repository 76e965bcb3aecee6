#include "kuv/stitch/regionfill/run_end_passes.h"

#include <algorithm>
#include <cmath>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "platform/base/crand.h"
#include "platform/base/timex.h"

namespace kuv::regionfill {

namespace {

constexpr int kMostPatternSize = 5;
constexpr int kPatternFactorCount = 15;
// Where the factors of each pattern size begin in the triangular table.
constexpr int kPatternGroupStart[kMostPatternSize] = {0, 1, 3, 6, 10};

double Distance(const su_CalcPoint& a, const su_CalcPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Moves `moved` onto the line from `anchor` through it, at `distance` from the anchor.
void PlaceFrom(const su_CalcPoint& anchor, su_CalcPoint& moved, double distance) {
  const su_CalcPoint from = anchor;  // the two are one point in a run of one point
  const su_CalcPoint towards = moved;
  PointAtDistance(moved, from, towards, distance);
}

// Lengthens the run at its first end by `firstExtra` and at its last end by `lastExtra`, as the mode allows, each
// end placed on the row's line from where the other end was before the call.
void SetRunEnds(su_StitchRun& run, BYTE mode, double firstExtra, double lastExtra) {
  su_CalcPoint& a = *PointOf(run.first);
  su_CalcPoint& b = *PointOf(run.last);
  const double length = Distance(a, b);
  const su_CalcPoint aBefore = a;
  switch (mode) {
    case kBothEnds:
      PlaceFrom(b, a, length + firstExtra);
      PlaceFrom(aBefore, b, length + lastExtra);
      break;
    case kFirstEnd: PlaceFrom(b, a, length + firstExtra); break;
    case kLastEnd: PlaceFrom(a, b, length + lastExtra); break;
    default: break;
  }
}

bool IsRowRun(const su_CalcNode* node) {
  const auto& run = *static_cast<const su_StitchRun*>(node->data);
  return run.kind != kRunTravel && run.first && run.last;
}

su_StitchRun& RunOf(su_CalcNode* node) { return *static_cast<su_StitchRun*>(node->data); }

void SeedFromClock() { plat::crt_srand(unsigned(plat::Now())); }

// The factors of an edge length pattern, drawn cyclically per end or at random.
class PatternFactors {
 public:
  explicit PatternFactors(const tagShortStitchParm& pattern)
      : m_factors(pattern.m_dRatios),
        m_random(pattern.m_byType != 0),
        m_size(std::clamp<int>(pattern.m_byMaxCount, 1, kMostPatternSize)),
        m_start(kPatternGroupStart[m_size - 1]) {}

  double Next(int& counter) const {
    if (m_random) return m_factors[plat::crt_rand() % kPatternFactorCount];
    const int k = m_start + counter % m_size;
    counter = counter % m_size + 1;
    return m_factors[k];
  }

 private:
  const double* m_factors;
  bool m_random;
  int m_size;
  int m_start;
};

}  // namespace

void ExtendRunEnds(const tagEffectParamBlock& effects, su_CalcList& runs) {
  const double extension = effects.m_Compensate.m_dValue * 10;
  const BYTE mode = effects.m_Compensate.m_byType;
  for (su_CalcNode* node = runs.head; node; node = node->next) {
    if (IsRowRun(node)) SetRunEnds(RunOf(node), mode, extension, extension);
  }
}

int RandomizeRunEnds(const tagEffectParamBlock& effects, su_CalcList& runs) {
  SeedFromClock();
  const tagSawtoothParm& ends = effects.m_Sawtooth;
  const int steps = ends.m_byLevel;
  if (steps == 0) return 1;
  const double range = ends.m_dRange * 10;
  const auto draw = [&] {
    const int k = int(double(plat::crt_rand()) * (steps + 1) / (plat::RAND_MAX_CRT + 1));
    return k * range / steps - range / 2;
  };
  for (su_CalcNode* node = runs.head; node; node = node->next) {
    if (!IsRowRun(node)) continue;
    double first = 0;
    double last = 0;
    switch (ends.m_byType) {
      case kBothEnds:
        first = draw();
        last = draw();
        break;
      case kFirstEnd: first = draw(); break;
      case kLastEnd: last = draw(); break;
      default: continue;
    }
    SetRunEnds(RunOf(node), ends.m_byType, first, last);
  }
  return 1;
}

int ApplyEdgeLengthPattern(su_CalcList& runs, const tagEffectParamBlock& effects, double lineStep) {
  const tagShortStitchParm& pattern = effects.m_ShortStitch;
  const double reach = pattern.m_dCriticalRatio * lineStep * 2;
  const PatternFactors factors(pattern);
  int firstCounter = 0;
  int lastCounter = 0;
  for (su_CalcNode* outer = runs.head; outer && outer != runs.tail; outer = outer->next) {
    if (!IsRowRun(outer)) continue;
    const su_CalcPoint& a0 = *PointOf(RunOf(outer).first);
    const su_CalcPoint& b0 = *PointOf(RunOf(outer).last);
    for (su_CalcNode* inner = outer->next; inner; inner = inner->next) {
      if (!IsRowRun(inner)) continue;
      su_StitchRun& q = RunOf(inner);
      su_CalcPoint& a = *PointOf(q.first);
      su_CalcPoint& b = *PointOf(q.last);
      double length = Distance(a, b);
      const bool firstNear = Distance(a0, a) <= reach;
      const bool lastNear = Distance(b0, b) <= reach;
      if (firstNear) {
        PlaceFrom(b, a, factors.Next(firstCounter) * length);
        length = Distance(a, b);
      }
      if (lastNear) {
        length *= factors.Next(lastCounter);
        PlaceFrom(a, b, length);
      }
    }
  }
  return 1;
}

}  // namespace kuv::regionfill
