#include <algorithm>

#include "plintor/base/profile_keys.h"
#include "plintor/base/sysparams.h"

namespace plintor {

namespace {

constexpr const char16_t* kIoSection = u"SYSPARA_IO";
constexpr const char16_t* kEmbroiderSection = u"SYSPARA_EMBROIDER";

using IntKey = ProfileIntKey<tagSYSPARA_IO>;

// The int keys written before the colour-to-needle table, in their order.
constexpr IntKey kLeadingKeys[] = {
    {u"bIDTape", &tagSYSPARA_IO::bIDTape},
    {u"bColorLayer", &tagSYSPARA_IO::bColorLayer},
    {u"nJumpNumForCut", &tagSYSPARA_IO::nJumpNumForCut},
    {u"bDelBorerJump", &tagSYSPARA_IO::bDelBorerJump},
    {u"bMergeNewLayer", &tagSYSPARA_IO::bMergeNewLayer},
    {u"bOpenLastFile", &tagSYSPARA_IO::bOpenLastFile},
    {u"nRecentFileListNum", &tagSYSPARA_IO::nRecentFileListNum},
    {u"iLoadQRGYD", &tagSYSPARA_IO::iLoadQRGYD},
    {u"bStopToChgColor", &tagSYSPARA_IO::bStopToChgColor},
    {u"bChgSameColToStop", &tagSYSPARA_IO::bChgSameColToStop},
};
constexpr IntKey kSequinKeys[] = {
    {u"bUnChgCurDocWhenSaveAsTape", &tagSYSPARA_IO::bUnChgCurDocWhenSaveAsTape},
    {u"iDstSequinCodeMode", &tagSYSPARA_IO::iDstSequinCodeMode},
    {u"iPatSequinCodeMode", &tagSYSPARA_IO::iPatSequinCodeMode},
};
constexpr IntKey kFormatKeys[] = {
    {u"bSpeedUpAfterBorerInHiraoka", &tagSYSPARA_IO::bSpeedUpAfterBorerInHiraoka},
    {u"bQuiltSZ_DAT_Binary", &tagSYSPARA_IO::bQuiltSZ_DAT_Binary},
};
constexpr IntKey kTrailingKeys[] = {
    {u"iSaveQRGYD", &tagSYSPARA_IO::iSaveQRGYD},
    {u"iDelaySum", &tagSYSPARA_IO::iDelaySum},
};

CString IndexedKey(const char16_t* format, int index) {
  CString key;
  key.Format(format, index);
  return key;
}

// Only 21 slots exist; a stored count beyond them, or below 0, must not lead the step loops outside the table.
int UsableSteps(int count) { return std::clamp(count, 0, kAutoRpmSteps); }

}  // namespace

tagSYSPARA_IO g_SysParaIO;

void InitColorNeedleTable(int32_t table[kColorNeedleCount]) {
  for (int i = 0; i < kColorNeedleCount; ++i) table[i] = i % 7;
}

tagAUTORPM_PARA& InitAutoRpmPara(tagAUTORPM_PARA& para) {
  static constexpr int32_t kRpm[3] = {60, 40, 20};
  static constexpr double kStep[3] = {9.0, 6.0, 4.0};
  para.bAutoAdj = 0;
  para.ihrpm0 = 160;
  para.ilrpm0 = 90;
  para.iNum = 3;
  for (int i = 0; i < kAutoRpmSteps; ++i) {
    para.iRPM[i] = i < 3 ? kRpm[i] : 0;
    para.dStep[i] = i < 3 ? kStep[i] : 0.0;
  }
  return para;
}

tagSYSPARA_IO& InitSysParaIO(tagSYSPARA_IO& para) {
  para.bChgSameColToStop = 1;
  para.bIDTape = 0;
  para.bColorLayer = 0;
  para.nJumpNumForCut = 3;
  para.bDelBorerJump = 0;
  para.bMergeNewLayer = 0;
  para.bOpenLastFile = 1;
  para.nRecentFileListNum = 4;
  para.iLoadQRGYD = 0;
  para.bStopToChgColor = 0;
  InitColorNeedleTable(para.colorNeedleTable);
  para.bUnChgCurDocWhenSaveAsTape = 1;
  para.iDstSequinCodeMode = 2;
  para.iPatSequinCodeMode = 0;
  InitAutoRpmPara(para.autoRpm);
  para.bSpeedUpAfterBorerInHiraoka = 0;
  para.bQuiltSZ_DAT_Binary = 0;
  para.dLowSpeed_PS_PAT = 55.0;
  para.iSaveQRGYD = 0;
  para.iDelaySum = 0;
  return para;
}

void SaveSysParaIO(CSettingsProfile& app, const tagSYSPARA_IO& para) {
  WriteKeys(app, kIoSection, para, kLeadingKeys);
  SaveColorNeedleTable(app, para.colorNeedleTable);
  WriteKeys(app, kIoSection, para, kSequinKeys);
  SaveAutoRpmPara(app, para.autoRpm);
  WriteKeys(app, kIoSection, para, kFormatKeys);
  WriteIniDouble(app, kIoSection, u"dLowSpeed_PS_PAT", para.dLowSpeed_PS_PAT, kProfileDecimals);
  WriteKeys(app, kIoSection, para, kTrailingKeys);
}

void LoadSysParaIO(CSettingsProfile& app, tagSYSPARA_IO& para) {
  ReadKeys(app, kIoSection, para, kLeadingKeys);
  LoadColorNeedleTable(app, para.colorNeedleTable);
  ReadKeys(app, kIoSection, para, kSequinKeys);
  LoadAutoRpmPara(app, para.autoRpm);
  ReadKeys(app, kIoSection, para, kFormatKeys);
  para.dLowSpeed_PS_PAT = GetIniDouble(app, kIoSection, u"dLowSpeed_PS_PAT", para.dLowSpeed_PS_PAT, kProfileDecimals);
  ReadKeys(app, kIoSection, para, kTrailingKeys);
  para.iDstSequinCodeMode = std::clamp(para.iDstSequinCodeMode, 0, 3);
  para.iPatSequinCodeMode = std::clamp(para.iPatSequinCodeMode, 0, 1);
}

void SaveColorNeedleTable(CSettingsProfile& app, const int32_t table[kColorNeedleCount]) {
  for (int i = 0; i < kColorNeedleCount; ++i)
    WriteIniInt(app, kEmbroiderSection, IndexedKey(u"ColorNeedleTable[%3d]", i), table[i]);
}

void LoadColorNeedleTable(CSettingsProfile& app, int32_t table[kColorNeedleCount]) {
  for (int i = 0; i < kColorNeedleCount; ++i)
    table[i] = GetIniInt(app, kEmbroiderSection, IndexedKey(u"ColorNeedleTable[%3d]", i), table[i]);
}

void SaveAutoRpmPara(CSettingsProfile& app, const tagAUTORPM_PARA& para) {
  const int steps = UsableSteps(para.iNum);
  WriteIniInt(app, kIoSection, u"dpAutoRpm_bAutoAdj", para.bAutoAdj);
  WriteIniInt(app, kIoSection, u"dpAutoRpm_ihrpm0", para.ihrpm0);
  WriteIniInt(app, kIoSection, u"dpAutoRpm_ilrpm0", para.ilrpm0);
  WriteIniInt(app, kIoSection, u"dpAutoRpm_iNum", steps);
  for (int i = 0; i < steps; ++i) WriteIniInt(app, kIoSection, IndexedKey(u"dpAutoRpm_iRPM[%d]", i), para.iRPM[i]);
  for (int i = 0; i < steps; ++i)
    WriteIniDouble(app, kIoSection, IndexedKey(u"dpAutoRpm_dStep[%d]", i), para.dStep[i], kProfileDecimals);
}

void LoadAutoRpmPara(CSettingsProfile& app, tagAUTORPM_PARA& para) {
  para.bAutoAdj = GetIniInt(app, kIoSection, u"dpAutoRpm_bAutoAdj", para.bAutoAdj);
  para.ihrpm0 = GetIniInt(app, kIoSection, u"dpAutoRpm_ihrpm0", para.ihrpm0);
  para.ilrpm0 = GetIniInt(app, kIoSection, u"dpAutoRpm_ilrpm0", para.ilrpm0);
  para.iNum = UsableSteps(GetIniInt(app, kIoSection, u"dpAutoRpm_iNum", para.iNum));
  for (int i = 0; i < para.iNum; ++i)
    para.iRPM[i] = GetIniInt(app, kIoSection, IndexedKey(u"dpAutoRpm_iRPM[%d]", i), para.iRPM[i]);
  for (int i = 0; i < para.iNum; ++i)
    para.dStep[i] =
        GetIniDouble(app, kIoSection, IndexedKey(u"dpAutoRpm_dStep[%d]", i), para.dStep[i], kProfileDecimals);
}

}  // namespace plintor
