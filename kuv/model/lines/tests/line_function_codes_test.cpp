#include "kuv/model/lines/line_function_codes.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/globals.h"
#include "kuv/model/lines/code_words.h"
#include "kuv/model/lines/tests/link_test_design.h"
#include "kuv/objects/adjust/link_line.h"

namespace kuv {
namespace {

using test::LineObject;
using test::SetStitches;
using test::Stitch;
using test::Xs;

struct Bytes {
  double x;
  int funcCode, kind, jump, colour, mask;
  bool operator==(const Bytes&) const = default;
};

void PrintTo(const Bytes& b, std::ostream* os) {
  *os << "{" << b.x << " f" << b.funcCode << " k" << b.kind << " j" << b.jump << " c" << b.colour << " m" << b.mask
      << "}";
}

std::vector<Bytes> BytesOf(const StitchPointList& list) {
  std::vector<Bytes> bytes;
  for (const tagSTITCH_PT& s : list) bytes.push_back({s.x, s.funcCode, s.kind, s.subCode, s.color, s.formMask});
  return bytes;
}

class OwnerObject : public LineObject {
 public:
  using LineObject::LineObject;
  void MarkExitLinkOutdated(BYTE flag) override { exitMarks.push_back(flag); }
  std::vector<BYTE> exitMarks;
};

// A stitch with every code byte set, so that each code shows which bytes it writes.
tagSTITCH_PT Loaded() {
  tagSTITCH_PT s = Stitch(5, 0);
  s.funcCode = 9;
  s.kind = 7;
  s.subCode = 2;
  s.color = 44;
  s.formMask = 77;
  return s;
}

TEST(FunctionCodeOnStitch, EachCodeWritesItsBytesAndLeavesTheOthers) {
  struct Case {
    INT code;
    INT value;
    Bytes result;
  };
  const Case cases[] = {
      {1, 0, {5, 0, 0, 2, 44, 77}},     {3, 0, {5, 0, 5, 1, 44, 77}},     {4, 0, {5, 0, 0, 1, 44, 77}},
      {7, 0, {5, 0, 0, 2, 44, 77}},     {8, 0, {5, 0, 0, 3, 44, 77}},     {9, 120, {5, 1, 0, 1, 0, 77}},
      {9, -1, {5, 1, 0, 1, 0, 77}},     {9, 99, {5, 1, 0, 1, 100, 77}},   {10, 0, {5, 9, 7, 2, 44, 77}},
      {11, 30, {5, 10, 0, 2, 31, 77}},  {11, 150, {5, 10, 0, 2, 0, 77}},  {12, 0, {5, 2, 0, 2, 44, 77}},
      {14, 0, {5, 0, 3, 0, 44, 1}},     {14, 9000, {5, 0, 3, 0, 44, 1}},  {14, 300, {5, 0, 3, 0, 44, 300}},
      {17, 4, {5, 0, 2, 1, 44, 4}},     {19, 0, {5, 12, 0, 0, 44, 77}},   {20, 8191, {5, 0, 4, 2, 44, 8191}},
      {22, 0, {5, 14, 0, 2, 44, 77}},   {28, 0, {5, 20, 0, 2, 44, 77}},   {29, 5, {5, 9, 7, 2, 44, 77}},
  };
  tagDocEditState state;
  for (const Case& c : cases) {
    OwnerObject owner;
    SetStitches(owner.data, {Loaded()});
    EXPECT_TRUE(ApplyFunctionCodeToStitch(c.value, owner.data, state, c.code, owner.data.m_StitchList.GetHeadPosition()));
    EXPECT_EQ(BytesOf(owner.data.m_StitchList), std::vector<Bytes>{c.result}) << "code " << c.code << " " << c.value;
  }
}

TEST(FunctionCodeOnStitch, TwoStopsAndTheExitLinkOfColourChanges) {
  tagDocEditState state;
  OwnerObject owner;
  SetStitches(owner.data, {Stitch(1, 0), Stitch(2, 0)});
  ApplyFunctionCodeToStitch(0, owner.data, state, 6, owner.data.m_StitchList.FindIndex(1));
  EXPECT_EQ(BytesOf(owner.data.m_StitchList),
            (std::vector<Bytes>{{1, 0, 0, 0, 0, 0}, {2, 6, 0, 0, 0, 0}, {2, 6, 0, 0, 0, 0}}));
  EXPECT_TRUE(owner.exitMarks.empty());

  ApplyFunctionCodeToStitch(3, owner.data, state, 9, owner.data.m_StitchList.GetHeadPosition());
  ApplyFunctionCodeToStitch(0, owner.data, state, 1, owner.data.m_StitchList.GetHeadPosition());  // was a change
  ApplyFunctionCodeToStitch(0, owner.data, state, 1, owner.data.m_StitchList.GetHeadPosition());  // no longer
  EXPECT_EQ(owner.exitMarks, (std::vector<BYTE>{1, 1}));

  OwnerObject link(ObjectType::None, ObjectKind::None);  // a link line marks nothing
  SetStitches(link.data, {Stitch(1, 0)});
  ApplyFunctionCodeToStitch(3, link.data, state, 9, link.data.m_StitchList.GetHeadPosition());
  EXPECT_TRUE(link.exitMarks.empty());
}

TEST(FunctionCodeOnStitch, AMachineImportKeepsTheCodeBytesButNotTheValues) {
  tagDocEditState state;
  OwnerObject owner;
  SetStitches(owner.data, {Loaded()});
  test::ScopedFlag importing(g_bMachineImport);
  ApplyFunctionCodeToStitch(12, owner.data, state, 9, owner.data.m_StitchList.GetHeadPosition());
  ApplyFunctionCodeToStitch(3000, owner.data, state, 17, owner.data.m_StitchList.GetHeadPosition());
  ApplyFunctionCodeToStitch(0, owner.data, state, 6, owner.data.m_StitchList.GetHeadPosition());
  EXPECT_EQ(BytesOf(owner.data.m_StitchList),
            (std::vector<Bytes>{{5, 9, 7, 2, 13, 3000}, {5, 9, 7, 2, 13, 3000}}));
  EXPECT_EQ(owner.exitMarks.size(), 1u);
}

class CursorCodes : public ::testing::Test {
 protected:
  CursorCodes() {
    state.m_pCanvas = &content;
    content.m_nCurStitch = 1;
    SetStitches(owner.data, {Stitch(0, 0), Stitch(40, 30), Stitch(80, 0)});
  }

  bool Apply(std::vector<tagFunctionCodeRecord> list, BYTE mode) {
    FunctionCodeRecordList records;
    for (const tagFunctionCodeRecord& r : list) records.AddTail(r);
    return ApplyLineStitchFunctionCodes(owner.data, state, records, &mode);
  }

  CDesignContent content;
  tagDocEditState state;
  OwnerObject owner;
};

TEST_F(CursorCodes, BeforeTheCursorStitchAndAtItsPlace) {
  ASSERT_TRUE(Apply({{8, 0, 1}}, kInsertBefore));
  EXPECT_EQ(BytesOf(owner.data.m_StitchList), (std::vector<Bytes>{{0, 0, 0, 0, 0, 0}, {40, 0, 0, 0, 0, 0},
                                                                   {40, 0, 0, 0, 0, 0}, {80, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(owner.data.m_bHasStoredStitches, 1);

  SetStitches(owner.data, {Stitch(0, 0), Stitch(40, 30), Stitch(80, 0)});
  ASSERT_TRUE(Apply({{5, 0, 3}}, kInsertBefore));
  const std::vector<Bytes> stop(3, Bytes{40, 6, 0, 0, 0, 0});
  std::vector<Bytes> expected{{0, 0, 0, 0, 0, 0}};
  expected.insert(expected.end(), stop.begin(), stop.end());
  expected.push_back({40, 0, 0, 0, 0, 0});
  expected.push_back({80, 0, 0, 0, 0, 0});
  EXPECT_EQ(BytesOf(owner.data.m_StitchList), expected);
  for (const tagSTITCH_PT& s : owner.data.m_StitchList) {
    if (s.funcCode == 6) {
      EXPECT_EQ(s.y, 30);  // the cursor stitch's place, never the design origin
    }
  }
}

TEST_F(CursorCodes, AnEmptyNeedleLeadsAsAPlainStitchAndLaterRecordsFollowInOrder) {
  ASSERT_TRUE(Apply({{7, 0, 2}, {11, 4, 1}}, kInsertBefore));
  EXPECT_EQ(BytesOf(owner.data.m_StitchList),
            (std::vector<Bytes>{{0, 0, 0, 0, 0, 0}, {40, 0, 0, 0, 0, 0}, {40, 0, 0, 2, 0, 0}, {40, 10, 0, 0, 5, 0},
                                {40, 0, 0, 0, 0, 0}, {80, 0, 0, 0, 0, 0}}));
}

TEST_F(CursorCodes, AfterTheCursorEachStitchFollowsTheLastInserted) {
  ASSERT_TRUE(Apply({{2, 0, 1}, {4, 0, 2}}, kInsertAfter));
  EXPECT_EQ(BytesOf(owner.data.m_StitchList),
            (std::vector<Bytes>{{0, 0, 0, 0, 0, 0}, {40, 0, 0, 0, 0, 0}, {40, 0, 5, 0, 0, 0}, {40, 0, 0, 1, 0, 0},
                                {40, 0, 0, 1, 0, 0}, {80, 0, 0, 0, 0, 0}}));
}

TEST_F(CursorCodes, ByPlacementBeforeOnAndAfterTheCursor) {
  tagFunctionCodeRecord before{5, 0, 1, 0}, on{3, 0, 2, 1}, after{12, 0, 1, 2};
  ASSERT_TRUE(Apply({before, on, after}, kInsertByPlacement));
  EXPECT_EQ(BytesOf(owner.data.m_StitchList),
            (std::vector<Bytes>{{0, 0, 0, 0, 0, 0}, {40, 6, 0, 0, 0, 0}, {40, 0, 5, 1, 0, 0}, {40, 2, 0, 0, 0, 0},
                                {80, 0, 0, 0, 0, 0}}));
}

TEST_F(CursorCodes, RefusesAnUnknownModeAndACursorOutsideTheList) {
  EXPECT_FALSE(Apply({{5, 0, 1}}, 3));
  content.m_nCurStitch = 3;
  EXPECT_FALSE(Apply({{5, 0, 1}}, kInsertBefore));
  content.m_nCurStitch = -1;
  EXPECT_FALSE(Apply({{5, 0, 1}}, kInsertBefore));
  EXPECT_EQ(owner.data.m_StitchList.GetCount(), 3);
  EXPECT_EQ(owner.data.m_bHasStoredStitches, 0);
}

TEST(EndCodeWords, ReplacingACodeTakesBackWhatTheOldOneDid) {
  struct Case {
    bool start;
    int oldCode;
    std::vector<Bytes> result;
  };
  // Four stitches: a stop pair at x 1, then x 2, and the last at x 3 a trimmed jump.
  const Bytes stop{1, 6, 0, 0, 0, 0}, second{2, 0, 0, 0, 0, 0}, last{3, 0, 5, 1, 0, 0};
  const Case cases[] = {
      {true, 6, {second, last}},
      {true, 2, {stop, second, last}},
      {true, 7, {stop, second, last}},
      {true, 3, {{1, 6, 0, 0, 0, 0}, stop, second, last}},
      {true, 10, {stop, stop, second, last}},
      {false, 2, {stop, stop, second, {3, 0, 0, 1, 0, 0}}},
      {false, 3, {stop, stop, second, {3, 0, 0, 0, 0, 0}}},
      {false, 4, {stop, stop, second, {3, 0, 5, 0, 0, 0}}},
      {false, 6, {stop, stop}},
      {false, 9, {stop, stop, second}},
  };
  for (const Case& c : cases) {
    tagLineObjData data;
    tagSTITCH_PT s1 = Stitch(1, 0), s3 = Stitch(3, 0);
    s1.funcCode = 6;
    s3.kind = 5;
    s3.subCode = 1;
    SetStitches(data, {s1, s1, Stitch(2, 0), s3});
    const INT word = MakeCodeWord(1, 0);
    if (c.start) {
      data.m_Parm.m_nObjAttr1 = c.oldCode;
      SetFirstStitchAttribute(data, word);
      EXPECT_EQ(data.m_Parm.m_nObjAttr1, word);
    } else {
      data.m_Parm.m_nObjAttr2 = c.oldCode;
      EXPECT_TRUE(SetLastStitchAttribute(data, word));
      EXPECT_EQ(data.m_Parm.m_nObjAttr2, word);
    }
    EXPECT_EQ(BytesOf(data.m_StitchList), c.result) << (c.start ? "start " : "end ") << c.oldCode;
  }

  tagLineObjData empty;
  empty.m_Parm.m_nObjAttr1 = 6;
  empty.m_Parm.m_nObjAttr2 = 6;
  SetFirstStitchAttribute(empty, MakeCodeWord(1, 0));
  EXPECT_FALSE(SetLastStitchAttribute(empty, MakeCodeWord(1, 0)));
  EXPECT_EQ(empty.m_Parm.m_nObjAttr1, 6);
  EXPECT_EQ(empty.m_Parm.m_nObjAttr2, 6);
}

TEST(EndCodeWords, TheStartCodeIsAppliedAtOnceAndTheEndCodeWaits) {
  tagLineObjData data;
  EXPECT_FALSE(SetLineEndStitchAttributes(data, 1, 9, 4));
  SetStitches(data, {Stitch(1, 0), Stitch(2, 0)});
  EXPECT_TRUE(SetLineEndStitchAttributes(data, 1, 9, 4));
  EXPECT_EQ(data.m_Parm.m_nObjAttr1, 4 * 65536 + 9);
  EXPECT_EQ(BytesOf(data.m_StitchList).front(), (Bytes{1, 1, 0, 0, 5, 0}));
  EXPECT_TRUE(SetLineEndStitchAttributes(data, 0, 5, 0));
  EXPECT_EQ(data.m_Parm.m_nObjAttr2, 5);
  EXPECT_EQ(data.m_StitchList.GetCount(), 3);
}

// An object whose start and end code requests are recorded, with an exit link of its own.
class Neighbour : public test::ColouredObject {
 public:
  bool SetEndStitchAttributes(tagDocEditState&, BYTE atStart, INT code, INT value) override {
    requests.push_back({atStart, code, value});
    return accepts;
  }
  CLinkLine* GetExitLink() override { return exitLink; }
  CLinkLine* GetEntryLink() override { return entryLink; }

  struct Request {
    BYTE atStart;
    INT code;
    INT value;
    bool operator==(const Request&) const = default;
  };
  std::vector<Request> requests;
  bool accepts = true;
  CLinkLine* exitLink = nullptr;
  CLinkLine* entryLink = nullptr;
};

class RecordingLink : public CLinkLine {
 public:
  bool HasStitches() const override { return stitched; }
  bool SetEndStitchAttributes(tagDocEditState&, BYTE atStart, INT code, INT) override {
    requests.push_back({atStart, code});
    return accepts;
  }
  bool stitched = true;
  bool accepts = true;
  std::vector<std::pair<BYTE, INT>> requests;
};

TEST(FunctionCodeForNeighbours, AnObjectWithoutStitchesHandsTheCodeOn) {
  // Three objects; the middle one has no stitches and passes codes to the others.
  Neighbour before, middle, after;
  CDrawObjectNew entries[3];
  Neighbour* objects[3] = {&before, &middle, &after};
  for (int i = 0; i < 3; ++i) {
    objects[i]->ObjectNumber = i + 1;
    entries[i].pObject = objects[i];
    if (i > 0) entries[i].pPrev = &entries[i - 1];
    if (i < 2) entries[i].pNext = &entries[i + 1];
  }
  SetStitches(before.data, {Stitch(0, 0)});
  SetStitches(after.data, {Stitch(9, 0)});
  middle.HasStitchData = true;
  CDesignContent content;
  content.m_pHead = &entries[0];
  content.m_pTail = &entries[2];
  tagDocEditState state;
  state.m_pCanvas = &content;

  EXPECT_TRUE(SetLineStitchFunctionCode(middle.data, state, 9, 3));
  EXPECT_EQ(after.requests, (std::vector<Neighbour::Request>{{1, 9, 3}}));

  RecordingLink exitLink;
  before.exitLink = &exitLink;
  EXPECT_TRUE(SetLineStitchFunctionCode(middle.data, state, 7, 0));
  EXPECT_EQ(exitLink.requests, (std::vector<std::pair<BYTE, INT>>{{0, 7}}));
  EXPECT_TRUE(before.requests.empty());
  exitLink.accepts = false;  // refused by the link: the predecessor takes it
  EXPECT_TRUE(SetLineStitchFunctionCode(middle.data, state, 8, 0));
  EXPECT_EQ(before.requests, (std::vector<Neighbour::Request>{{0, 8, 0}}));

  EXPECT_FALSE(SetLineStitchFunctionCode(middle.data, state, 2, 0));  // not a code for a neighbour
  SetStitches(middle.data, {Stitch(5, 0)});
  EXPECT_FALSE(SetLineStitchFunctionCode(middle.data, state, 9, 3));  // it has stitches of its own
}

}  // namespace
}  // namespace kuv
