#include "kuv/cad/hpgl_driver.h"

#include "platform/base/format.h"

namespace kuv {

namespace {

// x plus the offset, kept inside the int range.
int ShiftedX(int x, int offset) {
  const long long v = (long long)x + offset;
  return v > 2147483647LL ? 2147483647 : v < -2147483648LL ? -2147483647 - 1 : int(v);
}

}  // namespace

void CHPGL_LITU::Write(std::string_view command) { m_pFile->Write(command.data(), UINT(command.size())); }

void CHPGL_LITU::ClosePenDown() {
  if (!m_bPenDown) return;
  Write(";");
  m_bPenDown = 0;
}

void CHPGL_LITU::SelectTool(int pen) {
  ClosePenDown();
  if (m_nPen != pen || m_nLineType != 0) {
    Write(plat::FormatNarrow("SP%d;", pen));
    Write("LT;");
    m_nPen = pen;
    m_nLineType = 0;
  }
  m_bCutTool = 1;
}

void CHPGL_LITU::SelectCutTool(int, int, double, double) { SelectTool(4); }

void CHPGL_LITU::SelectSecondTool(int, int, double, double) { SelectTool(3); }

void CHPGL_LITU::SelectPen(int pen, int lineType, double width, double length) {
  ClosePenDown();
  if (pen != m_nPen || lineType != m_nLineType) {
    Write(plat::FormatNarrow("SP%d;", pen));
    if (lineType == 1) {
      Write("LT2,3,1;");
    } else if (lineType == 2) {
      Write("LT2,2,1;");
    } else {
      Write("LT;");
    }
  }
  m_dPenWidth = width;
  m_dPatternLength = length;
  m_nPen = pen;
  m_nLineType = lineType;
  m_bCutTool = 0;
}

void CHPGL_LITU::BeginFirstPage(int width, int height, int pen) {
  StartPage(width, height);
  ClosePenDown();
  if (m_nPageCounter == m_nFirstPage) {
    Write("IN;DF;");
    Write("PA;PU;");
    Write(plat::FormatNarrow("SP%d;", pen));
    Write("LT;");
    m_nPen = pen;
    m_nLineType = 0;
  }
}

void CHPGL_LITU::EndPage() {
  ClosePenDown();
  if (m_nPageCounter == m_nLastPage) Write(plat::FormatNarrow("PU%d,%d;SP0;", m_nEndX, 0));
}

void CHPGL_LITU::BeginNextPage(int width, int height, int /*pen*/) {
  ClosePenDown();
  StartPage(width, height);
}

void CHPGL_LITU::SeparatePages() {
  ClosePenDown();
  if (m_bPageEject) Write("PG;");
}

void CHPGL_LITU::MoveTo(int x, int y) {
  ClosePenDown();
  Write(plat::FormatNarrow("PU%d,%d;", ShiftedX(x, m_nOffsetX), y));
}

void CHPGL_LITU::DrawTo(int x, int y) {
  Write(plat::FormatNarrow(m_bPenDown ? ",%d,%d" : "PD%d,%d", ShiftedX(x, m_nOffsetX), y));
  m_bPenDown = 1;
}

}  // namespace kuv
