#include "plintor/stitch/objects/slant_texture.h"

#include "plintor/base/units.h"

namespace plintor {

void CSlantTexture::GetFillTexture(tagCEED_SLANT& out) const {
  out.dLength = m_para.dStep;
  out.nPeriod = RoundToInt(m_para.dStep);
  out.dPhase = m_para.dOffsetA;
  out.dSpan = m_para.dOffsetB;
  out.nOption1 = m_para.nRepeat;
  out.nOption2 = m_para.ptRef.x;
  out.nOption3 = m_para.ptRef.y;
}

}  // namespace plintor
