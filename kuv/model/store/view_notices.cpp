#include "kuv/model/store/view_notices.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_input_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/ui_hooks.h"

namespace kuv {

namespace {

constexpr double kDisplayUnit = 0.1;
constexpr double kDesignAreaEnd = 69999;
constexpr double kMinZoom = 0.001;
constexpr double kMaxZoom = 500;

void SendReadout(tagDocEditState& state, WPARAM code, LPARAM number) {
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgReadout, code, number);
}

void ToDisplayUnits(const tagDocEditState& state, double x, double y, BYTE mark, BYTE kind, tagsu_dPOINT& out) {
  out.x = (x - (state.m_nDesignOriginX - state.m_nReferenceOriginX)) * kDisplayUnit;
  out.y = (y - (state.m_nDesignOriginY - state.m_nReferenceOriginY)) * kDisplayUnit;
  out.mark = mark;
  out.kind = kind;
}

// The nearer of the two edges of one axis when it lies 1 to 10 pixels away: 0 low, 1 high, -1 neither.
INT NearEdge(double cursor, double low, double high, double zoom) {
  const double toLow = cursor - low;
  const double toHigh = high - cursor;
  const double nearest = std::min(toLow, toHigh) * zoom;
  if (!(nearest >= 1 && nearest <= 10)) return -1;
  return toLow <= toHigh ? 0 : 1;
}

}  // namespace

void SetCurrentInputPoint(tagDocEditState& state, double x, double y, BYTE mark, BYTE kind) {
  ToDisplayUnits(state, x, y, mark, kind, state.m_ptStatusCursor);
  SendReadout(state, kReadoutCoordinates, 0);
}

void SetMeasureAnchorPoint(tagDocEditState& state, double x, double y, BYTE mark, BYTE kind) {
  ToDisplayUnits(state, x, y, mark, kind, state.m_ptMeasureAnchor);
  SendReadout(state, kReadoutCoordinates, 0);
}

void UpdateMeasureValues(tagDocEditState& state) {
  const tagsu_dPOINT& anchor = state.m_ptMeasureAnchor;
  const tagsu_dPOINT& cursor = state.m_ptStatusCursor;
  state.m_dMeasureLength = std::hypot(cursor.x - anchor.x, cursor.y - anchor.y);
  tagxypoint along{anchor.x + 100, anchor.y};
  double angle = GetAngleBetweenRays(anchor.x, anchor.y, along.x, along.y, cursor.x, cursor.y) * 57.29577951308232;
  if (angle < 0) angle += 360;
  state.m_dMeasureAngle = angle;
  const double dx = std::fabs(anchor.x - cursor.x);
  const double dy = std::fabs(anchor.y - cursor.y);
  state.m_dMeasureX = dx < 1e-6 ? 0 : dx;
  state.m_dMeasureY = dy < 1e-6 ? 0 : dy;
  SendReadout(state, kReadoutCoordinates, 0);
}

void NotifyViewPrompt(tagDocEditState& state, INT prompt) { SendReadout(state, kReadoutPrompt, prompt); }

void NotifyViewToolState(tagDocEditState& state, INT toolState) { SendReadout(state, kReadoutToolState, toolState); }

void NotifySimulationState(tagDocEditState& state, BYTE running) {
  SendReadout(state, running ? kReadoutSimulationOn : kReadoutSimulationOff, 0);
}

void NotifyToolStateForMode(INT toolMode, tagDocEditState& state) {
  const bool entering = state.m_pCurObject != nullptr;
  INT toolState = 0;
  switch (toolMode) {
    case 2:
    case 3:
    case 4:
    case 14:
      toolState = 6;
      if (!entering) state.m_nToolStartFlagA = 1;
      break;
    case 9:
    case 10:
    case 11:
      toolState = 3;
      if (!entering) state.m_nToolStartFlagA = state.m_nToolStartFlagB = 1;
      break;
    case 13:
    case 17:
      toolState = entering && state.m_pCurObject->GetInputFlag() ? 5 : 4;
      if (!entering) state.m_nToolStartFlagA = state.m_nToolStartFlagB = 1;
      break;
    default:
      break;
  }
  NotifyViewToolState(state, toolState);
}

INT GetEdgeScrollDirection(tagDocEditState& state) {
  const double zoom = state.m_dZoom;
  if (!(zoom > 0)) return -1;
  const RECT& rc = state.m_rcClient;
  const double left = state.m_ptScrollOrigin.x;
  const double top = state.m_ptScrollOrigin.y;
  const double right = left + (rc.right - rc.left) / zoom;
  const double bottom = top + (rc.bottom - rc.top) / zoom;
  const tagsu_dPOINT& cursor = state.m_ptCursor;
  const INT xEdge = NearEdge(cursor.x, left, right, zoom);
  const INT yEdge = NearEdge(cursor.y, top, bottom, zoom);
  INT code = -1;
  if (xEdge >= 0 && yEdge >= 0) {
    static constexpr INT kCorner[2][2] = {{4, 7}, {5, 6}};  // [x edge][y edge]
    code = kCorner[xEdge][yEdge];
  } else if (xEdge >= 0) {
    code = xEdge;
  } else if (yEdge >= 0) {
    code = 2 + yEdge;
  }
  // Never towards the outside of the design area.
  if (cursor.x <= 0) code = code == 0 ? -1 : code == 4 ? 2 : code == 7 ? 3 : code;
  if (cursor.y <= 0) code = code == 2 ? -1 : code == 4 ? 0 : code == 5 ? 1 : code;
  if (cursor.x >= kDesignAreaEnd) code = code == 1 ? -1 : code == 5 ? 2 : code == 6 ? 3 : code;
  if (cursor.y >= kDesignAreaEnd) code = code == 3 ? -1 : code == 6 ? 1 : code == 7 ? 0 : code;
  return code;
}

void ZoomToBox(const tagsu_dPOINT& boxMin, const tagsu_dPOINT& boxMax, tagDocEditState& state) {
  const double boxWidth = boxMax.x - boxMin.x;
  const double boxHeight = boxMax.y - boxMin.y;
  const double oldZoom = state.m_dZoom;
  // A box without area has no zoom that fits it; the view stays as it is.
  if (!(boxWidth > 0 && boxHeight > 0 && oldZoom > 0)) return;
  state.m_dPrevZoom = oldZoom;
  state.m_ptPrevScrollOrigin = state.m_ptScrollOrigin;
  const RECT& rc = state.m_rcClient;
  const double viewWidth = (rc.right - rc.left) / oldZoom;
  const double viewHeight = (rc.bottom - rc.top) / oldZoom;
  const double zoom =
      std::clamp(oldZoom * std::min(viewHeight / boxHeight, viewWidth / boxWidth), kMinZoom, kMaxZoom);
  state.m_dZoom = zoom;
  state.m_ptScrollOrigin.x = (boxMin.x + boxMax.x) / 2 - (rc.right - rc.left) / 2.0 / zoom;
  state.m_ptScrollOrigin.y = (boxMin.y + boxMax.y) / 2 - (rc.bottom - rc.top) / 2.0 / zoom;
  if (state.m_pCanvas != nullptr) CheckZoomChange(*state.m_pCanvas, oldZoom, zoom);
}

void SwapWithPreviousView(tagDocEditState& state) {
  std::swap(state.m_dZoom, state.m_dPrevZoom);
  std::swap(state.m_ptScrollOrigin, state.m_ptPrevScrollOrigin);
}

}  // namespace kuv
