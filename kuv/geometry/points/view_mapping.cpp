#include "kuv/geometry/points/view_mapping.h"

#include "kuv/cad/round.h"
#include "kuv/model/editstate.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr int kStartMarkRadius = 5;
constexpr int kEndMarkArm = 10;

}  // namespace

void DesignToScreenPoint(POINT& out, double x, double y, const tagDocEditState& state) {
  out.x = RoundToInt(x * state.m_dZoom);
  out.y = RoundToInt(y * state.m_dZoom);
}

void DrawStartEndMarks(CDC& dc, int x1, int y1, int x2, int y2) {
  dc.Ellipse(x1 - kStartMarkRadius, y1 - kStartMarkRadius, x1 + kStartMarkRadius, y1 + kStartMarkRadius);
  dc.MoveTo(x2 - kEndMarkArm, y2);
  dc.LineTo(x2 + kEndMarkArm, y2);
  dc.MoveTo(x2, y2 - kEndMarkArm);
  dc.LineTo(x2, y2 + kEndMarkArm);
}

void GetViewRotationFrame(const tagDocEditState& state, tagsu_dPOINT& centre, double& dx, double& dy) {
  centre = state.m_ptRotationCentre;
  const BYTE reference = state.m_nRotationReference;
  if (reference < 1 || reference > 5 || state.m_pFrameRect == nullptr) return;
  const tagsu_dBOX* box = state.m_pFrameRect->GetObjectBox();
  if (box == nullptr) return;
  tagxypoint from{};
  switch (reference) {
    case 1: from = {box->centre.x, box->centre.y}; break;
    case 2: from = {box->min.x, box->min.y}; break;
    case 3: from = {box->max.x, box->min.y}; break;
    case 4: from = {box->max.x, box->max.y}; break;
    default: from = {box->min.x, box->max.y}; break;
  }
  dx = centre.x - from.x;
  dy = centre.y - from.y;
}

}  // namespace kuv
