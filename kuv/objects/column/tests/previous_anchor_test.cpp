#include "kuv/objects/column/previous_anchor.h"

#include <gtest/gtest.h>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Outline;
using test::Pt;

TEST(FindFirstMarkedPoint, WalksBackOverOtherKindsToACurveAnchor) {
  const DesignPointList path = Outline({Pt(0, 0), Pt(1, 0, kPointBezier), Pt(2, 1, kPointBezierControl),
                                        Pt(3, 1, kPointBezierControl), Pt(4, 0, kPointBezierInRun),
                                        Pt(5, 1, kPointBezierControl), Pt(6, 1, kPointBezierControl), Pt(7, 0)});
  tagsu_dPOINT out = Pt(-1, -1);
  EXPECT_EQ(FindFirstMarkedPoint(path, path.FindIndex(7), out), path.FindIndex(4));
  EXPECT_EQ(out.x, 4);
  EXPECT_EQ(FindFirstMarkedPoint(path, path.FindIndex(4), out), path.FindIndex(1));
  EXPECT_EQ(out.x, 1);

  out = Pt(-1, -1);
  EXPECT_EQ(FindFirstMarkedPoint(path, path.FindIndex(1), out), nullptr);  // a line point comes first
  EXPECT_EQ(FindFirstMarkedPoint(path, path.GetHeadPosition(), out), nullptr);
  const DesignPointList controls = Outline({Pt(0, 0, kPointBezierControl), Pt(1, 1)});
  EXPECT_EQ(FindFirstMarkedPoint(controls, controls.GetTailPosition(), out), nullptr);
  EXPECT_EQ(out.x, -1);
}

}  // namespace
}  // namespace kuv
