// The records lettering words and text objects embed.
#pragma once

#include "platform/base/cstring.h"

namespace plintor {

// The font of a lettering word, with its defaults.
struct tagWORD_FONT_PARA {
  CString m_strFaceName = u"Courier New";
  double m_dHeight = 10.0;      // millimetres: the capital H is m_dHeight * 10 internal units tall
  double m_dWidthFactor = 1.0;  // 1.0: the font's own widths
  int m_bBold = 0;
  int m_bItalic = 0;
  int m_bUnderline = 0;
  double m_dExtra[3] = {0.0, 0.0, 0.0};
};

}  // namespace plintor
