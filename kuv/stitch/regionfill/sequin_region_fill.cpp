#include "kuv/stitch/regionfill/sequin_region_fill.h"

#include "kuv/model/editstate.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/integer_rows.h"
#include "kuv/stitch/regionfill/segment_runs.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv::regionfill {

int FillRegionSubtype6Pre(const tagDocEditState* object, const DesignPointList& outline,
                          const tagGroupParamBlock& groups, const tagEffectParamBlock& context, StitchPointList& out) {
  const tagSequinFillParm* settings = object ? object->m_pSequinFillParm : nullptr;
  if (!settings) return 0;
  const double angle = settings->SequinFillAngle;
  const double spacing = settings->SequinFillRowSpacing, sequinStep = settings->SequinFillColumnSpacing;
  if (!AllFinite({angle, spacing, sequinStep})) return 0;
  const double pitch = 10 * (spacing < 0.1 ? 0.01 : spacing > 50 ? 50 : spacing);
  const double step = 10 * (sequinStep < 0.01 ? 0.01 : sequinStep);
  const double fillAngle = NormalizeRowFillAngle(angle);

  const IntegerRowContours region = GatherIntegerRowContours(outline, groups);
  // Rows across the turned frame from its top edge down; without contours the frame is a point.
  const TurnedFrame frame = TurnFillFrame(region.box, -fillAngle * kPi / 180, true);
  const std::vector<IntegerRow> lines =
      LayFrameRows(frame.highLeft, frame.lowLeft, frame.highRight, frame.lowRight, pitch);
  const SequinFillDuanRows rows = PairedRows<tagSequinFillDuan>(region, lines, fillAngle, false);

  const SequinSchemeList& sizes = context.m_SequinSchemes.m_Schemes;
  const BYTE flag = fillAngle > 180 ? 1 : 0;
  WalkRowBlocks(
      rows,
      [&](size_t first, size_t last) { StitchSequinRowBlock(sizes, rows, out, first, last, flag, step); },
      [&](size_t k) { StitchSequinSegment(rows[k][0], out, sizes, flag, step); });
  if (!out.IsEmpty()) PostProcessStitchList(out, context);
  return 0;
}

}  // namespace kuv::regionfill
