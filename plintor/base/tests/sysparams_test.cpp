#include "plintor/base/sysparams.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/io/archive.h"
#include "platform/testkit/archive_bytes.h"
#include "platform/io/ini.h"
#include "platform/testkit/temp_folder.h"
#include "plintor/base/matrix.h"
#include "plintor/base/settings_profile.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;

TEST(LinkLinePara, DefaultRecordStoresItsVersionAndNinetySixBytes) {
  tagLINK_LINE_PARA para;
  InitLinkLinePara(para);
  const Bytes bytes = Stored([&](CArchive& ar) { SerializeLinkLinePara(ar, para); });
  ASSERT_EQ(bytes.size(), 4u + 96u);
  EXPECT_EQ(At<int32_t>(bytes, 0), 0);
  const std::size_t r = 4;  // the record follows the version
  EXPECT_EQ(At<double>(bytes, r + 16), 3.0);
  EXPECT_EQ(At<double>(bytes, r + 40), 2.0);
  EXPECT_EQ(At<int32_t>(bytes, r + 48), 1);
  EXPECT_EQ(At<double>(bytes, r + 56), 2.0);
  EXPECT_EQ(At<double>(bytes, r + 72), 6.0);
  EXPECT_EQ(At<int32_t>(bytes, r + 80), 1);
  EXPECT_EQ(At<double>(bytes, r + 88), 6.0);
  for (std::size_t gap : {12u, 36u, 52u, 68u, 84u}) EXPECT_EQ(At<int32_t>(bytes, r + gap), 0) << gap;
}

TEST(LinkLinePara, StoredRecordLoadsBackFieldByField) {
  tagLINK_LINE_PARA para;
  InitLinkLinePara(para);
  para.LockMode2 = 3;
  para.FixType = -2;
  para.CutLength = 4.25;
  const Bytes bytes = Stored([&](CArchive& ar) { SerializeLinkLinePara(ar, para); });
  tagLINK_LINE_PARA back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeLinkLinePara(ar, back); }), bytes.size());
  EXPECT_EQ(back, para);
}

TEST(LinkLinePara, UnknownVersionStopsTheLoadAndKeepsTheRecord) {
  tagLINK_LINE_PARA para;
  InitLinkLinePara(para);
  const tagLINK_LINE_PARA before = para;
  Bytes bytes(4 + 96, 0xAB);
  bytes[0] = 1;
  bytes[1] = bytes[2] = bytes[3] = 0;
  ExpectUnknownVersion(bytes, [&](CArchive& ar) { SerializeLinkLinePara(ar, para); }, u"tagLINK_LINE_PARA", 1);
  EXPECT_EQ(para, before);
}

TEST(LinkLinePara, ShortFileRaisesEndOfFileAndKeepsTheRecord) {
  tagLINK_LINE_PARA para;
  InitLinkLinePara(para);
  const tagLINK_LINE_PARA before = para;
  const Bytes bytes(4 + 40, 0);
  EXPECT_THROW(Loaded(bytes, [&](CArchive& ar) { SerializeLinkLinePara(ar, para); }), CArchiveException);
  EXPECT_EQ(para, before);
}

TEST(CompensationPara, StoresSixteenBytesAndRefusesOtherVersions) {
  tagCOMPENSATION_PARA para;
  InitCompensationPara(para);
  para.bOn = 1;
  const Bytes bytes = Stored([&](CArchive& ar) { SerializeCompensationPara(ar, para); });
  ASSERT_EQ(bytes.size(), 4u + 16u);
  EXPECT_EQ(At<int32_t>(bytes, 4), 1);
  EXPECT_EQ(At<double>(bytes, 12), 0.167);

  tagCOMPENSATION_PARA back;
  Loaded(bytes, [&](CArchive& ar) { SerializeCompensationPara(ar, back); });
  EXPECT_EQ(back, para);

  Bytes version1 = bytes;
  version1[0] = 1;
  tagCOMPENSATION_PARA kept;
  kept.dLen = 9.0;
  ExpectUnknownVersion(version1, [&](CArchive& ar) { SerializeCompensationPara(ar, kept); }, u"tagCOMPENSATION_PARA",
                       1);
  EXPECT_EQ(kept.bOn, 0);
  EXPECT_EQ(kept.dLen, 9.0);
}

TEST(ThreadLengthRatios, TypeChoosesTheRatiosAndTheyAreClamped) {
  const struct {
    int type;
    double top, bottom;
    double expectTop, expectBottom;
  } cases[] = {
      {2, 5.0, 0.1, 2.0, 1.0}, {1, 5.0, 0.1, 5.0 / 3, 2.0 / 3}, {0, 5.0, 0.1, 3.0, 0.3},
      {7, 0.1, 5.0, 0.8, 2.0}, {0, 1.2, 0.9, 1.2, 0.9},
  };
  for (const auto& c : cases) {
    tagCALTHREADLEN_PARA para;
    para.iType = c.type;
    para.Sur_Real_Ther_Ratio = c.top;
    para.Und_Sur_Ratio = c.bottom;
    double top = 0;
    double bottom = 0;
    EXPECT_EQ(GetThreadLengthRatios(para, top, bottom), 1);
    EXPECT_DOUBLE_EQ(top, c.expectTop) << "type " << c.type;
    EXPECT_DOUBLE_EQ(bottom, c.expectBottom) << "type " << c.type;
  }
}

class EmbroiderProfile : public ::testing::Test {
 protected:
  plat::test::TempFolder m_folder{"plintor-sysparams"};
  CString m_path = m_folder / u"Drawing.ini";
  CIniSettingsProfile m_profile{m_path};

  std::shared_ptr<plat::ProfileFile> File() { return plat::ProfileFile::Get(m_path); }
  static tagSYSPARA_EMBROIDER Defaults() {
    tagSYSPARA_EMBROIDER para;
    return InitSysParaEmbroider(para);
  }
};

TEST_F(EmbroiderProfile, EmptyFileLeavesEveryFieldAtItsDefault) {
  tagSYSPARA_EMBROIDER para = Defaults();
  LoadSysParaEmbroider(m_profile, para);
  EXPECT_EQ(para, Defaults());

  tagLINK_LINE_PARA link;
  InitLinkLinePara(link);
  const tagLINK_LINE_PARA linkDefaults = link;
  LoadLinkLinePara(m_profile, link);
  EXPECT_EQ(link, linkDefaults);
}

TEST_F(EmbroiderProfile, DefaultsAreWrittenAsTextWithSixDecimals) {
  m_profile.SetInitialized(true);
  SaveSysParaEmbroider(m_profile, Defaults());
  auto file = File();
  EXPECT_EQ(file->GetString(u"COMPENSATION_PARA", u"dLen"), u"0.167000");
  EXPECT_EQ(file->GetString(u"CALTHREADLEN_PARA", u"iType"), u"1");
  EXPECT_EQ(file->GetString(u"CALTHREADLEN_PARA", u"Sur_Real_Ther_Ratio"), u"1.666666");
  EXPECT_EQ(file->GetString(u"CALTHREADLEN_PARA", u"Und_Sur_Ratio"), u"0.666666");
  EXPECT_EQ(file->GetString(u"SYSPARA_EMBROIDER", u"dMaxStep1"), u"9999.000000");
  EXPECT_EQ(file->GetString(u"SYSPARA_EMBROIDER", u"SlowVelocity"), u"50");

  // The display switches are written before bArrowDirectionHand.
  const std::vector<CString> keys = file->GetKeys(u"SYSPARA_EMBROIDER");
  ASSERT_EQ(keys.size(), 35u);
  EXPECT_EQ(keys.front(), u"nMaxStepDivMode");
  EXPECT_EQ(keys[13], u"bInsertObjWithSameColor");
  EXPECT_EQ(keys[16], u"bArrowDirectionHand");
  EXPECT_EQ(keys.back(), u"bWSES_ShowEmbRect");
}

TEST_F(EmbroiderProfile, SavedValuesLoadBack) {
  m_profile.SetInitialized(true);
  tagSYSPARA_EMBROIDER para = Defaults();
  para.nMaxStepDivMode = 1;
  para.dMSDRandFactor = 0.25;
  para.bReCreateStitch_Rotate = 0;
  para.compensation.bOn = 1;
  para.threadLength.iType = 0;
  SaveSysParaEmbroider(m_profile, para);
  tagSYSPARA_EMBROIDER back = Defaults();
  LoadSysParaEmbroider(m_profile, back);
  EXPECT_EQ(back, para);
}

TEST_F(EmbroiderProfile, SavingBeforeInitialisationWritesNothing) {
  SaveSysParaEmbroider(m_profile, Defaults());
  tagLINK_LINE_PARA link;
  SaveLinkLinePara(m_profile, InitLinkLinePara(link));
  EXPECT_TRUE(File()->GetSectionNames().empty());
}

TEST_F(EmbroiderProfile, RandomFactorIsBroughtIntoRange) {
  const struct {
    const char16_t* stored;
    double expected;
  } cases[] = {{u"0.9", 0.4}, {u"-0.1", 0.0}, {u"0.2", 0.2}};
  for (const auto& c : cases) {
    ASSERT_TRUE(File()->WriteString(u"SYSPARA_EMBROIDER", u"dMSDRandFactor", c.stored));
    tagSYSPARA_EMBROIDER para = Defaults();
    LoadSysParaEmbroider(m_profile, para);
    EXPECT_DOUBLE_EQ(para.dMSDRandFactor, c.expected) << CString(c.stored);
  }
}

TEST_F(EmbroiderProfile, LinkLineKeysLoadWithoutRangeChecks) {
  ASSERT_TRUE(File()->WriteString(u"LINK_LINE_PARA", u"LockMode", u"-3"));
  ASSERT_TRUE(File()->WriteString(u"LINK_LINE_PARA", u"RunStep", u"12.5"));
  tagLINK_LINE_PARA link;
  InitLinkLinePara(link);
  LoadLinkLinePara(m_profile, link);
  EXPECT_EQ(link.LockMode, -3);
  EXPECT_EQ(link.RunStep, 12.5);
  EXPECT_EQ(link.LinkStep, 6.0);
}

class TransformFlags : public ::testing::Test {
 protected:
  void SetUp() override { InitSysParaEmbroider(g_SysParaEmbroider); }
  void TearDown() override { g_SysParaEmbroider = m_saved; }

 private:
  tagSYSPARA_EMBROIDER m_saved = g_SysParaEmbroider;
};

TEST_F(TransformFlags, FlagOnlyTheEditsWhoseStitchesAreNotRebuilt) {
  tagMATRIX3 mirror;
  SetMirrorXMatrix(mirror, 0);
  tagMATRIX3 rotate;
  SetRotateMatrix(rotate, 0.5, 0, 0);
  int r = -1;
  int m = -1;

  GetStitchTransformFlags(mirror, 10, r, m);  // both kinds rebuild by default
  EXPECT_EQ(r + m, 0);

  g_SysParaEmbroider.bReCreateStitch_Mirror = 0;
  GetStitchTransformFlags(mirror, 10, r, m);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(r, 0);
  GetStitchTransformFlags(mirror, 0, r, m);  // no needle points
  EXPECT_EQ(m, 0);
  GetStitchTransformFlags(rotate, 10, r, m);  // rotations still rebuild
  EXPECT_EQ(r + m, 0);

  g_SysParaEmbroider.bReCreateStitch_Rotate = 0;
  GetStitchTransformFlags(rotate, 10, r, m);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(m, 0);
}

}  // namespace
}  // namespace plintor
