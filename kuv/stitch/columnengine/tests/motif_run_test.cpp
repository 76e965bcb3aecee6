#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/decorated_runs.h"
#include "kuv/stitch/columnengine/motif_drawing.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using test::Path;
using test::Pt;
using test::Xs;

void AddFigure(tagMotifParm& motif, int first, int last, bool closed = false) {
  tagGROUP_INDEX figure;
  figure.first = OrdinalToSlot(first);
  figure.last = OrdinalToSlot(last);
  figure.flags = closed ? 1 : 0;
  motif.m_Groups.AddTail(figure);
}

// A straight stroke 10 long, sized 1 x 1 mm, every 2 mm.
void StrokeMotif(tagStitchParamBlock& params) {
  tagMotifParm& motif = params.m_Motif;
  motif.m_Points.AddTail(Pt(0, 0));
  motif.m_Points.AddTail(Pt(10, 0));
  AddFigure(motif, 0, 1);
  motif.m_dSizeX = 1;
  motif.m_dSizeY = 1;
  motif.m_dColumnSpacing = 2;
}

std::vector<double> MotifRun(const tagStitchParamBlock& params, const DesignPointList& path) {
  DesignPointList out;
  GenerateMotifRun(out, path, params);
  for (const tagsu_dPOINT& p : out) EXPECT_NEAR(p.y, 0, 1e-9);
  return Xs(out);
}

TEST(MotifRun, EachStepGetsTheStrokeFromItsStartAndTheLineEndsOnItsLastPoint) {
  tagStitchParamBlock params;
  StrokeMotif(params);
  test::ExpectNear(MotifRun(params, Path({Pt(0, 0), Pt(100, 0)})), {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 1e-9);
}

TEST(MotifRun, AnEmptyMotifLeavesThePlainRunWithItsLastPointTwice) {
  tagStitchParamBlock params;
  params.m_Motif.m_dColumnSpacing = 2;
  test::ExpectNear(MotifRun(params, Path({Pt(0, 0), Pt(100, 0)})), {0, 20, 40, 60, 80, 100, 100}, 1e-9);
}

TEST(MotifRun, FigureOrdinalsBeyondThePointsCopyUpToTheLastOrNothing) {
  tagStitchParamBlock whole, beyond, none;
  StrokeMotif(whole);
  StrokeMotif(beyond);
  beyond.m_Motif.m_Groups.RemoveAll();
  AddFigure(beyond.m_Motif, 0, 7);
  StrokeMotif(none);
  none.m_Motif.m_Groups.RemoveAll();
  AddFigure(none.m_Motif, 5, 9);
  const DesignPointList path = Path({Pt(0, 0), Pt(100, 0)});
  EXPECT_EQ(MotifRun(beyond, path), MotifRun(whole, path));
  test::ExpectNear(MotifRun(none, path), {0, 20, 40, 60, 80, 100, 100}, 1e-9);
}

TEST(MotifRun, FireworksFitEveryMotifToItsStep) {
  tagStitchParamBlock params;
  StrokeMotif(params);
  params.m_Motif.m_byFireworks = 1;
  params.m_Motif.m_byDensity = 3;  // steps rising from 0.3 x to the full spacing
  const std::vector<double> xs = MotifRun(params, Path({Pt(0, 0), Pt(200, 0)}));
  // Stroke k runs from its step's start to its end, where stroke k + 1 begins.
  ASSERT_GE(xs.size(), 5u);
  ASSERT_EQ(xs.size() % 2, 1u);
  EXPECT_DOUBLE_EQ(xs.front(), 0);
  EXPECT_NEAR(xs.back(), 200, 1e-9);
  for (size_t i = 1; i + 2 < xs.size(); i += 2) EXPECT_NEAR(xs[i], xs[i + 1], 1e-9) << "at " << i;
  EXPECT_LT(xs[1] - xs[0], xs[xs.size() - 2] - xs[xs.size() - 3]);
}

TEST(MotifRun, AFirstStepOfLengthZeroGetsPlainPoints) {
  tagStitchParamBlock params;
  StrokeMotif(params);
  params.m_Motif.m_byDensity = 3;  // graded stepping gives a line of length 0 one step of length 0
  const DesignPointList dot = Path({Pt(0, 0), Pt(0, 0)});
  test::ExpectNear(MotifRun(params, dot), {0, 10, 0}, 1e-9);
  // Fitted, the motif has not been scaled yet: the step's ends are sewn plain.
  params.m_Motif.m_byFireworks = 1;
  test::ExpectNear(MotifRun(params, dot), {0, 0, 0}, 1e-9);
}

TEST(MotifRun, ASpacingOrSizeThatIsNotAPositiveLengthLaysNothing) {
  for (const double bad : {0.0, -2.0, double(NAN)}) {
    tagStitchParamBlock spacing, width, height;
    StrokeMotif(spacing);
    StrokeMotif(width);
    StrokeMotif(height);
    spacing.m_Motif.m_dColumnSpacing = bad;
    width.m_Motif.m_dSizeX = bad;
    height.m_Motif.m_dSizeY = bad;
    const DesignPointList path = Path({Pt(0, 0), Pt(100, 0)});
    EXPECT_TRUE(MotifRun(spacing, path).empty()) << bad;
    EXPECT_TRUE(MotifRun(width, path).empty()) << bad;
    EXPECT_TRUE(MotifRun(height, path).empty()) << bad;
  }
}

TEST(ScalePathToSize, MovesTheFirstPointToTheOriginAndScalesByTheBox) {
  DesignPointList out;
  ScalePathToSize(out, Path({Pt(10, 10, 0, 1), Pt(30, 20), Pt(20, 30)}), 40, 10);
  test::ExpectNear(Xs(out), {0, 40, 20}, 1e-9);
  EXPECT_NEAR(out.GetTail().y, 10, 1e-9);
  EXPECT_EQ(out.GetHead().mark, 1);
  DesignPointList flat;
  ScalePathToSize(flat, Path({Pt(0, 5), Pt(10, 5)}), 20, 20);
  EXPECT_NEAR(flat.GetTail().y, 0, 1e-12);  // a box side of 0 scales by 0
}

TEST(FlattenBezierChain, IncompleteChainsAppendNothingAndAFlatPieceItsEnds) {
  for (const int count : {5, 6}) {
    DesignPointList chain, out;
    for (int i = 0; i < count; ++i) chain.AddTail(Pt(10.0 * i, 0));
    FlattenBezierChain(chain, out, 0.5);
    EXPECT_TRUE(out.IsEmpty()) << count;
  }
  DesignPointList straight = Path({Pt(0, 0), Pt(1, 0), Pt(2, 0), Pt(3, 0)}), out;
  FlattenBezierChain(straight, out, 0.5);
  test::ExpectNear(Xs(out), {0, 3}, 0);
}

TEST(FlattenBezierChain, AnSShapedPieceIsHalvedEvenWhenItsMiddleLiesOnTheChord) {
  // The curve point at t = 0.5 lies on the chord's midpoint, so only the S test halves it.
  EXPECT_EQ(BezierFlatness(Pt(0, 0), Pt(10, 10), Pt(20, -10), Pt(30, 0)), 1e100);
  DesignPointList chain = Path({Pt(0, 0), Pt(10, 10), Pt(20, -10), Pt(30, 0)}), out;
  FlattenBezierChain(chain, out, 0.5);
  ASSERT_GT(out.GetCount(), 3);
  EXPECT_EQ(out.GetHead().x, 0);
  EXPECT_EQ(out.GetTail().x, 30);
}

TEST(FlattenMotifPath, CurvesAreFlattenedAndTheirEndsWrittenOnce) {
  DesignPointList out;
  FlattenMotifPath(out,
                   Path({Pt(0, 0, kPointBezier), Pt(0, 10, kPointBezierControl), Pt(30, 10, kPointBezierControl),
                         Pt(30, 0), Pt(40, 0)}),
                   0.5);
  ASSERT_GT(out.GetCount(), 3);
  EXPECT_EQ(out.GetHead().x, 0);
  const std::vector<double> xs = Xs(out);
  EXPECT_EQ(xs[xs.size() - 2], 30);
  EXPECT_EQ(xs.back(), 40);
  EXPECT_NE(xs[xs.size() - 3], 30);
  // A curve missing its points ends the walk.
  DesignPointList cut;
  FlattenMotifPath(cut, Path({Pt(0, 0), Pt(5, 0, kPointBezier), Pt(6, 1, kPointBezierControl)}), 0.5);
  test::ExpectNear(Xs(cut), {0}, 0);
}

}  // namespace
}  // namespace kuv::columnengine
