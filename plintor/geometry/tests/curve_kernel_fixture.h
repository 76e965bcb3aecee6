// A curve kernel with a caller block, and helpers to write paths and read results.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "plintor/geometry/curvekernel/curve_kernel.h"

namespace plintor::curvetest {

using XY = std::pair<int, int>;
using XYs = std::vector<XY>;
// x, y, kind (signed)
using Rec = std::tuple<int, int, int>;
using Recs = std::vector<Rec>;

inline tagCEED_POINT P(int x, int y, int kind = 0) {
  return tagCEED_POINT{x, y, static_cast<BYTE>(static_cast<signed char>(kind)), 0, 0, 0};
}

inline XYs ToXY(const POINT* p, int n) {
  XYs out;
  for (int i = 0; i < n; ++i) out.emplace_back(p[i].x, p[i].y);
  return out;
}

inline Recs ToRecs(const tagCEED_POINT* p, int n) {
  Recs out;
  for (int i = 0; i < n; ++i) out.emplace_back(p[i].x, p[i].y, static_cast<signed char>(p[i].byKind));
  return out;
}

// The terminator record of a split path.
inline Rec T() { return Rec{0, 0, -1}; }

class CurveKernelTest : public ::testing::Test {
 protected:
  static constexpr int kBlockSize = 1 << 20;

  CurveKernelTest() : block_(kBlockSize) {}

  BYTE* Block() { return block_.data(); }

  Recs Reduce(const std::vector<tagCEED_POINT>& path, int closed) {
    int n = -1;
    const tagCEED_POINT* r = k_.ReduceToLinesAndArcs(path.data(), int(path.size()), Block(), kBlockSize, closed, n);
    EXPECT_NE(r, nullptr);
    return ToRecs(r, n);
  }
  Recs Split(const std::vector<tagCEED_POINT>& path, int closed) {
    int n = -1;
    const tagCEED_POINT* r = k_.SplitIntoPieces(path.data(), int(path.size()), Block(), kBlockSize, closed, n);
    EXPECT_NE(r, nullptr);
    return ToRecs(r, n);
  }
  Recs KeepBeziers(const std::vector<tagCEED_POINT>& path, int closed, int keepQuadratics) {
    int n = -1;
    const tagCEED_POINT* r = k_.ReduceToLinesArcsAndBeziers(path.data(), int(path.size()), Block(), kBlockSize,
                                                            closed, keepQuadratics, n);
    EXPECT_NE(r, nullptr);
    return ToRecs(r, n);
  }
  Recs RaiseQuadratics(const std::vector<tagCEED_POINT>& path, int closed) {
    int n = -1;
    const tagCEED_POINT* r =
        k_.ConvertQuadraticsToCubics(path.data(), int(path.size()), Block(), kBlockSize, closed, n);
    EXPECT_NE(r, nullptr);
    return ToRecs(r, n);
  }
  XYs Flatten(const std::vector<tagCEED_POINT>& path, int closed) {
    int n = -1;
    const POINT* r = k_.FlattenPath(path.data(), int(path.size()), Block(), kBlockSize, closed, n);
    EXPECT_NE(r, nullptr);
    return ToXY(r, n);
  }

  std::vector<BYTE> block_;
  CCurveKernel k_;
};

}  // namespace plintor::curvetest
