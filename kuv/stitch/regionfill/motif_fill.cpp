#include "kuv/stitch/regionfill/motif_fill.h"

#include <cmath>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/fill_frame.h"
#include "kuv/stitch/regionfill/hole_aware_runs.h"
#include "kuv/stitch/regionfill/inlay_runs.h"
#include "kuv/stitch/regionfill/motif_outline.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_list_conversions.h"
#include "kuv/stitch/regionfill/run_output.h"
#include "kuv/stitch/regionfill/short_stitches.h"

namespace kuv::regionfill {

namespace {

// The largest motif size taken, in design units: far beyond any region.
constexpr double kLargestMotifSize = 1e8;

// A motif size in design units, rounded; false when the size is out of all reason.
bool MotifSize(double millimetres, int& size) {
  const double units = std::floor(millimetres * 10 + 0.5);
  if (!(std::fabs(units) <= kLargestMotifSize)) return false;
  size = int(units);
  return true;
}

}  // namespace

int FillRegionMotif(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& context,
                    const tagStitchParamBlock& parm, StitchPointList& out) {
  const tagMotifParm& motif = parm.m_Motif;
  int width = 0;
  int height = 0;
  if (motif.m_byMode <= 1 && MotifSize(motif.m_dSizeX, width) && MotifSize(motif.m_dSizeY, height)) {
    DesignPointList flat;
    BuildMotifOutline(parm, flat);
    StitchPointList stitches;
    AppendAllPointsAsStitches(flat, stitches);
    FitStitchListToBox(width, height, stitches);
    OwnedCalcList<tagSTITCH_PT> copies;
    StitchListToPtrList(stitches, copies.list);
    RunMotifDriver(outline, region, context, parm, copies.list, out);
  }
  RemoveShortStitches(out, kMotifShortStitch);
  return 0;
}

void RunMotifDriver(const DesignPointList& outline, const tagGroupParamBlock& region,
                    const tagEffectParamBlock& context, const tagStitchParamBlock& parm, const su_CalcList& motif,
                    StitchPointList& out) {
  OwnedCalcList<> motifPoints;
  StitchPtrListToPointList(motifPoints.list, motif);
  OwnedCalcList<> direction;
  GatherDirectionLine(outline, direction.list, region);
  OwnedCalcList<> points;
  OwnedCalcList<su_StitchRun> runs;
  LayMotifRegionRuns(outline, motifPoints.list, region, context, parm, direction.list, points.list, runs.list);
  WriteRunsToStitchList(out, runs.list);
}

}  // namespace kuv::regionfill
