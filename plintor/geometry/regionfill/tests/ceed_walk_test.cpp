#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

using Polygon = std::vector<POINT>;

// Notes every unit fill of the walk before running it.
class RecordingCeed : public CEED {
 public:
  struct Fill {
    int prev, prevFilled, cur, next, nextFilled, unitCount, leadIn;
    int outBefore, outAfter;
  };
  void UnitRegionForePoint(int prev, int prevFilled, int cur, int next, int nextFilled, int unitCount,
                           tagCEED_ENDS ends) override {
    fills.push_back({prev, prevFilled, cur, next, nextFilled, unitCount, ends.bLeadIn, m_nOut, -1});
    const size_t at = fills.size() - 1;
    CEED::UnitRegionForePoint(prev, prevFilled, cur, next, nextFilled, unitCount, ends);
    fills[at].outAfter = m_nOut;
  }
  std::vector<Fill> fills;
};

class CeedWalk : public ::testing::Test {
 protected:
  CeedWalk() : block_(1 << 22) { Reset(); }

  void Reset() {
    e_.fills.clear();
    e_.AttachBlock(block_.data(), static_cast<int>(block_.size()));
    e_.m_pBorder = reinterpret_cast<tagCEED_POINT*>(e_.GetBottom());
  }
  template <class Body>
  void Run(Body&& body) {
    ASSERT_EQ(e_.RunGuarded(std::forward<Body>(body)), 0) << e_.GetExitMessage();
  }

  // The border of the polygons with rows every 4 units, its units and their links; the unit count.
  int Build(const std::vector<Polygon>& polygons) {
    Reset();
    polygons_ = polygons;
    std::vector<tagCEED_POINT> input;
    for (size_t c = 0; c < polygons.size(); ++c)
      for (const POINT& p : polygons[c]) {
        tagCEED_POINT q = CEED::MakeCeedPoint(p.x, p.y, 0);
        CEED::SetContour(q, static_cast<int>(c));
        input.push_back(q);
      }
    Run([&] {
      e_.BuildBoundary(input.data(), static_cast<int>(input.size()), 8.0);
      e_.m_nUnits = e_.BuildUnits();
      e_.LinkUnits();
    });
    return e_.m_nUnits;
  }
  // The start and end found as the fill entry finds them; the output begins at the bottom.
  void FindEnds(POINT start, POINT end) {
    e_.SetStartEnd(start.x, start.y, end.x, end.y);
    e_.m_iStartUnit = e_.NearestUnit(start.x, start.y, e_.m_iStartB);
    e_.m_ptStartB = At(e_.m_iStartB);
    e_.m_iEndUnit = e_.NearestUnit(end.x, end.y, e_.m_iEndB);
    e_.m_ptEndB = At(e_.m_iEndB);
  }
  void BeginOutput() {
    e_.m_pOut = e_.AllocBottomOf<tagCEED_POINT>(0);
    e_.m_nOut = 0;
  }
  // Parts from the start to the end, each walked.
  void Walk(POINT start, POINT end) {
    Run([&] {
      FindEnds(start, end);
      e_.BuildParts(e_.m_iStartUnit, e_.m_iEndUnit);
      BeginOutput();
      for (int p = 0; p < e_.m_nParts; ++p) {
        const tagCEED_PART& part = e_.m_pParts[p];
        e_.FillUnitGroup(part.pUnits, part.nUnits, part.pOrder, part.ends);
      }
    });
  }

  POINT At(int index) const { return POINT{e_.m_pBorder[index].x, e_.m_pBorder[index].y}; }
  int Find(int yA, int yB, int xLeftA) const {
    for (int u = 0; u < e_.m_nUnits; ++u) {
      const tagCEED_UNIT& unit = e_.m_pUnits[u];
      if (At(unit.iLeftA).y == yA && At(unit.iLeftB).y == yB && At(unit.iLeftA).x == xLeftA) return u;
    }
    return -1;
  }
  // The rows of the output between two indexes: (first index, y) of each pair of row ends.
  std::vector<int> RowYs(int from, int to) const {
    std::vector<int> ys;
    for (int i = from; i + 1 < to; ++i)
      if (e_.m_pOut[i].byFlag == 0 && e_.m_pOut[i + 1].byFlag == 0) ys.push_back(e_.m_pOut[i++].y);
    return ys;
  }

  bool InsideOrOn(POINT p) const {
    bool inside = false;
    for (const Polygon& poly : polygons_)
      for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const POINT a = poly[i], b = poly[j];
        const long long cross = static_cast<long long>(b.x - a.x) * (p.y - a.y) -
                                static_cast<long long>(b.y - a.y) * (p.x - a.x);
        if (cross == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
            p.y <= std::max(a.y, b.y))
          return true;
        if ((a.y > p.y) != (b.y > p.y) &&
            p.x < static_cast<double>(b.x - a.x) * (p.y - a.y) / static_cast<double>(b.y - a.y) + a.x)
          inside = !inside;
      }
    return inside;
  }

  static Polygon Square(int x0, int y0, int x1, int y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

  std::vector<BYTE> block_;
  RecordingCeed e_;
  std::vector<Polygon> polygons_;
};

const Polygon kU = {{0, 0}, {48, 0}, {48, 32}, {32, 32}, {32, 12}, {16, 12}, {16, 32}, {0, 32}};
const Polygon kComb = {{0, 0},   {48, 0},  {48, 24}, {40, 24}, {40, 8}, {28, 8},
                       {28, 24}, {20, 24}, {20, 8},  {8, 8},   {8, 24}, {0, 24}};

TEST_F(CeedWalk, WalkedRegionsKeepTheirInvariants) {
  struct Case {
    const char* name;
    std::vector<Polygon> polygons;
    POINT start, end;
  };
  const Case cases[] = {
      {"rectangle", {Square(0, 0, 40, 16)}, {-3, 8}, {43, 8}},
      {"ring", {Square(0, 0, 48, 48), Square(16, 16, 32, 32)}, {-3, 24}, {51, 24}},
      {"U", {kU}, {-3, 20}, {51, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(Build(c.polygons), 0);
    e_.SetTravelStep(8);
    std::set<std::pair<int, int>> border;
    for (int i = 0; i < e_.m_nBorder; ++i) border.insert({At(i).x, At(i).y});
    Walk(c.start, c.end);
    EXPECT_EQ(e_.m_nOutTotal, e_.m_nOut);

    // Every unit is filled exactly once.
    std::vector<int> filled(static_cast<size_t>(e_.m_nUnits), 0);
    for (const auto& f : e_.fills) ++filled[static_cast<size_t>(f.cur)];
    for (int u = 0; u < e_.m_nUnits; ++u) EXPECT_EQ(filled[static_cast<size_t>(u)], 1) << u;

    for (int i = 0; i < e_.m_nOut; ++i) {
      const tagCEED_POINT& p = e_.m_pOut[i];
      if (p.byFlag == 0) {
        EXPECT_TRUE(border.count({p.x, p.y})) << i;
        EXPECT_GE(e_.FindTableRow(p.y, -1), 0) << i;
      } else if (i > 0) {
        EXPECT_TRUE(InsideOrOn({p.x, p.y})) << i << ": " << p.x << ", " << p.y;
      }
    }
    // Neighbouring rows of a unit stitched one after the other run in opposite directions.
    for (const auto& f : e_.fills)
      for (int i = f.outBefore; i + 3 < f.outAfter; ++i) {
        const tagCEED_POINT* o = e_.m_pOut + i;
        if (o[0].byFlag || o[1].byFlag || o[2].byFlag || o[3].byFlag || std::abs(o[2].y - o[0].y) != 4) continue;
        const long long d1 = static_cast<long long>(o[1].x) - o[0].x, d2 = static_cast<long long>(o[3].x) - o[2].x;
        EXPECT_LE(d1 * d2, 0) << "rows at " << i;
        ++i;
      }
  }
}

TEST_F(CeedWalk, LoneUnitWithEndsOnOneRowFillsFromTheNearerEndRow) {
  ASSERT_EQ(Build({Square(0, 0, 40, 16)}), 1);
  // Start and end halfway between rows A and B: filled from row B.
  Walk({-2, 8}, {42, 8});
  ASSERT_EQ(e_.fills.size(), 1u);
  const auto& f = e_.fills[0];
  EXPECT_EQ(f.prev, -1);
  EXPECT_EQ(f.next, -1);
  EXPECT_EQ(f.unitCount, 1);
  EXPECT_EQ(f.leadIn, 0);
  EXPECT_EQ(RowYs(0, e_.m_nOut), (std::vector<int>{12, 0, 4, 8}));
  EXPECT_EQ(e_.m_pOut[e_.m_nOut - 1].x, 40);
  EXPECT_EQ(e_.m_pOut[0].x, -2);
  EXPECT_EQ(e_.m_pOut[1].x, 0);
  EXPECT_EQ(e_.m_pOut[1].byFlag, 1);

  // Nearer row A: filled from row A.
  ASSERT_EQ(Build({Square(0, 0, 40, 16)}), 1);
  Walk({-2, 4}, {42, 4});
  EXPECT_EQ(RowYs(0, e_.m_nOut), (std::vector<int>{16, 12, 8, 4}));
}

TEST_F(CeedWalk, EndFillRetriesOnceWithTheOppositeDirections) {
  ASSERT_EQ(Build({Square(0, 0, 40, 16)}), 1);
  const tagCEED_UNIT& u = e_.m_pUnits[0];
  tagCEED_ENDS ends{};
  ends.iStartB = u.iLeftA;
  ends.ptStartB = At(u.iLeftA);
  ends.iEndB = u.iRightA;
  ends.ptEndB = At(u.iRightA);
  // The end on row A: the rows run to row B and back, row A last, ending at the end point.
  BeginOutput();
  Run([&] { e_.UnitRegionForePoint(-1, 0, 0, -1, 0, 1, ends); });
  ASSERT_EQ(e_.m_nOut, 3 + 2 * 5);
  EXPECT_EQ(RowYs(0, e_.m_nOut), (std::vector<int>{16, 12, 8, 4, 0}));
  EXPECT_EQ(e_.m_pOut[e_.m_nOut - 1].x, 40);

  // The last row ends away from the end point: cut back once, the second attempt stands.
  ends.ptEndB = At(u.iLeftA);
  BeginOutput();
  Run([&] { e_.UnitRegionForePoint(-1, 0, 0, -1, 0, 1, ends); });
  ASSERT_EQ(e_.m_nOut, 3 + 2 * 5);
  EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE*>(e_.m_pOut + e_.m_nOut));
  EXPECT_EQ(RowYs(0, e_.m_nOut), (std::vector<int>{16, 12, 8, 4, 0}));
  EXPECT_EQ(e_.m_pOut[3].x, 40);  // row B now from right to left
  EXPECT_EQ(e_.m_pOut[e_.m_nOut - 1].x, 0);
}

TEST_F(CeedWalk, EntryRowOfAWiderNeighbourOnlyFlipsTheDirection) {
  ASSERT_EQ(Build({Square(0, 0, 48, 48), Square(16, 16, 32, 32)}), 4);
  const int below = Find(0, 16, 0), left = Find(16, 32, 0), above = Find(32, 48, 0);
  ASSERT_GE(left, 0);
  // The needle already stands on the left unit's row A, which the wider unit below stitched.
  BeginOutput();
  Run([&] {
    e_.AppendOut(8, 16, 0);
    e_.UnitRegionForePoint(below, 1, left, above, 1, 4, tagCEED_ENDS{});
  });
  ASSERT_GE(e_.m_nOut, 3);
  EXPECT_EQ(e_.m_pOut[1].byFlag, 0);
  EXPECT_EQ(e_.m_pOut[1].y, 20);
  EXPECT_EQ(e_.m_pOut[1].x, 0);  // the turn the skipped row would have made
  EXPECT_EQ(e_.m_pOut[2].x, 16);
  EXPECT_EQ(RowYs(1, e_.m_nOut), (std::vector<int>{20, 24, 28, 32}));
  EXPECT_EQ(e_.m_iCurUnit, left);

  // Not yet on the row: one travel point on it first.
  BeginOutput();
  Run([&] {
    e_.AppendOut(30, 12, 0);
    e_.UnitRegionForePoint(below, 1, left, above, 1, 4, tagCEED_ENDS{});
  });
  EXPECT_EQ(e_.m_pOut[1].byFlag, 1);
  EXPECT_EQ(e_.m_pOut[1].y, 16);
}

TEST_F(CeedWalk, CrossingAShortUnitAtOneSidePutsItsPointOnTheOppositeRow) {
  const Polygon thinBase = {{0, 0}, {32, 0}, {32, 24}, {20, 24}, {20, 4}, {12, 4}, {12, 24}, {0, 24}};
  ASSERT_EQ(Build({thinBase}), 3);
  const int base = Find(0, 4, 0), left = Find(4, 24, 0), right = Find(4, 24, 20);
  ASSERT_GE(base, 0);
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  BeginOutput();
  Run([&] { e_.UnitRegionBackPoint(left, 0, base, right, 0, tagCEED_ENDS{}); });
  ASSERT_EQ(e_.m_nOut, 2);
  EXPECT_EQ(e_.m_pOut[0].y, 4);  // on the joint row of the unit it came from
  EXPECT_EQ(e_.m_pOut[1].y, 0);
  EXPECT_EQ(e_.m_pOut[1].byFlag, 1);
}

TEST_F(CeedWalk, NeighboursThatAreNotLinkedEndTheFill) {
  ASSERT_EQ(Build({Square(0, 0, 16, 16), Square(32, 8, 48, 24)}), 2);
  BeginOutput();
  EXPECT_EQ(e_.RunGuarded([&] { e_.UnitRegionForePoint(-1, 0, 0, 1, 1, 2, tagCEED_ENDS{}); }), 10);
  EXPECT_STREQ(e_.GetExitMessage(), "\nError in UnitRegionForePoint()!\nExit_Code=10\n");
  EXPECT_EQ(e_.m_nExitCode, 10);
  EXPECT_EQ(e_.RunGuarded([&] { e_.UnitRegionBackPoint(-1, 0, 0, 1, 0, tagCEED_ENDS{}); }), 9);
  EXPECT_STREQ(e_.GetExitMessage(), "\nError in UnitRegionBackPoint()!\nExit_Code=9\n");
  EXPECT_EQ(e_.RunGuarded([&] { e_.UnitRegionForePointBorder(1, 0, 0, -1, 0, 2, tagCEED_ENDS{}); }), 10);
}

TEST_F(CeedWalk, OneUnitPartAndTheStartLock) {
  ASSERT_EQ(Build({Square(0, 0, 40, 16)}), 1);
  Walk({-3, 8}, {43, 8});
  ASSERT_EQ(e_.fills.size(), 1u);
  EXPECT_EQ(e_.fills[0].prev, -1);
  EXPECT_EQ(e_.fills[0].next, -1);
  EXPECT_EQ(e_.m_pOut[0].x, -3);
  EXPECT_EQ(e_.m_nStartLockPts, 0);

  // With a start lock the output begins on the border; the start and end geometry is recorded.
  ASSERT_EQ(Build({Square(0, 0, 40, 16)}), 1);
  e_.m_lock.nStartKind = 1;
  e_.m_lock.nEndKind = 1;
  Walk({-3, 8}, {43, 8});
  EXPECT_NE(e_.m_pOut[0].x, -3);
  EXPECT_EQ(e_.m_nStartLockPts, 1);
  EXPECT_EQ(e_.m_startLockPts[0].x, -3);
  EXPECT_EQ(e_.m_startLockPts[1].x, 0);
  EXPECT_EQ(e_.m_startLockPts[1].y, 8);
  EXPECT_EQ(e_.m_startLockPts[2].x, 40);
  EXPECT_EQ(std::abs(e_.m_startLockPts[3].y - 8), 4);
  EXPECT_EQ(e_.m_bEndLockPts, 1);
  EXPECT_EQ(e_.m_ptEndLock.x, 43);
  EXPECT_EQ(e_.m_endLockPts[0].x, 40);
  EXPECT_EQ(e_.m_endLockPts[0].y, 8);
  EXPECT_EQ(e_.m_nOutTotal, e_.m_nOut);
}

TEST_F(CeedWalk, LeadInCrossesToTheFirstUnitOfTheOrder) {
  ASSERT_EQ(Build({Square(0, 0, 48, 48), Square(16, 16, 32, 32)}), 4);
  const int below = Find(0, 16, 0), left = Find(16, 32, 0), right = Find(16, 32, 32), above = Find(32, 48, 0);
  tagCEED_ENDS ends{};
  Run([&] {
    FindEnds({-3, 4}, {51, 8});
    ends = e_.GetEnds();
    BeginOutput();
  });
  ASSERT_EQ(e_.m_iStartUnit, below);
  ASSERT_EQ(e_.m_iEndUnit, below);
  const int order[] = {left, above, right, below};
  Run([&] { e_.FillUnitGroup(nullptr, 4, order, ends); });
  ASSERT_EQ(e_.fills.size(), 4u);
  EXPECT_EQ(e_.fills[0].cur, left);
  EXPECT_EQ(e_.fills[0].prev, below);  // crossed on the way
  EXPECT_EQ(e_.fills[0].prevFilled, 0);
  EXPECT_EQ(e_.fills[0].leadIn, 1);
  EXPECT_EQ(e_.fills[0].next, above);
  EXPECT_EQ(e_.fills[0].nextFilled, 1);
  EXPECT_EQ(e_.fills[1].prev, left);
  EXPECT_EQ(e_.fills[1].prevFilled, 1);
  EXPECT_EQ(e_.fills[3].next, -1);
  EXPECT_EQ(e_.m_nOutTotal, e_.m_nOut);
}

TEST_F(CeedWalk, UnlinkedUnitsOfTheOrderAreJoinedThroughUnfilledUnits) {
  ASSERT_EQ(Build({kComb}), 4);
  const int bar = Find(0, 8, 0), t1 = Find(8, 24, 0), t2 = Find(8, 24, 20), t3 = Find(8, 24, 40);
  tagCEED_ENDS ends{};
  Run([&] {
    FindEnds({-3, 20}, {51, 20});
    ends = e_.GetEnds();
    BeginOutput();
  });
  ASSERT_EQ(e_.m_iStartUnit, t1);
  const int order[] = {t1, t2, bar, t3};
  Run([&] { e_.FillUnitGroup(nullptr, 4, order, ends); });
  ASSERT_EQ(e_.fills.size(), 4u);
  // The bar is crossed between the first two teeth and filled in its turn.
  EXPECT_EQ(e_.fills[0].next, bar);
  EXPECT_EQ(e_.fills[0].nextFilled, 0);
  EXPECT_EQ(e_.fills[1].cur, t2);
  EXPECT_EQ(e_.fills[1].prev, bar);
  EXPECT_EQ(e_.fills[1].prevFilled, 0);
  EXPECT_EQ(e_.fills[2].cur, bar);
  EXPECT_EQ(e_.fills[2].prevFilled, 1);
  EXPECT_EQ(e_.fills[3].prev, bar);

  // A ring ordered so that no unfilled chain joins two consecutive units ends the fill.
  ASSERT_EQ(Build({Square(0, 0, 48, 48), Square(16, 16, 32, 32)}), 4);
  const int below = Find(0, 16, 0), left = Find(16, 32, 0), right = Find(16, 32, 32), above = Find(32, 48, 0);
  Run([&] {
    FindEnds({-3, 4}, {51, 40});
    ends = e_.GetEnds();
    BeginOutput();
  });
  const int broken[] = {below, above, left, right};
  EXPECT_EQ(e_.RunGuarded([&] { e_.FillUnitGroup(nullptr, 4, broken, ends); }), 10);
}

class CeedBorderFollow : public CeedWithBlock {
 protected:
  // A unit with a chain point on every y from 0 to 10 between x 0 and 20, and a neighbour joined at its row B.
  // Table rows: 0 (end row, kind 0), 2, 5 (turning row, kind 0), 6, 10 (end row, kind 0).
  void Lay() {
    std::vector<tagCEED_POINT> points;
    for (int y = 0; y <= 10; ++y) points.push_back(Pt(0, y));
    for (int y = 10; y >= 0; --y) points.push_back(Pt(20, y));
    LayBorder(points);
    links_[0] = 1;
    links_[1] = 0;
    sides_[0] = 1;
    sides_[1] = 0;
    units_[0] = tagCEED_UNIT{0, 0, 21, 10, 11, 1, &links_[0], &sides_[0]};
    units_[1] = tagCEED_UNIT{0, 10, 11, 10, 11, 1, &links_[1], &sides_[1]};
    e_.m_pUnits = units_;
    e_.m_nUnits = 2;
    e_.m_pRows = rows_;
    e_.m_nRows = 5;
    e_.SetTravelStep(1);
    e_.SetStepLimits(0, 100);
    e_.m_pOut = reinterpret_cast<tagCEED_POINT*>(e_.GetBottom());
    e_.m_nOut = 0;
    e_.m_nLastRowDir = e_.m_iLastRowFrom = e_.m_iLastRowTo = -1;
  }
  std::vector<int> Rows() const {
    std::vector<int> ys;
    for (int i = 0; i + 1 < e_.m_nOut; ++i)
      if (e_.m_pOut[i].byFlag == 0 && e_.m_pOut[i + 1].byFlag == 0) ys.push_back(e_.m_pOut[i++].y);
    return ys;
  }

  tagCEED_ROW rows_[5] = {{0, 0}, {2, 1}, {5, 0}, {6, 1}, {10, 0}};
  tagCEED_UNIT units_[2] = {};
  int links_[2] = {};
  BYTE sides_[2] = {};
};

TEST_F(CeedBorderFollow, OnlyAcceptedRowsAreStitchedAndJoinedAlongTheBorder) {
  for (const int mode : {2, 1}) {
    SCOPED_TRACE(mode);
    Reset();
    Lay();
    e_.SetBorderFollow(mode);
    tagCEED_ENDS ends{};
    Run([&] { e_.UnitRegionForePointBorder(-1, 0, 0, 1, 1, 2, ends); });
    EXPECT_EQ(e_.m_iCurRowA, 0);
    EXPECT_EQ(e_.m_iCurRowB, 4);
    EXPECT_EQ(Rows(), mode == 2 ? (std::vector<int>{0, 2, 6, 10}) : (std::vector<int>{0, 2, 5, 6, 10}));
    // The end rows count even as turning rows: the last row runs away from the joint, whatever the mode.
    EXPECT_EQ(e_.m_pOut[e_.m_nOut - 1].x, 0);
    EXPECT_EQ(e_.m_pOut[e_.m_nOut - 2].x, 20);
    // The stitched rows are joined along the border through the chain points of the rows left out.
    const std::vector<int> rows = Rows();
    std::set<int> joined;
    for (int i = 0; i < e_.m_nOut; ++i)
      if (e_.m_pOut[i].byFlag == 1) {
        EXPECT_TRUE(e_.m_pOut[i].x == 0 || e_.m_pOut[i].x == 20) << i;
        joined.insert(e_.m_pOut[i].y);
      }
    for (int y = 1; y < 10; ++y)
      if (std::find(rows.begin(), rows.end(), y) == rows.end()) EXPECT_TRUE(joined.count(y)) << y;
  }
}

TEST_F(CeedBorderFollow, RetryOfTheEndFillStartsWithoutAJoinFromTheCutRows) {
  // A lone unit from row A to its end point on row B: the first attempt, counting table rows, ends its last row
  // away from the end point; the retry stitches row A first, not joined to the row B that was cut away.
  Lay();
  e_.SetBorderFollow(1);
  tagCEED_ENDS ends{};
  ends.ptStartB = POINT{0, 0};
  ends.iStartB = 0;
  ends.ptEndB = POINT{20, 10};
  ends.iEndB = 11;
  Run([&] { e_.UnitRegionForePointBorder(-1, 0, 0, -1, 0, 1, ends); });
  EXPECT_EQ(Rows(), (std::vector<int>{0, 2, 5, 6, 10}));
  EXPECT_EQ(e_.m_pOut[0].byFlag, 0);
  EXPECT_EQ(e_.m_pOut[0].x, 0);
  EXPECT_EQ(e_.m_pOut[e_.m_nOut - 1].x, 20);
  EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE*>(e_.m_pOut + e_.m_nOut));
}

TEST_F(CeedBorderFollow, TableRowsBetweenSkipRowsMissingFromTheTable) {
  Lay();
  e_.SetBorderFollow(2);
  e_.m_iCurUnit = 0;
  e_.m_iCurRowA = 0;
  e_.m_iCurRowB = 4;
  // From the row at y 9 back to row A: only the spaced rows 6 and 2 lie between.
  Run([&] { e_.TableRowsBetween(0, 9, 0); });
  EXPECT_EQ(Rows(), (std::vector<int>{6, 2}));
  e_.m_nOut = 0;
  e_.SetBottom(reinterpret_cast<BYTE*>(e_.m_pOut));
  Run([&] { e_.StitchTableRowsFromB(0); });
  EXPECT_EQ(Rows(), (std::vector<int>{6, 2}));
}

}  // namespace
}  // namespace plintor
