#include "kuv/model/store/deselect_all.h"

#include <gtest/gtest.h>

#include "kuv/model/store/tests/input_test_design.h"

namespace kuv::test {
namespace {

class DeselectAll : public InputDesign {
 protected:
  DeselectAll() { state.m_pViewToolValue = &toolValue; }
  INT toolValue = 77;
};

TEST_F(DeselectAll, WithNothingSelectedNoToolValueChangesAndNothingIsSent) {
  Add();
  Add();
  EXPECT_FALSE(DeselectAllExcept(state, nullptr, 1, 1));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(toolValue, 77);
}

TEST_F(DeselectAll, OnlyTheKeptObjectStaysSelected) {
  InputObject& a = Add();
  InputObject& b = Add();
  InputObject& c = Add();
  for (InputObject* o : {&a, &b, &c}) o->SetSelected(true);
  EXPECT_TRUE(DeselectAllExcept(state, &b, 1, 1));
  EXPECT_FALSE(a.IsSelected());
  EXPECT_TRUE(b.IsSelected());
  EXPECT_FALSE(c.IsSelected());

  EXPECT_TRUE(DeselectAllExcept(state, nullptr, 1, 1));
  EXPECT_FALSE(b.IsSelected());
  EXPECT_TRUE(frame.IsObjHidden());
}

TEST_F(DeselectAll, TheViewsToolFollowsTheKeptObject) {
  struct Case {
    INT kind;
    BYTE subtype;
    BYTE messageFlag;
    INT toolValue;
    UINT message;
    WPARAM first;
  };
  for (const Case& c : {Case{11, 7, 1, 18, 219, 0}, Case{11, 8, 0, 18, 222, 2}, Case{11, 9, 1, 21, 219, 0},
                        Case{11, 10, 1, 19, 219, 0}, Case{11, 11, 1, 20, 219, 0}, Case{11, 3, 1, 0, 219, 0},
                        Case{8, 11, 1, 18, 219, 0}, Case{8, 33, 0, 51, 222, 2}, Case{8, 2, 1, 0, 219, 0},
                        Case{100, 0, 0, 60, 219, 0}, Case{127, 0, 0, 64, 219, 0}, Case{1, 0, 0, 77, 222, 2}}) {
    toolValue = 77;
    sink.messages.clear();
    InputObject& kept = Add();
    kept.Kind = c.kind;
    kept.StyleCode = c.subtype;
    kept.SetSelected(true);
    EXPECT_TRUE(DeselectAllExcept(state, &kept, 0, c.messageFlag));
    EXPECT_EQ(toolValue, c.toolValue) << c.kind << "/" << int(c.subtype);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(std::get<0>(sink.messages.back()), c.message);
    EXPECT_EQ(std::get<1>(sink.messages.back()), c.first);
    EXPECT_EQ(state.m_bToolBusy, 0);
    kept.SetSelected(false);
  }
}

}  // namespace
}  // namespace kuv::test
