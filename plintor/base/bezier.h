// Bezier piece helpers shared by the curve code: raising a quadratic to a cubic, cutting the flat start off a
// quadratic, and splitting pieces by de Casteljau's construction.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/geom.h"

namespace plintor {

// The cubic Bezier piece (four points into out) that traces the same curve as the quadratic piece in[0..2]:
// the ends stay, the controls are P0/3 + 2 P1/3 and 2 P1/3 + P2/3, each term an integer division truncating
// toward zero.
void QuadToCubicBezier(const POINT* in, POINT* out);

// Cuts the quadratic P, Q, R at the end of its first piece that is flat within tol (found by halving): P and Q
// become the start and control of the rest, and 1 is answered. 2, with nothing changed, when the whole curve is
// already flat or no shorter piece can be cut.
int SplitFlatQuadStart(tagDPOINT& P, tagDPOINT& Q, const tagDPOINT& R, double tol);

// The quadratic in[0..2] cut at t into (P0, A, S) and (S, B, P2), written as six points. 0 with nothing
// written unless 0 < t < 1.
int SplitQuadBezierAt(const tagDPOINT* in, double t, tagDPOINT* out);
// The cubic in[0..3] cut at t into two cubics, written as eight points. 0 with nothing written unless 0 < t < 1.
int SplitCubicBezierAt(const tagDPOINT* in, double t, tagDPOINT* out);
// The cubic in three cubics (twelve points): before t1, from t1 to t2 and after t2; the two parameters are
// taken in increasing order. The points (x1, y1) and (x2, y2) on the curve at t1 and t2 only tell whether the
// middle piece is empty: 0 with nothing written when they are equal or t1 = t2. A parameter at or beyond an end
// leaves that outer piece collapsed onto the end point.
int ExtractCubicBezierPiece(const tagDPOINT* in, double t1, double x1, double y1, double t2, double x2, double y2,
                            tagDPOINT* out);

}  // namespace plintor
