#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class FillMeasures : public RecognizerTest {
 protected:
  // One fill over all points with its corners marked by hand; answers the record after the passes given.
  tagSTITCH_SEGMENT Measure(std::vector<tagCEED_POINT> points, std::initializer_list<int> corners, int passes = 3) {
    const int last = static_cast<int>(points.size()) - 1;
    Load(std::move(points));
    for (int i : corners) points_[i].byKind = RECOG_MARK_FILL_CORNER;
    SetSegments({{SEG_FILL, 0, last}});
    Run([&] { return r_.MeasureFillSpacing(); });
    if (passes > 1) Run([&] { return r_.FindFillDirection(); });
    if (passes > 2) Run([&] { return r_.FindFillEntryExit(); });
    return r_.m_pSegments[0];
  }
};

TEST_F(FillMeasures, OtherSegmentsKeepTheirEndsAndGetNoRowMeasures) {
  Load(Boustrophedon(4));
  r_.AppendSegment(r_.m_pSegments, r_.m_nSegments, {SEG_ZIGZAG, 0, 20, 0, 3.5, 5, 7, 9, 0});
  Run([&] { return r_.MeasureFillSpacing(); });
  Run([&] { return r_.FindFillDirection(); });
  Run([&] { return r_.FindFillEntryExit(); });
  const tagSTITCH_SEGMENT& s = r_.m_pSegments[0];
  EXPECT_EQ(s.dSpacing, 0.0);
  EXPECT_EQ(s.nAngle, -1);
  EXPECT_EQ(s.nEntryPoint, 7);
  EXPECT_EQ(s.nExitPoint, 9);
}

TEST_F(FillMeasures, SpacingCountsAdjacentCornersOnce) {
  // The first and last rows 40 apart; corners 20 and 21 are one: 4 rows.
  const tagSTITCH_SEGMENT s = Measure(Polyline({{0, Pt(0, 0)},
                                                {10, Pt(100, 0)},
                                                {20, Pt(0, 20)},
                                                {21, Pt(0, 22)},
                                                {30, Pt(100, 40)},
                                                {40, Pt(0, 40)}}),
                                      {0, 10, 20, 21, 30, 40}, 1);
  EXPECT_NEAR(s.dSpacing, 40.0 / 4 * 2, 1e-9);
}

TEST_F(FillMeasures, DirectionAndEndRowsOfSquareRows) {
  // Rows of 10 steps joined by two-step ends; the first row is the longest.
  const std::vector<std::pair<int, tagCEED_POINT>> path{{0, Pt(0, 0)},    {10, Pt(100, 0)}, {12, Pt(100, 10)},
                                                        {22, Pt(0, 10)},  {24, Pt(0, 20)},  {34, Pt(100, 20)}};
  for (bool vertical : {false, true}) {
    std::vector<tagCEED_POINT> points = Polyline(path);
    if (vertical)
      for (auto& p : points) std::swap(p.x, p.y);
    const tagSTITCH_SEGMENT s = Measure(points, {0, 10, 12, 22, 24, 34});
    EXPECT_EQ(s.nAngle, vertical ? 900 : 1800);
    EXPECT_EQ(s.nEntryPoint, 10);
    EXPECT_EQ(s.nExitPoint, 24);
  }
}

TEST_F(FillMeasures, FirstRowsOffTheLongestRowAreNotEntries) {
  const struct {
    tagCEED_POINT start;  // of the first row, which ends at (100, 0)
    int entry;
  } cases[] = {{Pt(2, -17), -1}, {Pt(0, -9), 10}};  // about 10 and 5 degrees
  for (const auto& c : cases) {
    const tagSTITCH_SEGMENT s = Measure(Polyline({{0, c.start},
                                                  {10, Pt(100, 0)},
                                                  {12, Pt(100, 10)},
                                                  {32, Pt(-100, 10)},
                                                  {34, Pt(-100, 20)},
                                                  {44, Pt(0, 20)}}),
                                        {0, 10, 12, 32, 34, 44});
    EXPECT_EQ(s.nAngle, 1800);
    EXPECT_EQ(s.nEntryPoint, c.entry) << c.start.y;
    EXPECT_EQ(s.nExitPoint, 34);
  }
}

TEST_F(FillMeasures, ALongestRowWithCoincidingEndsGivesNoDirection) {
  const tagSTITCH_SEGMENT s = Measure(Polyline({{0, Pt(0, 0)},
                                                {5, Pt(50, 0)},
                                                {10, Pt(0, 0)},
                                                {12, Pt(0, 10)},
                                                {20, Pt(80, 10)},
                                                {22, Pt(80, 20)},
                                                {30, Pt(0, 20)}}),
                                      {0, 10, 12, 20, 22, 30});
  EXPECT_EQ(s.nAngle, -1);
  EXPECT_EQ(s.nEntryPoint, -1);
  EXPECT_EQ(s.nExitPoint, -1);
}

TEST_F(FillMeasures, AFirstRowLongerThanTheRestIsTheBestRow) {
  const tagSTITCH_SEGMENT s = Measure(Polyline({{0, Pt(0, 0)},
                                                {20, Pt(200, 0)},
                                                {22, Pt(200, 10)},
                                                {32, Pt(100, 10)},
                                                {34, Pt(100, 20)},
                                                {44, Pt(200, 20)}}),
                                      {0, 20, 22, 32, 34, 44}, 2);
  EXPECT_EQ(s.nAngle, 1800);
  EXPECT_EQ(s.nEntryPoint, 0);
  EXPECT_EQ(s.nExitPoint, 20);
}

}  // namespace
}  // namespace plintor::recogtest
