#include "kuv/stitch/regionfill/estitch_stages.h"

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/block_links.h"
#include "kuv/stitch/regionfill/block_rows.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/driver_routines.h"
#include "kuv/stitch/regionfill/driver_stages.h"
#include "kuv/stitch/regionfill/run_laying.h"
#include "kuv/stitch/regionfill/run_output.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/scan_lines.h"

namespace kuv::regionfill {

namespace {

constexpr BYTE kTravelPointType = 3;

}  // namespace

void MakeEStitchFrame(const su_CalcList& outer, su_CalcList& direction, EFrame& frame) {
  if (!outer.head || !direction.head) return;
  bool folded = false;
  FoldedFillAngle(direction, folded);
  FillFrame fill{};
  ComputeFillFrame(outer, direction, fill, 0);
  frame = {fill[1], fill[0], fill[3], fill[2], fill[kFrameCentre]};
  ReplaceDirectionLine(direction, folded ? frame[0] : frame[1], folded ? frame[2] : frame[3]);
}

void LayEStitchLines(const EFrame& frame, const su_CalcList& direction, su_CalcList& points, su_CalcList& spans,
                     double spacing) {
  if (!direction.head) return;
  // The scan lines laid from the base edge are these lines, the E frame's corner 1 standing where the fill frame's
  // does.
  LayScanLinesFromBase(frame, direction, points, spans, spacing);
}

void GatherLineFillContours(const DesignPointList& outline, const tagGroupParamBlock& region, FillWorkSet& work) {
  work.AllocateHoles(CountHoleGroups(region));
  GatherContours(outline, region, work.outer, work.Holes());
  IndexContours(work.outer, work.Holes());
}

void LayLineFillRows(FillWorkSet& work) {
  OrderCrossingBlocks(work, true, false);
  LinkTreeOrder(TreeLinkForm::kSatin, work.tree, work.startRow, work.links, work.blocks, work.order);
  LayBlockRowsByMidpoints(work.blocks, work.endRow, work.order, work.points, work.runs);
}

void OutputEStitchRuns(StitchPointList& output, const su_CalcList& runs, const tagStitchParamBlock& block) {
  const int count = block.m_EStitch.m_byRunCount;
  for (const su_CalcNode* node = runs.head; node; node = node->next) {
    const su_StitchRun& run = RunOf(node);
    if (!run.first || !run.last) continue;
    if (!IsRowRun(run)) {
      for (const su_CalcNode* at = run.first; at; at = at->next) {
        AppendStitchPoint(output, *PointOf(at));
        if (run.kind == kRunTravel) output.GetTail().role = kTravelPointType;
        if (at == run.last) break;
      }
      continue;
    }
    const su_CalcPoint& p = *PointOf(run.first);
    AppendStitchPoint(output, p);
    AppendStitchPoint(output, *PointOf(run.last));
    AppendStitchPoint(output, p);
    const su_StitchRun* next = node->next ? &RunOf(node->next) : nullptr;
    if (!next || !IsRowRun(*next) || !next->first || count < 2) continue;
    const su_CalcPoint& n = *PointOf(next->first);
    for (int v = 1; v < count; ++v)
      AppendStitchPoint(output, CalcPointAt(p.x + v * (n.x - p.x) / count, p.y + v * (n.y - p.y) / count));
  }
}

}  // namespace kuv::regionfill
