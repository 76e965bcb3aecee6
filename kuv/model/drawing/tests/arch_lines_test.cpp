#include "kuv/model/drawing/arch_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kuv/model/drawing/tests/drawing_test_util.h"

namespace kuv {
namespace {

using test::ExpectPath;
using test::Items;
using test::Outline;
using test::Pt;

tagDocEditState ArchState(double chord, double height, BYTE side, BYTE type) {
  tagDocEditState state;
  state.ChordLength = chord;
  state.ArcHeight = height;
  state.Direction = side;
  state.LineType = type;
  return state;
}

TEST(ArchLines, ArchesBulgeToOneSideWavesAlternate) {
  const DesignPointList segment = Outline({Pt(0, 0), Pt(0, 60)});
  DesignPointList chain;
  BuildArchChain(ArchState(3, 1, 1, kLineArch), chain, segment);
  ExpectPath(chain, {{0, 0, 4}, {-10, 15, 5}, {0, 30, 4}, {-10, 45, 5}, {0, 60, 0}});
  BuildArchChain(ArchState(3, 1, 1, kLineWave), chain, segment);
  ExpectPath(chain, {{0, 0, 4}, {-10, 15, 5}, {0, 30, 4}, {10, 45, 5}, {0, 60, 0}});
  // Side 0 turns the other way.
  BuildArchChain(ArchState(5, 2.5, 0, kLineArch), chain, Outline({Pt(0, 0), Pt(100, 0)}));
  ExpectPath(chain, {{0, 0, 4}, {25, -25, 5}, {50, 0, 4}, {75, -25, 5}, {100, 0, 0}});
}

TEST(ArchLines, TheArcCountIsTheRoundedNumberOfSteps) {
  struct Case {
    double steps;
    int arcs;
  };
  for (const Case c : {Case{1.2, 1}, Case{1.9, 2}, Case{0.2, 1}, Case{2.3, 2}, Case{2.4, 3}}) {
    DesignPointList chain;
    BuildArchChain(ArchState(1, 0.5, 0, kLineArch), chain, Outline({Pt(0, 0), Pt(10 * c.steps, 0)}));
    EXPECT_EQ(chain.GetCount(), 2 * c.arcs + 1) << c.steps;
    EXPECT_DOUBLE_EQ(chain.GetTail().x, 10 * c.steps) << c.steps;
  }
}

TEST(ArchLines, HeightZeroPutsTheMiddlesOnTheirChords) {
  DesignPointList chain;
  BuildArchChain(ArchState(2, 0, 0, kLineWave), chain, Outline({Pt(0, 0), Pt(60, 80)}));
  const std::vector<tagsu_dPOINT> points = Items(chain);
  ASSERT_EQ(points.size(), 11u);
  for (std::size_t i = 1; i + 1 < points.size(); i += 2) {
    EXPECT_NEAR(points[i].x, (points[i - 1].x + points[i + 1].x) / 2, 1e-9);
    EXPECT_NEAR(points[i].y, (points[i - 1].y + points[i + 1].y) / 2, 1e-9);
  }
}

TEST(ArchLines, ResamplingFollowsThePathAndRefusesStepsWithoutBound) {
  DesignPointList out;
  ResamplePathEvenly(out, Outline({Pt(0, 0), Pt(30, 0), Pt(30, 30)}), 20);  // L 60: 3 steps of 20
  const std::vector<tagsu_dPOINT> points = Items(out);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_NEAR(points[1].x, 20, 1e-9);
  EXPECT_NEAR(points[2].x, 30, 1e-9);
  EXPECT_NEAR(points[2].y, 10, 1e-9);
  EXPECT_NEAR(points[3].y, 30, 1e-9);

  // A chord of 0 (a step of 0), a negative or not finite step, and a path of length 0 give the first point only.
  for (const double step : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(), 1e-320}) {
    ResamplePathEvenly(out, Outline({Pt(3, 4, 0, 1), Pt(30, 0)}), step);
    ASSERT_EQ(out.GetCount(), 1) << step;
    EXPECT_EQ(out.GetHead().x, 3);
    EXPECT_EQ(out.GetHead().mark, 0);
  }
  ResamplePathEvenly(out, Outline({Pt(7, 7), Pt(7, 7)}), 5);
  EXPECT_EQ(out.GetCount(), 1);
  ResamplePathEvenly(out, DesignPointList(), 5);
  EXPECT_TRUE(out.IsEmpty());
  DesignPointList chain;
  BuildArchChain(ArchState(0, 2.5, 0, kLineArch), chain, Outline({Pt(0, 0), Pt(100, 0)}));
  ExpectPath(chain, {{0, 0, 0}});
}

TEST(ArchLines, ApplyingReplacesEachPieceAndKeepsItsEndPoint) {
  const tagDocEditState state = ArchState(3, 1, 1, kLineArch);
  DesignPointList outline = Outline({Pt(0, 0), Pt(0, 60, 0, 1)});
  ApplyArchChain(state, outline, 0);
  ExpectPath(outline, {{0, 0, 4}, {-10, 15, 5}, {0, 30, 4}, {-10, 45, 5}, {0, 60, 0}});
  EXPECT_EQ(outline.GetTail().mark, 1);  // the open outline's last point is untouched

  // Closed: the last piece runs to the head, which stays.
  DesignPointList triangle = Outline({Pt(0, 0), Pt(30, 0), Pt(0, 30)});
  ApplyArchChain(state, triangle, 1);
  // One arc on each short side (1 + 0.67 steps), two on the hypotenuse (1.41 + 0.67).
  const std::vector<tagsu_dPOINT> points = Items(triangle);
  EXPECT_EQ(points.size(), 2u + 2u + 4u);
  EXPECT_EQ(points.front().kind, kPointArcStart);
  EXPECT_EQ(points.back().kind, kPointArcMiddle);
  EXPECT_NEAR(points[2].x, 30, 1e-9);  // the second side starts at the kept corner

  // An arc piece is arched as well.
  DesignPointList arc = Outline({Pt(0, 0, kPointArcStart), Pt(30, 30, kPointArcMiddle), Pt(60, 0)});
  ApplyArchChain(state, arc, 0);
  EXPECT_GT(arc.GetCount(), 3);
  EXPECT_EQ(arc.GetTail().x, 60);
}

}  // namespace
}  // namespace kuv
