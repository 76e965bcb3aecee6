// Stand-ins for the outline geometry that other engines already call. Each one gives the neutral result its
// callers are written to handle; the real engines replace these bodies when they are built.
#include "plintor/geometry/outline/cube_bezier.h"
#include "plintor/geometry/outline/path_stitcher.h"

namespace plintor {

// Stand-in: the path stitcher keeps nothing and makes no stitches (its own "no points" result).
CPathStitcher::CPathStitcher() = default;
CPathStitcher::~CPathStitcher() = default;

void CPathStitcher::SetPathAndBuffer(const tagCEED_POINT*, int, int, const tagPATH_STITCH_PARA&, BYTE*, int) {}

POINT* CPathStitcher::GetStitchPoints(int& count) {
  count = 0;
  return nullptr;
}

// Stand-in: the list holds the control polygon and the subdivision refines nothing.
CubeBezier::CubeBezier(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, double tolerance)
    : m_dTolerance(tolerance) {
  const int xy[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
  for (int i = 0; i < 8; i += 2) {
    dBPoint p{double(xy[i]), double(xy[i + 1]), 0, 0};
    m_points.AddTail(p);
  }
}

int CubeBezier::Subdivide() { return 0; }

}  // namespace plintor
