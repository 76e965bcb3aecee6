// A generation job as the stitch objects build one: input points and curves of a column, a parameter block with
// the defaults a job gives it, a lent working block and the kernel.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {

inline tagKERNEL_CURVE Curve(int points, int kind) {
  tagKERNEL_CURVE c{};
  c.nPoints = points;
  c.nKind = kind;
  return c;
}

// A straight column 400 wide and 1000 long: rail A from (0, 0) to (0, 1000), rail B from (400, 0) to
// (400, 1000), entered at A's start and left at B's end, a stitch pair every 100.
class ColumnJobTest : public ::testing::Test {
 protected:
  static constexpr int kBlockSize = 1 << 20;

  ColumnJobTest() : block_(kBlockSize) {
    points_ = {Node(0, 0), Node(0, 1000), Node(400, 0), Node(400, 1000)};
    curves_ = {Curve(2, KCURVE_RAIL_A), Curve(2, KCURVE_RAIL_B)};
    CRegionKernel::ClearCapPara(&para_.cap);
    CRegionKernel::DefaultRunPara(&para_.run);
    CRegionKernel::ClearExtraPara(&para_.extra);
    para_.ptStart = POINT{0, 0};
    para_.ptEnd = POINT{400, 1000};
    para_.nPairMode = 1;
    para_.dEndFraction = 0.3;
    para_.dCarrySeed = 0.15;
    para_.dStep = 100;
    para_.dMinLen = 5;
    para_.dMaxLen = 2000;
    para_.nRepeatCount = 1;
  }

  // Hands the job's inputs and block to the kernel, as every generator does before it runs a driver.
  void Lend() { Lend(k_); }
  void Lend(CRegionKernel& k) {
    k.SetInputAndBlock(points_.data(), curves_.data(), static_cast<int>(curves_.size()), &para_, block_.data(),
                       kBlockSize);
  }

  // The points the plain column gives: A0, B0, A1, B1, ... at y = 0, 100, ..., 1000.
  static Pts PlainZigzag() {
    Pts out;
    for (int y = 0; y <= 1000; y += 100) {
      out.emplace_back(0, y);
      out.emplace_back(400, y);
    }
    return out;
  }

  std::vector<tagCEED_POINT> points_;
  std::vector<tagKERNEL_CURVE> curves_;
  tagKERNEL_PARA para_{};
  std::vector<BYTE> block_;
  CRegionKernel k_;
};

}  // namespace plintor
