#include "kuv/stitch/paths/connecting_stitches.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "kuv/model/globals.h"
#include "kuv/model/object_codes.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"

namespace kuv {
namespace {

using namespace test;

class Connection : public ::testing::Test {
 protected:
  Connection() {
    parm.m_OuterLine.m_byTrimMode = 0;
    parm.m_OuterLine.m_byStartLockMode = 0;
    parm.m_OuterLine.m_byEndLockMode = 0;
  }
  StitchPointList Connect(double length, GeometryKind kind = GeometryKind::OuterConnection) {
    geometry.m_byGeomKind = BYTE(kind);
    geometry.m_Markers[kGeometryStartRecordSlot] = Stitch(0, 0);
    geometry.m_Markers[kGeometryEndRecordSlot] = Stitch(length, 0);
    StitchPointList out;
    GenerateStitchesDefaultKind(geometry, parm, out);
    return out;
  }
  void JumpWithTrimWhenLong() {
    parm.m_OuterLine.m_byStyle = 0;
    parm.m_OuterLine.m_byTrimMode = 2;
    parm.m_OuterLine.m_dTrimLength = 6.0;
  }

  tagGroupParamBlock geometry;
  tagStitchParamBlock parm;
};

bool IsTrimMark(const tagSTITCH_PT& s) { return s.kind == 5 && s.subCode == 1; }

TEST_F(Connection, ARunningConnectionLosesItsEndsWithoutATrim) {
  parm.m_OuterLine.m_byStyle = 1;
  parm.m_OuterLine.m_dRunLength = 3.0;
  const StitchPointList out = Connect(1000);  // n = 33
  ASSERT_EQ(out.GetCount(), 32);
  EXPECT_NEAR(out.GetHead().x, 1000.0 / 33, 1e-9);
  EXPECT_NEAR(out.GetTail().x, 1000.0 * 32 / 33, 1e-9);
  for (const tagSTITCH_PT& s : out) {
    EXPECT_EQ(s.role, 3);
    EXPECT_EQ(s.subCode, 0);
  }
}

TEST_F(Connection, AJumpConnectionBeyondTheTrimLengthStartsWithATrimMark) {
  JumpWithTrimWhenLong();
  const StitchPointList out = Connect(1000);  // n = 14: S, 13 points, E twice, less one E
  ASSERT_EQ(out.GetCount(), 15);
  EXPECT_TRUE(IsTrimMark(out.GetHead()));
  EXPECT_EQ(out.GetHead().x, 0);
  EXPECT_EQ(out.GetTail().x, 1000);
  EXPECT_NE(out.GetAt(out.FindIndex(13)).x, 1000);
  EXPECT_EQ(JumpsOf(out), std::vector<int>(15, 1));

  const StitchPointList shortOne = Connect(59.9);
  EXPECT_FALSE(IsTrimMark(shortOne.GetHead()));
  EXPECT_GT(shortOne.GetHead().x, 0);  // the first point went
  EXPECT_TRUE(IsTrimMark(Connect(60.0).GetHead()));
}

TEST_F(Connection, LocksAfterATrimFrameTheConnection) {
  JumpWithTrimWhenLong();
  parm.m_OuterLine.m_byEndLockMode = 2;
  parm.m_OuterLine.m_byStartLockMode = 2;
  parm.m_OuterLine.m_dEndLockLength = 0.6;
  parm.m_OuterLine.m_dStartLockLength = 0.6;
  const StitchPointList out = Connect(1000);
  ASSERT_EQ(out.GetCount(), 4 + 15 + 4);
  const std::vector<XY> points = PointsOf(out);
  ExpectPoints({points.begin(), points.begin() + 5}, {{6, 0}, {0, 3}, {6, 3}, {0, 0}, {0, 0}});
  EXPECT_TRUE(IsTrimMark(out.GetAt(out.FindIndex(4))));
  ExpectPoints({points.end() - 4, points.end()}, {{1000, 0}, {994, -3}, {1000, -3}, {994, 0}});
  EXPECT_EQ(out.GetHead().role, 2);

  parm.m_OuterLine.m_byTrimMode = 0;  // no trim, no locks
  EXPECT_EQ(Connect(1000).GetCount(), 14);
}

TEST_F(Connection, AJumpInsideAnObjectEndsOnItsEndTwiceWithoutTrimOrLock) {
  JumpWithTrimWhenLong();
  parm.m_OuterLine.m_byEndLockMode = 1;
  parm.m_InnerLine.m_byStyle = 0;
  const StitchPointList out = Connect(1000, GeometryKind::InnerConnection);
  ASSERT_EQ(out.GetCount(), 16);
  EXPECT_FALSE(IsTrimMark(out.GetHead()));
  EXPECT_EQ(out.GetAt(out.FindIndex(14)).x, 1000);
  EXPECT_EQ(out.GetTail().x, 1000);
}

TEST_F(Connection, AShortQuiltingJumpIsOneMove) {
  ScopedValue<BYTE> quilting(g_RunningMode, 1);
  ScopedValue<double> minimum(g_dQuiltingMinLinkLength, 3.0);
  JumpWithTrimWhenLong();
  const StitchPointList out = Connect(20);
  ExpectPoints(PointsOf(out), {{0, 0}, {20, 0}});
  EXPECT_EQ(JumpsOf(out), (std::vector<int>{1, 1}));
}

TEST_F(Connection, AConnectionOfNoLengthOrWithoutAUsableStepIsItsTwoEnds) {
  parm.m_InnerLine.m_byStyle = 1;
  ExpectPoints(PointsOf(Connect(0, GeometryKind::InnerConnection)), {{0, 0}, {0, 0}});
  for (const double step : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    parm.m_InnerLine.m_dRunLength = step;
    ExpectPoints(PointsOf(Connect(500, GeometryKind::InnerConnection)), {{0, 0}, {500, 0}});
  }
}

TEST_F(Connection, BetweenTwoGivenPointsWithTheRecordsKind) {
  geometry.m_byGeomKind = BYTE(GeometryKind::InnerConnection);
  StitchPointList out;
  GenerateStitchesBetweenPoints({0, 0}, {0, 90}, out, geometry, parm);  // inner running, 3 mm
  ExpectPoints(PointsOf(out), {{0, 0}, {0, 30}, {0, 60}, {0, 90}});
}

}  // namespace
}  // namespace kuv
