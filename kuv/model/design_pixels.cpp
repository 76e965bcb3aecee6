#include "kuv/model/design_pixels.h"

#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/editstate.h"

namespace kuv {

INT PixelRound(double value) {
  const INT whole = INT(value);
  return value - whole > 0.5 ? whole + 1 : whole;
}

void BoxToRect(const tagsu_dBOX& box, RECT& rect) {
  rect.left = PixelRound(box.min.x);
  rect.top = PixelRound(box.min.y);
  rect.right = PixelRound(box.max.x);
  rect.bottom = PixelRound(box.max.y);
}

void PixelToDesignPoint(tagsu_dPOINT& point, const tagDocEditState& state, POINT pixel) {
  point = tagsu_dPOINT{};
  point.x = pixel.x / state.m_dZoom;
  point.y = pixel.y / state.m_dZoom;
}

void PixelToDesignInt(POINT pixel, POINT& out, const tagDocEditState& state) {
  out.x = PixelRound(pixel.x / state.m_dZoom);
  out.y = PixelRound(pixel.y / state.m_dZoom);
}

void RectToBox(tagsu_dBOX& box, const tagDocEditState& state, const RECT& rect) {
  box.min.x = rect.left / state.m_dZoom;
  box.min.y = rect.top / state.m_dZoom;
  box.max.x = rect.right / state.m_dZoom;
  box.max.y = rect.bottom / state.m_dZoom;
  box.centre.x = (box.min.x + box.max.x) / 2;
  box.centre.y = (box.min.y + box.max.y) / 2;
}

void ScaleRectToDesign(const RECT& in, RECT& out, const tagDocEditState& state) {
  out.left = PixelRound(in.left / state.m_dZoom);
  out.top = PixelRound(in.top / state.m_dZoom);
  out.right = PixelRound(in.right / state.m_dZoom);
  out.bottom = PixelRound(in.bottom / state.m_dZoom);
}

void DesignToPixelPoint(const tagsu_dPOINT& point, POINT& out, const tagDocEditState& state) {
  out.x = PixelRound(point.x * state.m_dZoom);
  out.y = PixelRound(point.y * state.m_dZoom);
}

void BoxToScreenRect(const tagDocEditState& state, const tagsu_dBOX& box, RECT& rect) {
  POINT a{}, b{};
  DesignToScreenPoint(a, box.min.x - state.m_ptScrollOrigin.x, box.min.y - state.m_ptScrollOrigin.y, state);
  DesignToScreenPoint(b, box.max.x - state.m_ptScrollOrigin.x, box.max.y - state.m_ptScrollOrigin.y, state);
  rect.left = a.x;
  rect.top = a.y;
  rect.right = b.x;
  rect.bottom = b.y;
}

}  // namespace kuv
