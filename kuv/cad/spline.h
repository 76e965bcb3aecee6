// The interpolating cubic spline through the vertices of an integer polyline (chord-length parameters, continuous
// second derivative), flattened adaptively into an integer polyline.
#pragma once

#include <vector>

#include "kuv/cad/int_point_list.h"

namespace kuv {

// `closed` non-zero: the input repeats its first point at the end and the curve is periodic; the output then does
// not repeat its first point. For an open curve `naturalEnds` non-zero gives zero curvature at both ends, zero
// makes the end segments parabolas. `tolerance` (at least 0.5) bounds how far a chord of the output may stray
// from the curve. `output` may be `input`.
// Answers 1, or 0 when there are too few distinct points (3 open, 3 plus the repeated first closed) or the system
// cannot be solved; `output` then holds the input points unchanged.
int FitSplineThroughPoints(const IntPointList& input, int closed, IntPointList& output, int naturalEnds,
                           double tolerance);

// The spline piece by piece, for callers that change a few of its points at a time; FitSplineThroughPoints is made
// of these. `p` holds distinct consecutive points (a closed spline repeats its first point at the end), `h` the
// chord lengths between them, `m` one tangent (dP/dt, t in chord-length units) per point.
struct SplineTangent {
  double x = 0, y = 0;
};
// False when the system cannot be solved.
bool SolveSplineTangents(const std::vector<CPoint>& p, const std::vector<double>& h, bool closed, bool naturalEnds,
                         std::vector<SplineTangent>& m);
// Solves again only the `count` tangents from `first` on (wrapping round a closed spline), those next to them held
// as they are: after a change to a few points, the tangents far from it move by less than rounding does.
bool ResolveSplineTangents(const std::vector<CPoint>& p, const std::vector<double>& h, bool closed, bool naturalEnds,
                           std::vector<SplineTangent>& m, int first, int count);
// The rounded points of the piece between two spline points, both included, chords within the tolerance.
void FlattenSplinePiece(CPoint from, CPoint to, SplineTangent m0, SplineTangent m1, double h, double tolerance,
                        std::vector<CPoint>& out);

// FitSplineThroughPoints on arrays, for a spline fitted again and again after changes to a few of its points: a
// piece whose ends and tangents are those of a piece of the last fit (to the bit) takes over that piece's points,
// so a fit flattens only the pieces that changed. The output is that of FitSplineThroughPoints.
class SplineFitter {
 public:
  SplineFitter(bool closed, bool naturalEnds, double tolerance)
      : m_closed(closed), m_naturalEnds(naturalEnds), m_tolerance(tolerance) {}

  // False, with `output` the input, where FitSplineThroughPoints answers 0.
  bool Fit(const std::vector<CPoint>& input, std::vector<CPoint>& output);

 private:
  bool m_closed, m_naturalEnds;
  double m_tolerance;
  // A fit: its distinct points and tangents, and the points of its pieces one after the other, piece k (from point
  // k - 1 to point k) from starts[k - 1] to starts[k].
  struct Fitted {
    std::vector<CPoint> keys;
    std::vector<SplineTangent> tangents;
    std::vector<CPoint> points;
    std::vector<std::size_t> starts;
  };
  Fitted m_last, m_next;  // the last fit, and room for the next
  std::vector<double> m_chords;
  std::vector<CPoint> m_scratch;
};

}  // namespace kuv
