#include "kuv/model/stitch_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "kuv/geometry/points/byte_scrambling.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/tests/archive_test_util.h"
#include "kuv/model/tests/stitch_line_test_util.h"
#include "kuv/objects/adjust/link_line.h"

namespace kuv {
namespace {

using test::Fill;
using test::Points;
using test::PointsOf;

tagSTITCH_PT Stitch(double x, double y) {
  tagSTITCH_PT s;
  s.x = x;
  s.y = y;
  return s;
}

const Points kZigzag = {{0, 0}, {10, 5}, {20, 0}, {30, 5}};

TEST(StitchLine, NewObjectWithEditingStateHasLinksAndKindTwelve) {
  tagDocEditState state;
  CStitchLine line(&state);
  EXPECT_EQ(line.Kind, 4);
  EXPECT_EQ(line.GetObjType(), 16);
  EXPECT_EQ(line.GetNodeEditMode(), 1);
  EXPECT_EQ(line.m_LineData.m_Parm.m_byInputStyle, 12);
  ASSERT_NE(line.GetEntryLink(), nullptr);
  ASSERT_NE(line.GetExitLink(), nullptr);
  EXPECT_TRUE(line.GetEntryLink()->IsEntryLink());
  EXPECT_FALSE(line.GetExitLink()->IsEntryLink());
  EXPECT_EQ(line.GetEntryLink()->GetLinkHost(), &line);
  EXPECT_TRUE(line.m_RefStitches.IsEmpty());
  EXPECT_EQ(line.GetStitchCount(), 0);
  EXPECT_EQ(line.m_ObjectBox.max.x, 0);
  EXPECT_EQ(line.m_OutlineBox.max.y, 0);
  EXPECT_EQ(line.m_LineData.m_pOwner, &line);
  EXPECT_EQ(line.m_Transform.PreviewMode, 1);
  EXPECT_EQ(line.m_Transform.ScaleX, 0);

  std::unique_ptr<CObject> made(RUNTIME_CLASS(CStitchLine)->CreateObject());
  auto* created = dynamic_cast<CStitchLine*>(made.get());
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetEntryLink(), nullptr);
  EXPECT_EQ(created->GetExitLink(), nullptr);
}

TEST(StitchLine, StoreThenLoadKeepsStitchesAndReference) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, kZigzag);
  testing::MemStream stream;
  const double version = g_dDesignFileVersion;
  stream.Write([&](CArchive& ar) { line.SerializeObject(ar, &version); });
  EXPECT_EQ(line.m_LineData.m_bHasStoredStitches, 1);  // always stored

  CStitchLine loaded;
  stream.Read([&](CArchive& ar) { loaded.SerializeObject(ar, &version); });
  EXPECT_EQ(PointsOf(loaded.m_LineData.m_StitchList), kZigzag);
  EXPECT_EQ(PointsOf(loaded.m_RefStitches), kZigzag);
  EXPECT_EQ(loaded.m_OutlineBox.max.x, 30);
}

TEST(StitchLine, ParameterBlockRoundTripAndRefusals) {
  tagDocEditState state;
  CStitchLine source(&state);
  Fill(source, kZigzag);
  source.SetHasStoredStitches(1);  // as every stored raw stitch object has it
  BYTE* block = nullptr;
  INT length = 0;
  source.WriteLineParameters(CString(), block, length);
  ASSERT_GT(length, 0);
  EXPECT_EQ(source.PeekParameterType(block, &length), 16);

  CStitchLine target(&state);
  EXPECT_TRUE(target.ReadLineParameters(0, block, &length));
  EXPECT_EQ(PointsOf(target.m_LineData.m_StitchList), kZigzag);
  EXPECT_EQ(PointsOf(target.m_RefStitches), kZigzag);
  std::free(block);

  // A block whose type word is not 16, and a negative length, change nothing.
  CStitchLine other(&state);
  other.SetObjType(17);
  Fill(other, {{1, 1}, {2, 2}});
  other.WriteLineParameters(CString(), block, length);
  CStitchLine untouched(&state);
  Fill(untouched, {{5, 5}, {6, 6}});
  EXPECT_FALSE(untouched.ReadLineParameters(0, block, &length));
  const INT negative = -1;
  EXPECT_FALSE(untouched.ReadLineParameters(0, block, &negative));
  EXPECT_EQ(untouched.PeekParameterType(block, &negative), 0);
  EXPECT_EQ(PointsOf(untouched.m_LineData.m_StitchList), (Points{{5, 5}, {6, 6}}));
  std::free(block);
}

TEST(StitchLine, StitchFileBlockHoldsTheLiveStitches) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, kZigzag);
  BYTE* block = nullptr;
  INT length = 0;
  line.WriteStitchFile(CString(), block, length);
  ASSERT_GT(length, 8);
  UnscrambleBuffer(block, length);
  CMemFile file(block, UINT(length));
  CArchive ar(&file, CArchive::load);
  double version = 0;
  ar >> version;
  EXPECT_DOUBLE_EQ(version, 8.88);
  StitchPointList read;
  SerializeStitchPtList(&read, ar, version);
  ar.Close();
  EXPECT_EQ(PointsOf(read), kZigzag);
  std::free(block);
}

TEST(StitchLine, FillingLeavesStitchesAndBoxesEqualToExtent) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, kZigzag);
  EXPECT_EQ(PointsOf(line.m_LineData.m_StitchList), kZigzag);
  line.UpdateObjectBox();
  const tagsu_dBOX& extent = line.m_LineData.m_StitchExtent;
  EXPECT_DOUBLE_EQ(line.m_ObjectBox.min.x, extent.min.x);
  EXPECT_DOUBLE_EQ(line.m_ObjectBox.max.x, extent.max.x);
  EXPECT_DOUBLE_EQ(line.m_ObjectBox.min.y, extent.min.y);
  EXPECT_DOUBLE_EQ(line.m_ObjectBox.max.y, extent.max.y);
  EXPECT_DOUBLE_EQ(line.m_OutlineBox.centre.x, 15);
  EXPECT_DOUBLE_EQ(line.GetOutlineHeight(), 5);

  line.GenerateStitches(state);  // computes nothing
  EXPECT_EQ(PointsOf(line.m_LineData.m_StitchList), kZigzag);
  EXPECT_FALSE(line.AreStitchesOutdated());
}

TEST(StitchLine, HitTestOutlineInsideIsStrict) {
  tagDocEditState state;
  state.m_dZoom = 2.0;  // tolerance 2 units
  CStitchLine line(&state);
  Fill(line, kZigzag);
  line.UpdateObjectBox();
  tagsu_dPOINT onEdge;
  onEdge.x = line.m_ObjectBox.min.x - 2.0;
  onEdge.y = 0;
  EXPECT_EQ(line.HitTestOutline(state, onEdge), -4);
  tagsu_dPOINT near;
  near.x = 5;
  near.y = 2.5;
  EXPECT_EQ(line.HitTestOutline(state, near), -2);
  tagsu_dPOINT away;
  away.x = 10;
  away.y = 0;
  EXPECT_EQ(line.HitTestOutline(state, away), -4);
}

TEST(StitchLine, SameGeometryNeedsExactReferencePoints) {
  tagDocEditState state;
  CStitchLine a(&state), b(&state);
  Fill(a, kZigzag);
  b.Assign(a);
  EXPECT_EQ(PointsOf(b.m_RefStitches), kZigzag);
  EXPECT_TRUE(a.IsSameGeometry(b));
  for (double* field : {&b.m_RefStitches.GetTail().x, &b.m_RefStitches.GetHead().y}) {
    const double kept = *field;
    *field += 1e-9;
    EXPECT_FALSE(a.IsSameGeometry(b));
    *field = kept;
  }
  b.m_RefStitches.RemoveTail();
  EXPECT_FALSE(a.IsSameGeometry(b));
}

TEST(StitchLine, PathWithGroupsAppendsOneGroup) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, kZigzag);
  DesignPointList points;
  tagsu_dPOINT p;
  points.AddTail(p);
  points.AddTail(p);
  GroupIndexList groups;
  line.GetPathWithGroups(groups, points);
  ASSERT_EQ(groups.GetCount(), 1);
  ASSERT_EQ(points.GetCount(), 6);
  const tagGROUP_INDEX& g = groups.GetHead();
  EXPECT_EQ(g.first, points.FindIndex(2));
  EXPECT_EQ(g.last, points.FindIndex(5));
  EXPECT_EQ(g.flags, 0x0700);
}

TEST(StitchLine, CurrentStitchOutsideTheRangeIsNull) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, kZigzag);
  INT counter = 10;
  line.NumberStitches(counter);
  EXPECT_EQ(counter, 14);
  state.m_nCurStitch = 9;
  EXPECT_EQ(line.GetStitchAtCurrentIndex(state), nullptr);
  state.m_nCurStitch = 11;
  ASSERT_NE(line.GetStitchAtCurrentIndex(state), nullptr);
  EXPECT_EQ(line.GetStitchAtCurrentIndex(state)->x, 10);
  state.m_nCurStitch = 14;
  EXPECT_EQ(line.GetStitchAtCurrentIndex(state), nullptr);
}

TEST(StitchLine, UnansweredRequestIsRefusedWithoutRecursion) {
  tagDocEditState state;
  CStitchLine line(&state);
  int data = 0;
  EXPECT_FALSE(line.ProcessRequest(5, &data));
  EXPECT_FALSE(line.ProcessRequest(5, nullptr));
  EXPECT_FALSE(line.ProcessLinkedRequest(5, &data));
  EXPECT_FALSE(line.ProcessLinkedRequest(5, nullptr));
  CStitchLine bare;
  EXPECT_FALSE(bare.ProcessRequest(5, &data));
}

TEST(StitchLineCopies, CountAndGrid) {
  CStitchLine line;
  line.SetCopyGrid(2, 3, 0, 0);
  EXPECT_EQ(line.GetCopyCountOf(4), 12);
  EXPECT_EQ(line.GetCopyCountOf(6), 2);
  EXPECT_EQ(line.GetCopyCountOf(9), 0);
  line.SetCopyGrid(45, -3, 1.5, 2.5);
  EXPECT_EQ(line.m_nCopiesDown, 30);
  EXPECT_EQ(line.m_nCopiesAcross, 0);
  EXPECT_EQ(line.GetCopyCountOf(5), 31);
  line.SetCopyGrid(0, 0, 0, 0);
  EXPECT_EQ(line.GetCopyCountOf(4), 0);
}

TEST(StitchLineCopies, MatrixWithCursorOnCentreStaysOnTheObject) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, kZigzag);
  line.HandleKind = 4;
  line.SetCopyGrid(30, 30, 0, 0);
  line.BuildCopies(state);
  ASSERT_EQ(line.m_CopyStitches.size(), 961u);
  tagsu_dBOX frame;
  frame.centre.x = 7;
  frame.centre.y = 3;
  line.LayoutCopies(frame, frame.centre, 4);
  for (INT i = 0; i < 961; ++i) EXPECT_EQ(PointsOf(*line.GetCopyStitches(i)), kZigzag) << i;

  tagsu_dPOINT cursor = frame.centre;
  cursor.x += 1;  // copies two units apart across
  line.LayoutCopies(frame, cursor, 4);
  EXPECT_EQ(line.GetCopyStitches(31 * 30)->GetHead().x, 60.0);  // column 30, row 0
  EXPECT_EQ(line.GetCopyStitches(960)->GetHead().y, 0.0);
}

TEST(StitchLineCopies, ArcRotateTurnsByQuarterTurns) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, {{10, 0}});
  line.HandleKind = 6;
  line.SetCopyGrid(4, 0, 0, 0);
  line.BuildCopies(state);
  tagsu_dBOX frame;
  tagsu_dPOINT cursor;  // the origin
  line.LayoutCopies(frame, cursor, 6);
  EXPECT_EQ(PointsOf(*line.GetCopyStitches(0)), (Points{{10, 0}}));
  std::vector<std::pair<double, double>> seen;
  for (INT j = 1; j < 4; ++j) {
    const tagSTITCH_PT& s = line.GetCopyStitches(j)->GetHead();
    EXPECT_NEAR(std::hypot(s.x, s.y), 10, 1e-9);
    seen.emplace_back(std::round(s.x), std::round(s.y));
  }
  EXPECT_EQ(seen[1], (std::pair<double, double>{-10, 0}));
  EXPECT_NE(seen[0], seen[2]);
  EXPECT_EQ(std::abs(seen[0].second), 10);
  EXPECT_EQ(seen[0].second, -seen[2].second);

  line.FreeCopies();
  EXPECT_EQ(line.GetCopyStitches(0), nullptr);
  EXPECT_EQ(line.m_bCopiesBuilt, 0);
}

}  // namespace
}  // namespace kuv
