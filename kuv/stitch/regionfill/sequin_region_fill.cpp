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
  SequinFillDuanRows rows;
  if (region.box.started) {
    // Rows run across the turned frame from its top edge down.
    const TurnedFrame frame = TurnFillFrame(region.box, -fillAngle * kPi / 180, true);
    const std::vector<IntegerRow> lines =
        LayFrameRows(frame.highLeft, frame.lowLeft, frame.highRight, frame.lowRight, pitch);
    const RowCrossingFinder finder(region.contours, lines);
    std::vector<CPoint> crossings;
    for (size_t k = 0; k < lines.size(); ++k) {
      finder.Find(k, crossings);
      SortCrossingsForAngle(crossings, fillAngle);
      SequinFillDuanArray row;
      PairRowCrossings(crossings, rows.empty(), [&](const CPoint& low, const CPoint& high) {
        tagSequinFillDuan segment;
        segment.x1 = low.x;
        segment.y1 = low.y;
        segment.x2 = high.x;
        segment.y2 = high.y;
        segment.row = INT(k);
        row.Add(segment);
      });
      if (row.GetSize() > 0) rows.push_back(std::move(row));
    }
  }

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
