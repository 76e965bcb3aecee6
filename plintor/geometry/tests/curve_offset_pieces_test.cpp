#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"

namespace plintor::curvetest {
namespace {

using OffsetPieces = CurveKernelTest;

double Dist(const Rec& r, double x, double y) { return std::hypot(std::get<0>(r) - x, std::get<1>(r) - y); }

TEST_F(OffsetPieces, StraightPieceGoesToTheModesSide) {
  const tagCEED_POINT piece[2] = {P(0, 0), P(1000, 0)};
  tagCEED_POINT out[2];
  ASSERT_EQ(k_.OffsetLinePiece(piece, out, 100, 0), 2);
  EXPECT_EQ(ToRecs(out, 2), (Recs{{0, -100, 0}, {1000, -100, 0}}));
  ASSERT_EQ(k_.OffsetLinePiece(piece, out, 100, 1), 2);
  EXPECT_EQ(ToRecs(out, 2), (Recs{{0, 100, 0}, {1000, 100, 0}}));
}

TEST_F(OffsetPieces, CornerAngleRunsFromReversalToStraight) {
  EXPECT_DOUBLE_EQ(CCurveKernel::CornerAngle(1.0, 1.0), g_Pi);
  EXPECT_DOUBLE_EQ(CCurveKernel::CornerAngle(0.0, g_Pi), 0.0);
  EXPECT_NEAR(CCurveKernel::CornerAngle(0.0, 1.5 * g_Pi), 0.5 * g_Pi, 1e-12);
  EXPECT_NEAR(CCurveKernel::CornerAngle(g_TwoPi + 0.25, 0.25), g_Pi, 1e-12);  // a full turn too many
}

TEST_F(OffsetPieces, CollinearPointsKeepTheirMiddleAtTheDistance) {
  const tagCEED_POINT piece[3] = {P(0, 0), P(100, 0), P(200, 0)};
  tagCEED_POINT out[3];
  ASSERT_EQ(k_.JoinLineLine(piece, out, 30, 0), 3);
  EXPECT_EQ(ToRecs(out, 3), (Recs{{0, -30, 0}, {100, -30, 0}, {200, -30, 0}}));
}

TEST_F(OffsetPieces, ReversalUsesTheDistanceForTheMitre) {
  const tagCEED_POINT piece[3] = {P(0, 0), P(100, 0), P(50, 0)};
  tagCEED_POINT out[3];
  ASSERT_EQ(k_.JoinLineLine(piece, out, 30, 0), 3);
  EXPECT_DOUBLE_EQ(Dist(ToRecs(out, 3)[1], 100, 0), 30.0);
}

TEST_F(OffsetPieces, InnerCornerBeyondBothPiecesIsTheMitreThreeTimes) {
  // (0, 0) -> (100, 0) -> (100, 100) turns towards the side of mode 1.
  const tagCEED_POINT piece[3] = {P(0, 0), P(100, 0), P(100, 100)};
  tagCEED_POINT out[3];
  ASSERT_EQ(k_.JoinLineLine(piece, out, 150, 1), 3);
  EXPECT_EQ(ToRecs(out, 3), (Recs{{-50, 150, 0}, {-50, 150, 0}, {-50, 150, 0}}));
  // Within both pieces: the offset ends and the mitre between them.
  ASSERT_EQ(k_.JoinLineLine(piece, out, 40, 1), 3);
  EXPECT_EQ(ToRecs(out, 3), (Recs{{0, 40, 0}, {60, 40, 0}, {60, 100, 0}}));
  // Beyond the short second piece only: its end gives way to the mitre.
  const tagCEED_POINT shortEnd[3] = {P(0, 0), P(100, 0), P(100, 20)};
  ASSERT_EQ(k_.JoinLineLine(shortEnd, out, 40, 1), 3);
  EXPECT_EQ(ToRecs(out, 3), (Recs{{0, 40, 0}, {60, 40, 0}, {60, 40, 0}}));
  // The outer side of the same corner is always mitred.
  ASSERT_EQ(k_.JoinLineLine(piece, out, 150, 0), 3);
  EXPECT_EQ(ToRecs(out, 3), (Recs{{0, -150, 0}, {250, -150, 0}, {250, 100, 0}}));
}

TEST_F(OffsetPieces, LongPiecesTurnWithoutWrapping) {
  // Half a metre and more: the turn and the lengths exceed 32 bits.
  const tagCEED_POINT piece[3] = {P(0, 0), P(200000, 0), P(200000, 200000)};
  tagCEED_POINT out[3];
  ASSERT_EQ(k_.JoinLineLine(piece, out, 100, 1), 3);
  EXPECT_EQ(ToRecs(out, 3), (Recs{{0, 100, 0}, {199900, 100, 0}, {199900, 200000, 0}}));
  ASSERT_EQ(k_.JoinLineLine(piece, out, 100, 0), 3);
  EXPECT_EQ(ToRecs(out, 3)[1], (Rec{200100, -100, 0}));
}

TEST_F(OffsetPieces, ArcOffsetInwardCollapsesAtItsRadius) {
  // Clockwise (on the screen's y-up view) about (0, 0), radius 50: mode 1 offsets it inward.
  const tagCEED_POINT arc[3] = {P(-50, 0), P(0, -50, 2), P(50, 0)};
  tagCEED_POINT out[3];
  ASSERT_EQ(k_.OffsetArcPiece(arc, out, 50, 1), 1);
  EXPECT_EQ(ToRecs(out, 1), (Recs{{0, 0, 0}}));
  ASSERT_EQ(k_.OffsetArcPiece(arc, out, 49, 1), 3);
  EXPECT_EQ(ToRecs(out, 3), (Recs{{-1, 0, 0}, {0, -1, 2}, {1, 0, 0}}));
  ASSERT_EQ(k_.OffsetArcPiece(arc, out, 10, 0), 3);
  EXPECT_EQ(ToRecs(out, 3), (Recs{{-60, 0, 0}, {0, -60, 2}, {60, 0, 0}}));
}

TEST_F(OffsetPieces, ReversePointsTurnsARangeRound) {
  tagCEED_POINT pts[4] = {P(1, 0), P(2, 0, 2), P(3, 0), P(4, 0)};
  CCurveKernel::ReversePoints(pts, 2, 0);
  EXPECT_EQ(ToRecs(pts, 4), (Recs{{3, 0, 0}, {2, 0, 2}, {1, 0, 0}, {4, 0, 0}}));
}

}  // namespace
}  // namespace plintor::curvetest
