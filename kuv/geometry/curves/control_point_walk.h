// How every outline walker reads a control-point path: which points the piece starting at a point takes, what
// happens at the end of the path, and where the walk goes on.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

enum class ControlPieceType : BYTE {
  kNone,      // the point starts no piece: go on with the next point
  kStraight,  // kinds 0, 6, 12, 16: P and E (a spline run follows when E is of kind 12 or 16)
  kCubic,     // kinds 1, 2: P, two control points, E
  kArc,       // kind 4: start, arc point, end
  kEllipse,   // kind 8: the three points of the ellipse; nothing after them is read
  kSegment,   // kind 13: the point before P (none at the head), P, N, E
};

struct ControlPiece {
  ControlPieceType type = ControlPieceType::kNone;
  const tagsu_dPOINT* points[4] = {};
  int count = 0;
  POSITION after = nullptr;  // the position of the point after P (where a spline run starts)
  POSITION resume = nullptr; // where the walk goes on; null ends it
  bool closing = false;      // the piece's last point was taken from the head of a closed path
};

// Reads the piece that starts at `pos`. On a closed path a piece that needs a point beyond the tail takes the head
// as its end (and the walk ends after it); on an open path such a piece is not built: false, the walk ends.
bool ReadControlPiece(const DesignPointList& path, POSITION pos, BYTE closed, ControlPiece& piece);

// A straight piece whose end is a curve point: the smooth curve of a spline run starts at P.
inline bool StartsSplineRun(const ControlPiece& piece) {
  return piece.type == ControlPieceType::kStraight &&
         (piece.points[1]->kind == kPointSpline || piece.points[1]->kind == kPointSpline2);
}

}  // namespace kuv
