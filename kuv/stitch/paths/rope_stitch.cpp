#include "kuv/stitch/paths/rope_stitch.h"

#include <cmath>

#include "kuv/geometry/paths/path_stepping_runs.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/parm/rope_stitch_parm.h"

namespace kuv {

namespace {

constexpr double kUnitsPerMm = 10;
constexpr double kRadiansPerDegree = 3.141592653589793 / 180;
constexpr double kThreeQuarterTurn = 4.71238898038469;  // 270 degrees

// Into [low, high]; a value that is not a number takes the lower bound.
double Clamp(double value, double low, double high) {
  if (!(value >= low)) return low;
  return value > high ? high : value;
}

struct Turn {
  double c, s;
  explicit Turn(double radians) : c(std::cos(radians)), s(std::sin(radians)) {}
  void Apply(double x, double y, double& outX, double& outY) const {
    outX = x * c - y * s;
    outY = x * s + y * c;
  }
};

tagsu_dPOINT StrokePoint(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

}  // namespace

void BuildRopeStitchPoints(const tagRopeStitchParm& settings, DesignPointList& out, const DesignPointList& path) {
  if (path.IsEmpty()) return;
  const double width = Clamp(settings.dThickness, 1, 8) * kUnitsPerMm;
  const double spacing = Clamp(settings.dSpacing, 0.5, 4.5) * kUnitsPerMm;
  const double angle = Clamp(settings.nAngle, 15, 165);
  const double offset = Clamp(settings.dTripleOffset, 0.15, 0.25) * kUnitsPerMm;
  const bool single = settings.bSingleStitch != 0;

  const double beta = 180 - angle;
  const double half = width / 2;
  const double reach = angle == 90 ? half : std::hypot(half, half / std::tan(beta * kRadiansPerDegree));
  const Turn toSecond(beta * kRadiansPerDegree), toFirst((beta + 180) * kRadiansPerDegree);
  const Turn across(kThreeQuarterTurn);

  POSITION pos = path.GetHeadPosition();
  const tagsu_dPOINT* p = &path.GetNext(pos);
  out.AddTail(*p);
  while (pos != nullptr) {
    const tagsu_dPOINT& n = path.GetNext(pos);
    const double length = PointDistance(*p, n);
    const double dx = n.x - p->x, dy = n.y - p->y;
    // The strokes sit at S / 2 + j S below the segment's length, while they are sensibly few.
    for (double j = 0; length / spacing < kMaxRunStitches; ++j) {
      const double along = spacing / 2 + j * spacing;
      if (!(along < length)) break;
      const double mx = p->x + dx * along / length, my = p->y + dy * along / length;
      const double vx = dx * reach / length, vy = dy * reach / length;
      double ax, ay, bx, by;
      toFirst.Apply(vx, vy, ax, ay);
      toSecond.Apply(vx, vy, bx, by);
      const double q1x = mx + ax, q1y = my + ay, q2x = mx + bx, q2y = my + by;
      if (single) {
        out.AddTail(StrokePoint(q1x, q1y));
        out.AddTail(StrokePoint(q2x, q2y));
        continue;
      }
      // Three passes: Q1 to Q2', back to Q1', on to Q2, the primed points shifted to either side of the stroke.
      const double stroke = std::hypot(q2x - q1x, q2y - q1y);
      const double ux = (q2x - q1x) / stroke, uy = (q2y - q1y) / stroke;
      double sx, sy, tx, ty;
      across.Apply(ux, uy, sx, sy);
      across.Apply(-ux, -uy, tx, ty);
      out.AddTail(StrokePoint(q1x, q1y));
      out.AddTail(StrokePoint(q2x + offset * tx, q2y + offset * ty));
      out.AddTail(StrokePoint(q1x + offset * sx, q1y + offset * sy));
      out.AddTail(StrokePoint(q2x, q2y));
    }
    out.AddTail(n);
    p = &n;
  }
}

}  // namespace kuv
