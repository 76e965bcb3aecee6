#include "kuv/stitch/regionfill/run_operations.h"

#include <cmath>

#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/point_list_operations.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

double Distance(const su_CalcNode* a, const su_CalcNode* b) {
  return std::hypot(PointOf(b)->x - PointOf(a)->x, PointOf(b)->y - PointOf(a)->y);
}

// Cuts the gap from `from` to `to` into ceil(d / step) equal pieces; answers the last point put in (or `from`).
su_CalcNode* CutGap(su_CalcNode* from, const su_CalcNode* to, double step, su_CalcList& points) {
  const double d = Distance(from, to);
  const double pieces = std::ceil(d / step);
  CheckAddedCount(pieces);
  const su_CalcPoint start = *PointOf(from);
  const su_CalcPoint end = *PointOf(to);
  su_CalcNode* after = from;
  for (int k = 1; k < pieces; ++k) {
    su_CalcPoint inserted;
    PointAtDistance(inserted, start, end, k * d / pieces);
    after = InsertPointCopyAfter(after, points, inserted);
  }
  return after;
}

// Walks the run and brings its gaps to the step; `mayDrop` says whether a point after `at` may go.
template <class MayDrop>
int Resample(double step, su_StitchRun& run, su_CalcList& points, MayDrop mayDrop) {
  if (!(step > 0) || !std::isfinite(step) || !run.first) return 0;
  su_CalcNode* const last = run.last;
  if (run.first == last) {
    su_CalcNode* next = run.first->next;
    if (next && Distance(run.first, next) > step) run.last = CutGap(run.first, next, step, points);
    return 0;
  }
  for (su_CalcNode* at = run.first;;) {
    su_CalcNode* next = at->next;
    if (!next || next == last) break;
    const double d = Distance(at, next);
    if (d > step) {
      CutGap(at, next, step, points);
      at = next;
    } else if (d < step && mayDrop(at, next)) {
      DeletePointAt(next, points);
      su_CalcNode* kept = at->next;
      while (kept && kept != last && Distance(at, kept) < step && mayDrop(at, kept)) {
        DeletePointAt(kept, points);
        kept = at->next;
      }
      if (!kept || kept == last) break;
      CutGap(at, kept, step, points);
      at = kept;
    } else {
      at = next;
    }
  }
  return 0;
}

}  // namespace

int ResampleRun(double step, su_StitchRun& run, su_CalcList& points) {
  return Resample(step, run, points, [](const su_CalcNode*, const su_CalcNode*) { return true; });
}

int ResampleRun(double step, su_StitchRun& run, su_CalcList& points, const MidpointRegionTest* region) {
  return region ? ResampleRun(step, run, points, *region) : ResampleRun(step, run, points);
}

int ResampleRun(double step, su_StitchRun& run, su_CalcList& points, const MidpointRegionTest& region) {
  return Resample(step, run, points, [&](const su_CalcNode* at, const su_CalcNode* dropped) {
    return !dropped->next || region.IsSegmentInside(*PointOf(at), *PointOf(dropped->next));
  });
}

void ReverseTrailingRuns(su_CalcList& points, su_CalcList& runs, su_CalcNode* from, su_CalcNode* last) {
  if (!from || !last || from == last) return;
  for (su_CalcNode* node = last->prev; node;) {
    su_CalcNode* const before = node->prev;
    const bool reachedFrom = node == from;
    auto* run = static_cast<su_StitchRun*>(CalcListRemoveAt(node, runs));
    CalcListMoveToTail(points, run->first, run->last);
    CalcListAddTail(runs, run);
    if (reachedFrom) break;
    node = before;
  }
  points.indexValid = 0;
}

}  // namespace kuv::regionfill
