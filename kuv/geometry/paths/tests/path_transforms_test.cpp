#include "kuv/geometry/paths/path_transforms.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

DesignPointList List(std::initializer_list<tagsu_dPOINT> points) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  return list;
}

void ExpectPoints(const DesignPointList& list, std::vector<tagsu_dPOINT> expected) {
  const std::vector<tagsu_dPOINT> got = test::Items(list);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-9);
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-9);
    EXPECT_EQ(got[i].kind, expected[i].kind);
  }
}

TEST(ArcsToBezierPath, ArcBecomesTwoBezierPieces) {
  DesignPointList out;
  ArcsToBezierPath(out, List({Pt(0, 0, kPointArcStart), Pt(1, 1, kPointArcMiddle), Pt(2, 0, kPointLine)}));
  const std::vector<tagsu_dPOINT> got = test::Items(out);
  ASSERT_EQ(got.size(), 7u);
  const BYTE kinds[7] = {1, 3, 3, 2, 3, 3, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i].kind, kinds[i]) << i;
  EXPECT_NEAR(got[0].x, 0, 1e-9);
  EXPECT_NEAR(got[3].x, 1, 1e-9);
  EXPECT_NEAR(got[3].y, 1, 1e-9);
  EXPECT_NEAR(got[6].x, 2, 1e-9);
}

TEST(ArcsToBezierPath, PolylineIsCopiedUnchanged) {
  const DesignPointList path = List({Pt(0, 0), Pt(5, 1), Pt(7, 3, 0, 1)});
  DesignPointList out;
  ArcsToBezierPath(out, path);
  ExpectPoints(out, test::Items(path));
  EXPECT_EQ(out.GetTail().mark, 1);
}

TEST(ArcsToBezierPath, EllipseBecomesThirteenPointsAndTheWalkGoesOn) {
  DesignPointList out;
  ArcsToBezierPath(out, List({Pt(0, 0, kPointEllipse), Pt(1, 1), Pt(2, 0), Pt(5, 5)}));
  ASSERT_EQ(out.GetCount(), 14);
  EXPECT_EQ(out.GetHead().kind, kPointBezier);
  EXPECT_NEAR(out.GetTail().x, 5, 1e-9);
}

TEST(ScalePathAboutBoxMin, ScalesAboutTheMinimumCorner) {
  DesignPointList path = List({Pt(1, 1), Pt(2, 1), Pt(2, 2), Pt(1, 2)});
  ScalePathAboutBoxMin(path, 2);
  ExpectPoints(path, {Pt(1, 1), Pt(3, 1), Pt(3, 3), Pt(1, 3)});
}

TEST(GrowPathFromBoxCentre, MovesCornersAlongTheirDiagonals) {
  DesignPointList path = List({Pt(0, 0), Pt(2, 0), Pt(2, 2), Pt(0, 2), Pt(1, 1)});
  GrowPathFromBoxCentre(path, 1);
  const double d = 1 + std::sqrt(0.5);
  ExpectPoints(path, {Pt(1 - d, 1 - d), Pt(1 + d, 1 - d), Pt(1 + d, 1 + d), Pt(1 - d, 1 + d), Pt(1, 1)});
}

TEST(ReversePathPiece, ReversesInTheSameNodes) {
  struct Case {
    std::vector<tagsu_dPOINT> path, expected;
  } cases[] = {
      {{Pt(0, 0), Pt(1, 0), Pt(2, 0)}, {Pt(2, 0), Pt(1, 0), Pt(0, 0)}},
      {{Pt(0, 0, kPointArcStart), Pt(1, 1, kPointArcMiddle), Pt(2, 0)},
       {Pt(2, 0, kPointArcStart), Pt(1, 1, kPointArcMiddle), Pt(0, 0)}},
  };
  for (const Case& c : cases) {
    DesignPointList path;
    for (const tagsu_dPOINT& p : c.path) path.AddTail(p);
    const std::vector<const tagsu_dPOINT*> nodes = test::PointersOf(path);
    tagGROUP_INFO piece;
    piece.first = path.GetHeadPosition();
    piece.last = path.GetTailPosition();
    ReversePathPiece(path, piece);
    ExpectPoints(path, c.expected);
    EXPECT_EQ(test::PointersOf(path), nodes);
  }
}

TEST(ReversePathPiece, LeavesPointsOutsideThePieceAlone) {
  DesignPointList path = List({Pt(0, 0), Pt(1, 0), Pt(2, 0), Pt(3, 0)});
  tagGROUP_INFO piece;
  piece.first = path.GetHeadPosition();
  piece.last = path.FindIndex(1);
  ReversePathPiece(path, piece);
  ExpectPoints(path, {Pt(1, 0), Pt(0, 0), Pt(2, 0), Pt(3, 0)});
}

}  // namespace
}  // namespace kuv
