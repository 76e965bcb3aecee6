// The points of a curve read from a SPLINE entity: its control points (with their weights and degree) evaluated as
// a NURBS curve over its whole domain, or the curve CAD programs interpolate through its fit points, carried as a
// few key points (kind 1) through which the cubic spline stays within 0.1 of the curve, cut into pieces at corners
// (knots of full multiplicity); pieces that cannot be fitted stay dense corner points.
#pragma once

#include "kuv/cad/dxf_entities.h"

namespace kuv {

// Fills m_PointList (and sets m_bClosed when the evaluated curve ends where it starts) of a curve of entity kind 4;
// any other curve is left unchanged. A curve that would take more than kMaxEntityPoints samples throws
// DxfReadError.
void EvaluateSpline(CCurveInfor& curve);

}  // namespace kuv
