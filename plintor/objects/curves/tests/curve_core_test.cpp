#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/io/file.h"
#include "platform/testkit/archive_bytes.h"
#include "platform/testkit/golden.h"
#include "plintor/base/progress.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/curves/tests/curve_fixture.h"
#include "plintor/objects/object_classes.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;
using test::Fill;
using test::PointsOf;
using test::TypesOf;

Bytes StoredCurve(CCurve& curve) {
  return Stored([&](CArchive& ar) { curve.Serialize(ar); });
}

// The closed triangle of the stored-layout example, second point selected.
void MakeStoredTriangle(CCurve& curve) {
  Fill(curve, {{0, 0}, {100, 0}, {50, 80}, {0, 0}});
  curve.m_byClosed = 1;
  POSITION second = curve.m_points.FindIndex(1);
  curve.m_points.GetAt(second).SetSelected(1);
  curve.m_head.m_rcBound = RECT{0, 0, 100, 80};
}

TEST(CurveArchive, StoresTheCurrentLayoutByteForByteAndLoadsItBack) {
  CCurve curve;
  MakeStoredTriangle(curve);
  ResetProgressCount(2);
  const Bytes bytes = StoredCurve(curve);
  EXPECT_EQ(g_nProgressCount, 1);

  const Bytes attr = Stored([&](CArchive& ar) { SerializeObjectAttr(ar, curve.m_attr); });
  const size_t tail = 4 + 4 + 56 + attr.size();
  ASSERT_EQ(bytes.size(), tail + 4 + 48);
  EXPECT_BYTES_EQ(Bytes(bytes.begin(), bytes.begin() + 12), plat::test::Bytes("01000000 00000000 04000000"));
  EXPECT_BYTES_EQ(Bytes(bytes.begin() + 64, bytes.begin() + tail), attr);
  EXPECT_BYTES_EQ(Bytes(bytes.begin() + tail, bytes.end()), plat::test::Bytes("01 00 0400"
                                                                                "00000000 00000000 00 00 00 00"
                                                                                "64000000 00000000 00 00 01 00"
                                                                                "32000000 50000000 00 00 00 00"
                                                                                "00000000 00000000 00 00 00 00"));

  CCurve back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), bytes.size());
  EXPECT_EQ(g_nProgressCount, 2);
  EXPECT_BYTES_EQ(StoredCurve(back), bytes);
  EXPECT_EQ(back.m_points.GetAt(back.m_points.FindIndex(1)).bySelected, 1);
  EXPECT_EQ(back.m_byClosed, 1);
  EXPECT_EQ(back.m_head.m_nKind, OBJKIND_CURVE);
}

TEST(CurveArchive, CountsOfFFFFAndMoreTakeTheLongForm) {
  CCurve curve;
  for (int i = 0; i < 70000; ++i) curve.m_points.AddTail(CCurvePoint(i, -i, NODE_STRAIGHT, 0));
  const Bytes bytes = StoredCurve(curve);
  const size_t count = bytes.size() - 70000 * 12 - 6;
  EXPECT_EQ(At<uint16_t>(bytes, count), 0xFFFF);
  EXPECT_EQ(At<uint32_t>(bytes, count + 2), 70000u);

  CCurve back;
  Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  ASSERT_EQ(back.m_points.GetCount(), 70000);
  EXPECT_EQ(back.m_points.GetTail().y, -69999);

  CCurve empty;
  const Bytes none = StoredCurve(empty);
  EXPECT_EQ(At<uint16_t>(none, none.size() - 2), 0);  // the count word ends the record
}

TEST(CurveArchive, VersionZeroHasNoLinkByteAndUnknownVersionsStopTheLoad) {
  CCurve curve;
  MakeStoredTriangle(curve);
  curve.m_byLinkLine = 1;
  Bytes bytes = StoredCurve(curve);
  const size_t link = bytes.size() - 48 - 2 - 1;
  ASSERT_EQ(bytes[link], 1);
  Bytes old = bytes;
  old.erase(old.begin() + static_cast<long>(link));
  Put<int32_t>(old, 0, 0);

  CCurve back;
  back.m_byLinkLine = 7;
  EXPECT_EQ(Loaded(old, [&](CArchive& ar) { EXPECT_EQ(back.SerializeCurvePart(ar), 0); }), old.size());
  EXPECT_EQ(back.m_byLinkLine, 7);  // the old layout leaves the byte as constructed
  CCurve fresh;
  Loaded(old, [&](CArchive& ar) { fresh.Serialize(ar); });
  EXPECT_EQ(fresh.m_byLinkLine, 0);
  EXPECT_EQ(PointsOf(fresh), PointsOf(curve));

  Put<int32_t>(bytes, 0, 2);
  CCurve refused;
  ExpectUnknownVersion(bytes, [&](CArchive& ar) { refused.Serialize(ar); }, u"CCurve", 2);
  EXPECT_TRUE(refused.m_points.IsEmpty());
}

TEST(CurveArchive, ClassesAreStoredUnderTheirNames) {
  RegisterObjectClasses();
  EXPECT_STREQ(RUNTIME_CLASS(CCurve)->m_lpszClassName, "CCurve");
  EXPECT_EQ(RUNTIME_CLASS(CPolyLine)->m_wSchema, VERSIONABLE_SCHEMA);
  EXPECT_EQ(CRuntimeClass::FromName("CPolyLine"), RUNTIME_CLASS(CPolyLine));

  CPolyLine polyline;
  Fill(polyline, {{1, 2}, {3, 4}});
  polyline.m_cVertexType = POLYLINE_VERTEX_STRIDE;
  const Bytes bytes = Stored([&](CArchive& ar) { ar.WriteObject(&polyline); });
  CObject* loaded = nullptr;
  Loaded(bytes, [&](CArchive& ar) { loaded = ar.ReadObject(nullptr); });
  auto* back = DYNAMIC_DOWNCAST(CPolyLine, loaded);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_cVertexType, POLYLINE_VERTEX_STRIDE);
  EXPECT_EQ(PointsOf(*back), PointsOf(polyline));
  delete loaded;
}

// ---- plain byte stream ----

Bytes Written(CCurve& curve, int& result) {
  std::vector<BYTE> memory(256);
  tagENGINE_EXIT exit;
  CWorkMemPool pool(memory.data(), static_cast<int>(memory.size()), &exit);
  result = curve.WriteToStream(pool);
  return Bytes(memory.data(), pool.GetLowPtr());
}

int ReadBack(CCurve& curve, const Bytes& bytes) {
  CMemFile file;
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.SeekToBegin();
  return curve.ReadFromStream(file);
}

TEST(CurveStream, WritesYNegatedAndReadsItBackAsStored) {
  CCurve curve;
  Fill(curve, {{100, -50}, {0, 0, NODE_SPLINE}, {-30, 25}});
  int result = 0;
  const Bytes bytes = Written(curve, result);
  EXPECT_EQ(result, 1);
  EXPECT_BYTES_EQ(bytes, plat::test::Bytes("04000000 03000000 64000000 32000000 00 00000000 00000000 01"
                                           "E2FFFFFF E7FFFFFF 00"));

  CCurve back;
  back.m_nEditMode = 1;
  const Bytes afterKind(bytes.begin() + 4, bytes.end());
  EXPECT_EQ(ReadBack(back, afterKind), 1);
  EXPECT_EQ(PointsOf(back), (std::vector<CPoint>{{100, 50}, {0, 0}, {-30, -25}}));
  EXPECT_EQ(TypesOf(back), (std::vector<BYTE>{0, 1, 0}));
  EXPECT_EQ(back.m_nEditMode, 0);

  // A short read keeps what it read and does not normalise it.
  CCurve part;
  part.m_nEditMode = 1;
  EXPECT_EQ(ReadBack(part, Bytes(afterKind.begin(), afterKind.end() - 3)), 0);
  EXPECT_EQ(TypesOf(part), (std::vector<BYTE>{0, 1}));
  EXPECT_EQ(part.m_nEditMode, 1);

  CCurve empty;
  EXPECT_TRUE(Written(empty, result).empty());
  EXPECT_EQ(result, 0);
}

// ---- copying, joining and closing ----

TEST(CurveCopy, ARangeFromAPointToItselfWalksRoundOnce) {
  CCurve src;
  Fill(src, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  src.m_byClosed = 1;
  src.m_head.m_nKind = 8;
  CCurve copy;
  const POSITION p = src.m_points.FindIndex(2);
  copy.CopyRangeFrom(&src, p, p, FALSE);
  EXPECT_EQ(PointsOf(copy), (std::vector<CPoint>{{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}}));
  EXPECT_EQ(copy.m_head.m_nKind, 8);
  EXPECT_EQ(copy.m_byClosed, 1);

  // Backwards, over the head: a part of a closed curve is open.
  copy.CopyRangeFrom(&src, src.m_points.FindIndex(1), src.m_points.FindIndex(2), TRUE);
  EXPECT_EQ(PointsOf(copy), (std::vector<CPoint>{{10, 0}, {0, 0}, {0, 10}, {10, 10}}));
  copy.CopyRangeFrom(&src, src.m_points.FindIndex(1), src.m_points.FindIndex(2), FALSE);
  EXPECT_EQ(PointsOf(copy), (std::vector<CPoint>{{10, 0}, {10, 10}}));
  EXPECT_EQ(copy.m_byClosed, 0);
}

TEST(CurveCopy, JoiningKeepsOneSeamPointOrMovesTheSecondPart) {
  CCurve a;
  Fill(a, {{0, 0}, {100, 0}});
  CCurve b;
  Fill(b, {{100, 0}, {100, 100}});
  CCurve joined(&a, &b, 0, FALSE, FALSE);
  EXPECT_EQ(PointsOf(joined), (std::vector<CPoint>{{0, 0}, {100, 0}, {100, 100}}));
  EXPECT_EQ(PointsOf(b), (std::vector<CPoint>{{100, 100}}));  // the seam point left the second object

  CCurve c;
  Fill(c, {{200, 50}, {200, 150}, {300, 150}});
  CCurve moved(&a, &c, 2, TRUE, TRUE);  // c from tail to head, its tail moved onto a's last point
  EXPECT_EQ(PointsOf(moved), (std::vector<CPoint>{{0, 0}, {100, 0}, {0, 0}, {0, -100}, {0, 0}}));
  EXPECT_EQ(moved.m_byClosed, 1);
  EXPECT_EQ(PointsOf(c), (std::vector<CPoint>{{200, 50}, {200, 150}}));

  // Different types at the seam: both points stay.
  CCurve d;
  Fill(d, {{100, 0, NODE_SPLINE}, {50, 50}});
  CCurve kept(&a, &d, 0, FALSE, FALSE);
  EXPECT_EQ(kept.m_points.GetCount(), 4);
}

TEST(CurveCopy, ClosingAndCloning) {
  CCurve two;
  Fill(two, {{0, 0}, {10, 0}});
  two.CloseCurve(nullptr);
  EXPECT_EQ(PointsOf(two), (std::vector<CPoint>{{0, 0}, {10, 0}, {0, 0}}));
  EXPECT_EQ(two.m_byClosed, 1);

  CCurve joinedEnds;
  Fill(joinedEnds, {{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  joinedEnds.CloseCurve(nullptr);
  EXPECT_EQ(joinedEnds.m_points.GetCount(), 4);

  CCurve one;
  Fill(one, {{5, 5}});
  one.CloseCurve(nullptr);
  EXPECT_EQ(one.m_byClosed, 0);

  CPolyLine polyline;
  Fill(polyline, {{1, 1}, {2, 2}});
  polyline.m_byLinkLine = 1;
  CCurve* clone = CCurve::Clone(&polyline);
  EXPECT_EQ(clone->GetRuntimeClass(), RUNTIME_CLASS(CCurve));
  EXPECT_EQ(clone->m_head.m_nKind, OBJKIND_POLYLINE);
  EXPECT_EQ(clone->m_byLinkLine, 1);
  EXPECT_EQ(PointsOf(*clone), PointsOf(polyline));
  delete clone;
}

TEST(CurveCopy, ReversingKeepsEachPointsBytes) {
  CCurve curve;
  Fill(curve, {{0, 0}, {1, 1, NODE_ARC}, {2, 0}});
  curve.m_points.GetHead().byFlags = 1;
  curve.ReverseDirection();
  EXPECT_EQ(PointsOf(curve), (std::vector<CPoint>{{2, 0}, {1, 1}, {0, 0}}));
  EXPECT_EQ(curve.m_points.GetTail().byFlags, 1);
  EXPECT_EQ(TypesOf(curve), (std::vector<BYTE>{0, NODE_ARC, 0}));
}

}  // namespace
}  // namespace plintor
