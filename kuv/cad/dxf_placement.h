// Placing DXF content by an insert: scale, then rotate about the origin, then move. Applied in place.
#pragma once

#include "kuv/cad/dxf_block.h"
#include "kuv/cad/dxf_entities.h"
#include "kuv/cad/dxf_point_data.h"

namespace kuv {

struct DxfPlacement {
  double x0 = 0, y0 = 0;        // the move
  double sinA = 0, cosA = 1;    // the rotation
  double kx = 1, ky = 1;        // the scales

  // (x, y) becomes (x0 + cos a kx x - sin a ky y, y0 + sin a kx x + cos a ky y).
  void Apply(double& x, double& y) const;
  // The same without the move: for directions and offsets.
  void ApplyToVector(double& x, double& y) const;
};

void ApplyPlacement(const DxfPlacement& placement, CPointData& point);
void ApplyPlacement(const DxfPlacement& placement, CPointDataList& points);
// The curve's points and its notches' points; the defining points of splines, knots and weights stay.
void ApplyPlacement(const DxfPlacement& placement, CCurveNotchInfor& curve);
void ApplyPlacement(const DxfPlacement& placement, CCurveNotchInforList& curves);
// Insertion points, and the angles and heights as the placement turns and scales the text's base line and its
// upright.
void ApplyPlacement(const DxfPlacement& placement, CTextData& text);
void ApplyPlacement(const DxfPlacement& placement, CTextDataList& texts);
void ApplyPlacement(const DxfPlacement& placement, CDimensionList& dimensions);
void ApplyPlacement(const DxfPlacement& placement, CSolidInforList& solids);
void ApplyPlacement(const DxfPlacement& placement, CPatternBlockList& patterns);
// Curves, texts, points, dimensions, solids and pattern pieces, in that order; not the block's inserts.
void ApplyPlacement(const DxfPlacement& placement, CAuBlockInfor& block);

}  // namespace kuv
