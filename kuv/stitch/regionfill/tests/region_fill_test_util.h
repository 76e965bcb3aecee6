// A region fill's inputs for the driver and entry tests: the square with two holes (or another square region)
// with a fill direction, default parameter blocks and the output list.
#pragma once

#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/tests/square_region_test_util.h"

namespace kuv::regionfill::test {

struct FillInputs {
  SquareRegion square;
  RegionOutline outline;
  tagEffectParamBlock effects;
  tagStitchParamBlock block;
  StitchPointList output;

  explicit FillInputs(const SquareRegion& region = SquareWithTwoHoles(), double degrees = 0) : square(region) {
    const double a = degrees * 3.141592653589793 / 180;
    outline.AddGroup(kGroupDirectionLine, {{0, 0}, {100 * std::cos(a), 100 * std::sin(a)}});
    square.AddTo(outline);
  }

  std::vector<tagxypoint> Points() const {
    std::vector<tagxypoint> points;
    for (const tagSTITCH_PT& s : output) points.push_back({s.x, s.y});
    return points;
  }
  // Whether every needle point lies in the region, an edge counting as in.
  bool AllInside() const {
    for (const tagSTITCH_PT& s : output) {
      if (!square.Contains(s.x, s.y)) return false;
    }
    return true;
  }
};

// A needle point at (x, y) of the type.
inline tagSTITCH_PT NeedleAt(double x, double y, BYTE type = 0) {
  tagSTITCH_PT s;
  s.x = x;
  s.y = y;
  s.role = type;
  return s;
}

}  // namespace kuv::regionfill::test
