#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

class CeedUnitSearch : public CeedWithBlock {
 protected:
  // n units without geometry, linked both ways by the edges, each unit's links in the order the edges give them.
  void Graph(int n, const std::vector<std::pair<int, int>>& edges) {
    Reset();
    links_.assign(static_cast<size_t>(n), {});
    for (const auto& [a, b] : edges) {
      links_[static_cast<size_t>(a)].push_back(b);
      links_[static_cast<size_t>(b)].push_back(a);
    }
    sides_.assign(static_cast<size_t>(n), std::vector<BYTE>(static_cast<size_t>(n), 0));
    e_.m_pUnits = e_.AllocBottomOf<tagCEED_UNIT>(n);
    for (int u = 0; u < n; ++u) {
      auto& l = links_[static_cast<size_t>(u)];
      e_.m_pUnits[u] =
          tagCEED_UNIT{0, 0, 0, 0, 0, static_cast<int>(l.size()), l.data(), sides_[static_cast<size_t>(u)].data()};
    }
    e_.m_nUnits = e_.m_nUnitCap = n;
  }

  // The order of the positions of the whole graph, or the exit code it ended with (as {-code}).
  std::vector<int> Order(int from, int to) {
    int* order = nullptr;
    int ok = 0;
    const int code = e_.RunGuarded([&] { order = e_.OrderPartUnits(nullptr, e_.m_nUnits, from, to, ok); });
    if (code != 0) return {-code};
    EXPECT_EQ(ok, 1);
    return std::vector<int>(order, order + e_.m_nUnits);
  }

  std::vector<std::vector<int>> links_;
  std::vector<std::vector<BYTE>> sides_;
};

TEST_F(CeedUnitSearch, TriangleIndexIsSymmetric) {
  EXPECT_EQ(CEED::TriIndex(3, 1), 7);
  EXPECT_EQ(CEED::TriIndex(1, 3), 7);
  EXPECT_EQ(CEED::TriIndex(0, 0), 0);
  const int list[3] = {4, 9, 4};
  EXPECT_EQ(CEED::ListPosition(list, 3, 4), 0);
  EXPECT_EQ(CEED::ListPosition(list, 3, 5), -1);
  EXPECT_EQ(CEED::ListPosition(nullptr, 3, 5), 5);
  EXPECT_EQ(CEED::FindLast(4, list, 3), 2);
  EXPECT_EQ(CEED::ListUnit(list, 1), 9);
  EXPECT_EQ(CEED::ListUnit(nullptr, 1), 1);
}

TEST_F(CeedUnitSearch, ShortestChainsRunAlongTheLinks) {
  Graph(3, {{0, 1}, {1, 2}});
  BYTE* top = e_.m_block.GetTop();
  Run([&] {
    const signed char* matrix = e_.BuildUnitAdjacency(3, nullptr, 1);
    int path[3] = {};
    EXPECT_EQ(e_.ShortestUnitPath(matrix, 3, 0, 2, path), 3);
    EXPECT_EQ(std::vector<int>(path, path + 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(e_.ShortestUnitPath(matrix, 3, 0, 1, path), 2);
    EXPECT_EQ(std::vector<int>(path, path + 2), (std::vector<int>{0, 1}));
    EXPECT_EQ(e_.ShortestUnitPath(matrix, 3, 2, 0, path), 3);
    EXPECT_EQ(std::vector<int>(path, path + 3), (std::vector<int>{2, 1, 0}));
    // A unit and itself have no chain.
    EXPECT_EQ(e_.ShortestUnitPath(matrix, 3, 1, 1, path), -1);
    e_.FreeTop(6);
  });
  EXPECT_EQ(e_.m_block.GetTop(), top);
  EXPECT_EQ(e_.IsUnitReachable(0, 2), 1);
}

TEST_F(CeedUnitSearch, UnlinkedUnitsHaveNoChain) {
  Graph(2, {});
  BYTE* bottom = e_.GetBottom();
  Run([&] {
    const signed char* matrix = e_.BuildUnitAdjacency(2, nullptr, 1);
    int path[2] = {};
    EXPECT_EQ(e_.PrevOnShortestPath(matrix, 2, 0, 1), -2);
    EXPECT_EQ(e_.ShortestUnitPath(matrix, 2, 0, 1, path), -1);
    e_.FreeTop(3);
    EXPECT_EQ(e_.IsUnitReachable(0, 1), 0);
    int count = 0;
    const int* reached = e_.ReachableUnits(1, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(reached[0], 1);
    EXPECT_EQ(e_.GetBottom(), bottom + sizeof(int));
  });
}

TEST_F(CeedUnitSearch, VisitedUnitsCutTheMatrixUnlessKept) {
  Graph(3, {{0, 1}, {1, 2}});
  e_.m_pUnits[1].nState = 1;
  Run([&] {
    const signed char* cut = e_.BuildUnitAdjacency(3, nullptr, 0);
    EXPECT_EQ(cut[CEED::TriIndex(0, 1)], -1);
    EXPECT_EQ(cut[CEED::TriIndex(1, 1)], 0);
    EXPECT_EQ(e_.RestStaysConnected(0, cut, 3, nullptr), 0);  // 2 lies beyond the visited 1
    EXPECT_EQ(e_.RestStaysConnected(1, cut, 3, nullptr), 0);  // visited itself
    e_.FreeTop(6);
    const signed char* kept = e_.BuildUnitAdjacency(3, nullptr, 1);
    EXPECT_EQ(kept[CEED::TriIndex(0, 1)], 1);
    EXPECT_EQ(kept[CEED::TriIndex(0, 2)], -1);
    e_.FreeTop(6);
  });
  // A list maps positions to units: positions 0 and 1 hold units 2 and 1.
  e_.m_pUnits[1].nState = 0;
  const int list[2] = {2, 1};
  Run([&] {
    const signed char* matrix = e_.BuildUnitAdjacency(2, list, 0);
    EXPECT_EQ(matrix[CEED::TriIndex(0, 1)], 1);
    e_.FreeTop(3);
  });
}

TEST_F(CeedUnitSearch, VisitingOrderOfAPart) {
  Graph(1, {});
  EXPECT_EQ(Order(0, 0), (std::vector<int>{0}));
  Graph(3, {{0, 1}, {1, 2}});
  EXPECT_EQ(Order(0, 2), (std::vector<int>{0, 1, 2}));
  // The units it moved on from stay marked visited.
  EXPECT_EQ(e_.m_pUnits[0].nState, 1);
  EXPECT_EQ(e_.m_pUnits[1].nState, 1);
  // From 1 the end would be cut off or reached too early: 1 is a dead end, the order starts at 0.
  Graph(3, {{0, 1}, {1, 2}});
  EXPECT_EQ(Order(1, 2), (std::vector<int>{0, 1, 2}));
  // A star: the order leaves the centre and comes back to it where it must.
  Graph(4, {{0, 1}, {0, 2}, {0, 3}});
  EXPECT_EQ(Order(1, 2), (std::vector<int>{1, 3, 0, 2}));
}

TEST_F(CeedUnitSearch, PartWithoutOrderEndsTheFill) {
  Graph(2, {});
  std::strcpy(e_.m_szExitMsg, "");
  BYTE* bottom = e_.GetBottom();
  EXPECT_EQ(Order(0, 1), (std::vector<int>{-CEED_EXIT_NO_ORDER}));
  EXPECT_EQ(e_.m_nExitCode, CEED_EXIT_NO_ORDER);
  EXPECT_STREQ(e_.GetExitMessage(), "\nCann't be mined!!\nExit_Code=20\n");
  EXPECT_EQ(e_.GetBottom(), bottom + 2 * sizeof(int));  // the order array stays, the dead ends went back
  // Start and end on one unit whose neighbour lists no way back: both become dead ends with nothing placed, and
  // the search gives up rather than hand out a partial order.
  Graph(2, {{0, 1}});
  std::strcpy(e_.m_szExitMsg, "");
  e_.m_pUnits[1].nLinks = 0;
  EXPECT_EQ(Order(0, 0), (std::vector<int>{-CEED_EXIT_NO_ORDER}));
  EXPECT_STREQ(e_.GetExitMessage(), "\nCann't be mined!!\nExit_Code=20\n");
}

}  // namespace
}  // namespace plintor
