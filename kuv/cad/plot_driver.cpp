#include "kuv/cad/plot_driver.h"

namespace kuv {

void CPL::SelectCutTool(int pen, int lineType, double width, double length) {
  SelectPen(pen, lineType, width, length);
  m_bCutTool = 1;
}

void CPL::SelectSecondTool(int pen, int lineType, double width, double length) {
  SelectCutTool(pen, lineType, width, length);
}

void CPL::SelectPen(int pen, int lineType, double width, double length) {
  m_dPenWidth = width;
  m_nPen = pen;
  m_dPatternLength = length;
  m_nLineType = lineType;
  m_bCutTool = 0;
}

void CPL::SetPenValue(int pen, UINT value) {
  if (pen < 0) return;
  if (pen >= m_PenValues.GetSize()) {
    const INT_PTR oldSize = m_PenValues.GetSize();
    m_PenValues.SetSize(INT_PTR(pen) + 1);
    m_PenValueSet.SetSize(INT_PTR(pen) + 1);
    for (INT_PTR i = oldSize; i <= pen; ++i) {
      m_PenValues[i] = 0;
      m_PenValueSet[i] = 0;
    }
  }
  m_PenValues[pen] = value;
  m_PenValueSet[pen] = 1;
}

bool CPL::GetPenValue(int pen, UINT& value) const {
  if (pen < 0 || pen >= m_PenValues.GetSize() || !m_PenValueSet[pen]) return false;
  value = m_PenValues[pen];
  return true;
}

void CPL::StartPage(int width, int height) {
  m_dPenWidth = -1.0;
  ++m_nPageCounter;
  m_nLineType = -1;
  m_nPen = -1;
  m_nPageWidth = width;
  m_nPageHeight = height;
}

void CPL::BeginFirstPage(int width, int height, int /*pen*/) { StartPage(width, height); }

void CPL::BeginNextPage(int width, int height, int /*pen*/) { StartPage(width, height); }

void CPL::SetPageSize(int width, int height) {
  m_nPageWidth = width;
  m_nPageHeight = height;
}

void CPL::SetPageSizePacked(int value) {
  m_nPageWidth = int(static_cast<short>(value & 0xFFFF));
  m_nPageHeight = value >> 16;
}

}  // namespace kuv
