#include "kuv/model/edit_state_objects.h"

#include <gtest/gtest.h>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {
namespace {

// Counts its deletions.
class CountedObject : public CDrawObject {
 public:
  explicit CountedObject(int& deleted, bool modified = false) : deleted_(deleted) { Modified = modified; }
  ~CountedObject() override { ++deleted_; }

 private:
  int& deleted_;
};

TEST(EditStateObjects, TheObjectUnderInputIsDeletedUnlessTheDesignOwnsIt) {
  int deleted = 0;
  tagDocEditState state;
  state.m_pCurObject = new CountedObject(deleted);
  state.m_TempObjects.AddTail(new CountedObject(deleted));
  state.m_TempObjects.AddTail(new CountedObject(deleted, true));  // temporary objects go whatever they report
  FreeEditStateObjects(state);
  EXPECT_EQ(deleted, 3);
  EXPECT_EQ(state.m_pCurObject, nullptr);
  EXPECT_TRUE(state.m_TempObjects.IsEmpty());

  CountedObject owned(deleted, true);
  state.m_pCurObject = &owned;
  FreeEditStateObjects(state);
  EXPECT_EQ(deleted, 3);
  EXPECT_EQ(state.m_pCurObject, nullptr);
}

TEST(EditStateObjects, ReleasingTheMembersFreesTemporaryObjectsAndCachedPens) {
  int deleted = 0;
  tagDocEditState state;
  state.m_TempObjects.AddTail(new CountedObject(deleted));
  state.m_PenCache[3] = new CPen(PS_SOLID, 1, RGB(1, 2, 3));
  tagDocEditState::ReleaseMembers(&state);
  EXPECT_EQ(deleted, 1);
  EXPECT_TRUE(state.m_PenCache.empty());
}

}  // namespace
}  // namespace kuv
