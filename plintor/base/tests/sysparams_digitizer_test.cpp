#include <gtest/gtest.h>

#include <vector>

#include "platform/io/archive.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/tests/unknown_version.h"
#include "profile_fixture.h"

namespace plintor {
namespace {

using DigitizerProfile = ProfileTest;

tagSYSPARA_DIGITIZER DigitizerDefaults() {
  tagSYSPARA_DIGITIZER para;
  return InitSysParaDigitizer(para);
}

TEST(Digitizer, DefaultsAreThoseOfTheFirstKind) {
  const tagSYSPARA_DIGITIZER para = DigitizerDefaults();
  EXPECT_EQ(para.strName, u"WACOM");
  EXPECT_EQ(para.nPageType, 4);
  EXPECT_EQ(para.xResolution, 1270);
  EXPECT_EQ(para.iTransferRate, 100);
  EXPECT_EQ(para.m_parity, -1);
  EXPECT_EQ(para.m_iPort, 2);
  EXPECT_EQ(para.buttonMap[3], 100);
  EXPECT_EQ(para.buttonMap[4], 0);
}

TEST(Digitizer, KindsAndPageTypesDecideTheDeviceSettings) {
  tagSYSPARA_DIGITIZER para = DigitizerDefaults();
  para.nType = 3;
  para.nPageType = 4;
  EXPECT_EQ(SetDigitizerKindDefaults(para).xResolution, 254);
  para.nPageType = 2;
  EXPECT_EQ(SetDigitizerKindDefaults(para).yResolution, 2540);
  para.nType = 2;
  para.nPageType = 5;
  EXPECT_EQ(SetDigitizerKindDefaults(para).iOriginLocation, 0);
  para.nPageType = 0;
  EXPECT_EQ(SetDigitizerKindDefaults(para).iOriginLocation, 1);
  para.nType = 8;
  SetDigitizerKindDefaults(para);
  EXPECT_EQ(para.m_nDataBit, 7);
  EXPECT_EQ(para.m_nStopBit, 2);
  EXPECT_EQ(GetDigitizerKindName(12), u"Tarvellon");
  for (int kind : {13, -1}) {
    para.nType = kind;
    SetDigitizerKindDefaults(para);
    EXPECT_EQ(GetDigitizerKindName(kind), u"UnKnown");
    EXPECT_EQ(para.xResolution, 1270);
    EXPECT_EQ(para.iOriginLocation, 1);
    EXPECT_EQ(para.m_parity, -1);
  }
}

TEST_F(DigitizerProfile, StoredDeviceSettingsGiveWayToTheKind) {
  Store(u"SYSPARA_DIGITIZER", u"nType", u"0");
  Store(u"SYSPARA_DIGITIZER", u"xResolution", u"500");
  Store(u"SYSPARA_DIGITIZER", u"m_parity", u"-1");
  Store(u"SYSPARA_DIGITIZER", u"m_nDataBit", u"5");
  Store(u"SYSPARA_DIGITIZER", u"strName", u"My tablet");
  Store(u"SYSPARA_DIGITIZER", u"buttonMap[7]", u"42");
  tagSYSPARA_DIGITIZER para = DigitizerDefaults();
  LoadSysParaDigitizer(m_profile, para);
  EXPECT_EQ(para.xResolution, 1270);
  EXPECT_EQ(para.yResolution, 1270);
  EXPECT_EQ(para.m_parity, -1);
  EXPECT_EQ(para.m_nDataBit, 8);
  EXPECT_EQ(para.strName, u"My tablet");
  EXPECT_EQ(para.buttonMap[7], 42);

  Store(u"SYSPARA_DIGITIZER", u"nType", u"-1");
  LoadSysParaDigitizer(m_profile, para);
  EXPECT_EQ(para.nType, -1);
  EXPECT_EQ(para.iOriginLocation, 1);
}

TEST_F(DigitizerProfile, SavedRecordLoadsBack) {
  tagSYSPARA_DIGITIZER para = DigitizerDefaults();
  para.nType = 7;
  SetDigitizerKindDefaults(para);
  para.menuRBP = POINT{-5, 9};
  para.scrRBP = POINT{1024, 768};
  para.bInverseY = 1;
  SaveSysParaDigitizer(m_profile, para);
  EXPECT_EQ(Stored(u"SYSPARA_DIGITIZER", u"menuRBP.x"), u"-5");
  EXPECT_EQ(Stored(u"SYSPARA_DIGITIZER", u"buttonMap[15]"), u"0");
  tagSYSPARA_DIGITIZER back = DigitizerDefaults();
  LoadSysParaDigitizer(m_profile, back);
  EXPECT_EQ(back, para);
}

TEST(DigitizeDocPara, StoresVersionAndFieldsInOrder) {
  tagDIGITIZE_DOC_PARA para;
  InitDigitizeDocPara(para);
  EXPECT_EQ(para.ptRefEnd0, CPoint(10000, 0));
  para.dAngle = 0.5;
  para.ptScreen = POINT{3, -4};
  const std::vector<BYTE> bytes = plat::test::Stored([&](CArchive& ar) { SerializeDigitizeDocPara(ar, para); });
  ASSERT_EQ(bytes.size(), 4u + 4 + 16 + 32 + 4 + 8 + 4 + 16);
  EXPECT_EQ(bytes[4 + 4 + 16 + 8], 0x10);  // ptRefEnd.x = 10000 = 0x2710, low byte first
  tagDIGITIZE_DOC_PARA back;
  InitDigitizeDocPara(back);
  back.nRegistered = 9;
  EXPECT_EQ(plat::test::Loaded(bytes, [&](CArchive& ar) { SerializeDigitizeDocPara(ar, back); }), bytes.size());
  EXPECT_EQ(back, para);

  std::vector<BYTE> other = bytes;
  other[0] = 1;
  tagDIGITIZE_DOC_PARA kept;
  InitDigitizeDocPara(kept);
  kept.nMenuState = 5;
  const tagDIGITIZE_DOC_PARA before = kept;
  ExpectUnknownVersion(other, [&](CArchive& ar) { SerializeDigitizeDocPara(ar, kept); }, u"tagDIGITIZE_DOC_PARA", 1);
  EXPECT_EQ(kept, before);

  const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + 30);
  EXPECT_THROW(plat::test::Loaded(cut, [&](CArchive& ar) { SerializeDigitizeDocPara(ar, kept); }), CArchiveException);
  EXPECT_EQ(kept, before);
}

}  // namespace
}  // namespace plintor
