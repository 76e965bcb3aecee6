#include "kuv/geometry/paths/path_flattening.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "kuv/geometry/curves/bezier_arc_helpers.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/tests/geometry_test_util.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

using test::ExpectPath;
using test::KindedPoint;
using test::PathOf;
using test::Pt;

void ExpectAllKindZero(const DesignPointList& list) {
  for (const tagsu_dPOINT& p : list) EXPECT_EQ(p.kind, 0);
}

// Points of the circle of the given radius about the origin.
void ExpectOnCircle(const DesignPointList& list, double radius, double tolerance) {
  for (const tagsu_dPOINT& p : list) EXPECT_NEAR(std::hypot(p.x, p.y), radius, tolerance) << p.x << "," << p.y;
}

DesignPointList QuarterCircle(double r) {
  const double h = kBezierKappa * r;
  return PathOf({{r, 0, 1}, {r, h, 3}, {h, r, 3}, {0, r, 0}});
}

TEST(FlattenBezierPath, StraightPieceGivesItsEnds) {
  DesignPointList out;
  FlattenBezierPath(PathOf({{0, 0, 1}, {1, 0, 3}, {2, 0, 3}, {3, 0, 2}}), 0.4, out);
  ExpectPath(out, {{0, 0, 0}, {3, 0, 0}});
}

TEST(FlattenBezierPath, QuarterCircleStaysWithinTheTolerance) {
  DesignPointList out;
  FlattenBezierPath(QuarterCircle(100), 0.4, out);
  ASSERT_GT(out.GetCount(), 4);
  ExpectAllKindZero(out);
  EXPECT_DOUBLE_EQ(out.GetHead().x, 100);
  EXPECT_DOUBLE_EQ(out.GetTail().y, 100);
  ExpectOnCircle(out, 100, 0.03);  // the handles at kappa stray from the circle by 0.027 at most
  const std::vector<tagsu_dPOINT> points = test::Items(out);
  for (size_t i = 1; i < points.size(); ++i) {
    const double mx = (points[i - 1].x + points[i].x) / 2, my = (points[i - 1].y + points[i].y) / 2;
    EXPECT_LE(100 - std::hypot(mx, my), 0.4 + 0.03) << i;
  }
}

TEST(FlattenBezierPath, IncompleteChains) {
  // Five points: the fifth starts no piece.
  DesignPointList out;
  FlattenBezierPath(PathOf({{0, 0, 1}, {1, 0, 3}, {2, 0, 3}, {3, 0, 1}, {9, 9, 3}}), 0.4, out);
  ExpectPath(out, {{0, 0, 0}, {3, 0, 0}});
  // Three points: copied as they are into an empty list, and not at all into a filled one.
  const DesignPointList three = PathOf({{0, 0, 1}, {1, 1, 3}, {2, 2, 3}});
  out.RemoveAll();
  FlattenBezierPath(three, 0.4, out);
  ExpectPath(out, {{0, 0, 1}, {1, 1, 3}, {2, 2, 3}});
  FlattenBezierPath(three, 0.4, out);
  EXPECT_EQ(out.GetCount(), 3);
}

TEST(FlattenBezierPath, AFilledListDoesNotRepeatTheJoint) {
  DesignPointList chain = PathOf({{0, 0, 1}, {1, 0, 3}, {2, 0, 3}, {3, 0, 1}, {4, 0, 3}, {5, 0, 3}, {6, 0, 0}});
  chain.GetTail().mark = 1;
  DesignPointList out = PathOf({{0, 0, 0}});
  FlattenBezierPath(chain, 0.4, out);
  ExpectPath(out, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
  EXPECT_EQ(out.GetTail().mark, 1);  // marks come with their points
}

TEST(FlattenBezierPath, SShapedPieceIsSplitEvenWhenItsMiddleIsOnTheChord) {
  DesignPointList out;
  FlattenBezierPath(PathOf({{0, 0, 1}, {1, 0.3, 3}, {2, -0.3, 3}, {3, 0, 0}}), 0.4, out);
  ExpectPath(out, {{0, 0, 0}, {1.5, 0, 0}, {3, 0, 0}});
}

TEST(FlattenBezierPath, NonFiniteOrHugeCoordinatesComeToAnEnd) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double big = 1e300;
  const std::vector<std::vector<KindedPoint>> chains = {
      {{0, 0, 1}, {nan, 5, 3}, {10, nan, 3}, {20, 0, 0}},
      {{0, 0, 1}, {big, big, 3}, {-big, big, 3}, {big, -big, 0}},
      {{-big, 0, 1}, {big, big, 3}, {-big, -big, 3}, {big, 0, 0}},
      {{0, 0, 1}, {inf, 0, 3}, {0, -inf, 3}, {1, 1, 0}},
      {{1e150, 0, 1}, {0, 1e150, 3}, {-1e150, 0, 3}, {0, -1e150, 0}},  // finite, but far too large to refine
      {{1e150, 0, 1}, {0, 1e150, 3}, {-1e150, 0, 3}, {0, -1e150, 0}},
  };
  for (const auto& chain : chains) {
    DesignPointList path;
    for (const KindedPoint& p : chain) path.AddTail(Pt(p.x, p.y, p.kind));
    DesignPointList out;
    FlattenBezierPath(path, 0.4, out);
    EXPECT_GE(out.GetCount(), 2);
  }
}

TEST(FlattenPathToPolyline, SquareClosesOnItsFirstCorner) {
  const DesignPointList square = PathOf({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
  DesignPointList out;
  FlattenPathToPolyline(out, square, 1);
  ExpectPath(out, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}});
  out.RemoveAll();
  FlattenPathToPolyline(out, square, 0);
  ExpectPath(out, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
  out.RemoveAll();
  FlattenPathToPolyline(out, DesignPointList(), 1);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(FlattenPathToPolyline, EllipsePointsAreLeftToTheCaller) {
  tagsu_dBOX box;
  box.min = Pt(0, 0);
  box.max = Pt(4, 2);
  DesignPointList ellipse;
  AppendBoxEllipse(ellipse, box);
  DesignPointList out;
  FlattenPathToPolyline(out, ellipse, 0);
  ExpectPath(out, {{0, 1, 0}});
}

TEST(FlattenPathToPolyline, MixedPiecesJoinWithoutRepeats) {
  // A line, a Bezier and an arc through three points on the circle of radius 50 about (50, 0).
  const DesignPointList path = PathOf({{-20, 0, 0},
                                       {0, 0, 1},
                                       {0, 50 * kBezierKappa, 3},
                                       {50 * (1 - kBezierKappa), 50, 3},
                                       {50, 50, 4},
                                       {50 + 50 / std::sqrt(2.0), 50 / std::sqrt(2.0), 5},
                                       {100, 0, 0}});
  DesignPointList out;
  FlattenPathToPolyline(out, path, 0);
  ExpectAllKindZero(out);
  const std::vector<tagsu_dPOINT> points = test::Items(out);
  ASSERT_GT(points.size(), 6u);
  EXPECT_DOUBLE_EQ(points[0].x, -20);
  EXPECT_DOUBLE_EQ(points[1].x, 0);
  EXPECT_DOUBLE_EQ(points.back().x, 100);
  for (size_t i = 1; i < points.size(); ++i) {
    EXPECT_FALSE(points[i].x == points[i - 1].x && points[i].y == points[i - 1].y) << i;
    if (i >= 2) {
      EXPECT_NEAR(std::hypot(points[i].x - 50, points[i].y), 50, 0.05) << i;
    }
  }
}

TEST(FlattenPathToPolyline, PiecesCutShortByTheTail) {
  // Open: what was gathered goes out as it is, the start once more.
  DesignPointList out;
  FlattenPathToPolyline(out, PathOf({{0, 0, 1}, {0, 10, 3}, {10, 10, 3}}), 0);
  ExpectPath(out, {{0, 0, 0}, {0, 0, 1}, {0, 10, 3}, {10, 10, 3}});
  // Closed: the head ends the piece.
  out.RemoveAll();
  FlattenPathToPolyline(out, PathOf({{0, 0, 1}, {0, 10, 3}, {10, 10, 3}}), 1);
  EXPECT_GT(out.GetCount(), 3);
  ExpectAllKindZero(out);
  EXPECT_DOUBLE_EQ(out.GetTail().x, 0);
  EXPECT_DOUBLE_EQ(out.GetTail().y, 0);
  // Open arc without its end: the middle is not output.
  out.RemoveAll();
  FlattenPathToPolyline(out, PathOf({{0, 0, 4}, {5, 5, 5}}), 0);
  ExpectPath(out, {{0, 0, 0}});
}

TEST(FlattenPathToPolyline, SplineRunRunsThroughItsPoints) {
  DesignPointList out;
  FlattenPathToPolyline(out, PathOf({{0, 0, 0}, {50, 50, 12}, {100, 0, 0}, {100, -30, 0}}), 0);
  ExpectAllKindZero(out);
  EXPECT_GT(out.GetCount(), 4);
  EXPECT_DOUBLE_EQ(out.GetHead().x, 0);
  EXPECT_NEAR(out.GetTail().x, 100, 1e-6);
  EXPECT_NEAR(out.GetTail().y, -30, 1e-6);
}

// Kind 14 is a plain vertex: neither it nor the vertex after it may be lost or doubled, in either walk.
TEST(FlattenPathToPolyline, KindFourteenPassesAsAPlainVertex) {
  struct Case {
    const char* name;
    DesignPointList path;
  };
  const Case cases[] = {
      {"in the middle", PathOf({{0, 0, 0}, {10, 0, 14}, {10, 10, 0}, {0, 10, 0}})},
      {"at the end", PathOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 14}})},
      {"at the head", PathOf({{0, 0, 14}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignPointList out;
    FlattenPathToPolyline(out, c.path, 0);
    ExpectPath(out, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    out.RemoveAll();
    FlattenOpenPathToPolyline(c.path, out);
    ExpectPath(out, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    out.RemoveAll();
    FlattenPathToPolyline(out, c.path, 1);
    ExpectPath(out, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
  }
}

TEST(AppendFlattenedRange, MarksTheLastPointAsABezierPoint) {
  const DesignPointList path = PathOf({{9, 9, 0}, {0, 0, 1}, {0, 10, 3}});
  DesignPointList out = PathOf({{-1, -1, 1}});
  AppendFlattenedRange(out, path, path.GetHeadPosition(), path.GetTailPosition(), 0);
  // The cut-short Bezier brings a kind-1 point of its own: it turns into 0, and only the new tail is kind 1.
  ExpectPath(out, {{-1, -1, 1}, {9, 9, 0}, {0, 0, 0}, {0, 0, 0}, {0, 10, 1}});

  DesignPointList empty;
  EXPECT_THROW(AppendFlattenedRange(empty, path, nullptr, nullptr, 0), CInvalidArgException);
}

TEST(SubdivideBezierPath, RefinesUntilEveryPieceIsShort) {
  const tagsu_dPOINT chain[] = {Pt(0, 0, 1, 1), Pt(1, 0, 3), Pt(2, 0, 3), Pt(3, 0, 0, 1)};
  DesignPointList out;
  EXPECT_EQ(SubdivideBezierPath(chain, out, 4, 1.0), 1);
  const std::vector<tagsu_dPOINT> points = test::Items(out);
  ASSERT_EQ(points.size(), 13u);
  for (size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(points[i].x, 0.25 * double(i), 1e-12) << i;
  EXPECT_EQ(points.front().kind, 1);
  EXPECT_EQ(points.front().mark, 1);
  EXPECT_EQ(points.back().mark, 1);
  EXPECT_EQ(points[6].kind, 0);
  EXPECT_EQ(points[6].mark, 0);

  // A short piece stays as it was given.
  out.RemoveAll();
  EXPECT_EQ(SubdivideBezierPath(chain, out, 4, 3.0), 1);
  ExpectPath(out, {{0, 0, 1}, {1, 0, 3}, {2, 0, 3}, {3, 0, 0}});
}

TEST(SubdivideBezierPath, RefusedChainsLeaveTheListAlone) {
  const tagsu_dPOINT loop[] = {Pt(5, 5, 1, 1), Pt(9, 0, 3), Pt(0, 9, 3), Pt(5.0005, 5, 1), Pt(1, 1, 3),
                               Pt(2, 2, 3), Pt(3, 3, 0)};
  DesignPointList out;
  EXPECT_EQ(SubdivideBezierPath(loop, out, 4, 1.0), 1);
  ExpectPath(out, {{5, 5, 0}, {5.0005, 5, 0}});
  EXPECT_EQ(out.GetHead().mark, 1);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const tagsu_dPOINT broken[] = {Pt(0, 0), Pt(nan, 0), Pt(2, 0), Pt(3, 0)};
  struct Case {
    const tagsu_dPOINT* chain;
    int count;
    double length;
  };
  const Case refused[] = {
      {loop, 5, 1.0}, {loop, 3, 1.0}, {loop, 7, 1.0},  // wrong count; a longer chain whose first piece is a loop
      {loop + 3, 4, 0.0}, {loop + 3, 4, nan}, {broken, 4, 1.0},
  };
  for (const Case& c : refused) {
    DesignPointList kept = PathOf({{7, 7, 0}});
    EXPECT_EQ(SubdivideBezierPath(c.chain, kept, c.count, c.length), 0);
    EXPECT_EQ(kept.GetCount(), 1);
  }
}

TEST(IsBezierPieceShort, BothHandlesAndTheChordCount) {
  const tagsu_dPOINT piece[] = {Pt(0, 0), Pt(1, 0), Pt(1, 1), Pt(0, 1)};
  EXPECT_TRUE(IsBezierPieceShort(piece, 1.0));
  EXPECT_FALSE(IsBezierPieceShort(piece, 0.99));
  const tagsu_dPOINT longHandle[] = {Pt(0, 0), Pt(0.5, 0), Pt(0, 3), Pt(0, 1)};
  EXPECT_FALSE(IsBezierPieceShort(longHandle, 1.0));
}

}  // namespace
}  // namespace kuv
