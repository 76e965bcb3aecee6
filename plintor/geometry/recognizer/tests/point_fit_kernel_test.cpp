#include "plintor/geometry/recognizer/point_fit_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace plintor {
namespace {

tagCEED_POINT Pt(int x, int y, BYTE mark = 0) {
  tagCEED_POINT p{};
  p.x = x;
  p.y = y;
  p.byKind = mark;
  return p;
}

// Points on a circle about (0, 0) of radius r, `count` of them from angle 0 on, consecutive ones `steps[i % n]`
// apart along the circle (a negative step goes back).
std::vector<tagCEED_POINT> OnCircle(int count, double r, const std::vector<double>& steps) {
  std::vector<tagCEED_POINT> points;
  double a = 0;
  for (int i = 0; i < count; ++i) {
    points.push_back(
        Pt(static_cast<int>(std::lround(r * std::cos(a))), static_cast<int>(std::lround(-r * std::sin(a)))));
    a += 2 * std::asin(steps[static_cast<std::size_t>(i) % steps.size()] / (2 * r));
  }
  return points;
}

// count points along +x from (x0, y0), the steps taken in turn.
std::vector<tagCEED_POINT> Straight(int count, const std::vector<int>& steps, int x0 = 0, int y0 = 0) {
  std::vector<tagCEED_POINT> points;
  int x = x0;
  for (int i = 0; i < count; ++i) {
    points.push_back(Pt(x, y0));
    x += steps[static_cast<std::size_t>(i) % steps.size()];
  }
  return points;
}

class PointFit : public ::testing::Test {
 protected:
  PointFit() : block_(1 << 16) {}

  // Runs the kernel over the points; marks[i] is the mark of input point i in the result (-1 when dropped).
  std::vector<int> Fit(const std::vector<tagCEED_POINT>& points) {
    fit_.SetInput(points.data(), static_cast<int>(points.size()), block_.data(), static_cast<int>(block_.size()));
    const tagCEED_POINT* out = fit_.Run(kept_);
    EXPECT_NE(out, nullptr) << fit_.GetMessage();
    std::vector<int> marks;
    if (!out) return marks;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const int at = fit_.GetIndexMap()[i];
      marks.push_back(at < 0 ? -1 : out[at].byKind);
      if (at >= 0) EXPECT_EQ(out[at].x, points[i].x);
    }
    return marks;
  }

  // Indices of the points kept.
  static std::vector<int> Kept(const std::vector<int>& marks) {
    std::vector<int> kept;
    for (std::size_t i = 0; i < marks.size(); ++i)
      if (marks[i] >= 0) kept.push_back(static_cast<int>(i));
    return kept;
  }

  static int CountMark(const std::vector<int>& marks, int mark) {
    int n = 0;
    for (const int m : marks) n += m == mark ? 1 : 0;
    return n;
  }

  CPointFitKernel fit_;
  std::vector<BYTE> block_;
  int kept_ = -1;
};

TEST_F(PointFit, OneOrTwoPointsComeBackUnchangedWithTheirMarksCleared) {
  for (const int n : {1, 2}) {
    std::vector<tagCEED_POINT> points{Pt(5, 6, 255), Pt(9, -3, 2)};
    points.resize(static_cast<std::size_t>(n));
    fit_.SetInput(points.data(), n, block_.data(), static_cast<int>(block_.size()));
    const tagCEED_POINT* out = fit_.Run(kept_);
    ASSERT_EQ(out, reinterpret_cast<tagCEED_POINT*>(block_.data()));
    EXPECT_EQ(kept_, n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(out[i].x, points[static_cast<std::size_t>(i)].x);
      EXPECT_EQ(out[i].byKind, 0);
      EXPECT_EQ(fit_.GetIndexMap()[i], i);
    }
    // The index map lies right behind the kept points.
    EXPECT_EQ(reinterpret_cast<const BYTE*>(fit_.GetIndexMap()), block_.data() + 12 * n);
  }
}

TEST_F(PointFit, ThreeCollinearPointsKeepTheirEnds) {
  const std::vector<tagCEED_POINT> points{Pt(0, 0), Pt(10, 0), Pt(20, 0)};
  EXPECT_EQ(Fit(points), (std::vector<int>{0, -1, 0}));
  EXPECT_EQ(kept_, 2);
  const int* map = fit_.GetIndexMap();
  EXPECT_EQ(std::vector<int>(map, map + 3), (std::vector<int>{0, -1, 1}));
  EXPECT_EQ(reinterpret_cast<const BYTE*>(map), block_.data() + 24);
}

TEST_F(PointFit, RecordsTakeOnlyXAndY) {
  struct Record {
    int x, y, other;
  };
  const Record records[3] = {{0, 0, -1}, {10, 0, -1}, {20, 0, -1}};
  fit_.SetInputXY(records, 3, block_.data(), static_cast<int>(block_.size()));
  const tagCEED_POINT* out = fit_.Run(kept_);
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(kept_, 2);
  EXPECT_EQ(out[1].x, 20);
  EXPECT_EQ(out[1].byKind, 0);
  EXPECT_EQ(out[1].byType, 0);
}

TEST_F(PointFit, FailuresReturnNothingWithTheirCodes) {
  std::memset(fit_.m_szMessage, 'x', sizeof(fit_.m_szMessage) - 1);
  const std::string before = fit_.m_szMessage;
  const tagCEED_POINT point = Pt(1, 1);

  fit_.SetInput(&point, 0, block_.data(), static_cast<int>(block_.size()));
  kept_ = 7;
  EXPECT_EQ(fit_.Run(kept_), nullptr);
  EXPECT_EQ(kept_, 0);
  EXPECT_EQ(fit_.m_nExitCode, FIT_EXIT_NO_POINTS);
  EXPECT_EQ(std::string(fit_.m_szMessage), before);

  fit_.SetInput(nullptr, 3, block_.data(), static_cast<int>(block_.size()));
  EXPECT_EQ(fit_.Run(kept_), nullptr);
  EXPECT_EQ(fit_.m_nExitCode, FIT_EXIT_NO_SOURCE);

  fit_.SetInput(&point, 1, block_.data(), 5);
  EXPECT_EQ(fit_.Run(kept_), nullptr);
  EXPECT_EQ(kept_, 0);
  EXPECT_EQ(fit_.m_nExitCode, 1);
  EXPECT_EQ(std::string(fit_.m_szMessage).rfind("\nMemory is not enough!,Exit_Code=1\nCurrentMemTopAdd=", 0), 0u)
      << fit_.m_szMessage;
}

TEST_F(PointFit, RunWithBlockMakesItsOwnBlockOnlyWithoutAnOwner) {
  const std::vector<tagCEED_POINT> points = Straight(20, {10});
  CPointFitKernel alone;
  alone.m_bOwnerBlock = 0;
  alone.SetInput(points.data(), 20, nullptr, 0);
  int kept = 0;
  ASSERT_NE(alone.RunWithBlock(kept), nullptr);
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(alone.m_nBlockSize, FIT_OWN_BLOCK_SIZE);
  EXPECT_EQ(alone.m_bOwnBlock, 1);

  // An owner's kernel without a block gets none: the run fails for want of room.
  fit_.SetInput(points.data(), 20, nullptr, 0);
  EXPECT_EQ(fit_.RunWithBlock(kept), nullptr);
  EXPECT_EQ(fit_.m_nExitCode, 1);
}

TEST_F(PointFit, StepsCompatible) {
  struct Case {
    double a, b;
    bool compatible;
  };
  for (const Case c : {Case{3, 4, true}, Case{10, 30, true}, Case{10, 40, false}, Case{4, 12, true}, Case{2, 9, false},
                       Case{2, 8, true}, Case{40, 10, false}}) {
    EXPECT_EQ(CPointFitKernel::StepsCompatible(c.a, c.b), c.compatible) << c.a << " " << c.b;
  }
}

TEST_F(PointFit, AnEvenArcKeepsItsEndsAndOneMiddlePoint) {
  // Fifteen points 20 apart on a circle of radius 150; input marks are cleared first.
  std::vector<tagCEED_POINT> points = OnCircle(15, 150, {20});
  for (tagCEED_POINT& p : points) p.byKind = 99;
  const std::vector<int> marks = Fit(points);
  EXPECT_EQ(kept_, 3);
  EXPECT_EQ(marks.front(), 0);
  EXPECT_EQ(marks.back(), 0);
  EXPECT_EQ(CountMark(marks, FIT_MARK_ARC_MIDDLE), 1);
  EXPECT_EQ(CountMark(marks, -1), 12);
}

TEST_F(PointFit, AStraightRunKeepsItsEnds) {
  EXPECT_EQ(Kept(Fit(Straight(20, {10}))), (std::vector<int>{0, 19}));
  // Steps jumping between 10 and 40 still make one line.
  EXPECT_EQ(Kept(Fit(Straight(20, {10, 40}))), (std::vector<int>{0, 19}));
}

TEST_F(PointFit, NoArcFromFewPointsOrUnevenSteps) {
  // Three points far off a line: no arc (a seed needs three steps) and no line.
  EXPECT_EQ(Fit({Pt(0, 0), Pt(50, -30), Pt(100, 0)}), (std::vector<int>{0, 0, 0}));
  // On a circle, steps of 10 and 40 in turn are no arc.
  EXPECT_EQ(CountMark(Fit(OnCircle(15, 150, {10, 40})), FIT_MARK_ARC_MIDDLE), 0);
}

TEST_F(PointFit, AnArcWhosePathWandersEndsTheArcPass) {
  // Forward 30 and back 12 along the circle: every fit passes, but the path is far longer than the arc.
  const std::vector<tagCEED_POINT> wandering = OnCircle(24, 150, {30, -12});
  std::vector<tagCEED_POINT> copy = wandering;
  fit_.AttachBlock(block_.data(), static_cast<int>(block_.size()));
  fit_.LinePass(copy.data(), static_cast<int>(copy.size()));  // takes the points; its marks matter not here
  int s = 0, e = 0, far = 0;
  double bulge = 0, meanStep = 0;
  fit_.m_bArcSeeking = 1;
  ASSERT_TRUE(fit_.SeekArc(s, e, far, bulge, meanStep));
  EXPECT_EQ(s, 0);
  EXPECT_EQ(CountMark(Fit(wandering), FIT_MARK_ARC_MIDDLE), 0);
  // Forward only, the same circle is one arc.
  EXPECT_EQ(CountMark(Fit(OnCircle(24, 150, {18})), FIT_MARK_ARC_MIDDLE), 1);
}

TEST_F(PointFit, ALineStartsAtTheEndOfAnArc) {
  // An arc of 15 points, then straight on along its tangent.
  std::vector<tagCEED_POINT> points = OnCircle(15, 150, {20});
  const double a = 14 * 2 * std::asin(20.0 / 300);
  const double tx = -std::sin(a), ty = -std::cos(a);  // tangent at the last arc point (y down)
  const tagCEED_POINT end = points.back();
  for (int i = 1; i <= 10; ++i)
    points.push_back(
        Pt(static_cast<int>(std::lround(end.x + 20 * i * tx)), static_cast<int>(std::lround(end.y + 20 * i * ty))));
  const std::vector<int> marks = Fit(points);
  ASSERT_EQ(CountMark(marks, FIT_MARK_ARC_MIDDLE), 1);
  // first, arc middle, arc end (where the line starts), last.
  const std::vector<int> kept = Kept(marks);
  ASSERT_EQ(kept.size(), 4u);
  EXPECT_EQ(kept[0], 0);
  EXPECT_EQ(marks[static_cast<std::size_t>(kept[1])], FIT_MARK_ARC_MIDDLE);
  EXPECT_GE(kept[2], 14);
  EXPECT_EQ(marks[static_cast<std::size_t>(kept[2])], 0);
  EXPECT_EQ(kept[3], 24);
}

TEST_F(PointFit, SeedLinesAreJudgedByTheirOneSidedRuns) {
  fit_.AttachBlock(block_.data(), static_cast<int>(block_.size()));
  auto fits = [&](std::vector<tagCEED_POINT> points, int seeking) {
    fit_.LinePass(points.data(), 0);  // only takes the points
    fit_.m_bLineSeeking = seeking;
    fit_.m_dLastMaxDeviation = fit_.m_dLastMeanDeviation = 1;
    return fit_.FitLine(0, static_cast<int>(points.size()) - 1);
  };
  // Inner points 1 off the chord: alternating sides form no run; nine on one side do.
  std::vector<tagCEED_POINT> alternating, oneSided, wide;
  for (int i = 0; i < 14; ++i) {
    const bool inner = i > 0 && i < 13;
    alternating.push_back(Pt(10 * i, inner ? (i % 2 ? 1 : -1) : 0));
    oneSided.push_back(Pt(10 * i, i >= 1 && i <= 9 ? 1 : 0));
    wide.push_back(Pt(10 * i, inner ? (i % 2 ? 2 : -2) : 0));
  }
  EXPECT_TRUE(fits(alternating, 1));
  EXPECT_FALSE(fits(oneSided, 1));
  EXPECT_TRUE(fits(oneSided, 0));  // while a line grows only its deviations count
  EXPECT_FALSE(fits(wide, 1));
  EXPECT_EQ(fit_.GetHighPtr(), block_.data() + block_.size());  // the rotated copies were given back
}

}  // namespace
}  // namespace plintor
