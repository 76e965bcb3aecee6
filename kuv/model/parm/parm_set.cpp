#include "kuv/model/parm/parm_set.h"

namespace kuv {

void tagStitchTypeBlock::Reset() {
  m_byStitchType = 0;
  ReleaseRecords();
  m_nManualValue = 1;
  m_byExtFlag1 = 0;
  m_dExtA1 = 2.0;
  m_dExtA2 = 2.0;
  m_dExtA3 = 0.0;
  m_byExtFlag2 = 0;
  m_dExtB1 = 2.0;
  m_dExtB2 = 2.0;
  m_dExtB3 = 0.0;
  m_nExtValue = 0;
}

void tagStitchTypeBlock::ReleaseRecords() {
  m_pRun.reset();
  m_pSatin.reset();
  m_pTatami.reset();
  m_pEStitch.reset();
  m_pContour.reset();
  m_pMotif.reset();
  m_pTexture.reset();
  m_pGrid.reset();
  m_pLine.reset();
  m_pTowel.reset();
  m_pSimpleTowel.reset();
  m_pChongKong.reset();
  m_pCross.reset();
  m_pZigzag.reset();
  m_pCurveTatami.reset();
  m_pType6Parm.reset();
  m_pType8Parm.reset();
  m_pType9Parm.reset();
  m_pScrew.reset();
}

void tagEffectBlock::Reset() {
  m_pAutoJump.reset();
  m_pShortStitch.reset();
  m_pCompensate.reset();
  m_pUnderlay.reset();
  m_pAngleEffect.reset();
  m_pSawtooth.reset();
  m_pDegrade.reset();
  m_pTextureEffect.reset();
  m_pSequinSchemes.reset();
  m_pRhinestoneSchemes.reset();
  m_pSpare1.reset();
  m_pSpare2.reset();
  m_pSpare3.reset();
  m_pSpare4.reset();
  m_pSpare5.reset();
}

void tagStitchParmSet::ReleaseRecords() {
  m_pMidline.reset();
  m_pComplexFlag.reset();
  m_pInlay.reset();
  m_pText.reset();
  tagEffectBlock::Reset();
  tagStitchTypeBlock::ReleaseRecords();
}

}  // namespace kuv
