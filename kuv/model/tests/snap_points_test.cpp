// Crossings collected as snap points and the cursor snapping to the nearest one.
#include <gtest/gtest.h>

#include "kuv/model/editstate.h"
#include "kuv/model/snap_points.h"

namespace kuv {
namespace {

const int kFirst = 0;
const int kSecond = 0;

TEST(AddSnapPoint, TheSameCrossingOfTheSameObjectsIsKeptOnce) {
  SnapPointArray list;
  AddSnapPoint(list, &kFirst, &kSecond, 10, 20);
  AddSnapPoint(list, &kFirst, &kSecond, 10, 20);
  EXPECT_EQ(list.GetSize(), 1);
  AddSnapPoint(list, &kSecond, &kFirst, 10, 20);  // the objects swapped
  EXPECT_EQ(list.GetSize(), 2);
  AddSnapPoint(list, &kFirst, &kSecond, 10 + 5e-7, 20 - 5e-7);
  EXPECT_EQ(list.GetSize(), 2);
  AddSnapPoint(list, &kFirst, &kSecond, 10 + 2e-6, 20);
  ASSERT_EQ(list.GetSize(), 3);
  EXPECT_EQ(list[2]->flags[0], 0);
}

TEST(SnapToNearestPoint, TakesTheNearestPointStrictlyWithinTheTolerance) {
  tagDocEditState state;
  state.m_ptCursor.x = 100;
  state.m_ptCursor.y = 100;
  AddSnapPoint(state.m_SnapPoints, &kFirst, &kSecond, 102, 100);  // exactly the tolerance away in x
  AddSnapPoint(state.m_SnapPoints, &kFirst, &kSecond, 101.9, 101.9);  // in the square, 2.69 away
  EXPECT_EQ(SnapToNearestPoint(state, 2.0), 0);
  EXPECT_EQ(state.m_ptCursor.x, 100);

  AddSnapPoint(state.m_SnapPoints, &kFirst, &kSecond, 101, 100);
  AddSnapPoint(state.m_SnapPoints, &kFirst, &kSecond, 100, 99);  // as near: the first added wins
  EXPECT_EQ(SnapToNearestPoint(state, 2.0), 1);
  EXPECT_EQ(state.m_ptCursor.x, 101);
  EXPECT_EQ(state.m_ptCursor.y, 100);

  FreeSnapPoints(&state.m_SnapPoints);
  EXPECT_EQ(state.m_SnapPoints.GetSize(), 0);
  EXPECT_EQ(SnapToNearestPoint(state, 2.0), 0);
  FreeSnapPoints(nullptr);
}

}  // namespace
}  // namespace kuv
