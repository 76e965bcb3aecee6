#include "kuv/stitch/regionfill/band_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "kuv/stitch/regionfill/tests/integer_fill_test_util.h"

namespace kuv::regionfill {
namespace {

using XYs = std::vector<std::pair<double, double>>;

std::unique_ptr<tagChongKongFillParm> Column(std::initializer_list<const RECT*> rects) {
  auto record = std::make_unique<tagChongKongFillParm>();
  for (const RECT* rect : rects) record->rects.AddTail(rect);
  record->top = (*rects.begin())->top;
  record->bottom = (*(rects.end() - 1))->bottom;
  return record;
}

void AddChild(tagChongKongFillParm& parent, std::unique_ptr<tagChongKongFillParm> child) {
  child->parent = &parent;
  parent.children.push_back(std::move(child));
}

BandRowOptions Options(double pitch, double step, bool sameRows = false, bool sameColumns = false) {
  BandRowOptions options;
  options.pitch = pitch;
  options.pointStep = step;
  options.sameRows = sameRows;
  options.sameColumns = sameColumns;
  return options;
}

void ExpectNear(const XYs& actual, const XYs& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].first, expected[i].first, 1e-9) << i;
    EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << i;
  }
}

std::vector<double> RowYs(const StitchPointList& out) {
  std::vector<double> ys;
  for (const tagSTITCH_PT& p : out)
    if (ys.empty() || ys.back() != p.y) ys.push_back(p.y);
  return ys;
}

TEST(StitchFillParm, AColumnLowerThanThePitchHandsItsHeightToItsChildren) {
  const RECT top{0, 0, 100, 10}, below{0, 10, 100, 100};
  auto record = Column({&top});
  AddChild(*record, Column({&below}));
  StitchPointList out;
  EXPECT_EQ(StitchFillParm(Options(25, 200), 0, *record, out, 0), 10);
  EXPECT_EQ(record->children[0]->rowOffset, 10);
  EXPECT_EQ(RowYs(out), (std::vector<double>{25, 50, 75, 100}));  // 15 below the child's top, then every 25
}

TEST(StitchFillParm, SameRowsKeepsTheUnroundedPitchAcrossColumnsOtherwiseRowsAreWhole) {
  const RECT upper{0, 0, 100, 60}, lower{0, 60, 100, 130};
  for (const bool sameRows : {true, false}) {
    auto record = Column({&upper});
    AddChild(*record, Column({&lower}));
    StitchPointList out;
    StitchFillParm(Options(25.5, 200, sameRows), 0, *record, out, 0);
    const std::vector<double> ys = RowYs(out);
    if (sameRows) {
      EXPECT_EQ(ys, (std::vector<double>{26, 51.5, 77, 102.5, 128}));
    } else {
      EXPECT_EQ(ys, (std::vector<double>{26, 52, 78, 104, 130}));
    }
  }
}

TEST(StitchFillParm, PointsSpreadEvenlyOrKeepTheWholeStepAndShiftTheNextRow) {
  const RECT rect{0, 0, 65, 40};
  auto record = Column({&rect});
  StitchPointList out;
  StitchFillParm(Options(20, 20), 0, *record, out, 0);  // rows at 20 and 40
  ExpectNear(test::XYsOf(out), {{0, 20}, {65 / 3.0, 20}, {130 / 3.0, 20}, {65, 20}, {65, 20},
                                {65, 40}, {130 / 3.0, 40}, {65 / 3.0, 40}, {0, 40}, {0, 40}});
  out.RemoveAll();
  StitchFillParm(Options(20, 20, false, true), 0, *record, out, 0);
  EXPECT_EQ(test::XYsOf(out), (XYs{{0, 20}, {20, 20}, {40, 20}, {60, 20}, {60, 40}, {40, 40}, {20, 40}, {0, 40}}));
}

TEST(StitchFillParm, ARowShorterThanTheStepGetsItsTwoEnds) {
  const RECT rect{10, 0, 17, 20};
  auto record = Column({&rect});
  StitchPointList out;
  StitchFillParm(Options(20, 10), 0, *record, out, 0);
  EXPECT_EQ(test::XYsOf(out), (XYs{{10, 20}, {17, 20}}));
}

TEST(StitchFillParm, ARowOnABandBoundaryUsesTheBandAbove) {
  const RECT wide{0, 0, 100, 50}, narrow{0, 50, 40, 100};
  auto record = Column({&wide, &narrow});
  StitchPointList out;
  StitchFillParm(Options(25, 200), 0, *record, out, 0);
  std::map<double, double> rightEnd;
  for (const tagSTITCH_PT& p : out) rightEnd[p.y] = std::max(rightEnd[p.y], p.x);
  EXPECT_EQ(rightEnd, (std::map<double, double>{{25, 100}, {50, 100}, {75, 40}, {100, 40}}));
}

TEST(StitchFillParm, EveryRowOfATallBandIsKept) {
  const RECT rect{0, 0, 100, 49};
  auto record = Column({&rect});
  StitchPointList out;
  StitchFillParm(Options(1, 200), 0, *record, out, 0);
  EXPECT_EQ(RowYs(out).size(), 49u);
}

TEST(StitchFillParm, ALinkedTreeIsEnteredLeftToRightWhateverTheRecordsDirection) {
  const RECT above{0, 0, 50, 30}, rect{0, 30, 50, 60};
  auto record = Column({&rect});
  record->link = Column({&above});
  StitchPointList out;
  EXPECT_EQ(StitchFillParm(Options(20, 100), 1, *record, out, 0), 0);
  const XYs xy = test::XYsOf(out);
  ASSERT_GE(xy.size(), 2u);
  EXPECT_EQ(xy[0], std::make_pair(0.0, 20.0));  // the link's first row, left to right
  EXPECT_EQ(record->rowOffset, 10);
}

TEST(StitchFillParm, AColumnFarLeftOfTheOriginStillGetsItsRows) {
  const RECT rect{-500, 0, -300, 100};
  auto record = Column({&rect});
  StitchPointList out;
  StitchFillParm(Options(25, 300), 0, *record, out, 0);
  EXPECT_EQ(RowYs(out), (std::vector<double>{25, 50, 75, 100}));
}

TEST(StitchChongKongFillParms, AddsTheOffsetToEveryPointAndEntersEachTreeWithDirectionZero) {
  const RECT a{0, 0, 10, 20}, b{30, 0, 40, 20};
  ChongKongFillParmArray records;
  records.push_back(Column({&a}));
  records.push_back(Column({&b}));
  BandRowOptions options = Options(20, 100);
  options.xmin = 1000;
  options.ymin = 2000;
  StitchPointList out;
  StitchChongKongFillParms(records, options, out);
  EXPECT_EQ(test::XYsOf(out), (XYs{{1000, 2020}, {1010, 2020}, {1030, 2020}, {1040, 2020}}));
}

}  // namespace
}  // namespace kuv::regionfill
