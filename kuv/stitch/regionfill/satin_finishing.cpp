#include "kuv/stitch/regionfill/satin_finishing.h"

#include <cmath>
#include <memory>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/run_laying.h"
#include "kuv/stitch/regionfill/run_operations.h"

namespace kuv::regionfill {

namespace {

// Beyond this length a middle row is laid under the ends of the earlier row.
constexpr double kLongestPlainMiddleRow = 5;

bool SameBlock(const su_StitchRun& q, const su_StitchRun& r) {
  return q.blockId >= 0 && r.blockId >= 0 && q.blockId == r.blockId;
}

su_CalcPoint Midpoint(const su_CalcNode* a, const su_CalcNode* b) {
  return CalcPointAt((PointOf(a)->x + PointOf(b)->x) / 2, (PointOf(a)->y + PointOf(b)->y) / 2);
}

}  // namespace

int FinishSatinRuns(const tagStitchParamBlock& block, su_CalcList& runs, su_CalcList& points,
                    const MidpointRegionTest* region) {
  switch (block.m_Satin.m_byTipType) {
    case kSatinFinishStaggered: StaggerSatinRowEnds(runs); break;
    case kSatinFinishMiddleRows: InsertSatinMiddleRows(points, runs); break;
    case kSatinFinishAlternating: AlternateSatinRows(runs); break;
    default: break;
  }
  const double step = block.m_InnerLine.m_dRunLength * 10;
  for (su_CalcNode* node = runs.head; node; node = node->next)
    if (RunOf(node).kind == kRunTravel) ResampleRun(step, RunOf(node), points, region);
  return 1;
}

void StaggerSatinRowEnds(su_CalcList& runs) {
  for (su_CalcNode* node = runs.head; node && node->next; node = node->next) {
    su_StitchRun& q = RunOf(node);
    const su_StitchRun& r = RunOf(node->next);
    if (q.kind != kRunRow || !SameBlock(q, r) || !q.last || !r.last) continue;
    su_CalcPoint& end = *PointOf(q.last);
    end.x = (end.x + PointOf(r.last)->x) / 2;
    end.y = (end.y + PointOf(r.last)->y) / 2;
  }
}

void InsertSatinMiddleRows(su_CalcList& points, su_CalcList& runs) {
  for (su_CalcNode* node = runs.head; node && node->next;) {
    su_CalcNode* const next = node->next;
    const su_StitchRun& q = RunOf(node);
    const su_StitchRun& r = RunOf(next);
    if (SameBlock(q, r) && q.first && q.last && r.first && r.last) {
      su_CalcPoint a = Midpoint(q.first, r.first);
      su_CalcPoint o = Midpoint(q.last, r.last);
      if (std::hypot(a.x - o.x, a.y - o.y) > kLongestPlainMiddleRow) {
        const su_CalcPoint lineA = a;
        const su_CalcPoint lineO = o;
        FootOfPerpendicular(o, lineO, lineA, *PointOf(q.first));
        FootOfPerpendicular(a, lineO, lineA, *PointOf(q.last));
      }
      su_CalcNode* first = InsertPointCopyAfter(q.last, points, a);
      su_CalcNode* last = InsertPointCopyAfter(first, points, o);
      auto middle = std::make_unique<su_StitchRun>();
      middle->first = first;
      middle->last = last;
      middle->forward = 0;
      CalcListInsertAfter(node, runs, middle.get());
      middle.release();
    }
    node = next;
  }
}

int AlternateSatinRows(su_CalcList& runs) {
  int count = 0;
  for (su_CalcNode* node = runs.head; node; node = node->next) {
    su_StitchRun& run = RunOf(node);
    if (run.kind != kRunRow) continue;
    run.forward = count % 2 == 1 ? 1 : 0;
    ++count;
  }
  return 1;
}

}  // namespace kuv::regionfill
