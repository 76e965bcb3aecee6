#include "kuv/model/store/offset_arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"

namespace kuv {
namespace {

// An object whose stitches fill a box; a move shifts the box and is recorded.
class BoxObject : public CDrawObject {
 public:
  BoxObject(INT number, double x, double y, double w, double h) : x_(x), y_(y), w_(w), h_(h) {
    ObjectNumber = number;
  }
  void GetStitchBoundsChecked(BYTE& first, double& minX, double& minY, double& maxX, double& maxY) override {
    if (first) {
      minX = x_, minY = y_, maxX = x_ + w_, maxY = y_ + h_;
      first = 0;
      return;
    }
    minX = std::min(minX, x_), minY = std::min(minY, y_);
    maxX = std::max(maxX, x_ + w_), maxY = std::max(maxY, y_ + h_);
  }
  void TransformStitches(double dx, double dy) override {
    x_ += dx;
    y_ += dy;
    ++moves;
  }
  void MarkEntryLinkOutdated(BYTE flag) override { entryOutdated = flag; }
  void MarkExitLinkOutdated(BYTE flag) override { exitOutdated = flag; }

  double X() const { return x_; }
  double Y() const { return y_; }
  INT moves = 0;
  BYTE entryOutdated = 0;
  BYTE exitOutdated = 0;

 private:
  double x_, y_, w_, h_;
};

struct Arrangement {
  ~Arrangement() { FreeGroupList(groups); }
  BoxObject& Add(double x, double y, double w, double h) {
    objects.push_back(std::make_unique<BoxObject>(static_cast<INT>(objects.size()) + 1, x, y, w, h));
    BoxObject& object = *objects.back();
    selected[&object] = object.ObjectNumber;
    return object;
  }
  void Group(std::vector<BoxObject*> members) {
    auto* group = new CCombine;
    group->bSelected = 1;
    for (BoxObject* member : members) group->Members.AddTail(member->ObjectNumber);
    groups.AddTail(group);
  }
  bool Run(CDrawObject* first, CDrawObject* second) {
    return ArrangeGroupsWithOffset(state, groups, selected, first, second);
  }

  tagDocEditState state;
  GroupList groups{10};
  SelectedObjectMap selected;
  std::vector<std::unique_ptr<BoxObject>> objects;
};

TEST(OffsetArrangement, TwoObjectsOfOneGroupMakeOneUnitAndNothingMoves) {
  Arrangement a;
  BoxObject& left = a.Add(0, 0, 10, 10);
  BoxObject& right = a.Add(100, 50, 10, 10);
  a.Group({&left, &right});
  a.state.m_dOffsetGapA = 1;
  EXPECT_FALSE(a.Run(&left, &right));
  EXPECT_EQ(left.moves + right.moves, 0);
}

TEST(OffsetArrangement, RowsFollowTheFirstUnitWithGapAAndOnlyYMoves) {
  Arrangement a;
  BoxObject& first = a.Add(0, 0, 50, 20);
  BoxObject& middle = a.Add(100, 50, 50, 20);
  BoxObject& last = a.Add(200, 100, 50, 20);
  a.state.m_dOffsetGapA = 1;  // 10 design units
  a.state.m_dOffsetGapB = 0;
  ASSERT_TRUE(a.Run(&first, &last));
  EXPECT_DOUBLE_EQ(first.Y(), 0);
  EXPECT_DOUBLE_EQ(middle.Y(), 30);
  EXPECT_DOUBLE_EQ(last.Y(), 60);
  EXPECT_DOUBLE_EQ(middle.X(), 100);
  EXPECT_DOUBLE_EQ(last.X(), 200);
  EXPECT_EQ(first.moves, 0);
  EXPECT_EQ(middle.entryOutdated, 1);
  EXPECT_EQ(last.exitOutdated, 1);
}

TEST(OffsetArrangement, UnitsTyingOnLowXKeepTheirChainOrderAndGroupsMoveTogether) {
  Arrangement a;
  BoxObject& first = a.Add(0, 0, 10, 10);
  BoxObject& tieA = a.Add(50, 500, 10, 10);  // entered first: comes first
  BoxObject& tieB = a.Add(50, 300, 10, 10);
  BoxObject& memberA = a.Add(20, 200, 10, 10);  // a group unit, lowest x of the rest
  BoxObject& memberB = a.Add(25, 205, 10, 10);
  BoxObject& last = a.Add(300, 0, 10, 10);
  a.Group({&memberA, &memberB});
  a.state.m_dOffsetGapA = 0;
  ASSERT_TRUE(a.Run(&first, &last));
  // Order: first, the group (low x 20), tieA, tieB, last; each unit stacked on the one before.
  EXPECT_DOUBLE_EQ(memberA.Y(), 10);
  EXPECT_DOUBLE_EQ(memberB.Y(), 15);
  EXPECT_DOUBLE_EQ(tieA.Y(), 25);
  EXPECT_DOUBLE_EQ(tieB.Y(), 35);
  EXPECT_DOUBLE_EQ(last.Y(), 45);
}

TEST(OffsetArrangement, GapBMovesAlongXOnlyAboveItsThreshold) {
  struct Case {
    BYTE fromLast;
    double gapB;
    double movedX, movedY;  // where the moved unit's low corner ends
  };
  // Two units: A at (0, 0) 10 x 20, B at (100, 50) 10 x 20; gap A is 1 mm.
  const Case cases[] = {
      {0, 2.0, 10 + 20, 0 + 20 + 10},     // B follows A: x = A's width + gap B, y = A's height + gap A
      {0, 0.0001, 100, 30},               // tenfold gap B of 0.001: no x move
      {1, 2.0, 100 - 20, 50 - 10},        // A goes before B: x = B's low x - gap B, y = B's low y - gap A
  };
  for (const Case& c : cases) {
    Arrangement a;
    BoxObject& unitA = a.Add(0, 0, 10, 20);
    BoxObject& unitB = a.Add(100, 50, 10, 20);
    a.state.m_dOffsetGapA = 1;
    a.state.m_dOffsetGapB = c.gapB;
    a.state.m_bOffsetFromLast = c.fromLast;
    ASSERT_TRUE(a.Run(&unitA, &unitB));
    const BoxObject& moved = c.fromLast ? unitA : unitB;
    const BoxObject& kept = c.fromLast ? unitB : unitA;
    EXPECT_DOUBLE_EQ(moved.X(), c.movedX) << int(c.fromLast) << " " << c.gapB;
    EXPECT_DOUBLE_EQ(moved.Y(), c.movedY) << int(c.fromLast) << " " << c.gapB;
    EXPECT_EQ(kept.moves, 0);
  }
}

TEST(OffsetArrangement, AnAnchorOutsideTheSelectionArrangesNothing) {
  Arrangement a;
  BoxObject& first = a.Add(0, 0, 10, 10);
  a.Add(50, 50, 10, 10);
  BoxObject stranger(99, 0, 0, 1, 1);
  EXPECT_FALSE(a.Run(&first, &stranger));
  EXPECT_EQ(first.moves, 0);
}

}  // namespace
}  // namespace kuv
