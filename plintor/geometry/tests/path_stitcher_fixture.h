// A path stitcher over a lent buffer, with helpers to build paths and read runs back.
#pragma once

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "plintor/geometry/outline/path_stitcher.h"

namespace plintor {

using StitchPts = std::vector<std::pair<int, int>>;

inline tagCEED_POINT PathNode(int x, int y, BYTE kind = NODE_STRAIGHT) { return tagCEED_POINT{x, y, kind, 0, 0, 0}; }

template <class Point>
StitchPts PointsOf(const Point* p, int n) {
  StitchPts out;
  for (int i = 0; i < n; ++i) out.emplace_back(p[i].x, p[i].y);
  return out;
}

// The address as the library's pointer format writes it: upper-case hex, at least 8 digits.
inline std::string HexAddress(const void* p) {
  char text[32];
  std::snprintf(text, sizeof text, "%08" PRIXPTR, reinterpret_cast<std::uintptr_t>(p));
  return text;
}

class PathStitcherTest : public ::testing::Test {
 protected:
  static constexpr int kBufferSize = 1 << 16;

  PathStitcherTest() : buffer_(kBufferSize) {}

  // A run parameter block without locks: straight division by step in the mode, limits min..max.
  static tagPATH_STITCH_PARA Block(double step, int mode = 1, double minLen = 1, double maxLen = 1000) {
    tagPATH_STITCH_PARA block{};
    block.nDivideMode = mode;
    block.dStep = step;
    block.dMinLen = minLen;
    block.dMaxLen = maxLen;
    block.nRepeat = 1;
    return block;
  }

  // The stitch points of the path, run with the block over the whole buffer.
  StitchPts Stitch(const std::vector<tagCEED_POINT>& path, const tagPATH_STITCH_PARA& block) {
    s_.SetPathAndBuffer(path.data(), static_cast<int>(path.size()), 0, block, buffer_.data(), kBufferSize);
    int count = -1;
    const POINT* points = s_.GetStitchPoints(count);
    return points ? PointsOf(points, count) : StitchPts{};
  }

  // A run placed at the bottom of the attached buffer, as the finishing steps find one.
  template <class Point>
  Point* PlaceRun(const std::vector<Point>& run) {
    s_.AttachBuffer(buffer_.data(), kBufferSize);
    auto* at = reinterpret_cast<Point*>(s_.AllocBottom(static_cast<int>(run.size()), sizeof(Point)));
    for (std::size_t i = 0; i < run.size(); ++i) at[i] = run[i];
    return at;
  }

  std::vector<BYTE> buffer_;
  CPathStitcher s_;
};

}  // namespace plintor
