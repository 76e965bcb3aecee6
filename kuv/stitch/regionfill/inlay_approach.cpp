#include "kuv/stitch/regionfill/inlay_approach.h"

#include <cmath>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/inlay_runs.h"

namespace kuv::regionfill {

namespace {

// Copies the ring's points into `run`, walking from `at` with `step`, up to and including the first one that
// `reached` accepts; answers the length of the steps walked before that point (the step into it not counted).
template <class Step, class Reached>
double WalkTo(const StitchPointList& ring, POSITION at, Step step, Reached reached, StitchPointList& run) {
  double length = 0;
  const tagSTITCH_PT* previous = nullptr;
  while (at) {
    const tagSTITCH_PT& p = step(at);
    run.AddTail(p);
    if (reached(p)) break;
    if (previous) length += std::hypot(p.x - previous->x, p.y - previous->y);
    previous = &p;
  }
  return length;
}

}  // namespace

void LayInlayApproachRun(const StitchPointList& placement, POSITION start, StitchPointList& out,
                         const tagGroupParamBlock& region, const tagsu_dPOINT& target) {
  StitchPointList ring;
  AppendStitchRing(ring, placement, start);
  StitchPointList forward;
  const double forwardLength = WalkTo(
      ring, ring.GetHeadPosition(), [&](POSITION& at) -> const tagSTITCH_PT& { return ring.GetNext(at); },
      [&](const tagSTITCH_PT& p) { return std::fabs(p.x - target.x) < 1e-6 && std::fabs(p.y - target.y) < 1e-6; },
      forward);
  StitchPointList backward;
  const double backwardLength = WalkTo(
      ring, ring.GetTailPosition(), [&](POSITION& at) -> const tagSTITCH_PT& { return ring.GetPrev(at); },
      [&](const tagSTITCH_PT& p) { return std::fabs(p.x - target.x) <= 1e-6 && std::fabs(p.y - target.y) <= 1e-6; },
      backward);

  const bool forwards = forwardLength < backwardLength;
  StitchPointList& run = forwards ? forward : backward;
  const tagInlayParm& inlay = region.m_Inlay;
  const double distance = std::fabs(inlay.m_dCoverOutward - 0.5) * inlay.m_dCoverWidth * 10;
  // The copy may hold the placement's frame-out: its stop or colour change must not be sewn a second time.
  for (tagSTITCH_PT& p : run) SetStitchFuncCode(&p, 0);
  DropCoincidentStitches(run);
  DesignPointList path;
  StitchListToDesignPoints(run, path);
  DesignPointList moved;
  AppendOffsetCopy(path, 0, forwards ? 0 : 1, distance, moved);
  MergeStitchPositions(run, moved, out);
}

int DropCoincidentStitches(StitchPointList& stitches) {
  POSITION at = stitches.GetHeadPosition();
  while (at) {
    const POSITION here = at;
    const tagSTITCH_PT& p = stitches.GetNext(at);
    if (!at) break;
    const tagSTITCH_PT& next = stitches.GetAt(at);
    if (std::fabs(p.x - next.x) < 1e-6 && std::fabs(p.y - next.y) < 1e-6) stitches.RemoveAt(here);
  }
  return 1;
}

void StitchListToDesignPoints(const StitchPointList& stitches, DesignPointList& points) {
  for (const tagSTITCH_PT& s : stitches) {
    tagsu_dPOINT p;
    p.x = s.x;
    p.y = s.y;
    points.AddTail(p);
  }
}

void MergeStitchPositions(const StitchPointList& stitches, const DesignPointList& points, StitchPointList& out) {
  POSITION s = stitches.GetHeadPosition();
  POSITION p = points.GetHeadPosition();
  while (s && p) {
    tagSTITCH_PT stitch = stitches.GetNext(s);
    const tagsu_dPOINT& place = points.GetNext(p);
    stitch.x = place.x;
    stitch.y = place.y;
    out.AddTail(stitch);
  }
}

}  // namespace kuv::regionfill
