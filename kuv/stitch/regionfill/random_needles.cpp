#include "kuv/stitch/regionfill/random_needles.h"

#include <algorithm>
#include <cmath>

#include "kuv/stitch/regionfill/needle_grid.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "platform/base/crand.h"
#include "platform/base/timex.h"

namespace kuv::regionfill {

namespace {

// Rows shorter than this get no needle and no walk.
constexpr double kShortestWalkedRow = 1.0;

class RandomSteps {
 public:
  explicit RandomSteps(const NeedleValues& v) : m_length(v.length) {
    // A shortest stitch outside 0 ... L would let the walk stand still or step back for ever.
    m_min = std::isfinite(v.minLength) ? std::clamp(v.minLength, 0.0, m_length) : 0.0;
    m_base = m_length - v.randomShare * m_length;
    m_spread = v.randomShare * m_length;
    if (m_base < m_min) {
      m_base = m_min;
      m_spread = m_length - m_min;
    }
  }

  // Calls put(a) for every needle at distance a from the walk's start over a stretch of length t.
  template <class Put>
  void Walk(double t, Put put) const {
    if (t < kShortestWalkedRow || t <= m_length) return;
    double a = Draw(t, 0);
    while (a < t) {
      put(a);
      if (t - a <= m_length) return;
      a = Draw(t, a);
    }
  }

 private:
  double Draw(double t, double from) const {
    const double q = double(plat::crt_rand()) / (plat::RAND_MAX_CRT + 1);
    double a = from + m_base + m_spread * q;
    if (t - a < m_min) a = t - m_min;
    return a;
  }

  double m_length;
  double m_min = 0;
  double m_base = 0;
  double m_spread = 0;
};

void WalkRow(const RandomSteps& steps, su_StitchRun& run, su_CalcList& points) {
  const su_CalcPoint f = *PointOf(run.first);
  const su_CalcPoint e = *PointOf(run.last);
  const su_CalcPoint& from = run.forward ? f : e;
  const su_CalcPoint& to = run.forward ? e : f;
  // Walked from the stitching start, the needles stand between F and E in walking order from that side.
  su_CalcNode* const firstNode = run.first;
  steps.Walk(std::hypot(e.x - f.x, e.y - f.y), [&](double a) {
    su_CalcPoint needle;
    PointAtDistance(needle, from, to, a);
    if (run.forward)
      InsertNeedleBeforeLast(run, points, needle);
    else
      InsertPointCopyAfter(firstNode, points, needle);
  });
}

// The stitch from the row's last point to the point after it, divided and joined to the row.
void WalkOnwards(const RandomSteps& steps, su_StitchRun& run, su_CalcList& points) {
  const su_CalcNode* next = run.last->next;
  if (!next) return;
  const su_CalcPoint from = *PointOf(run.last);
  const su_CalcPoint to = *PointOf(next);
  su_CalcNode* after = run.last;
  steps.Walk(std::hypot(to.x - from.x, to.y - from.y), [&](double a) {
    su_CalcPoint needle;
    PointAtDistance(needle, from, to, a);
    after = InsertPointCopyAfter(after, points, needle);
  });
  run.last = after;
}

}  // namespace

void PlaceRandomNeedles(const NeedleValues& values, su_CalcList& points, su_CalcList& runs, bool allForward) {
  plat::crt_srand(unsigned(plat::Now()));
  const RandomSteps steps(values);
  DivideTravelAndVisitRows(values, points, runs, HasUsableLength(values), [&](su_CalcNode*, su_StitchRun& run) {
    if (allForward) run.forward = 1;
    WalkRow(steps, run, points);
    if (allForward) WalkOnwards(steps, run, points);
  });
}

}  // namespace kuv::regionfill
