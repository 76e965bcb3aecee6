#include "kuv/stitch/regionfill/texture_stages.h"

#include <cmath>

#include "kuv/geometry/paths/stitch_resampling.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/needle_grid.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_list_conversions.h"
#include "kuv/stitch/regionfill/run_operations.h"
#include "kuv/stitch/regionfill/span_operations.h"
#include "kuv/stitch/regionfill/texture_outline.h"
#include "kuv/stitch/regionfill/texture_rows.h"

namespace kuv::regionfill {

namespace {

constexpr double kOnGrid = 0.001;

// A size x 10 as whole units; one beyond the int range is no size.
INT WholeUnits(double size) {
  const double units = std::trunc(size * 10);
  return std::isfinite(units) && std::fabs(units) < 2147483647.0 ? INT(units) : 0;
}

// The needles of one row run F-E on the grid, inserted in order from F to E.
void PlaceRowGrid(su_StitchRun& run, su_CalcList& points, const su_CalcPoint& origin, double step, double shift) {
  const RowFrame frame(*PointOf(run.first), *PointOf(run.last), RowAngle(run), origin);
  const double u = TextureRowShift(run.rowIndex, shift, step);
  const double start = TextureGridStart(frame.l1, frame.l2, u, step);
  const bool ascending = frame.l2 > frame.l1;
  const double w = run.forward ? frame.w2 : frame.w1;
  CheckGridWalk(start, frame.l2, step);
  su_CalcNode* after = run.first;
  for (long k = 0;; ++k) {
    const double b = ascending ? start + double(k) * step : start - double(k) * step;
    if (ascending ? !(b < frame.l2) : !(b > frame.l2)) break;
    if (run.forward)
      after = InsertPointCopyAfter(after, points, frame.At(b, w));
    else
      InsertNeedleBeforeLast(run, points, frame.At(b, w));
  }
}

}  // namespace

double TextureRowShift(INT row, double shift, double step) {
  const double d = double(row / 2) * 2 * shift + (row % 2 != 0 ? shift : 0);
  return ShiftWithinStep(d, step);
}

double TextureGridStart(double from, double to, double shift, double step) {
  const bool ascending = to > from;
  if (from >= 0) {
    const double x = (from - step + shift) / step;
    if (x < 0) return ascending ? step - shift : -shift;
    const double m = std::trunc(x);
    if (std::fabs(x - m) < kOnGrid) return from;
    return (m + (ascending ? 2 : 1)) * step - shift;
  }
  const double y = (from + shift) / step;
  if (y > 0) return ascending ? step - shift : -shift;
  const double m = std::trunc(y);
  if (std::fabs(y - m) < kOnGrid) return from;
  return (m + (ascending ? 0 : -1)) * step - shift;
}

int PlaceTextureNeedles(std::span<const su_CalcPoint, 3> referencePoints, su_CalcList& points, su_CalcList& runs,
                        BYTE rowMode, double step, double travelStep, double shift, const MidpointRegionTest* region) {
  su_CalcPoint origin;
  origin.x = referencePoints[1].x;
  origin.y = referencePoints[0].y;
  // Without a usable step there is no grid, as in row mode 0; travel is still divided.
  const bool grid = rowMode != 0 && step > 0 && std::isfinite(step) && std::isfinite(shift);
  for (su_CalcNode* node = runs.head; node; node = node->next) {
    su_StitchRun& run = RunAt(node);
    if (run.kind == kRunTravel) {
      ResampleRun(travelStep, run, points, region);
    } else if (grid && IsRow(run)) {
      PlaceRowGrid(run, points, origin, step, shift);
    }
  }
  return 1;
}

int HasSubtypeOneGroup(const GroupIndexList& groups) {
  for (const tagGROUP_INDEX& group : groups) {
    if (GroupLowByte(group) == 1) return 1;
  }
  return 0;
}

void LayTextureMotifs(const tagStitchParamBlock& block, const su_CalcList& outer, BYTE rowMode, su_CalcList& points,
                      su_CalcList& runs, const su_CalcList& direction, const FillFrame& frame) {
  const tagTextureParm& texture = block.m_Texture;
  DesignPointList joined;
  JoinPathPieces(joined, texture.m_Groups, texture.m_Points);
  DesignPointList flat;
  if (!joined.IsEmpty()) FlattenOutline(joined, joined.GetHeadPosition(), joined.GetTailPosition(), flat);
  FitPointsToBox(WholeUnits(texture.m_dSizeX), WholeUnits(texture.m_dSizeY), flat);
  OwnedCalcList<> motif;
  DesignListToPointList(motif.list, flat);

  const TextureLattice lattice{texture.m_dColumnSpacing, texture.m_dRowSpacing, texture.m_dRowOffset,
                               texture.m_dColumnOffset};
  LayTextureRows(points, runs, outer, direction, frame, motif.list, BYTE(HasSubtypeOneGroup(texture.m_Groups)), rowMode,
                 lattice);
  SortSpanPoints(runs);
}

}  // namespace kuv::regionfill
