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

namespace {

enum class Measured { kValue, kNoText, kUnhandled };

// The dimension's value by its type (the raw group 70: flag bits make other types).
Measured MeasureDimension(int type, const CPointData (&point)[8], double& value) {
  switch (type) {
    case 0:  // linear
    case 1:  // aligned
      value = PointDistance(point[4], point[5]);
      return Measured::kValue;
    case 2: {  // angular, on the stored (y-negated) points
      const CPointData& arcPoint = point[7];
      if (std::fabs(arcPoint.m_dX) < 0.001 && std::fabs(arcPoint.m_dY) < 0.001) {
        value = SweepAngle(point[6], point[4], point[6], point[5]);
      } else {
        value = SweepAngle(point[4], point[5], point[1], point[6]);
      }
      if (value > kCadPi) value -= kCadPi;
      value = value * 180.0 / kCadPi;
      return Measured::kValue;
    }
    case 3:  // diameter
    case 4:  // radius
      value = PointDistance(point[1], point[6]);
      return Measured::kValue;
    case 6:  // ordinate
      value = std::fabs(point[2].m_dX - point[5].m_dX) < 0.001 ? std::fabs(point[4].m_dX) : std::fabs(point[4].m_dY);
      return Measured::kValue;
    case 32:  // drawn by its own block: no text of its own
      return Measured::kNoText;
    default:
      return Measured::kUnhandled;
  }
}

CString ValueText(double value) {
  CString text;
  text.Format(u"%lf", value);
  return text;
}

}  // namespace

int CDimension::MakeText() {
  m_Point[0] = m_Point[2];
  double value = 0;
  if (!m_bMeasure) {
    m_strText = StripDimensionText(m_strText);
    // "<>" in a text of the file's own stands for the measured value; the type's flag bits do not change it.
    if (m_strText.Find(u"<>") >= 0 && MeasureDimension(m_nDimType & 7, m_Point, value) == Measured::kValue) {
      m_strText.Replace(u"<>", ValueText(value));
    }
    return 1;
  }
  switch (MeasureDimension(m_nDimType, m_Point, value)) {
    case Measured::kValue:
      m_strText = ValueText(value);
      return 1;
    case Measured::kNoText:
      m_strText.Empty();
      return 1;
    default:
      m_strText.Empty();
      return 0;
  }
}

}  // namespace kuv
