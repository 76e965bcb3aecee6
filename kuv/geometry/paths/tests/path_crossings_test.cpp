#include "kuv/geometry/paths/path_crossings.h"

#include <gtest/gtest.h>

#include <array>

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

const DesignPointList kSquare = ListOf({Pt(0, 0), Pt(100, 0), Pt(100, 100), Pt(0, 100)});

TEST(CrossPaths, StraightLineThroughTwoOppositeSides) {
  const DesignPointList line = ListOf({Pt(-20, 50), Pt(180, 50)});
  DirectionInfoList out;
  CrossPaths(kSquare, Whole(kSquare, 1), line, Whole(line, 0), out);
  const auto found = test::Items(out);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_DOUBLE_EQ(found[0].firstT, 0.5);
  EXPECT_DOUBLE_EQ(found[0].secondT, 0.6);  // x = 100 on the line from -20 to 180
  EXPECT_EQ(found[0].firstPiece, kSquare.FindIndex(1));
  EXPECT_EQ(found[0].secondPiece, line.GetHeadPosition());
  EXPECT_DOUBLE_EQ(found[0].firstPoint.x, 100);
  EXPECT_DOUBLE_EQ(found[0].secondPoint.y, 50);
  EXPECT_DOUBLE_EQ(found[1].firstT, 0.5);
  EXPECT_DOUBLE_EQ(found[1].secondT, 0.1);
  EXPECT_EQ(found[1].firstPiece, kSquare.FindIndex(3));
  EXPECT_EQ(found[1].firstGroup, nullptr);
}

TEST(CrossPaths, SymmetricBezierCrossingAtItsMiddle) {
  const DesignPointList first = ListOf({Pt(50, -100), Pt(50, 100)});
  const DesignPointList second = ListOf({Pt(0, 0, kPointBezier), Pt(20, 40, kPointBezierControl),
                                         Pt(80, 40, kPointBezierControl), Pt(100, 0)});
  DirectionInfoList out;
  CrossPaths(first, Whole(first, 0), second, Whole(second, 0), out);
  ASSERT_EQ(out.GetCount(), 1);
  const tagDirection_Info& record = out.GetHead();
  EXPECT_DOUBLE_EQ(record.secondT, 0.5);
  EXPECT_EQ(record.secondPiece, second.GetHeadPosition());
  EXPECT_EQ(record.firstPiece, first.GetHeadPosition());
  EXPECT_NEAR(record.firstPoint.y, 30, 0.01);  // the curve's middle
}

TEST(CutPathByBezier, PieceThatDoesNotReachThePathGivesNothing) {
  const std::array<tagsu_dPOINT, 4> piece = {Pt(0, 0), Pt(20, 40), Pt(80, 40), Pt(100, 0)};
  DirectionInfoList out;
  out.AddTail(tagDirection_Info{});
  const DesignPointList below = ListOf({Pt(-50, -10), Pt(150, -10)});
  CutPathByBezier(below, Whole(below, 0), piece, out);
  EXPECT_TRUE(out.IsEmpty());
  // Just above its top (y = 30) as well: the halving finds no crossing however far it goes.
  const DesignPointList above = ListOf({Pt(-50, 30.5), Pt(150, 30.5)});
  CutPathByBezier(above, Whole(above, 0), piece, out);
  EXPECT_TRUE(out.IsEmpty());
  // An S-shaped piece whose middle lies on its chord is still halved, and its hump crosses the line twice.
  const std::array<tagsu_dPOINT, 4> wave = {Pt(0, 0), Pt(30, 60), Pt(70, -60), Pt(100, 0)};
  const DesignPointList line = ListOf({Pt(-50, 10), Pt(150, 10)});
  CutPathByBezier(line, Whole(line, 0), wave, out);
  ASSERT_EQ(out.GetCount(), 2);
  EXPECT_LT(out.GetHead().secondT, out.GetTail().secondT);
  EXPECT_LT(out.GetTail().secondT, 0.5);
}

TEST(DirectionInfoList, ArchivesPositionsAsZeroAndReadsThemBackNull) {
  const DesignPointList line = ListOf({Pt(-20, 50), Pt(180, 50)});
  DirectionInfoList out;
  CrossPaths(kSquare, Whole(kSquare, 1), line, Whole(line, 0), out);
  ASSERT_EQ(out.GetCount(), 2);
  const plat::test::ByteVector bytes = test::Store(out);
  const std::size_t header = bytes.size() - 160;
  for (std::size_t i = 48; i < 64; ++i) EXPECT_EQ(bytes[header + i], 0) << i;
  DirectionInfoList back;
  test::Load(bytes, back);
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_EQ(back.GetHead().firstPiece, nullptr);
  EXPECT_EQ(back.GetHead().secondPiece, nullptr);
  EXPECT_DOUBLE_EQ(back.GetHead().secondT, 0.6);
  EXPECT_DOUBLE_EQ(back.GetTail().firstPoint.x, 0);
}

}  // namespace
}  // namespace kuv
