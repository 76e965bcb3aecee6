// Control-point outlines converted into plain polylines, piece by piece by point kind.
#pragma once

#include "kuv/geometry/curves/control_point_walk.h"
#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Appends the polyline of the path (never emptying `out`). Straight pieces (kinds 0, 6, 12, 16) bring both their
// ends, so inner vertices appear twice; a spline run after one is expanded as a smooth curve; Bezier groups
// (kinds 1, 2) are flattened at `tolerance`; three-point arcs (kind 4) at a fixed precision, their points carrying
// the bytes of the arc's start; an ellipse (kind 8) is converted alone and ends the walk; a four-point segment
// (kind 13) takes the point before it and is flattened at 0.4 (at the head it gives nothing). Other kinds add
// nothing. With `closed` set a piece that runs past the tail ends at the head (and the walk ends there); without
// it such a piece ends the walk.
void OutlineToPolyline(const DesignPointList& path, DesignPointList& out, double tolerance, BYTE closed);

// Appends the polyline of one piece read by ReadControlPiece, as OutlineToPolyline writes it (an ellipse as its
// whole curve); answers where the walk goes on.
POSITION AppendPiecePolyline(const DesignPointList& path, const ControlPiece& piece, double tolerance, BYTE closed,
                             DesignPointList& out);

// As OutlineToPolyline, but the vertex two pieces share is written once (each piece's first point replaces the
// last point written), and an ellipse point starts no piece.
void OutlineToPolylineJoined(const DesignPointList& path, DesignPointList& out, double tolerance, BYTE closed);

// As OutlineToPolyline, but straight pieces are written as points every 0.1 from P to E (E again unless the last
// step ended on it).
void OutlineToDensePolyline(const DesignPointList& path, DesignPointList& out, BYTE closed, double tolerance);

// As OutlineToPolyline at fixed tolerances: Bezier groups at 0.5, four-point segments at 4.0 with their points
// marked (mark 1); spline runs are expanded open, and an ellipse's curve is converted with the caller's `closed`.
void OutlineToPolylineCoarse(const DesignPointList& path, DesignPointList& out, BYTE closed);

}  // namespace kuv
