#include "kuv/stitch/regionfill/towel_fill.h"

#include <cmath>

#include "kuv/geometry/fills/region_line_fill.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/estitch_stages.h"
#include "kuv/stitch/regionfill/fill_frame.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/run_laying.h"
#include "kuv/stitch/regionfill/run_output.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/scan_lines.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

// The internal codes of a towel stretch's start and end (stored 13 and 14).
constexpr INT kTowelStretchStart = 22;
constexpr INT kTowelStretchEnd = 23;
// A loop point closer than this to the row's start is not laid.
constexpr double kLoopClearance = 1;
// How far the lines reach past the box.
constexpr double kLineOverhang = 10;

bool IsUsableLength(double length) { return length > 0 && std::isfinite(length); }

void WriteCoded(StitchPointList& output, su_CalcPoint point, INT code) {
  point.funcCode = code;
  AppendStitchPoint(output, point);
}
// The plain point at the distance from a towards b, a and b being `length` apart.
su_CalcPoint Toward(const su_CalcPoint& a, const su_CalcPoint& b, double distance, double length) {
  return CalcPointAt(a.x + (b.x - a.x) * distance / length, a.y + (b.y - a.y) * distance / length);
}

void WriteTowelRow(const su_CalcPoint& b, const su_CalcPoint& c, double stitchLength, double towelLength,
                   StitchPointList& output) {
  const double d = std::hypot(c.x - b.x, c.y - b.y);
  AppendStitchPoint(output, b);
  const double chain = std::ceil(d / stitchLength);
  CheckAddedCount(chain);
  for (int j = 1; j < int(chain); ++j) AppendStitchPoint(output, Toward(b, c, j * d / chain, d));
  AppendStitchPoint(output, CalcPointAt(c.x, c.y));
  WriteCoded(output, c, kTowelStretchStart);
  CheckAddedCount(d / towelLength);
  for (double h = towelLength; h < d && d - h >= kLoopClearance; h += towelLength)
    AppendStitchPoint(output, Toward(c, b, h, d));
  AppendStitchPoint(output, b);
  WriteCoded(output, b, kTowelStretchEnd);
}

}  // namespace

void LayTowelLines(const su_CalcBox& box, su_CalcList& points, su_CalcList& spans, double spacing) {
  if (!(box.max.x - box.min.x > 0)) return;
  // The lines are scan lines along the reference line at the box's left edge, laid along its lower edge.
  OwnedCalcList<> reference;
  AppendPointCopy(reference.list, CalcPointAt(box.min.x, box.min.y - kLineOverhang));
  AppendPointCopy(reference.list, CalcPointAt(box.min.x, box.max.y + kLineOverhang));
  FillFrame base{};
  base[1] = CalcPointAt(box.min.x, box.min.y);
  base[0] = CalcPointAt(box.max.x, box.min.y);
  LayScanLinesFromBase(base, reference.list, points, spans, spacing);
}

void OutputTowelRuns(const tagStitchParamBlock& parm, StitchPointList& output, const su_CalcList& runs) {
  const double stitchLength = parm.m_Towel.m_dStitchLength * 10;
  const double towelLength = parm.m_Towel.m_dTowelLength * 10;
  if (!IsUsableLength(stitchLength) || !IsUsableLength(towelLength)) return;
  for (const su_CalcNode* node = runs.head; node; node = node->next) {
    const su_StitchRun& run = RunOf(node);
    if (!run.first || !run.last) continue;
    if (IsRowRun(run)) {
      WriteTowelRow(*PointOf(run.first), *PointOf(run.last), stitchLength, towelLength, output);
      continue;
    }
    for (const su_CalcNode* at = run.first; at; at = at->next) {
      AppendStitchPoint(output, *PointOf(at));
      if (at == run.last) break;
    }
  }
}

int FillRegionTowel(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock&,
                    const tagStitchParamBlock& parm, StitchPointList& out) {
  const tagTowelParm& towel = parm.m_Towel;
  if (towel.m_nNewTowel) {
    LineFillValues values;
    LineFillValuesOf(parm, kLineFillTowel, values);
    // The line fill replaces what its list holds; this entry keeps what the output held.
    StitchPointList filled;
    LineFillContext context;
    const int result = FillRegionWithLineValues(filled, context, outline, region.m_GroupInfo, values, kLineFillTowel);
    out.AddTail(&filled);
    return result;
  }
  // Lengths read from a file that are not positive and finite would divide by zero or loop for ever.
  if (!IsUsableLength(towel.m_dStitchLength * 10) || !IsUsableLength(towel.m_dTowelLength * 10)) return 0;
  FillWorkSet work(region);
  GatherLineFillContours(outline, region, work);
  su_CalcBox box;
  GetFlattenedBox(work.outer, box);
  LayTowelLines(box, work.scanPoints, work.scanRuns, towel.m_dSpacing * 10);
  CrossEStitchLines(work.outer, work.Holes(), work.scanPoints, work.scanRuns);
  LayLineFillRows(work);
  OutputTowelRuns(parm, out, work.runs);
  return 0;
}

}  // namespace kuv::regionfill
