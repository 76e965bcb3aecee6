#include "kuv/geometry/paths/outline_polylines.h"

#include "kuv/formats/arc_points.h"
#include "kuv/geometry/curves/bezier_segment_flattening.h"
#include "kuv/geometry/curves/control_point_walk.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/paths/path_division.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/curves/spline_runs.h"

namespace kuv {

namespace {

constexpr double kSegmentTolerance = 0.4;
constexpr double kCoarseBezierTolerance = 0.5;
constexpr double kCoarseSegmentTolerance = 4.0;
constexpr double kDenseStep = 0.1;
constexpr BYTE kDenseDivisionMode = 9;  // whole steps, then the end unless the last step ended on it

enum class Form { kPlain, kJoined, kDense, kCoarse };

DesignPointList ListOf(const ControlPiece& piece) {
  DesignPointList list;
  for (int i = 0; i < piece.count; ++i) list.AddTail(*piece.points[i]);
  return list;
}

void Walk(const DesignPointList& path, DesignPointList& out, double tolerance, BYTE closed, Form form) {
  // The joined form builds each piece apart, so that its first point can replace the last one written.
  DesignPointList scratch;
  DesignPointList& target = form == Form::kJoined ? scratch : out;
  POSITION pos = path.GetHeadPosition();
  while (pos != nullptr) {
    ControlPiece piece;
    if (!ReadControlPiece(path, pos, closed, piece)) return;
    scratch.RemoveAll();
    pos = piece.resume;
    if (piece.type == ControlPieceType::kEllipse) {
      if (form == Form::kJoined) {
        pos = piece.after;  // no piece of its own here
        continue;
      }
      DesignPointList ellipse;
      EllipseToBezierPath(ellipse, *piece.points[0], *piece.points[1], *piece.points[2]);
      Walk(ellipse, out, tolerance, form == Form::kCoarse ? closed : 0, form);
      return;
    }
    if (form == Form::kDense && piece.type == ControlPieceType::kStraight && !StartsSplineRun(piece)) {
      DividePathByLengthEx(ListOf(piece), target, kDenseStep, 0, kDenseDivisionMode);
    } else if (form == Form::kCoarse && piece.type == ControlPieceType::kSegment) {
      FlattenBezierSegmentMarked(ListOf(piece), target, kCoarseSegmentTolerance);
    } else {
      // The coarse form expands spline runs as open runs.
      pos = AppendPiecePolyline(path, piece, tolerance, form == Form::kCoarse ? 0 : closed, target);
    }
    if (form == Form::kJoined && !scratch.IsEmpty()) {
      if (!out.IsEmpty()) out.RemoveTail();
      out.AddTail(&scratch);
    }
  }
}

}  // namespace

POSITION AppendPiecePolyline(const DesignPointList& path, const ControlPiece& piece, double tolerance, BYTE closed,
                             DesignPointList& out) {
  switch (piece.type) {
    case ControlPieceType::kStraight:
      if (StartsSplineRun(piece)) {
        POSITION run = piece.after;
        ExpandPathToPoints(run, path, out, *piece.points[0], nullptr, 0, closed, 0, nullptr, nullptr,
                           piece.points[1]->kind == kPointSpline2 ? 1 : 0, 0.0);
        return run;
      }
      out.AddTail(*piece.points[0]);
      out.AddTail(*piece.points[1]);
      break;
    case ControlPieceType::kCubic: FlattenBezierPath(ListOf(piece), tolerance, out); break;
    case ControlPieceType::kArc:
      FlattenQuadraticBezier(*piece.points[0], *piece.points[1], *piece.points[2], out, *piece.points[0]);
      break;
    case ControlPieceType::kEllipse: {
      DesignPointList ellipse;
      EllipseToBezierPath(ellipse, *piece.points[0], *piece.points[1], *piece.points[2]);
      OutlineToPolyline(ellipse, out, tolerance, 0);
      break;
    }
    case ControlPieceType::kSegment: FlattenBezierSegment(ListOf(piece), kSegmentTolerance, out); break;
    case ControlPieceType::kNone: break;
  }
  return piece.resume;
}

void OutlineToPolyline(const DesignPointList& path, DesignPointList& out, double tolerance, BYTE closed) {
  Walk(path, out, tolerance, closed, Form::kPlain);
}

void OutlineToPolylineJoined(const DesignPointList& path, DesignPointList& out, double tolerance, BYTE closed) {
  Walk(path, out, tolerance, closed, Form::kJoined);
}

void OutlineToDensePolyline(const DesignPointList& path, DesignPointList& out, BYTE closed, double tolerance) {
  Walk(path, out, tolerance, closed, Form::kDense);
}

void OutlineToPolylineCoarse(const DesignPointList& path, DesignPointList& out, BYTE closed) {
  Walk(path, out, kCoarseBezierTolerance, closed, Form::kCoarse);
}

}  // namespace kuv
