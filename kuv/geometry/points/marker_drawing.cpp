#include "kuv/geometry/points/marker_drawing.h"

#include "kuv/geometry/points/point_markers.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"

namespace kuv {

namespace {

constexpr double kSquareMarkerSize = 4.0;
constexpr double kCircleMarkerRadius = 4.0;

void DrawClosedPolygon(tagDocEditState& state, const POINT* corners, int count) {
  for (int i = 0; i < count; ++i) {
    const POINT& a = corners[i];
    const POINT& b = corners[(i + 1) % count];
    ViewDrawLine(state, a.x, a.y, b.x, b.y);
  }
}

LONG Middle(LONG a, LONG b) { return a < b ? a + (b - a) / 2 : b + (a - b) / 2; }

}  // namespace

void DrawSquareMarker(const POINT& point, tagDocEditState& state) {
  DrawSquareMarkerSized(point, state, kSquareMarkerSize);
}

void DrawSquareMarkerSized(const POINT& point, tagDocEditState& state, double size) {
  POINT corners[4];
  SquareMarkerPointsInt(corners, point, size, MarkerRounding::kFloor);
  DrawClosedPolygon(state, corners, 4);
}

void DrawDiamondMarker(const POINT& point, tagDocEditState& state, double size) {
  POINT c[4];  // (left, top), (left, bottom), (right, bottom), (right, top)
  SquareMarkerPointsInt(c, point, size, MarkerRounding::kFloor);
  const LONG midX = Middle(c[0].x, c[2].x);
  const LONG midY = Middle(c[0].y, c[2].y);
  const POINT left{c[0].x, midY};
  const POINT bottom{midX, c[1].y};
  const POINT right{c[2].x, midY};
  const POINT top{midX, c[0].y};
  const POINT diamond[4] = {left, bottom, right, top};
  DrawClosedPolygon(state, diamond, 4);
}

void DrawCircleMarker(tagDocEditState& state, double x, double y) {
  POINT corners[16];
  CircleMarkerPoints(corners, tagxypoint{x * state.m_dZoom, y * state.m_dZoom}, kCircleMarkerRadius);
  DrawClosedPolygon(state, corners, 16);
}

}  // namespace kuv
