// Integer geometry with the class library's rules: 32-bit fields (files store POINT as 8 bytes, RECT as 16),
// rectangles that exclude their right and bottom edges, "empty" meaning no area and "null" meaning all zero.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/base/types.h"

struct POINT {
  LONG x;
  LONG y;
};

struct SIZE {
  LONG cx;
  LONG cy;
};

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

using LPPOINT = POINT*;
using LPSIZE = SIZE*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

static_assert(sizeof(POINT) == 8 && sizeof(SIZE) == 8 && sizeof(RECT) == 16);

// ---- The API functions on plain rectangles ----

constexpr BOOL SetRect(RECT* r, int left, int top, int right, int bottom) {
  if (!r) return FALSE;
  *r = RECT{left, top, right, bottom};
  return TRUE;
}

constexpr BOOL SetRectEmpty(RECT* r) { return SetRect(r, 0, 0, 0, 0); }

constexpr BOOL CopyRect(RECT* dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

// No area: a zero or negative width or height (a null pointer counts as empty).
constexpr BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

constexpr BOOL EqualRect(const RECT* a, const RECT* b) {
  if (!a || !b) return FALSE;
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

// Left and top edges belong to the rectangle, right and bottom do not.
constexpr BOOL PtInRect(const RECT* r, POINT p) {
  return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

constexpr BOOL InflateRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  r->left -= dx;
  r->top -= dy;
  r->right += dx;
  r->bottom += dy;
  return TRUE;
}

constexpr BOOL OffsetRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  r->left += dx;
  r->top += dy;
  r->right += dx;
  r->bottom += dy;
  return TRUE;
}

// The common part; when there is none (or either input is empty) the result is all zero and FALSE.
constexpr BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst) return FALSE;
  if (IsRectEmpty(a) || IsRectEmpty(b)) {
    SetRectEmpty(dst);
    return FALSE;
  }
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    SetRectEmpty(dst);
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

// The bounding box; an empty input does not widen it. Both empty: all zero and FALSE.
constexpr BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst) return FALSE;
  const bool aEmpty = IsRectEmpty(a), bEmpty = IsRectEmpty(b);
  if (aEmpty && bEmpty) {
    SetRectEmpty(dst);
    return FALSE;
  }
  if (aEmpty) {
    *dst = *b;
  } else if (bEmpty) {
    *dst = *a;
  } else {
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return TRUE;
}

// `a` less `b`, shrunk only when `b` takes off a full-width or full-height strip at one end; otherwise `a` whole
// (a rectangle cannot describe the rest). Answers FALSE when nothing is left.
constexpr BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst) return FALSE;
  if (IsRectEmpty(a)) {
    SetRectEmpty(dst);
    return FALSE;
  }
  RECT r = *a;
  RECT cut{};
  if (b && IntersectRect(&cut, a, b)) {
    if (EqualRect(&cut, a)) {
      SetRectEmpty(dst);
      return FALSE;
    }
    if (cut.top == r.top && cut.bottom == r.bottom) {
      if (cut.left == r.left)
        r.left = cut.right;
      else if (cut.right == r.right)
        r.right = cut.left;
    } else if (cut.left == r.left && cut.right == r.right) {
      if (cut.top == r.top)
        r.top = cut.bottom;
      else if (cut.bottom == r.bottom)
        r.bottom = cut.top;
    }
  }
  *dst = r;
  return TRUE;
}

class CPoint;
class CSize;
class CRect;

// ---- CSize ----

class CSize : public SIZE {
 public:
  constexpr CSize() : SIZE{0, 0} {}
  constexpr CSize(int cx, int cy) : SIZE{cx, cy} {}
  constexpr CSize(SIZE s) : SIZE(s) {}
  constexpr explicit CSize(POINT p) : SIZE{p.x, p.y} {}
  // Packed as two signed 16-bit words, cx low.
  constexpr explicit CSize(DWORD packed) : SIZE{SHORT(LOWORD(packed)), SHORT(HIWORD(packed))} {}

  constexpr bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
  constexpr bool operator!=(const SIZE& s) const { return !(*this == s); }
  constexpr CSize& operator+=(SIZE s) {
    cx += s.cx;
    cy += s.cy;
    return *this;
  }
  constexpr CSize& operator-=(SIZE s) {
    cx -= s.cx;
    cy -= s.cy;
    return *this;
  }
  constexpr void SetSize(int x, int y) {
    cx = x;
    cy = y;
  }
  constexpr CSize operator+(SIZE s) const { return {cx + s.cx, cy + s.cy}; }
  constexpr CSize operator-(SIZE s) const { return {cx - s.cx, cy - s.cy}; }
  constexpr CSize operator-() const { return {-cx, -cy}; }
  constexpr CPoint operator+(POINT p) const;
  constexpr CPoint operator-(POINT p) const;
  constexpr CRect operator+(const RECT* r) const;
  constexpr CRect operator-(const RECT* r) const;
};

// ---- CPoint ----

class CPoint : public POINT {
 public:
  constexpr CPoint() : POINT{0, 0} {}
  constexpr CPoint(int x, int y) : POINT{x, y} {}
  constexpr CPoint(POINT p) : POINT(p) {}
  constexpr explicit CPoint(SIZE s) : POINT{s.cx, s.cy} {}
  // Packed as two signed 16-bit words, x low (the form mouse messages carry).
  constexpr explicit CPoint(DWORD packed) : POINT{SHORT(LOWORD(packed)), SHORT(HIWORD(packed))} {}

  constexpr void Offset(int dx, int dy) {
    x += dx;
    y += dy;
  }
  constexpr void Offset(POINT p) { Offset(p.x, p.y); }
  constexpr void Offset(SIZE s) { Offset(s.cx, s.cy); }
  constexpr void SetPoint(int nx, int ny) {
    x = nx;
    y = ny;
  }

  constexpr bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
  constexpr bool operator!=(const POINT& p) const { return !(*this == p); }
  constexpr CPoint& operator+=(SIZE s) {
    Offset(s);
    return *this;
  }
  constexpr CPoint& operator-=(SIZE s) {
    Offset(-s.cx, -s.cy);
    return *this;
  }
  constexpr CPoint& operator+=(POINT p) {
    Offset(p);
    return *this;
  }
  constexpr CPoint& operator-=(POINT p) {
    Offset(-p.x, -p.y);
    return *this;
  }
  constexpr CPoint operator+(SIZE s) const { return {x + s.cx, y + s.cy}; }
  constexpr CPoint operator-(SIZE s) const { return {x - s.cx, y - s.cy}; }
  constexpr CPoint operator+(POINT p) const { return {x + p.x, y + p.y}; }
  // The distance between two points is a size.
  constexpr CSize operator-(POINT p) const { return {x - p.x, y - p.y}; }
  constexpr CPoint operator-() const { return {-x, -y}; }
  constexpr CRect operator+(const RECT* r) const;
  constexpr CRect operator-(const RECT* r) const;
};

constexpr CPoint CSize::operator+(POINT p) const { return {cx + p.x, cy + p.y}; }
constexpr CPoint CSize::operator-(POINT p) const { return {cx - p.x, cy - p.y}; }

// ---- CRect ----

class CRect : public RECT {
 public:
  constexpr CRect() : RECT{0, 0, 0, 0} {}
  constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  constexpr CRect(const RECT& r) : RECT(r) {}
  constexpr CRect(const RECT* r) : RECT(r ? *r : RECT{0, 0, 0, 0}) {}
  constexpr CRect(POINT topLeft, SIZE size)
      : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
  constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

  // Lets a CRect go wherever the API takes a rectangle pointer.
  constexpr operator RECT*() { return this; }
  constexpr operator const RECT*() const { return this; }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr CSize Size() const { return {Width(), Height()}; }
  // By value: the corners are not separate objects inside the rectangle.
  constexpr const CPoint TopLeft() const { return {left, top}; }
  constexpr const CPoint BottomRight() const { return {right, bottom}; }
  // Rounds toward zero like the integer division it is.
  constexpr CPoint CenterPoint() const {
    return {int((std::int64_t(left) + right) / 2), int((std::int64_t(top) + bottom) / 2)};
  }

  constexpr BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
  constexpr BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  constexpr BOOL PtInRect(POINT p) const { return ::PtInRect(this, p); }
  constexpr BOOL EqualRect(const RECT* r) const { return ::EqualRect(this, r); }

  constexpr void SetRect(int l, int t, int r, int b) { ::SetRect(this, l, t, r, b); }
  constexpr void SetRect(POINT topLeft, POINT bottomRight) {
    ::SetRect(this, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
  }
  constexpr void SetRectEmpty() { ::SetRectEmpty(this); }
  constexpr void CopyRect(const RECT* r) { ::CopyRect(this, r); }

  // Swaps edges so that left <= right and top <= bottom.
  constexpr void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }

  constexpr void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
  constexpr void InflateRect(SIZE s) { ::InflateRect(this, s.cx, s.cy); }
  constexpr void InflateRect(int l, int t, int r, int b) {
    left -= l;
    top -= t;
    right += r;
    bottom += b;
  }
  // Each edge moves out by the matching field of `r`.
  constexpr void InflateRect(const RECT* r) { InflateRect(r->left, r->top, r->right, r->bottom); }
  constexpr void DeflateRect(int dx, int dy) { ::InflateRect(this, -dx, -dy); }
  constexpr void DeflateRect(SIZE s) { ::InflateRect(this, -s.cx, -s.cy); }
  constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
  constexpr void DeflateRect(const RECT* r) { DeflateRect(r->left, r->top, r->right, r->bottom); }

  constexpr void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
  constexpr void OffsetRect(POINT p) { ::OffsetRect(this, p.x, p.y); }
  constexpr void OffsetRect(SIZE s) { ::OffsetRect(this, s.cx, s.cy); }
  constexpr void MoveToX(int x) {
    right = Width() + x;
    left = x;
  }
  constexpr void MoveToY(int y) {
    bottom = Height() + y;
    top = y;
  }
  constexpr void MoveToXY(int x, int y) {
    MoveToX(x);
    MoveToY(y);
  }
  constexpr void MoveToXY(POINT p) { MoveToXY(p.x, p.y); }

  constexpr BOOL IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b); }
  constexpr BOOL UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b); }
  constexpr BOOL SubtractRect(const RECT* a, const RECT* b) { return ::SubtractRect(this, a, b); }

  constexpr bool operator==(const RECT& r) const { return ::EqualRect(this, &r); }
  constexpr bool operator!=(const RECT& r) const { return !(*this == r); }

  constexpr CRect& operator+=(POINT p) {
    OffsetRect(p);
    return *this;
  }
  constexpr CRect& operator+=(SIZE s) {
    OffsetRect(s);
    return *this;
  }
  constexpr CRect& operator+=(const RECT* r) {
    InflateRect(r);
    return *this;
  }
  constexpr CRect& operator-=(POINT p) {
    OffsetRect(-p.x, -p.y);
    return *this;
  }
  constexpr CRect& operator-=(SIZE s) {
    OffsetRect(-s.cx, -s.cy);
    return *this;
  }
  constexpr CRect& operator-=(const RECT* r) {
    DeflateRect(r);
    return *this;
  }
  constexpr CRect& operator&=(const RECT& r) {
    ::IntersectRect(this, this, &r);
    return *this;
  }
  constexpr CRect& operator|=(const RECT& r) {
    ::UnionRect(this, this, &r);
    return *this;
  }

  constexpr CRect operator+(POINT p) const {
    CRect r(*this);
    r += p;
    return r;
  }
  constexpr CRect operator-(POINT p) const {
    CRect r(*this);
    r -= p;
    return r;
  }
  constexpr CRect operator+(SIZE s) const {
    CRect r(*this);
    r += s;
    return r;
  }
  constexpr CRect operator-(SIZE s) const {
    CRect r(*this);
    r -= s;
    return r;
  }
  constexpr CRect operator+(const RECT* d) const {
    CRect r(*this);
    r.InflateRect(d);
    return r;
  }
  constexpr CRect operator-(const RECT* d) const {
    CRect r(*this);
    r.DeflateRect(d);
    return r;
  }
  constexpr CRect operator&(const RECT& o) const {
    CRect r;
    ::IntersectRect(&r, this, &o);
    return r;
  }
  constexpr CRect operator|(const RECT& o) const {
    CRect r;
    ::UnionRect(&r, this, &o);
    return r;
  }
};

constexpr CRect CSize::operator+(const RECT* r) const { return CRect(r) + *this; }
constexpr CRect CSize::operator-(const RECT* r) const { return CRect(r) - *this; }
constexpr CRect CPoint::operator+(const RECT* r) const { return CRect(r) + *this; }
constexpr CRect CPoint::operator-(const RECT* r) const { return CRect(r) - *this; }

static_assert(sizeof(CPoint) == 8 && sizeof(CSize) == 8 && sizeof(CRect) == 16);
