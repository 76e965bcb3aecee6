#include "kuv/geometry/fills/tatami_boundaries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/io/archive.h"
#include "platform/testkit/archive_bytes.h"
#include "platform/testkit/golden.h"

namespace kuv {
namespace {

using plat::test::ByteVector;
using plat::test::Bytes;
using plat::test::Loaded;
using plat::test::Stored;

constexpr double kCurrentVersion = 8.88;

// A boundary list that frees what it owns when the test ends.
struct Boundaries {
  TatamiBoundaryList list;
  Boundaries() = default;
  Boundaries(const Boundaries&) = delete;
  Boundaries& operator=(const Boundaries&) = delete;
  ~Boundaries() { ClearTatamiBoundaries(list); }

  tagTatamiBoundary& Add(std::initializer_list<std::pair<double, double>> points, INT shapeKind = 0, BYTE role = 0) {
    auto* boundary = new tagTatamiBoundary();
    list.Add(boundary);
    boundary->shapeKind = shapeKind;
    boundary->role = role;
    if (points.size() > 0) {
      boundary->points = new DesignPointList();
      for (auto [x, y] : points) {
        tagsu_dPOINT p;
        p.x = x;
        p.y = y;
        boundary->points->AddTail(p);
      }
    }
    return *boundary;
  }
};

tagBoundaryParm* MakeParm(bool withSub) {
  auto* parm = new tagBoundaryParm();
  parm->p1 = 11;
  parm->p2 = 12;
  parm->p3 = 0.5;
  parm->p4 = 1.0;
  parm->p5 = -2.0;
  parm->p6 = 0.5;
  parm->p7 = 17;
  parm->values[0] = 21;
  if (withSub) {
    parm->sub = new tagBoundarySubParm();
    parm->sub->s1 = 9;
    parm->sub->s6 = 5;
    parm->sub->s7 = 6;
  }
  return parm;
}

// One boundary using every field the newest layout stores.
void FillFullBoundary(Boundaries& b) {
  tagTatamiBoundary& boundary = b.Add({{1.0, -2.0}, {3.5, 4.25}}, kBoundaryRectangle, 3);
  boundary.flag = 4;
  boundary.points->GetHead().mark = 1;
  boundary.points->GetHead().kind = 2;
  boundary.points->GetHead().extra = 7;
  boundary.parm = MakeParm(true);
}

ByteVector Store(Boundaries& b, double version, BYTE owner = 0) {
  return Stored([&](CArchive& ar) { SerializeTatamiBoundaries(ar, b.list, owner, version); });
}

std::size_t Load(const ByteVector& bytes, Boundaries& b, double version, BYTE* owner = nullptr) {
  BYTE scratch = 0;
  return Loaded(bytes, [&](CArchive& ar) { SerializeTatamiBoundaries(ar, b.list, owner ? *owner : scratch, version); });
}

TEST(TatamiBoundaryArchive, NewestLayoutByteForByte) {
  Boundaries b;
  tagTatamiBoundary& boundary = b.Add({{1.0, -2.0}}, kBoundaryRectangle, 3);
  boundary.flag = 4;
  boundary.points->GetHead().mark = 1;
  boundary.points->GetHead().kind = 2;
  boundary.parm = MakeParm(true);

  const ByteVector expected = Bytes(
      "01000000 5A"                          // count, owner byte
      "01000000 02000000 03 04"              // n, shape kind, role, flag
      "000000000000F03F 00000000000000C0 01 02"  // x, y, flag, point kind
      "01 000000000000E03F 000000000000F03F 00000000000000C0 000000000000E03F"  // p3..p6
      "01 09 0000000000000040 9A9999999999C93F 9A9999999999C93F 01000000 05000000 06000000");
  EXPECT_BYTES_EQ(Store(b, kCurrentVersion, 0x5A), expected);
}

TEST(TatamiBoundaryArchive, EmptyListsPerLayout) {
  Boundaries b;
  EXPECT_BYTES_EQ(Store(b, kCurrentVersion, 0x33), Bytes("00000000 33"));
  EXPECT_BYTES_EQ(Store(b, 2.5, 0x33), Bytes("00000000"));
}

// What each layout holds, and what a reader of it fills in for the rest.
struct LayoutCase {
  double version;
  std::size_t bytes;
  bool kindsAndOwner;
  bool parameters;
  bool subRecord;
  bool flag;
};

TEST(TatamiBoundaryArchive, EveryLayoutRoundTripsWhatItHolds) {
  const LayoutCase cases[] = {
      {2.5, 44, false, false, false, false},  {2.839, 44, false, false, false, false},
      {2.84, 50, true, false, false, false},  {2.841, 83, true, true, false, false},
      {2.842, 83, true, true, false, false},  {2.844, 121, true, true, true, false},
      {2.86, 121, true, true, true, false},   {2.87, 122, true, true, true, true},
      {kCurrentVersion, 122, true, true, true, true},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.version);
    Boundaries source;
    FillFullBoundary(source);
    const ByteVector bytes = Store(source, c.version, 0x5A);
    EXPECT_EQ(bytes.size(), c.bytes);

    Boundaries loaded;
    BYTE owner = 0x11;
    ASSERT_EQ(Load(bytes, loaded, c.version, &owner), bytes.size());
    EXPECT_EQ(owner, c.kindsAndOwner ? 0x5A : 0x11);
    ASSERT_EQ(loaded.list.GetSize(), 1);
    const tagTatamiBoundary& got = *loaded.list[0];
    EXPECT_EQ(got.shapeKind, c.kindsAndOwner ? kBoundaryRectangle : 0);
    EXPECT_EQ(got.role, c.kindsAndOwner ? 3 : 0);
    EXPECT_EQ(got.flag, c.flag ? 4 : 0);
    ASSERT_TRUE(got.points);
    ASSERT_EQ(got.points->GetCount(), 2);
    const tagsu_dPOINT& first = got.points->GetHead();
    EXPECT_EQ(first.x, 1.0);
    EXPECT_EQ(first.y, -2.0);
    EXPECT_EQ(first.mark, 1);
    EXPECT_EQ(first.kind, 2);
    EXPECT_EQ(first.extra, 0) << "the third attribute byte is not stored";
    EXPECT_EQ(got.points->GetTail().y, 4.25);

    ASSERT_EQ(got.parm != nullptr, c.parameters);
    if (!got.parm) continue;
    EXPECT_EQ(got.parm->p3, 0.5);
    EXPECT_EQ(got.parm->p6, 0.5);
    EXPECT_EQ(got.parm->p1, 0) << "p1, p2, p7 and the values are not stored";
    EXPECT_EQ(got.parm->p7, 0);
    EXPECT_EQ(got.parm->values[0], 0);
    ASSERT_EQ(got.parm->sub != nullptr, c.subRecord);
    if (got.parm->sub) {
      EXPECT_EQ(got.parm->sub->s1, 9);
      EXPECT_EQ(got.parm->sub->s2, 2.0);
      EXPECT_EQ(got.parm->sub->s7, 6);
    }
    if (c.kindsAndOwner && c.subRecord) {
      EXPECT_TRUE(IsSameTatamiBoundaries(loaded.list, source.list));
    }
  }
}

TEST(TatamiBoundaryArchive, BoundaryWithoutPointsIsStoredWithCountZero) {
  for (const bool emptyList : {false, true}) {
    SCOPED_TRACE(emptyList ? "empty point list" : "no point list");
    Boundaries source;
    tagTatamiBoundary& boundary = source.Add({}, kBoundarySpiral, 1);
    if (emptyList) boundary.points = new DesignPointList();
    const ByteVector bytes = Store(source, kCurrentVersion);
    EXPECT_BYTES_EQ(bytes, Bytes("01000000 00  00000000 13000000 01 00  00"));

    Boundaries loaded;
    ASSERT_EQ(Load(bytes, loaded, kCurrentVersion), bytes.size());
    ASSERT_EQ(loaded.list.GetSize(), 1);
    EXPECT_EQ(loaded.list[0]->points, nullptr);
    EXPECT_EQ(loaded.list[0]->shapeKind, kBoundarySpiral);
  }
}

TEST(TatamiBoundaryArchive, LoadingReplacesTheListsBoundaries) {
  Boundaries source;
  source.Add({{5, 6}});
  const ByteVector bytes = Store(source, kCurrentVersion);
  Boundaries target;
  target.Add({{1, 1}});
  target.Add({{2, 2}});
  Load(bytes, target, kCurrentVersion);
  EXPECT_TRUE(IsSameTatamiBoundaries(target.list, source.list));
}

// Streams whose counts promise more than they hold. Built as raw fields, as a damaged file would have them.
struct DamagedCase {
  const char* name;
  double version;
  std::function<void(CArchive&)> write;
  INT_PTR boundariesKept;
};

TEST(TatamiBoundaryArchive, CountsBeyondTheStreamRaiseTheArchiveException) {
  const DamagedCase cases[] = {
      {"huge boundary count", kCurrentVersion, [](CArchive& ar) { ar << INT(0x7FFFFFFF) << BYTE(0); }, 0},
      {"negative boundary count", kCurrentVersion, [](CArchive& ar) { ar << INT(-1) << BYTE(0); }, 0},
      {"boundary count one too many", kCurrentVersion,
       [](CArchive& ar) {
         ar << INT(2) << BYTE(0);
         ar << INT(0) << INT(0) << BYTE(0) << BYTE(0) << BYTE(0);
       },
       0},
      {"huge point count", kCurrentVersion,
       [](CArchive& ar) {
         ar << INT(1) << BYTE(0) << INT(1000000000) << INT(0) << BYTE(0) << BYTE(0);
         ar << 1.0 << 2.0 << BYTE(0) << BYTE(0) << BYTE(0);
       },
       1},
      {"negative point count", kCurrentVersion,
       [](CArchive& ar) { ar << INT(1) << BYTE(0) << INT(-5) << INT(0) << BYTE(0) << BYTE(0) << BYTE(0); }, 1},
      {"old layout, second boundary's points", 2.5,
       [](CArchive& ar) {
         ar << INT(2) << INT(1) << 1.0 << 2.0 << BYTE(0) << BYTE(0);
         ar << INT(0x40000000) << 1.0;
       },
       2},
      {"stream ends inside the parameters", kCurrentVersion,
       [](CArchive& ar) { ar << INT(1) << BYTE(0) << INT(0) << INT(0) << BYTE(3) << BYTE(0) << BYTE(1) << 0.5; }, 1},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ByteVector bytes = Stored(c.write);
    Boundaries loaded;
    try {
      Load(bytes, loaded, c.version);
      ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_EQ(loaded.list.GetSize(), c.boundariesKept);
  }
  // The old-layout case keeps its complete first boundary.
  Boundaries loaded;
  EXPECT_THROW(Load(Stored(cases[5].write), loaded, 2.5), CArchiveException);
  ASSERT_EQ(loaded.list.GetSize(), 2);
  ASSERT_TRUE(loaded.list[0]->points);
  EXPECT_EQ(loaded.list[0]->points->GetHead().y, 2.0);
  EXPECT_EQ(loaded.list[1]->points, nullptr);
}

TEST(TatamiBoundaryArchive, EmptyStreamRaisesAfterClearingTheList) {
  Boundaries b;
  FillFullBoundary(b);
  BYTE owner = 0;
  double version = kCurrentVersion;
  CMemFile file;
  CArchive ar(&file, CArchive::load);
  EXPECT_THROW(SerializeTatamiBoundaries(ar, b.list, owner, version), CArchiveException);
  EXPECT_EQ(b.list.GetSize(), 0);
}

TEST(TatamiBoundaryComparison, IgnoresFlagsAndAttributeBytesOnly) {
  struct Change {
    const char* name;
    std::function<void(tagTatamiBoundary&)> apply;
    bool stillSame;
  };
  const Change changes[] = {
      {"flag", [](tagTatamiBoundary& b) { b.flag = 99; }, true},
      {"point bytes", [](tagTatamiBoundary& b) {
         b.points->GetHead().mark = 1;
         b.points->GetHead().kind = 4;
         b.points->GetHead().extra = 5;
       }, true},
      {"p1, p2, p7, values", [](tagTatamiBoundary& b) {
         b.parm->p1 = b.parm->p2 = b.parm->p7 = 123;
         b.parm->values[5] = 1;
       }, true},
      {"x", [](tagTatamiBoundary& b) { b.points->GetTail().x += 1e-12; }, false},
      {"shape kind", [](tagTatamiBoundary& b) { b.shapeKind = kBoundaryEllipse; }, false},
      {"role", [](tagTatamiBoundary& b) { b.role = 4; }, false},
      {"extra point", [](tagTatamiBoundary& b) { b.points->AddTail(b.points->GetTail()); }, false},
      {"empty point list", [](tagTatamiBoundary& b) { b.points->RemoveAll(); }, false},
      {"p4", [](tagTatamiBoundary& b) { b.parm->p4 = 0; }, false},
      {"s7", [](tagTatamiBoundary& b) { b.parm->sub->s7 = 0; }, false},
      {"no sub-record", [](tagTatamiBoundary& b) {
         delete b.parm->sub;
         b.parm->sub = nullptr;
       }, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Boundaries a, b;
    FillFullBoundary(a);
    FillFullBoundary(b);
    ASSERT_TRUE(IsSameTatamiBoundaries(a.list, b.list));
    change.apply(*b.list[0]);
    EXPECT_EQ(IsSameTatamiBoundaries(a.list, b.list), change.stillSame);
    EXPECT_EQ(IsSameTatamiBoundaries(b.list, a.list), change.stillSame);
  }
}

TEST(TatamiBoundaryComparison, CountsAndMissingRecords) {
  Boundaries empty1, empty2, one, noPoints, emptyPoints;
  EXPECT_TRUE(IsSameTatamiBoundaries(empty1.list, empty2.list));
  one.Add({{1, 2}});
  EXPECT_FALSE(IsSameTatamiBoundaries(empty1.list, one.list));
  noPoints.Add({});
  emptyPoints.Add({}).points = new DesignPointList();
  EXPECT_FALSE(IsSameTatamiBoundaries(noPoints.list, emptyPoints.list));
  Boundaries withParm;
  withParm.Add({}).parm = MakeParm(false);
  EXPECT_FALSE(IsSameTatamiBoundaries(noPoints.list, withParm.list));
}

TEST(TatamiBoundaryCopy, DeepCopyReplacesTheDestination) {
  Boundaries source, destination;
  FillFullBoundary(source);
  source.Add({}, 7, 1);
  destination.Add({{9, 9}}, 1, 1).parm = MakeParm(true);

  CopyTatamiBoundaries(destination.list, source.list);
  ASSERT_EQ(destination.list.GetSize(), 2);
  EXPECT_TRUE(IsSameTatamiBoundaries(destination.list, source.list));
  const tagTatamiBoundary& copy = *destination.list[0];
  EXPECT_NE(copy.points, source.list[0]->points);
  EXPECT_NE(copy.parm, source.list[0]->parm);
  EXPECT_NE(copy.parm->sub, source.list[0]->parm->sub);
  EXPECT_EQ(copy.flag, 4);
  EXPECT_EQ(copy.points->GetHead().extra, 7) << "points are copied whole";
  EXPECT_EQ(copy.parm->p1, 11);
  EXPECT_EQ(copy.parm->p2, 12);
  EXPECT_EQ(copy.parm->p7, 0) << "working fields are not copied";
  EXPECT_EQ(copy.parm->values[0], 0);
  EXPECT_EQ(destination.list[1]->points, nullptr);

  // Copying a list onto itself keeps it.
  CopyTatamiBoundaries(source.list, source.list);
  EXPECT_TRUE(IsSameTatamiBoundaries(destination.list, source.list));
}

TEST(TatamiBoundaryCopy, SingleCopyDropsWhatTheSourceLacks) {
  Boundaries source, destination;
  source.Add({}, 2, 3).parm = MakeParm(false);
  tagTatamiBoundary& target = destination.Add({{1, 1}, {2, 2}}, 5, 6);
  target.parm = MakeParm(true);
  target.parm->p7 = 55;

  CopyTatamiBoundary(target, *source.list[0]);
  EXPECT_EQ(target.points, nullptr);
  ASSERT_TRUE(target.parm);
  EXPECT_EQ(target.parm->sub, nullptr);
  EXPECT_EQ(target.parm->p7, 55) << "the destination keeps its working fields";
  EXPECT_TRUE(IsSameTatamiBoundaries(destination.list, source.list));

  Boundaries bare;
  bare.Add({});
  CopyTatamiBoundary(target, *bare.list[0]);
  EXPECT_EQ(target.parm, nullptr);
}

TEST(TatamiBoundaryClear, BorrowedBoundariesAreDroppedNotFreed) {
  Boundaries b;
  b.Add({{1, 2}}, 0, 1);
  tagTatamiBoundary& borrowed = b.Add({{3, 4}}, 0, kBorrowedBoundaryRole);
  ClearTatamiBoundaries(b.list);
  EXPECT_EQ(b.list.GetSize(), 0);
  // Still alive: its owner frees it.
  EXPECT_EQ(borrowed.points->GetHead().y, 4);
  delete borrowed.points;
  delete &borrowed;
}

// A borrowed role read from a file or copied names no other owner: the list made the boundary and frees it.
TEST(TatamiBoundaryClear, BorrowedRolesTheListMadeAreFreed) {
  Boundaries source;
  tagTatamiBoundary& borrowed = source.Add({{3, 4}}, 0, kBorrowedBoundaryRole + 2);
  EXPECT_FALSE(borrowed.madeByList);

  Boundaries copied, loaded;
  CopyTatamiBoundaries(copied.list, source.list);
  Load(Store(source, 8.88), loaded, 8.88);
  for (Boundaries* made : {&copied, &loaded}) {
    ASSERT_EQ(made->list.GetSize(), 1);
    EXPECT_EQ(made->list[0]->role, kBorrowedBoundaryRole + 2);
    EXPECT_TRUE(made->list[0]->madeByList);
  }
  // Made by the list, freed by it when cleared (the leak check of the sanitized build sees any left).
  ClearTatamiBoundaries(copied.list);
  ClearTatamiBoundaries(loaded.list);

  source.list.RemoveAll();
  delete borrowed.points;
  delete &borrowed;
}

// The polyline made from a boundary's points is copied with them and moves with them.
TEST(TatamiBoundaryCopy, ThePolylineFollowsItsPoints) {
  Boundaries source, destination;
  tagTatamiBoundary& curved = source.Add({{1, 2}}, kBoundaryEllipse);
  curved.flatPoints = new DesignPointList();
  for (double v : {2.0, 4.0}) {
    tagsu_dPOINT p;
    p.x = v - 1;
    p.y = v;
    curved.flatPoints->AddTail(p);
  }
  const tagTatamiBoundary& plain = source.Add({{1, 2}});
  tagTatamiBoundary& target = destination.Add({{9, 9}});
  target.flatPoints = new DesignPointList();

  CopyTatamiBoundary(target, curved);
  ASSERT_NE(target.flatPoints, nullptr);
  EXPECT_NE(target.flatPoints, curved.flatPoints);
  ASSERT_EQ(target.flatPoints->GetCount(), 2);
  EXPECT_EQ(target.flatPoints->GetTail().y, 4);
  CopyTatamiBoundary(target, plain);
  EXPECT_EQ(target.flatPoints, nullptr) << "a source without one drops the destination's";

  double dx = 10, dy = 20;
  OffsetTatamiBoundaries(dx, dy, source.list);
  EXPECT_EQ(curved.flatPoints->GetHead().x, 11);
  EXPECT_EQ(curved.flatPoints->GetTail().y, 24);
}

// Transforms on a boundary with the point (3, 4) in the box (0, 0)-(10, 20).
class TatamiBoundaryTransform : public ::testing::Test {
 protected:
  TatamiBoundaryTransform() {
    tagTatamiBoundary& boundary = b_.Add({{3, 4}});
    boundary.points->GetHead().mark = 1;
    boundary.points->GetHead().kind = 2;
    boundary.points->GetHead().extra = 5;
    box_.max.x = 10;
    box_.max.y = 20;
  }
  const tagsu_dPOINT& Point() const { return b_.list[0]->points->GetHead(); }
  void ExpectPoint(double x, double y) const {
    EXPECT_NEAR(Point().x, x, 1e-9);
    EXPECT_NEAR(Point().y, y, 1e-9);
    EXPECT_EQ(Point().mark, 1);
    EXPECT_EQ(Point().kind, 2);
    EXPECT_EQ(Point().extra, 5);
  }

  Boundaries b_;
  tagsu_dBOX box_;
};

TEST_F(TatamiBoundaryTransform, OffsetAndRotate) {
  double dx = 1.5, dy = -2;
  OffsetTatamiBoundaries(dx, dy, b_.list);
  ExpectPoint(4.5, 2);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);

  // A positive angle turns the point's direction about the centre downwards: (4.5, 2) - (1.5, 2) = (3, 0).
  double angle = std::acos(-1.0) / 2;
  RotateTatamiBoundaries(1.5, 2, angle, b_.list);
  ExpectPoint(1.5, -1);
  EXPECT_EQ(angle, 0);
}

TEST_F(TatamiBoundaryTransform, ScaleAboutTheHandlesOppositeSide) {
  // fx = 2, fy = 3: about x0 = 0 x becomes 6, about x1 = 10 it becomes -4; about y0 = 0 y becomes 12, about
  // y1 = 20 it becomes -28.
  const struct {
    INT handle;
    double x, y;
  } cases[] = {{-18, -4, 4}, {-17, -4, 12}, {-16, 3, 12}, {-15, 6, 12}, {-14, 6, 4},
               {-13, 6, -28}, {-12, 3, -28}, {-11, -4, -28}, {-10, 3, 4}, {-19, 3, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handle);
    b_.list[0]->points->GetHead().x = 3;
    b_.list[0]->points->GetHead().y = 4;
    INT handle = c.handle;
    ScaleTatamiBoundaries(box_, 2, 3, handle, b_.list);
    ExpectPoint(c.x, c.y);
    EXPECT_EQ(handle, 0);
  }
}

TEST_F(TatamiBoundaryTransform, ScaleWithOffsetAndShear) {
  const struct {
    bool shear;
    INT code;
    double x, y;
  } cases[] = {
      // Scale fx = 2, fy = 3 and subtract (1, 1).
      {false, -17, -5, 4}, {false, -15, 5, 11}, {false, -11, 3, -29}, {false, -18, 3, 4},
      // Shear k = 0.5 with anchor w = 8.
      {true, -18, 3, 0.5}, {true, -16, 5, 4}, {true, -14, 3, 6.5}, {true, -12, 5, 4}, {true, -17, 3, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    b_.list[0]->points->GetHead().x = 3;
    b_.list[0]->points->GetHead().y = 4;
    INT code = c.code;
    if (c.shear) {
      ShearTatamiBoundaries(0.5, 8, code, box_, b_.list);
    } else {
      double dx = 1, dy = 1;
      ScaleOffsetTatamiBoundaries(dx, dy, box_, 2, 3, code, b_.list);
      EXPECT_EQ(dx, 0);
      EXPECT_EQ(dy, 0);
    }
    ExpectPoint(c.x, c.y);
    EXPECT_EQ(code, 0);
  }
}

TEST(TatamiBoundaryTransforms, ResetTheirPendingValuesOnAnEmptyList) {
  TatamiBoundaryList empty;
  tagsu_dBOX box;
  double dx = 1, dy = 2, angle = 0.3;
  INT handle = -15, scaleCode = -17, shearCode = -18;
  OffsetTatamiBoundaries(dx, dy, empty);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  RotateTatamiBoundaries(0, 0, angle, empty);
  EXPECT_EQ(angle, 0);
  ScaleTatamiBoundaries(box, 2, 2, handle, empty);
  EXPECT_EQ(handle, 0);
  dx = 3;
  dy = 4;
  ScaleOffsetTatamiBoundaries(dx, dy, box, 2, 2, scaleCode, empty);
  EXPECT_EQ(scaleCode, 0);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  ShearTatamiBoundaries(1, 0, shearCode, box, empty);
  EXPECT_EQ(shearCode, 0);
}

}  // namespace
}  // namespace kuv
