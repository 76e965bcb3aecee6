#include "kuv/geometry/curves/control_path_drawing.h"

#include <algorithm>
#include <array>

#include "kuv/geometry/curves/control_point_walk.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_drawing.h"

namespace kuv {

namespace {

constexpr BYTE kExpandToList = 0;
constexpr BYTE kExpandAsControlPath = 2;

enum class ViewWalk { kOutline, kControlPath };

bool IsSplineKind(BYTE kind) { return kind == kPointSpline || kind == kPointSpline2; }

// The curve's points as consecutive plain segments.
void DrawSegmentsThrough(tagDocEditState& state, const DesignPointList& points) {
  POSITION pos = points.GetHeadPosition();
  if (pos == nullptr) return;
  const tagsu_dPOINT* previous = &points.GetNext(pos);
  while (pos != nullptr) {
    const tagsu_dPOINT& p = points.GetNext(pos);
    DrawDesignSegment(state, 0, *previous, p);
    previous = &p;
  }
}

// The spline run after P drawn as the walk asks; answers where the walk goes on.
POSITION DrawSplineRun(tagDocEditState& state, const DesignPointList& path, const ControlPiece& piece, BYTE closed,
                       ViewWalk walk) {
  POSITION run = piece.after;
  const BYTE secondFamily = piece.points[1]->kind == kPointSpline2 ? 1 : 0;
  DesignPointList curve;
  if (walk == ViewWalk::kControlPath) {
    ExpandPathToPoints(run, path, curve, *piece.points[0], &state, kExpandAsControlPath, closed, 0, nullptr, nullptr,
                       secondFamily, 0.0);
  } else {
    ExpandPathToPoints(run, path, curve, *piece.points[0], nullptr, kExpandToList, closed, 0, nullptr, nullptr,
                       secondFamily, 0.0);
    DrawSegmentsThrough(state, curve);
  }
  return run;
}

void DrawControlArms(tagDocEditState& state, const std::array<tagsu_dPOINT, 4>& group, INT mode) {
  if (mode != kDrawModeControlArms || state.m_nShowControlHandles == 0) return;
  if (group[0].mark == 1) DrawDesignSegment(state, 0, group[0], group[1]);
  if (group[3].mark == 1) DrawDesignSegment(state, 0, group[2], group[3]);
}

// The common walk of DrawControlPath and DrawOutlineInView.
void WalkInView(tagDocEditState& state, const DesignPointList& path, BYTE closed, INT mode, ViewWalk walk) {
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& a = path.GetAt(pos);
    if (walk == ViewWalk::kControlPath) state.m_PiecePoints[0] = a;
    if (a.kind == kPointIgnored || a.kind == kPointLineFar) {
      if (a.kind == kPointIgnored) MoveToDesignPoint(state, a);
      path.GetNext(pos);
      continue;
    }
    ControlPiece piece;
    if (!ReadControlPiece(path, pos, closed, piece)) return;
    switch (piece.type) {
      case ControlPieceType::kStraight:
        if (StartsSplineRun(piece)) {
          pos = DrawSplineRun(state, path, piece, closed, walk);
          continue;
        }
        if (walk == ViewWalk::kControlPath) {
          DrawStraightPiece(*piece.points[0], state, *piece.points[1]);
        } else {
          DrawDesignSegment(state, 0, *piece.points[0], *piece.points[1]);
        }
        break;
      case ControlPieceType::kCubic: {
        const std::array<tagsu_dPOINT, 4> group{*piece.points[0], *piece.points[1], *piece.points[2],
                                                *piece.points[3]};
        if (walk == ViewWalk::kControlPath) std::copy(group.begin(), group.end(), state.m_PiecePoints);
        DrawDesignBezier(group.data(), state, 0);
        DrawControlArms(state, group, mode);
        break;
      }
      case ControlPieceType::kArc: {
        const std::array<tagsu_dPOINT, 3> arc{*piece.points[0], *piece.points[1], *piece.points[2]};
        DrawDesignArc(arc.data(), state, 0);
        break;
      }
      case ControlPieceType::kEllipse:
        // The three points of an ellipse must lie in the path itself.
        if (!piece.closing) {
          DesignPointList ellipse;
          EllipseToBezierPath(ellipse, *piece.points[0], *piece.points[1], *piece.points[2]);
          DrawObjectOutlineInView(state, ellipse, 0, 1, 1);
        }
        return;
      case ControlPieceType::kSegment: {
        // From the pen's position (the previous piece's end): P and N are the controls, the next point the end.
        const int first = piece.count - 3;
        const std::array<tagsu_dPOINT, 3> curve{*piece.points[first], *piece.points[first + 1],
                                                *piece.points[first + 2]};
        DrawBezierContinuation(state, curve.data());
        break;
      }
      case ControlPieceType::kNone:
        break;
    }
    pos = piece.resume;
  }
}

// The position after `pos`; null past the tail (the walk of DrawPathInView never wraps).
POSITION After(const DesignPointList& path, POSITION pos) {
  if (pos != nullptr) path.GetNext(pos);
  return pos;
}

void WalkPathInView(tagDocEditState& state, const DesignPointList& path, INT mode) {
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& p = path.GetNext(pos);
    const POSITION nAt = pos;
    if (p.kind != kPointLine && !IsSplineKind(p.kind) && p.kind != kPointBezier && p.kind != kPointBezierInRun &&
        p.kind != kPointArcStart && p.kind != kPointEllipse) {
      continue;  // starts no piece: on with N
    }
    if (nAt == nullptr) break;
    const tagsu_dPOINT& n = path.GetAt(nAt);
    const POSITION n2At = After(path, nAt);
    const POSITION n3At = After(path, n2At);
    switch (p.kind) {
      case kPointBezier:
      case kPointBezierInRun: {
        if (n3At == nullptr) return;
        const std::array<tagsu_dPOINT, 4> group{p, n, path.GetAt(n2At), path.GetAt(n3At)};
        DrawDesignBezier(group.data(), state, 0);
        DrawControlArms(state, group, mode);
        pos = n3At;
        break;
      }
      case kPointArcStart: {
        if (n2At == nullptr) return;
        const std::array<tagsu_dPOINT, 3> arc{p, n, path.GetAt(n2At)};
        DrawDesignArc(arc.data(), state, 0);
        pos = n2At;
        break;
      }
      case kPointEllipse:
        if (n2At != nullptr) {
          DesignPointList ellipse;
          EllipseToBezierPath(ellipse, p, n, path.GetAt(n2At));
          DrawObjectOutlineInView(state, ellipse, 0, 1, 1);
        }
        return;
      default:  // 0, 12, 16
        if (n.kind == kPointBezierControl) {
          // Control points start nothing: the walk goes on at N2.
          if (n2At == nullptr) {
            DrawDesignSegment(state, 0, p, n);
          } else if (n3At == nullptr) {
            return;
          } else if (path.GetAt(n2At).kind == kPointBezierControl) {
            const std::array<tagsu_dPOINT, 4> group{p, n, path.GetAt(n2At), path.GetAt(n3At)};
            DrawDesignBezier(group.data(), state, 0);
          }
          pos = n2At;
        } else if (IsSplineKind(n.kind)) {
          POSITION run = nAt;
          DesignPointList curve;
          ExpandPathToPoints(run, path, curve, p, nullptr, kExpandToList, 0, 0, nullptr, nullptr,
                             n.kind == kPointSpline2 ? 1 : 0, 0.0);
          DrawSegmentsThrough(state, curve);
          pos = run;
        } else {
          DrawDesignSegment(state, 0, p, n);
        }
        break;
    }
  }
}

}  // namespace

void DrawControlPath(tagDocEditState& state, const DesignPointList& path, BYTE closed, INT mode, BYTE closingLine) {
  WalkInView(state, path, closed, mode, ViewWalk::kControlPath);
  if (closingLine && state.m_bShowClosingLine && !path.IsEmpty()) {
    tagDocEditState* const statePointer = &state;
    const tagsu_dPOINT& last = path.GetTail();
    const tagsu_dPOINT& head = path.GetHead();
    DrawDesignLineIndirect(&statePointer, tagxypoint{last.x, last.y}, tagxypoint{head.x, head.y});
  }
}

void DrawStraightPiece(const tagsu_dPOINT& a, tagDocEditState& state, const tagsu_dPOINT& b) {
  POINT pa;
  POINT pb;
  DesignToScreenPoint(pa, a, state);
  DesignToScreenPoint(pb, b, state);
  DrawScreenSegment(pb, state, pa);
}

void DrawScreenSegment(const POINT& b, tagDocEditState& state, const POINT& a) {
  state.m_ptSegment[0] = a;
  state.m_ptSegment[1] = b;
  ViewDrawLineCulled(state, a.x, a.y, b.x, b.y);
}

void DrawOutlineInView(const DesignPointList& path, tagDocEditState& state, BYTE closing, INT mode) {
  WalkInView(state, path, closing, mode, ViewWalk::kOutline);
}

void DrawPathInView(tagDocEditState& state, const DesignPointList& path, INT mode, BYTE closing) {
  WalkPathInView(state, path, mode);
  if (closing && state.m_nShowStartEndMarks != 0 && !path.IsEmpty()) {
    tagDocEditState* const statePointer = &state;
    const tagsu_dPOINT& first = path.GetHead();
    const tagsu_dPOINT& last = path.GetTail();
    DrawDesignLineIndirect(&statePointer, tagxypoint{first.x, first.y}, tagxypoint{last.x, last.y});
  }
}

}  // namespace kuv
