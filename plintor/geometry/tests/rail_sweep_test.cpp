// The guide-rail sweep: its arguments, the straight rows between the guide lines' ends, the row count rules, the
// decorated rows, and whole runs through Run over a column and over a real band.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "plintor/base/sysparams.h"
#include "plintor/geometry/tests/column_job_fixture.h"
#include "plintor/stitch/objects/slant_texture.h"

namespace plintor {
namespace {

constexpr BYTE kEnd = NEEDLE_MARK_STROKE_END;

using Marked = std::vector<std::tuple<int, int, int>>;

Marked Read(const tagCEED_POINT* p, int n) {
  Marked out;
  for (int i = 0; i < n; ++i) out.emplace_back(p[i].x, p[i].y, p[i].byKind);
  return out;
}

// The long-stitch mode is a program setting: the tests want even division.
class SweepTest : public ColumnJobTest {
 protected:
  SweepTest() : savedMode_(g_SysParaEmbroider.nMaxStepDivMode) {
    g_SysParaEmbroider.nMaxStepDivMode = 0;
    para_.bFillMode = 1;
  }
  ~SweepTest() override { g_SysParaEmbroider.nMaxStepDivMode = savedMode_; }

  // Rail A and rail B as polylines, then any further curves.
  void Rails(const std::vector<tagCEED_POINT>& a, const std::vector<tagCEED_POINT>& b) {
    points_ = a;
    points_.insert(points_.end(), b.begin(), b.end());
    curves_ = {Curve(static_cast<int>(a.size()), KCURVE_RAIL_A), Curve(static_cast<int>(b.size()), KCURVE_RAIL_B)};
  }
  void AddCutLine(tagCEED_POINT p, tagCEED_POINT q) {
    points_.push_back(p);
    points_.push_back(q);
    curves_.push_back(Curve(2, KCURVE_INNER_RUN));
  }

  // Run over the lent block with the spacing given as the object's (twice the row spacing).
  Pts Sweep(double rowSpacing) {
    para_.dWidth = 2 * rowSpacing;
    Lend();
    int count = -1;
    const tagPOINT* out = k_.Run(&count);
    if (!out) return {};
    return ToPts(out, count);
  }

  int32_t savedMode_;
};

TEST_F(SweepTest, UnusableArgumentsTouchNothing) {
  Lend();
  std::vector<BYTE> block(64, 0xA5);
  int count = 77;
  k_.m_nExitCode = 5;
  tagCEED_POINT* p = points_.data();
  tagKERNEL_CURVE* c = curves_.data();
  for (const auto& [points, curves, curveCount, buffer, size, out] :
       {std::make_tuple(static_cast<tagCEED_POINT*>(nullptr), c, 2, block.data(), 64u, &count),
        std::make_tuple(p, static_cast<tagKERNEL_CURVE*>(nullptr), 2, block.data(), 64u, &count),
        std::make_tuple(p, c, 0, block.data(), 64u, &count),
        std::make_tuple(p, c, 2, static_cast<BYTE*>(nullptr), 64u, &count),
        std::make_tuple(p, c, 2, block.data(), 9u, &count),
        std::make_tuple(p, c, 2, block.data(), 64u, static_cast<int*>(nullptr))}) {
    EXPECT_EQ(k_.SweepBetweenRails(points, curves, curveCount, buffer, size, out, 10.0), -1);
  }
  EXPECT_EQ(count, 77);
  EXPECT_EQ(k_.m_nExitCode, 5);
  EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](BYTE b) { return b == 0xA5; }));
}

TEST_F(SweepTest, StraightRowsAlternateBetweenTheGuideLinesEnds) {
  k_.InitArena(block_.data(), kBlockSize);
  const tagCEED_POINT ends[4] = {Node(0, 0), Node(1000, 0), Node(0, 400), Node(1000, 400)};
  tagKERNEL_CURVE rails[2] = {Curve(2, KCURVE_RAIL_A), Curve(2, KCURVE_RAIL_B)};
  int result = 0;
  const int n = k_.StraightSweep(ends, rails, 2, 100, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Read(k_.m_pOutPoints, n), (Marked{{0, 0, kEnd},
                                              {1000, 0, kEnd},
                                              {1000, 100, kEnd},
                                              {0, 100, kEnd},
                                              {0, 200, kEnd},
                                              {1000, 200, kEnd},
                                              {1000, 300, kEnd},
                                              {0, 300, kEnd},
                                              {0, 400, kEnd},
                                              {1000, 400, kEnd}}));
}

TEST_F(SweepTest, RowCountsOfNoneOrOneGiveRailAThenRailBBackwards) {
  k_.InitArena(block_.data(), kBlockSize);
  tagKERNEL_CURVE rails[2] = {Curve(2, KCURVE_RAIL_A), Curve(2, KCURVE_RAIL_B)};
  for (const int gap : {10, 120}) {  // 0 rows and 1 row at a spacing of 100
    const tagCEED_POINT ends[4] = {Node(0, 0), Node(1000, 0), Node(0, gap), Node(1000, gap)};
    int result = 0;
    const int n = k_.StraightSweep(ends, rails, 2, 100, &result);
    EXPECT_EQ(Read(k_.m_pOutPoints, n), (Marked{{0, 0, kEnd}, {1000, 0, kEnd}, {1000, gap, kEnd}, {0, gap, kEnd}}))
        << gap;
  }
}

TEST_F(SweepTest, SpacingOfZeroOrLessWorksAsFourUnits) {
  k_.InitArena(block_.data(), kBlockSize);
  const tagCEED_POINT ends[4] = {Node(0, 0), Node(100, 0), Node(0, 40), Node(100, 40)};
  tagKERNEL_CURVE rails[2] = {Curve(2, KCURVE_RAIL_A), Curve(2, KCURVE_RAIL_B)};
  int result = 0;
  const int n = k_.StraightSweep(ends, rails, 2, 4.0, &result);
  ASSERT_EQ(n, 22);  // 10 rows
  const Marked four = Read(k_.m_pOutPoints, n);
  for (const double spacing : {0.0, -3.0}) {
    const int m = k_.StraightSweep(ends, rails, 2, spacing, &result);
    EXPECT_EQ(Read(k_.m_pOutPoints, m), four) << spacing;
  }
}

// Bumps in both guide lines do not show: only their end points count. The odd rows have nothing to turn into,
// so the turn trimming leaves them out and the needle crosses diagonally.
TEST_F(SweepTest, WithoutDecorationRowsAreChordsWhateverTheGuideLinesShape) {
  Rails({Node(0, 0), Node(500, -400), Node(1000, 0)}, {Node(0, 400), Node(500, 900), Node(1000, 400)});
  EXPECT_EQ(Sweep(100), (Pts{{0, 0}, {1000, 0}, {0, 200}, {1000, 200}, {0, 400}, {1000, 400}}));
}

TEST_F(SweepTest, GuideLinesMeetingAtBothEndsTakeHalfTheWidestGap) {
  // Widest gap 400 at the middle: 0.5 * 400 / 50 = 4 rows, each marked where the cut line crosses it.
  Rails({Node(0, 0), Node(500, -200), Node(1000, 0)}, {Node(0, 0), Node(500, 200), Node(1000, 0)});
  AddCutLine(Node(500, -300), Node(500, 300));
  const Pts out = Sweep(50);
  std::vector<int> onCut;
  for (const auto& [x, y] : out)
    if (x == 500) onCut.push_back(y);
  ASSERT_EQ(onCut.size(), 5u) << ::testing::PrintToString(out);
  const int want[5] = {-200, -100, 0, 100, 200};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(onCut[i], want[i], 2) << i;
}

TEST_F(SweepTest, AMissingGuideLineEndsTheRunWithExitCodeOne) {
  for (const bool decorated : {false, true}) {
    points_ = {Node(0, 0), Node(1000, 0)};
    curves_ = {Curve(2, KCURVE_RAIL_A)};
    if (decorated) AddCutLine(Node(500, -100), Node(500, 100));
    Lend();
    int count = 5;
    EXPECT_EQ(k_.SweepBetweenRails(points_.data(), curves_.data(), static_cast<int>(curves_.size()), block_.data(),
                                   kBlockSize, &count, 10.0),
              -1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(k_.m_nExitCode, KERNEL_EXIT_BOTTOM) << decorated;
  }
}

TEST_F(SweepTest, SlantTextureMarksTheRowsEveryPeriod) {
  // The fixture's column: rows run from y = 0 to y = 1000; marks every 250 from a first offset of 250.
  CObList patterns;
  auto texture = std::make_unique<CSlantTexture>();
  texture->m_para.dStep = 250;
  texture->m_para.nRepeat = 1;
  texture->m_para.ptRef = CPoint(250, 0);
  tagKERNEL_CURVE slant = Curve(0, KCURVE_SLANT);
  slant.pOverlayRef = patterns.AddTail(texture.get());
  curves_.push_back(slant);
  k_.m_pObjects = &patterns;
  const Pts out = Sweep(50);
  ASSERT_FALSE(out.empty());
  std::vector<int> ys;
  for (const auto& [x, y] : out) ys.push_back(y);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  EXPECT_EQ(ys, (std::vector<int>{0, 250, 500, 750, 1000}));
}

// The route start makes no end cap of its own; the sweep's back-and-forth lock follows the last row, whose end
// (400, 1000) it leaves from and comes back to.
TEST_F(SweepTest, EndLockFollowsThePath) {
  para_.cap = tagCAP_PARA{2, 0, 100, 2, 0};
  const Pts out = Sweep(50);
  ASSERT_GE(out.size(), 6u);
  EXPECT_EQ(Pts(out.end() - 6, out.end()),
            (Pts{{400, 0}, {400, 1000}, {400, 900}, {400, 800}, {400, 900}, {400, 1000}}));
  EXPECT_EQ(k_.m_capPara.nEndKind, 2);
}

// A real band 100 mm long, from 30 mm wide at its start to 20 mm at its end, with and without a cut line across
// its middle.
class SweepBandTest : public SweepTest {
 protected:
  static constexpr double kSpacing = 40;
  static constexpr double kMaxLen = 700;

  SweepBandTest() {
    Rails({Node(0, 0), Node(10000, 0)}, {Node(0, 3000), Node(10000, 2000)});
    para_.dMaxLen = kMaxLen;
  }

  static double Top(double x) { return 3000 - x / 10; }
  static double Outside(double x, double y) { return std::max({0.0, -x, x - 10000, -y, y - Top(x)}); }
  static double SegmentDistance(double px, double py, std::pair<int, int> a, std::pair<int, int> b) {
    const double dx = b.first - a.first, dy = b.second - a.second;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - a.first) * dx + (py - a.second) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.first + t * dx), py - (a.second + t * dy));
  }

  void CheckBand(const Pts& out) {
    ASSERT_GT(out.size(), 2u);
    double worstOutside = 0, longest = 0;
    for (std::size_t i = 1; i < out.size(); ++i) {
      const auto a = out[i - 1], b = out[i];
      const double len = std::hypot(b.first - a.first, b.second - a.second);
      longest = std::max(longest, len);
      const int samples = static_cast<int>(len);
      for (int s = 0; s <= samples; ++s) {
        const double t = samples > 0 ? static_cast<double>(s) / samples : 0;
        worstOutside =
            std::max(worstOutside, Outside(a.first + t * (b.first - a.first), a.second + t * (b.second - a.second)));
      }
    }
    EXPECT_LE(worstOutside, 5);
    EXPECT_LE(longest, kMaxLen);
    for (int x = 0; x <= 10000; x += 250) {
      for (int y = 0; y <= Top(x); y += 250) {
        double nearest = 1e18;
        for (std::size_t i = 1; i < out.size() && nearest > kSpacing; ++i)
          nearest = std::min(nearest, SegmentDistance(x, y, out[i - 1], out[i]));
        EXPECT_LE(nearest, kSpacing + 1e-9) << x << "," << y;
      }
    }
  }
};

TEST_F(SweepBandTest, PlainBandStaysInsideAndCoversIt) { CheckBand(Sweep(kSpacing)); }

TEST_F(SweepBandTest, CutLineGivesEveryRowANeedlePointOnIt) {
  AddCutLine(Node(5000, -200), Node(5000, 3200));
  const Pts out = Sweep(kSpacing);
  CheckBand(out);
  // 75 rows after the first: row i crosses the cut line at y = 2500 i / 75.
  for (int i = 0; i <= 75; ++i) {
    const double y = 2500.0 * i / 75;
    const bool pierced = std::any_of(out.begin(), out.end(), [&](const std::pair<int, int>& p) {
      return p.first == 5000 && std::fabs(p.second - y) <= 2;
    });
    EXPECT_TRUE(pierced) << "row " << i;
  }
}

}  // namespace
}  // namespace plintor
