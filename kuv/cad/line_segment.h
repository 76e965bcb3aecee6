// An integer segment, one per polyline segment in the arrays of the offset code.
#pragma once

#include "platform/base/object.h"
#include "platform/base/types.h"

namespace kuv {

class CLineSegment : public CObject {
 public:
  CLineSegment() = default;
  CLineSegment(LONG startX, LONG startY, LONG endX, LONG endY)
      : m_nStartX(startX), m_nStartY(startY), m_nEndX(endX), m_nEndY(endY) {}
  CLineSegment(const CLineSegment&) = default;
  CLineSegment& operator=(const CLineSegment&) = default;

  LONG m_nStartX = 0;
  LONG m_nStartY = 0;
  LONG m_nEndX = 0;
  LONG m_nEndY = 0;
};

}  // namespace kuv
