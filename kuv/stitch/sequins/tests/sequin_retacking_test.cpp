#include "kuv/stitch/sequins/sequin_retacking.h"

#include <gtest/gtest.h>

#include "kuv/stitch/sequins/tests/sequin_test_util.h"

namespace kuv {
namespace {

using namespace kuv::testing;

struct Expected {
  double x, y;
  BYTE kind;
  int number;
};

void ExpectList(const StitchPointList& list, std::initializer_list<Expected> expected) {
  const auto v = ToVector(list);
  ASSERT_EQ(v.size(), expected.size());
  size_t i = 0;
  for (const Expected& e : expected) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(v[i].x, e.x, 1e-6);
    EXPECT_NEAR(v[i].y, e.y, 1e-6);
    EXPECT_EQ(v[i].kind, e.kind);
    EXPECT_EQ(v[i].sequinNumber, e.number);
    ++i;
  }
}

tagSTITCH_PT Numbered(tagSTITCH_PT s, WORD number, BYTE mark = 0) {
  s.sequinNumber = number;
  s.mark = mark;
  return s;
}

class SequinRetacking : public ::testing::Test {
 protected:
  SquareSequinShape shape;
  tagSequinSchemeSet oldSet;
  tagSequinSchemeSet newSet;
  void SetUp() override {
    AddScheme(oldSet, 1, 1, {360, 180});
    AddScheme(newSet, 1, 1, {90});
    oldSet.m_dMax = newSet.m_dMax = 1000;
  }
};

TEST_F(SequinRetacking, OnlyTheMarkedDropsNeighbourhoodChanges) {
  tagSequinSchemeSet schemes;  // the settings only borrow their schemes
  tagEffectParamBlock settings;
  settings.m_SequinSchemes.m_Schemes.AddTail(&AddScheme(schemes, 1, 1, {360, 180}));
  settings.m_SequinSchemes.m_dMax = 1000;
  StitchPointList list = ListOf({Plain(0, 0), Drop(100, 0), Drop(300, 0), Plain(400, 0)});
  PostProcessStitchList(list, settings);
  for (tagSTITCH_PT& s : list)
    if (s.kind == kSequinDropKind && s.x == 300) s.mark = 1;

  RetackMarkedSequins(list, newSet, nullptr, 9000, nullptr);
  constexpr BYTE D = kSequinDropKind;
  ExpectList(list, {{0, 0, 0, 0},
                    {100, 0, D, 1},
                    {117, 0, 0, 1},
                    {100, 0, 0, 1},
                    {83, 0, 0, 1},
                    {100, 0, 0, 1},
                    {300, 0, D, 2},
                    {300, -17, 0, 2},
                    {300, 0, 0, 2},
                    {400, 0, 0, 0}});
  EXPECT_EQ(ToVector(list)[6].formMask, 1);  // 9000 is no scheme code
}

TEST_F(SequinRetacking, TheStripStopsAtAnotherNumber) {
  StitchPointList list = ListOf({Plain(0, 0), Numbered(Plain(50, 0), 2), Numbered(Drop(100, 0), 2, 1),
                                 Numbered(Plain(150, 0), 2), Numbered(Plain(160, 0), 3), Numbered(Plain(170, 0), 2)});
  tagSequinSchemeSet bare;
  AddScheme(bare, 1, 1, {});
  bare.m_dMax = 1000;
  RetackMarkedSequins(list, bare, nullptr, 0, nullptr);
  ExpectList(list, {{0, 0, 0, 0}, {100, 0, kSequinDropKind, 2}, {160, 0, 0, 3}, {170, 0, 0, 2}});
  EXPECT_EQ(ToVector(list)[1].formMask, 1);
}

TEST_F(SequinRetacking, WithoutSchemesNothingChanges) {
  StitchPointList list = ListOf({Plain(0, 0), Numbered(Drop(100, 0, 5), 1, 1), Numbered(Plain(117, 0), 1)});
  tagSequinSchemeSet none;
  RetackMarkedSequins(list, none, nullptr, 7, nullptr);
  ExpectList(list, {{0, 0, 0, 0}, {100, 0, kSequinDropKind, 1}, {117, 0, 0, 1}});
  EXPECT_EQ(ToVector(list)[1].formMask, 5);
}

TEST_F(SequinRetacking, AMarkedDropAtTheHeadGetsItsEntryPoint) {
  StitchPointList list = ListOf({Numbered(Drop(100, 100), 1, 1), Plain(200, 100)});
  tagSequinSchemeSet bare;
  AddScheme(bare, 1, 1, {});
  RetackMarkedSequins(list, bare, nullptr, 1, nullptr);
  // Without a pattern the thread goes back to the point before and into the sequin again.
  ExpectList(list, {{83, 100, 0, 1}, {100, 100, kSequinDropKind, 1}, {83, 100, 0, 1}, {100, 100, 0, 1},
                    {200, 100, 0, 0}});
}

}  // namespace
}  // namespace kuv
