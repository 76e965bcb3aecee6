#include "kuv/geometry/columns/stitch_recognition.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

using test::Items;
using test::Polyline;
using test::Pt;

tagSTITCH_PT St(double x, double y, BYTE funcCode = 0, BYTE subCode = 0, BYTE kind = 0) {
  tagSTITCH_PT s;
  s.x = x;
  s.y = y;
  s.funcCode = funcCode;
  s.subCode = subCode;
  s.kind = kind;
  return s;
}

// Owns the pieces of one recognition run.
struct Pieces {
  TapeDataList list;
  ~Pieces() { ReleaseTapeData(list); }
  std::vector<TAPE_DATA> Items() const { return test::Items(list); }
};

void Recognise(const StitchPointList& stitches, Pieces& pieces) {
  EXPECT_EQ(StitchListToTapeData(stitches, pieces.list), 0);
}

void AddRun(StitchPointList& stitches, double fromX, double y, int count, double step = 5) {
  for (int i = 0; i < count; ++i) stitches.AddTail(St(fromX + step * i, y));
}

// Zigzag stitch ends alternating between y = 0 and y = 40, 2 apart along x.
void AddZigzag(StitchPointList& stitches, double fromX, int count) {
  for (int i = 0; i < count; ++i) stitches.AddTail(St(fromX + 2 * i, i % 2 == 0 ? 0 : 40));
}

// Every stitch goes to exactly one piece, in order; a trailing colour change goes to none.
void ExpectStitchesShared(const StitchPointList& input, const Pieces& pieces, std::size_t dropped = 0) {
  std::vector<tagSTITCH_PT> all;
  for (const TAPE_DATA& piece : pieces.Items())
    for (const tagSTITCH_PT& s : *piece.stitches) all.push_back(s);
  const auto in = Items(input);
  ASSERT_EQ(all.size() + dropped, in.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].x, in[i].x) << i;
    EXPECT_EQ(all[i].y, in[i].y) << i;
    EXPECT_EQ(all[i].funcCode, in[i].funcCode) << i;
    EXPECT_EQ(all[i].subCode, in[i].subCode) << i;
  }
}

TEST(StitchListToTapeData, FewerThanThreeStitchesGiveNoPiece) {
  StitchPointList stitches;
  AddRun(stitches, 0, 0, 2);
  Pieces pieces;
  Recognise(stitches, pieces);
  EXPECT_TRUE(pieces.list.IsEmpty());
}

TEST(StitchListToTapeData, RunningStitchGivesOneManualPiecePerColourBlock) {
  StitchPointList stitches;
  AddRun(stitches, 0, 0, 10);
  stitches.AddTail(St(50, 3, 1));  // colour change: starts the next block
  AddRun(stitches, 55, 3, 10);
  Pieces pieces;
  Recognise(stitches, pieces);

  const auto items = pieces.Items();
  ASSERT_EQ(items.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(items[std::size_t(i)].kind, kTapeManual);
    EXPECT_EQ(items[std::size_t(i)].block, i);
    EXPECT_EQ(items[std::size_t(i)].groups, nullptr);
  }
  EXPECT_EQ(items[1].stitches->GetHead().funcCode, 1);
  for (const tagsu_dPOINT& p : *items[0].points) {
    EXPECT_EQ(p.mark, 0);
    EXPECT_EQ(p.kind, 0);
  }
  ExpectStitchesShared(stitches, pieces);
}

TEST(StitchListToTapeData, TrailingColourChangeBelongsToNoPiece) {
  StitchPointList stitches;
  AddRun(stitches, 0, 0, 8);
  stitches.AddTail(St(40, 0, 1));
  Pieces pieces;
  Recognise(stitches, pieces);
  ASSERT_EQ(pieces.list.GetCount(), 1);
  ExpectStitchesShared(stitches, pieces, 1);
}

TEST(StitchListToTapeData, CopiesTheStitchFieldsOfAPieceAndResetsTheRest) {
  StitchPointList stitches;
  AddRun(stitches, 0, 0, 6);
  tagSTITCH_PT& s = stitches.GetHead();
  s.role = 2;
  s.mark = 1;
  s.color = 4;
  s.formMask = 0x1234;
  s.alternation = 9;
  s.section = 150;
  s.sequinNumber = 3;
  s.value = 77;
  s.angle = 45;
  Pieces pieces;
  Recognise(stitches, pieces);
  ASSERT_EQ(pieces.list.GetCount(), 1);
  const tagSTITCH_PT& copy = pieces.list.GetHead().stitches->GetHead();
  EXPECT_EQ(copy.role, 2);
  EXPECT_EQ(copy.mark, 1);
  EXPECT_EQ(copy.color, 4);
  EXPECT_EQ(copy.formMask, 0x1234);
  EXPECT_EQ(copy.alternation, 9);
  EXPECT_EQ(copy.section, 0);
  EXPECT_EQ(copy.sequinNumber, 0);
  EXPECT_EQ(copy.value, 0);
  EXPECT_EQ(copy.angle, kStitchAngleUnset);
}

// Jumps are stitches of the piece but no points; a coded stitch is a point only where it stands apart.
TEST(StitchListToTapeData, JumpsAndCodedStitchesOnTheirNeighboursAreNoPoints) {
  StitchPointList stitches;
  AddRun(stitches, 0, 0, 5);
  stitches.AddTail(St(30, 0, 0, 1));     // jump
  stitches.AddTail(St(30, 0, 0, 0, 5));  // trim on the jump's place
  stitches.AddTail(St(35, 0, 6));        // stop, apart from both neighbours
  AddRun(stitches, 40, 0, 4);
  Pieces pieces;
  Recognise(stitches, pieces);
  ASSERT_EQ(pieces.list.GetCount(), 1);
  // The running-stitch test leaves the block's last point to the stitches of the piece.
  std::vector<double> xs;
  for (const tagsu_dPOINT& p : *pieces.list.GetHead().points) xs.push_back(p.x);
  EXPECT_EQ(xs, (std::vector<double>{0, 5, 10, 15, 20, 35, 40, 45}));
  ExpectStitchesShared(stitches, pieces);
}

TEST(StitchListToTapeData, ZigzagToTheBlocksEndBecomesAColumn) {
  StitchPointList stitches;
  AddZigzag(stitches, 0, 31);  // the final stitch ends the block: 30 working points
  Pieces pieces;
  Recognise(stitches, pieces);

  const auto items = pieces.Items();
  ASSERT_EQ(items.size(), 1u);
  const TAPE_DATA& column = items[0];
  EXPECT_EQ(column.kind, kTapeColumn);
  EXPECT_EQ(column.style, kTapeZigzag);
  EXPECT_EQ(column.block, 0);
  // The crossing lines through neighbouring stitch ends lie 80 / |(2, 40)| apart.
  EXPECT_NEAR(column.spacing, 80 * 2 / std::hypot(2.0, 40.0) / 10, 1e-9);
  // The even edges lie exactly on a line: each rail keeps its two ends.
  const auto points = Items(*column.points);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0].x, 0);
  EXPECT_EQ(points[0].y, 0);
  EXPECT_EQ(points[1].x, 56);
  EXPECT_EQ(points[2].x, 2);
  EXPECT_EQ(points[2].y, 40);
  EXPECT_EQ(points[3].x, 58);
  const auto groups = Items(*column.groups);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].first, column.points->GetHeadPosition());
  EXPECT_EQ(column.points->GetAt(groups[0].last).x, 56);
  EXPECT_EQ(column.points->GetAt(groups[1].first).x, 2);
  EXPECT_EQ(groups[1].last, column.points->GetTailPosition());
  EXPECT_EQ(groups[0].flags, 0);
  EXPECT_EQ(column.start.x, 0);
  EXPECT_EQ(column.end.x, 58);
  EXPECT_EQ(column.end.y, 40);
  ExpectStitchesShared(stitches, pieces);
}

TEST(StitchListToTapeData, AZigzagNeedsSixAcceptedStepsBeforeItBreaks) {
  for (int zigzagPoints : {8, 9}) {  // 5 and 6 accepted steps before the running stitch breaks the pattern
    StitchPointList stitches;
    AddZigzag(stitches, 0, zigzagPoints);
    const double x = stitches.GetTail().x, y = stitches.GetTail().y;
    for (int i = 1; i <= 8; ++i) stitches.AddTail(St(x + 4 * i, y));
    Pieces pieces;
    Recognise(stitches, pieces);
    const auto items = pieces.Items();
    ASSERT_FALSE(items.empty());
    if (zigzagPoints == 8) {
      for (const TAPE_DATA& piece : items) EXPECT_EQ(piece.kind, kTapeManual);
    } else {
      EXPECT_EQ(items[0].kind, kTapeColumn);
      EXPECT_EQ(items[0].stitches->GetCount(), 8);  // an even count of stitch ends
    }
    ExpectStitchesShared(stitches, pieces);
  }
}

TEST(StitchListToTapeData, RunningLeadInIsAManualPieceBeforeTheColumn) {
  StitchPointList stitches;
  AddRun(stitches, -100, 0, 4, 25);  // long enough that no run through the lead-in matches a crossing
  AddZigzag(stitches, 0, 25);
  Pieces pieces;
  Recognise(stitches, pieces);
  const auto items = pieces.Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, kTapeManual);
  EXPECT_EQ(items[0].points->GetCount(), 4);
  EXPECT_EQ(items[1].kind, kTapeColumn);
  EXPECT_EQ(items[1].style, kTapeZigzag);
  EXPECT_EQ(items[1].start.x, 0);
  ExpectStitchesShared(stitches, pieces);
}

// Forward runs of three stitches from y = 0 to y = 30, each followed by a run back to the next start.
void AddRunColumn(StitchPointList& stitches, int forwardRuns) {
  for (int k = 0; k < forwardRuns; ++k) {
    const double ax = 4.0 * k, bx = ax + 1;
    for (int i = 0; i < 3; ++i) stitches.AddTail(St(ax + (bx - ax) * i / 3, 10.0 * i));
    if (k + 1 == forwardRuns) {
      stitches.AddTail(St(bx, 30));
      break;
    }
    for (int i = 0; i < 3; ++i) stitches.AddTail(St(bx + (ax + 4 - bx) * i / 3, 30 - 10.0 * i));
  }
}

TEST(StitchListToTapeData, BackAndForthRunsBecomeAColumnOfRuns) {
  StitchPointList stitches;
  AddRunColumn(stitches, 8);
  stitches.AddTail(stitches.GetTail());  // the final stitch ends the block
  Pieces pieces;
  Recognise(stitches, pieces);

  const auto items = pieces.Items();
  ASSERT_EQ(items.size(), 1u);
  const TAPE_DATA& column = items[0];
  EXPECT_EQ(column.kind, kTapeColumn);
  EXPECT_EQ(column.style, kTapeBackAndForthRuns);
  EXPECT_NEAR(column.spacing, 0.4, 1e-9);  // forward runs start 4 apart
  const auto points = Items(*column.points);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0].x, 0);
  EXPECT_EQ(points[0].y, 0);
  EXPECT_EQ(points[1].x, 28);
  EXPECT_EQ(points[2].x, 1);
  EXPECT_EQ(points[2].y, 30);
  EXPECT_EQ(points[3].x, 29);
  ExpectStitchesShared(stitches, pieces);
}

TEST(DetectRunColumn, ALongStraightStretchMovesTheStartPastIt) {
  StitchPointList stitches;
  AddRun(stitches, 0, 0, 14, 2);
  std::vector<tagsu_dPOINT> points;
  for (const tagSTITCH_PT& s : stitches) points.push_back(Pt(s.x, s.y, 0, kWorkingPointMark));
  points.push_back(Pt(26, 10, 0, kWorkingPointMark));  // a turn after twelve straight steps
  points.push_back(Pt(26, 20, 0, kWorkingPointMark));
  points.push_back(Pt(26, 30, 0, kWorkingPointMark));
  points.push_back(Pt(26, 40, 0, kWorkingPointMark));
  int start = 0, end = -1;
  EXPECT_EQ(DetectRunColumn(int(points.size()), points, start, end), 2);
  EXPECT_EQ(start, 12);
  EXPECT_EQ(end, -1);
}

TEST(DetectZigzagColumn, FewerThanFourPointsLeftEndTheSearch) {
  std::vector<tagsu_dPOINT> points(6, Pt(0, 0));
  int start = 3, end = 0;
  EXPECT_EQ(DetectZigzagColumn(points, start, end, 6), 1);
  EXPECT_EQ(end, 6);
}

TEST(ConvertStitchBlock, ReportsAMissingArrayAndShortBlocks) {
  TapeDataList pieces;
  const std::array<tagSTITCH_PT, 3> stitches = {St(0, 0), St(1, 0), St(2, 0)};
  std::array<tagsu_dPOINT, 3> points = {Pt(0, 0), Pt(1, 0), Pt(2, 0)};
  int u = 0, v = 0;
  EXPECT_EQ(ConvertStitchBlock(nullptr, 5, u, stitches.data(), 3, v, 0, pieces), 1);
  EXPECT_EQ(ConvertStitchBlock(points.data(), 3, u, stitches.data(), 3, v, 0, pieces), 2);
  EXPECT_TRUE(pieces.IsEmpty());
  EXPECT_EQ(u, 0);
  EXPECT_EQ(v, 0);
}

TEST(MakeColumnTapeData, RejectsAnEmptyRail) {
  const DesignPointList rail = Polyline({{0, 0}, {10, 0}});
  EXPECT_THROW(MakeColumnTapeData(rail, DesignPointList(), 0, StitchPointList(), 0, 1), CInvalidArgException);
  EXPECT_THROW(MakeColumnTapeData(DesignPointList(), rail, 0, StitchPointList(), 0, 1), CInvalidArgException);
}

TEST(SegmentCosine, ComparesTwoDirections) {
  EXPECT_DOUBLE_EQ(SegmentCosine(Pt(0, 0), Pt(2, 0), Pt(5, 5), Pt(5, 9)), 0);
  EXPECT_DOUBLE_EQ(SegmentCosine(Pt(0, 0), Pt(2, 0), Pt(5, 5), Pt(1, 5)), -1);
  EXPECT_NEAR(SegmentCosine(Pt(0, 0), Pt(1, 1), Pt(0, 0), Pt(0, 3)), std::sqrt(0.5), 1e-15);
}

}  // namespace
}  // namespace kuv
