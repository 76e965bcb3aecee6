#include "kuv/stitch/regionfill/row_needles.h"

#include <optional>

#include "kuv/stitch/regionfill/grid_needles.h"
#include "kuv/stitch/regionfill/needle_values.h"
#include "kuv/stitch/regionfill/point_list_operations.h"
#include "kuv/stitch/regionfill/pointed_needles.h"
#include "kuv/stitch/regionfill/random_needles.h"

namespace kuv::regionfill {

int PlaceRowNeedles(const su_CalcList& directionLine, const su_CalcList& outerContour, su_CalcList& points,
                    su_CalcList& runs, const tagStitchParamBlock& block, double travelLength,
                    std::span<const su_CalcPoint, 3> referencePoints, BYTE suppress,
                    std::span<const su_CalcList> holes) {
  NeedleValues values = ReadNeedleValues(block, travelLength, referencePoints, suppress);
  std::optional<MidpointRegionTest> region;
  if (outerContour.head) values.region = &region.emplace(outerContour, holes);
  if (values.tip > kTipPointed) return values.tip - 2;
  if (values.offset > kOffsetRandom) return 1;
  if (values.tip == kTipPointed) {
    PairPointedRows(runs);
    return PlacePointedNeedles(directionLine, outerContour, points, runs, values);
  }
  if (values.offset == kOffsetRandom)
    PlaceRandomNeedles(values, points, runs, false);
  else
    PlaceGridNeedles(values, points, runs);
  return 1;
}

}  // namespace kuv::regionfill
