#include "plintor/stitch/objects/column_params.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/io/archive.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;

constexpr double kPi = std::numbers::pi;

// The compensation the blocks copy when they are initialised.
class ParamBlocks : public ::testing::Test {
 protected:
  ParamBlocks() : saved_(g_SysParaEmbroider.compensation) { g_SysParaEmbroider.compensation = {1, 0.25}; }
  ~ParamBlocks() override { g_SysParaEmbroider.compensation = saved_; }

  tagCOMPENSATION_PARA saved_;
};

TEST_F(ParamBlocks, DefaultsOfEveryKind) {
  tagSATIN_PARA satin;
  tagTASATIN_PARA taSatin;
  tagJUMP_SATIN_PARA jump;
  tagSTEREO_PARA stereo;
  tagECHAR_PARA eChar;
  tagTURNCEED_PARA turn;
  tagCURVE_CEED_PARA curve;
  tagCEED_FILL_PARA ceed;
  tagDUPFILL_PARA dup;
  tagMOTIF_FILL_PARA motif;
  tagMALT_SHAPE_PARA malt;
  tagWAVE_SHAPE_PARA wave;
  tagTRIANGLE_SHAPE_PARA triangle;
  tagLINKS_SHAPE_PARA links;
  tagBIRD_SHAPE_PARA bird;
  tagASTROID_SHAPE_PARA astroid;
  tagCROSS_SHAPE_PARA cross;
  tagHELICED_SHAPE_PARA helix;
  tagRUN_PARA run;
  tagMANUAL_PARA manual;
  tagSLANT_TEXTURE_PARA slant;
  InitSatinPara(satin);
  InitTASatinPara(taSatin);
  InitJumpSatPara(jump);
  InitStereoPara(stereo);
  InitECharPara(eChar);
  InitTurnCeedPara(turn);
  InitCurveCeedPara(curve);
  InitCeedPara(ceed);
  InitDupFillPara(dup);
  InitMotifFillPara(motif);
  InitMaltShapePara(malt);
  InitWaveShapePara(wave);
  InitTriangleShapePara(triangle);
  InitLinksShapePara(links);
  InitBirdShapePara(bird);
  InitAstroidShapePara(astroid);
  InitCrossShapePara(cross);
  InitHelicedShapePara(helix);
  InitRunPara(run);
  InitManualPara(manual);
  InitSlantTexturePara(slant);

  // Most kinds start from the same stitch length limits.
  const std::pair<const char*, std::pair<double, double>> limits[] = {
      {"satin", {satin.dMaxStep, satin.dMinStep}},
      {"ta satin", {taSatin.dMaxStep, taSatin.dMinStep}},
      {"jump satin", {jump.dMaxStep, jump.dMinStep}},
      {"stereo", {stereo.dMaxStep, stereo.dMinStep}},
      {"e-char", {eChar.dMaxStep, eChar.dMinStep}},
      {"turn fill", {turn.dMaxStep, turn.dMinStep}},
      {"curve fill", {curve.dMaxStep, curve.dMinStep}},
      {"fill", {ceed.dMaxStep, ceed.dMinStep}},
      {"dup fill", {dup.dMaxStep, dup.dMinStep}},
      {"motif", {motif.dMaxStep, motif.dMinStep}},
      {"malt", {malt.dMaxStep, malt.dMinStep}},
      {"wave", {wave.dMaxStep, wave.dMinStep}},
      {"triangle", {triangle.dMaxStep, triangle.dMinStep}},
      {"links", {links.dMaxStep, links.dMinStep}},
      {"bird", {bird.dMaxStep, bird.dMinStep}},
      {"astroid", {astroid.dMaxStep, astroid.dMinStep}},
      {"cross", {cross.dMaxStep, cross.dMinStep}},
      {"helix", {helix.dMaxStep, helix.dMinStep}},
      {"run", {run.dMaxStep, run.dMinStep}},
      {"manual", {manual.dMaxStep, manual.dMinStep}},
  };
  for (const auto& [kind, maxMin] : limits) {
    EXPECT_DOUBLE_EQ(maxMin.first, 12.1) << kind;
    EXPECT_DOUBLE_EQ(maxMin.second, 0.5) << kind;
  }

  // The kinds' own fields.
  const std::pair<const char*, std::pair<double, double>> values[] = {
      {"satin repeat", {satin.nRepeat, 1}},
      {"satin mark", {satin.bIntervalRepeat, 0}},
      {"satin rail variation", {satin.railVar.nSetting, 1}},
      {"jump stitch length", {jump.dJumpStep, 6.0}},
      {"stereo density", {stereo.dDensity, 0.5}},
      {"stereo segments", {stereo.nSegments, 3}},
      {"e-char density", {eChar.dDensity, 0.6}},
      {"e-char step", {eChar.dStep, 2.0}},
      {"e-char singles", {eChar.nSingleNum, 1}},
      {"turn border angle", {turn.dBorderMaxAngle, kPi / 10}},
      {"turn border step", {turn.dBorderMinStep, 0.8}},
      {"curve fill density", {curve.dDensity, 0.6}},
      {"curve fill rail variation", {curve.railVar.nSetting, 0}},
      {"fill density", {ceed.dDensity, 0.4}},
      {"fill angle", {ceed.dAngle, kPi / 10}},
      {"fill value", {ceed.dValue, 0.8}},
      {"fill flag", {ceed.nFlag, 1}},
      {"fill underlay inset", {ceed.dUnderlayInset, 0.3}},
      {"fill underlay step", {ceed.dUnderlayStep, 0.6}},
      {"fill rail variation", {ceed.railVar.nSetting, 0}},
      {"dup step", {dup.dStep, 2.0}},
      {"dup space", {dup.dSpace, 2.0}},
      {"dup scale", {dup.dScale, 1.0}},
      {"dup keep code", {dup.bKeepCode, 1}},
      {"motif inset", {motif.dInsetWidth, 0.3}},
      {"motif clip", {motif.bClip, 1}},
      {"malt density b", {malt.dDensityB, 0.4}},
      {"wave step", {wave.dStep, 1.0}},
      {"wave passes", {wave.nPasses, 3}},
      {"wave interval", {wave.nInterval, 2}},
      {"triangle repeat", {triangle.nRepeat, 1}},
      {"links step", {links.dStep, 2.0}},
      {"bird drop mode", {bird.nDropMode, 3}},
      {"astroid density", {astroid.dDensity, 2.0}},
      {"cross size", {cross.dSize, 4.0}},
      {"helix step", {helix.dStep, 2.0}},
      {"helix clockwise", {helix.bClockwise, 1}},
      {"helix spacing", {helix.density.dSpacing, 2.0}},
      {"helix rows", {helix.density.nRows, 12}},
      {"run step", {run.dStep, 2.0}},
      {"run chord height", {run.dChordHeight, 5 * kPi / 180}},
      {"slant step", {slant.dStep, 2.0}},
      {"slant offset b", {slant.dOffsetB, 0.2}},
      {"slant repeat", {slant.nRepeat, 1}},
  };
  for (const auto& [field, actualExpected] : values)
    EXPECT_DOUBLE_EQ(actualExpected.first, actualExpected.second) << field;

  const int runInts[] = {run.bJump,         run.nRepeat,       run.bWholeRepeat,   run.bIntervalRepeat,
                         run.nDivisionType, run.bKeepVertices, run.bVariableLength};
  EXPECT_EQ(std::vector<int>(std::begin(runInts), std::end(runInts)), (std::vector<int>{0, 1, 0, 0, 1, 1, 0}));

  // The compensation is the global setting at initialisation.
  const tagCOMPENSATION_PARA global{1, 0.25};
  for (const tagCOMPENSATION_PARA* c :
       {&satin.compensation, &taSatin.compensation, &jump.compensation, &stereo.compensation, &eChar.compensation,
        &turn.compensation, &curve.compensation, &ceed.compensation})
    EXPECT_EQ(*c, global);
}

// Stores the defaults, expects `size` bytes, loads them into a zeroed block (equal to the defaults afterwards) and
// expects version 9 to stop the load with the block unchanged.
template <class T>
void CheckBlock(T& (*init)(T&), void (*serialize)(CArchive&, T&), const char16_t* record, std::size_t size) {
  SCOPED_TRACE(CString(record).ToUtf8());
  T para{};
  init(para);
  Bytes bytes = Stored([&](CArchive& ar) { serialize(ar, para); });
  EXPECT_EQ(bytes.size(), size);

  T back{};
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { serialize(ar, back); }), bytes.size());
  EXPECT_TRUE(back == para);

  Put<int32_t>(bytes, 0, 9);
  T kept{};
  ExpectUnknownVersion(
      bytes, [&](CArchive& ar) { serialize(ar, kept); }, record, 9);
  EXPECT_TRUE(kept == T{});
}

TEST_F(ParamBlocks, EveryBlockLoadsBackAndRefusesAnUnknownVersion) {
  // Stored sizes of the sub-records: density 248, split 76, rail variation 204, underlay 36, aux switch 20, satin
  // extra 60, compensation 20.
  constexpr std::size_t kSixSubrecords = 248 + 76 + 204 + 36 + 20 + 60;
  CheckBlock(InitSatinPara, SerializeSatinPara, u"tagSATIN_PARA", 4 + 16 + 8 + kSixSubrecords + 20);
  CheckBlock(InitTASatinPara, SerializeTASatinPara, u"tagTASATIN_PARA", 4 + 16 + 4 + kSixSubrecords + 20);
  CheckBlock(InitJumpSatPara, SerializeJumpSatPara, u"tagJUMP_SATIN_PARA", 4 + 24 + kSixSubrecords - 76 + 20);
  CheckBlock(InitStereoPara, SerializeStereoPara, u"tagSTEREO_PARA", 4 + 24 + 4 + 20 + 20);
  CheckBlock(InitECharPara, SerializeECharPara, u"tagECHAR_PARA", 4 + 8 + 4 + 24 + 4 + 20 + 20);
  CheckBlock(InitTurnCeedPara, SerializeTurnCeedPara, u"tagTURNCEED_PARA", 4 + 16 + 8 + 16 + kSixSubrecords + 20);
  CheckBlock(InitCurveCeedPara, SerializeCurveCeedPara, u"tagCURVE_CEED_PARA", 4 + 24 + 204 + 36 + 20);
  CheckBlock(InitCeedPara, SerializeCeedPara, u"tagCEED_FILL_PARA", 4 + 24 + 8 + 8 + 16 + 4 + 16 + 204 + 36 + 20);
  CheckBlock(InitDupFillPara, SerializeDupFillPara, u"tagDUPFILL_PARA", 4 + 32 + 8 + 16 + 16 + 8);
  CheckBlock(InitMotifFillPara, SerializeMotifFillPara, u"tagMOTIF_FILL_PARA", 4 + 32 + 8);
  CheckBlock(InitMaltShapePara, SerializeMaltShapePara, u"tagMALT_SHAPE_PARA", 4 + 40 + 4);
  CheckBlock(InitWaveShapePara, SerializeWaveShapePara, u"tagWAVE_SHAPE_PARA", 4 + 24 + 12);
  CheckBlock(InitTriangleShapePara, SerializeTriangleShapePara, u"tagTRIANGLE_SHAPE_PARA", 4 + 24 + 8);
  CheckBlock(InitLinksShapePara, SerializeLinksShapePara, u"tagLINKS_SHAPE_PARA", 4 + 24 + 4);
  CheckBlock(InitBirdShapePara, SerializeBirdShapePara, u"tagBIRD_SHAPE_PARA", 4 + 24 + 12);
  CheckBlock(InitAstroidShapePara, SerializeAstroidShapePara, u"tagASTROID_SHAPE_PARA", 4 + 8 + 8 + 4 + 8 + 4 + 4);
  CheckBlock(InitCrossShapePara, SerializeCrossShapePara, u"tagCROSS_SHAPE_PARA", 4 + 48 + 4);
  CheckBlock(InitHelicedShapePara, SerializeHelicedShapePara, u"tagHELICED_SHAPE_PARA", 4 + 24 + 4 + 248);
  CheckBlock(InitRunPara, SerializeRunPara, u"tagRUN_PARA", 4 + 24 + 28 + 8);
  CheckBlock(InitManualPara, SerializeManualPara, u"tagMANUAL_STITCH_PARA", 4 + 24);
  CheckBlock(InitSlantTexturePara, SerializeSlantTexturePara, u"tagSLANT_TEXTURE_PARA", 4 + 24 + 4 + 8);

  tagTAPE_PARA tape{0x5A};
  InitTapePara(tape);  // sets nothing
  EXPECT_EQ(tape.byValue, 0x5A);
  const Bytes bytes = Stored([&](CArchive& ar) { SerializeTapePara(ar, tape); });
  EXPECT_EQ(bytes, (Bytes{0, 0, 0, 0, 0x5A}));
}

TEST_F(ParamBlocks, SatinOfVersionZeroKeepsItsMarkSettingAndCompensation) {
  tagSATIN_PARA sub;  // the sub-records as an old file holds them
  InitSatinPara(sub);
  sub.density.dSpacing = 0.42;
  const Bytes bytes = Stored([&](CArchive& ar) {
    ar << INT(0) << 9.0 << 0.3 << INT(2);
    SerializeDensityPara(ar, sub.density);
    SerializeSplitPara(ar, sub.split);
    SerializeRailVarPara(ar, sub.railVar);
    SerializeUnderlayPara(ar, sub.underlay);
    SerializeAuxSwitchPara(ar, sub.auxSwitch);
    SerializeSatinExtraPara(ar, sub.satinExtra);
  });
  g_SysParaEmbroider.compensation = {0, 0.5};  // a later change of the setting does not reach the object
  tagSATIN_PARA para;
  InitSatinPara(para);
  g_SysParaEmbroider.compensation = {1, 0.9};
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeSatinPara(ar, para); }), bytes.size());
  EXPECT_DOUBLE_EQ(para.dMaxStep, 9.0);
  EXPECT_DOUBLE_EQ(para.dMinStep, 0.3);
  EXPECT_EQ(para.nRepeat, 2);
  EXPECT_DOUBLE_EQ(para.density.dSpacing, 0.42);
  EXPECT_EQ(para.bIntervalRepeat, 0);
  EXPECT_EQ(para.compensation, (tagCOMPENSATION_PARA{0, 0.5}));
}

TEST_F(ParamBlocks, FillOfVersionZeroKeepsItsAngleAndValue) {
  tagCEED_FILL_PARA sub;
  InitCeedPara(sub);
  const Bytes bytes = Stored([&](CArchive& ar) {
    ar << INT(0) << 10.0 << 0.4 << 0.45 << POINT{30, -40} << INT(2) << INT(7) << INT(0) << 0.35 << 0.65;
    SerializeRailVarPara(ar, sub.railVar);
    SerializeUnderlayPara(ar, sub.underlay);
  });
  tagCEED_FILL_PARA para;
  InitCeedPara(para);
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeCeedPara(ar, para); }), bytes.size());
  EXPECT_DOUBLE_EQ(para.dDensity, 0.45);
  EXPECT_EQ(para.ptRef, CPoint(30, -40));
  EXPECT_EQ(para.nBorderType, 2);
  EXPECT_EQ(para.nOption, 7);
  EXPECT_EQ(para.nFlag, 0);
  EXPECT_DOUBLE_EQ(para.dUnderlayStep, 0.65);
  EXPECT_DOUBLE_EQ(para.dAngle, kPi / 10);
  EXPECT_DOUBLE_EQ(para.dValue, 0.8);
}

TEST_F(ParamBlocks, RunVersionsFillOnlyTheirInts) {
  struct Case {
    int version;
    std::vector<int> stored;
    std::vector<int> ints;  // jump, repeat, whole, interval, division, keep, variable
    bool chord;
  } cases[] = {
      {0, {4, 2, 0}, {0, 4, 0, 0, 2, 0, 0}, false},
      {1, {1, 4, 1, 3, 0}, {1, 4, 1, 0, 3, 0, 0}, false},
      {2, {1, 4, 1, 3, 0, 1}, {1, 4, 1, 0, 3, 0, 1}, true},
      {3, {1, 4, 1, 1, 3, 0, 1}, {1, 4, 1, 1, 3, 0, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const Bytes bytes = Stored([&](CArchive& ar) {
      ar << INT(c.version) << 3.0 << 10.0 << 0.4;
      for (int v : c.stored) ar << INT(v);
      if (c.chord) ar << 0.1;
    });
    tagRUN_PARA run;
    InitRunPara(run);
    const double defaultChord = run.dChordHeight;
    EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeRunPara(ar, run); }), bytes.size());
    const std::vector<int> ints{run.bJump,         run.nRepeat,       run.bWholeRepeat,   run.bIntervalRepeat,
                                run.nDivisionType, run.bKeepVertices, run.bVariableLength};
    EXPECT_EQ(ints, c.ints);
    EXPECT_DOUBLE_EQ(run.dStep, 3.0);
    EXPECT_DOUBLE_EQ(run.dChordHeight, c.chord ? 0.1 : defaultChord);
  }
}

TEST_F(ParamBlocks, OldStereoAndECharImagesTakeTheAuxSwitchStoredAfterThem) {
  const tagAUX_SWITCH_PARA after{1, 0.75};
  tagAUX_SWITCH_PARA copy = after;
  const Bytes stereoBytes = Stored([&](CArchive& ar) {
    ar << INT(0) << 11.0 << 0.6 << 0.45 << INT(5) << INT(-1);  // filler
    ar << INT(0) << INT(-1) << 0.1;                            // the image's aux switch
    SerializeAuxSwitchPara(ar, copy);
  });
  tagSTEREO_PARA stereo;
  InitStereoPara(stereo);
  EXPECT_EQ(Loaded(stereoBytes, [&](CArchive& ar) { SerializeStereoPara(ar, stereo); }), stereoBytes.size());
  EXPECT_DOUBLE_EQ(stereo.dMaxStep, 11.0);
  EXPECT_DOUBLE_EQ(stereo.dDensity, 0.45);
  EXPECT_EQ(stereo.nSegments, 5);
  EXPECT_EQ(stereo.auxSwitch, after);
  EXPECT_EQ(stereo.compensation, (tagCOMPENSATION_PARA{1, 0.25}));

  const Bytes eCharBytes = Stored([&](CArchive& ar) {
    ar << INT(0) << 0.7 << INT(2) << INT(-1) << 2.5 << 11.0 << 0.6 << INT(3) << INT(-1);
    ar << INT(0) << INT(-1) << 0.1;
    SerializeAuxSwitchPara(ar, copy);
  });
  tagECHAR_PARA eChar;
  InitECharPara(eChar);
  EXPECT_EQ(Loaded(eCharBytes, [&](CArchive& ar) { SerializeECharPara(ar, eChar); }), eCharBytes.size());
  EXPECT_DOUBLE_EQ(eChar.dDensity, 0.7);
  EXPECT_EQ(eChar.nSingleNum, 2);
  EXPECT_DOUBLE_EQ(eChar.dStep, 2.5);
  EXPECT_DOUBLE_EQ(eChar.dMinStep, 0.6);
  EXPECT_EQ(eChar.nRepeat, 3);
  EXPECT_EQ(eChar.auxSwitch, after);
}

TEST_F(ParamBlocks, ASubRecordOfUnknownVersionLeavesTheWholeBlock) {
  tagJUMP_SATIN_PARA para;
  InitJumpSatPara(para);
  para.dJumpStep = 4.0;
  Bytes bytes = Stored([&](CArchive& ar) { SerializeJumpSatPara(ar, para); });
  Put<int32_t>(bytes, 4 + 24 + 248, 5);  // the rail variation's version
  tagJUMP_SATIN_PARA kept;
  InitJumpSatPara(kept);
  const tagJUMP_SATIN_PARA before = kept;
  ExpectUnknownVersion(
      bytes, [&](CArchive& ar) { SerializeJumpSatPara(ar, kept); }, u"tagRAIL_VAR_PARA", 5);
  EXPECT_TRUE(kept == before);
}

}  // namespace
}  // namespace plintor
