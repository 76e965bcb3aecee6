#include "platform/io/archive.h"
#include "plintor/base/settings_profile.h"
#include "plintor/base/sysparams.h"

namespace plintor {

namespace {

constexpr const char16_t* kSection = u"LINK_LINE_PARA";
constexpr int kDecimals = 6;

}  // namespace

tagLINK_LINE_PARA g_LinkLinePara;

tagLINK_LINE_PARA& InitLinkLinePara(tagLINK_LINE_PARA& para) {
  para.LockMode = 0;
  para.LockMode2 = 0;
  para.LockType = 0;
  para.LockLength = 3.0;
  para.FixMode = 0;
  para.FixMode2 = 0;
  para.FixType = 0;
  para.FixLength = 2.0;
  para.Number = 1;
  para.RunStep = 2.0;
  para.CutMode = 0;
  para.CutLength = 6.0;
  para.LinkMode = 1;
  para.LinkStep = 6.0;
  return para;
}

void SerializeLinkLinePara(CArchive& ar, tagLINK_LINE_PARA& para) {
  if (ar.IsStoring()) {
    ar << INT(0);
    plat::wire::Write(ar, para);
    return;
  }
  INT version = 0;
  ar >> version;
  if (version != 0) return;  // a layout this build does not know: the record stays as it was
  tagLINK_LINE_PARA loaded;
  plat::wire::Read(ar, loaded);
  para = loaded;
}

void SaveLinkLinePara(CSettingsProfile& app, const tagLINK_LINE_PARA& para) {
  WriteIniInt(app, kSection, u"LockMode", para.LockMode);
  WriteIniInt(app, kSection, u"LockMode2", para.LockMode2);
  WriteIniInt(app, kSection, u"LockType", para.LockType);
  WriteIniDouble(app, kSection, u"LockLength", para.LockLength, kDecimals);
  WriteIniInt(app, kSection, u"FixMode", para.FixMode);
  WriteIniInt(app, kSection, u"FixMode2", para.FixMode2);
  WriteIniInt(app, kSection, u"FixType", para.FixType);
  WriteIniDouble(app, kSection, u"FixLength", para.FixLength, kDecimals);
  WriteIniInt(app, kSection, u"Number", para.Number);
  WriteIniDouble(app, kSection, u"RunStep", para.RunStep, kDecimals);
  WriteIniInt(app, kSection, u"CutMode", para.CutMode);
  WriteIniDouble(app, kSection, u"CutLength", para.CutLength, kDecimals);
  WriteIniInt(app, kSection, u"LinkMode", para.LinkMode);
  WriteIniDouble(app, kSection, u"LinkStep", para.LinkStep, kDecimals);
}

void LoadLinkLinePara(CSettingsProfile& app, tagLINK_LINE_PARA& para) {
  para.LockMode = GetIniInt(app, kSection, u"LockMode", para.LockMode);
  para.LockMode2 = GetIniInt(app, kSection, u"LockMode2", para.LockMode2);
  para.LockType = GetIniInt(app, kSection, u"LockType", para.LockType);
  para.LockLength = GetIniDouble(app, kSection, u"LockLength", para.LockLength, kDecimals);
  para.FixMode = GetIniInt(app, kSection, u"FixMode", para.FixMode);
  para.FixMode2 = GetIniInt(app, kSection, u"FixMode2", para.FixMode2);
  para.FixType = GetIniInt(app, kSection, u"FixType", para.FixType);
  para.FixLength = GetIniDouble(app, kSection, u"FixLength", para.FixLength, kDecimals);
  para.Number = GetIniInt(app, kSection, u"Number", para.Number);
  para.RunStep = GetIniDouble(app, kSection, u"RunStep", para.RunStep, kDecimals);
  para.CutMode = GetIniInt(app, kSection, u"CutMode", para.CutMode);
  para.CutLength = GetIniDouble(app, kSection, u"CutLength", para.CutLength, kDecimals);
  para.LinkMode = GetIniInt(app, kSection, u"LinkMode", para.LinkMode);
  para.LinkStep = GetIniDouble(app, kSection, u"LinkStep", para.LinkStep, kDecimals);
}

}  // namespace plintor
