#include "kuv/geometry/points/point_list_utilities.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/points/font_records.h"
#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/globals.h"

namespace kuv {
namespace {

using test::Polyline;
using test::Pt;

POSITION At(const DesignPointList& list, int index) {
  POSITION pos = list.GetHeadPosition();
  while (index-- > 0) list.GetNext(pos);
  return pos;
}

TEST(PointListToStitchList, NewNeedlePointsAndMarksUnlessImporting) {
  DesignPointList points = Polyline({{1, 2}, {3, 4}, {5, 6}});
  points.GetHead().mark = 1;
  points.GetHead().kind = 4;
  StitchPointList plain;
  plain.AddTail(tagSTITCH_PT{});
  PointListToStitchList(points, plain);
  ASSERT_EQ(plain.GetCount(), 4);
  std::vector<tagSTITCH_PT> converted(plain.begin(), plain.end());
  EXPECT_EQ(converted[1].x, 1);
  EXPECT_EQ(converted[3].y, 6);
  EXPECT_EQ(converted[1].mark | converted[1].kind | converted[1].subCode | converted[1].funcCode, 0);
  EXPECT_EQ(converted[1].angle, kStitchAngleUnset);

  MarkedPositionMap marked;
  marked[At(points, 1)] = 0;
  StitchPointList stitches;
  PointListToStitchListMarked(marked, points, stitches);
  std::vector<BYTE> subCodes;
  for (const tagSTITCH_PT& s : stitches) subCodes.push_back(s.subCode);
  EXPECT_EQ(subCodes, (std::vector<BYTE>{0, 1, 0}));

  g_bMachineImport = 1;
  StitchPointList imported;
  PointListToStitchListMarked(marked, points, imported);
  g_bMachineImport = 0;
  for (const tagSTITCH_PT& s : imported) EXPECT_EQ(s.subCode, 0);
}

TEST(MapRangeToParallelList, CarriesBothEndsAndATwiceNamedPositionOnlyOnce) {
  const DesignPointList a = Polyline({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  const DesignPointList b = Polyline({{0, 9}, {1, 9}, {2, 9}, {3, 9}});
  POSITION first = At(a, 1), last = At(a, 3);
  MapRangeToParallelList(a, first, last, b);
  EXPECT_EQ(first, At(b, 1));
  EXPECT_EQ(last, At(b, 3));

  first = last = At(a, 2);
  MapRangeToParallelList(a, first, last, b);
  EXPECT_EQ(first, At(b, 2));
  EXPECT_EQ(last, At(a, 2));

  // B ends before A's last position is reached.
  const DesignPointList shortB = Polyline({{0, 9}, {1, 9}});
  first = At(a, 0), last = At(a, 3);
  MapRangeToParallelList(a, first, last, shortB);
  EXPECT_EQ(first, At(shortB, 0));
  EXPECT_EQ(last, At(a, 3));
}

TEST(CopyCoordinatesIntoRange, WritesXAndYOverTheRangeOnly) {
  DesignPointList target = Polyline({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
  for (tagsu_dPOINT& p : target) p.kind = 4;
  CopyCoordinatesIntoRange(Polyline({{10, 11}, {12, 13}, {14, 15}}), target, At(target, 1), At(target, 2));
  std::vector<tagsu_dPOINT> t(target.begin(), target.end());
  EXPECT_EQ(t[0].x, 0);
  EXPECT_EQ(t[1].x, 10);
  EXPECT_EQ(t[1].y, 11);
  EXPECT_EQ(t[2].x, 12);
  EXPECT_EQ(t[2].kind, 4);
  EXPECT_EQ(t[3].x, 3);

  // A source shorter than the range leaves the rest of the range as it was.
  CopyCoordinatesIntoRange(Polyline({{20, 21}}), target, At(target, 0), At(target, 3));
  t.assign(target.begin(), target.end());
  EXPECT_EQ(t[0].x, 20);
  EXPECT_EQ(t[1].x, 10);
}

TEST(CheckFontCharOutlines, CompleteSomeNoneAndUnnumbered) {
  const auto object = [](SHORT a, SHORT b, bool words, WORD number) {
    auto* o = new tagFontObject;
    o->m_nValueA = a;
    o->m_nValueB = b;
    if (words) {
      o->m_FirstWords.Add(1);
      o->m_SecondWords.Add(2);
    }
    o->m_wNumber = number;
    return o;
  };
  tagFontChar character;
  EXPECT_EQ(CheckFontCharOutlines(character.m_FirstOutlineSet), 0);
  character.m_FirstOutlineSet.Add(object(1, 2, false, 1));
  character.m_FirstOutlineSet.Add(object(0, 0, true, 2));
  EXPECT_EQ(CheckFontCharOutlines(character.m_FirstOutlineSet), 1);
  character.m_FirstOutlineSet.Add(object(3, 0, false, 3));
  EXPECT_EQ(CheckFontCharOutlines(character.m_FirstOutlineSet), 2);

  tagFontChar incomplete;
  incomplete.m_FirstOutlineSet.Add(object(3, 0, false, 1));
  EXPECT_EQ(CheckFontCharOutlines(incomplete.m_FirstOutlineSet), 0);
  incomplete.m_FirstOutlineSet.Add(object(0, 0, false, 0));
  EXPECT_EQ(CheckFontCharOutlines(incomplete.m_FirstOutlineSet), 3);
}

TEST(ClearPlainStitchJumps, OnlyPlainJumpsLoseTheirJumpByte) {
  StitchPointList stitches;
  for (BYTE funcCode : {0, 1, 0}) {
    tagSTITCH_PT s;
    s.subCode = 1;
    s.funcCode = funcCode;
    stitches.AddTail(s);
  }
  stitches.GetTail().kind = 5;
  tagSTITCH_PT emptyNeedle;
  emptyNeedle.subCode = 2;
  stitches.AddTail(emptyNeedle);
  ClearPlainStitchJumps(stitches);
  std::vector<BYTE> jumps;
  for (const tagSTITCH_PT& s : stitches) jumps.push_back(s.subCode);
  EXPECT_EQ(jumps, (std::vector<BYTE>{0, 1, 1, 2}));
}

TEST(RemoveRepeatedPoints, DoublePointsCompareWithTheirOriginalPredecessorIntPointsMustBeEqual) {
  DesignPointList points = Polyline({{0, 0}, {0, 5e-7}, {1, 1}});
  RemoveRepeatedDoublePoints(points);
  EXPECT_EQ(points.GetCount(), 2);
  EXPECT_EQ(points.GetTail().x, 1.0);

  // Each of the last two lies within 1e-6 of the point before it as given, so both go, though the third is
  // 1.2e-6 from the first.
  DesignPointList run = Polyline({{0, 0}, {6e-7, 0}, {1.2e-6, 0}, {5, 5}});
  RemoveRepeatedDoublePoints(run);
  EXPECT_EQ(run.GetCount(), 2);

  IntPointList ints;
  for (const CPoint& q : {CPoint(0, 0), CPoint(0, 0), CPoint(0, 1), CPoint(0, 1)}) ints.AddTail(q);
  const POSITION last = RemoveRepeatedIntPoints(ints);
  EXPECT_EQ(ints.GetCount(), 2);
  EXPECT_EQ(last, ints.GetTailPosition());
  IntPointList none;
  EXPECT_EQ(RemoveRepeatedIntPoints(none), nullptr);
}

}  // namespace
}  // namespace kuv
