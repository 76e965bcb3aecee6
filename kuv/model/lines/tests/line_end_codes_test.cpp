#include "kuv/model/lines/line_end_codes.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/globals.h"
#include "kuv/model/lines/tests/line_test_object.h"

namespace kuv {
namespace {

using test::SetStitches;
using test::Stitch;

INT Word(int code, int value = 0) { return INT((UINT(WORD(SHORT(value))) << 16) | UINT(code)); }

// The three stitches every case starts from: the first a jump of kind 1 at x 1, then x 2 and x 3.
tagLineObjData Record() {
  tagLineObjData data;
  tagSTITCH_PT first = Stitch(1, 0);
  first.kind = 1;
  first.subCode = 1;
  SetStitches(data, {first, Stitch(2, 0), Stitch(3, 0)});
  return data;
}

struct Bytes {
  double x;
  int funcCode, kind, jump, colour;
  bool operator==(const Bytes&) const = default;
};

std::vector<Bytes> BytesOf(const tagLineObjData& data) {
  std::vector<Bytes> bytes;
  for (const tagSTITCH_PT& s : data.m_StitchList) bytes.push_back({s.x, s.funcCode, s.kind, s.subCode, s.color});
  return bytes;
}

void PrintTo(const Bytes& b, std::ostream* os) {
  *os << "{" << b.x << " f" << b.funcCode << " k" << b.kind << " j" << b.jump << " c" << b.colour << "}";
}

constexpr Bytes kFirst{1, 0, 1, 1, 0}, kSecond{2, 0, 0, 0, 0}, kThird{3, 0, 0, 0, 0};

struct CodeCase {
  const char* name;
  INT word;
  std::vector<Bytes> result;
};

TEST(LineEndCodes, StartCodesChangeOrInsertAtTheFirstStitch) {
  const std::vector<CodeCase> cases = {
      {"1 clears in place", Word(1), {{1, 0, 0, 1, 0}, kSecond, kThird}},
      {"2 inserts a trim", Word(2), {{1, 0, 5, 1, 0}, kFirst, kSecond, kThird}},
      {"3 trims as a jump in place", Word(3), {{1, 0, 5, 1, 0}, kSecond, kThird}},
      {"6 inserts two stops", Word(6), {{1, 6, 0, 1, 0}, {1, 6, 0, 1, 0}, kFirst, kSecond, kThird}},
      {"7 inserts an empty needle after the first", Word(7), {kFirst, {1, 0, 0, 2, 0}, kSecond, kThird}},
      {"9 inserts a colour change", Word(9, 99), {{1, 1, 1, 1, 100}, kFirst, kSecond, kThird}},
      {"9 beyond colour 99 stores none", Word(9, 100), {{1, 1, 1, 1, 0}, kFirst, kSecond, kThird}},
      {"11 inserts a speed", Word(11, 4), {{1, 10, 0, 1, 5}, kFirst, kSecond, kThird}},
      {"11 with a negative speed stores none", Word(11, -2), {{1, 10, 0, 1, 0}, kFirst, kSecond, kThird}},
      {"28 is an end code only", Word(28), {kFirst, kSecond, kThird}},
      {"0 does nothing", Word(0), {kFirst, kSecond, kThird}},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    tagLineObjData data = Record();
    data.m_Parm.m_nObjAttr1 = c.word;
    ApplyStartFunctionCode(data);
    EXPECT_EQ(BytesOf(data), c.result);
  }
}

TEST(LineEndCodes, EndCodesChangeTheLastStitchOrAppend) {
  const std::vector<CodeCase> cases = {
      {"2 trims in place", Word(2), {kFirst, kSecond, {3, 0, 5, 0, 0}}},
      {"4 makes a jump in place", Word(4), {kFirst, kSecond, {3, 0, 0, 1, 0}}},
      {"5 appends a stop", Word(5), {kFirst, kSecond, kThird, {3, 6, 0, 0, 0}}},
      {"8 appends an empty jump", Word(8), {kFirst, kSecond, kThird, {3, 0, 0, 3, 0}}},
      {"18 is a start code only", Word(18), {kFirst, kSecond, kThird}},
      {"28 appends a pen-off", Word(28), {kFirst, kSecond, kThird, {3, 20, 0, 0, 0}}},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    tagLineObjData data = Record();
    data.m_Parm.m_nObjAttr2 = c.word;
    ApplyEndFunctionCode(data);
    EXPECT_EQ(BytesOf(data), c.result);
  }
}

TEST(LineEndCodes, DuringAnImportInsertionsHappenButTheCodesStay) {
  test::ScopedFlag importing(g_bMachineImport);
  tagLineObjData data = Record();
  data.m_Parm.m_nObjAttr1 = Word(11, 4);
  data.m_Parm.m_nObjAttr2 = Word(3);
  ApplyStartFunctionCode(data);
  ApplyEndFunctionCode(data);
  EXPECT_EQ(BytesOf(data), (std::vector<Bytes>{{1, 0, 1, 1, 5}, kFirst, kSecond, kThird}));
}

TEST(LineEndCodes, AColourChangeIsLeftUnwrittenWhileTheImportKeepsThem) {
  test::ScopedFlag keeping(g_bKeepColourChange);
  tagLineObjData data = Record();
  data.m_Parm.m_nObjAttr1 = Word(9, 2);
  ApplyStartFunctionCode(data);
  EXPECT_EQ(BytesOf(data).front(), (Bytes{1, 0, 1, 1, 3}));
}

TEST(LineEndCodes, TheHostCodeChangesTheStitchBeforeTheFirstJump) {
  tagStitchParmSet host;
  host.m_nObjAttr2 = Word(2);
  tagLineObjData data = Record();
  data.m_StitchList.GetHead().subCode = 0;
  data.m_StitchList.GetTail().subCode = 1;
  ApplyHostEndFunctionCode(data, host);
  EXPECT_EQ(BytesOf(data), (std::vector<Bytes>{{1, 0, 1, 0, 0}, {2, 0, 5, 0, 0}, {3, 0, 0, 1, 0}}));

  data = Record();  // the first stitch is a jump: it is the one changed
  ApplyHostEndFunctionCode(data, host);
  EXPECT_EQ(BytesOf(data).front(), (Bytes{1, 0, 5, 1, 0}));

  host.m_nObjAttr2 = Word(5);  // copies still go after the last stitch
  data = Record();
  ApplyHostEndFunctionCode(data, host);
  EXPECT_EQ(BytesOf(data).back(), (Bytes{1, 6, 0, 1, 0}));
}

TEST(LineEndCodes, AnEmptyListGetsNothing) {
  tagLineObjData data;
  data.m_Parm.m_nObjAttr1 = Word(2);
  data.m_Parm.m_nObjAttr2 = Word(5);
  ApplyStartFunctionCode(data);
  ApplyEndFunctionCode(data);
  EXPECT_TRUE(data.m_StitchList.IsEmpty());
}

}  // namespace
}  // namespace kuv
