#include "kuv/model/frame_placement_overlay.h"

#include "kuv/cad/round.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {
namespace {

constexpr double kUnitsPerMillimetre = 10.0;
constexpr double kDesignCentre = 35000.0;  // where a rectangle without a placement mode goes
constexpr int kMarkerArm = 5;

struct PlacedRect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool right = false;
  bool bottom = false;
};

PlacedRect PlaceRect(const tagFramePlacement& p) {
  const double w = p.fWidth * kUnitsPerMillimetre;
  const double h = p.fHeight * kUnitsPerMillimetre;
  const double ox = p.fOffsetX * kUnitsPerMillimetre;
  const double oy = p.fOffsetY * kUnitsPerMillimetre;
  PlacedRect r;
  switch (p.nMode) {
    case 1:
      r.x1 = p.dMinX + (p.dMaxX - p.dMinX) * 0.5 - w / 2;
      r.y1 = p.dMinY + (p.dMaxY - p.dMinY) * 0.5 - h / 2;
      r.x2 = r.x1 + w;
      r.y2 = r.y1 + h;
      break;
    case 2:
      r.x1 = p.dMinX + ox;
      r.y1 = p.dMinY + oy;
      r.x2 = r.x1 + w;
      r.y2 = r.y1 + h;
      break;
    case 3:
      r.x2 = p.dMaxX - ox;
      r.x1 = r.x2 - w;
      r.y1 = p.dMinY + oy;
      r.y2 = r.y1 + h;
      r.right = true;
      break;
    case 4:
      r.x2 = p.dMaxX - ox;
      r.x1 = r.x2 - w;
      r.y2 = p.dMaxY - oy;
      r.y1 = r.y2 - h;
      r.right = true;
      r.bottom = true;
      break;
    case 5:
      r.x1 = p.dMinX + ox;
      r.x2 = r.x1 + w;
      r.y2 = p.dMaxY - oy;
      r.y1 = r.y2 - h;
      r.bottom = true;
      break;
    default:
      r.x1 = kDesignCentre - w / 2;
      r.y1 = kDesignCentre - h / 2;
      r.x2 = r.x1 + w;
      r.y2 = r.y1 + h;
      break;
  }
  return r;
}

void DrawSide(tagDocEditState& state, double ax, double ay, double bx, double by) {
  POINT a;
  POINT b;
  DesignToScreenPoint(a, ax, ay, state);
  DesignToScreenPoint(b, bx, by, state);
  ViewDrawLine(state, a.x, a.y, b.x, b.y);
}

}  // namespace

void DrawFramePlacement(tagDocEditState* state) {
  if (state == nullptr) return;
  tagFramePlacement& placement = state->m_FramePlacement;
  const PlacedRect r = PlaceRect(placement);
  placement.bFlag3 = r.right ? 1 : 0;
  placement.bFlag4 = r.bottom ? 1 : 0;

  CDC* dc = state->m_pCurDC;
  if (dc == nullptr) return;
  CPen framePen(PS_SOLID, 2, RGB(255, 0, 0));
  CPen* previous = dc->SelectObject(&framePen);
  DrawSide(*state, r.x1, r.y1, r.x2, r.y1);
  DrawSide(*state, r.x2, r.y1, r.x2, r.y2);
  DrawSide(*state, r.x2, r.y2, r.x1, r.y2);
  DrawSide(*state, r.x1, r.y2, r.x1, r.y1);

  const bool alternate = state->m_bAltFrameMarker == 1;
  const double dx = (alternate ? state->m_fAltMarkerX : placement.fValue5) * kUnitsPerMillimetre;
  const double dy = (alternate ? state->m_fAltMarkerY : placement.fValue6) * kUnitsPerMillimetre;
  const double mx = r.right ? r.x2 - dx : r.x1 + dx;
  const double my = r.bottom ? r.y2 - dy : r.y1 + dy;
  const POINT offset = BackBufferOffset(*state);
  POINT marker{RoundToInt(mx * state->m_dZoom) - offset.x, RoundToInt(my * state->m_dZoom) - offset.y};

  CPen markerPen(PS_SOLID, 1, RGB(0, 255, 0));
  dc->SelectObject(&markerPen);
  if (!alternate) placement.ptAnchor = marker;
  dc->MoveTo(marker.x, marker.y - kMarkerArm);
  dc->LineTo(marker.x, marker.y + kMarkerArm);
  dc->MoveTo(marker.x - kMarkerArm, marker.y);
  dc->LineTo(marker.x + kMarkerArm, marker.y);
  dc->SelectObject(previous);
}

}  // namespace kuv
