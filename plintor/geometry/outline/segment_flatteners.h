// Flattening of the arc and quadratic pieces of a typed curve-point path into integer points, start first and end
// last. Arrays are handed out with new[]; the caller deletes them.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/geom.h"

namespace plintor {

class ArcFlattener {
 public:
  // The arc from start through middle to end in angle steps whose chords lie within the tolerance of the circle;
  // start and end only when the points give no circle or the middle lies at the start's angle.
  static void Flatten(POINT start, POINT middle, POINT end, CPoint*& out, int& count, double tolerance);
  // The same points as x, y pairs of doubles.
  static void TraceArc(POINT start, POINT middle, POINT end, double*& out, int& count, double tolerance);
  // Angle of the vector in [0, 2 pi); -2 pi for the zero vector.
  static double PolarAngle(double x, double y);
  // 1 to 4 counter-clockwise from the positive x axis; -1 for the zero vector.
  static int Quadrant(double x, double y);
};

class QuadraticFlattener {
 public:
  static void Flatten(POINT start, POINT control, POINT end, CPoint*& out, int& count, double tolerance);
  // 2 when the rest of the piece from start is flat; else 1 with start and control moved past the first flat
  // piece.
  static int NextFlatPiece(tagDPOINT& start, tagDPOINT& control, const tagDPOINT& end, double tolerance);
  // Distance of p from the line a-b; from b when a and b lie less than 1 apart.
  static double ChordDistance(const tagDPOINT& p, const tagDPOINT& a, const tagDPOINT& b);
};

}  // namespace plintor
