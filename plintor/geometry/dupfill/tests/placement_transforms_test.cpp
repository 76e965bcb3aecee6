#include <gtest/gtest.h>

#include <cmath>

#include "plintor/base/units.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"

namespace plintor {
namespace {

using K = CDupFillKernel;

POINT Mapped(POINT p, const tagMATRIX3& m) {
  K::TransformPoint(p, m);
  return p;
}

void ExpectPoint(POINT p, int x, int y) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
}

void ExpectMatrix(const tagMATRIX3& m, std::initializer_list<double> rows) {
  const double* want = rows.begin();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.m[r][c], want[r * 3 + c], 1e-12) << "entry " << r << c;
}

TEST(DupFillTransforms, PointsRoundWithTheKernelsOwnRule) {
  tagMATRIX3 m;
  K::MakeTranslation(m, 0.499995, 0);
  ExpectPoint(Mapped(POINT{0, 0}, m), 1, 0);
  EXPECT_EQ(RoundToInt(0.499995), 0);  // the library's rule would keep 0
  K::MakeTranslation(m, 0.49, -0.499995);
  ExpectPoint(Mapped(POINT{0, 0}, m), 0, -1);

  tagCEED_POINT record{10, 20, 1, 2, 3, 4};
  K::MakeTranslation(m, 5, -5);
  K::TransformRecordPoint(record, m);
  EXPECT_EQ(record.x, 15);
  EXPECT_EQ(record.y, 15);
  EXPECT_EQ(record.byKind, 1);
  EXPECT_EQ(record.byType, 4);
  tagNEEDLE_REC needle{8, 1, 255, 3, 10, 20};
  K::TransformRecordPoint(needle, m);
  EXPECT_EQ(needle.x, 15);
  EXPECT_EQ(needle.y, 15);
  EXPECT_EQ(needle.byNeedle, 3);
}

TEST(DupFillTransforms, SegmentMappingCarriesTheBaseLineOntoTheSlot) {
  tagMATRIX3 m;
  K::MakeSegmentMapping(m, POINT{1000, 1000}, POINT{1000, 1200}, POINT{10, 0}, POINT{110, 0});
  ExpectPoint(Mapped(POINT{10, 0}, m), 1000, 1000);
  ExpectPoint(Mapped(POINT{110, 0}, m), 1000, 1200);
  ExpectPoint(Mapped(POINT{10, 50}, m), 900, 1000);  // turned and scaled with the base line
}

TEST(DupFillTransforms, ZeroSlotOrZeroBaseLineGivesNoTurn) {
  tagMATRIX3 m;
  // A zero slot: no turn, the base line shrinks onto the slot's start.
  K::MakeSegmentMapping(m, POINT{500, 500}, POINT{500, 500}, POINT{0, 0}, POINT{0, 100});
  ExpectMatrix(m, {0, 0, 0, 0, 0, 0, 500, 500, 1});
  // A zero base line: no turn and (shorter than 1) no scale, only the move of A onto P.
  K::MakeSegmentMapping(m, POINT{500, 500}, POINT{900, 800}, POINT{7, 9}, POINT{7, 9});
  ExpectMatrix(m, {1, 0, 0, 0, 1, 0, 493, 491, 1});
}

TEST(DupFillTransforms, AxisBaseLinesMirrorWithTheSimpleMatrices) {
  tagMATRIX3 m, simple;
  K::MakeBaseTransform(m, POINT{10, 0}, POINT{10, 50}, 1.0, 0.0, 1);
  K::MakeMirrorX(simple, 10);
  ExpectMatrix(m, {-1, 0, 0, 0, 1, 0, 20, 0, 1});
  K::MakeBaseTransform(m, POINT{0, 30}, POINT{80, 30}, 1.0, 0.0, 1);
  ExpectMatrix(m, {1, 0, 0, 0, -1, 0, 0, 60, 1});
  K::MakeBaseTransform(m, POINT{4, 6}, POINT{4, 6}, 1.0, 0.0, 1);
  ExpectMatrix(m, {-1, 0, 0, 0, -1, 0, 8, 12, 1});
  // An oblique line through the formula of the line y = k x + b.
  K::MakeReflection(m, POINT{0, 10}, POINT{100, 110});
  ExpectPoint(Mapped(POINT{30, 0}, m), -10, 40);
}

TEST(DupFillTransforms, BaseTransformScalesAndTurnsAboutA) {
  tagMATRIX3 m;
  K::MakeBaseTransform(m, POINT{100, 100}, POINT{200, 100}, 2.0, std::acos(-1.0) / 2, 0);
  ExpectPoint(Mapped(POINT{100, 100}, m), 100, 100);
  ExpectPoint(Mapped(POINT{200, 100}, m), 100, -100);  // twice as long, a quarter turn with y up
  // Mirrored after the turn, in the turned base line.
  K::MakeBaseTransform(m, POINT{100, 100}, POINT{200, 100}, 2.0, std::acos(-1.0) / 2, 1);
  ExpectPoint(Mapped(POINT{150, 100}, m), 100, 0);
  ExpectPoint(Mapped(POINT{100, 150}, m), 0, 100);
}

}  // namespace
}  // namespace plintor
