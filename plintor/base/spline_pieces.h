// The interpolating cubic spline through integer points in chord-length parameter, as pieces
// A + B t + C t^2 + D t^3 (per coordinate, t from 0 to the piece's chord), with the pieces' tangents.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/geom.h"

namespace plintor {

// The natural spline through points[0..count-1], consecutive equal points dropped: piece k (k = 0 .. m-2 for m
// distinct points) into A[k], B[k], C[k], D[k], so the arrays need room for count - 1 pieces. 0 when fewer than
// two distinct points remain or the fit fails; nothing is written then.
int CubicSplineCoefficients(const POINT* points, int count, tagDPOINT* A, tagDPOINT* B, tagDPOINT* C, tagDPOINT* D);

// B + 2 C t + 3 D t^2, into out; answers out.
tagDPOINT& CubicPieceDerivative(tagDPOINT& out, double t, const tagDPOINT& B, const tagDPOINT& C, const tagDPOINT& D);

// The tangent of the piece at the point (x0, y0) lying on it: the parameter is found from the zeros of both
// coordinates' cubics. 0 when there is none, or when it lies below -0.01 or (with tMax nonzero) more than 0.01
// past tMax.
int CubicPieceTangentAt(double x0, double y0, const tagDPOINT& A, const tagDPOINT& B, const tagDPOINT& C,
                        const tagDPOINT& D, tagDPOINT& out, double tMax);

}  // namespace plintor
