#include "platform/io/archive.h"
#include "plintor/base/profile_keys.h"
#include "plintor/base/record_version.h"
#include "plintor/base/sysparams.h"

namespace plintor {

namespace {

constexpr const char16_t* kSection = u"SYSPARA_DIGITIZER";

// Device settings of a tablet kind; kinds 2 and 3 also depend on the page type.
struct TabletKind {
  const char16_t* name;
  int resolution;
  int origin;
  int dataFormat;
  int transferRate;
  BYTE dataBits;
  BYTE stopBits;
  int8_t parity;
};

constexpr int kKindCount = 13;
constexpr TabletKind kKinds[kKindCount] = {
    {u"WACOM", 1270, 0, 0, 100, 8, 1, -1},         {u"GTCO", 1016, 1, 0, 100, 8, 1, 1},
    {u"SUMM", 1016, 1, 0, 100, 8, 1, 1},           {u"Calcomp", 2540, 1, 0, 100, 8, 1, 1},
    {u"CHANGDI", 254, 1, 0, 100, 8, 1, 1},         {u"Genius", 254, 0, 0, 100, 8, 1, 0},
    {u"BUP100", 254, 1, 1, 100, 7, 1, 1},          {u"KD1250", 2540, 1, 1, 100, 7, 1, 1},
    {u"MICROGRID II(1)", 254, 1, 1, 100, 7, 2, 1}, {u"MICROGRID II(2)", 254, 1, 1, 100, 7, 1, 1},
    {u"KUATA XLC3648", 1016, 1, 0, 100, 8, 1, -1}, {u"SummaSketch III Professional", 1000, 1, 0, 100, 8, 1, 0},
    {u"Tarvellon", 1000, 1, 0, 40, 8, 1, -1},
};
constexpr TabletKind kUnknownKind = {u"UnKnown", 1270, 1, 0, 100, 8, 1, -1};

const TabletKind& KindOf(int kind) { return kind >= 0 && kind < kKindCount ? kKinds[kind] : kUnknownKind; }

// The large tablet sizes, 60 x 44 down to 24 x 18 inch.
bool IsLargePage(int pageType) { return pageType >= 0 && pageType <= 3; }

// The int keys between the name and the framing bytes, in their order.
constexpr ProfileIntKey<tagSYSPARA_DIGITIZER> kDeviceKeys[] = {
    {u"nType", &tagSYSPARA_DIGITIZER::nType},
    {u"nMouseType", &tagSYSPARA_DIGITIZER::nMouseType},
    {u"nPageType", &tagSYSPARA_DIGITIZER::nPageType},
    {u"xResolution", &tagSYSPARA_DIGITIZER::xResolution},
    {u"yResolution", &tagSYSPARA_DIGITIZER::yResolution},
    {u"unit", &tagSYSPARA_DIGITIZER::unit},
    {u"iOriginLocation", &tagSYSPARA_DIGITIZER::iOriginLocation},
    {u"iDataFormat", &tagSYSPARA_DIGITIZER::iDataFormat},
    {u"iTransferRate", &tagSYSPARA_DIGITIZER::iTransferRate},
    {u"m_iPort", &tagSYSPARA_DIGITIZER::m_iPort},
    {u"nBaudrate", &tagSYSPARA_DIGITIZER::nBaudrate},
};

struct PointKey {
  const char16_t* x;
  const char16_t* y;
  CPoint tagSYSPARA_DIGITIZER::*field;
};
constexpr PointKey kMenuKeys[] = {
    {u"menuLTP.x", u"menuLTP.y", &tagSYSPARA_DIGITIZER::menuLTP},
    {u"menuLBP.x", u"menuLBP.y", &tagSYSPARA_DIGITIZER::menuLBP},
    {u"menuRBP.x", u"menuRBP.y", &tagSYSPARA_DIGITIZER::menuRBP},
};
constexpr PointKey kScreenKeys[] = {
    {u"scrLTP.x", u"scrLTP.y", &tagSYSPARA_DIGITIZER::scrLTP},
    {u"scrRBP.x", u"scrRBP.y", &tagSYSPARA_DIGITIZER::scrRBP},
};

template <std::size_t N>
void WritePoints(CSettingsProfile& app, const tagSYSPARA_DIGITIZER& para, const PointKey (&keys)[N]) {
  for (const PointKey& k : keys) {
    WriteIniInt(app, kSection, k.x, (para.*k.field).x);
    WriteIniInt(app, kSection, k.y, (para.*k.field).y);
  }
}

template <std::size_t N>
void ReadPoints(CSettingsProfile& app, tagSYSPARA_DIGITIZER& para, const PointKey (&keys)[N]) {
  for (const PointKey& k : keys) {
    CPoint& p = para.*k.field;
    p.x = GetIniInt(app, kSection, k.x, p.x);
    p.y = GetIniInt(app, kSection, k.y, p.y);
  }
}

CString ButtonKey(int button) {
  CString key;
  key.Format(u"buttonMap[%d]", button);
  return key;
}

}  // namespace

tagSYSPARA_DIGITIZER g_SysParaDigitizer;

void InitDigitizerButtonMap(tagSYSPARA_DIGITIZER& para) {
  static constexpr int32_t kFirst[4] = {3, 1, 2, 100};
  for (int i = 0; i < kDigitizerButtons; ++i) para.buttonMap[i] = i < 4 ? kFirst[i] : 0;
}

tagSYSPARA_DIGITIZER& InitSysParaDigitizer(tagSYSPARA_DIGITIZER& para) {
  para.bLinkWhenBeginning = 0;
  para.bInverseY = 0;
  InitDigitizerButtonMap(para);
  para.strName = u"WACOM";
  para.nType = 0;
  para.nMouseType = 0;
  para.nPageType = 4;
  para.m_iPort = 2;
  SetDigitizerKindDefaults(para);
  para.bRegisterMenu = 0;
  para.menuLTP = para.menuLBP = para.menuRBP = POINT{0, 0};
  para.bRegisterScrRgn = 0;
  para.scrLTP = para.scrRBP = POINT{0, 0};
  return para;
}

CString GetDigitizerKindName(int kind) { return KindOf(kind).name; }

tagSYSPARA_DIGITIZER& SetDigitizerKindDefaults(tagSYSPARA_DIGITIZER& para) {
  const TabletKind& kind = KindOf(para.nType);
  int resolution = kind.resolution;
  int origin = kind.origin;
  if (para.nType == 2 && !IsLargePage(para.nPageType)) origin = 0;
  if (para.nType == 3 && !IsLargePage(para.nPageType)) resolution = 254;
  para.xResolution = para.yResolution = resolution;
  para.unit = 0;
  para.iOriginLocation = origin;
  para.iDataFormat = kind.dataFormat;
  para.iTransferRate = kind.transferRate;
  para.nBaudrate = 9600;
  para.m_nDataBit = kind.dataBits;
  para.m_nStopBit = kind.stopBits;
  para.m_parity = kind.parity;
  return para;
}

void SaveSysParaDigitizer(CSettingsProfile& app, const tagSYSPARA_DIGITIZER& para) {
  WriteIniInt(app, kSection, u"bLinkWhenBeginning", para.bLinkWhenBeginning);
  WriteIniInt(app, kSection, u"bInverseY", para.bInverseY);
  for (int i = 0; i < kDigitizerButtons; ++i) WriteIniInt(app, kSection, ButtonKey(i), para.buttonMap[i]);
  app.WriteProfileString(kSection, u"strName", para.strName);
  WriteKeys(app, kSection, para, kDeviceKeys);
  WriteIniInt(app, kSection, u"m_nDataBit", para.m_nDataBit);
  WriteIniInt(app, kSection, u"m_nStopBit", para.m_nStopBit);
  WriteIniInt(app, kSection, u"m_parity", para.m_parity);
  WriteIniInt(app, kSection, u"bRegisterMenu", para.bRegisterMenu);
  WritePoints(app, para, kMenuKeys);
  WriteIniInt(app, kSection, u"bRegisterScrRgn", para.bRegisterScrRgn);
  WritePoints(app, para, kScreenKeys);
}

void LoadSysParaDigitizer(CSettingsProfile& app, tagSYSPARA_DIGITIZER& para) {
  para.bLinkWhenBeginning = GetIniInt(app, kSection, u"bLinkWhenBeginning", para.bLinkWhenBeginning);
  para.bInverseY = GetIniInt(app, kSection, u"bInverseY", para.bInverseY);
  for (int i = 0; i < kDigitizerButtons; ++i)
    para.buttonMap[i] = GetIniInt(app, kSection, ButtonKey(i), para.buttonMap[i]);
  para.strName = app.GetProfileString(kSection, u"strName", para.strName);
  ReadKeys(app, kSection, para, kDeviceKeys);
  para.m_nDataBit = static_cast<BYTE>(GetIniInt(app, kSection, u"m_nDataBit", para.m_nDataBit));
  para.m_nStopBit = static_cast<BYTE>(GetIniInt(app, kSection, u"m_nStopBit", para.m_nStopBit));
  para.m_parity = static_cast<int8_t>(GetIniInt(app, kSection, u"m_parity", para.m_parity));
  para.bRegisterMenu = GetIniInt(app, kSection, u"bRegisterMenu", para.bRegisterMenu);
  ReadPoints(app, para, kMenuKeys);
  para.bRegisterScrRgn = GetIniInt(app, kSection, u"bRegisterScrRgn", para.bRegisterScrRgn);
  ReadPoints(app, para, kScreenKeys);
  // The kind decides its device settings, whatever the section says.
  SetDigitizerKindDefaults(para);
}

tagDIGITIZE_DOC_PARA& InitDigitizeDocPara(tagDIGITIZE_DOC_PARA& para) {
  para.nRegistered = 0;
  para.dScaleAlong = 3.0;
  para.dScaleAcross = 3.0;
  para.ptRefStart = POINT{0, 0};
  para.ptRefEnd = POINT{10000, 0};
  para.ptRefStart0 = para.ptRefStart;
  para.ptRefEnd0 = para.ptRefEnd;
  para.bRescale = 1;
  para.dAngle = 0.0;
  para.nMenuState = 0;
  para.ptMenu = POINT{0, 0};
  para.ptScreen = POINT{0, 0};
  return para;
}

void SerializeDigitizeDocPara(CArchive& ar, tagDIGITIZE_DOC_PARA& para) {
  if (ar.IsStoring()) {
    ar << INT(0);
    ar << para.nRegistered << para.dScaleAlong << para.dScaleAcross;
    for (const POINT& p : {para.ptRefStart, para.ptRefEnd, para.ptRefStart0, para.ptRefEnd0}) ar << p.x << p.y;
    ar << para.bRescale << para.dAngle << para.nMenuState;
    for (const POINT& p : {para.ptMenu, para.ptScreen}) ar << p.x << p.y;
    return;
  }
  ReadRecordVersion(ar, u"tagDIGITIZE_DOC_PARA");
  // Read into a copy so that a file ending inside the block leaves the document's block as it was.
  tagDIGITIZE_DOC_PARA loaded;
  ar >> loaded.nRegistered >> loaded.dScaleAlong >> loaded.dScaleAcross;
  for (CPoint* p : {&loaded.ptRefStart, &loaded.ptRefEnd, &loaded.ptRefStart0, &loaded.ptRefEnd0}) ar >> p->x >> p->y;
  ar >> loaded.bRescale >> loaded.dAngle >> loaded.nMenuState;
  for (CPoint* p : {&loaded.ptMenu, &loaded.ptScreen}) ar >> p->x >> p->y;
  para = loaded;
}

}  // namespace plintor
