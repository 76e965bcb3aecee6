#include "kuv/cad/dxf_placement.h"

#include <cmath>
#include <numbers>

namespace kuv {

void DxfPlacement::Apply(double& x, double& y) const {
  const double px = x, py = y;
  x = x0 + cosA * kx * px - sinA * ky * py;
  y = y0 + sinA * kx * px + cosA * ky * py;
}

void DxfPlacement::ApplyToVector(double& x, double& y) const {
  const double px = x, py = y;
  x = cosA * kx * px - sinA * ky * py;
  y = sinA * kx * px + cosA * ky * py;
}

void ApplyPlacement(const DxfPlacement& placement, CPointData& point) { placement.Apply(point.m_dX, point.m_dY); }

void ApplyPlacement(const DxfPlacement& placement, CPointDataList& points) {
  for (CPointData& point : points) ApplyPlacement(placement, point);
}

void ApplyPlacement(const DxfPlacement& placement, CCurveNotchInfor& curve) {
  ApplyPlacement(placement, curve.m_Curve.m_PointList);
  for (CNotchInfor& notch : curve.m_NotchList) ApplyPlacement(placement, notch.m_Point);
}

void ApplyPlacement(const DxfPlacement& placement, CCurveNotchInforList& curves) {
  for (CCurveNotchInfor& curve : curves) ApplyPlacement(placement, curve);
}

void ApplyPlacement(const DxfPlacement& placement, CTextData& text) {
  ApplyPlacement(placement, text.m_Point);
  if (placement.sinA == 0 && placement.cosA == 1 && placement.kx == placement.ky && placement.kx > 0) {
    text.m_dHeight *= placement.kx;  // a pure scale keeps the angle as it is
    return;
  }
  // The angle counts counterclockwise in the file, whose y is the stored one negated.
  const double angle = text.m_dAngle * std::numbers::pi / 180.0;
  double baseX = std::cos(angle), baseY = -std::sin(angle);
  double upX = -std::sin(angle), upY = -std::cos(angle);
  placement.ApplyToVector(baseX, baseY);
  placement.ApplyToVector(upX, upY);
  double turn = std::atan2(-baseY, baseX) - angle;
  turn = std::remainder(turn, 2 * std::numbers::pi);
  text.m_dAngle += turn * 180.0 / std::numbers::pi;
  text.m_dHeight *= std::hypot(upX, upY);
}

void ApplyPlacement(const DxfPlacement& placement, CTextDataList& texts) {
  for (CTextData& text : texts) ApplyPlacement(placement, text);
}

void ApplyPlacement(const DxfPlacement& placement, CDimensionList& dimensions) {
  for (CDimension& dimension : dimensions) {
    for (CPointData& point : dimension.m_Point) ApplyPlacement(placement, point);
  }
}

void ApplyPlacement(const DxfPlacement& placement, CSolidInforList& solids) {
  for (CSolidInfor& solid : solids) ApplyPlacement(placement, solid.m_CurveNotch);
}

void ApplyPlacement(const DxfPlacement& placement, CPatternBlockList& patterns) {
  for (CPatternBlock& pattern : patterns) {
    ApplyPlacement(placement, pattern.m_CurveList1);
    ApplyPlacement(placement, pattern.m_CurveList2);
    ApplyPlacement(placement, pattern.m_CurveList3);
    ApplyPlacement(placement, pattern.m_TextList);
    for (CDrillInfor& drill : pattern.m_DrillList) ApplyPlacement(placement, drill.m_Point);
    ApplyPlacement(placement, pattern.m_Curve1);
    ApplyPlacement(placement, pattern.m_Curve2);
    ApplyPlacement(placement, pattern.m_Curve3);
    ApplyPlacement(placement, pattern.m_Point);
  }
}

void ApplyPlacement(const DxfPlacement& placement, CAuBlockInfor& block) {
  ApplyPlacement(placement, block.m_CurveList);
  ApplyPlacement(placement, block.m_TextList);
  ApplyPlacement(placement, block.m_PointList);
  ApplyPlacement(placement, block.m_DimensionList);
  ApplyPlacement(placement, block.m_SolidList);
  ApplyPlacement(placement, block.m_PatternList);
}

}  // namespace kuv
