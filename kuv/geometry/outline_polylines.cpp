#include "kuv/geometry/outline_polylines.h"

#include "kuv/formats/arc_points.h"
#include "kuv/geometry/bezier_segment_flattening.h"
#include "kuv/geometry/curve_construction.h"
#include "kuv/geometry/path_flattening.h"
#include "kuv/geometry/spline_runs.h"

namespace kuv {

namespace {

constexpr double kSegmentTolerance = 0.4;

// The point after `from` as the end of a piece: the next node, or on a closed path the head once the tail is
// passed (then `atClosing` is set). False when the piece cannot be completed.
bool PieceEnd(const DesignPointList& path, POSITION from, BYTE closed, POSITION& end, bool& atClosing) {
  POSITION next = from;
  path.GetNext(next);
  atClosing = false;
  if (next != nullptr) {
    end = next;
    return true;
  }
  if (!closed) return false;
  end = path.GetHeadPosition();
  atClosing = true;
  return true;
}

POSITION After(const DesignPointList& path, POSITION pos) {
  path.GetNext(pos);
  return pos;
}

}  // namespace

void OutlineToPolyline(const DesignPointList& path, DesignPointList& out, double tolerance, BYTE closed) {
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& p = path.GetAt(pos);
    const POSITION n = After(path, pos);
    switch (p.kind) {
      case kPointLine:
      case kPointLineFar:
      case kPointSpline:
      case kPointSpline2: {
        POSITION e;
        bool atClosing;
        if (!PieceEnd(path, pos, closed, e, atClosing)) return;
        const tagsu_dPOINT& end = path.GetAt(e);
        if (end.kind == kPointSpline || end.kind == kPointSpline2) {
          // The run starts at the next node; at the closing point there is none left to gather.
          POSITION run = n;
          ExpandPathToPoints(run, path, out, p, nullptr, 0, closed, 0, nullptr, nullptr,
                             end.kind == kPointSpline2 ? 1 : 0, 0.0);
          pos = run;
        } else {
          out.AddTail(p);
          out.AddTail(end);
          pos = n;
        }
        break;
      }
      case kPointBezier:
      case kPointBezierInRun: {
        if (n == nullptr) return;
        const POSITION n2 = After(path, n);
        if (n2 == nullptr) return;
        POSITION e;
        bool atClosing;
        if (!PieceEnd(path, n2, closed, e, atClosing)) return;
        DesignPointList chain;
        chain.AddTail(p);
        chain.AddTail(path.GetAt(n));
        chain.AddTail(path.GetAt(n2));
        chain.AddTail(path.GetAt(e));
        FlattenBezierPath(chain, tolerance, out);
        if (atClosing) return;
        pos = e;
        break;
      }
      case kPointArcStart: {
        if (n == nullptr) return;
        POSITION e;
        bool atClosing;
        if (!PieceEnd(path, n, closed, e, atClosing)) return;
        FlattenQuadraticBezier(p, path.GetAt(n), path.GetAt(e), out, p);
        if (atClosing) return;
        pos = e;
        break;
      }
      case kPointEllipse: {
        if (n == nullptr) return;
        POSITION e;
        bool atClosing;
        if (!PieceEnd(path, n, closed, e, atClosing)) return;
        DesignPointList ellipse;
        EllipseToBezierPath(ellipse, p, path.GetAt(n), path.GetAt(e));
        OutlineToPolyline(ellipse, out, tolerance, 0);
        return;
      }
      case kPointCurveLeadIn: {
        if (n == nullptr) return;
        POSITION e;
        bool atClosing;
        if (!PieceEnd(path, n, closed, e, atClosing)) return;
        DesignPointList segment;
        POSITION before = pos;
        path.GetPrev(before);
        if (before != nullptr) segment.AddTail(path.GetAt(before));
        segment.AddTail(p);
        segment.AddTail(path.GetAt(n));
        segment.AddTail(path.GetAt(e));
        FlattenBezierSegment(segment, kSegmentTolerance, out);
        if (atClosing) return;
        pos = After(path, e);
        break;
      }
      default:
        pos = n;
        break;
    }
  }
}

}  // namespace kuv
