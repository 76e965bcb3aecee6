#include "kuv/geometry/offsets/corner_joins.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/geometry/offsets/offset_primitives.h"

namespace kuv {
namespace {

using test::Pt;

struct Expected {
  double x, y;
  int kind;
  int mark = 0;
};

void ExpectPoints(const DesignPointList& out, const std::vector<Expected>& expected) {
  const auto points = test::Items(out);
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(points[i].x, expected[i].x, 1e-9) << "point " << i;
    EXPECT_NEAR(points[i].y, expected[i].y, 1e-9) << "point " << i;
    EXPECT_EQ(points[i].kind, expected[i].kind) << "point " << i;
    EXPECT_EQ(points[i].mark, expected[i].mark) << "point " << i;
    EXPECT_EQ(points[i].extra, 0) << "point " << i;
  }
}

// A right-angled corner at the origin, coming in along +x and going out along +y, offset by 2 to its outer
// side (side 0). The kinds of P, V and N decide the kind of corner.
class RightCorner : public ::testing::Test {
 protected:
  static constexpr double d = 2;

  // The corner in the middle of an open path P, V, N.
  DesignPointList Path(BYTE pKind, BYTE vKind, BYTE nKind) const {
    DesignPointList path;
    path.AddTail(Pt(-10, 0, pKind));
    path.AddTail(Pt(0, 0, vKind));
    path.AddTail(Pt(0, 10, nKind));
    return path;
  }

  DesignPointList Join(const DesignPointList& path, POSITION vertex, int style, double k) const {
    DesignPointList out;
    BuildOffsetJoin(path, style, vertex, k, pOffset, v1Offset, v2Offset, nOffset, out);
    return out;
  }
  DesignPointList Join(BYTE pKind, BYTE vKind, BYTE nKind, int style, double k) const {
    const DesignPointList path = Path(pKind, vKind, nKind);
    return Join(path, path.FindIndex(1), style, k);
  }

  tagxypoint pOffset{-10, -d}, v1Offset{0, -d}, v2Offset{d, 0}, nOffset{d, 10};
};

TEST_F(RightCorner, PlainCornerByStyle) {
  ExpectPoints(Join(0, 0, 0, kJoinMitre, 0.5), {{d, -d, 0}});
  ExpectPoints(Join(0, 0, 0, 99, 0.5), {{d, -d, 0}});  // unknown styles mitre
  ExpectPoints(Join(0, 0, 0, kJoinBevel, 0.5), {{0, -d, 0}, {d, 0, 0}});
  ExpectPoints(Join(0, 0, 0, kJoinBevel, 1), {{d, -d, 0}, {d, -d, 0}});
  ExpectPoints(Join(0, 0, 0, kJoinBevel, 0), {{-d, -d, 0}, {d, d, 0}});  // the cut through the corner
  ExpectPoints(Join(0, 0, 0, kJoinRound, 0.5), {{-d, -d, 1}, {0, -d, 3}, {d, 0, 3}, {d, d, 0}});
}

TEST_F(RightCorner, OtherCornersTakeTheMitrePointWithTheVertexKind) {
  for (int style : {kJoinMitre, kJoinRound, kJoinBevel}) {
    ExpectPoints(Join(0, 6, 0, style, 0.5), {{d, -d, 6}});
  }
}

// Where a Bezier run meets the corner, the cut's base point is the foot of the run's offset end on the bisector
// (here (1, -1)), so with k = 0.5 the cut meets the offset lines at (1, -2) and (2, -1).
TEST_F(RightCorner, CurveCornersKeepTheRunKinds) {
  // A run ends at V, a straight segment follows.
  ExpectPoints(Join(3, 0, 0, kJoinMitre, 0.5), {{0, -d, 0}, {d, -d, 0}});
  ExpectPoints(Join(3, 0, 0, kJoinBevel, 0.5), {{0, -d, 0}, {1, -d, 0}, {d, -1, 0}});
  ExpectPoints(Join(3, 0, 0, kJoinRound, 0.5), {{0, -d, 1}, {1, -d, 3}, {d, -1, 3}, {d, 0, 0}});
  // One run ends at V and the next starts there.
  ExpectPoints(Join(3, 1, 3, kJoinMitre, 0.5), {{d, -d, 1}});
  ExpectPoints(Join(3, 1, 3, kJoinBevel, 0.5), {{0, -d, 0}, {1, -d, 0}, {d, -1, 0}, {d, 0, 1}});
  ExpectPoints(Join(3, 1, 3, kJoinRound, 0.5), {{0, -d, 1}, {1, -d, 3}, {d, -1, 3}, {d, 0, 1}});
  // A straight segment ends at V and a run starts.
  ExpectPoints(Join(0, 0, 3, kJoinMitre, 0.5), {{d, -d, 0}, {d, 0, 0}});
  ExpectPoints(Join(0, 2, 3, kJoinBevel, 0.5), {{1, -d, 0}, {d, -1, 0}, {d, 0, 2}});
  ExpectPoints(Join(0, 2, 3, kJoinRound, 0.5), {{0, -d, 1}, {1, -d, 3}, {d, -1, 3}, {d, 0, 2}});
}

TEST_F(RightCorner, ACutThatMissesAnOffsetLineFallsBackToTheMitrePoint) {
  // A zero-length incoming segment has no offset line; the mitre point is then the middle of V1' and V2'.
  pOffset = v1Offset = {0, 0};
  ExpectPoints(Join(0, 0, 0, kJoinBevel, 0.5), {{1, 0, 0}});
  ExpectPoints(Join(0, 0, 0, kJoinRound, 0.5), {{1, 0, 0}});
  ExpectPoints(Join(3, 1, 3, kJoinBevel, 0.5), {{0, 0, 0}, {1, 0, 1}, {d, 0, 1}});
  ExpectPoints(Join(3, 1, 3, kJoinRound, 0.5), {{1, 0, 1}, {d, 0, 1}});
  ExpectPoints(Join(0, 2, 3, kJoinRound, 0.5), {{1, 0, 2}, {d, 0, 2}});
}

TEST_F(RightCorner, JoinsAtTheEndsOfAClosedPathCarryTheContourMarks) {
  // The same corner as the head of the closed path V, N, P and as its tail in P, ..., V.
  DesignPointList headPath;
  headPath.AddTail(Pt(0, 0));
  headPath.AddTail(Pt(0, 10));
  headPath.AddTail(Pt(-10, 10));
  headPath.AddTail(Pt(-10, 0));
  ExpectPoints(Join(headPath, headPath.GetHeadPosition(), kJoinBevel, 0.5), {{0, -d, 0, 10}, {d, 0, 0, 0}});
  ExpectPoints(Join(headPath, headPath.GetHeadPosition(), kJoinMitre, 0.5), {{d, -d, 0, 10}});

  DesignPointList tailPath;
  tailPath.AddTail(Pt(0, 10));
  tailPath.AddTail(Pt(-10, 10));
  tailPath.AddTail(Pt(-10, 0));
  tailPath.AddTail(Pt(0, 0));
  ExpectPoints(Join(tailPath, tailPath.GetTailPosition(), kJoinBevel, 0.5), {{0, -d, 0, 0}, {d, 0, 0, 10}});
  ExpectPoints(Join(tailPath, tailPath.GetTailPosition(), kJoinMitre, 0.5), {{d, -d, 0, 10}});

  // A run that ends at the tail and a next one starting at the head (a control point): the single mitre point
  // still closes the contour.
  tailPath.GetHead().kind = kPointBezierControl;
  tailPath.GetAt(tailPath.FindIndex(2)).kind = kPointBezierControl;
  tailPath.GetTail().kind = kPointBezier;
  ExpectPoints(Join(tailPath, tailPath.GetTailPosition(), kJoinMitre, 0.5), {{d, -d, 1, 10}});
}

}  // namespace
}  // namespace kuv
