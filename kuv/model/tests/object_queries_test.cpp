#include "kuv/model/object_queries.h"

#include <gtest/gtest.h>

#include <set>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/ui_hooks.h"

namespace kuv {
namespace {

class FramedObject : public CDrawObject {
 public:
  tagsu_dBOX* GetObjectBox() override { return hasBox ? &box : nullptr; }
  INT GetColorNumber() override { return queried; }

  tagsu_dBOX box;
  bool hasBox = true;
  INT queried = 0;
};

// A colour bar whose shown entries are given; it records what it was told to mark.
class FakeColourBar : public IColourBar {
 public:
  explicit FakeColourBar(std::set<INT> shown) : m_shown(std::move(shown)) { InstallColourBar(this); }
  ~FakeColourBar() override { InstallColourBar(nullptr); }
  bool IsEntryShown(INT number) const override { return m_shown.count(number) != 0; }
  void MarkEntryUsed(INT number) override { marked.push_back(number); }

  std::vector<INT> marked;

 private:
  std::set<INT> m_shown;
};

TEST(CursorOffsetFromReference, TheCursorLessTheReferencePointOfTheCurrentObjectsFrame) {
  tagDocEditState state;
  FramedObject object;
  object.box.min.x = 0;
  object.box.min.y = 0;
  object.box.max.x = 10;
  object.box.max.y = 20;
  object.box.centre.x = 5;
  object.box.centre.y = 10;
  state.m_pCurObject = &object;
  state.m_ptCursor.x = 12;
  state.m_ptCursor.y = 25;

  struct Case {
    BYTE mode;
    double dx, dy;
  };
  for (const Case c : {Case{4, 2, 5}, Case{1, 7, 15}, Case{2, 12, 25}, Case{3, 2, 25}, Case{5, 12, 5}}) {
    state.m_nRotationReference = c.mode;
    tagsu_dPOINT cursor;
    double dx = -1, dy = -1;
    GetCursorOffsetFromReference(state, cursor, dx, dy);
    EXPECT_EQ(cursor.x, 12.0);
    EXPECT_EQ(dx, c.dx) << int(c.mode);
    EXPECT_EQ(dy, c.dy) << int(c.mode);
  }

  // Mode 0, another mode, no current object or no frame: only the cursor is handed out.
  for (const BYTE mode : {BYTE(0), BYTE(6)}) {
    state.m_nRotationReference = mode;
    tagsu_dPOINT cursor;
    double dx = -1, dy = -1;
    GetCursorOffsetFromReference(state, cursor, dx, dy);
    EXPECT_EQ(cursor.y, 25.0);
    EXPECT_EQ(dx, -1.0);
  }
  state.m_nRotationReference = 4;
  object.hasBox = false;
  tagsu_dPOINT cursor;
  double dx = -1, dy = -1;
  GetCursorOffsetFromReference(state, cursor, dx, dy);
  EXPECT_EQ(dy, -1.0);
}

TEST(ObjectColour, ShownWhenTheBarHasItsEntryMarkingGoesToTheBar) {
  tagDocEditState state;
  FramedObject polyline;
  polyline.ObjType = INT(ObjectType::Polyline);
  polyline.ColorNumber = 2;  // entry 3
  polyline.queried = 7;
  FramedObject other;
  other.ObjType = 40;
  other.ColorNumber = 2;
  other.queried = 4;  // entry 5

  EXPECT_EQ(IsObjectColourShown(state, polyline), 0);  // no bar: no entries
  MarkColourUsed(state, 3);                             // and nothing to mark

  FakeColourBar bar({3});
  EXPECT_EQ(IsObjectColourShown(state, polyline), 1);
  EXPECT_EQ(IsObjectColourShown(state, other), 0);
  other.queried = 2;
  EXPECT_EQ(IsObjectColourShown(state, other), 1);
  MarkColourUsed(state, 9);
  EXPECT_EQ(bar.marked, (std::vector<INT>{9}));
}

TEST(ObjectBoxMeetsBox, EdgesCount) {
  FramedObject object;
  object.box.min.x = 0;
  object.box.min.y = 0;
  object.box.max.x = 10;
  object.box.max.y = 10;
  tagsu_dPOINT box[2];
  box[0].x = 10;
  box[0].y = 5;
  box[1].x = 20;
  box[1].y = 6;
  EXPECT_EQ(DoesObjectBoxMeetBox(object, box), 1);
  box[0].x = 10.001;
  EXPECT_EQ(DoesObjectBoxMeetBox(object, box), 0);
  box[0].x = -5;
  box[1].x = -1;
  EXPECT_EQ(DoesObjectBoxMeetBox(object, box), 0);
  box[1].x = 0;
  EXPECT_EQ(DoesObjectBoxMeetBox(object, box), 1);
  object.hasBox = false;
  EXPECT_EQ(DoesObjectBoxMeetBox(object, box), 0);
}

}  // namespace
}  // namespace kuv
