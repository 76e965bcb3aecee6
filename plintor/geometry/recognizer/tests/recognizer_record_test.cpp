#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/base/format.h"
#include "platform/base/object.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {
namespace {

TEST(RecognizerRecord, ConstructionSetsParametersScaleAndBuffer) {
  CStitchRecognizer r(nullptr, 0);
  EXPECT_EQ(r.m_nBufferSize, 10 * RECOG_BYTES_PER_POINT);
  EXPECT_EQ(r.m_nBufferFree, r.m_nBufferSize);
  EXPECT_NE(r.m_pBuffer, nullptr);
  EXPECT_EQ(r.m_nOwnMode, RECOG_OWN_ALL);
  EXPECT_EQ(r.m_dScale, 1.0);
  EXPECT_EQ(r.m_dDecimalFactor, 1.0);
  EXPECT_EQ(r.m_dScaleFactor, 1.0);
  const std::array<int, 11> defaults = {r.m_nGoodScore,    r.m_nOpenScore,   r.m_nMinRun,      r.m_nMinRowRun,
                                        r.m_nRowSpan,      r.m_nWildTurn,    r.m_nMinCurveRun, r.m_nMinSharpRun,
                                        r.m_nMinSpikeRun,  r.m_nMinSpikes,   r.m_nMinLineRun};
  const std::array<int, 11> expected = {50, 60, 8, 15, 16, 9999, 10, 6, 18, 6, 10};
  EXPECT_EQ(defaults, expected);

  EXPECT_EQ(CStitchRecognizer(nullptr, 25).m_nBufferSize, 25 * 76);
}

TEST(RecognizerRecord, ClassifierDefaultsReplaceEarlierValues) {
  CStitchRecognizer r(nullptr, 10);
  r.m_nMinRun = 3;
  r.m_nWildTurn = 1;
  r.m_nMinLineRun = 0;
  r.m_nSegments = 7;
  r.SetClassifierDefaults();
  EXPECT_EQ(r.m_nMinRun, 8);
  EXPECT_EQ(r.m_nWildTurn, 9999);
  EXPECT_EQ(r.m_nMinLineRun, 10);
  EXPECT_EQ(r.m_nSegments, 0);
}

TEST(RecognizerRecord, ScaleTakesTenToThePowerOfTheDecimals) {
  struct Case {
    int decimals;
    double decimalFactor;
  };
  for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{1, 10}, Case{3, 1000}}) {
    CStitchRecognizer r(nullptr, 10);
    r.SetScale(c.decimals, 2.5);
    EXPECT_EQ(r.m_dScale, 2.5) << c.decimals;
    EXPECT_EQ(r.m_dDecimalFactor, c.decimalFactor) << c.decimals;
    EXPECT_EQ(r.m_dScaleFactor, 2.5 * c.decimalFactor) << c.decimals;
  }
}

// A counted object, to see the destructor delete what the output list still holds.
int g_deleted = 0;
class Counted : public CObject {
 public:
  ~Counted() override { ++g_deleted; }
};

TEST(RecognizerRecord, DestructorDeletesEveryObjectLeftInTheList) {
  g_deleted = 0;
  {
    CStitchRecognizer r(nullptr, 10);
    for (int i = 0; i < 3; ++i) r.m_objects.AddTail(new Counted);
  }
  EXPECT_EQ(g_deleted, 3);
}

// A 64-byte block, small enough to follow the marks.
class RecognizerScratch : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  RecognizerScratch() { r_.AttachScratch(Start(), kSize, &r_.m_classifyExit); }

  BYTE* Start() { return block_.data(); }
  BYTE* End() { return block_.data() + kSize; }

  static std::string Address(const void* p) {
    const plat::FormatArg args[] = {plat::MakeFormatArg(p)};
    return plat::FormatA("%p", args);
  }

  template <class Body>
  int Run(Body body) {
    return RunToExit(r_.m_classifyExit, body);
  }

  alignas(8) std::array<BYTE, kSize> block_{};
  CStitchRecognizer r_{nullptr, 10};
};

TEST_F(RecognizerScratch, ZeroBytesAnswerTheLowEndEvenOnAFullBlock) {
  ASSERT_EQ(Run([&] {
              EXPECT_EQ(r_.AllocLow(0, 40), Start());
              r_.AllocLow(kSize, 1);
              EXPECT_EQ(r_.AllocLow(0, 0), End());
            }),
            0);
  EXPECT_EQ(r_.GetLowPtr(), End());
  EXPECT_EQ(r_.GetFreeSize(), 0);
}

TEST_F(RecognizerScratch, FailedLowRequestLeavesTheLowEndMovedAndFormatsTheText) {
  r_.AllocHigh(16, 1);
  EXPECT_EQ(Run([&] {
              r_.AllocLow(1, 40);
              r_.AllocLow(1, 9);
              ADD_FAILURE() << "the request must end the stage";
            }),
            RECOG_EXIT_LOW);
  EXPECT_EQ(r_.m_nExitCode, RECOG_EXIT_LOW);
  EXPECT_EQ(r_.GetLowPtr(), Start() + 49);
  EXPECT_EQ(std::string(r_.m_szMessage), "\nMemory is not enough!,Exit_Code=1\nCurrentMemTopAdd=" +
                                             Address(Start() + 49) + ",EndAdd=" + Address(End() - 16) + "\n");
}

TEST_F(RecognizerScratch, FailedHighRequestKeepsTheHighEnd) {
  r_.AllocLow(8, 1);
  EXPECT_EQ(Run([&] { EXPECT_EQ(r_.AllocHigh(7, 8), Start() + 8); }), 0);
  r_.FreeHigh(56);
  EXPECT_EQ(Run([&] { r_.AllocHigh(57, 1); }), RECOG_EXIT_HIGH);
  EXPECT_EQ(r_.GetHighPtr(), End());
  EXPECT_EQ(std::string(r_.m_szMessage), "\nMemory is not enough!,Exit_Code=2\nStartAdd=" + Address(End() - 57) +
                                             ",CurrentMemTopAdd=" + Address(Start() + 8) + "\n");
}

TEST_F(RecognizerScratch, FreeHighPastTheEndDoesNothing) {
  r_.AllocHigh(2, 8);
  r_.FreeHigh(24);
  EXPECT_EQ(r_.GetHighPtr(), End() - 16);
  r_.FreeHigh(16);
  EXPECT_EQ(r_.GetHighPtr(), End());
}

TEST_F(RecognizerScratch, MarksReleaseBothEndsAndMovesCarryTheBytes) {
  tagSCRATCH_MARK mark{};
  r_.SaveScratch(mark);
  BYTE* low = r_.AllocLow(4, 1);
  for (int i = 0; i < 4; ++i) low[i] = static_cast<BYTE>(i + 1);
  BYTE* high = r_.MoveLowToHigh(low, 4);
  EXPECT_EQ(high, End() - 4);
  EXPECT_EQ(r_.GetLowPtr(), Start());
  EXPECT_EQ(high[3], 4);
  BYTE* back = r_.MoveHighToLow(high, 4);
  EXPECT_EQ(back, Start());
  EXPECT_EQ(back[2], 3);
  EXPECT_EQ(r_.GetHighPtr(), End());
  r_.AllocHigh(1, 8);
  r_.RestoreScratch(mark);
  EXPECT_EQ(r_.GetLowPtr(), Start());
  EXPECT_EQ(r_.GetHighPtr(), End());
  EXPECT_EQ(r_.m_pExit, &r_.m_classifyExit);
}

}  // namespace
}  // namespace plintor
