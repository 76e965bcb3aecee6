// An engine with a roomy private block, and helpers to lay a border or input contours into it.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

class CeedWithBlock : public ::testing::Test {
 protected:
  explicit CeedWithBlock(int size = 1 << 22) : block_(static_cast<size_t>(size)) { Reset(); }

  void Reset() {
    e_.AttachBlock(block_.data(), static_cast<int>(block_.size()));
    e_.m_pBorder = reinterpret_cast<tagCEED_POINT*>(e_.GetBottom());
    e_.m_nBorder = 0;
  }

  static tagCEED_POINT Pt(int x, int y, int contour = 0) {
    tagCEED_POINT p = CEED::MakeCeedPoint(x, y, 0);
    CEED::SetContour(p, contour);
    return p;
  }

  // The points laid at the bottom of the block as the border.
  tagCEED_POINT* LayBorder(const std::vector<tagCEED_POINT>& points) {
    auto* border = reinterpret_cast<tagCEED_POINT*>(e_.AllocBottom(static_cast<int>(points.size()), 12));
    for (size_t i = 0; i < points.size(); ++i) border[i] = points[i];
    e_.m_pBorder = border;
    e_.m_nBorder = static_cast<int>(points.size());
    return border;
  }

  // The rows (ascending y) as the row table at the top of the block.
  void LayRows(const std::vector<int>& ys) {
    e_.m_pRows = e_.AllocTopOf<tagCEED_ROW>(static_cast<int>(ys.size()));
    for (size_t i = 0; i < ys.size(); ++i) e_.m_pRows[i] = tagCEED_ROW{ys[i], 1};
    e_.m_nRows = static_cast<int>(ys.size());
  }

  // Runs body under the engine's guard and expects it to run through.
  template <class Body>
  void Run(Body&& body) {
    ASSERT_EQ(e_.RunGuarded(std::forward<Body>(body)), 0) << e_.GetExitMessage();
  }

  // The points of contour c of the border (by contour start table).
  std::vector<tagCEED_POINT> Contour(int c) const {
    return std::vector<tagCEED_POINT>(e_.m_pBorder + e_.m_pContourStart[c], e_.m_pBorder + e_.m_pContourStart[c + 1]);
  }

  // The corners of an axis-parallel square as one input contour.
  static void AddSquare(std::vector<tagCEED_POINT>& input, int x0, int y0, int x1, int y1, int contour) {
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) input.push_back(Pt(x, y, contour));
  }

  std::vector<BYTE> block_;
  CEED e_;
};

}  // namespace plintor
