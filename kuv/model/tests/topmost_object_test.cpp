// The object under the cursor: the one sewn last wins, an outline hit beats stitches that are merely near, and
// hidden, locked or filtered objects are never picked.
#include <gtest/gtest.h>

#include "kuv/model/edit_input_services.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/tests/line_test_util.h"

namespace kuv {
namespace {

using test::LineDesign;

class HitObject : public test::LineObject {
 public:
  HitObject(INT number, bool near, bool onOutline, ObjectKind kind = ObjectKind::Adjust)
      : LineObject(number, {}), near_(near), onOutline_(onOutline) {
    Kind = INT(kind);
  }
  bool HitTestStitches(tagDocEditState&) override { return near_; }
  bool IsCursorOnOutline(tagDocEditState&) override { return onOutline_; }

 private:
  bool near_;
  bool onOutline_;
};

TEST(TopmostObject, TheLaterNearObjectWinsUnlessAnEarlierOutlineIsHit) {
  struct Case {
    bool firstOnOutline;
    bool secondOnOutline;
    INT expected;
  };
  const Case cases[] = {{false, false, 2}, {true, false, 1}, {true, true, 2}, {false, true, 2}};
  for (const Case& c : cases) {
    LineDesign d;
    d.Adopt(new HitObject(1, true, c.firstOnOutline));
    d.Adopt(new HitObject(2, true, c.secondOnOutline));
    d.Adopt(new HitObject(3, false, true));  // latest, but its stitches are not near
    CDrawObject* hit = FindTopmostObjectAt(d.state);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->ObjectNumber, c.expected) << c.firstOnOutline << c.secondOnOutline;
  }
}

TEST(TopmostObject, HiddenLockedAndFilteredObjectsAreNeverPicked) {
  LineDesign d;
  auto* hidden = d.Adopt(new HitObject(1, true, true));
  hidden->SetObjHidden(true);
  auto* locked = d.Adopt(new HitObject(2, true, true));
  locked->SetLocked(true);
  auto* rectangle = d.Adopt(new HitObject(3, true, true, ObjectKind::Rectangle));
  d.Adopt(new HitObject(4, true, true, ObjectKind::Picture));  // no picture is being edited
  auto* raw = d.Adopt(new HitObject(5, true, true, ObjectKind::RawStitch));

  d.state.m_nSelectSubMode = 3;  // reshape: raw stitches have no nodes
  d.state.m_bPickShapes = 0;
  EXPECT_EQ(FindTopmostObjectAt(d.state), nullptr);

  d.state.m_bPickShapes = 1;
  EXPECT_EQ(FindTopmostObjectAt(d.state), rectangle);
  d.state.m_nSelectSubMode = 0;
  EXPECT_EQ(FindTopmostObjectAt(d.state), raw);
}

}  // namespace
}  // namespace kuv
