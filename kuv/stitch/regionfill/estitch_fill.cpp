#include "kuv/stitch/regionfill/estitch_fill.h"

#include <cmath>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/estitch_rhinestones.h"
#include "kuv/stitch/regionfill/estitch_stages.h"
#include "kuv/stitch/regionfill/fill_frame.h"
#include "kuv/stitch/regionfill/scan_crossings.h"

namespace kuv::regionfill {

int FillRegionEStitch(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& context,
                      const tagStitchParamBlock& parm, StitchPointList& out) {
  const double spacing = parm.m_EStitch.m_dSpacing * 10;
  // A spacing read from a file that is not positive and finite would lay lines for ever.
  if (!(spacing > 0) || !std::isfinite(spacing)) return 0;
  {
    FillWorkSet work(region);
    GatherLineFillContours(outline, region, work);
    GatherDirectionLine(outline, work.direction, region);
    EFrame frame{};
    MakeEStitchFrame(work.outer, work.direction, frame);
    LayEStitchLines(frame, work.direction, work.scanPoints, work.scanRuns, spacing);
    CrossEStitchLines(work.outer, work.Holes(), work.scanPoints, work.scanRuns);
    LayLineFillRows(work);
    OutputEStitchRuns(out, work.runs, parm);
  }
  if (context.m_RhinestoneSchemes.m_bOn) PlaceRegionRhinestones(region, context, out);
  return 0;
}

}  // namespace kuv::regionfill
