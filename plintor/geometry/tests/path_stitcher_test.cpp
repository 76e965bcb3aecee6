#include <string>
#include <vector>

#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/tests/path_stitcher_fixture.h"
#include "plintor/stitch/objects/column_params.h"

namespace plintor {
namespace {

TEST(PathStitcherSetup, LockOptionsAreClampedLikeTheKernelsCaps) {
  struct Case {
    tagLOCK_STITCH_PARA in, out;
  };
  const Case cases[] = {
      {{7, -1, 0.05, 0, 9}, {3, 0, 0.1, 1, 9}},
      {{-4, 5, 20000, 250, 0}, {0, 2, 10000, 100, 0}},
      {{2, 1, 3.5, 4, 0}, {2, 1, 3.5, 4, 0}},
  };
  for (const Case& c : cases) {
    CPathStitcher s;
    s.SetLockOptions(c.in);
    EXPECT_EQ(s.m_lock, c.out) << c.in.nEndKind << " " << c.in.nStartKind;
    CRegionKernel k;
    k.SetCapPara(c.in);
    EXPECT_EQ(k.m_capPara, c.out);
  }
}

TEST(PathStitcherSetup, ScaleLengthsByPowerAndFactor) {
  tagPATH_STITCH_PARA block{};
  block.dStep = 2;
  block.dMinLen = 0.5;
  block.dMaxLen = 12;
  block.lock = tagLOCK_STITCH_PARA{0, 0, 3, 2, 0};
  CPathStitcher s;
  std::vector<BYTE> buffer(64);
  s.SetPathAndBuffer(nullptr, 0, 0, block, buffer.data(), 64);

  s.ScaleLengths(0, 1.0);
  s.ScaleLengths(-3, 1.0);  // a power below 0 counts as none
  EXPECT_DOUBLE_EQ(s.para.dStep, 2);
  EXPECT_DOUBLE_EQ(s.para.dMaxLen, 12);

  s.ScaleLengths(1, 10.0);
  EXPECT_DOUBLE_EQ(s.para.dStep, 200);
  EXPECT_DOUBLE_EQ(s.para.dMinLen, 50);
  EXPECT_DOUBLE_EQ(s.para.dMaxLen, 1200);
  EXPECT_DOUBLE_EQ(s.m_lock.dLength, 3);  // no lock kind: the lock length stays

  s.SetLockOptions(tagLOCK_STITCH_PARA{0, 1, 3, 2, 0});
  s.ScaleLengths(0, 2.0);
  EXPECT_DOUBLE_EQ(s.para.dStep, 400);
  EXPECT_DOUBLE_EQ(s.m_lock.dLength, 6);
  EXPECT_DOUBLE_EQ(s.para.lock.dLength, 3);  // the caller's copy is never scaled
}

TEST(PathStitcherSetup, RunPieceTakesTheObjectsRunParameters) {
  tagRUN_PARA run;
  InitRunPara(run);
  run.nRepeat = 3;
  run.bJump = 1;
  run.bIntervalRepeat = 1;
  std::vector<BYTE> buffer(128);
  const tagCEED_POINT path[2] = {PathNode(0, 0), PathNode(10, 0)};

  const CPathStitcher straight(path, 2, 1, run, buffer.data(), 128);
  EXPECT_EQ(straight.para.nDivideMode, 1);
  EXPECT_DOUBLE_EQ(straight.para.dStep, 2.0);
  EXPECT_DOUBLE_EQ(straight.para.dMinLen, 0.5);
  EXPECT_DOUBLE_EQ(straight.para.dMaxLen, 12.1);
  EXPECT_EQ(straight.para.bPerSection, 1);
  EXPECT_EQ(straight.para.nPointCount, 0);
  EXPECT_EQ(straight.para.nRepeat, 3);
  EXPECT_EQ(straight.para.lock, tagLOCK_STITCH_PARA{});
  EXPECT_EQ(straight.bTypedInner, 1);
  EXPECT_EQ(straight.bAlternate, 1);
  EXPECT_EQ(straight.bBackAndForth, 0);
  EXPECT_EQ(straight.m_pPath, path);
  EXPECT_EQ(straight.m_bClosed, 1);
  EXPECT_EQ(straight.m_pBuffer, buffer.data());

  run.bVariableLength = 1;  // a curved piece: the minimum length is the step
  const CPathStitcher curved(path, 2, 0, run, buffer.data(), 128);
  EXPECT_DOUBLE_EQ(curved.para.dStep, 0.5);
}

int g_deletedSets = 0;

TEST(PathStitcherSetup, DestroyingDeletesOnlyTheOwnCurveSet) {
  std::vector<BYTE> buffer(256, 0xAB);
  const tagCEED_POINT path[2] = {PathNode(0, 0), PathNode(100, 0)};
  int set = 0;
  g_deletedSets = 0;
  {
    CPathStitcher s;
    s.SetPathAndBuffer(path, 2, 0, tagPATH_STITCH_PARA{}, buffer.data(), 256);
    s.m_curves = {reinterpret_cast<CCurveSet*>(&set), [](CCurveSet*) { ++g_deletedSets; }};
  }
  EXPECT_EQ(g_deletedSets, 1);
  EXPECT_EQ(path[1].x, 100);
  for (const BYTE b : buffer) ASSERT_EQ(b, 0xAB);
}

using PathStitcherBuffer = PathStitcherTest;

TEST_F(PathStitcherBuffer, RunningOutGivesNoPointsAndTheExitText) {
  // A straight path 100 long stitched every 25: six points (the end twice), five after the limits.
  const std::vector<tagCEED_POINT> path = {PathNode(0, 0), PathNode(100, 0)};
  tagPATH_STITCH_PARA block = Block(25, 2);
  block.nRepeat = 2;
  struct Case {
    int size;
    int code;
  };
  // 40 bytes hold the two converted records but not the points; 72 hold the points exactly, but the repeat
  // cannot park the five points at the top.
  for (const Case c : {Case{40, 1}, Case{72, 2}}) {
    SCOPED_TRACE(c.size);
    s_.SetPathAndBuffer(path.data(), 2, 0, block, buffer_.data(), c.size);
    int count = -1;
    EXPECT_EQ(s_.GetStitchPoints(count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(s_.nExitCode, c.code);
    BYTE* const bottom = s_.GetBottom();
    const std::string expected =
        c.code == 1 ? "\nMemory is not enough!,Exit_Code=1\nCurrentMemTopAdd=" + HexAddress(bottom + 8) +
                          ",EndAdd=" + HexAddress(buffer_.data() + c.size) + "\n"
                    : "\nMemory is not enough!,Exit_Code=2\nStartAdd=" + HexAddress(buffer_.data() + c.size - 40) +
                          ",CurrentMemTopAdd=" + HexAddress(bottom) + "\n";
    EXPECT_EQ(std::string(s_.GetExitMessage()), expected);
  }

  // The same stitcher with room enough.
  s_.SetPathAndBuffer(path.data(), 2, 0, block, buffer_.data(), kBufferSize);
  int count = 0;
  const POINT* points = s_.GetStitchPoints(count);
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(points), buffer_.data());
  EXPECT_EQ(s_.nExitCode, 0);
  EXPECT_EQ(PointsOf(points, count),
            (StitchPts{{0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}, {75, 0}, {50, 0}, {25, 0}, {0, 0}}));
}

TEST_F(PathStitcherBuffer, NoPathMakesNoPoints) {
  int count = -1;
  s_.SetPathAndBuffer(nullptr, 0, 0, Block(10), buffer_.data(), kBufferSize);
  EXPECT_EQ(s_.GetStitchPoints(count), nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(s_.nExitCode, 0);
}

}  // namespace
}  // namespace plintor
