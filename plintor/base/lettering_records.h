// The records lettering words and text objects embed, with their defaults and archive forms.
#pragma once

#include <cstdint>

#include "platform/base/cstring.h"

class CArchive;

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

  bool operator==(const tagWORD_FONT_PARA&) const = default;
};
using tagTEXT_FONT = tagWORD_FONT_PARA;

// The layout of a text object: character and line spacing as ratios of a character's advance and the line height.
struct tagTEXT_PARA {
  int32_t nReserved1 = 0;
  double dCharSpacing = 0.1;
  double dReserved = 1.0;
  double dLineSpacing = 0.5;
  int32_t nReserved2 = 1;

  bool operator==(const tagTEXT_PARA&) const = default;
};
using tagTEXT_LAYOUT = tagTEXT_PARA;

tagWORD_FONT_PARA& InitWordFontPara(tagWORD_FONT_PARA& para);
// Version 0: the face name, the two doubles, the three ints, the three doubles. Another version stops the load
// (ReadRecordVersion) with the record unchanged.
void SerializeWordFontPara(CArchive& ar, tagWORD_FONT_PARA& para);

tagTEXT_PARA& InitTextPara(tagTEXT_PARA& para);
// Version 0: the int, the three doubles, the int.
void SerializeTextPara(CArchive& ar, tagTEXT_PARA& para);

}  // namespace plintor
