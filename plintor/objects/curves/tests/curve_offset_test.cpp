#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/objects/curves/tests/curve_fixture.h"

namespace plintor::test {
namespace {

using Points = std::vector<CPoint>;

class CurveOffsetTest : public WorkBufferTest {};

TEST_F(CurveOffsetTest, PointsMoveAlongTheNormalLeftOfTheDirection) {
  CCurve line;
  Make(line, {{0, 0}, {100, 0}});
  ASSERT_EQ(line.OffsetNodes(10, nullptr, nullptr), 1);
  EXPECT_EQ(PointsOf(line), (Points{{0, -10}, {100, -10}}));

  CCurve single;
  Make(single, {{5, 5}});
  EXPECT_EQ(single.OffsetNodes(10, nullptr, nullptr), 0);
  EXPECT_EQ(line.OffsetNodes(0, nullptr, nullptr), 0);
  EXPECT_EQ(PointsOf(line), (Points{{0, -10}, {100, -10}}));
}

TEST_F(CurveOffsetTest, StartDirectionsSlideTheFirstPoint) {
  struct Case {
    tagDPOINT direction;
    CPoint first;
  };
  const double c60 = std::cos(M_PI / 3), s60 = std::sin(M_PI / 3);
  const Case cases[] = {
      {{1, 0}, {0, -10}},                  // along the curve: ignored
      {{0, -1}, {0, -10}},                 // along the normal: as without one
      {{s60 * 100, -c60 * 100}, {17, -10}},  // 60 degrees off the normal: twice the distance along it
  };
  for (const Case& c : cases) {
    CCurve line;
    Make(line, {{0, 0}, {100, 0}});
    ASSERT_EQ(line.OffsetNodes(10, &c.direction, nullptr), 1);
    EXPECT_EQ(PointsOf(line)[0], c.first) << c.direction.x;
    EXPECT_EQ(PointsOf(line)[1], CPoint(100, -10));
  }
}

TEST_F(CurveOffsetTest, CurvedSegmentsKeepTheirStructure) {
  CCurve arc;
  Make(arc, {{-100, 0}, {0, -100, NODE_ARC}, {100, 0}, {200, 0}});
  ASSERT_EQ(arc.OffsetNodes(10, nullptr, nullptr), 1);
  const Points p = PointsOf(arc);
  // Left of an arc running clockwise on the screen is outwards: radius 110.
  EXPECT_EQ(p[0], CPoint(-110, 0));
  EXPECT_EQ(p[1], CPoint(0, -110));
  EXPECT_EQ(TypesOf(arc), (std::vector<BYTE>{0, 2, 0, 0}));
}

TEST_F(CurveOffsetTest, RailPairsMoveApart) {
  CCurve a, b;
  Make(a, {{0, 0}, {100, 0}});
  Make(b, {{0, 50}, {100, 50}});
  EXPECT_EQ(a.IsSameSide(b), 1);
  EXPECT_EQ(b.IsSameSide(a), 0);
  const tagCURVE_PAIR_OFFSET offsets{5, 5, 1, 1};
  EXPECT_EQ(OffsetCurvePair(&a, &b, &offsets), 3);
  EXPECT_EQ(PointsOf(a), (Points{{0, -5}, {100, -5}}));
  EXPECT_EQ(PointsOf(b), (Points{{0, 55}, {100, 55}}));

  // Rails in the other order: the first now lies right of the second.
  CCurve c, d;
  Make(c, {{0, 50}, {100, 50}});
  Make(d, {{0, 0}, {100, 0}});
  EXPECT_EQ(c.IsSameSide(d), 0);
  EXPECT_EQ(OffsetCurvePair(&c, &d, &offsets), 3);
  EXPECT_EQ(PointsOf(c), (Points{{0, 55}, {100, 55}}));
  EXPECT_EQ(PointsOf(d), (Points{{0, -5}, {100, -5}}));

  const tagCURVE_PAIR_OFFSET none{0, 0, 1, 1};
  EXPECT_EQ(OffsetCurvePair(&c, &d, &none), 0);
  EXPECT_EQ(OffsetCurvePair(&c, nullptr, &offsets), 0);
}

}  // namespace
}  // namespace plintor::test
