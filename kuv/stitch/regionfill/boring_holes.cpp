#include "kuv/stitch/regionfill/boring_holes.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/boring_steps.h"
#include "kuv/stitch/regionfill/integer_rows.h"
#include "kuv/stitch/regionfill/segment_runs.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv::regionfill {

namespace {

// Crossings closer than this in both x and y (0.05 mm) are one.
constexpr long long kSameCrossing = 5;

bool Near(const CPoint& a, const CPoint& b) {
  return std::llabs((long long)a.x - b.x) < kSameCrossing && std::llabs((long long)a.y - b.y) < kSameCrossing;
}

// The segments of an ordered row: its two crossings as they stand, or pairs with the lower point first.
TowelDuanArray RowSegments(const std::vector<CPoint>& crossings) {
  TowelDuanArray row;
  if (crossings.size() == 2) {
    row.Add(SegmentBetween<tagTowelDuan>(crossings[0], crossings[1]));
    return row;
  }
  for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
    const CPoint& a = crossings[i];
    const CPoint& b = crossings[i + 1];
    row.Add(b.y < a.y ? SegmentBetween<tagTowelDuan>(b, a) : SegmentBetween<tagTowelDuan>(a, b));
  }
  return row;
}

}  // namespace

void MergeNearCrossings(std::vector<CPoint>& crossings) {
  std::vector<CPoint> kept;
  kept.reserve(crossings.size());
  for (size_t i = 0; i < crossings.size(); ++i) {
    const auto earlier = crossings.begin() + std::ptrdiff_t(i);
    if (std::none_of(crossings.begin(), earlier, [&](const CPoint& p) { return Near(p, crossings[i]); }))
      kept.push_back(crossings[i]);
  }
  crossings.swap(kept);
}

int PrepareChongKongFill(const DesignPointList& outline, const tagGroupParamBlock& groups,
                         const tagEffectParamBlock& context, const tagStitchParamBlock& parm, StitchPointList& out) {
  if (!BoringSettingsUsable(parm.m_ChongKong)) return 0;
  const BoringSteps steps = BoringStepsOf(parm.m_ChongKong);
  const IntegerRowContours region = GatherIntegerRowContours(outline, groups);

  // Rows across the turned frame from its lower edge up; the row along its upper edge is never laid. At angle 0
  // the frame keeps the box's own height. Without contours the frame is a point and there are no rows.
  const TurnedFrame frame = TurnFillFrame(region.box, -steps.angle * kPi / 180, steps.angle != 0);
  const std::vector<IntegerRow> lines =
      LayFrameRows(frame.lowLeft, frame.highLeft, frame.lowRight, frame.highRight, steps.rowPitch);
  const RowCrossingFinder finder(region.contours, lines);
  const bool reversed = steps.angle > 180 && steps.angle <= 270;
  TowelDuanRows rows;
  std::vector<CPoint> crossings;
  for (size_t k = 0; k < lines.size(); ++k) {
    finder.Find(k, crossings);
    MergeNearCrossings(crossings);
    if (crossings.size() < 2) continue;
    SortCrossingsForAngle(crossings, steps.angle);
    if (reversed) std::reverse(crossings.begin(), crossings.end());
    rows.push_back(RowSegments(crossings));
  }

  BYTE flag = steps.angle > 180 ? 1 : 0;
  WalkRowBlocks(
      rows,
      [&](size_t first, size_t last) {
        StitchRunRowBlock(flag, rows, out, first, last, steps.pointStep);
        flag = !flag;
      },
      [&](size_t k) {
        StitchRunSegment(out, rows[k][0], flag, steps.pointStep);
        flag = !flag;
      });
  if (!out.IsEmpty()) PostProcessStitchList(out, context);
  return 0;
}

}  // namespace kuv::regionfill
