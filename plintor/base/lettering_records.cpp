#include "plintor/base/lettering_records.h"

#include "plintor/base/block_archive.h"

namespace plintor {

tagWORD_FONT_PARA& InitWordFontPara(tagWORD_FONT_PARA& para) {
  para = tagWORD_FONT_PARA{};
  return para;
}

void SerializeWordFontPara(CArchive& ar, tagWORD_FONT_PARA& para) {
  SerializeBlock(ar, u"tagWORD_FONT_PARA", para, 0, [](CBlockFields& io, tagWORD_FONT_PARA& p, int) {
    io(p.m_strFaceName, p.m_dHeight, p.m_dWidthFactor, p.m_bBold, p.m_bItalic, p.m_bUnderline);
    io(p.m_dExtra[0], p.m_dExtra[1], p.m_dExtra[2]);
  });
}

tagTEXT_PARA& InitTextPara(tagTEXT_PARA& para) {
  para = tagTEXT_PARA{};
  return para;
}

void SerializeTextPara(CArchive& ar, tagTEXT_PARA& para) {
  SerializeBlock(ar, u"tagTEXT_PARA", para, 0, [](CBlockFields& io, tagTEXT_PARA& p, int) {
    io(p.nReserved1, p.dCharSpacing, p.dReserved, p.dLineSpacing, p.nReserved2);
  });
}

}  // namespace plintor
