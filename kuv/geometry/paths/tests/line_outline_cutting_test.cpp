#include "kuv/geometry/paths/line_outline_cutting.h"

#include <memory>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/editstate.h"
#include "outline_test_object.h"
#include "platform/testkit/archive_bytes.h"

namespace kuv {
namespace {

using test::Pt;
using test::XY;

struct CutResult {
  int result = 0;
  std::vector<std::vector<tagsu_dPOINT>> pieces;
};

class CutOutline : public ::testing::Test {
 protected:
  CutResult Cut(std::initializer_list<tagsu_dPOINT> outline, std::initializer_list<XY> cutPath) {
    for (const tagsu_dPOINT& p : outline) object.points.AddTail(p);
    state.m_CutPath = test::Polyline(cutPath);
    PointListArray pieces;
    CutResult r;
    r.result = CutOutlineByPath(object, object.points, state, pieces);
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
      std::unique_ptr<DesignPointList> piece(pieces[i]);
      r.pieces.push_back(test::Items(*piece));
    }
    return r;
  }

  static void ExpectPiece(const std::vector<tagsu_dPOINT>& piece, std::vector<tagsu_dPOINT> expected) {
    ASSERT_EQ(piece.size(), expected.size());
    for (std::size_t i = 0; i < piece.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(piece[i].x, expected[i].x, 1e-6);
      EXPECT_NEAR(piece[i].y, expected[i].y, 1e-6);
      EXPECT_EQ(piece[i].kind, expected[i].kind);
      EXPECT_EQ(piece[i].mark, 0);
    }
  }

  test::OutlineObject object;
  tagDocEditState state;
};

TEST_F(CutOutline, StraightLineCrossedOnceGivesTwoPiecesSharingTheCrossing) {
  const CutResult r = Cut({Pt(0, 0), Pt(100, 0)}, {{50, -10}, {50, 10}});
  EXPECT_EQ(r.result, 1);
  ASSERT_EQ(r.pieces.size(), 2u);
  ExpectPiece(r.pieces[0], {Pt(0, 0), Pt(50, 0)});
  ExpectPiece(r.pieces[1], {Pt(50, 0), Pt(100, 0)});
  EXPECT_EQ(object.extentComputations, 1);  // missing extents are computed first
}

TEST_F(CutOutline, CrossedTwiceGivesThreePieces) {
  const CutResult r = Cut({Pt(0, 0), Pt(100, 0)}, {{30, -10}, {30, 10}, {70, 10}, {70, -10}});
  ASSERT_EQ(r.pieces.size(), 3u);
  ExpectPiece(r.pieces[0], {Pt(0, 0), Pt(30, 0)});
  ExpectPiece(r.pieces[1], {Pt(30, 0), Pt(70, 0)});
  ExpectPiece(r.pieces[2], {Pt(70, 0), Pt(100, 0)});
}

TEST_F(CutOutline, CrossingsOfOneSegmentComeNearestToItsStartFirst) {
  // The cutting path meets the segment at x 60 first, then at x 50.
  const CutResult r = Cut({Pt(0, 0), Pt(100, 0)}, {{60, -10}, {60, 10}, {40, -10}});
  ASSERT_EQ(r.pieces.size(), 3u);
  ExpectPiece(r.pieces[0], {Pt(0, 0), Pt(50, 0)});
  ExpectPiece(r.pieces[1], {Pt(50, 0), Pt(60, 0)});
  ExpectPiece(r.pieces[2], {Pt(60, 0), Pt(100, 0)});
}

TEST_F(CutOutline, PathThatMissesChangesNothing) {
  const CutResult r = Cut({Pt(0, 0, kPointBezier), Pt(10, 20, kPointBezierControl),
                           Pt(30, 20, kPointBezierControl), Pt(40, 0)},
                          {{0, 50}, {100, 50}});
  EXPECT_EQ(r.result, 0);
  EXPECT_TRUE(r.pieces.empty());
  EXPECT_EQ(object.points.GetHead().kind, kPointBezier);
  EXPECT_EQ(object.points.GetCount(), 4);
}

TEST_F(CutOutline, UntouchedBezierKeepsItsControlPoints) {
  const CutResult r = Cut({Pt(0, 0, kPointBezier), Pt(10, 20, kPointBezierControl), Pt(30, 20, kPointBezierControl),
                           Pt(40, 0), Pt(60, 0), Pt(100, 0)},
                          {{80, -10}, {80, 10}});
  ASSERT_EQ(r.pieces.size(), 2u);
  ExpectPiece(r.pieces[0], {Pt(0, 0, kPointBezier), Pt(10, 20, kPointBezierControl), Pt(30, 20, kPointBezierControl),
                            Pt(40, 0), Pt(60, 0), Pt(80, 0)});
  ExpectPiece(r.pieces[1], {Pt(80, 0), Pt(100, 0)});
}

TEST_F(CutOutline, CrossedBezierIsRefittedUpToTheCrossing) {
  const CutResult r = Cut({Pt(0, 0, kPointBezier), Pt(0, 60, kPointBezierControl), Pt(100, 60, kPointBezierControl),
                           Pt(100, 0)},
                          {{50, -10}, {50, 100}});
  ASSERT_EQ(r.pieces.size(), 2u);
  const std::vector<tagsu_dPOINT>& first = r.pieces[0];
  ASSERT_GE(first.size(), 3u);
  EXPECT_EQ(first.front().kind, kPointLine);
  for (std::size_t i = 1; i + 1 < first.size(); ++i) EXPECT_EQ(first[i].kind, kPointSpline) << i;
  EXPECT_NEAR(first.back().x, 50, 0.01);
  EXPECT_NEAR(first.back().y, 45, 0.01);
  // The piece's end is a line point, so the stretch after the crossing keeps its flattened points.
  for (const tagsu_dPOINT& p : r.pieces[1]) EXPECT_EQ(p.kind, kPointLine);
  EXPECT_NEAR(r.pieces[1].back().x, 100, 1e-9);
}

TEST(NormalizeCutPointKinds, BezierRunPointBeforeSplinePointStartsAPiece) {
  test::OutlineObject object;
  for (BYTE kind : {kPointBezierInRun, kPointSpline, kPointBezierInRun, kPointLine}) object.points.AddTail(Pt(0, 0, kind));
  NormalizeCutPointKinds(object);
  std::vector<BYTE> kinds;
  for (const tagsu_dPOINT& p : object.points) kinds.push_back(p.kind);
  EXPECT_EQ(kinds, (std::vector<BYTE>{kPointBezier, kPointSpline, kPointBezierInRun, kPointLine}));
}

TEST(PointParmList, ArchivesTwentyFourBytesEachWithNullAnchors) {
  DesignPointList control;
  control.AddTail(Pt(1, 2));
  PointParmList list;
  tagPointParm e;
  e.x = 1.5;
  e.y = -2;
  e.anchor = control.GetHeadPosition();
  e.kind = kPointBezier;
  e.crossing = 1;
  list.AddTail(e);
  list.AddTail(e);
  const plat::test::ByteVector bytes = plat::test::Stored([&](CArchive& ar) { list.Serialize(ar); });
  EXPECT_EQ(bytes.size(), 2u + 2 * 24u);
  PointParmList back;
  plat::test::Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  ASSERT_EQ(back.GetCount(), 2);
  for (const tagPointParm& p : back) {
    EXPECT_EQ(p.anchor, nullptr);
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, -2);
    EXPECT_EQ(p.kind, kPointBezier);
    EXPECT_EQ(p.crossing, 1);
  }
}

}  // namespace
}  // namespace kuv
