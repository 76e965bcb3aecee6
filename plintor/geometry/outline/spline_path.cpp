// Flattening of a typed curve-point path: each piece by its own flattener, joints kept once.
#include <vector>

#include "plintor/geometry/outline/cube_bezier.h"
#include "plintor/geometry/outline/segment_flatteners.h"
#include "plintor/geometry/outline/spline_curve.h"

namespace plintor {

namespace {

constexpr double kSplineTolerance = 0.1;
constexpr double kArcTolerance = 0.1;
constexpr double kQuadraticTolerance = 1.0;

POINT At(const CCurvePoint& p) { return POINT{p.x, p.y}; }

// Every point of the piece but its first (the joint already in the output); frees the piece.
void AppendTail(std::vector<CPoint>& out, CPoint* piece, int count) {
  for (int i = 1; i < count; ++i) out.push_back(piece[i]);
  delete[] piece;
}

}  // namespace

void SplineCurve::FlattenPath(const CCurvePoint* points, int count, CPoint*& out, int& outCount) {
  std::vector<CPoint> result;
  result.reserve(count);
  if (count > 0) result.emplace_back(points[0].x, points[0].y);
  int i = 0;
  while (i + 1 < count) {
    CPoint* piece = nullptr;
    int n = 0;
    switch (points[i + 1].byType) {
      case 1: {
        int k = i + 1;
        while (k < count - 1 && points[k].byType == 1) ++k;
        std::vector<POINT> run;
        run.reserve(k - i + 1);
        for (int j = i; j <= k; ++j) run.push_back(At(points[j]));
        { SplineCurve spline(run.data(), static_cast<int>(run.size()), kSplineTolerance, piece, n); }
        AppendTail(result, piece, n);
        i = k;
        break;
      }
      case 2:
        if (i + 2 >= count) {  // an unfinished piece ends the path
          i = count;
          break;
        }
        ArcFlattener::Flatten(At(points[i]), At(points[i + 1]), At(points[i + 2]), piece, n, kArcTolerance);
        AppendTail(result, piece, n);
        i += 2;
        break;
      case 3:
        if (i + 2 >= count) {  // an unfinished piece ends the path
          i = count;
          break;
        }
        QuadraticFlattener::Flatten(At(points[i]), At(points[i + 1]), At(points[i + 2]), piece, n,
                                    kQuadraticTolerance);
        AppendTail(result, piece, n);
        i += 2;
        break;
      case 4: {
        if (i + 3 >= count) {
          i = count;
          break;
        }
        CubeBezier bezier(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                          points[i + 2].y, points[i + 3].x, points[i + 3].y, piece, n);
        AppendTail(result, piece, n);
        i += 3;
        break;
      }
      default:
        result.emplace_back(points[i + 1].x, points[i + 1].y);
        ++i;
        break;
    }
  }
  outCount = static_cast<int>(result.size());
  out = new CPoint[outCount > 0 ? outCount : 1];
  std::copy(result.begin(), result.end(), out);
}

}  // namespace plintor
