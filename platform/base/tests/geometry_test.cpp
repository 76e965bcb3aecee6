#include "platform/base/geometry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void ExpectRect(const RECT& r, int l, int t, int rt, int b) {
  EXPECT_EQ(r.left, l);
  EXPECT_EQ(r.top, t);
  EXPECT_EQ(r.right, rt);
  EXPECT_EQ(r.bottom, b);
}

TEST(Geometry, LayoutMatchesStoredRecords) {
  const CRect r(1, -2, 3, 0x12345678);
  LONG raw[4];
  static_assert(sizeof raw == sizeof r);
  std::memcpy(raw, &r, sizeof raw);
  EXPECT_EQ(raw[0], 1);
  EXPECT_EQ(raw[1], -2);
  EXPECT_EQ(raw[2], 3);
  EXPECT_EQ(raw[3], 0x12345678);
}

TEST(Geometry, PackedPointAndSizeAreSignedWords) {
  const CPoint p(DWORD(0xFFFE0005));
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(p.y, -2);
  const CSize s(DWORD(0x0003FFFF));
  EXPECT_EQ(s.cx, -1);
  EXPECT_EQ(s.cy, 3);
}

TEST(Geometry, PointAndSizeArithmetic) {
  CPoint p(10, 20);
  const CSize s(3, 4);
  EXPECT_EQ(p + s, CPoint(13, 24));
  EXPECT_EQ(p - s, CPoint(7, 16));
  EXPECT_EQ(p - CPoint(4, 5), CSize(6, 15));  // point - point is a size
  EXPECT_EQ(-p, CPoint(-10, -20));
  EXPECT_EQ(-s, CSize(-3, -4));
  EXPECT_EQ(s + CPoint(1, 1), CPoint(4, 5));
  p += s;
  EXPECT_EQ(p, CPoint(13, 24));
  p -= CPoint(13, 24);
  EXPECT_EQ(p, CPoint(0, 0));
  p.Offset(-1, 2);
  EXPECT_NE(p, CPoint(0, 0));
  EXPECT_EQ(p, CPoint(-1, 2));
  const CRect box(0, 0, 2, 2);
  EXPECT_EQ(p + box, CRect(-1, 2, 1, 4));  // offsets the rectangle
}

TEST(Geometry, ConstructionAndAccessors) {
  const CRect a(CPoint(2, 3), CSize(10, 20));
  ExpectRect(a, 2, 3, 12, 23);
  const CRect b(CPoint(2, 3), CPoint(12, 23));
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.Width(), 10);
  EXPECT_EQ(a.Height(), 20);
  EXPECT_EQ(a.Size(), CSize(10, 20));
  EXPECT_EQ(a.TopLeft(), CPoint(2, 3));
  EXPECT_EQ(a.BottomRight(), CPoint(12, 23));
  EXPECT_EQ(a.CenterPoint(), CPoint(7, 13));
  EXPECT_EQ(CRect(-5, -5, 0, 0).CenterPoint(), CPoint(-2, -2));  // integer division rounds toward zero
}

TEST(Geometry, EmptyIsNoAreaNullIsAllZero) {
  struct Case {
    CRect r;
    bool empty, null;
  } cases[] = {
      {CRect(0, 0, 0, 0), true, true},     {CRect(5, 5, 5, 10), true, false}, {CRect(5, 5, 10, 5), true, false},
      {CRect(10, 0, 0, 10), true, false},  {CRect(0, 0, 1, 1), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bool(c.r.IsRectEmpty()), c.empty) << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
    EXPECT_EQ(bool(IsRectEmpty(&c.r)), c.empty);
    EXPECT_EQ(bool(c.r.IsRectNull()), c.null);
  }
}

TEST(Geometry, NormalizeSwapsInvertedEdges) {
  CRect r(10, 20, 0, 5);
  EXPECT_TRUE(r.IsRectEmpty());
  r.NormalizeRect();
  ExpectRect(r, 0, 5, 10, 20);
  EXPECT_FALSE(r.IsRectEmpty());
}

TEST(Geometry, PtInRectExcludesRightAndBottomEdges) {
  const CRect r(0, 0, 10, 5);
  struct Case {
    int x, y;
    bool in;
  } cases[] = {{0, 0, true},   {9, 4, true},  {10, 0, false}, {0, 5, false},
               {-1, 2, false}, {5, -1, false}, {9, 5, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(bool(r.PtInRect(CPoint(c.x, c.y))), c.in) << c.x << "," << c.y;
    EXPECT_EQ(bool(PtInRect(&r, POINT{c.x, c.y})), c.in);
  }
  EXPECT_FALSE(CRect(0, 0, 0, 0).PtInRect(CPoint(0, 0)));
}

TEST(Geometry, IntersectGivesZeroRectWhenNothingIsShared) {
  RECT out{1, 2, 3, 4};
  const RECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, touching{10, 0, 20, 10}, empty{3, 3, 3, 8};
  EXPECT_TRUE(IntersectRect(&out, &a, &b));
  ExpectRect(out, 5, 5, 10, 10);
  EXPECT_FALSE(IntersectRect(&out, &a, &touching));  // sharing an excluded edge is not overlap
  ExpectRect(out, 0, 0, 0, 0);
  out = RECT{1, 2, 3, 4};
  EXPECT_FALSE(IntersectRect(&out, &a, &empty));  // an empty input inside `a` still gives nothing
  ExpectRect(out, 0, 0, 0, 0);
  EXPECT_EQ(CRect(a) & CRect(b), CRect(5, 5, 10, 10));
  CRect c(a);
  c &= touching;
  EXPECT_TRUE(c.IsRectNull());
}

TEST(Geometry, UnionIgnoresEmptyInputs) {
  RECT out{};
  const RECT a{0, 0, 10, 10}, far{20, 30, 25, 35}, emptyFar{-100, -100, -100, 50};
  EXPECT_TRUE(UnionRect(&out, &a, &far));
  ExpectRect(out, 0, 0, 25, 35);
  EXPECT_TRUE(UnionRect(&out, &emptyFar, &a));
  ExpectRect(out, 0, 0, 10, 10);
  out = RECT{1, 1, 2, 2};
  EXPECT_FALSE(UnionRect(&out, &emptyFar, &emptyFar));
  ExpectRect(out, 0, 0, 0, 0);
  CRect u(emptyFar);
  u |= a;
  EXPECT_EQ(u, CRect(a));
}

TEST(Geometry, SubtractShrinksOnlyByFullStrips) {
  const CRect base(0, 0, 10, 10);
  struct Case {
    CRect cut, want;
    bool nonEmpty;
  } cases[] = {
      {CRect(-5, -5, 4, 15), CRect(4, 0, 10, 10), true},    // left strip
      {CRect(6, -1, 20, 11), CRect(0, 0, 6, 10), true},     // right strip
      {CRect(-1, 7, 11, 20), CRect(0, 0, 10, 7), true},     // bottom strip
      {CRect(2, 2, 5, 5), base, true},                      // hole: not a rectangle, unchanged
      {CRect(2, -1, 5, 11), base, true},                    // middle strip: unchanged
      {CRect(-1, -1, 11, 11), CRect(0, 0, 0, 0), false},    // all of it
      {CRect(20, 20, 30, 30), base, true},                  // disjoint
  };
  for (const Case& c : cases) {
    CRect out;
    EXPECT_EQ(bool(out.SubtractRect(&base, &c.cut)), c.nonEmpty);
    EXPECT_EQ(out, c.want) << c.cut.left << "," << c.cut.top;
  }
}

TEST(Geometry, InflateDeflateOffsetMove) {
  CRect r(10, 10, 20, 20);
  r.InflateRect(1, 2);
  EXPECT_EQ(r, CRect(9, 8, 21, 22));
  r.DeflateRect(CSize(1, 2));
  EXPECT_EQ(r, CRect(10, 10, 20, 20));
  r.InflateRect(1, 2, 3, 4);
  EXPECT_EQ(r, CRect(9, 8, 23, 24));
  const RECT margins{1, 2, 3, 4};
  r.DeflateRect(&margins);
  EXPECT_EQ(r, CRect(10, 10, 20, 20));
  EXPECT_EQ(r + &margins, CRect(9, 8, 23, 24));
  EXPECT_EQ(r + CPoint(5, -5), CRect(15, 5, 25, 15));
  EXPECT_EQ(r - CSize(5, 5), CRect(5, 5, 15, 15));
  r.OffsetRect(CSize(-10, 0));
  EXPECT_EQ(r, CRect(0, 10, 10, 20));
  r.MoveToXY(100, 200);
  EXPECT_EQ(r, CRect(100, 200, 110, 210));
  r.MoveToY(-5);
  EXPECT_EQ(r, CRect(100, -5, 110, 5));

  RECT plain{0, 0, 4, 4};
  InflateRect(&plain, -1, -1);
  OffsetRect(&plain, 2, 3);
  ExpectRect(plain, 3, 4, 5, 6);
  const RECT expected{3, 4, 5, 6};
  EXPECT_TRUE(EqualRect(&plain, &expected));
  SetRect(&plain, 7, 8, 9, 10);
  ExpectRect(plain, 7, 8, 9, 10);
}

}  // namespace
