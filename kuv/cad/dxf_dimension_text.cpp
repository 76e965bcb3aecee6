#include "kuv/cad/dxf_dimension_text.h"

#include <cmath>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/dxf_arc_points.h"
#include "kuv/cad/dxf_entities.h"

namespace kuv {

CString StripDimensionText(const CString& text) {
  CString result;
  CString rest = text;
  for (;;) {
    const int open = rest.Find(u'{');
    const int close = rest.Find(u'}');
    if (open < 0 || close < 0 || open > close) break;
    result += rest.Left(open);
    CString group = rest.Mid(open + 1, close - open);
    const int semicolon = group.Find(u';');
    if (semicolon >= 0) group = group.Mid(semicolon + 1);
    group.Remove(u'}');
    result += group;
    rest = rest.Mid(close + 1);
  }
  result += rest;
  return result;
}

int CDimension::MakeText() {
  m_Point[0] = m_Point[2];
  if (!m_bMeasure) {
    m_strText = StripDimensionText(m_strText);
    return 1;
  }
  double value = 0;
  switch (m_nDimType) {
    case 0:  // linear
    case 1:  // aligned
      value = PointDistance(m_Point[4], m_Point[5]);
      break;
    case 2: {  // angular, on the stored (y-negated) points
      const CPointData& arcPoint = m_Point[7];
      if (std::fabs(arcPoint.m_dX) < 0.001 && std::fabs(arcPoint.m_dY) < 0.001) {
        value = SweepAngle(m_Point[6], m_Point[4], m_Point[6], m_Point[5]);
      } else {
        value = SweepAngle(m_Point[4], m_Point[5], m_Point[1], m_Point[6]);
      }
      if (value > kCadPi) value -= kCadPi;
      value = value * 180.0 / kCadPi;
      break;
    }
    case 3:  // diameter
    case 4:  // radius
      value = PointDistance(m_Point[1], m_Point[6]);
      break;
    case 6:  // ordinate
      value = std::fabs(m_Point[2].m_dX - m_Point[5].m_dX) < 0.001 ? std::fabs(m_Point[4].m_dX)
                                                                     : std::fabs(m_Point[4].m_dY);
      break;
    case 32:  // drawn by its own block: no text of its own
      m_strText.Empty();
      return 1;
    default:
      m_strText.Empty();
      return 0;
  }
  m_strText.Format(u"%lf", value);
  return 1;
}

}  // namespace kuv
