#include "kuv/geometry/fills/direction_tatami.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/wait_cursor.h"
#include "kuv/model/parm/parm_set.h"

namespace kuv {
namespace {

using test::Pt;

struct CountingWait : WaitCursorHook {
  CountingWait() { InstallWaitCursorHook(this); }
  ~CountingWait() override { InstallWaitCursorHook(nullptr); }
  void BeginWait() override { ++begun; }
  void EndWait() override { ++ended; }
  int begun = 0, ended = 0;
};

class DirectionTatami : public testing::Test {
 protected:
  DirectionTatami() {
    parameters.m_byStitchType = 20;
    tagTatamiParm& tatami = EnsureRecord(parameters.m_pCurveTatami);
    tatami.m_dSpacing = 2.0;  // rows 1 mm apart
    tatami.m_dLength = 3.0;
    stitches.AddTail(Marker());
  }

  static tagSTITCH_PT Marker() {
    tagSTITCH_PT s;
    s.x = s.y = -777;
    return s;
  }

  const tagGROUP_INDEX& Add(std::initializer_list<test::XY> points, BYTE kind = kGroupPlain) {
    tagGROUP_INDEX g;
    for (const test::XY& p : points) {
      const POSITION pos = path.AddTail(Pt(p.x, p.y));
      if (g.first == nullptr) g.first = pos;
      g.last = pos;
    }
    g.flags = WORD(kind << 8);
    groups.AddTail(g);
    return groups.GetTail();
  }

  bool Untouched() const { return stitches.GetCount() == 1 && stitches.GetHead().x == -777; }

  // Every stitch within the box (and the list not empty).
  ::testing::AssertionResult AllWithin(double minX, double minY, double maxX, double maxY) const {
    if (stitches.IsEmpty()) return ::testing::AssertionFailure() << "no stitches";
    for (const tagSTITCH_PT& s : stitches) {
      if (s.x < minX - 0.02 || s.x > maxX + 0.02 || s.y < minY - 0.02 || s.y > maxY + 0.02) {
        return ::testing::AssertionFailure() << "stitch at " << s.x << ", " << s.y;
      }
    }
    return ::testing::AssertionSuccess();
  }

  tagStitchParmSet parameters;
  DesignPointList path;
  GroupIndexList groups;
  StitchPointList stitches;
  // Short: the fill lengthens it across the whole outline.
  DesignPointList line = test::Polyline({{45, 50}, {55, 52}});
};

TEST_F(DirectionTatami, ARegionIsFilledWithRowsAlongTheLine) {
  CountingWait wait;
  Add({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  FillRegionTatamiAlongLine(path, groups, parameters, stitches, line);
  EXPECT_TRUE(AllWithin(0, 0, 100, 100));
  // The rows reach from one side of the square to the other.
  double minY = 100, maxY = 0;
  for (const tagSTITCH_PT& s : stitches) {
    minY = std::min(minY, s.y);
    maxY = std::max(maxY, s.y);
  }
  EXPECT_LT(minY, 10);
  EXPECT_GT(maxY, 90);
  EXPECT_EQ(wait.begun, 1);
  EXPECT_EQ(wait.ended, 1);
}

TEST_F(DirectionTatami, AColumnIsFilledBetweenItsRails) {
  CountingWait wait;
  Add({{0, 0}, {100, 0}});
  Add({{0, 40}, {100, 40}});
  FillColumnTatamiAlongLine(path, groups, parameters, stitches, line);
  EXPECT_TRUE(AllWithin(0, 0, 100, 40));
  EXPECT_EQ(wait.begun, 1);
  EXPECT_EQ(wait.ended, 1);
}

TEST_F(DirectionTatami, WithoutAUsableGroupOrRecordNothingHappens) {
  CountingWait wait;
  FillRegionTatamiAlongLine(path, groups, parameters, stitches, line);
  FillColumnTatamiAlongLine(path, groups, parameters, stitches, line);
  Add({{0, 0}, {100, 0}, {100, 100}}, kGroupConnection);
  FillRegionTatamiAlongLine(path, groups, parameters, stitches, line);
  FillColumnTatamiAlongLine(path, groups, parameters, stitches, line);
  // Kind 1 makes a region contour but no rail.
  Add({{0, 0}, {100, 0}, {100, 100}}, kGroupFromShaping);
  FillColumnTatamiAlongLine(path, groups, parameters, stitches, line);
  EXPECT_TRUE(Untouched());
  EXPECT_EQ(wait.begun, 0);

  Add({{0, 0}, {100, 0}, {100, 100}});
  parameters.m_pCurveTatami.reset();
  FillRegionTatamiAlongLine(path, groups, parameters, stitches, line);
  FillColumnTatamiAlongLine(path, groups, parameters, stitches, line);
  EXPECT_TRUE(Untouched());
  EXPECT_EQ(wait.begun, 0);
}

TEST_F(DirectionTatami, ARowSpacingOfZeroGivesNoStitches) {
  Add({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  parameters.m_pCurveTatami->m_dSpacing = 0;
  FillRegionTatamiAlongLine(path, groups, parameters, stitches, line);
  EXPECT_TRUE(stitches.IsEmpty());
}

TEST_F(DirectionTatami, AColumnWithoutOutlinePointsIsRefusedAndLeavesTheStitches) {
  CountingWait wait;
  Add({{0, 0}, {100, 0}});
  for (tagsu_dPOINT& p : path) p.kind = kPointIgnored;
  EXPECT_THROW(FillColumnTatamiAlongLine(path, groups, parameters, stitches, line), CInvalidArgException);
  EXPECT_TRUE(Untouched());
  EXPECT_EQ(wait.ended, wait.begun);
}

}  // namespace
}  // namespace kuv
