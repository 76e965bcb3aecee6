#include "kuv/geometry/curves/outline_path_drawing.h"

#include <algorithm>

#include "kuv/cad/arc_flatten.h"
#include "kuv/cad/round.h"
#include "kuv/geometry/curves/control_path_drawing.h"
#include "kuv/geometry/curves/control_point_walk.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr BYTE kExpandAsControlPath = 2;
constexpr double kArcPrecision = 0.5;

// The pixel of a design point in the DC being drawn.
POINT PixelOf(const tagDocEditState& state, const tagsu_dPOINT& p) {
  POINT out;
  DesignToScreenPoint(out, p, state);
  const POINT off = BackBufferOffset(state);
  out.x -= off.x;
  out.y -= off.y;
  return out;
}

void SetPiecePoints(tagDocEditState& state, const ControlPiece& piece, int first) {
  for (int i = first; i < piece.count; ++i) state.m_PiecePoints[i - first] = *piece.points[i];
}

void DrawBezierArms(tagDocEditState& state, INT mode) {
  if (mode != kDrawModeControlArms || state.m_nShowControlHandles == 0) return;
  if (state.m_PiecePoints[0].mark == 1) DrawPieceLine(state, 1);
  if (state.m_PiecePoints[3].mark == 1) DrawPieceLine(state, 3);
}

}  // namespace

void DrawOutlinePath(tagDocEditState& state, const DesignPointList& path, BYTE closed, INT mode) {
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& p = path.GetAt(pos);
    if (p.kind == kPointIgnored) {
      MoveToDesignPoint(state, p);
      path.GetNext(pos);
      continue;
    }
    if (p.kind == kPointLineFar) {
      path.GetNext(pos);
      continue;
    }
    ControlPiece piece;
    if (!ReadControlPiece(path, pos, closed, piece)) break;
    bool ended = false;
    switch (piece.type) {
      case ControlPieceType::kStraight:
        if (StartsSplineRun(piece)) {
          POSITION run = piece.after;
          DesignPointList curve;
          ExpandPathToPoints(run, path, curve, p, &state, kExpandAsControlPath, closed, mode, nullptr, nullptr,
                             piece.points[1]->kind == kPointSpline2 ? 1 : 0, 0.0);
          pos = run;
          continue;
        }
        SetPiecePoints(state, piece, 0);
        DrawPieceLine(state, 1);
        break;
      case ControlPieceType::kCubic:
        SetPiecePoints(state, piece, 0);
        DrawPieceBezier(state);
        DrawBezierArms(state, mode);
        break;
      case ControlPieceType::kArc:
        SetPiecePoints(state, piece, 0);
        DrawPieceArc(state);
        break;
      case ControlPieceType::kEllipse:
        if (!piece.closing) {
          SetPiecePoints(state, piece, 0);
          DesignPointList ellipse;
          BuildEllipsePath(state, ellipse);
          DrawOutlinePath(state, ellipse, 0, mode);
        }
        ended = true;
        break;
      case ControlPieceType::kSegment:
        // P and N are the controls of the curve from the pen's position, E its end.
        SetPiecePoints(state, piece, piece.count - 3);
        DrawPieceBezierTo(state);
        break;
      case ControlPieceType::kNone:
        break;
    }
    if (ended) break;
    pos = piece.resume;
  }
  if (state.m_bShowClosingLine && !path.IsEmpty()) {
    tagDocEditState* const statePointer = &state;
    const tagsu_dPOINT& head = path.GetHead();
    const tagsu_dPOINT& last = path.GetTail();
    DrawDesignLineIndirect(&statePointer, tagxypoint{head.x, head.y}, tagxypoint{last.x, last.y});
  }
}

void DrawScaledSegment(const tagsu_dPOINT& q, const tagsu_dPOINT& p, tagDocEditState& state) {
  DrawDesignSegment(state, 0, p, q);
}

void DrawPieceLine(tagDocEditState& state, int last) {
  last = std::clamp(last, 1, 3);
  DrawDesignSegment(state, 0, state.m_PiecePoints[last - 1], state.m_PiecePoints[last]);
}

void DrawPieceBezier(tagDocEditState& state) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  POINT pixels[4];
  for (int i = 0; i < 4; ++i) pixels[i] = PixelOf(state, state.m_PiecePoints[i]);
  dc->MoveTo(pixels[0]);
  dc->PolyBezierTo(pixels + 1, 3);
}

void DrawPieceBezierTo(tagDocEditState& state) { DrawBezierContinuation(state, state.m_PiecePoints); }

void DrawPieceArc(tagDocEditState& state) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  const POINT off = BackBufferOffset(state);
  CDBLPoint pixels[3];
  for (int i = 0; i < 3; ++i) {
    pixels[i] = CDBLPoint(state.m_PiecePoints[i].x * state.m_dZoom - off.x,
                          state.m_PiecePoints[i].y * state.m_dZoom - off.y);
  }
  CDBLPointList arc;
  ArcThrough3PointsToDblPolyline(pixels[0], pixels[1], pixels[2], kArcPrecision, arc);
  POSITION pos = arc.GetHeadPosition();
  if (pos == nullptr) return;
  const CDBLPoint& first = arc.GetNext(pos);
  dc->MoveTo(RoundToInt(first.x), RoundToInt(first.y));
  while (pos != nullptr) {
    const CDBLPoint& p = arc.GetNext(pos);
    dc->LineTo(RoundToInt(p.x), RoundToInt(p.y));
  }
}

void BuildEllipsePath(const tagDocEditState& state, DesignPointList& path) {
  DesignPointList ellipse;
  EllipseToBezierPath(ellipse, state.m_PiecePoints[0], state.m_PiecePoints[1], state.m_PiecePoints[2]);
  AppendPointList(ellipse, path);
}

}  // namespace kuv
