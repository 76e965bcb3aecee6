// Objects made from their archive type codes, and the older object-list reader that measures what it reads.
#include "kuv/model/object_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/stitch_line.h"
#include "kuv/model/tests/archive_test_util.h"
#include "kuv/model/tests/stitch_line_test_util.h"

namespace kuv {
namespace {

constexpr double kVersion = 8.88;  // with the type table, the marker text and the two doubles
constexpr INT kTestCode = 1;       // a code whose own class is not registered in this test program

int g_deleted = 0;

// A shape that stores its input points, standing in for the classes that register themselves later.
class PointObject : public CDrawObject {
 public:
  ~PointObject() override { ++g_deleted; }
  DesignPointList* GetOutlineList() override { return &points; }
  void SerializeObject(CArchive& ar, const double* version) override {
    double v = *version;
    SerializeSuDPointList(&points, ar, v);
  }
  DesignPointList points;
};

CDrawObject* MakePointObject(tagDocEditState&) { return new PointObject; }

struct RegisteredPointObject {
  RegisteredPointObject() {
    RegisterObjectConstructor(kTestCode, MakePointObject);
    g_deleted = 0;
  }
  ~RegisteredPointObject() { RegisterObjectConstructor(kTestCode, nullptr); }
};

void WriteRecord(CArchive& ar, INT code, CDrawObject* object, double aux) {
  double v = kVersion;
  ar << code << CString(u"ObjectWrite");
  if (object == nullptr) return;
  object->SerializeObject(ar, &v);
  ar << aux << -aux;
}

struct Extent {
  BYTE first = 1;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

void ReadList(CArchive& ar, tagDocEditState& state, CObList& list, Extent& e) {
  ReadObjectListWithExtent(ar, state, list, kVersion, e.first, e.minX, e.minY, e.maxX, e.maxY);
}

void DeleteAll(CObList& list) {
  for (CObject* o : list) delete o;
  list.RemoveAll();
}

TEST(ObjectFactory, CodesWithoutClassGiveFalseAndNoObject) {
  tagDocEditState state;
  testing::MemStream stream;
  stream.Write([](CArchive& ar) { ar << INT(0); });
  stream.Read([&](CArchive& ar) {
    for (const INT code : {15, 0, 18, -1}) {
      CDrawObject* object = reinterpret_cast<CDrawObject*>(&state);
      ::testing::internal::CaptureStderr();
      EXPECT_FALSE(CreateObjectFromArchive(object, state, ar, code, kVersion)) << code;
      EXPECT_EQ(object, nullptr) << code;
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << code;  // no class to miss
    }
    // A code whose class is not registered yet says so, once.
    CDrawObject* object = nullptr;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(CreateObjectFromArchive(object, state, ar, 2, kVersion));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(object, nullptr);
    EXPECT_NE(said.find("type code 2"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  });
}

TEST(ObjectFactory, RawStitchObjectsAreRegisteredAndReadTheirData) {
  tagDocEditState state;
  CStitchLine line(&state);
  test::Fill(line, {{0, 0}, {10, 5}});
  testing::MemStream stream;
  const double version = g_dDesignFileVersion;
  stream.Write([&](CArchive& ar) { line.SerializeObject(ar, &version); });
  CDrawObject* object = nullptr;
  EXPECT_EQ(stream.Read([&](CArchive& ar) {
    EXPECT_TRUE(CreateObjectFromArchive(object, state, ar, line.GetObjType(), version));
  }), 0u);
  std::unique_ptr<CDrawObject> owned(object);
  auto* loaded = dynamic_cast<CStitchLine*>(object);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Kind, 4);
  EXPECT_EQ(test::PointsOf(loaded->m_LineData.m_StitchList), (test::Points{{0, 0}, {10, 5}}));
}

TEST(ObjectFactory, CodeFifteenEndsTheOlderListWithTheObjectsReadSoFar) {
  RegisteredPointObject registered;
  tagDocEditState state;
  PointObject a, b;
  a.points.AddTail(tagsu_dPOINT{3, -2});
  a.points.AddTail(tagsu_dPOINT{-1, 4});
  b.points.AddTail(tagsu_dPOINT{10, 10});
  testing::MemStream stream;
  stream.Write([&](CArchive& ar) {
    ar << INT(4) << kTestCode << kTestCode << INT(15) << kTestCode;  // count and type table
    WriteRecord(ar, kTestCode, &a, 1.5);
    WriteRecord(ar, kTestCode, &b, 2.5);
    WriteRecord(ar, 15, nullptr, 0);
    WriteRecord(ar, kTestCode, &a, 0);  // never reached
  });
  CObList list;
  Extent e;
  stream.Read([&](CArchive& ar) { ReadList(ar, state, list, e); });
  ASSERT_EQ(list.GetCount(), 2);
  auto* second = static_cast<CDrawObject*>(list.GetTail());
  EXPECT_EQ(second->AuxX, 2.5);
  EXPECT_EQ(second->AuxY, -2.5);
  EXPECT_EQ(e.first, 0);
  EXPECT_EQ(e.minX, -1);
  EXPECT_EQ(e.minY, -2);
  EXPECT_EQ(e.maxX, 10);
  EXPECT_EQ(e.maxY, 10);
  DeleteAll(list);
}

TEST(ObjectFactory, AnObjectCutShortIsFreedAndTheObjectsBeforeItStay) {
  RegisteredPointObject registered;
  tagDocEditState state;
  PointObject a;
  a.points.AddTail(tagsu_dPOINT{1, 1});
  testing::MemStream stream;
  stream.Write([&](CArchive& ar) {
    ar << INT(2) << kTestCode << kTestCode;
    WriteRecord(ar, kTestCode, &a, 0);
    ar << kTestCode << CString(u"ObjectWrite") << INT(1000);  // a point list that ends at once
  });
  CObList list;
  Extent e;
  stream.Read([&](CArchive& ar) {
    try {
      ReadList(ar, state, list, e);
      ADD_FAILURE() << "the cut went unnoticed";
    } catch (CArchiveException& error) {
      EXPECT_EQ(error.m_cause, CArchiveException::endOfFile);
    }
  });
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(g_deleted, 1);  // the half-read object
  DeleteAll(list);
}

// Records how it is moved.
class MovedObject : public CDrawObject {
 public:
  void ApplyNudgeOffset(tagDocEditState& ctx) override {
    outline.x += ctx.m_ptDragPoint.x;
    outline.y += ctx.m_ptDragPoint.y;
  }
  void OffsetStitches(double dx, double dy) override {
    stitches.x += dx;
    stitches.y += dy;
  }
  tagsu_dPOINT outline, stitches;
};

TEST(ObjectFactory, OffsetMovesOutlinesThroughTheStateAndStitchesOfStitchedObjects) {
  tagDocEditState state;
  MovedObject stitched, plain;
  stitched.SetHasStitchData(true);
  CObList list;
  list.AddTail(&stitched);
  list.AddTail(&plain);
  OffsetObjectList(list, state, 2, -1);
  for (const MovedObject* o : {&stitched, &plain}) {
    EXPECT_EQ(o->outline.x, 2);
    EXPECT_EQ(o->outline.y, -1);
  }
  EXPECT_EQ(stitched.stitches.x, 2);
  EXPECT_EQ(stitched.stitches.y, -1);
  EXPECT_EQ(plain.stitches.x, 0);
  list.RemoveAll();
}

}  // namespace
}  // namespace kuv
