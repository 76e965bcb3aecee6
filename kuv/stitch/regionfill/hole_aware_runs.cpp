#include "kuv/stitch/regionfill/hole_aware_runs.h"

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/block_building.h"
#include "kuv/stitch/regionfill/block_links.h"
#include "kuv/stitch/regionfill/block_merging.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/contour_walks.h"
#include "kuv/stitch/regionfill/crossing_numbering.h"
#include "kuv/stitch/regionfill/driver_routines.h"
#include "kuv/stitch/regionfill/fill_work.h"
#include "kuv/stitch/regionfill/hole_aware_order.h"
#include "kuv/stitch/regionfill/hole_contacts.h"
#include "kuv/stitch/regionfill/motif_rows.h"
#include "kuv/stitch/regionfill/order_rows.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/row_choice.h"
#include "kuv/stitch/regionfill/run_end_passes.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/scan_lines.h"
#include "kuv/stitch/regionfill/start_end_rows.h"

namespace kuv::regionfill {

namespace {

// The blocks of the crossing rows (su_CalcSpan over the numbered crossings), merged, outlined, with their hole
// contacts, the start and end rows, and their hole-aware order.
void OrderRowBlocks(FillWorkSet& work) {
  BuildFillBlocksFromRows(work.scanRuns, work.blocks);
  MergeStackedBlocks(work.blocks);
  DropIsolatedBlocks(work.blocks);
  CollectHoleContacts(work.blocks);
  BuildPairOutlines(work.blocks);
  FindStartEndRows(work.blocks, work.startPoint, work.endPoint, work.startRow, work.endRow);
  BuildHoleAwareFillOrder(work.blocks, work.order, work.startRow);
}

}  // namespace

void LayMotifRegionRuns(const DesignPointList& outline, su_CalcList& motif, const tagGroupParamBlock& region,
                        const tagEffectParamBlock& effects, const tagStitchParamBlock& block, su_CalcList& direction,
                        su_CalcList& points, su_CalcList& runs) {
  const double rowSpacing = block.m_Motif.m_dRowSpacing * 10;
  if (rowSpacing < 0) return;
  const double rowShift = block.m_Motif.m_dSizeY * 10;
  FillWorkSet work(region);
  work.AllocateHoles(CountHoleGroups(region));
  GatherClosedContours(outline, region, work.outer, work.Holes());
  IndexContours(work.outer, work.Holes());
  ComputeFillFrame(work.outer, direction, work.frame, 1);

  OwnedCalcList<> pointsA;
  OwnedCalcList<su_CalcSpan> linesA;
  OwnedCalcList<> pointsB;
  OwnedCalcList<su_CalcSpan> linesB;
  LayScanLinesShifted(work.frame, direction, pointsA.list, linesA.list, rowSpacing, 0);
  LayScanLinesShifted(work.frame, direction, pointsB.list, linesB.list, rowSpacing, rowShift);
  OwnedCalcList<> rowPoints;
  OwnedCalcList<su_CalcSpan> rows;
  ChooseRowSet(linesA.list, linesB.list, work.outer, work.Holes(), work.scanPoints, work.scanRuns, rowPoints.list,
               rows.list);
  NumberCrossings(work.Holes(), work.scanPoints, work.outer);
  OrderRowBlocks(work);
  LinkHoleAwareOrder(work.blocks, work.startRow, work.order);

  OwnedCalcList<> orderPoints;
  OwnedCalcList<su_StitchRun> orderRuns;
  LayOrderRowsMotif(work.order, orderPoints.list, orderRuns.list);
  LayMotifRows(direction, outline, region, motif, work.outer, work.Holes(), rowPoints.list, rows.list, orderRuns.list,
               points, runs, block);

  DensifyContoursForRuns(work.outer, work.Holes());
  JoinRunsAlongContours(runs, work.outer, work.Holes(), orderRuns.list, points);
  AddLeadRuns(runs, work.outer, work.Holes(), work.startRow, work.endRow, points);
  if (effects.m_Compensate.m_bOn) ExtendRunEnds(effects, runs);
}

void LayGridLayerRuns(const DesignPointList& outline, const tagGroupParamBlock& region, GridLayer& layer) {
  const double rowSpacing = layer.block.m_Grid.m_dSpacing * 10;
  if (rowSpacing < 0) return;
  FillWorkSet work(region);
  if (layer.fromGivenStart) work.startPoint = layer.start;
  work.AllocateHoles(CountHoleGroups(region));
  GatherContours(outline, region, work.outer, work.Holes());
  IndexContours(work.outer, work.Holes());
  ComputeFillFrame(work.outer, layer.direction, work.frame, 1);
  LayScanLinesChecked(work.frame, layer.direction, work.scanPoints, work.scanRuns, rowSpacing);
  CrossScanLines(work.outer, work.Holes(), work.scanPoints, work.scanRuns);
  NumberCrossings(work.Holes(), work.scanPoints, work.outer);
  OrderRowBlocks(work);
  LinkHoleAwareOrderGrid(work.blocks, work.startRow, work.order, work.outer, work.Holes());
  LayOrderRows(work.order, layer.points, layer.runs);
  if (layer.toEndPoint) RunToEndPoint(work.outer, layer.runs, work.Holes(), work.endRow, layer.points);
  if (layer.effects.m_Compensate.m_bOn) ExtendRunEnds(layer.effects, layer.runs);
}

}  // namespace kuv::regionfill
