#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/stitch_line.h"
#include "kuv/model/tests/stitch_line_test_util.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

using test::Fill;
using test::Points;
using test::PointsOf;

const Points kZigzag = {{0, 0}, {10, 5}, {20, 0}};

// A selection frame with a fixed box that counts the repaints it is asked for.
class FixedFrame : public CDrawBRect {
 public:
  tagsu_dBOX* GetObjectBox() override { return &box; }
  void SetMoveBox(const tagsu_dBOX* given) override { moveBoxCleared += given == nullptr; }
  void InvalidateBox(tagDocEditState&, const tagsu_dBOX&, BYTE widen) override { repaints += widen == 1; }
  tagsu_dBOX box;
  int moveBoxCleared = 0;
  int repaints = 0;
};

Points Rounded(const StitchPointList& list) {
  Points out;
  for (const tagSTITCH_PT& s : list) out.emplace_back(std::round(s.x * 1e6) / 1e6, std::round(s.y * 1e6) / 1e6);
  return out;
}

TEST(StitchLineCopyDrawing, MatrixCopiesAreDrawnAsPolylinesAndNothingWithoutCopies) {
  tagDocEditState state;
  plat::RecordingDC dc;
  state.m_pCurDC = &dc;
  state.m_dZoom = 2;
  CStitchLine line(&state);
  Fill(line, kZigzag);
  line.HandleKind = 4;
  line.SetCopyGrid(2, 3, 0, 0);
  ASSERT_EQ(line.GetCopyCount(), 12);
  line.BuildCopies(state);
  tagsu_dBOX frame;
  tagsu_dPOINT cursor;
  cursor.x = 15.2;  // columns 30.4 apart, rows 0 apart
  line.LayoutCopies(frame, cursor, 4);
  line.DrawCopies(state);
  EXPECT_EQ(dc.Count("LineTo"), 11 * 2);  // copy 0 is the object itself and is not drawn
  // Copy 3 is column 1: the first stitch at 30.4, zoomed 60.8, drawn at 61; the second at 40.4, 80.8, 81.
  const std::vector<POINT> starts = dc.DevicePoints("MoveTo");
  const std::vector<POINT> ends = dc.DevicePoints("LineTo");
  EXPECT_EQ(starts[0].x, 0);
  EXPECT_EQ(ends[0].x, 20);
  EXPECT_EQ(ends[0].y, 10);
  EXPECT_EQ(starts[4].x, 61);
  EXPECT_EQ(ends[4].x, 81);

  dc.ClearRecords();
  line.SetCopyGrid(0, 0, 0, 0);
  EXPECT_EQ(line.GetCopyCount(), 0);
  line.DrawCopies(state);
  EXPECT_EQ(dc.Records().size(), 0u);
}

TEST(StitchLineCopyDrawing, CopiesOfOneStitchDrawNothing) {
  tagDocEditState state;
  plat::RecordingDC dc;
  state.m_pCurDC = &dc;
  CStitchLine line(&state);
  Fill(line, {{4, 4}});
  line.HandleKind = 6;
  line.SetCopyGrid(3, 0, 0, 0);
  line.DrawCopies(state);  // not built: the lists are made empty, nothing to draw
  line.BuildCopies(state);
  line.DrawCopies(state);
  EXPECT_EQ(dc.Records().size(), 0u);
}

TEST(StitchLineCopyMirrors, AxisKindsAndLines) {
  struct Case {
    INT kind;
    double x, y;
  } cases[] = {
      {0, 13, 15},   // horizontal line y = 20
      {1, 7, 25},    // vertical line x = 10
      {2, 15, 23},   // diagonal through (10, 20)
      {7, -13, 25},  // unknown kind: the line x = 0
  };
  for (const Case& c : cases) {
    tagDocEditState state;
    CStitchLine line(&state);
    Fill(line, {{13, 25}});
    line.HandleKind = 4;
    line.SetCopyGrid(1, 0, 0, 0);
    line.MirrorCopyAboutAxis(10, 20, 0, 1);  // copies not built yet: made empty, nothing to mirror
    line.BuildCopies(state);
    line.MirrorCopyAboutAxis(10, 20, c.kind, 1);
    line.MirrorCopyAboutAxis(10, 20, c.kind, 5);  // past the count: nothing
    EXPECT_EQ(Rounded(*line.GetCopyStitches(1)), (Points{{c.x, c.y}})) << c.kind;
    EXPECT_EQ(PointsOf(*line.GetCopyStitches(0)), (Points{{13, 25}}));
  }
}

TEST(StitchLineCopyLayout, MatrixMirrorFlipsOddRowsAndColumns) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, {{1, 2}});
  line.HandleKind = 5;
  line.SetCopyGrid(1, 1, 0, 0);
  line.BuildCopies(state);
  tagsu_dBOX frame;  // centre (0, 0)
  tagsu_dPOINT cursor;
  cursor.x = 10;  // columns 20 apart
  cursor.y = 5;   // rows 10 apart
  line.LayoutCopies(frame, cursor, 5);
  EXPECT_EQ(Rounded(*line.GetCopyStitches(0)), (Points{{1, 2}}));
  EXPECT_EQ(Rounded(*line.GetCopyStitches(1)), (Points{{1, 8}}));    // row 1, (1, 12) about y = 10
  EXPECT_EQ(Rounded(*line.GetCopyStitches(2)), (Points{{19, 2}}));   // column 1, (21, 2) about x = 20
  EXPECT_EQ(Rounded(*line.GetCopyStitches(3)), (Points{{19, 8}}));   // both, about the point (20, 10)
  line.LayoutCopies(frame, cursor, 5);  // laid out again from the live stitches, not from the last layout
  EXPECT_EQ(Rounded(*line.GetCopyStitches(3)), (Points{{19, 8}}));
}

TEST(StitchLineCopyLayout, ArcMirrorAndArcOffset) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, {{10, 3}});
  line.SetCopyGrid(2, 0, 0, 0);  // half turns
  tagsu_dBOX frame;
  frame.centre.x = 10;
  tagsu_dPOINT cursor;  // the origin
  line.HandleKind = 7;
  line.BuildCopies(state);
  line.LayoutCopies(frame, cursor, 7);  // turned to (-10, -3), mirrored about the x axis
  EXPECT_EQ(Rounded(*line.GetCopyStitches(1)), (Points{{-10, 3}}));
  line.HandleKind = 8;
  line.BuildCopies(state);
  line.LayoutCopies(frame, cursor, 8);  // moved by the frame centre's turn, (-20, 0), without turning
  EXPECT_EQ(Rounded(*line.GetCopyStitches(1)), (Points{{-10, 3}}));
  line.m_LineData.m_StitchList.GetHead().x = 12;
  line.LayoutCopies(frame, cursor, 8);
  EXPECT_EQ(Rounded(*line.GetCopyStitches(1)), (Points{{-8, 3}}));
}

TEST(StitchLineCopyDrag, LaysOutOnlyWhileBuiltAndRedrawsUnlessAsked) {
  tagDocEditState state;
  FixedFrame frame;
  state.m_pFrameRect = &frame;
  state.m_ptCursor.y = 5;  // rows 10 apart about the frame centre (0, 0)
  CStitchLine line(&state);
  Fill(line, {{0, 0}, {10, 0}});
  line.HandleKind = 4;
  line.SetCopyGrid(1, 0, 0, 0);
  line.CopiesDrag(state, 0);  // not built: nothing
  EXPECT_EQ(line.GetCopyStitches(1), nullptr);
  EXPECT_FALSE(line.DrawFlag);

  line.BuildCopies(state);
  line.CopiesDrag(state, 1);
  EXPECT_EQ(PointsOf(*line.GetCopyStitches(1)), (Points{{0, 10}, {10, 10}}));
  EXPECT_FALSE(line.DrawFlag);
  state.m_ptCursor.y = 10;
  line.CopiesDrag(state, 0);
  EXPECT_EQ(PointsOf(*line.GetCopyStitches(1)), (Points{{0, 20}, {10, 20}}));
  EXPECT_TRUE(line.DrawFlag);
}

TEST(StitchLineCopyOutlines, NothingIsWrittenIntoTheTarget) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, kZigzag);
  line.HandleKind = 4;
  line.SetCopyGrid(1, 1, 0, 0);
  line.BuildCopies(state);
  DesignPointList target;
  tagsu_dPOINT p;
  p.x = 5;
  p.kind = 3;
  target.AddTail(p);
  line.GetCopyOutlinePoints(1, target);
  ASSERT_EQ(target.GetCount(), 1);
  EXPECT_EQ(target.GetHead().x, 5);
  EXPECT_EQ(target.GetHead().kind, 3);
  DesignPointList empty;
  line.GetCopyOutlinePoints(1, empty);
  EXPECT_EQ(empty.GetCount(), 0);
}

void SetKnife(tagDocEditState& state, double x) {
  tagsu_dPOINT a, b;
  a.x = b.x = x;
  a.y = -100;
  b.y = 100;
  state.m_CutPath.RemoveAll();
  state.m_CutPath.AddTail(a);
  state.m_CutPath.AddTail(b);
  state.m_KnifeBox[0] = {x, -100};
  state.m_KnifeBox[1] = {x, 100};
}

TEST(StitchLineSplit, PiecesEnterTheInsertedListsFromLastToFirst) {
  tagDocEditState state;
  FixedFrame frame;
  state.m_pFrameRect = &frame;
  state.m_nInsertPosA = 7;
  state.m_nInsertPosB = 8;
  CStitchLine source(&state);
  source.ObjectNumber = 42;
  Fill(source, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
  SetKnife(state, 15);
  std::vector<CStitchLine*> made;
  CStitchLine::SplitAtBreaks(source, state, made);
  ASSERT_EQ(made.size(), 2u);
  ASSERT_EQ(state.m_aNewObjects.GetSize(), 2);
  EXPECT_EQ(state.m_aNewObjects[0], made[1]);
  EXPECT_EQ(state.m_aNewObjects[1], made[0]);
  for (INT i = 0; i < 2; ++i) {
    EXPECT_EQ(state.m_aNewPosA[i], 7);
    EXPECT_EQ(state.m_aNewPosB[i], 8);
    EXPECT_EQ(state.m_aReplacedIds[i], 42);
  }
  EXPECT_EQ(state.m_nOpResult, 100);
  EXPECT_EQ(state.m_bInputStarted, 1);
  EXPECT_EQ(state.m_pCurObject, nullptr);
  EXPECT_EQ(frame.moveBoxCleared, 2);
  EXPECT_EQ(frame.repaints, 2);

  // A source the knife misses adds nothing to the lists.
  SetKnife(state, 100);
  std::vector<CStitchLine*> none;
  CStitchLine::SplitAtBreaks(source, state, none);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(state.m_aNewObjects.GetSize(), 2);
  for (CStitchLine* o : made) delete o;
}

}  // namespace
}  // namespace kuv
