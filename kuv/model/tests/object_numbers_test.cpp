#include "kuv/model/object_numbers.h"

#include <gtest/gtest.h>

#include <array>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store.h"

namespace kuv {
namespace {

TEST(AssignUniqueObjectNumber, TakesTheFirstFreeNumberFromTheCounter) {
  std::array<CDrawObject, 3> objects;
  std::array<CDrawObjectNew, 4> chain;  // the third entry holds no object
  const std::array<INT, 3> numbers = {5, 6, 8};
  for (std::size_t i = 0; i < 3; ++i) objects[i].ObjectNumber = numbers[i];
  chain[0].pObject = &objects[0];
  chain[1].pObject = &objects[1];
  chain[3].pObject = &objects[2];
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) chain[i].pNext = &chain[i + 1];

  tagDocEditState state;
  state.m_nNextNumber = 5;
  CDrawObject created;
  AssignUniqueObjectNumber(state, &chain[0], created);
  EXPECT_EQ(created.ObjectNumber, 7);
  EXPECT_EQ(state.m_nNextNumber, 8);

  AssignUniqueObjectNumber(state, nullptr, created);
  EXPECT_EQ(created.ObjectNumber, 8);
  EXPECT_EQ(state.m_nNextNumber, 9);
}

}  // namespace
}  // namespace kuv
