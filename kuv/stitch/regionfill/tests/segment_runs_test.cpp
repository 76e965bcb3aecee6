#include "kuv/stitch/regionfill/segment_runs.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/stitch/regionfill/tests/integer_fill_test_util.h"

namespace kuv::regionfill {
namespace {

using test::Needle;
using test::NeedlesOf;

constexpr BYTE kSequin = 3;  // the stored kind byte of a sequin drop

tagTowelDuan RunSegment(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, 0}; }
tagSequinFillDuan SequinSegment(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, 0}; }

struct SizeList {
  SequinSchemeList list;
  explicit SizeList(std::initializer_list<int> codes) {
    for (int code : codes) list.AppendNew().iType = code;
  }
};

TEST(StitchRunSegment, DividesIntoWholeStepsFromTheEndTheFlagNames) {
  StitchPointList out;
  StitchRunSegment(out, RunSegment(0, 0, 250, 0), 1, 10);  // 2.5 steps: m = 2
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{0, 0}, {12.5, 0}, {25, 0}}));
  out.RemoveAll();
  StitchRunSegment(out, RunSegment(0, 0, 250, 0), 0, 10);
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{25, 0}, {12.5, 0}, {0, 0}}));
  out.RemoveAll();
  StitchRunSegment(out, RunSegment(0, 0, 90, 0), 0, 10);  // shorter than a step: the start alone
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{9, 0}}));
}

TEST(StitchRunSegment, ALongTravelFromTheListsLastPointGetsPointsEveryHundred) {
  StitchPointList out;
  out.AddTail(NeedlePointAt(0, 0));
  StitchRunSegment(out, RunSegment(2500, 0, 2600, 0), 1, 5);
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{0, 0},
                                                 {100, 0, 0, 0, 1},
                                                 {200, 0, 0, 0, 1},
                                                 {250, 0},
                                                 {255, 0},
                                                 {260, 0}}));
  // A step that is not positive writes nothing.
  StitchRunSegment(out, RunSegment(0, 0, 100, 0), 1, 0);
  EXPECT_EQ(out.GetCount(), 6);
}

TEST(StitchSequinSegment, ShortSegmentsGetOneSequinInTheMiddleOrTwoOneStepApart) {
  SizeList sizes{4, 9};
  StitchPointList out;
  StitchSequinSegment(SequinSegment(0, 0, 60, 80), out, sizes.list, 0, 20);  // 10 long, one step 20
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{3, 4, 0, kSequin, 0, 9}}));
  out.RemoveAll();
  StitchSequinSegment(SequinSegment(0, 0, 180, 0), out, sizes.list, 0, 10);  // 1.8 steps
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{4, 0, 0, kSequin, 0, 9}, {14, 0, 0, kSequin, 0, 9}}));
  out.RemoveAll();
  StitchSequinSegment(SequinSegment(0, 0, 180, 0), out, sizes.list, 1, 10);  // the one nearer the second end first
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{14, 0, 0, kSequin, 0, 9}, {4, 0, 0, kSequin, 0, 9}}));
}

TEST(StitchSequinSegment, OneAndAFifthStepsRunOutAndDropAtTheFarEndAndBackAtTheStart) {
  SizeList sizes{4, 9};
  StitchPointList out;
  StitchSequinSegment(SequinSegment(0, 0, 120, 0), out, sizes.list, 0, 10);
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{0, 0}, {12, 0, 0, kSequin, 0, 9}, {0, 0, 0, kSequin, 0, 9}}));
}

TEST(StitchSequinSegment, LongerSegmentsDropOnEveryRunPointWithTheSizesReadBackwardsInACycle) {
  SizeList sizes{4, 70000, 9};
  StitchPointList out;
  StitchSequinSegment(SequinSegment(0, 0, 0, 400), out, sizes.list, 1, 10);  // from the second end, m = 4
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{0, 40},
                                                 {0, 30},
                                                 {0, 20},
                                                 {0, 10},
                                                 {0, 0, 0, kSequin, 0, 9},
                                                 {0, 10, 0, kSequin, 0, 1},
                                                 {0, 20, 0, kSequin, 0, 4},
                                                 {0, 30, 0, kSequin, 0, 9},
                                                 {0, 40, 0, kSequin, 0, 9}}));
}

TEST(StitchSequinSegment, AnEmptySizeListGivesSizeOne) {
  SequinSchemeList none;
  StitchPointList out;
  StitchSequinSegment(SequinSegment(0, 0, 300, 0), out, none, 0, 10);
  int sequins = 0;
  for (const Needle& n : NeedlesOf(out)) {
    if (n.kind != kSequin) continue;
    EXPECT_EQ(n.size, 1);
    ++sequins;
  }
  EXPECT_EQ(sequins, 4);
}

TEST(StitchSequinRowBlock, SweepsForwardTakingSegmentsFromTheEndWhenTheFlagIsClear) {
  SequinFillDuanRows rows(2);
  rows[0].Add(SequinSegment(0, 0, 0, 50));
  rows[0].Add(SequinSegment(0, 100, 0, 150));
  rows[1].Add(SequinSegment(100, 0, 100, 50));
  SequinSchemeList none;
  StitchPointList out;
  StitchSequinRowBlock(none, rows, out, 0, 1, 0, 100);  // one sequin per segment, at its middle
  EXPECT_EQ(test::XYsOf(out), (std::vector<std::pair<double, double>>{{0, 12.5}, {10, 2.5}, {0, 2.5}}));
  out.RemoveAll();
  StitchSequinRowBlock(none, rows, out, 0, 1, 1, 100);
  EXPECT_EQ(test::XYsOf(out), (std::vector<std::pair<double, double>>{{0, 2.5}, {10, 2.5}, {0, 12.5}}));
}

}  // namespace
}  // namespace kuv::regionfill
