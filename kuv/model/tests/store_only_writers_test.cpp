// The store-only writers: the content block's layout for each version, and
// their refusal of a loading archive.
#include "kuv/model/store_only_writers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/side_blocks.h"
#include "kuv/model/tests/archive_test_util.h"

namespace kuv {
namespace {

constexpr INT kTestCode =
    1; // a code whose own class is not registered in this test program

// A shape that stores its input points, standing in for the classes that
// register themselves later.
class PointObject : public CDrawObject {
public:
  DesignPointList *GetOutlineList() override { return &points; }
  void SerializeObject(CArchive &ar, const double *version) override {
    double v = *version;
    SerializeSuDPointList(&points, ar, v);
  }
  DesignPointList points;
};

PointObject *MakeObject(double x, double y, double aux) {
  auto *object = new PointObject;
  object->SetObjType(kTestCode);
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  object->points.AddTail(p);
  object->AuxX = aux;
  object->AuxY = -aux;
  return object;
}

void DeleteAll(CObList &list) {
  for (CObject *o : list)
    delete o;
  list.RemoveAll();
}

// Runs `write` on a loading archive over a few bytes, expecting the read-only
// refusal and nothing read.
void ExpectReadOnly(const std::function<void(CArchive &)> &write) {
  testing::MemStream stream;
  stream.Write([](CArchive &ar) { ar << INT(7); });
  EXPECT_EQ(stream.Read([&](CArchive &ar) {
    try {
      write(ar);
      ADD_FAILURE() << "the loading archive went unnoticed";
    } catch (CArchiveException &error) {
      EXPECT_EQ(error.m_cause, CArchiveException::readOnly);
    }
  }),
            4u);
}

TEST(StoreOnlyObjectList, AnEmptyListIsOnlyTheCountZero) {
  CObList objects;
  const double version = 8.88;
  testing::MemStream stream;
  EXPECT_EQ(stream.Write([&](CArchive &ar) {
    EXPECT_TRUE(WriteObjectListForFile(ar, objects, &version));
  }),
            4u);
  EXPECT_EQ(stream.Read([](CArchive &ar) {
    INT count = -1;
    ar >> count;
    EXPECT_EQ(count, 0);
  }),
            0u);
}

TEST(StoreOnlyObjectList, EachVersionWritesTheTableMarkerAndDoublesItHas) {
  struct Case {
    double version;
    bool typeTable, marker, doubles;
  };
  const Case cases[] = {
      {2.4, false, false, false},
      {2.5, false, false, true}, // no type table, no marker, yet the two
                                 // doubles
      {2.638, true, false, true},
      {2.639, true, true, true},
      {8.88, true, true, true},
  };
  for (const Case &c : cases) {
    CObList objects;
    objects.AddTail(MakeObject(1, 2, 0.5));
    objects.AddTail(MakeObject(-3, 4, 1.5));
    testing::MemStream stream;
    stream.Write([&](CArchive &ar) {
      EXPECT_TRUE(WriteObjectListForFile(ar, objects, &c.version));
    });
    const ULONGLONG left = stream.Read([&](CArchive &ar) {
      double v = c.version;
      INT count = 0;
      ar >> count;
      ASSERT_EQ(count, 2);
      if (c.typeTable) {
        for (INT i = 0; i < count; ++i) {
          INT code = 0;
          ar >> code;
          EXPECT_EQ(code, kTestCode);
        }
      }
      for (const double aux : {0.5, 1.5}) {
        INT code = 0;
        ar >> code;
        EXPECT_EQ(code, kTestCode);
        if (c.marker) {
          CString marker;
          ar >> marker;
          EXPECT_EQ(marker, CString(u"ObjectWrite"));
        }
        PointObject read;
        read.SerializeObject(ar, &v);
        EXPECT_EQ(read.points.GetCount(), 1);
        if (c.doubles) {
          double x = 0, y = 0;
          ar >> x >> y;
          EXPECT_EQ(x, aux);
          EXPECT_EQ(y, -aux);
        }
      }
    });
    EXPECT_EQ(left, 0u) << c.version;
    DeleteAll(objects);
  }
}

struct RegisteredPointObject {
  RegisteredPointObject() {
    RegisterObjectConstructor(
        kTestCode,
        [](tagDocEditState &) -> CDrawObject * { return new PointObject; });
  }
  ~RegisteredPointObject() { RegisterObjectConstructor(kTestCode, nullptr); }
};

TEST(StoreOnlyObjectList, TheObjectListReaderTakesItBack) {
  RegisteredPointObject registered;
  CObList objects;
  objects.AddTail(MakeObject(1, 2, 0.5));
  objects.AddTail(MakeObject(-3, 4, 1.5));
  const double version = 8.88;
  testing::MemStream stream;
  stream.Write(
      [&](CArchive &ar) { WriteObjectListForFile(ar, objects, &version); });
  tagDocEditState state;
  CObList loaded;
  BYTE first = 1;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  EXPECT_EQ(stream.Read([&](CArchive &ar) {
    ReadObjectListWithExtent(ar, state, loaded, version, first, minX, minY,
                             maxX, maxY);
  }),
            0u);
  ASSERT_EQ(loaded.GetCount(), 2);
  auto *second = static_cast<PointObject *>(loaded.GetTail());
  EXPECT_EQ(second->points.GetHead().x, -3);
  EXPECT_EQ(second->AuxX, 1.5);
  EXPECT_EQ(second->AuxY, -1.5);
  EXPECT_EQ(minX, -3);
  EXPECT_EQ(maxY, 4);
  DeleteAll(loaded);
  DeleteAll(objects);
}

TEST(StoreOnlyObjectList, ALoadingArchiveReadsNothing) {
  CObList objects;
  objects.AddTail(MakeObject(1, 2, 0.5));
  const double version = 8.88;
  testing::MemStream stream;
  stream.Write([](CArchive &ar) { ar << INT(7); });
  EXPECT_EQ(stream.Read([&](CArchive &ar) {
    EXPECT_FALSE(WriteObjectListForFile(ar, objects, &version));
  }),
            4u);
  DeleteAll(objects);
}

TEST(StoreOnlyStitchOrder, AnEmptySequenceIsItsIndexPointAndZero) {
  StitchOrderList tree;
  auto *node = new CStitch;
  node->nObjectNo = 3;
  auto *point = new CStitch;
  point->nInsertIndex = 12;
  point->ptInsert.x = 1.5;
  point->ptInsert.y = -2.5;
  node->InsertPoints.AddTail(point);
  tree.AddTail(node);
  const double version = 8.88;
  testing::MemStream stream;
  stream.Write([&](CArchive &ar) { WriteStitchOrder(ar, tree, &version); });
  EXPECT_EQ(stream.Read([&](CArchive &ar) {
    INT nodes = 0, number = 0, points = 0, index = 0, nested = -1;
    ar >> nodes >> number >> points >> index;
    EXPECT_EQ(nodes, 1);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(points, 1);
    EXPECT_EQ(index, 12);
    double v = version;
    tagsu_dPOINT stored;
    SerializeSuDPoint(&stored, ar, v);
    EXPECT_EQ(stored.x, 1.5);
    EXPECT_EQ(stored.y, -2.5);
    ar >> nested;
    EXPECT_EQ(nested, 0);
  }),
            0u);

  // The content block's reader takes the same bytes.
  StitchOrderList loaded;
  EXPECT_EQ(stream.Read([&](CArchive &ar) {
    SerializeStitchOrder(ar, loaded, version);
  }),
            0u);
  ASSERT_EQ(loaded.GetCount(), 1);
  ASSERT_EQ(loaded.GetHead()->InsertPoints.GetCount(), 1);
  EXPECT_EQ(loaded.GetHead()->InsertPoints.GetHead()->nInsertIndex, 12);
  EXPECT_TRUE(loaded.GetHead()->InsertPoints.GetHead()->Sequence.IsEmpty());
  FreeStitchTreeList(loaded);
  FreeStitchTreeList(tree);
}

TEST(StoreOnlyGroups, EveryGroupIsWrittenWithItsFlagAndMembers) {
  GroupList groups;
  auto *group = new CCombine;
  group->bSelected = 5; // any set flag is written as 1
  group->Members.AddTail(5);
  group->Members.AddTail(2);
  groups.AddTail(group);
  groups.AddTail(new CCombine);
  testing::MemStream stream;
  stream.Write([&](CArchive &ar) { WriteGroupList(groups, ar); });
  EXPECT_EQ(stream.Read([](CArchive &ar) {
    INT count = 0, members = 0, a = 0, b = 0, empty = -1;
    BYTE flag = 0, emptyFlag = 9;
    ar >> count >> flag >> members >> a >> b >> emptyFlag >> empty;
    EXPECT_EQ(count, 2);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(members, 2);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(emptyFlag, 0);
    EXPECT_EQ(empty, 0);
  }),
            0u);

  // The content block's reader keeps the group with members.
  GroupList loaded;
  EXPECT_EQ(stream.Read([&](CArchive &ar) { SerializeGroupList(loaded, ar); }),
            0u);
  ASSERT_EQ(loaded.GetCount(), 1);
  EXPECT_EQ(loaded.GetHead()->Members.GetCount(), 2);
  FreeGroupList(loaded);
  FreeGroupList(groups);
}

TEST(StoreOnlyWriters, TheTreeAndGroupWritersRefuseALoadingArchive) {
  StitchOrderList tree;
  GroupList groups;
  const double version = 8.88;
  ExpectReadOnly([&](CArchive &ar) { WriteStitchOrder(ar, tree, &version); });
  ExpectReadOnly([&](CArchive &ar) { WriteGroupList(groups, ar); });
}

} // namespace
} // namespace kuv
