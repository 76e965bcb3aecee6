#include "kuv/model/store/selection_commands.h"

#include <gtest/gtest.h>

#include "kuv/model/store/tests/input_test_design.h"
#include "kuv/model/store/view_notices.h"
#include "kuv/model/tools/selection_shapes.h"

namespace kuv::test {
namespace {

class SelectionHandOver : public InputDesign {
 protected:
  // An object at the end of the chain that counts the input points it is given.
  class Counting : public InputObject {
   public:
    void StartShape(tagDocEditState&) override { ++inputPoints; }
    int inputPoints = 0;
  };
  Counting& AddCounting(bool selected, bool closed) {
    InputObject& placed = Add();
    auto* object = new Counting;
    object->SetModified(true);
    object->SetSelected(selected);
    object->SetClosed(closed);
    nodes.back()->pObject = object;
    delete &placed;
    return *object;
  }
};

TEST_F(SelectionHandOver, ARectangleSelectionStartsWithAFreshBandAndTheStatusOfTheSelection) {
  Add();
  state.m_pRubberBand.reset(new CDrawSelRect);
  const CDrawSelRect* old = state.m_pRubberBand.get();
  state.m_nSubStep = 10;
  BeginRectangleSelection(state);
  ASSERT_NE(state.m_pRubberBand, nullptr);
  EXPECT_NE(state.m_pRubberBand.get(), old);
  EXPECT_EQ(state.m_nSubStep, 1);
  EXPECT_EQ(sink.Readouts(kReadoutToolState), std::vector<LPARAM>{0});
  EXPECT_EQ(sink.Readouts(kReadoutPrompt), std::vector<LPARAM>{0});
}

TEST_F(SelectionHandOver, TheCursorGoesToTheSelectionOrInStitchEditingToEveryObject) {
  struct Case {
    INT mode;
    std::vector<int> inputPoints;
    std::vector<bool> selectedAfter;
  };
  for (const Case& c : {Case{0, {1, 0, 1}, {true, false, true}}, Case{10, {1, 1, 1}, {true, false, true}},
                        Case{11, {1, 0, 1}, {false, false, true}}}) {
    SCOPED_TRACE(c.mode);
    Counting& open = AddCounting(true, false);
    Counting& idle = AddCounting(false, true);
    Counting& closed = AddCounting(true, true);
    state.m_nSelectSubMode = c.mode;
    PassCursorToObjects(state);
    const std::vector<Counting*> objects{&open, &idle, &closed};
    for (size_t i = 0; i < objects.size(); ++i) {
      EXPECT_EQ(objects[i]->inputPoints, c.inputPoints[i]) << i;
      EXPECT_EQ(objects[i]->IsSelected(), c.selectedAfter[i]) << i;
    }
    for (Counting* object : objects) object->SetSelected(false);
  }
}

TEST_F(SelectionHandOver, NoObjectEditStartsWithoutAnObjectThatAgrees) {
  Add().SetSelected(true);
  EXPECT_FALSE(CanStartObjectEdit(state));
  state.m_nToolStep = -2;
  EXPECT_FALSE(CanStartObjectEdit(state));
}

}  // namespace
}  // namespace kuv::test
