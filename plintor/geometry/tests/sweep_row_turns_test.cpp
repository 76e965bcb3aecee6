// Turn trimming and the end lock of the guide-rail sweep, on hand-made zigzag paths whose rows begin and end with
// stroke-end records.
#include <tuple>
#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

constexpr int kEnd = NEEDLE_MARK_STROKE_END;
constexpr int kM = 77;

using Marked = std::vector<std::tuple<int, int, int>>;

Marked Read(const tagCEED_POINT* p, int n) {
  Marked out;
  for (int i = 0; i < n; ++i) out.emplace_back(p[i].x, p[i].y, p[i].byKind);
  return out;
}

class SweepRowTurns : public KernelTest {
 protected:
  SweepRowTurns() { k_.m_dMinLen = 5; }

  // The path at the arena bottom as m_pOutPoints.
  int Path(const Marked& points) {
    auto* s = reinterpret_cast<tagCEED_POINT*>(k_.AllocBottom(static_cast<int>(points.size()), 12));
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto& [x, y, kind] = points[i];
      s[i] = tagCEED_POINT{x, y, static_cast<BYTE>(kind), 0, 0, 0};
    }
    k_.m_pOutPoints = s;
    return static_cast<int>(points.size());
  }
  Marked Trim(const Marked& points) {
    const int n = k_.TrimRowTurns(Path(points));
    EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pOutPoints + n));
    return Read(k_.m_pOutPoints, n);
  }
  Pts EndLock(const Marked& points) {
    const int n = Path(points);
    k_.BuildEndLock(k_.m_pOutPoints, n);
    EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(k_.m_pOutPoints + n));
    if (k_.m_nLeadOut <= 0) return {};
    EXPECT_EQ(reinterpret_cast<BYTE*>(k_.m_pLeadOut), k_.m_pHigh);
    return ToPts(k_.m_pLeadOut, k_.m_nLeadOut);
  }
};

const Marked kRow0 = {{0, 0, kEnd}, {500, 0, kM}, {1000, 0, kEnd}};

TEST_F(SweepRowTurns, ALastOddRowIsTrimmedAtItsStartOnlyOrLeftWhole) {
  Marked path = kRow0;
  path.insert(path.end(), {{1000, 40, kEnd}, {600, 40, kM}, {0, 40, kEnd}});
  Marked want = kRow0;
  want.insert(want.end(), {{600, 40, kM}, {0, 40, kEnd}});
  EXPECT_EQ(Trim(path), want);

  // Nothing in row 1 lies back along row 0 from its end.
  path = kRow0;
  path.insert(path.end(), {{1000, 40, kEnd}, {1000, 100, kM}, {0, 40, kEnd}});
  EXPECT_EQ(Trim(path), path);
}

TEST_F(SweepRowTurns, AnOddRowWithoutASharpTurnIsLeftOut) {
  Marked path = kRow0;
  path.insert(path.end(), {{1000, 40, kEnd}, {0, 40, kEnd}, {0, 80, kEnd}, {1000, 80, kEnd}});
  Marked want = kRow0;
  want.insert(want.end(), {{0, 80, kEnd}, {1000, 80, kEnd}});
  EXPECT_EQ(Trim(path), want);
}

TEST_F(SweepRowTurns, AnOddRowBetweenTwoRowsKeepsWhatTurnsSharplyAtBothEnds) {
  Marked path = kRow0;
  path.insert(path.end(), {{1000, 40, kEnd},
                           {990, 40, 0},
                           {700, 40, kM},
                           {300, 40, kM},
                           {10, 40, 0},
                           {0, 40, kEnd},
                           {0, 80, kEnd},
                           {500, 80, kM},
                           {1000, 80, kEnd}});
  Marked want = kRow0;
  // (990, 40) turns at 76 degrees from row 0's end, (10, 40) at 76 degrees into row 2's start.
  want.insert(want.end(), {{700, 40, kEnd}, {300, 40, kEnd}, {0, 80, kEnd}, {500, 80, kM}, {1000, 80, kEnd}});
  EXPECT_EQ(Trim(path), want);
}

// Row 2 gives no direction of its own: the reference is its last point, not the record behind the path, which
// here points straight down and would make row 1 look unusable.
TEST_F(SweepRowTurns, ANextRowWithinThreeUnitsOfItsStartIsReadNoFurtherThanItsEnd) {
  Marked path = kRow0;
  path.insert(path.end(), {{1000, 40, kEnd}, {500, 40, kM}, {0, 40, kEnd}, {0, 80, kEnd}, {2, 81, 0}, {1, 80, kEnd}});
  const int n = Path(path);
  *reinterpret_cast<tagCEED_POINT*>(k_.AllocBottom(1, 12)) = tagCEED_POINT{0, 1000, 0, 0, 0, 0};
  const int trimmed = k_.TrimRowTurns(n);
  Marked want = kRow0;
  want.insert(want.end(), {{500, 40, kEnd}, {0, 80, kEnd}, {2, 81, 0}, {1, 80, kEnd}});
  EXPECT_EQ(Read(k_.m_pOutPoints, trimmed), want);
}

TEST_F(SweepRowTurns, NearPointSearchesStopAtTheirBounds) {
  Path({{0, 0, 0}, {10, 0, 0}, {12, 1, 0}, {9, -2, 0}, {14, 0, 0}});
  const tagCEED_POINT* p = k_.m_pOutPoints;
  EXPECT_EQ(CRegionKernel::SkipNearBackward(p, 0, 3), 0);
  EXPECT_EQ(CRegionKernel::SkipNearBackward(p, 2, 3), 1);  // all near down to the bound
  EXPECT_EQ(CRegionKernel::SkipNearForward(p, 1, 4), 4);
  EXPECT_EQ(CRegionKernel::SkipNearForward(p, 1, 3), 4);
}

TEST_F(SweepRowTurns, PathsOfTwoPointsStayAsTheyAre) {
  const Marked path = {{0, 0, kEnd}, {100, 0, kEnd}};
  EXPECT_EQ(Trim(path), path);
}

TEST_F(SweepRowTurns, APathOfThreePointsGetsNoEndLock) {
  k_.m_capPara = tagCAP_PARA{1, 0, 50, 1, 0};
  EXPECT_EQ(EndLock({{0, 0, kEnd}, {1000, 0, kEnd}, {1000, 40, kEnd}}), Pts{});
  EXPECT_EQ(k_.m_pHigh, End());
}

TEST_F(SweepRowTurns, BackAndForthLockRunsOutAlongTheLastRowAndBack) {
  const Marked path = {{0, 0, kEnd}, {1000, 0, kEnd}, {1000, 40, kEnd}, {0, 40, kEnd}};
  k_.m_dMaxLen = 2000;
  k_.m_capPara = tagCAP_PARA{2, 0, 100, 3, 0};
  EXPECT_EQ(EndLock(path), (Pts{{0, 40}, {100, 40}, {200, 40}, {300, 40}, {200, 40}, {100, 40}, {0, 40}}));
}

TEST_F(SweepRowTurns, BackAndForthLockOnALastRowWithoutLengthIsTheEndAlone) {
  const Marked path = {{0, 0, kEnd}, {1000, 0, kEnd}, {0, 40, kEnd}, {0, 40, kEnd}};
  k_.m_dMaxLen = 2000;
  k_.m_capPara = tagCAP_PARA{2, 0, 100, 3, 0};
  EXPECT_EQ(EndLock(path), (Pts{{0, 40}}));
}

TEST_F(SweepRowTurns, AngledLockPointLiesALockLengthFromTheEnd) {
  // At the end (0, 40): the point before it lies east, the previous row's start north; 0.7 of the quarter turn
  // between them.
  k_.m_capPara = tagCAP_PARA{1, 0, 100, 1, 0};
  const Pts lock = EndLock({{0, 0, kEnd}, {1000, 0, kEnd}, {1000, 40, kEnd}, {0, 40, kEnd}});
  ASSERT_EQ(lock.size(), 2u);
  EXPECT_EQ(lock[1], (std::pair<int, int>{0, 40}));
  EXPECT_EQ(lock[0], (std::pair<int, int>{45, 40 - 89}));
}

}  // namespace
}  // namespace plintor
