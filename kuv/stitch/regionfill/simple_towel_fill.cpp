#include "kuv/stitch/regionfill/simple_towel_fill.h"

#include <cstdlib>
#include <vector>

#include "kuv/cad/round.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/work_limits.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv::regionfill {

namespace {

constexpr double kRowAngle = 90;  // crossings of a vertical row ordered from the top down

double Clamp(double value, double low, double lowResult, double high) {
  if (value < low) return lowResult;
  return value > high ? high : value;
}

// Whole steps of `step` for a length, rounded; none for a step that is not positive.
int StepCount(double length, double step) {
  if (!(step > 0)) return 0;
  const double count = length / step;
  CheckAddedCount(count);
  return RoundToInt(count);
}

// y2 - i step for i = 1 ... count - 1, ending before the first value below y1.
std::vector<double> DownSteps(double y1, double y2, double step, int count) {
  std::vector<double> ys;
  for (int i = 1; i < count; ++i) {
    const double y = y2 - i * step;
    if (y < y1) break;
    ys.push_back(y);
  }
  return ys;
}

void Append(StitchPointList& out, double x, double y, int funcCode = 0) {
  tagSTITCH_PT point = NeedlePointAt(x, y);
  if (funcCode) SetStitchFuncCode(&point, funcCode);
  out.AddTail(point);
}

}  // namespace

SimpleTowelSteps SimpleTowelStepsOf(const tagSimpleTowelParm& parm) {
  const double spacing = Clamp(parm.m_dSpacing, 0.1, 0.01, 7.5);
  const double towelLength = parm.m_dTowelLength < 0.01 ? 0.01 : parm.m_dTowelLength;
  const double offset = Clamp(parm.m_dOffset, 0.01, 0.01, 7.5);
  SimpleTowelSteps steps;
  steps.rowPitch = 10 * spacing;
  steps.towelStep = 10 * towelLength;
  steps.loopStep = 10 * parm.m_dOffset;
  steps.sideShift = 10 * (spacing - offset);
  steps.mode = parm.m_bSequin ? kTowelSequinRuns : kTowelLoopRuns;
  return steps;
}

void StitchTowelSegment(BYTE flag, BYTE mode, const tagTowelDuan& segment, StitchPointList& out, double loopStep,
                        double towelStep, double sideShift) {
  const double length = double(std::llabs((long long)segment.y2 - segment.y1) / 10);
  const int plainCount = StepCount(length, towelStep);
  const double x1 = segment.x1 / 10.0, y1 = segment.y1 / 10.0;
  const double x2 = segment.x2 / 10.0, y2 = segment.y2 / 10.0;
  const std::vector<double> plain = DownSteps(y1, y2, towelStep, plainCount);

  if (mode == kTowelSequinRuns) {
    Append(out, x2, y2, kTowelStretchStart);
    for (double y : plain) out.AddTail(SequinDropAt(x1, y, 1));
    Append(out, x1, y1, kTowelStretchEnd);
    Append(out, x1 + sideShift, y1);
    for (int i = plainCount - 2; i >= 0; --i) Append(out, x1 + sideShift, y2 - i * towelStep);
    return;
  }

  const int loopCount = StepCount(length, loopStep);
  const std::vector<double> loop = DownSteps(y1, y2, loopStep, loopCount);
  if (flag) {
    Append(out, x1, y1);
    for (auto y = plain.rbegin(); y != plain.rend(); ++y) Append(out, x1, *y);
    Append(out, x2, y2);
    if (loopCount == 0) return;
    Append(out, x2, y2, kTowelStretchStart);
    for (double y : loop) Append(out, x1, y);
    Append(out, x1, y1, kTowelStretchEnd);
    return;
  }
  Append(out, x2, y2);
  for (double y : plain) Append(out, x1, y);
  Append(out, x1, y1);
  if (loopCount == 0) return;
  Append(out, x1, y1, kTowelStretchStart);
  for (auto y = loop.rbegin(); y != loop.rend(); ++y) Append(out, x1, *y);
  Append(out, x2, y2, kTowelStretchEnd);
}

void StitchTowelRowBlock(BYTE flag, BYTE mode, const TowelDuanRows& rows, StitchPointList& out, size_t first,
                         size_t last, double loopStep, double towelStep, double sideShift) {
  SweepRowBlock(rows, first, last, [&](size_t row, INT_PTR index) {
    StitchTowelSegment(flag, mode, rows[row][index], out, loopStep, towelStep, sideShift);
    flag = !flag;
  });
}

int FillRegionSimpleTowel(const DesignPointList& outline, const tagGroupParamBlock& groups,
                          const tagEffectParamBlock& context, const tagStitchParamBlock& parm, StitchPointList& out) {
  const tagSimpleTowelParm& towel = parm.m_SimpleTowel;
  if (!AllFinite({towel.m_dSpacing, towel.m_dTowelLength, towel.m_dOffset})) return 0;
  const SimpleTowelSteps steps = SimpleTowelStepsOf(towel);
  const IntegerRowContours region = GatherIntegerRowContours(outline, groups);

  // Vertical rows from the leftmost point; the last may lie beyond the rightmost.
  const RowFillBox& box = region.box;
  const double count = (box.maxX - box.minX) / steps.rowPitch;
  CheckAddedCount(count);
  const int n = RoundToInt(count);
  const int bottom = RoundToInt(10 * box.minY), top = RoundToInt(10 * box.maxY);
  std::vector<IntegerRow> lines(size_t(n) + 1);
  for (int k = 0; k <= n; ++k) {
    const int x = RoundToInt(10 * (box.minX + k * steps.rowPitch));
    lines[size_t(k)] = {CPoint(x, bottom), CPoint(x, top)};
  }
  const TowelDuanRows rows = PairedRows<tagTowelDuan>(region, lines, kRowAngle, true);

  BYTE flag = 0;
  WalkRowBlocks(
      rows,
      [&](size_t first, size_t last) {
        StitchTowelRowBlock(flag, steps.mode, rows, out, first, last, steps.loopStep, steps.towelStep,
                            steps.sideShift);
      },
      [&](size_t k) {
        StitchTowelSegment(flag, steps.mode, rows[k][0], out, steps.loopStep, steps.towelStep, steps.sideShift);
        flag = !flag;
      });
  if (!out.IsEmpty()) PostProcessStitchList(out, context);
  return 0;
}

}  // namespace kuv::regionfill
