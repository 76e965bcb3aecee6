#include "kuv/model/parm/shape_records.h"

#include <gtest/gtest.h>

#include <memory>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "platform/gfx/recording_dc.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"
#include "platform/testkit/archive_bytes.h"
#include "platform/testkit/temp_folder.h"

namespace kuv {
namespace {

using test::Pt;

std::unique_ptr<tagPointListParam> Shape(const char16_t* name, int type) {
  auto shape = std::make_unique<tagPointListParam>();
  shape->m_nType = type;
  shape->m_strName = name;
  shape->m_nColor = 0x00123456;
  shape->m_dValueA = 1.5;
  shape->m_dValueB = 2.5;
  shape->m_Points.AddTail(Pt(0, 0, kPointLine, 1));
  shape->m_Points.AddTail(Pt(10, 0));
  shape->m_Points.AddTail(Pt(10, 0, kPointArcStart));
  shape->m_Points.AddTail(Pt(15, 5, kPointArcMiddle));
  shape->m_Points.AddTail(Pt(10, 10));
  shape->m_dMaxX = 15;
  shape->m_dMaxY = 10;
  shape->m_Ends.Add(1);
  shape->m_Ends.Add(4);
  return shape;
}

void ExpectSame(const tagPointListParam& a, const tagPointListParam& b) {
  EXPECT_EQ(a.m_nType, b.m_nType);
  EXPECT_EQ(a.m_strName, b.m_strName);
  EXPECT_EQ(a.m_nColor, b.m_nColor);
  EXPECT_EQ(a.m_dValueA, b.m_dValueA);
  EXPECT_EQ(a.m_dValueB, b.m_dValueB);
  EXPECT_EQ(a.m_dMinX, b.m_dMinX);
  EXPECT_EQ(a.m_dMaxY, b.m_dMaxY);
  ASSERT_EQ(a.m_Ends.GetSize(), b.m_Ends.GetSize());
  for (INT_PTR i = 0; i < a.m_Ends.GetSize(); ++i) EXPECT_EQ(a.m_Ends[i], b.m_Ends[i]);
  ASSERT_EQ(a.m_Points.GetCount(), b.m_Points.GetCount());
  POSITION pa = a.m_Points.GetHeadPosition();
  POSITION pb = b.m_Points.GetHeadPosition();
  while (pa != nullptr) {
    const tagsu_dPOINT& p = a.m_Points.GetNext(pa);
    const tagsu_dPOINT& q = b.m_Points.GetNext(pb);
    EXPECT_EQ(p.x, q.x);
    EXPECT_EQ(p.y, q.y);
    EXPECT_EQ(p.mark, q.mark);
    EXPECT_EQ(p.kind, q.kind);
  }
}

struct OwnedShapes {
  ShapeArray shapes;
  ~OwnedShapes() { FreeShapeArray(shapes); }
};

TEST(ShapeFile, RecordsWrittenAndReadBackAreEqual) {
  plat::test::TempFolder folder;
  const CString path = folder / u"shapes.kfc";
  OwnedShapes saved;
  saved.shapes.Add(Shape(u"circle", 2).release());
  saved.shapes.Add(Shape(u"\u661f", 7).release());
  ASSERT_TRUE(SaveShapeArray(path, saved.shapes, nullptr));

  OwnedShapes loaded;
  loaded.shapes.Add(Shape(u"kept", 0).release());  // loading appends
  ASSERT_EQ(LoadShapeArray(path, loaded.shapes, nullptr), 1);
  ASSERT_EQ(loaded.shapes.GetSize(), 3);
  ExpectSame(*saved.shapes[0], *loaded.shapes[1]);
  ExpectSame(*saved.shapes[1], *loaded.shapes[2]);

  // The file opens with the float 3.0 and the count.
  CFile file(path, CFile::modeRead);
  BYTE head[8];
  ASSERT_EQ(file.Read(head, 8), 8u);
  EXPECT_EQ((plat::test::ByteVector(head, head + 8)), (plat::test::ByteVector{0, 0, 0x40, 0x40, 2, 0, 0, 0}));
}

TEST(ShapeFile, UnopenablePathsReportFailure) {
  plat::test::TempFolder folder;
  OwnedShapes shapes;
  shapes.shapes.Add(Shape(u"a", 1).release());
  EXPECT_FALSE(SaveShapeArray(folder / u"missing/folder/shapes.kfc", shapes.shapes, nullptr));
  EXPECT_EQ(LoadShapeArray(folder / u"missing.kfc", shapes.shapes, nullptr), 0);
  EXPECT_EQ(shapes.shapes.GetSize(), 1);
}

TEST(ShapeFile, OlderVersionsKeepTheDefaultsOfTheFieldsTheyLack) {
  const plat::test::ByteVector bytes = plat::test::Stored([](CArchive& ar) {
    ar << 1.0f << INT(1);
    ar << CString(u"old") << INT(255) << 0.0 << 0.0 << 4.0 << 4.0;  // no type, no values
    ar << INT(2) << INT(1) << INT(1);
    ar << 0.0 << 0.0 << BYTE(0) << BYTE(0) << 4.0 << 4.0 << BYTE(1) << BYTE(0);
  });
  OwnedShapes loaded;
  const std::size_t used = plat::test::Loaded(bytes, [&](CArchive& ar) {
    EXPECT_EQ(LoadShapeArray(CString(), loaded.shapes, &ar), 1);
  });
  EXPECT_EQ(used, bytes.size());
  ASSERT_EQ(loaded.shapes.GetSize(), 1);
  const tagPointListParam& shape = *loaded.shapes[0];
  EXPECT_EQ(shape.m_nType, 0);
  EXPECT_EQ(shape.m_dValueA, 3.0);
  EXPECT_EQ(shape.m_dValueB, 3.0);
  EXPECT_EQ(shape.m_strName, CString(u"old"));
  EXPECT_EQ(shape.m_Points.GetTail().mark, 1);
}

TEST(ShapeFile, CountsOutOfRangeLoadNothingOrRaiseTheArchiveError) {
  for (const INT count : {10001, -1}) {
    const auto bytes = plat::test::Stored([&](CArchive& ar) { ar << 3.0f << count; });
    OwnedShapes loaded;
    plat::test::Loaded(bytes, [&](CArchive& ar) { EXPECT_EQ(LoadShapeArray(CString(), loaded.shapes, &ar), 0); });
    EXPECT_EQ(loaded.shapes.GetSize(), 0) << count;
  }

  // A point count far beyond the bytes left raises end-of-file before anything is allocated for it.
  const auto huge = plat::test::Stored([](CArchive& ar) {
    ar << 3.0f << INT(1) << CString(u"x") << INT(0) << 0.0 << 0.0 << 0.0 << 0.0 << INT(0) << 0.0 << 0.0;
    ar << INT(0x7FFFFFFF) << INT(0);
  });
  OwnedShapes loaded;
  plat::test::Loaded(huge, [&](CArchive& ar) {
    EXPECT_THROW(LoadShapeArray(CString(), loaded.shapes, &ar), CArchiveException);
  });
  EXPECT_EQ(loaded.shapes.GetSize(), 1);  // the record begun stays in the array

  // Negative counts leave the record without ends and points.
  const auto negative = plat::test::Stored([](CArchive& ar) {
    ar << CString(u"n") << INT(0) << 0.0 << 0.0 << 0.0 << 0.0 << INT(0) << 0.0 << 0.0 << INT(-1) << INT(5);
  });
  tagPointListParam record;
  plat::test::Loaded(negative, [&](CArchive& ar) { ReadShapeRecord(ar, record, 3.0f); });
  EXPECT_EQ(record.m_Ends.GetSize(), 0);
  EXPECT_TRUE(record.m_Points.IsEmpty());
}

TEST(ShapeThumbnail, DrawnFromTheBoxOfItsPointsWhenTheStoredBoxHasNoWidth) {
  plat::RecordingDC dc;
  auto shape = Shape(u"s", 0);
  shape->m_dMaxX = 0;  // equal min and max x: the points' box (0, 0)-(15, 10) counts
  const RECT rect{0, 0, 36, 26};  // inner (3, 3), 30 x 20
  DrawShapeThumbnail(rect, *shape, dc);
  EXPECT_EQ(rect.left + rect.top + rect.right + rect.bottom, 0 + 0 + 36 + 26);
  // Sub-path 0: the line (0,0)-(10,0); sub-path 1: the arc from (10,0) through (15,5) to (10,10).
  const std::vector<const plat::DrawRecord*> lines = dc.Find("LineTo");
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(CPoint(lines[0]->device[0]), CPoint(23, 3));
  EXPECT_EQ(CPoint(lines.back()->device[0]), CPoint(23, 23));
  EXPECT_EQ(lines[0]->penColor, COLORREF(0x00123456));

  // A sub-path starting beyond its end stops the drawing of the whole record.
  dc.ClearRecords();
  shape->m_Ends[0] = 3;
  shape->m_Ends[1] = 1;
  DrawShapeThumbnail(rect, *shape, dc);
  EXPECT_EQ(dc.Count("LineTo"), 2);  // the first sub-path (0..3) alone: two lines, its arc lacks its end
}

TEST(ShapeArrays, MovingHandsTheRecordsOver) {
  OwnedShapes to;
  OwnedShapes from;
  to.shapes.Add(Shape(u"old", 0).release());
  from.shapes.Add(Shape(u"new", 1).release());
  tagPointListParam* moved = from.shapes[0];
  MoveShapeArray(to.shapes, from.shapes);
  ASSERT_EQ(to.shapes.GetSize(), 1);
  EXPECT_EQ(to.shapes[0], moved);
  EXPECT_EQ(from.shapes.GetSize(), 0);
}

}  // namespace
}  // namespace kuv
