// Tablet stroke records: the record format by version and type, type data replaced on a reload, and sizes from the
// file that the file cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "kuv/model/class_registry.h"
#include "kuv/model/tablet_stroke.h"
#include "platform/base/exceptions.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

// Little-endian bytes of a record, built field by field.
class RecordBytes {
 public:
  RecordBytes& I32(int v) { return Raw(&v, 4); }
  RecordBytes& U8(int v) {
    const BYTE b = BYTE(v);
    return Raw(&b, 1);
  }
  RecordBytes& Point(double x, double y, int kind, int state) { return Raw(&x, 8).Raw(&y, 8).U8(kind).U8(state); }
  RecordBytes& Head(int number, int type, int colour) { return I32(number).I32(type).U8(colour); }
  const std::string& Bytes() const { return bytes_; }

 private:
  RecordBytes& Raw(const void* p, size_t n) {
    bytes_.append(static_cast<const char*>(p), n);
    return *this;
  }
  std::string bytes_;
};

// Loads the bytes into `record` and answers how many bytes were left over.
size_t Load(CDrawObject_Wacom& record, const std::string& bytes, float version) {
  CMemFile file(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  record.LoadFromArchive(ar, &version);
  ar.Flush();
  return size_t(file.GetLength() - file.GetPosition());
}

TEST(TabletStroke, OptionalBytesFollowTheVersion) {
  // 4.0: closed byte, no type-data byte.
  CDrawObject_Wacom record;
  EXPECT_EQ(Load(record, RecordBytes().Head(7, 3, 2).U8(1).I32(1).Point(1.5, 2.5, 4, 1).Bytes(), 4.0f), 0u);
  EXPECT_EQ(record.Number, 7);
  EXPECT_EQ(record.Type, 3);
  EXPECT_EQ(record.ColorIndex, 2);
  EXPECT_TRUE(record.Closed);
  ASSERT_EQ(record.Stroke.GetCount(), 1);
  const tagsu_dPOINT& p = record.Stroke.GetHead();
  EXPECT_EQ(p.x, 1.5);
  EXPECT_EQ(p.y, 2.5);
  EXPECT_EQ(p.kind, 4);
  EXPECT_EQ(p.mark, 1);
  EXPECT_EQ(p.extra, 0);

  // 2.0: neither.
  CDrawObject_Wacom old;
  EXPECT_EQ(Load(old, RecordBytes().Head(1, 3, 0).I32(0).Bytes(), 2.0f), 0u);
  EXPECT_FALSE(old.Closed);
  EXPECT_TRUE(old.Stroke.IsEmpty());
}

TEST(TabletStroke, PictureRowsArePaddedToFourBytes) {
  CDrawObject_Wacom record;
  RecordBytes bytes;
  bytes.Head(1, kStrokePicture, 0).U8(1).I32(1).I32(3);
  for (int i = 0; i < 12; ++i) bytes.U8(i);
  bytes.U8(0).I32(0);
  EXPECT_EQ(Load(record, bytes.Bytes(), 5.0f), 0u);
  ASSERT_NE(record.Picture(), nullptr);
  EXPECT_EQ(record.Picture()->Pixels[11], 11);
}

TEST(TabletStroke, TwoEmptyEdgesStillReadBothCounts) {
  CDrawObject_Wacom record;
  EXPECT_EQ(Load(record, RecordBytes().Head(1, kStrokeTwoEdges, 0).U8(1).I32(0).I32(0).U8(0).I32(0).Bytes(), 5.0f),
            0u);
  ASSERT_NE(record.Edges(), nullptr);
  EXPECT_TRUE(record.Edges()->First.IsEmpty());
}

TEST(TabletStroke, ContoursBecomeOneListEach) {
  CDrawObject_Wacom record;
  const std::string bytes = RecordBytes()
                                .Head(1, kStrokeContours, 0)
                                .U8(1)
                                .I32(2)
                                .I32(1)
                                .Point(1, 1, 0, 0)
                                .I32(2)
                                .Point(2, 2, 0, 0)
                                .Point(3, 3, 0, 0)
                                .U8(0)
                                .I32(0)
                                .Bytes();
  Load(record, bytes, 5.0f);
  ASSERT_NE(record.Contours(), nullptr);
  ASSERT_EQ(record.Contours()->size(), 2u);
  EXPECT_EQ((*record.Contours())[1]->GetTail().x, 3);
}

TEST(TabletStroke, ASecondRecordReplacesTheTypeDataAndStroke) {
  CDrawObject_Wacom record;
  Load(record, RecordBytes().Head(1, kStrokeTwoEdges, 0).U8(1).I32(0).I32(0).U8(0).I32(1).Point(1, 1, 0, 0).Bytes(),
       5.0f);
  ASSERT_NE(record.Edges(), nullptr);
  Load(record, RecordBytes().Head(2, kStrokePicture, 0).U8(0).U8(0).I32(0).Bytes(), 5.0f);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(record.TypeData));
  EXPECT_TRUE(record.Stroke.IsEmpty());
  // Below 5.0 the old data goes too.
  Load(record, RecordBytes().Head(1, kStrokeTwoEdges, 0).U8(1).I32(0).I32(0).U8(0).I32(0).Bytes(), 5.0f);
  Load(record, RecordBytes().Head(1, 1, 0).U8(0).I32(0).Bytes(), 4.0f);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(record.TypeData));
}

TEST(TabletStroke, PictureSizesTheFileCannotHoldRaiseEndOfFile) {
  for (int height : {-1, 1 << 30}) {
    CDrawObject_Wacom record;
    RecordBytes bytes;
    bytes.Head(1, kStrokePicture, 0).U8(1).I32(1).I32(height);
    for (int i = 0; i < 64; ++i) bytes.U8(0);
    try {
      Load(record, bytes.Bytes(), 5.0f);
      ADD_FAILURE() << height;
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << height;
    }
  }
  CDrawObject_Wacom wide;
  EXPECT_THROW(Load(wide, RecordBytes().Head(1, kStrokePicture, 0).U8(1).I32(0x7FFFFFFF).I32(0x7FFFFFFF).Bytes(), 5.0f),
               CArchiveException);
}

TEST(TabletStroke, AShortRecordRaisesEndOfFile) {
  CDrawObject_Wacom record;
  EXPECT_THROW(Load(record, RecordBytes().Head(1, 1, 0).U8(0).I32(3).Point(0, 0, 0, 0).Bytes(), 3.0f),
               CArchiveException);
}

TEST(TabletStroke, IsCreatedByItsClassName) {
  RegisterClasses();
  const CRuntimeClass* cls = CRuntimeClass::FromName("CDrawObject_Wacom");
  ASSERT_NE(cls, nullptr);
  std::unique_ptr<CObject> object(cls->CreateObject());
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDrawObject_Wacom)));
}

}  // namespace
}  // namespace kuv
