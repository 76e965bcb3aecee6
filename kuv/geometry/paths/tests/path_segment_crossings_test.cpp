#include "kuv/geometry/paths/path_segment_crossings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

DesignPointList ListOf(std::initializer_list<tagsu_dPOINT> points) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  return list;
}

tagGROUP_INFO Whole(const DesignPointList& path, BYTE closed) {
  tagGROUP_INFO range;
  range.first = path.GetHeadPosition();
  range.last = path.GetTailPosition();
  range.flags = closed;
  return range;
}

POSITION At(const DesignPointList& path, int index) { return path.FindIndex(index); }

const DesignPointList kSquare = ListOf({Pt(0, 0), Pt(100, 0), Pt(100, 100), Pt(0, 100)});

TEST(CutPathBySegment, SquareCutThroughItsMiddleGivesTheTwoSideMiddles) {
  CutInfoList cuts;
  CutPathBySegment(kSquare, Whole(kSquare, 1), Pt(-10, 50), Pt(110, 50), cuts, 0);
  const auto found = test::Items(cuts);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].piece, At(kSquare, 1));  // the side from (100, 0) up
  EXPECT_DOUBLE_EQ(found[0].x, 100);
  EXPECT_DOUBLE_EQ(found[0].t, 0.5);
  EXPECT_EQ(found[1].piece, At(kSquare, 3));  // the closing side back to the head
  EXPECT_DOUBLE_EQ(found[1].x, 0);
  EXPECT_DOUBLE_EQ(found[1].t, 0.5);
  EXPECT_EQ(found[1].mark | found[1].kind | found[1].extra, 0);

  // Open, the closing side is not walked.
  CutPathBySegment(kSquare, Whole(kSquare, 0), Pt(-10, 50), Pt(110, 50), cuts, 0);
  EXPECT_EQ(cuts.GetCount(), 1);
}

TEST(CutPathBySegment, CrossingAtAVertexIsRecordedOnceOnThePieceStartingThere) {
  const DesignPointList roof = ListOf({Pt(0, 0), Pt(10, 10), Pt(20, 0)});
  CutInfoList cuts;
  CutPathBySegment(roof, Whole(roof, 0), Pt(10, -5), Pt(10, 20), cuts, 0);
  ASSERT_EQ(cuts.GetCount(), 1);
  EXPECT_EQ(cuts.GetHead().piece, At(roof, 1));
  EXPECT_DOUBLE_EQ(cuts.GetHead().t, 0);
  EXPECT_DOUBLE_EQ(cuts.GetHead().x, 10);
  EXPECT_DOUBLE_EQ(cuts.GetHead().y, 10);
}

TEST(CutPathBySegment, BezierCrossedInItsSecondHalfGivesTheCurvePoint) {
  const std::array<tagsu_dPOINT, 4> curve = {Pt(0, 0, kPointBezier), Pt(30, 60, kPointBezierControl),
                                             Pt(70, 60, kPointBezierControl), Pt(100, 0)};
  const DesignPointList path = ListOf({curve[0], curve[1], curve[2], curve[3]});
  CutInfoList cuts;
  CutPathBySegment(path, Whole(path, 0), Pt(80, -10), Pt(80, 100), cuts, 0);
  ASSERT_EQ(cuts.GetCount(), 1);
  const tagCUT_INFO cut = cuts.GetHead();  // a copy: the next search empties the list
  EXPECT_EQ(cut.piece, path.GetHeadPosition());
  EXPECT_GT(cut.t, 0.5);
  EXPECT_LT(cut.t, 1);
  tagsu_dPOINT onCurve;
  BezierPointAt(cut.t, onCurve, curve);
  EXPECT_DOUBLE_EQ(cut.x, onCurve.x);
  EXPECT_DOUBLE_EQ(cut.y, onCurve.y);
  EXPECT_NEAR(cut.x, 80, 0.05);

  // With stop early the bent curve ends the walk before anything is found.
  CutPathBySegment(path, Whole(path, 0), Pt(80, -10), Pt(80, 100), cuts, 1);
  EXPECT_TRUE(cuts.IsEmpty());

  // The first-crossing search agrees on piece and point.
  POSITION piece = nullptr;
  double t = 0;
  tagsu_dPOINT point;
  ASSERT_TRUE(FindPathSegmentCrossing(path, Whole(path, 0), Pt(80, -10), Pt(80, 100), piece, t, point, 0));
  EXPECT_EQ(piece, path.GetHeadPosition());
  EXPECT_NEAR(point.x, 80, 0.05);
  EXPECT_NEAR(t, cut.t, 1e-3);
}

TEST(CutPathBySegment, CrossingAtAHalvingPointIsRecordedOnceWithItsCurveParameter) {
  // The symmetric arch halves exactly on the segment x = 50: the two halves meet there.
  const DesignPointList arch = ListOf({Pt(0, 0, kPointBezier), Pt(30, 60, kPointBezierControl),
                                       Pt(70, 60, kPointBezierControl), Pt(100, 0)});
  CutInfoList cuts;
  CutPathBySegment(arch, Whole(arch, 0), Pt(50, -10), Pt(50, 100), cuts, 0);
  ASSERT_EQ(cuts.GetCount(), 1);
  EXPECT_DOUBLE_EQ(cuts.GetHead().t, 0.5);
  EXPECT_DOUBLE_EQ(cuts.GetHead().x, 50);
  EXPECT_DOUBLE_EQ(cuts.GetHead().y, 45);
}

TEST(IsPointInsideClosedPath, CentreInsideAndFarPointOutside) {
  // A square and a circle made of four Bezier quarters.
  const double k = 0.5522847498307935 * 50;
  const DesignPointList circle =
      ListOf({Pt(100, 50, kPointBezier), Pt(100, 50 + k, 3), Pt(50 + k, 100, 3), Pt(50, 100, kPointBezierInRun),
              Pt(50 - k, 100, 3), Pt(0, 50 + k, 3), Pt(0, 50, kPointBezierInRun), Pt(0, 50 - k, 3),
              Pt(50 - k, 0, 3), Pt(50, 0, kPointBezierInRun), Pt(50 + k, 0, 3), Pt(100, 50 - k, 3)});
  struct Case {
    const DesignPointList* path;
    double x, y;
    bool inside;
  } cases[] = {
      {&kSquare, 50, 50, true},   {&kSquare, 150, 50, false}, {&kSquare, -20, 50, false},
      {&circle, 50, 50, true},    {&circle, 95, 95, false},   {&circle, 3, 50, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPointInsideClosedPath(*c.path, Pt(c.x, c.y), 1), c.inside) << c.x << "," << c.y;
  }
  EXPECT_FALSE(IsPointInsideClosedPath(DesignPointList{}, Pt(0, 0), 1));
}

TEST(IntersectSegments, SharedEndsCrossingsAndCollinearOverlap) {
  struct Case {
    tagsu_dPOINT a, b, c, d;
    bool meet;
    double x, y;
  } cases[] = {
      {Pt(0, 0), Pt(10, 0), Pt(5, 0), Pt(15, 0), false, 0, 0},    // collinear overlap, no shared end
      {Pt(0, 0), Pt(10, 0), Pt(10, 0), Pt(15, 0), true, 10, 0},   // collinear, sharing B
      {Pt(0, 0), Pt(10, 0), Pt(-5, 0), Pt(0, 0), true, 0, 0},     // collinear, sharing A
      {Pt(0, 0), Pt(10, 10), Pt(0, 10), Pt(10, 0), true, 5, 5},   // plain crossing
      {Pt(0, 0), Pt(10, 10), Pt(20, 0), Pt(12, 8), false, 0, 0},  // the lines meet beyond both
      {Pt(0, 0), Pt(10, 0), Pt(0, 1), Pt(10, 1), false, 0, 0},    // parallel
  };
  for (const Case& c : cases) {
    tagsu_dPOINT out = Pt(-99, -99);
    ASSERT_EQ(IntersectSegments(c.a, c.b, c.c, c.d, out), c.meet) << c.c.x << "," << c.c.y;
    if (c.meet) {
      EXPECT_DOUBLE_EQ(out.x, c.x);
      EXPECT_DOUBLE_EQ(out.y, c.y);
    }
  }
  tagsu_dPOINT out;
  EXPECT_TRUE(IntersectLinesThroughPoints(Pt(0, 0), Pt(1, 1), out, Pt(10, 0), Pt(9, 1)));
  EXPECT_DOUBLE_EQ(out.x, 5);
  EXPECT_FALSE(IntersectLinesThroughPoints(Pt(0, 0), Pt(1, 1), out, Pt(2, 2), Pt(3, 3)));
}

TEST(PathHitsSegment, ReportsTheCrossedPieceAndBoxEdges) {
  const DesignPointList path = ListOf({Pt(0, 0), Pt(10, 0), Pt(10, 10), Pt(20, 10)});
  tagsu_dPOINT point;
  POSITION first = nullptr, last = nullptr;
  int firstIndex = -1, lastIndex = -1;
  ASSERT_TRUE(PathHitsSegmentAt(Pt(5, 5), point, path, Pt(15, 5), first, last, firstIndex, lastIndex));
  EXPECT_DOUBLE_EQ(point.x, 10);
  EXPECT_EQ(first, At(path, 1));
  EXPECT_EQ(last, At(path, 2));
  EXPECT_EQ(firstIndex, 1);
  EXPECT_EQ(lastIndex, 2);
  EXPECT_FALSE(PathHitsSegment(path, Pt(0, 5), Pt(5, 5), point));

  tagsu_dBOX box;
  box.min = Pt(5, -5);
  box.max = Pt(15, 5);
  EXPECT_TRUE(PathHitsBoxOutline(box, 0, path, Whole(path, 0)));
  box.min = Pt(1, 1);
  box.max = Pt(9, 9);  // wholly inside the open path's bend
  EXPECT_FALSE(PathHitsBoxOutline(box, 0, path, Whole(path, 0)));
}

TEST(CutInfoList, ArchivesPositionsAsZeroAndReadsThemBackNull) {
  CutInfoList cuts;
  CutPathBySegment(kSquare, Whole(kSquare, 1), Pt(-10, 50), Pt(110, 50), cuts, 0);
  ASSERT_EQ(cuts.GetCount(), 2);
  ASSERT_NE(cuts.GetHead().piece, nullptr);
  const plat::test::ByteVector bytes = test::Store(cuts);
  ASSERT_GE(bytes.size(), 80u);
  const std::size_t header = bytes.size() - 80;
  for (std::size_t record = 0; record < 2; ++record) {
    for (std::size_t i = 16; i < 32; ++i) EXPECT_EQ(bytes[header + record * 40 + i], 0) << record << " " << i;
  }
  CutInfoList back;
  test::Load(bytes, back);
  ASSERT_EQ(back.GetCount(), 2);
  for (const tagCUT_INFO& cut : back) EXPECT_EQ(cut.piece, nullptr);
  EXPECT_DOUBLE_EQ(back.GetTail().x, 0);
  EXPECT_DOUBLE_EQ(back.GetTail().y, 50);
  EXPECT_DOUBLE_EQ(back.GetTail().t, 0.5);

  plat::test::ByteVector cut(bytes.begin(), bytes.end() - 1);
  CutInfoList partial;
  EXPECT_THROW(test::Load(cut, partial), CArchiveException);
}

}  // namespace
}  // namespace kuv
