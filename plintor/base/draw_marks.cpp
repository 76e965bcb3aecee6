#include "plintor/base/draw_marks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/gfx/dc.h"
#include "platform/gfx/region.h"
#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/distances.h"
#include "plintor/base/matrix.h"
#include "plintor/base/points.h"

namespace plintor {

namespace {

constexpr int kMinHandleSize = 6;
// Angles about the arc's centre are taken with y down (any axis mode but AXIS_Y_UP).
constexpr int kAxisYDown = 2;
// Corner symbols larger than this get two more band points.
constexpr int kSmoothBandSize = 15;

// Several polygons as one painted region, or each outlined.
void DrawShapes(CDC& dc, std::initializer_list<std::span<const POINT>> shapes, int fill) {
  if (!fill) {
    for (const auto& shape : shapes) dc.Polygon(shape.data(), int(shape.size()));
    return;
  }
  CRgn all;
  for (const auto& shape : shapes) {
    if (!all.GetSafeHandle()) {
      all.CreatePolygonRgn(shape.data(), int(shape.size()), ALTERNATE);
      continue;
    }
    CRgn part;
    part.CreatePolygonRgn(shape.data(), int(shape.size()), ALTERNATE);
    all.CombineRgn(&all, &part, RGN_OR);
  }
  dc.PaintRgn(&all);
}

tagDPOINT CirclePoint(double cx, double cy, double r, double a) {
  return tagDPOINT{cx + r * std::cos(a), cy - r * std::sin(a)};
}

// The rotate symbol, built for the top-left corner and turned to the corner of `type`: a band along an arc that
// bulges towards the corner, with an arrow head at each end. False when the arc has no circle.
bool BuildCornerSymbol(int x, int y, int a, int s, int type, POINT head1[4], POINT head2[4],
                       std::vector<POINT>& band) {
  const POINT A{x - a, y + a};
  const POINT B{x + a, y - a};
  const POINT M = InterpolatePoint(x + a, y + a, x - a, y - a, 0.7);
  const double pts[6] = {double(A.x), double(A.y), double(M.x), double(M.y), double(B.x), double(B.y)};
  double centre[2] = {0, 0}, r = 0;
  if (CircleFrom3Points(pts, centre, r) != 1) return false;
  const double cx = centre[0], cy = centre[1];

  // The arc is shortened by an eighth of its sweep at each end.
  const double alpha = VectorAngleInModeD(A.x - cx, A.y - cy, kAxisYDown);
  const double beta = VectorAngleInModeD(B.x - cx, B.y - cy, kAxisYDown);
  const double sweep = alpha - beta;
  const double a1 = alpha - sweep / 8, b1 = beta + sweep / 8;
  const double sweep1 = a1 - b1;

  std::vector<tagDPOINT> middle{CirclePoint(cx, cy, r, a1)};
  if (a > kSmoothBandSize) middle.push_back(CirclePoint(cx, cy, r, a1 - sweep1 / 4));
  middle.push_back(tagDPOINT{double(M.x), double(M.y)});
  if (a > kSmoothBandSize) middle.push_back(CirclePoint(cx, cy, r, b1 + sweep1 / 4));
  middle.push_back(CirclePoint(cx, cy, r, b1));

  // Two sides of the band, the second listed backwards.
  const double n = std::sqrt(2.0) * (a / 5) / 2;
  std::vector<tagDPOINT> outline;
  outline.reserve(middle.size() * 2);
  for (const tagDPOINT& p : middle) outline.push_back(tagDPOINT{p.x - n, p.y - n});
  for (auto it = middle.rbegin(); it != middle.rend(); ++it) outline.push_back(tagDPOINT{it->x + n, it->y + n});

  tagDPOINT h1[4], h2[4];
  const tagDPOINT e1 = CirclePoint(cx, cy, r - 1, a1), e2 = CirclePoint(cx, cy, r - 1, b1);
  BuildArrowMarkShape(e1.x, e1.y, s, s, ARROW_TURNED, a1 + g_Pi / 2, h1);
  BuildArrowMarkShape(e2.x, e2.y, s, s, ARROW_TURNED, b1 - g_Pi / 2, h2);

  // Types 3, 6 and 8 turn the symbol to the top-right, bottom-left and bottom-right corner.
  double turn = 0;
  if (type == 3) turn = -g_Pi / 2;
  if (type == 6) turn = g_Pi / 2;
  if (type == 8) turn = g_Pi;
  tagMATRIX3 m;
  SetRotateMatrixInt(m, turn, x, y);
  const auto place = [&](tagDPOINT p) {
    if (turn != 0) TransformDPointByMatrix(p, m);
    return MakePointRounded(p.x, p.y);
  };
  for (int i = 0; i < 4; ++i) {
    head1[i] = place(h1[i]);
    head2[i] = place(h2[i]);
  }
  band.clear();
  for (const tagDPOINT& p : outline) band.push_back(place(p));
  return true;
}

}  // namespace

void DrawHandleMark(CDC& dc, int x, int y, int w, int h, int rhombus, int fill) {
  if (!rhombus) {
    dc.Rectangle(x - w, y - h, x + w, y + h);
    return;
  }
  const POINT shape[4] = {{x, y - h}, {x + w, y}, {x, y + h}, {x - w, y}};
  DrawShapes(dc, {shape}, fill);
}

void DrawHandleMarkAt(CDC& dc, POINT centre, int w, int h, int rhombus, int fill) {
  DrawHandleMark(dc, centre.x, centre.y, w, h, rhombus, fill);
}

void DrawTriangleMark(CDC& dc, int x, int y, int w, int h, int fill) {
  const POINT shape[3] = {{x - w, y - h}, {x + w, y - h}, {x, y + h}};
  DrawShapes(dc, {shape}, fill);
  dc.MoveTo(x - w, y + h);
  dc.LineTo(x + w, y + h);
}

void DrawArrowMark(CDC& dc, int x, int y, int w, int h, int type, double angle, int fill) {
  POINT shape[4];
  if (GetArrowMarkPoints(x, y, w, h, type, angle, shape)) DrawShapes(dc, {shape}, fill);
}

int GetArrowMarkPoints(int x, int y, int w, int h, int type, double angle, POINT out[4]) {
  tagDPOINT shape[4];
  if (!BuildArrowMarkShape(x, y, w, h, type, angle, shape)) return 0;
  for (int i = 0; i < 4; ++i) out[i] = MakePointRounded(shape[i].x, shape[i].y);
  return 1;
}

int BuildArrowMarkShape(double cx, double cy, double w, double h, int type, double angle, tagDPOINT out[4]) {
  switch (type) {
    case ARROW_TURNED:
    case ARROW_RIGHT:
      out[0] = {cx - w, cy - h};
      out[1] = {cx + w, cy};
      out[2] = {cx - w, cy + h};
      out[3] = {cx - w / 2, cy};
      break;
    case ARROW_LEFT:
      out[0] = {cx + w, cy - h};
      out[1] = {cx - w, cy};
      out[2] = {cx + w, cy + h};
      out[3] = {cx + w / 2, cy};
      break;
    case ARROW_UP:
      out[0] = {cx, cy - w};
      out[1] = {cx + h, cy + w};
      out[2] = {cx, cy + w / 2};
      out[3] = {cx - h, cy + w};
      break;
    case ARROW_DOWN:
      out[0] = {cx, cy + w};
      out[1] = {cx + h, cy - w};
      out[2] = {cx, cy - w / 2};
      out[3] = {cx - h, cy - w};
      break;
    default:
      return 0;
  }
  if (type == ARROW_TURNED) {
    tagMATRIX3 m;
    SetRotateMatrix(m, angle, cx, cy);
    for (int i = 0; i < 4; ++i) TransformDPointByMatrix(out[i], m);
  }
  return 1;
}

void DrawTransformHandle(CDC& dc, int x, int y, int a, int type, int fill) {
  a = std::max(a, kMinHandleSize);
  const int s = a * 2 / 3;  // arrow head size
  const int b = a / 5;      // half width of the band
  const int d = a / 4;
  POINT head1[4], head2[4];
  switch (type) {
    case 2:
    case 7: {
      GetArrowMarkPoints(x - a + d, y, s, s, ARROW_LEFT, 0, head1);
      GetArrowMarkPoints(x + a - d, y, s, s, ARROW_RIGHT, 0, head2);
      const POINT band[4] = {{x - a + d, y - b}, {x + a - d, y - b}, {x + a - d, y + b}, {x - a + d, y + b}};
      DrawShapes(dc, {head1, head2, band}, fill);
      return;
    }
    case 4:
    case 5: {
      GetArrowMarkPoints(x, y - a + d, s, s, ARROW_UP, 0, head1);
      GetArrowMarkPoints(x, y + a - d, s, s, ARROW_DOWN, 0, head2);
      const POINT band[4] = {{x - b, y - a + d}, {x - b, y + a - d}, {x + b, y + a - d}, {x + b, y - a + d}};
      DrawShapes(dc, {head1, head2, band}, fill);
      return;
    }
    case 1:
    case 3:
    case 6:
    case 8: {
      std::vector<POINT> band;
      if (BuildCornerSymbol(x, y, a, s, type, head1, head2, band)) DrawShapes(dc, {head1, head2, band}, fill);
      return;
    }
    default:
      return;
  }
}

}  // namespace plintor
