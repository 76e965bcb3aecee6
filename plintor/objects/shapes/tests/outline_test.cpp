#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/objects/shapes/outline.h"
#include "plintor/stitch/stitchposition.h"

namespace plintor {
namespace {

using Points = std::vector<CPoint>;

STITCHPOSITION Record(int x, int y, BYTE kind = 0) {
  STITCHPOSITION r;
  r.byKind = kind;
  r.x = x;
  r.y = y;
  return r;
}

Points Outline(const COutLine& o) { return Points(o.m_points, o.m_points + o.m_nCount); }

TEST(DesignOutline, CornersOfASquareFromTheReferenceDirection) {
  const std::vector<STITCHPOSITION> square = {Record(-400, -400), Record(400, -400), Record(400, 400),
                                              Record(-400, 400), Record(0, 0, 255)};
  const COutLine fromCorner(square.data(), 4, 1.0, -400, -400);
  EXPECT_EQ(fromCorner.m_nCount, 5);
  EXPECT_EQ(Outline(fromCorner), (Points{{-407, -407}, {407, -407}, {407, 407}, {-407, 407}, {-407, -407}}));

  const COutLine fromCentre(square.data(), 4, 1.0, 0, 0);
  EXPECT_EQ(Outline(fromCentre).front(), CPoint(407, 407));

  // A function record is not a needle point; scale 10 bins in tenths and gives back whole units.
  const COutLine scaled(square.data(), 5, 10.0, -400, -400);
  EXPECT_EQ(scaled.m_nCount, 5);
  EXPECT_EQ(Outline(scaled)[0], CPoint(-470, -470));
}

TEST(DesignOutline, NarrowNotchesGo) {
  // Sectors 359 and 1 hold points 4901 away (4900^2 + 99^2 = 4901^2); sector 0 lies 5 or 6 nearer.
  for (const int x0 : {4896, 4895}) {
    const std::vector<STITCHPOSITION> points = {Record(4900, 99), Record(4900, -99), Record(x0, 0),
                                                Record(-4900, 0), Record(0, 4901), Record(0, -4901)};
    const COutLine outline(points.data(), int(points.size()), 1.0, 0, 0);
    ASSERT_EQ(CPoint(outline.m_centre), CPoint(0, 0));
    bool hasSector0 = false;
    for (const CPoint& p : Outline(outline)) hasSector0 |= p.y == 0 && p.x > 0;
    EXPECT_EQ(hasSector0, x0 == 4896) << x0;
  }
}

TEST(DesignOutline, AFullRingClosesInsideItsArray) {
  std::vector<STITCHPOSITION> ring;
  for (int k = 0; k < 360; ++k)
    ring.push_back(Record(int(std::lround(1000 * std::cos(k * M_PI / 180))), int(std::lround(1000 * std::sin(k * M_PI / 180)))));
  const COutLine outline(ring.data(), int(ring.size()), 1.0, 1000, 0);
  EXPECT_EQ(outline.m_nCount, 361);
  EXPECT_EQ(CPoint(outline.m_points[360]), CPoint(outline.m_points[0]));
}

TEST(DesignOutline, FarCloudsAndEmptyInput) {
  const std::vector<STITCHPOSITION> cloud = {Record(40000, 40000), Record(41000, 40500), Record(40500, 41000)};
  const COutLine far(cloud.data(), 3, 1.0, 40000, 40000);
  EXPECT_GE(far.m_centre.x, 40000);
  EXPECT_LE(far.m_centre.x, 41000);
  EXPECT_GE(far.m_centre.y, 40000);

  const COutLine empty(nullptr, 0, 1.0, 0, 0);
  EXPECT_EQ(empty.m_nCount, 1);
  EXPECT_EQ(CPoint(empty.m_points[0]), CPoint(0, 0));
}

}  // namespace
}  // namespace plintor
