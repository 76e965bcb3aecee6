// The cubic B-spline through the fit points of a DXF SPLINE, built as CAD programs build it: global interpolation
// with chord-length parameters, natural knots, and the end tangents as derivatives whose length is the length of
// the fit polygon. The tangents are the file's when it gives both, else estimated from the five points nearest
// each end.
#pragma once

#include <vector>

#include "kuv/cad/dxf_entities.h"

namespace kuv {

// Control points (weight 1) and knots of the spline through the curve's m_CtrlPointList, taken as fit points, with
// the curve's end tangents when m_bEndTangents is set. False (outputs empty) when fewer than two distinct points
// remain or the interpolation cannot be solved.
bool InterpolateFitPoints(const CCurveInfor& curve, std::vector<CPointData>& controlPoints, std::vector<double>& knots);

}  // namespace kuv
