#include <algorithm>

#include "platform/io/archive.h"
#include "plintor/base/profile_keys.h"
#include "plintor/base/record_version.h"
#include "plintor/base/sysparams.h"

namespace plintor {

namespace {

constexpr const char16_t* kSection = u"LINK_LINE_PARA";
// The keys in field order.
using Key = ProfileKey<tagLINK_LINE_PARA>;
constexpr Key kKeys[] = {
    {u"LockMode", &tagLINK_LINE_PARA::LockMode, nullptr}, {u"LockMode2", &tagLINK_LINE_PARA::LockMode2, nullptr},
    {u"LockType", &tagLINK_LINE_PARA::LockType, nullptr}, {u"LockLength", nullptr, &tagLINK_LINE_PARA::LockLength},
    {u"FixMode", &tagLINK_LINE_PARA::FixMode, nullptr},   {u"FixMode2", &tagLINK_LINE_PARA::FixMode2, nullptr},
    {u"FixType", &tagLINK_LINE_PARA::FixType, nullptr},   {u"FixLength", nullptr, &tagLINK_LINE_PARA::FixLength},
    {u"Number", &tagLINK_LINE_PARA::Number, nullptr},     {u"RunStep", nullptr, &tagLINK_LINE_PARA::RunStep},
    {u"CutMode", &tagLINK_LINE_PARA::CutMode, nullptr},   {u"CutLength", nullptr, &tagLINK_LINE_PARA::CutLength},
    {u"LinkMode", &tagLINK_LINE_PARA::LinkMode, nullptr}, {u"LinkStep", nullptr, &tagLINK_LINE_PARA::LinkStep},
};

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
  SerializeVersionedImage(ar, u"tagLINK_LINE_PARA", para);
}

void SaveLinkLinePara(CSettingsProfile& app, const tagLINK_LINE_PARA& para) { WriteKeys(app, kSection, para, kKeys); }

void LoadLinkLinePara(CSettingsProfile& app, tagLINK_LINE_PARA& para) { ReadKeys(app, kSection, para, kKeys); }

void ClampLockFixPlan(tagLOCK_FIX_PLAN& plan) {
  plan.nEndKind = std::clamp(plan.nEndKind, 0, 3);
  plan.nStartKind = std::clamp(plan.nStartKind, 0, 2);
  if (plan.dLength > 10000) plan.dLength = 10000;
  if (!(plan.dLength >= 0.1)) plan.dLength = 0.1;
  plan.nCount = std::clamp(plan.nCount, 1, 100);
}

}  // namespace plintor
