#include <algorithm>

#include "platform/io/archive.h"
#include "plintor/base/matrix.h"
#include "plintor/base/profile_keys.h"
#include "plintor/base/record_version.h"
#include "plintor/base/sysparams.h"

namespace plintor {

namespace {

constexpr const char16_t* kCompensationSection = u"COMPENSATION_PARA";
constexpr const char16_t* kThreadLengthSection = u"CALTHREADLEN_PARA";
constexpr const char16_t* kEmbroiderSection = u"SYSPARA_EMBROIDER";

// The int keys of SYSPARA_EMBROIDER after the doubles, in the order they are written and read (not the field
// order: the three display switches come before bArrowDirectionHand).
constexpr ProfileIntKey<tagSYSPARA_EMBROIDER> kIntKeys[] = {
    {u"bAlterSatVecTexture", &tagSYSPARA_EMBROIDER::bAlterSatVecTexture},
    {u"SlowVelocity", &tagSYSPARA_EMBROIDER::SlowVelocity},
    {u"nPasteTypeDfltT", &tagSYSPARA_EMBROIDER::nPasteTypeDfltT},
    {u"nPasteTypeDfltF", &tagSYSPARA_EMBROIDER::nPasteTypeDfltF},
    {u"bKeepCodeWhenCreateStitch", &tagSYSPARA_EMBROIDER::bKeepCodeWhenCreateStitch},
    {u"bCopyWithCurSPNeedle", &tagSYSPARA_EMBROIDER::bCopyWithCurSPNeedle},
    {u"bAddSObjOnlyAtCurLayer", &tagSYSPARA_EMBROIDER::bAddSObjOnlyAtCurLayer},
    {u"bInsertObjWithSameColor", &tagSYSPARA_EMBROIDER::bInsertObjWithSameColor},
    {u"bShowTempDragHandObjOutline", &tagSYSPARA_EMBROIDER::bShowTempDragHandObjOutline},
    {u"bShowTempDragHandObjStitch", &tagSYSPARA_EMBROIDER::bShowTempDragHandObjStitch},
    {u"bArrowDirectionHand", &tagSYSPARA_EMBROIDER::bArrowDirectionHand},
    {u"bSBtoNextColorTail", &tagSYSPARA_EMBROIDER::bSBtoNextColorTail},
    {u"bSBtoPrevColorHead", &tagSYSPARA_EMBROIDER::bSBtoPrevColorHead},
    {u"nPunchMode", &tagSYSPARA_EMBROIDER::nPunchMode},
    {u"bCreateDefaultDirection", &tagSYSPARA_EMBROIDER::bCreateDefaultDirection},
    {u"bSatinEntryPt", &tagSYSPARA_EMBROIDER::bSatinEntryPt},
    {u"bSatinVectorTexture", &tagSYSPARA_EMBROIDER::bSatinVectorTexture},
    {u"bDupFillAutoAdjStepSpace", &tagSYSPARA_EMBROIDER::bDupFillAutoAdjStepSpace},
    {u"bRunAfterInputOther", &tagSYSPARA_EMBROIDER::bRunAfterInputOther},
    {u"bRunLineAfterInputOther", &tagSYSPARA_EMBROIDER::bRunLineAfterInputOther},
    {u"bRestoreCurveTypeWhenReturn", &tagSYSPARA_EMBROIDER::bRestoreCurveTypeWhenReturn},
    {u"bRButtonToggle", &tagSYSPARA_EMBROIDER::bRButtonToggle},
    {u"bInstantCreateStitch", &tagSYSPARA_EMBROIDER::bInstantCreateStitch},
    {u"bKeepDefaultEntry", &tagSYSPARA_EMBROIDER::bKeepDefaultEntry},
    {u"bReCreateStitch_Mirror", &tagSYSPARA_EMBROIDER::bReCreateStitch_Mirror},
    {u"bReCreateStitch_Rotate", &tagSYSPARA_EMBROIDER::bReCreateStitch_Rotate},
    {u"bDivideObjWhenDelSP", &tagSYSPARA_EMBROIDER::bDivideObjWhenDelSP},
    {u"bWSES_ShowKeyPt", &tagSYSPARA_EMBROIDER::bWSES_ShowKeyPt},
    {u"bWSES_ShowEmbRect", &tagSYSPARA_EMBROIDER::bWSES_ShowEmbRect},
};

constexpr ProfileDoubleKey<tagSYSPARA_EMBROIDER> kDoubleKeys[] = {
    {u"dMSDRandFactor", &tagSYSPARA_EMBROIDER::dMSDRandFactor}, {u"dMinStep0", &tagSYSPARA_EMBROIDER::dMinStep0},
    {u"dMinStep1", &tagSYSPARA_EMBROIDER::dMinStep1},           {u"dMaxStep0", &tagSYSPARA_EMBROIDER::dMaxStep0},
    {u"dMaxStep1", &tagSYSPARA_EMBROIDER::dMaxStep1},
};

}  // namespace

tagSYSPARA_EMBROIDER g_SysParaEmbroider;

tagCOMPENSATION_PARA& InitCompensationPara(tagCOMPENSATION_PARA& para) {
  para.bOn = 0;
  para.dLen = 0.167;
  return para;
}

void SerializeCompensationPara(CArchive& ar, tagCOMPENSATION_PARA& para) {
  SerializeVersionedImage(ar, u"tagCOMPENSATION_PARA", para);
}

void SaveCompensationPara(CSettingsProfile& app, const tagCOMPENSATION_PARA& para) {
  WriteIniInt(app, kCompensationSection, u"bOn", para.bOn);
  WriteIniDouble(app, kCompensationSection, u"dLen", para.dLen, kProfileDecimals);
}

void LoadCompensationPara(CSettingsProfile& app, tagCOMPENSATION_PARA& para) {
  para.bOn = GetIniInt(app, kCompensationSection, u"bOn", para.bOn);
  para.dLen = GetIniDouble(app, kCompensationSection, u"dLen", para.dLen, kProfileDecimals);
}

tagCALTHREADLEN_PARA& InitCalThreadLenPara(tagCALTHREADLEN_PARA& para) {
  para.iType = 1;
  para.Sur_Real_Ther_Ratio = 5.0 / 3.0;
  para.Und_Sur_Ratio = 2.0 / 3.0;
  return para;
}

void SaveCalThreadLenPara(CSettingsProfile& app, const tagCALTHREADLEN_PARA& para) {
  WriteIniInt(app, kThreadLengthSection, u"iType", para.iType);
  WriteIniDouble(app, kThreadLengthSection, u"Sur_Real_Ther_Ratio", para.Sur_Real_Ther_Ratio, kProfileDecimals);
  WriteIniDouble(app, kThreadLengthSection, u"Und_Sur_Ratio", para.Und_Sur_Ratio, kProfileDecimals);
}

void LoadCalThreadLenPara(CSettingsProfile& app, tagCALTHREADLEN_PARA& para) {
  para.iType = GetIniInt(app, kThreadLengthSection, u"iType", para.iType);
  para.Sur_Real_Ther_Ratio =
      GetIniDouble(app, kThreadLengthSection, u"Sur_Real_Ther_Ratio", para.Sur_Real_Ther_Ratio, kProfileDecimals);
  para.Und_Sur_Ratio = GetIniDouble(app, kThreadLengthSection, u"Und_Sur_Ratio", para.Und_Sur_Ratio, kProfileDecimals);
}

int GetThreadLengthRatios(const tagCALTHREADLEN_PARA& para, double& top, double& bottom) {
  top = para.Sur_Real_Ther_Ratio;
  bottom = para.Und_Sur_Ratio;
  if (para.iType == 1) {
    top = 5.0 / 3.0;
    bottom = 2.0 / 3.0;
  } else if (para.iType == 2) {
    top = 2.0;
    bottom = 1.0;
  }
  top = std::clamp(top, 0.8, 3.0);
  bottom = std::clamp(bottom, 0.3, 2.0);
  return 1;
}

tagSYSPARA_EMBROIDER& InitSysParaEmbroider(tagSYSPARA_EMBROIDER& para) {
  InitCompensationPara(para.compensation);
  InitCalThreadLenPara(para.threadLength);
  para.nMaxStepDivMode = 0;
  para.dMSDRandFactor = 0.3;
  para.dMinStep0 = 0.0;
  para.dMinStep1 = 12.7;
  para.dMaxStep0 = 0.01;
  para.dMaxStep1 = 9999.0;
  para.bAlterSatVecTexture = 1;
  para.SlowVelocity = 50;
  para.nRunTimeFlag = 0;
  para.nPasteTypeDfltT = 0;
  para.nPasteTypeDfltF = 1;
  para.bKeepCodeWhenCreateStitch = 1;
  para.bCopyWithCurSPNeedle = 0;
  para.bAddSObjOnlyAtCurLayer = 1;
  para.bArrowDirectionHand = 1;
  para.bSBtoNextColorTail = 0;
  para.bSBtoPrevColorHead = 0;
  para.bInsertObjWithSameColor = 1;
  para.bShowTempDragHandObjOutline = 1;
  para.bShowTempDragHandObjStitch = 1;
  para.nPunchMode = 0;
  para.bCreateDefaultDirection = 0;
  para.bSatinEntryPt = 1;
  para.bSatinVectorTexture = 0;
  para.bDupFillAutoAdjStepSpace = 1;
  para.bRunAfterInputOther = 1;
  para.bRunLineAfterInputOther = 1;
  para.bRestoreCurveTypeWhenReturn = 1;
  para.bRButtonToggle = 1;
  para.bInstantCreateStitch = 0;
  para.bKeepDefaultEntry = 1;
  para.bReCreateStitch_Mirror = 1;
  para.bReCreateStitch_Rotate = 1;
  para.bDivideObjWhenDelSP = 0;
  para.nRunTimeFlag2 = 0;
  para.nRunTimeFlag3 = 0;
  para.bWSES_ShowKeyPt = 1;
  para.bWSES_ShowEmbRect = 1;
  return para;
}

void SaveSysParaEmbroider(CSettingsProfile& app, const tagSYSPARA_EMBROIDER& para) {
  SaveCompensationPara(app, para.compensation);
  SaveCalThreadLenPara(app, para.threadLength);
  WriteIniInt(app, kEmbroiderSection, u"nMaxStepDivMode", para.nMaxStepDivMode);
  WriteKeys(app, kEmbroiderSection, para, kDoubleKeys);
  WriteKeys(app, kEmbroiderSection, para, kIntKeys);
}

void LoadSysParaEmbroider(CSettingsProfile& app, tagSYSPARA_EMBROIDER& para) {
  LoadCompensationPara(app, para.compensation);
  LoadCalThreadLenPara(app, para.threadLength);
  para.nMaxStepDivMode = app.GetProfileInt(kEmbroiderSection, u"nMaxStepDivMode", para.nMaxStepDivMode);
  ReadKeys(app, kEmbroiderSection, para, kDoubleKeys);
  ReadKeys(app, kEmbroiderSection, para, kIntKeys);
  para.dMSDRandFactor = std::clamp(para.dMSDRandFactor, 0.0, 0.4);
}

void GetStitchTransformFlags(const tagMATRIX3& matrix, int objectNeedlePoints, int& rotate, int& mirror) {
  rotate = 0;
  mirror = 0;
  const tagSYSPARA_EMBROIDER& para = g_SysParaEmbroider;
  if ((para.bReCreateStitch_Mirror && para.bReCreateStitch_Rotate) || objectNeedlePoints <= 0) return;
  const int kind = ClassifyMatrix(matrix);
  const bool isMirror = kind == MATRIX_MIRROR_VERTICAL_LINE || kind == MATRIX_MIRROR_HORIZONTAL_LINE ||
                        kind == MATRIX_MIRROR_POINT_OR_LINE;
  if (!para.bReCreateStitch_Mirror && isMirror) {
    mirror = 1;
    return;
  }
  if (!para.bReCreateStitch_Rotate && kind == MATRIX_ROTATE) rotate = 1;
}

}  // namespace plintor
