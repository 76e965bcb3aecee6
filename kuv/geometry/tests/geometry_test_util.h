// Building design points, contours and scan lines in the geometry tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"
#include "platform/testkit/testkit.h"

namespace kuv {

inline void PrintTo(const tagsu_dPOINT& p, std::ostream* os) {
  *os << "(" << p.x << "," << p.y << " mark " << int(p.mark) << " kind " << int(p.kind) << ")";
}

namespace test {

struct XY {
  double x, y;
};

inline tagsu_dPOINT Pt(double x, double y, BYTE kind = 0, BYTE mark = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  p.mark = mark;
  return p;
}

// Points with their kinds and marks, as written.
inline DesignPointList Outline(std::initializer_list<tagsu_dPOINT> points) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  return list;
}

inline DesignPointList Polyline(std::initializer_list<XY> points) {
  DesignPointList list;
  for (const XY& p : points) list.AddTail(Pt(p.x, p.y));
  return list;
}

// A design point given with its kind, for paths written out in tests.
struct KindedPoint {
  double x, y;
  BYTE kind;
};

inline DesignPointList PathOf(std::initializer_list<KindedPoint> points) {
  DesignPointList path;
  for (const KindedPoint& p : points) path.AddTail(Pt(p.x, p.y, p.kind));
  return path;
}

// The polygon with its first point repeated at the end, as the fill closes its contours.
inline DesignPointList Closed(std::initializer_list<XY> points) {
  DesignPointList list = Polyline(points);
  list.AddTail(list.GetHead());
  return list;
}

// A long horizontal base line through the whole test region.
inline DesignPointList BaseLine(double y) { return Polyline({{-1000, y}, {1000, y}}); }

inline std::vector<const tagsu_dPOINT*> PointersOf(const DesignPointList& list) {
  std::vector<const tagsu_dPOINT*> pointers;
  for (const tagsu_dPOINT& p : list) pointers.push_back(&p);
  return pointers;
}

template <class List>
std::vector<typename List::value_type> Items(const List& list) {
  return std::vector<typename List::value_type>(list.begin(), list.end());
}

// The path holds exactly these points and kinds (coordinates to 1e-9).
inline void ExpectPath(const DesignPointList& got, const std::vector<KindedPoint>& want) {
  const std::vector<tagsu_dPOINT> points = Items(got);
  ASSERT_EQ(points.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(points[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(points[i].y, want[i].y, 1e-9) << i;
    EXPECT_EQ(points[i].kind, want[i].kind) << i;
  }
}

template <class T>
plat::test::ByteVector Store(T& container) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    container.Serialize(ar);
    ar.Close();
  }
  plat::test::ByteVector bytes(std::size_t(file.GetLength()));
  file.SeekToBegin();
  file.Read(bytes.data(), UINT(bytes.size()));
  return bytes;
}

template <class T>
void Load(const plat::test::ByteVector& bytes, T& container) {
  CMemFile file;
  file.Write(bytes.data(), UINT(bytes.size()));
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  container.Serialize(ar);
}

}  // namespace test
}  // namespace kuv
