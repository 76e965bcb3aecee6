#include <memory>
#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

using GridWalks = KernelTest;

// A U-shaped chain: down x = 2 from y = -3 to 3, along y = 3 to x = 6, up x = 6 to y = -3 (17 points).
std::vector<tagPOINT> UChain() {
  std::vector<tagPOINT> c;
  for (int y = -3; y <= 3; ++y) c.push_back(tagPOINT{2, y});
  for (int x = 3; x <= 6; ++x) c.push_back(tagPOINT{x, 3});
  for (int y = 2; y >= -3; --y) c.push_back(tagPOINT{6, y});
  return c;
}

// A row set over explicit rows: rows[r] lists the x values of row ymin + r, ascending.
struct RowSet {
  std::vector<int> xs;
  std::vector<int> starts;
  tagROW_SET set{};

  RowSet(int ymin, const std::vector<std::vector<int>>& rows) {
    for (const auto& row : rows) {
      starts.push_back(static_cast<int>(xs.size()));
      xs.insert(xs.end(), row.begin(), row.end());
    }
    starts.push_back(static_cast<int>(xs.size()));
    set = tagROW_SET{xs.data(), starts.data(), ymin, ymin + static_cast<int>(rows.size()) - 1};
  }
};

TEST(GridSteps, ContactKindsAgainstAChain) {
  const std::vector<tagPOINT> diagonalStep = ToPoints({{0, 1}, {1, 0}});
  struct Case {
    tagPOINT n, c;
    int kind, index;
  };
  const Case cases[] = {
      {{1, 1}, {0, 0}, 3, 1},   // the two diagonals of one cell
      {{1, 0}, {0, 0}, 2, 1},   // the next point is on the chain
      {{2, 2}, {0, 1}, 1, 0},   // the current point is
      {{5, 5}, {4, 4}, 0, -1},  // far off
      {{0, 0}, {-1, -1}, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CRegionKernel::StepChainContact(c.n, c.c, diagonalStep.data(), 2), c.kind) << c.n.x << "," << c.n.y;
    EXPECT_EQ(CRegionKernel::StepChainIndex(c.n, c.c, diagonalStep.data(), 2), c.index);
  }
  EXPECT_EQ(CRegionKernel::StepChainContact(tagPOINT{1, 1}, tagPOINT{0, 0}, diagonalStep.data(), 0), 0);
}

TEST_F(GridWalks, ADiagonalCrossingInOneCellGivesThePointAfterIt) {
  // The line steps (1, 1) -> (2, 2) across the chain step (1, 2) -> (2, 1) without touching it.
  const std::vector<tagPOINT> chain = ToPoints({{1, 2}, {2, 1}});
  int count = 0;
  tagPOINT* contacts = k_.LineChainContacts(tagPOINT{0, 0}, tagPOINT{3, 3}, chain.data(), 2, count);
  EXPECT_EQ(ToPts(contacts, count), (Pts{{2, 2}}));
  int x = 0, y = 0;
  EXPECT_EQ(CRegionKernel::LineChainFirstContact(tagPOINT{0, 0}, tagPOINT{3, 3}, chain.data(), 2, x, y), 2);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(CRegionKernel::LineChainFirstIndex(tagPOINT{0, 0}, tagPOINT{3, 3}, chain.data(), 2), 1);
}

TEST_F(GridWalks, ALineAlongAChainRecordsEachSharedPointOnce) {
  const std::vector<tagPOINT> chain = RowChain(-2, 8);
  int count = 0;
  tagPOINT* contacts = k_.LineChainContacts(tagPOINT{0, 0}, tagPOINT{5, 0}, chain.data(), 11, count);
  EXPECT_EQ(ToPts(contacts, count), (Pts{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));

  // Reaching the chain records the contact; the step leaving it is not tested again.
  std::vector<tagPOINT> wall;
  for (int y = -5; y <= 5; ++y) wall.push_back(tagPOINT{3, y});
  contacts = k_.LineChainContacts(tagPOINT{0, 0}, tagPOINT{6, 0}, wall.data(), 11, count);
  EXPECT_EQ(ToPts(contacts, count), (Pts{{3, 0}}));

  // A line of one point is tested against itself.
  contacts = k_.LineChainContacts(tagPOINT{3, 2}, tagPOINT{3, 2}, wall.data(), 11, count);
  EXPECT_EQ(ToPts(contacts, count), (Pts{{3, 2}}));
}

TEST(GridWalksFirst, TouchingContactsAndMisses) {
  std::vector<tagPOINT> wall;
  for (int y = -5; y <= 5; ++y) wall.push_back(tagPOINT{3, y});
  int x = 0, y = 0;
  EXPECT_EQ(CRegionKernel::LineChainFirstContact(tagPOINT{0, 1}, tagPOINT{9, 1}, wall.data(), 11, x, y), 1);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(CRegionKernel::LineChainFirstIndex(tagPOINT{0, 1}, tagPOINT{9, 1}, wall.data(), 11), 6);
  // The walk goes one unit past its end point.
  EXPECT_EQ(CRegionKernel::LineChainFirstContact(tagPOINT{0, 1}, tagPOINT{2, 1}, wall.data(), 11, x, y), 1);
  EXPECT_EQ(CRegionKernel::LineChainFirstContact(tagPOINT{0, 1}, tagPOINT{1, 1}, wall.data(), 11, x, y), 0);
  EXPECT_EQ(CRegionKernel::LineChainFirstIndex(tagPOINT{0, 9}, tagPOINT{9, 9}, wall.data(), 11), -1);
}

TEST(GridWalksNear, FarChainsAreSkippedByTheirDistance) {
  const std::vector<tagPOINT> one = ToPoints({{60, 0}});
  EXPECT_EQ(CRegionKernel::LineChainNearIndex(tagPOINT{0, 0}, tagPOINT{100, 0}, one.data(), 1), 0);
  EXPECT_EQ(CRegionKernel::StepChainNearIndex(tagPOINT{1, 0}, tagPOINT{0, 0}, one.data(), 1), -59);
  const std::vector<tagPOINT> aside = ToPoints({{50, 10}, {51, 10}});
  EXPECT_EQ(CRegionKernel::LineChainNearIndex(tagPOINT{0, 0}, tagPOINT{100, 0}, aside.data(), 2), -1);
  // A diagonal line through a diagonal chain step.
  const std::vector<tagPOINT> cell = ToPoints({{40, 41}, {41, 40}});
  EXPECT_EQ(CRegionKernel::LineChainNearIndex(tagPOINT{0, 0}, tagPOINT{80, 80}, cell.data(), 2), 1);
}

TEST(GridWalksHits, SuccessiveContactsFillTheWantedEntries) {
  const std::vector<tagPOINT> u = UChain();
  std::unique_ptr<int[]> hits(
      CRegionKernel::ChainHitsAlongLine(tagPOINT{0, 0}, tagPOINT{10, 0}, u.data(), 17, 3, 0));
  ASSERT_NE(hits, nullptr);
  EXPECT_EQ(std::vector<int>(hits.get(), hits.get() + 3), (std::vector<int>{3, 13, -1}));

  // Each search goes on behind the last hit in the chain: from the far side the hit on x = 6 comes first and
  // leaves only the chain's tail, which the line misses.
  std::unique_ptr<int[]> back(
      CRegionKernel::ChainHitsAlongLine(tagPOINT{10, 0}, tagPOINT{0, 0}, u.data(), 17, 2, 1));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::vector<int>(back.get(), back.get() + 2), (std::vector<int>{13, -1}));

  EXPECT_EQ(CRegionKernel::ChainHitsAlongLine(tagPOINT{0, 9}, tagPOINT{10, 9}, u.data(), 17, 3, 0), nullptr);
  EXPECT_EQ(CRegionKernel::ChainHitsAlongLine(tagPOINT{0, 0}, tagPOINT{10, 0}, u.data(), 17, 0, 0), nullptr);
}

TEST(RowSets, MembershipAndStepContacts) {
  const RowSet rows(10, {{1, 4, 7}, {}, {2, 3}});
  struct Case {
    int x, y, in;
  };
  const Case cases[] = {{4, 10, 1}, {5, 10, 0}, {7, 10, 1}, {8, 10, 0}, {3, 11, 0}, {3, 12, 1}, {3, 9, 0}, {3, 13, 0}};
  for (const Case& c : cases) EXPECT_EQ(CRegionKernel::RowSetContains(c.x, c.y, rows.set), c.in) << c.x << "," << c.y;

  const RowSet cell(0, {{1}, {0}});  // (1, 0) and (0, 1): one diagonal of the cell at the origin
  EXPECT_EQ(CRegionKernel::StepRowSetContact(tagPOINT{1, 1}, tagPOINT{0, 0}, cell.set), 3);
  EXPECT_EQ(CRegionKernel::StepRowSetContact(tagPOINT{0, 1}, tagPOINT{0, 0}, cell.set), 2);
  EXPECT_EQ(CRegionKernel::StepRowSetContact(tagPOINT{2, 0}, tagPOINT{1, 0}, cell.set), 1);
}

TEST_F(GridWalks, LinesOutsideARowSetAreNotWalked) {
  // No tables at all: any walk would have to read them.
  const tagROW_SET empty{nullptr, nullptr, 10, 20};
  BYTE* bottom = k_.GetBottom();
  int count = 7;
  EXPECT_EQ(k_.LineRowSetContacts(tagPOINT{0, 0}, tagPOINT{50, 9}, empty, count), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(k_.LineRowSetContacts(tagPOINT{0, 21}, tagPOINT{50, 40}, empty, count), nullptr);
  EXPECT_EQ(k_.GetBottom(), bottom);
}

TEST_F(GridWalks, RowSetWalksStopAtTheSetsRows) {
  const RowSet band(0, {{3}, {3}, {3}});  // x = 3 on rows 0..2
  int count = 0;
  tagPOINT* contacts = k_.LineRowSetContacts(tagPOINT{0, 1}, tagPOINT{6, 1}, band.set, count);
  EXPECT_EQ(ToPts(contacts, count), (Pts{{3, 1}}));
  // A slanted line leaving the rows stops before the step that would leave them.
  contacts = k_.LineRowSetContacts(tagPOINT{0, 0}, tagPOINT{6, 6}, band.set, count);
  EXPECT_EQ(count, 0);
}

TEST(RowSetMarks, PolylinePointsAreMarkedWhereTheyMeetTheSet) {
  const RowSet rows(0, {{1}});
  tagCEED_POINT single[] = {Node(1, 0)};
  EXPECT_EQ(CRegionKernel::MarkRowSetContacts(single, 1, 9, rows.set), 1);
  EXPECT_EQ(single[0].byFlag, 9);
  tagCEED_POINT outside[] = {Node(5, 5)};
  EXPECT_EQ(CRegionKernel::MarkRowSetContacts(outside, 1, 9, rows.set), 0);
  EXPECT_EQ(CRegionKernel::MarkRowSetContacts(outside, 0, 9, rows.set), 0);

  // A contact at a step's next point marks the point after it; the step leaving the set is not tested.
  tagCEED_POINT line[] = {Node(0, 0), Node(1, 0), Node(2, 0), Node(3, 0)};
  EXPECT_EQ(CRegionKernel::MarkRowSetContacts(line, 4, 7, rows.set), 1);
  EXPECT_EQ(line[2].byFlag, 7);
  EXPECT_EQ(line[1].byFlag, 0);
  // None past the last point.
  tagCEED_POINT ending[] = {Node(0, 0), Node(1, 0)};
  EXPECT_EQ(CRegionKernel::MarkRowSetContacts(ending, 2, 7, rows.set), 0);
}

}  // namespace
}  // namespace plintor
