// Cubic Bezier flattening by midpoint subdivision of the control polygon. Callers build one on the stack, run the
// subdivision, walk the point list (x then y, in order along the curve) and let it go.
//
// Only the tolerance constructor and the subdivision that the region kernel calls are declared so far; their
// bodies in placeholders.cpp stand in until the flattener is built: the subdivision answers 0 and leaves the four
// control points, so a cubic piece follows its control polygon meanwhile.
#pragma once

#include "platform/base/containers.h"

namespace plintor {

class CubeBezier {
 public:
  struct dBPoint {
    double x;
    double y;
    int flag;   // 0 for every point made here
    int spare;  // copied along, never read
  };

  // The four control points go into the list in order, as doubles.
  CubeBezier(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, double tolerance);
  CubeBezier(const CubeBezier&) = delete;
  CubeBezier& operator=(const CubeBezier&) = delete;

  // Refines the list until every piece is flat; 1 when the list ends as 3k + 1 points, 0 when it cannot start.
  int Subdivide();

  // The control polygon, refined by Subdivide. Callers read it with GetCount, GetHeadPosition and GetNext.
  CList<dBPoint, dBPoint&> m_points{10};
  double m_dTolerance;
};

}  // namespace plintor
