#include <gtest/gtest.h>

#include <cmath>

#include "plintor/objects/curves/tests/curve_fixture.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor::test {
namespace {

class ObjectTransforms : public WorkBufferTest {
 protected:
  // (0, 0), (1000, 0), (1000, 500): bounds 1000 x 500 about (500, 250).
  void MakeCurve(CCurve& curve) { Make(curve, {{0, 0}, {1000, 0}, {1000, 500}}); }
};

TEST_F(ObjectTransforms, ResizeScalesAboutTheCentreAndKeepsAnEmptySide) {
  CCurve curve;
  MakeCurve(curve);
  ResizeObjectByKind(&curve, 2000.0, 250.0);
  EXPECT_EQ(PointsOf(curve), (std::vector<CPoint>{{-500, 125}, {1500, 125}, {1500, 375}}));

  CCurve flat;
  Make(flat, {{0, 0}, {0, 400}});
  ResizeObjectByKind(&flat, 300.0, 800.0);
  EXPECT_EQ(PointsOf(flat), (std::vector<CPoint>{{0, -200}, {0, 600}})) << "no width: factor 1 across";
}

TEST_F(ObjectTransforms, MoveToPutsTheHeadCentreOnThePoint) {
  CCurve curve;
  MakeCurve(curve);
  MoveObjectTo(&curve, 0.0, 0.0);
  EXPECT_EQ(PointsOf(curve), (std::vector<CPoint>{{-500, -250}, {500, -250}, {500, 250}}));
}

TEST_F(ObjectTransforms, RotateTurnsAboutTheHeadCentre) {
  CCurve curve;
  MakeCurve(curve);
  RotateObjectByKind(&curve, std::asin(1.0));
  EXPECT_EQ(PointsOf(curve), (std::vector<CPoint>{{250, 750}, {250, -250}, {750, -250}}));
}

TEST_F(ObjectTransforms, MirrorsUseTheReferenceHeadWhenGiven) {
  CCurve curve;
  MakeCurve(curve);
  MirrorObjectX(&curve, nullptr);
  EXPECT_EQ(PointsOf(curve), (std::vector<CPoint>{{1000, 0}, {0, 0}, {0, 500}}));
  MirrorObjectY(&curve, nullptr);
  EXPECT_EQ(PointsOf(curve), (std::vector<CPoint>{{1000, 500}, {0, 500}, {0, 0}}));

  tagOBJ_HEAD reference;
  reference.m_rcBound = RECT{2000, 0, 4000, 0};
  reference.m_dCenterX = 3000.0;
  MirrorObjectX(&curve, &reference);
  EXPECT_EQ(PointsOf(curve), (std::vector<CPoint>{{5000, 500}, {6000, 500}, {6000, 0}}));

  // No object, or a kind without a head here: nothing happens.
  MirrorObjectX(nullptr, &reference);
  ResizeObjectByKind(nullptr, 10.0, 10.0);
  MoveObjectTo(nullptr, 1.0, 1.0);
  RotateObjectByKind(nullptr, 1.0);
}

}  // namespace
}  // namespace plintor::test
