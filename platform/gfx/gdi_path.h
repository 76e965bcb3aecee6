// A DC's path: figures of lines and cubic Beziers in device coordinates, with GDI's point types (PT_MOVETO,
// PT_LINETO, PT_BEZIERTO, PT_CLOSEFIGURE on the last point of a closed figure).
#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace plat {

class GdiPath {
 public:
  void Clear();
  bool IsEmpty() const { return m_points.empty(); }

  // A move only remembers the point; the figure starts with the next line or curve, as GDI records it.
  void MoveTo(POINT p);
  void LineTo(POINT p);
  void BezierTo(POINT c1, POINT c2, POINT end);
  // Marks the open figure closed; the next line or curve starts a new figure at the current point.
  void CloseFigure();
  // A figure of its own: move to the first point, lines to the others, closed when asked.
  void AddFigure(const POINT* pts, int n, bool closed);
  // A figure of Bezier pieces: the start, then three points per piece.
  void AddBezierFigure(const POINT* pts, int n, bool closed);

  const std::vector<POINT>& Points() const { return m_points; }
  const std::vector<BYTE>& Types() const { return m_types; }
  POINT CurrentPoint() const { return m_current; }

  // Replaces every Bezier by line segments.
  void Flatten();

  // The figures as polylines with Beziers flattened: `counts` points each; closed figures are marked.
  struct Figures {
    std::vector<POINT> points;
    std::vector<int> counts;
    std::vector<bool> closed;
  };
  Figures ToFigures() const;

 private:
  void StartFigureIfNeeded();

  std::vector<POINT> m_points;
  std::vector<BYTE> m_types;
  POINT m_current{0, 0};
  bool m_newFigure = true;
};

// Appends the points of the cubic Bezier p0..p3 (without p0, with p3) as a polyline within a quarter pixel.
void FlattenBezier(POINT p0, POINT p1, POINT p2, POINT p3, std::vector<POINT>& out);
// The same for fractional points (wide strokes and the Graphics extension keep fractions).
struct DoublePoint {
  double x, y;
};
void FlattenBezier(DoublePoint p0, DoublePoint p1, DoublePoint p2, DoublePoint p3, std::vector<DoublePoint>& out,
                   double tolerance = 0.25);

// Cubic Bezier pieces of the elliptic arc of the box from angle `start` sweeping `sweep` radians (positive is
// counter-clockwise on the screen, y down): the start point followed by three points per piece (at most a
// quarter turn each).
std::vector<DoublePoint> EllipseArcBeziers(double left, double top, double right, double bottom, double start,
                                           double sweep);

}  // namespace plat
