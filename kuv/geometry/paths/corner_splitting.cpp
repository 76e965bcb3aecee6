#include "kuv/geometry/paths/corner_splitting.h"

#include <cmath>
#include <memory>

#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// Direction from `from` to `to` in [0, 360).
double DirectionDegrees(const tagsu_dPOINT& from, const tagsu_dPOINT& to) {
  double angle = GetAngleBetweenRays(from.x, from.y, from.x + 100, from.y, to.x, to.y) * kDegreesPerRadian;
  if (angle < 0) angle += 360;
  return angle;
}

// The turn from one direction to the next as a signed angle in (-180, 180], so that a turn across the +x
// direction measures the same as any other.
double SignedTurn(double in, double out) {
  double turn = out - in;
  if (turn > 180) turn -= 360;
  if (turn <= -180) turn += 360;
  return turn;
}

void Hand(std::unique_ptr<DesignPointList>& piece, CArray<DesignPointList*, DesignPointList*>& pieces) {
  pieces.Add(piece.get());
  piece.release();
}

}  // namespace

void SplitPolylineAtCorners(const DesignPointList& polyline, CArray<DesignPointList*, DesignPointList*>& pieces,
                            double limitDegrees) {
  if (polyline.IsEmpty()) return;
  POSITION pos = polyline.GetHeadPosition();
  const tagsu_dPOINT* previous = &polyline.GetNext(pos);
  auto piece = std::make_unique<DesignPointList>();
  piece->AddTail(*previous);
  while (pos) {
    const tagsu_dPOINT& point = polyline.GetNext(pos);
    piece->AddTail(point);
    if (!pos) break;  // the last point only ends the last piece
    const tagsu_dPOINT& next = polyline.GetAt(pos);
    const double turn = SignedTurn(DirectionDegrees(*previous, point), DirectionDegrees(point, next));
    if (std::fabs(turn) >= limitDegrees || point.extra == kForcedCorner) {
      Hand(piece, pieces);
      piece = std::make_unique<DesignPointList>();
      piece->AddTail(point);
    }
    previous = &point;
  }
  Hand(piece, pieces);
}

}  // namespace kuv
