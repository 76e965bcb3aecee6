// Design coordinates to device pixels and back through the view transform, in every shape the drawing code
// needs. Members ending in P take the transform's values one by one (x, y, scroll.x, scroll.y, offset.x,
// offset.y, num, den; the no-scroll ones without the scroll values). Integer results go through RoundToInt;
// rectangles are mapped corner by corner and never normalised; a quad is four POINTs mapped in place.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/geom.h"
#include "plintor/base/units.h"

class CDC;

namespace plintor {

// ---- lengths ----------------------------------------------------------------------------------------------------

inline double MulDivDouble(double a, double b, double c) { return a * b / c; }
inline void MulDivInPlace(double& v, double a, double b) { v = v * a / b; }
inline double DivMulDouble(double a, double b, double c) { return a / b * c; }

inline double ScaleLengthToDevice(double v, const tagVIEW_XFORM& xf) { return v * xf.m_dNum / xf.m_dDen; }
inline void ScaleLengthByXform(double& v, const tagVIEW_XFORM& xf) { v = ScaleLengthToDevice(v, xf); }
inline double ScaleLengthToDesign(double v, const tagVIEW_XFORM& xf) { return v / xf.m_dNum * xf.m_dDen; }
inline void ScaleLengthToDesignInPlace(double& v, const tagVIEW_XFORM& xf) { v = ScaleLengthToDesign(v, xf); }

// ---- design to device, with the scroll origin -------------------------------------------------------------------

inline POINT MapToDeviceP(int x, int y, int sx, int sy, int ox, int oy, double num, double den) {
  return POINT{RoundToInt(x * num / den - sx + ox), RoundToInt(num * y / den - sy + oy)};
}
inline void MapPointToDevicePInPlace(POINT& p, int sx, int sy, int ox, int oy, double num, double den) {
  p = MapToDeviceP(p.x, p.y, sx, sy, ox, oy, num, den);
}
inline void MapIntPairToDevicePInPlace(int pair[2], int sx, int sy, int ox, int oy, double num, double den) {
  const POINT p = MapToDeviceP(pair[0], pair[1], sx, sy, ox, oy, num, den);
  pair[0] = p.x;
  pair[1] = p.y;
}
inline void MapRectToDeviceP(RECT& r, int sx, int sy, int ox, int oy, double num, double den) {
  const POINT tl = MapToDeviceP(r.left, r.top, sx, sy, ox, oy, num, den);
  const POINT br = MapToDeviceP(r.right, r.bottom, sx, sy, ox, oy, num, den);
  r = RECT{tl.x, tl.y, br.x, br.y};
}
inline void MapQuadToDeviceP(POINT quad[4], int sx, int sy, int ox, int oy, double num, double den) {
  for (int i = 0; i < 4; ++i) MapPointToDevicePInPlace(quad[i], sx, sy, ox, oy, num, den);
}

inline POINT MapPointToDevice(int x, int y, const tagVIEW_XFORM& xf) {
  return MapToDeviceP(x, y, xf.m_ptScroll.x, xf.m_ptScroll.y, xf.m_ptOffset.x, xf.m_ptOffset.y, xf.m_dNum, xf.m_dDen);
}
inline void MapPointToDeviceInPlace(POINT& p, const tagVIEW_XFORM& xf) { p = MapPointToDevice(p.x, p.y, xf); }
inline void DesignToScreenPt(POINT& p, const tagVIEW_XFORM& xf) { MapPointToDeviceInPlace(p, xf); }
inline tagDPOINT MapDoublePointToDevice(double x, double y, const tagVIEW_XFORM& xf) {
  return tagDPOINT{x * xf.m_dNum / xf.m_dDen - xf.m_ptScroll.x + xf.m_ptOffset.x,
                   xf.m_dNum * y / xf.m_dDen - xf.m_ptScroll.y + xf.m_ptOffset.y};
}
inline void MapRectToDevice(RECT& r, const tagVIEW_XFORM& xf) {
  MapRectToDeviceP(r, xf.m_ptScroll.x, xf.m_ptScroll.y, xf.m_ptOffset.x, xf.m_ptOffset.y, xf.m_dNum, xf.m_dDen);
}
inline void MapQuadToDevice(POINT quad[4], const tagVIEW_XFORM& xf) {
  MapQuadToDeviceP(quad, xf.m_ptScroll.x, xf.m_ptScroll.y, xf.m_ptOffset.x, xf.m_ptOffset.y, xf.m_dNum, xf.m_dDen);
}

// ---- device to design, with the scroll origin -------------------------------------------------------------------

inline POINT MapToDesignP(int x, int y, int sx, int sy, int ox, int oy, double num, double den) {
  return POINT{RoundToInt((x + sx - ox) / num * den), RoundToInt(den * ((y + sy - oy) / num))};
}
inline POINT MapPointToDesign(int x, int y, const tagVIEW_XFORM& xf) {
  return MapToDesignP(x, y, xf.m_ptScroll.x, xf.m_ptScroll.y, xf.m_ptOffset.x, xf.m_ptOffset.y, xf.m_dNum, xf.m_dDen);
}
inline void MapPointToDesignInPlace(POINT& p, const tagVIEW_XFORM& xf) { p = MapPointToDesign(p.x, p.y, xf); }
inline tagDPOINT MapDoublePointToDesign(double x, double y, const tagVIEW_XFORM& xf) {
  return tagDPOINT{(x + xf.m_ptScroll.x - xf.m_ptOffset.x) / xf.m_dNum * xf.m_dDen,
                   xf.m_dDen * ((y + xf.m_ptScroll.y - xf.m_ptOffset.y) / xf.m_dNum)};
}
inline void MapRectToDesign(RECT& r, const tagVIEW_XFORM& xf) {
  const POINT tl = MapPointToDesign(r.left, r.top, xf);
  const POINT br = MapPointToDesign(r.right, r.bottom, xf);
  r = RECT{tl.x, tl.y, br.x, br.y};
}

// ---- design to device, without the scroll origin ----------------------------------------------------------------

inline POINT ScaleToDeviceP(int x, int y, int ox, int oy, double num, double den) {
  return POINT{RoundToInt(x * num / den + ox), RoundToInt(num * y / den + oy)};
}
inline void ScalePointToDevicePInPlace(POINT& p, int ox, int oy, double num, double den) {
  p = ScaleToDeviceP(p.x, p.y, ox, oy, num, den);
}
inline void ScaleIntPairToDevicePInPlace(int pair[2], int ox, int oy, double num, double den) {
  const POINT p = ScaleToDeviceP(pair[0], pair[1], ox, oy, num, den);
  pair[0] = p.x;
  pair[1] = p.y;
}
inline void ScaleRectToDeviceP(RECT& r, int ox, int oy, double num, double den) {
  const POINT tl = ScaleToDeviceP(r.left, r.top, ox, oy, num, den);
  const POINT br = ScaleToDeviceP(r.right, r.bottom, ox, oy, num, den);
  r = RECT{tl.x, tl.y, br.x, br.y};
}
inline void ScaleQuadToDeviceP(POINT quad[4], int ox, int oy, double num, double den) {
  for (int i = 0; i < 4; ++i) ScalePointToDevicePInPlace(quad[i], ox, oy, num, den);
}

inline POINT ScalePointToDevice(int x, int y, const tagVIEW_XFORM& xf) {
  return ScaleToDeviceP(x, y, xf.m_ptOffset.x, xf.m_ptOffset.y, xf.m_dNum, xf.m_dDen);
}
inline void ScalePointToDeviceInPlace(POINT& p, const tagVIEW_XFORM& xf) { p = ScalePointToDevice(p.x, p.y, xf); }
inline void DesignToScreenPtNoScroll(POINT& p, const tagVIEW_XFORM& xf) { ScalePointToDeviceInPlace(p, xf); }
inline tagDPOINT ScaleDoublePointToDevice(double x, double y, const tagVIEW_XFORM& xf) {
  return tagDPOINT{x * xf.m_dNum / xf.m_dDen + xf.m_ptOffset.x, xf.m_dNum * y / xf.m_dDen + xf.m_ptOffset.y};
}
inline void ScaleRectToDevice(RECT& r, const tagVIEW_XFORM& xf) {
  ScaleRectToDeviceP(r, xf.m_ptOffset.x, xf.m_ptOffset.y, xf.m_dNum, xf.m_dDen);
}
inline void ScaleQuadToDevice(POINT quad[4], const tagVIEW_XFORM& xf) {
  ScaleQuadToDeviceP(quad, xf.m_ptOffset.x, xf.m_ptOffset.y, xf.m_dNum, xf.m_dDen);
}

inline void DesignToScreenPtEither(POINT& p, const tagVIEW_XFORM& xf, int withScroll) {
  if (withScroll) {
    DesignToScreenPt(p, xf);
  } else {
    DesignToScreenPtNoScroll(p, xf);
  }
}

// ---- device to design, without the scroll origin ----------------------------------------------------------------

inline POINT ScaleToDesignP(int x, int y, int ox, int oy, double num, double den) {
  return POINT{RoundToInt((x - ox) / num * den), RoundToInt(den * ((y - oy) / num))};
}
inline POINT ScalePointToDesign(int x, int y, const tagVIEW_XFORM& xf) {
  return ScaleToDesignP(x, y, xf.m_ptOffset.x, xf.m_ptOffset.y, xf.m_dNum, xf.m_dDen);
}
inline tagDPOINT ScaleDoublePointToDesign(double x, double y, const tagVIEW_XFORM& xf) {
  return tagDPOINT{(x - xf.m_ptOffset.x) / xf.m_dNum * xf.m_dDen, xf.m_dDen * ((y - xf.m_ptOffset.y) / xf.m_dNum)};
}
inline void ScaleRectToDesign(RECT& r, const tagVIEW_XFORM& xf) {
  const POINT tl = ScalePointToDesign(r.left, r.top, xf);
  const POINT br = ScalePointToDesign(r.right, r.bottom, xf);
  r = RECT{tl.x, tl.y, br.x, br.y};
}

// ---- plain offsets ----------------------------------------------------------------------------------------------

inline POINT AddPoints(int ax, int ay, int bx, int by) { return POINT{ax + bx, ay + by}; }
inline POINT SubtractPoints(int ax, int ay, int bx, int by) { return POINT{ax - bx, ay - by}; }
inline void OffsetPointInPlace(POINT& p, int dx, int dy) {
  p.x += dx;
  p.y += dy;
}
inline void OffsetPointBackInPlace(POINT& p, int dx, int dy) {
  p.x -= dx;
  p.y -= dy;
}
// The int-pair forms answer the new second value.
inline int OffsetIntPairInPlace(int pair[2], int dx, int dy) {
  pair[0] += dx;
  return pair[1] += dy;
}
inline int OffsetIntPairBackInPlace(int pair[2], int dx, int dy) {
  pair[0] -= dx;
  return pair[1] -= dy;
}

inline POINT AddScrollOrigin(int x, int y, const tagVIEW_XFORM& xf) {
  return AddPoints(x, y, xf.m_ptScroll.x, xf.m_ptScroll.y);
}
inline POINT SubtractScrollOrigin(int x, int y, const tagVIEW_XFORM& xf) {
  return SubtractPoints(x, y, xf.m_ptScroll.x, xf.m_ptScroll.y);
}
inline void AddScrollOriginInPlace(POINT& p, const tagVIEW_XFORM& xf) {
  OffsetPointInPlace(p, xf.m_ptScroll.x, xf.m_ptScroll.y);
}
inline void SubtractScrollOriginInPlace(int pair[2], const tagVIEW_XFORM& xf) {
  OffsetIntPairBackInPlace(pair, xf.m_ptScroll.x, xf.m_ptScroll.y);
}
inline void AddScrollOriginToRect(RECT& r, const tagVIEW_XFORM& xf) {
  r.left += xf.m_ptScroll.x;
  r.top += xf.m_ptScroll.y;
  r.right += xf.m_ptScroll.x;
  r.bottom += xf.m_ptScroll.y;
}
inline void SubtractScrollOriginFromRect(RECT& r, const tagVIEW_XFORM& xf) {
  r.left -= xf.m_ptScroll.x;
  r.top -= xf.m_ptScroll.y;
  r.right -= xf.m_ptScroll.x;
  r.bottom -= xf.m_ptScroll.y;
}

inline void AddPointToDoubles(tagDPOINT& out, double dx, double dy, POINT p) { out = tagDPOINT{p.x + dx, p.y + dy}; }
inline void SubtractPointFromDoubles(tagDPOINT& out, double a, double b, POINT p) { out = tagDPOINT{a - p.x, b - p.y}; }

// The point conversions of a DC's drawing code. Towards the device: kind 0 subtracts (a, b), kind 2 maps with
// (a, b) as scroll origin and (c, d) as offset. Towards the design: kind 1 converts device to logical
// coordinates of the DC, kind 2 applies ScalePointToDevicePInPlace with offset (c, d). Other combinations change
// nothing.
void TransformPointForDC(CDC* dc, int toDevice, POINT& p, int kind, int a, int b, int c, int d, double num, double den);

}  // namespace plintor
