#include "kuv/stitch/columnengine/path_stepping.h"

#include <gtest/gtest.h>

namespace kuv::columnengine {
namespace {

tagsu_dPOINT Pt(double x, double y, BYTE kind = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  return p;
}

TEST(PointAtDistanceTowards, ExtrapolatesAndRefusesCoincidentPoints) {
  tagsu_dPOINT out = Pt(-1, -1, kPointArcStart);
  EXPECT_TRUE(PointAtDistanceTowards(Pt(0, 0), Pt(10, 0), 15, out));
  EXPECT_EQ(out.x, 15);  // beyond the end
  EXPECT_EQ(out.kind, kPointArcStart);
  EXPECT_TRUE(PointAtDistanceTowards(Pt(0, 0), Pt(0, 10), -2, out));
  EXPECT_EQ(out.y, -2);

  out = Pt(7, 7);
  EXPECT_FALSE(PointAtDistanceTowards(Pt(1, 1), Pt(1, 1), 5, out));
  EXPECT_EQ(out.x, 7);  // left as it was
  EXPECT_FALSE(PointAtDistanceTowards(Pt(1, 1), Pt(1, 1), 0, out));
  EXPECT_EQ(out.x, 1);
}

}  // namespace
}  // namespace kuv::columnengine
