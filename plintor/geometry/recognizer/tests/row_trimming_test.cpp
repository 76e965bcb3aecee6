#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class RowTrimming : public RecognizerTest {
 protected:
  // Runs a pass over one row run covering every point.
  std::vector<Seg> Trim(std::vector<tagCEED_POINT> points, bool byLength) {
    const int last = static_cast<int>(points.size()) - 1;
    Load(std::move(points));
    SetSegments({{SEG_FILL, 0, last}});
    Run([&] { return byLength ? r_.TrimRowRunsByLength() : r_.TrimRowRunEnds(); });
    return Segments();
  }
};

// The rows of Boustrophedon(12) with points 0 .. 9 of the first row replaced by the lead, which ends next to the
// first row end (200, 10).
std::vector<tagCEED_POINT> WithLead(const std::vector<std::pair<int, tagCEED_POINT>>& lead) {
  std::vector<tagCEED_POINT> points = Polyline(lead);
  const std::vector<tagCEED_POINT> rows = Boustrophedon(12);
  points.pop_back();
  points.insert(points.end(), rows.begin() + 10, rows.end());
  return points;
}

TEST_F(RowTrimming, FirstRowsAreJudgedByStraightnessAndDirection) {
  const struct {
    const char* name;
    std::vector<tagCEED_POINT> points;
    int first;
  } cases[] = {
      {"parallel straight row", Boustrophedon(12), 0},
      // 13 degrees up against the next row 2.9 degrees down.
      {"straight row 16 degrees off", WithLead({{0, Pt(5, -35)}, {10, Pt(200, 10)}}), 10},
      // Bends by 16 degrees at point 7 onto the line of the rows.
      {"bent row with a parallel tail", WithLead({{0, Pt(0, -40)}, {7, Pt(140, 7)}, {10, Pt(200, 10)}}), 7},
      // The tail after the bend climbs 18 degrees.
      {"bent row with a slanted tail", WithLead({{0, Pt(0, -8)}, {7, Pt(143, -8)}, {10, Pt(200, 10)}}), 10},
  };
  for (const auto& c : cases) {
    const int last = static_cast<int>(c.points.size()) - 1;
    EXPECT_EQ(Trim(c.points, false), (std::vector<Seg>{{SEG_FILL, c.first, last}})) << c.name;
  }
}

TEST_F(RowTrimming, LastRowsAreJudgedTheSameWay) {
  std::vector<tagCEED_POINT> points = WithLead({{0, Pt(5, -35)}, {10, Pt(200, 10)}});
  std::reverse(points.begin(), points.end());
  const int last = static_cast<int>(points.size()) - 1;
  EXPECT_EQ(Trim(points, false), (std::vector<Seg>{{SEG_FILL, 0, last - 10}}));
}

TEST_F(RowTrimming, EndRowsAreJudgedByLengthAgainstTheNextRows) {
  // Rows of 5 steps, 100 long.
  const std::vector<tagCEED_POINT> rows = RowsClimbing(std::vector<int>(12, 5), 5, 100);
  auto withLead = [&](std::vector<tagCEED_POINT> lead) {
    lead.insert(lead.end(), rows.begin() + 5, rows.end());
    return lead;
  };
  const struct {
    const char* name;
    std::vector<tagCEED_POINT> points;
    int first;
  } cases[] = {
      {"100", rows, 0},
      // A first row of 30: dropped, the run starts at its end.
      {"30", withLead({Pt(70, 3), Pt(80, 4), Pt(90, 4)}), 3},
      // Two points before the fill make it 130: the start moves up to the fill's first point.
      {"130", withLead({Pt(-30, -2), Pt(-10, -1), Pt(0, 0), Pt(20, 1), Pt(40, 2), Pt(60, 3), Pt(80, 4)}), 2},
  };
  for (const auto& c : cases) {
    const int end = static_cast<int>(c.points.size()) - 1;
    EXPECT_EQ(Trim(c.points, true), (std::vector<Seg>{{SEG_FILL, c.first, end}})) << c.name;
  }
}

TEST_F(RowTrimming, RunsLeftTooShortAreDropped) {
  // Rows of two steps: 7 rows make 15 points, 8 rows 17.
  EXPECT_EQ(Trim(RowsClimbing(std::vector<int>(7, 2), 2, 40), true), std::vector<Seg>{});
  EXPECT_EQ(Trim(RowsClimbing(std::vector<int>(8, 2), 2, 40), true), (std::vector<Seg>{{SEG_FILL, 0, 16}}));
  // Fewer than six corners.
  EXPECT_EQ(Trim(Boustrophedon(4), true), std::vector<Seg>{});
}

}  // namespace
}  // namespace plintor::recogtest
