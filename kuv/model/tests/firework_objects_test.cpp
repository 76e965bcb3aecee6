#include "kuv/model/parm/firework_objects.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/parm/carving_stamp.h"
#include "kuv/model/parm/firework.h"
#include "kuv/model/tests/live_allocations.h"

namespace kuv {
namespace {

// An object that clones itself, remembering which object it was cloned from.
class CloneableObject : public CDrawObject {
 public:
  CloneableObject(ObjectKind kind, INT number) {
    Kind = INT(kind);
    ObjectNumber = number;
  }
  void CloneForBackUp(tagDocEditState&, CDrawObject*& target) override {
    auto* clone = new CloneableObject(ObjectKind(Kind), ObjectNumber);
    clone->original = this;
    target = clone;
  }
  const CDrawObject* original = nullptr;
};

tagFirework* NewFirework(std::initializer_list<INT> numbers) {
  auto* firework = new tagFirework;
  firework->strName = u"Star";
  for (INT n : numbers) firework->arrObjects.Add(new CloneableObject(ObjectKind::Adjust, n));
  return firework;
}

TEST(DeleteFireworkObjects, KeepsAnEmptyFireworkOrFreesIt) {
  delete NewFirework({});  // process-wide services that objects start on first use stay
  delete new CloneableObject(ObjectKind::Star, 0);
  const long long before = test::LiveAllocations();
  tagFirework* firework = NewFirework({1, 2, 3});
  DeleteFireworkObjects(&firework, 0);
  ASSERT_NE(firework, nullptr);
  EXPECT_EQ(firework->arrObjects.GetSize(), 0);
  EXPECT_EQ(firework->strName, CString(u"Star"));
  firework->arrObjects.Add(new CloneableObject(ObjectKind::Star, 4));
  DeleteFireworkObjects(&firework, 1);
  EXPECT_EQ(firework, nullptr);
  DeleteFireworkObjects(&firework, 1);
  EXPECT_EQ(test::LiveAllocations(), before);
}

TEST(CopyFirework, DestinationGetsClonesInTheSourceOrder) {
  tagDocEditState state;
  tagFirework* source = NewFirework({5, 6});
  tagFirework* destination = NewFirework({9});
  destination->strName = u"Old";
  CopyFirework(destination, state, source);
  EXPECT_EQ(destination->strName, CString(u"Star"));
  ASSERT_EQ(destination->arrObjects.GetSize(), 2);
  for (INT_PTR i = 0; i < 2; ++i) {
    auto* clone = static_cast<CloneableObject*>(destination->arrObjects[i]);
    EXPECT_EQ(clone->original, source->arrObjects[i]);
    EXPECT_NE(destination->arrObjects[i], source->arrObjects[i]);
  }
  EXPECT_EQ(IsSameFirework(*destination, *source), 1);
  CopyFirework(nullptr, state, source);
  DeleteFireworkObjects(&source, 1);
  DeleteFireworkObjects(&destination, 1);
}

TEST(IsSameFirework, ObjectOrderCounts) {
  tagFirework* a = NewFirework({1, 2});
  tagFirework* b = NewFirework({2, 1});
  tagFirework* c = NewFirework({1});
  EXPECT_EQ(IsSameFirework(*a, *b), 0);
  EXPECT_EQ(IsSameFirework(*a, *c), 0);
  static_cast<CDrawObject*>(b->arrObjects[0])->ObjectNumber = 1;
  static_cast<CDrawObject*>(b->arrObjects[1])->ObjectNumber = 2;
  EXPECT_EQ(IsSameFirework(*a, *b), 1);
  b->arrObjects[1]->Kind = INT(ObjectKind::Star);
  EXPECT_EQ(IsSameFirework(*a, *b), 0);
  for (tagFirework* f : {a, b, c}) DeleteFireworkObjects(&f, 1);
}

TEST(DeleteCarvingStampFile, FreesEveryStampAndTheLibrary) {
  const long long before = test::LiveAllocations();
  auto* library = new tagCarvingStampFile;
  library->strPath = u"/stamps/leaves";
  for (int i = 0; i < 3; ++i) {
    auto* stamp = new tagCarvingStamp;
    stamp->strName = u"leaf";
    stamp->listPoints.AddTail(tagsu_dPOINT{});
    stamp->arContourEnd.Add(1);
    stamp->arClosed.Add(1);
    library->arStamps.Add(stamp);
  }
  DeleteCarvingStampFile(&library);
  EXPECT_EQ(library, nullptr);
  DeleteCarvingStampFile(&library);
  EXPECT_EQ(test::LiveAllocations(), before);
}

}  // namespace
}  // namespace kuv
