#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

// A fill whose row k runs from corner k to corner k + 1 (corner indices given) at angle degrees[k], back and forth
// over 300 units.
std::vector<tagCEED_POINT> FillRows(const std::vector<int>& corners, const std::vector<double>& degrees) {
  std::vector<std::pair<int, tagCEED_POINT>> path{{0, Pt(0, 0)}};
  double x = 0;
  double y = 0;
  for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
    const double sign = k % 2 ? -1 : 1;
    const double a = degrees[k] * std::acos(-1.0) / 180;
    x += sign * 300 * std::cos(a);
    y += sign * 300 * std::sin(a);
    path.emplace_back(corners[k + 1], Pt(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))));
  }
  return Polyline(path);
}

std::vector<int> CornersEvery10(int last) {
  std::vector<int> corners;
  for (int i = 0; i < last - 5; i += 10) corners.push_back(i);
  corners.push_back(last);
  return corners;
}

class FillCorners : public RecognizerTest {
 protected:
  // Marks the fill corners of one fill over all points and runs the turning-fill pass.
  int TurningPass(std::vector<tagCEED_POINT> points) {
    const int last = static_cast<int>(points.size()) - 1;
    Load(std::move(points));
    SetSegments({{SEG_FILL, 0, last}});
    r_.MarkFillCorners();
    Run([&] { return r_.FindTurningFills(); });
    return r_.m_pSegments[0].nType;
  }

  void MarkCorners(std::initializer_list<int> corners) {
    for (int i : corners) points_[i].byKind = RECOG_MARK_FILL_CORNER;
  }

  // Each interior corner of first..last has a partner unless both its neighbours are corners.
  void ExpectPartners(int first, int last) {
    for (int i = first + 1; i <= last - 2; ++i) {
      if (points_[i].byKind != RECOG_MARK_FILL_CORNER) continue;
      const bool enclosed = points_[i - 1].byKind == RECOG_MARK_FILL_CORNER &&
                            points_[i + 1].byKind == RECOG_MARK_FILL_CORNER;
      const bool partner = points_[i - 1].byKind == RECOG_MARK_ROW_RAIL || points_[i + 1].byKind == RECOG_MARK_ROW_RAIL;
      EXPECT_TRUE(enclosed || partner) << i;
    }
  }
};

TEST_F(FillCorners, MarkedRowsSkipRoundedCornersAndMoveInward) {
  const struct {
    int from, to, turn12, turn19;
    int found, p, q;
  } cases[] = {
      {5, 40, 0, 0, 1, 11, 20},     // 10 and 11 are one rounded corner
      {5, 40, 300, 0, 1, 12, 20},   // the row ends move inward off a turn above 20 degrees
      {5, 40, 0, -300, 1, 11, 19},  //
      {5, 40, 150, 200, 1, 11, 20},
      {40, 5, 0, 0, 1, 30, 20},  // backward
      {25, 5, 0, 300, 1, 19, 11},
      {25, 40, 0, 0, 0, 0, 0},  // no corner after 30 up to 40
      {20, 20, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    std::vector<int> turns(50, 0);
    turns[12] = c.turn12;
    turns[19] = c.turn19;
    LoadTurns(turns);
    points_.assign(50, Pt(0, 0));
    r_.m_pPoints = points_.data();
    MarkCorners({10, 11, 20, 30});
    int p = 0;
    int q = 0;
    ASSERT_EQ(r_.FindMarkedRow(c.from, c.to, p, q), c.found) << c.from << ">" << c.to;
    if (c.found) {
      EXPECT_EQ(p, c.p) << c.from << ">" << c.to;
      EXPECT_EQ(q, c.q) << c.from << ">" << c.to;
    }
  }
}

TEST_F(FillCorners, FillsWhoseRowsTurnBecomeTurningFills) {
  const std::vector<int> corners = CornersEvery10(99);
  std::vector<double> even(corners.size(), 30);
  EXPECT_EQ(TurningPass(FillRows(corners, even)), SEG_FILL);
  // Rows near the middle at 30 degrees, near the three-quarter point at 43.
  std::vector<double> turning = even;
  for (std::size_t k = 6; k < turning.size(); ++k) turning[k] = 43;
  EXPECT_EQ(TurningPass(FillRows(corners, turning)), SEG_TURNING_FILL);
  ExpectPartners(0, 99);
}

TEST_F(FillCorners, ShortFillsAreJudgedByTheirEndRows) {
  // The first row at 30 degrees, all others at 43: the end rows differ, the inner ones agree.
  for (int last : {59, 60}) {
    const std::vector<int> corners = CornersEvery10(last);
    std::vector<double> degrees(corners.size(), 43);
    degrees[0] = 30;
    EXPECT_EQ(TurningPass(FillRows(corners, degrees)), last == 59 ? SEG_TURNING_FILL : SEG_FILL) << last;
  }
}

TEST_F(FillCorners, FillsWithoutRowsAreJudgedByTheLineOfTheirFirstStep) {
  const struct {
    const char* name;
    std::vector<tagCEED_POINT> points;
    int type;
  } cases[] = {
      {"ends near the line", {Pt(0, 0), Pt(10, 0), Pt(20, 15), Pt(10, 30), Pt(-10, 5), Pt(-20, 3), Pt(-10, 3)},
       SEG_TURNING_FILL},
      {"ends away from it", {Pt(0, 0), Pt(10, 0), Pt(20, 15), Pt(10, 30), Pt(0, 30), Pt(-10, 30), Pt(0, 30)},
       SEG_FILL},
      {"bulges away", {Pt(0, 0), Pt(10, 0), Pt(20, 40), Pt(10, 80), Pt(0, 30), Pt(-10, 30), Pt(0, 30)},
       SEG_TURNING_FILL},
  };
  for (const auto& c : cases) {
    Load(c.points);
    // Every point a corner: no row is three steps long.
    for (auto& p : points_) p.byKind = RECOG_MARK_FILL_CORNER;
    tagSTITCH_SEGMENT* list = r_.OpenSegmentList();
    int count = 0;
    ASSERT_EQ(RunToExit(r_.m_classifyExit,
                        [&] { r_.CheckFillEnds(list, CStitchRecognizer::MakeSegment(SEG_FILL, 0, 6), count); }),
              0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(list[0].nType, c.type) << c.name;
  }
}

TEST_F(FillCorners, OnlyFillsAreMarked) {
  Load(Boustrophedon(10));
  SetSegments({{SEG_ZIGZAG, 0, 30}, {SEG_FILL, 40, 80}});
  r_.MarkFillCorners();
  for (int i = 0; i <= 100; ++i) {
    const bool corner = i >= 40 && i <= 80 && i % 10 == 0;
    EXPECT_EQ(points_[i].byKind, corner ? RECOG_MARK_FILL_CORNER : 0) << i;
  }
}

}  // namespace
}  // namespace plintor::recogtest
