#include "plintor/base/filetypes.h"
#include "plintor/base/profile_keys.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

constexpr const char16_t* kGraphSection = u"SYSPARA_GRAPH";
constexpr const char16_t* kInitSection = u"SYSPARA_INIT";
constexpr const char16_t* kSequinSection = u"AUTO_SEQUIN_PARA";

constexpr ProfileIntKey<tagSYSPARA_GRAPH> kGraphKeys[] = {
    {u"bBackgroundImage", &tagSYSPARA_GRAPH::bBackgroundImage},
    {u"bBackgroundOLE", &tagSYSPARA_GRAPH::bBackgroundOLE},
    {u"bLine", &tagSYSPARA_GRAPH::bLine},
    {u"bSpline", &tagSYSPARA_GRAPH::bSpline},
    {u"bArc", &tagSYSPARA_GRAPH::bArc},
    {u"bQBezier", &tagSYSPARA_GRAPH::bQBezier},
    {u"bTBezier", &tagSYSPARA_GRAPH::bTBezier},
    {u"iDrawCircleMode", &tagSYSPARA_GRAPH::iDrawCircleMode},
};
constexpr ProfileIntKey<tagRW_PARA> kRwKeys[] = {
    {u"rwPara_bSObjOutline", &tagRW_PARA::bSObjOutline},
    {u"rwPara_bRunSP", &tagRW_PARA::bRunSP},
    {u"rwPara_bStitch", &tagRW_PARA::bStitch},
    {u"rwPara_iEdCurveMode", &tagRW_PARA::iEdCurveMode},
    {u"rwPara_bClose", &tagRW_PARA::bClose},
};
// The plotter keys in their stored order (the three doubles come before PLT_iw_type and PLT_iw_cdtype).
constexpr ProfileIntKey<tagPLT_PARA> kPltLeadingKeys[] = {
    {u"PLT_ir_unit", &tagPLT_PARA::PLT_ir_unit},       {u"PLT_ir_cdtype", &tagPLT_PARA::PLT_ir_cdtype},
    {u"PLT_ir_mvori", &tagPLT_PARA::PLT_ir_mvori},     {u"PLT_ir_zmmax", &tagPLT_PARA::PLT_ir_zmmax},
    {u"PLT_iw_Plotter", &tagPLT_PARA::PLT_iw_Plotter}, {u"PLT_iw_unit", &tagPLT_PARA::PLT_iw_unit},
    {u"PLT_iw_ori", &tagPLT_PARA::PLT_iw_ori},         {u"PLT_iw_end", &tagPLT_PARA::PLT_iw_end},
};
constexpr ProfileDoubleKey<tagPLT_PARA> kPltDoubleKeys[] = {
    {u"PLT_dw_xOff", &tagPLT_PARA::PLT_dw_xOff},
    {u"PLT_dw_yOff", &tagPLT_PARA::PLT_dw_yOff},
    {u"PLT_dw_xPage", &tagPLT_PARA::PLT_dw_xPage},
};
constexpr ProfileIntKey<tagPLT_PARA> kPltTrailingKeys[] = {
    {u"PLT_iw_type", &tagPLT_PARA::PLT_iw_type},
    {u"PLT_iw_cdtype", &tagPLT_PARA::PLT_iw_cdtype},
    {u"PLT_bw_vnCmd", &tagPLT_PARA::PLT_bw_vnCmd},
};

// The stored keys of the automatic sequin record, in their order.
constexpr ProfileKey<tagAUTO_SEQUIN_PARA> kSequinKeys[] = {
    {u"bStatusPermitted", &tagAUTO_SEQUIN_PARA::bStatusPermitted, nullptr},
    {u"iMode", &tagAUTO_SEQUIN_PARA::iMode, nullptr},
    {u"iStitchMode", &tagAUTO_SEQUIN_PARA::iStitchMode, nullptr},
    {u"dOutSpace", nullptr, &tagAUTO_SEQUIN_PARA::dOutSpace},
    {u"dStereoInnDia", nullptr, &tagAUTO_SEQUIN_PARA::dStereoInnDia},
    {u"dStereoDensity", nullptr, &tagAUTO_SEQUIN_PARA::dStereoDensity},
    {u"bOffsetInn", &tagAUTO_SEQUIN_PARA::bOffsetInn, nullptr},
    {u"bAngle", &tagAUTO_SEQUIN_PARA::bAngle, nullptr},
    {u"iAngle", &tagAUTO_SEQUIN_PARA::iAngle, nullptr},
    {u"iSequinAngle", &tagAUTO_SEQUIN_PARA::iSequinAngle, nullptr},
    {u"iSide", &tagAUTO_SEQUIN_PARA::iSide, nullptr},
    {u"iSpaceMode", &tagAUTO_SEQUIN_PARA::iSpaceMode, nullptr},
    {u"iRangeAngle", &tagAUTO_SEQUIN_PARA::iRangeAngle, nullptr},
    {u"bAutosequinoff", &tagAUTO_SEQUIN_PARA::bAutosequinoff, nullptr},
    {u"nSequinOffDelay", &tagAUTO_SEQUIN_PARA::nSequinOffDelay, nullptr},
};

// No curve kind enabled would leave the drawing tools without one: the line comes back.
void KeepOneCurveKind(tagSYSPARA_GRAPH& para) {
  if (!para.bLine && !para.bSpline && !para.bArc && !para.bQBezier && !para.bTBezier) para.bLine = 1;
}

}  // namespace

tagSYSPARA_GRAPH g_SysParaGraph;
tagSYSPARA_INIT g_SysParaInit;
tagAUTO_SEQUIN_PARA g_AutoSequinPara;

// ---- graphics ---------------------------------------------------------------------------------------------------

tagSYSPARA_GRAPH& InitSysParaGraph(tagSYSPARA_GRAPH& para) {
  for (const auto& k : kGraphKeys) para.*k.field = 1;
  InitRwPara(para.rwPara, 0);
  return para;
}

void InitRwPara(tagRW_PARA& para, int part) {
  if (part == 0 || part == 1) {
    para.nFileType = FT_DXF;
    for (const auto& k : kRwKeys) para.*k.field = 0;
  }
  if (part == 0 || part == 2) {
    InitImportOptionPair(para.importOptions);
    InitPltPara(para.plt);
  }
}

void InitImportOptionPair(tagIMPORT_OPTION_PAIR& pair) {
  pair.ir_mvori = 1;
  pair.ir_zmmax = 1;
}

void InitPltPara(tagPLT_PARA& para) {
  para.PLT_ir_unit = 1016;
  para.PLT_ir_cdtype = 0;
  para.PLT_ir_mvori = 1;
  para.PLT_ir_zmmax = 1;
  para.PLT_iw_Plotter = 0;
  para.PLT_iw_unit = 1016;
  para.PLT_iw_ori = 0;
  para.PLT_iw_end = 0;
  para.PLT_dw_xOff = 0.0;
  para.PLT_dw_yOff = 0.0;
  para.PLT_dw_xPage = 1800.0;
  para.PLT_iw_cdtype = 0;
  para.PLT_iw_type = 0;
  para.PLT_bw_vnCmd = 0;
}

void SaveSysParaGraph(CSettingsProfile& app, tagSYSPARA_GRAPH& para) {
  KeepOneCurveKind(para);
  WriteKeys(app, kGraphSection, para, kGraphKeys);
  WriteKeys(app, kGraphSection, para.rwPara, kRwKeys);
  SaveImportOptionPair(app, para.rwPara.importOptions);
  SavePltPara(app, para.rwPara.plt);
}

void LoadSysParaGraph(CSettingsProfile& app, tagSYSPARA_GRAPH& para) {
  ReadKeys(app, kGraphSection, para, kGraphKeys);
  KeepOneCurveKind(para);
  ReadKeys(app, kGraphSection, para.rwPara, kRwKeys);
  LoadImportOptionPair(app, para.rwPara.importOptions);
  LoadPltPara(app, para.rwPara.plt);
}

void SaveImportOptionPair(CSettingsProfile& app, const tagIMPORT_OPTION_PAIR& pair) {
  WriteIniInt(app, kGraphSection, u"PLT_ir_mvori", pair.ir_mvori);
  WriteIniInt(app, kGraphSection, u"PLT_ir_zmmax", pair.ir_zmmax);
}

void LoadImportOptionPair(CSettingsProfile& app, tagIMPORT_OPTION_PAIR& pair) {
  pair.ir_mvori = GetIniInt(app, kGraphSection, u"PLT_ir_mvori", pair.ir_mvori);
  pair.ir_zmmax = GetIniInt(app, kGraphSection, u"PLT_ir_zmmax", pair.ir_zmmax);
}

void SavePltPara(CSettingsProfile& app, const tagPLT_PARA& para) {
  WriteKeys(app, kGraphSection, para, kPltLeadingKeys);
  WriteKeys(app, kGraphSection, para, kPltDoubleKeys);
  WriteKeys(app, kGraphSection, para, kPltTrailingKeys);
}

void LoadPltPara(CSettingsProfile& app, tagPLT_PARA& para) {
  ReadKeys(app, kGraphSection, para, kPltLeadingKeys);
  ReadKeys(app, kGraphSection, para, kPltDoubleKeys);
  ReadKeys(app, kGraphSection, para, kPltTrailingKeys);
}

// ---- start-up ---------------------------------------------------------------------------------------------------

tagSYSPARA_INIT& InitSysParaInit(tagSYSPARA_INIT& para) {
  para.nOperationNum = 2;
  SetDigitizerPageSize(para.page, 4, UNIT_MM);
  InitWindowSetup(para.window);
  para.nTempZoom = 0;
  para.bDocCfgObj = 1;
  para.bDrawDuplication = 0;
  return para;
}

void SavePageSetup(CSettingsProfile& app, const tagPAGE_SIZE& page) {
  WriteIniInt(app, kInitSection, u"PageType", page.PageType);
  WriteIniDouble(app, kInitSection, u"PageW", page.PageW, kProfileDecimals);
  WriteIniDouble(app, kInitSection, u"PageH", page.PageH, kProfileDecimals);
  WriteIniInt(app, kInitSection, u"PageUnit", page.PageUnit);
}

void LoadPageSetup(CSettingsProfile& app, tagPAGE_SIZE& page) {
  page.PageType = static_cast<int8_t>(GetIniInt(app, kInitSection, u"PageType", page.PageType));
  page.PageW = GetIniDouble(app, kInitSection, u"PageW", page.PageW, kProfileDecimals);
  page.PageH = GetIniDouble(app, kInitSection, u"PageH", page.PageH, kProfileDecimals);
  page.PageUnit = static_cast<int8_t>(GetIniInt(app, kInitSection, u"PageUnit", page.PageUnit));
}

void SaveWindowSetup(CSettingsProfile& app, const tagWINDOW_SETUP& window) {
  WriteIniInt(app, kInitSection, u"WindowBackColor", static_cast<int>(window.WindowBackColor));
  WriteIniInt(app, kInitSection, u"WindowShowBorder", window.WindowShowBorder);
  WriteIniInt(app, kInitSection, u"WindowShowShadow", window.WindowShowShadow);
  WriteIniInt(app, kInitSection, u"WindowThwart", window.WindowThwart);
}

void LoadWindowSetup(CSettingsProfile& app, tagWINDOW_SETUP& window) {
  window.WindowBackColor =
      static_cast<COLORREF>(GetIniInt(app, kInitSection, u"WindowBackColor", static_cast<int>(window.WindowBackColor)));
  window.WindowShowBorder =
      static_cast<int8_t>(GetIniInt(app, kInitSection, u"WindowShowBorder", window.WindowShowBorder));
  window.WindowShowShadow =
      static_cast<int8_t>(GetIniInt(app, kInitSection, u"WindowShowShadow", window.WindowShowShadow));
  window.WindowThwart = static_cast<int8_t>(GetIniInt(app, kInitSection, u"WindowThwart", window.WindowThwart));
}

void SaveSysParaInit(CSettingsProfile& app, const tagSYSPARA_INIT& para) {
  WriteIniInt(app, kInitSection, u"nOperationNum", para.nOperationNum);
  SavePageSetup(app, para.page);
  SaveWindowSetup(app, para.window);
  WriteIniInt(app, kInitSection, u"nTempZoom", para.nTempZoom);
  WriteIniInt(app, kInitSection, u"bDocCfgObj", para.bDocCfgObj);
  WriteIniInt(app, kInitSection, u"bDrawDuplication", para.bDrawDuplication);
}

void LoadSysParaInit(CSettingsProfile& app, tagSYSPARA_INIT& para) {
  para.nOperationNum = GetIniInt(app, kInitSection, u"nOperationNum", para.nOperationNum);
  LoadPageSetup(app, para.page);
  LoadWindowSetup(app, para.window);
  para.nTempZoom = GetIniInt(app, kInitSection, u"nTempZoom", para.nTempZoom);
  para.bDocCfgObj = GetIniInt(app, kInitSection, u"bDocCfgObj", para.bDocCfgObj);
  para.bDrawDuplication = GetIniInt(app, kInitSection, u"bDrawDuplication", para.bDrawDuplication);
}

int GetStartupOperationCode() {
  switch (g_SysParaInit.nOperationNum) {
    case 0:
    case 1: return 1;
    case 3: return 6;
    case 4: return 23;
    case 5: return 28;
    case 6: return 22;
    case 7: return 33;
    case 8: return 32;
    default: return 38;
  }
}

int OperationCodeToNum(int code) {
  switch (code) {
    case 1: return 1;
    case 6: return 3;
    case 22: return 6;
    case 23: return 4;
    case 28: return 5;
    case 32: return 8;
    case 33: return 7;
    default: return 2;
  }
}

// ---- automatic sequins ------------------------------------------------------------------------------------------

tagAUTO_SEQUIN_PARA& InitAutoSequinPara(tagAUTO_SEQUIN_PARA& para) {
  para.bStatusPermitted = 1;
  para.iMode = 0;
  para.iStitchMode = 0;
  para.dOutSpace = 0.2;
  para.bBothSides = 0;
  para.bOffsetInn = 1;
  para.dMaxStep = 3.5;
  para.iFourLineAngle = 90;
  para.dStereoInnDia = 4.0;
  para.dStereoDensity = 0.5;
  para.bAngle = 1;
  para.iAngle = 180;
  para.iSequinAngle = 270;
  para.iSide = 0;
  para.iSpaceMode = 0;
  para.iRangeAngle = 60;
  para.bAutosequinoff = 1;
  para.nSequinOffDelay = 5000;
  return para;
}

void SaveAutoSequinPara(CSettingsProfile& app, const tagAUTO_SEQUIN_PARA& para) {
  WriteKeys(app, kSequinSection, para, kSequinKeys);
}

void LoadAutoSequinPara(CSettingsProfile& app, tagAUTO_SEQUIN_PARA& para) {
  ReadKeys(app, kSequinSection, para, kSequinKeys);
}

}  // namespace plintor
