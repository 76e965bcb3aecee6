#include "kuv/geometry/points/view_mapping.h"

#include "kuv/cad/arc_flatten.h"
#include "kuv/cad/round.h"
#include "kuv/model/editstate.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr int kStartMarkRadius = 5;
constexpr int kEndMarkArm = 10;
constexpr double kArcTolerance = 0.5;

}  // namespace

void DesignToScreenPoint(POINT& out, double x, double y, const tagDocEditState& state) {
  out.x = RoundToInt(x * state.m_dZoom);
  out.y = RoundToInt(y * state.m_dZoom);
}

void DesignToViewPoint(const tagDocEditState& state, double x, double y, POINT& out) {
  if (state.m_pBackBuffer != nullptr) {
    DesignToScreenPoint(out, x, y, state);
    out.x -= state.m_nScrollPosX;
    out.y -= state.m_nScrollPosY;
    return;
  }
  DesignToScreenPoint(out, x - state.m_ptViewOrigin.x, y - state.m_ptViewOrigin.y, state);
}

void DrawDesignLineInView(const tagxypoint& a, tagDocEditState& state, const tagxypoint& b) {
  CDC* dc = state.m_pLineDC;
  if (dc == nullptr) return;
  POINT from;
  POINT to;
  DesignToViewPoint(state, a, from);
  DesignToViewPoint(state, b, to);
  dc->MoveTo(from);
  dc->LineTo(to);
}

void DrawStitchSegment(const tagSTITCH_PT& a, tagDocEditState& state, const tagSTITCH_PT& b) {
  DrawDesignLineInView(tagxypoint{a.x, a.y}, state, tagxypoint{b.x, b.y});
}

void DrawStartEndMarks(CDC& dc, int x1, int y1, int x2, int y2) {
  dc.Ellipse(x1 - kStartMarkRadius, y1 - kStartMarkRadius, x1 + kStartMarkRadius, y1 + kStartMarkRadius);
  dc.MoveTo(x2 - kEndMarkArm, y2);
  dc.LineTo(x2 + kEndMarkArm, y2);
  dc.MoveTo(x2, y2 - kEndMarkArm);
  dc.LineTo(x2, y2 + kEndMarkArm);
}

void DrawArcThroughPoints(CDC& dc, POINT p1, POINT p2, POINT p3) {
  IntPointList arc;
  // Without a circle the list holds the three points themselves, which are not drawn here.
  if (!ArcThrough3PointsToPolyline(arc, CPoint(p1), CPoint(p2), CPoint(p3), kArcTolerance)) return;
  POSITION pos = arc.GetHeadPosition();
  if (pos == nullptr) return;
  dc.MoveTo(arc.GetNext(pos));
  while (pos != nullptr) dc.LineTo(arc.GetNext(pos));
}

bool BoxReferencePoint(const tagsu_dBOX& box, BYTE reference, tagxypoint& out) {
  switch (reference) {
    case 1: out = {box.centre.x, box.centre.y}; return true;
    case 2: out = {box.min.x, box.min.y}; return true;
    case 3: out = {box.max.x, box.min.y}; return true;
    case 4: out = {box.max.x, box.max.y}; return true;
    case 5: out = {box.min.x, box.max.y}; return true;
    default: return false;
  }
}

void GetViewRotationFrame(const tagDocEditState& state, tagsu_dPOINT& centre, double& dx, double& dy) {
  centre = state.m_ptRotationCentre;
  if (state.m_pFrameRect == nullptr) return;
  const tagsu_dBOX* box = state.m_pFrameRect->GetObjectBox();
  tagxypoint from;
  if (box == nullptr || !BoxReferencePoint(*box, state.m_nRotationReference, from)) return;
  dx = centre.x - from.x;
  dy = centre.y - from.y;
}

}  // namespace kuv
