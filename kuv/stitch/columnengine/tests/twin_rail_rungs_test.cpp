#include "kuv/stitch/columnengine/twin_rail_rungs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/model/parm/column_records.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using test::ExpectNear;
using test::Path;
using test::Pt;
using test::Xs;

DesignPointList Rail(double length, double y) { return Path({Pt(0, y), Pt(length, y)}); }

struct Rungs {
  DesignPointList first, second;
};

Rungs Fixed(double length, double spacing, bool halfStep) {
  Rungs r;
  PlaceTwinRailRungs(Rail(length, 0), Rail(length, 20), halfStep, r.first, false, nullptr, nullptr, spacing, r.second);
  return r;
}

TEST(PlaceTwinRailRungs, StepsBothRailsAtTheSpacing) {
  const Rungs r = Fixed(40, 10, false);
  ExpectNear(Xs(r.first), {0, 10, 20, 30, 40}, 1e-9);
  ExpectNear(Xs(r.second), {0, 10, 20, 30, 40}, 1e-9);
}

TEST(PlaceTwinRailRungs, APieceOfLessThanOneAndAHalfStepsGivesOnlyItsEnds) {
  const Rungs r = Fixed(14, 10, false);
  ExpectNear(Xs(r.first), {0, 14}, 1e-9);
  ExpectNear(Xs(r.second), {0, 14}, 1e-9);
}

TEST(PlaceTwinRailRungs, HalfStepsPutTheSecondRailHalfAStepBehind) {
  const Rungs r = Fixed(40, 10, true);
  ExpectNear(Xs(r.first), {0, 10, 20, 30, 40}, 1e-9);
  // No point at the start; the last round of two steps takes the quarter points; the end comes last.
  ExpectNear(Xs(r.second), {5, 15, 25, 35, 40}, 1e-9);
}

TEST(PlaceTwinRailRungs, DirectionListsWithoutBoundariesAreDividedEvenly) {
  Rungs r;
  const DesignPointList d1 = Rail(40, 0), d2 = Rail(40, 20);
  PlaceTwinRailRungs(Rail(40, 0), Rail(40, 20), false, r.first, false, &d1, &d2, 10, r.second);
  ExpectNear(Xs(r.first), {0, 10, 20, 30, 40}, 1e-9);
  ExpectNear(Xs(r.second), {0, 10, 20, 30, 40}, 1e-9);
}

TEST(PlaceTwinRailRungs, AnEmptyRailOrAnUnusableSpacingGivesNothing) {
  Rungs r;
  PlaceTwinRailRungs(DesignPointList{}, Rail(40, 20), false, r.first, false, nullptr, nullptr, 10, r.second);
  for (const double spacing : {0.0, -4.0, std::nan("")})
    PlaceTwinRailRungs(Rail(40, 0), Rail(40, 20), false, r.first, true, nullptr, nullptr, spacing, r.second);
  EXPECT_TRUE(r.first.IsEmpty());
  EXPECT_TRUE(r.second.IsEmpty());
}

TEST(PlaceTwinRailRungsAuto, AColumnNarrowerThanTheFirstWidthGetsTheFirstSpacing) {
  tagSatinParm satin;
  double widths[11], spacings[11];
  for (int i = 0; i < 11; ++i) {
    widths[i] = satin.m_dWidths[i] * 10;
    spacings[i] = satin.m_dWidthSpacings[i] * 10;
  }
  Rungs narrow;
  PlaceTwinRailRungsAuto(Rail(54, 0), Rail(54, 0.5), narrow.second, widths, spacings, false, narrow.first);
  ExpectNear(Xs(narrow.first), {0, 5.4, 10.8, 16.2, 21.6, 27, 32.4, 37.8, 43.2, 48.6, 54}, 1e-9);
  // 3 mm wide: the spacing of the 3.0 entry, 0.42 mm.
  Rungs wide;
  PlaceTwinRailRungsAuto(Rail(42, 0), Rail(42, 30), wide.second, widths, spacings, false, wide.first);
  EXPECT_EQ(wide.first.GetCount(), 11);
}

}  // namespace
}  // namespace kuv::columnengine
