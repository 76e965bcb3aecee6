#include "kuv/model/lines/link_codes.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/globals.h"
#include "kuv/model/lines/tests/link_test_design.h"
#include "kuv/model/store_walks.h"

namespace kuv {
namespace {

using test::LinkDesign;
using test::SetStitches;
using test::Stitch;
using test::Xs;

void SetTrim(tagLineObjData& data, BYTE mode, double length) {
  data.m_Parm.m_OuterLine.m_byTrimMode = mode;
  data.m_Parm.m_OuterLine.m_dTrimLength = length;
}

TEST(LinkTrimRule, TrimsByModeAndLengthButNeverAColourChange) {
  tagLineObjData data;
  struct Case {
    BYTE mode;
    double distance;
    BYTE funcCode;
    bool trims;
  };
  const Case cases[] = {{1, 0, 0, true},    {2, 31, 0, true},  {2, 30, 0, false},
                        {0, 500, 0, false}, {1, 500, 1, false}, {2, 500, 1, false}};
  for (const Case& c : cases) {
    SetTrim(data, c.mode, 3.0);
    tagSTITCH_PT s;
    s.funcCode = c.funcCode;
    EXPECT_EQ(ApplyTrimRule(data, s, c.distance), c.trims) << int(c.mode) << " " << c.distance;
    EXPECT_EQ(s.kind, c.trims ? 5 : 0);
  }
  // A machine import keeps the kind but answers the same.
  test::ScopedFlag importing(g_bMachineImport);
  SetTrim(data, 1, 3.0);
  tagSTITCH_PT s;
  EXPECT_TRUE(ApplyTrimRule(data, s, 0));
  EXPECT_EQ(s.kind, 0);
}

TEST(LinkEndCodes, TheOnlyRawStitchObjectsEntryLinkLosesItsLastStitchAndTakesNoCode) {
  LinkDesign design(1);
  design[0].Kind = INT(ObjectKind::RawStitch);
  design[0].colour = 4;
  test::LineObject& link = design.LinkOf(0, true);
  link.data.m_Parm.m_nObjAttr3 = 9;
  SetStitches(link.data, {Stitch(0, 0), Stitch(300, 0)});
  SetLinkEndFunctionCodes(link.data, design.ctx, 1, nullptr);
  ASSERT_EQ(Xs(link.data.m_StitchList), (std::vector<double>{0}));
  EXPECT_EQ(link.data.m_StitchList.GetHead().funcCode, 0);
  EXPECT_EQ(link.data.m_Parm.m_nObjAttr3, 9);  // no colour step

  // Any other only object: the start marked 7 in front, the last stitch gone, the host's colour taken.
  design[0].Kind = INT(ObjectKind::Polyline);
  SetStitches(link.data, {Stitch(0, 0), Stitch(300, 0)});
  SetLinkEndFunctionCodes(link.data, design.ctx, 1, nullptr);
  EXPECT_EQ(Xs(link.data.m_StitchList), (std::vector<double>{0, 0}));
  EXPECT_EQ(link.data.m_StitchList.GetHead().funcCode, 7);
  EXPECT_EQ(link.data.m_Parm.m_nObjAttr3, 4);
}

TEST(LinkEndCodes, ALongExitLinkTrimsItsFirstStitchAndAShortOneLosesIt) {
  struct Case {
    double length;
    std::vector<double> xs;
    int firstKind;
  };
  // 20 mm and 2 mm against a trim length of 3 mm; the last stitch is repeated with the exit mark.
  const Case cases[] = {{200, {0, 200, 200}, 5}, {20, {20, 20}, 0}};
  for (const Case& c : cases) {
    LinkDesign design(1);
    test::LineObject& link = design.LinkOf(0, false);
    SetTrim(link.data, 2, 3.0);
    SetStitches(link.data, {Stitch(0, 0), Stitch(c.length, 0)});
    SetLinkEndFunctionCodes(link.data, design.ctx, 1, nullptr);
    EXPECT_EQ(Xs(link.data.m_StitchList), c.xs) << c.length;
    EXPECT_EQ(link.data.m_StitchList.GetHead().kind, c.firstKind) << c.length;
    EXPECT_EQ(link.data.m_StitchList.GetTail().funcCode, 8) << c.length;
  }
}

TEST(LinkEndCodes, TheNextObjectsColourMakesTheExitLinksFirstStitchAColourChange) {
  struct Case {
    INT next;
    BYTE colourByte;
  };
  for (const Case c : {Case{5, 6}, Case{100, 0}}) {
    LinkDesign design(2);
    design[0].stitchColour = 2;
    design[0].colour = 2;
    design[1].colour = c.next;
    test::LineObject& link = design.LinkOf(0, false);  // the first of two: position 1
    SetTrim(link.data, 0, 3.0);
    SetStitches(link.data, {Stitch(50, 0), Stitch(100, 0)});
    SetLinkEndFunctionCodes(link.data, design.ctx, 1, nullptr);
    ASSERT_EQ(Xs(link.data.m_StitchList), (std::vector<double>{50, 100}));
    EXPECT_EQ(link.data.m_StitchList.GetHead().funcCode, 1);
    EXPECT_EQ(link.data.m_StitchList.GetHead().color, c.colourByte);
    EXPECT_EQ(link.data.m_Parm.m_nObjAttr3, 2);  // the colour sewn before the change
  }
}

TEST(LinkEndCodes, WithoutAColourChangeOrTrimALongerExitLinkLosesBothEnds) {
  LinkDesign design(2);
  design[0].colour = 3;
  design[0].stitchColour = 3;
  design[1].colour = 3;
  test::LineObject& link = design.LinkOf(0, false);
  SetTrim(link.data, 0, 3.0);
  SetStitches(link.data, {Stitch(50, 0), Stitch(70, 0), Stitch(100, 0)});
  SetLinkEndFunctionCodes(link.data, design.ctx, 0, nullptr);
  EXPECT_EQ(Xs(link.data.m_StitchList), (std::vector<double>{70}));
  EXPECT_EQ(link.data.m_Parm.m_nObjAttr3, 3);
}

TEST(LinkEndCodes, BetweenObjectsWithoutANextColourTheExitLinkEndsWithAMarkedCopy) {
  LinkDesign design(3);
  design[2].colour = -1;  // the next stitched object names no colour
  test::LineObject& link = design.LinkOf(1, false);
  ASSERT_EQ(GetObjectSequencePosition(design.ctx.m_pCanvas, design.ctx, design[1]), SequencePosition::Between);
  tagSTITCH_PT last = Stitch(200, 0);
  last.kind = 5;
  last.subCode = 1;
  last.color = 7;
  link.data.m_Parm.m_nObjAttr3 = 11;
  SetStitches(link.data, {Stitch(150, 0), last});
  SetLinkEndFunctionCodes(link.data, design.ctx, 1, nullptr);
  ASSERT_EQ(Xs(link.data.m_StitchList), (std::vector<double>{150, 200, 200}));
  const tagSTITCH_PT& mark = link.data.m_StitchList.GetTail();
  EXPECT_EQ(mark.funcCode, 8);
  EXPECT_EQ(mark.kind, 0);
  EXPECT_EQ(mark.subCode, 0);
  EXPECT_EQ(mark.color, 7);
  EXPECT_EQ(link.data.m_Parm.m_nObjAttr3, 11);  // no colour step

  // The entry link of an object in between, and of the last one, keeps only its inner stitches.
  for (const int host : {1, 2}) {
    test::LineObject& entry = design.LinkOf(host, true);
    SetStitches(entry.data, {Stitch(0, 0), Stitch(1, 0), Stitch(2, 0)});
    SetLinkEndFunctionCodes(entry.data, design.ctx, 0, nullptr);
    EXPECT_EQ(Xs(entry.data.m_StitchList), (std::vector<double>{1})) << host;
  }
}

TEST(LinkEndCodes, NothingHappensToAnEmptyLinkOrOneWithoutHost) {
  LinkDesign design(1);
  test::LineObject& link = design.LinkOf(0, true);
  SetLinkEndFunctionCodes(link.data, design.ctx, 0, nullptr);
  EXPECT_TRUE(link.data.m_StitchList.IsEmpty());
  link.host = nullptr;
  SetStitches(link.data, {Stitch(0, 0), Stitch(300, 0)});
  SetLinkEndFunctionCodes(link.data, design.ctx, 1, nullptr);
  EXPECT_EQ(Xs(link.data.m_StitchList), (std::vector<double>{0, 300}));
}

}  // namespace
}  // namespace kuv
