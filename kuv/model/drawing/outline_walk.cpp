// The outline walk of the view: each point's kind says how the outline continues from it (see PointKind).
#include <array>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/point_marks.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_drawing.h"
#include "platform/base/exceptions.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr INT kModeControlLines = 3;
constexpr BYTE kViewDrawingForm = 11;

// Reads the points that follow a piece's first point. At the list's end a closed outline continues once from the
// head; the piece that did so is the last one drawn.
class PieceReader {
 public:
  PieceReader(const DesignPointList& outline, BYTE closed) : m_outline(outline), m_closed(closed) {}

  // The point at `pos` (advanced past it), or false when the outline has ended.
  bool Next(POSITION& pos, tagsu_dPOINT& point, POSITION* at = nullptr) {
    if (pos == nullptr) {
      if (!m_closed || m_wrapped) return false;
      pos = m_outline.GetHeadPosition();
      if (pos == nullptr) throw CInvalidArgException();
      m_wrapped = true;
    }
    if (at != nullptr) *at = pos;
    point = m_outline.GetNext(pos);
    return true;
  }
  bool Wrapped() const { return m_wrapped; }

 private:
  const DesignPointList& m_outline;
  BYTE m_closed;
  bool m_wrapped = false;
};

// The next two points with no wrapping: kinds 8 and 13 need them in the list itself.
bool NextTwoInList(const DesignPointList& outline, POSITION& pos, tagsu_dPOINT& a, tagsu_dPOINT& b) {
  if (pos == nullptr) return false;
  a = outline.GetNext(pos);
  if (pos == nullptr) return false;
  b = outline.GetNext(pos);
  return true;
}

}  // namespace

void DrawObjectOutlineInView(tagDocEditState& state, const DesignPointList& outline, BYTE closed, INT mode,
                             BYTE marks) {
  PieceReader reader(outline, closed);
  POSITION pos = outline.GetHeadPosition();
  bool walking = pos != nullptr;
  while (walking && pos != nullptr) {
    const tagsu_dPOINT p = outline.GetNext(pos);
    switch (p.kind) {
      case kPointLine:
      case kPointSpline:
      case kPointSpline2: {
        tagsu_dPOINT n;
        POSITION nextAt = nullptr;
        POSITION after = pos;
        if (!reader.Next(after, n, &nextAt)) {
          walking = false;
          break;
        }
        if (n.kind == kPointSpline || n.kind == kPointSpline2) {
          DesignPointList scratch;
          POSITION run = nextAt;
          ExpandPathToPoints(run, outline, scratch, p, &state, kViewDrawingForm, closed, 0, nullptr, nullptr,
                             n.kind == kPointSpline2, 0);
          pos = run;
        } else {
          DrawDesignSegment(state, 0, p, n);
        }
        if (reader.Wrapped()) walking = false;
        break;
      }
      case kPointBezier:
      case kPointBezierInRun: {
        std::array<tagsu_dPOINT, 4> bezier{p};
        POSITION after = pos;
        if (!reader.Next(after, bezier[1]) || !reader.Next(after, bezier[2])) {
          walking = false;
          break;
        }
        POSITION endAt = nullptr;
        if (!reader.Next(after, bezier[3], &endAt)) {
          walking = false;
          break;
        }
        DrawDesignBezier(bezier.data(), state, 0);
        if (mode == kModeControlLines && state.m_nShowControlHandles != 0) {
          if (bezier[0].mark == 1) DrawDesignSegment(state, 0, bezier[0], bezier[1]);
          if (bezier[3].mark == 1) DrawDesignSegment(state, 0, bezier[2], bezier[3]);
        }
        if (reader.Wrapped()) walking = false;
        pos = endAt;
        break;
      }
      case kPointArcStart: {
        std::array<tagsu_dPOINT, 3> arc{p};
        POSITION after = pos;
        POSITION endAt = nullptr;
        if (!reader.Next(after, arc[1]) || !reader.Next(after, arc[2], &endAt)) {
          walking = false;
          break;
        }
        DrawDesignArc(arc.data(), state, 0);
        if (reader.Wrapped()) walking = false;
        pos = endAt;
        break;
      }
      case kPointEllipse: {
        tagsu_dPOINT b;
        tagsu_dPOINT c;
        if (NextTwoInList(outline, pos, b, c)) {
          DesignPointList ellipse;
          EllipseToBezierPath(ellipse, p, b, c);
          DrawObjectOutlineInView(state, ellipse, 0, 1, 1);
        }
        walking = false;
        break;
      }
      case kPointCurveLeadIn: {
        std::array<tagsu_dPOINT, 3> curve{p};
        if (!NextTwoInList(outline, pos, curve[1], curve[2])) {
          walking = false;
          break;
        }
        DrawBezierContinuation(state, curve.data());
        break;
      }
      case kPointIgnored:
        MoveToDesignPoint(state, p);
        break;
      default:
        break;
    }
  }

  if (marks && state.m_nShowStartEndMarks != 0 && !outline.IsEmpty()) {
    POINT head;
    POINT tail;
    DesignToScreenPoint(head, outline.GetHead(), state);
    DesignToScreenPoint(tail, outline.GetTail(), state);
    DrawStartEndMarks(state, head.x, head.y, tail.x, tail.y);
  }
}

void DrawObjectOutlineAndPoints(tagDocEditState& state, const DesignPointList& points, BYTE closed, INT mode) {
  DrawObjectOutlineInView(state, points, closed, mode, 0);
  for (POSITION pos = points.GetHeadPosition(); pos != nullptr;) {
    const tagsu_dPOINT& p = points.GetNext(pos);
    const ControlMarkType shape = ControlMarkOfKind(p.kind);
    if (shape != kMarkNone) DrawPointMark(shape, state, 1, 1, 0, 0, p.x, p.y, p.mark == 1 ? 1 : 0);
  }
}

}  // namespace kuv
