// A recognizer for the row analyses in a test: fills and row segments made from rows of x positions, and the row
// cutting run at the analyses' own exits.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor::rowtest {

inline tagCEED_POINT Pt(int x, int y, BYTE mark = 0) {
  tagCEED_POINT p{};
  p.x = x;
  p.y = y;
  p.byKind = mark;
  return p;
}

// A fill stitched back and forth: row r holds needle points at rows[r] (left to right) at y = r * spacing and is
// stitched right to left when r is odd. A turn point (98) lies before the first row, between the rows and after
// the last, 5 beyond the end of the row it follows.
inline std::vector<tagCEED_POINT> Fill(const std::vector<std::vector<int>>& rows, int spacing) {
  std::vector<tagCEED_POINT> points;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::vector<int>& xs = rows[r];
    const int y = static_cast<int>(r) * spacing;
    const bool rightward = r % 2 == 0;
    if (r == 0) points.push_back(Pt(xs.front() - 5, y - spacing / 2, RECOG_MARK_FILL_CORNER));
    if (rightward) {
      for (const int x : xs) points.push_back(Pt(x, y));
    } else {
      for (auto it = xs.rbegin(); it != xs.rend(); ++it) points.push_back(Pt(*it, y));
    }
    points.push_back(Pt(rightward ? xs.back() + 5 : xs.front() - 5, y + spacing / 2, RECOG_MARK_FILL_CORNER));
  }
  return points;
}

// count rows, all with needle points at xs.
inline std::vector<std::vector<int>> Same(int count, const std::vector<int>& xs) {
  return std::vector<std::vector<int>>(static_cast<std::size_t>(count), xs);
}

// count rows of n points `length` apart, the first point of each row shifted from the one before by the shifts
// in turn (the first row starts at 0).
inline std::vector<std::vector<int>> Shifted(int count, int n, int length, const std::vector<int>& shifts) {
  std::vector<std::vector<int>> rows;
  int x0 = 0;
  for (int r = 0; r < count; ++r) {
    std::vector<int> xs;
    for (int k = 0; k < n; ++k) xs.push_back(x0 + k * length);
    rows.push_back(xs);
    x0 += shifts[static_cast<std::size_t>(r) % shifts.size()];
  }
  return rows;
}

// (x, y) of each row point, row by row.
using Rows = std::vector<std::vector<std::pair<int, int>>>;

class RowTest : public ::testing::Test {
 protected:
  RowTest() : r_(nullptr, 4000) {}

  // Runs a step of the analyses over the whole buffer at the exit given; answers its result, or -1 after an exit.
  template <class Step>
  int RunStep(tagENGINE_EXIT& exit, Step step) {
    r_.AttachScratch(r_.m_pBuffer, r_.m_nBufferSize, &exit);
    int result = -1;
    r_.m_nExitCode = RunToExit(exit, [&] { result = step(); });
    return r_.m_nExitCode ? -1 : result;
  }

  int BuildTurnRows(const std::vector<tagCEED_POINT>& points, double angle = 0) {
    r_.m_dRowAngle = angle;
    return RunStep(r_.m_rowExit,
                   [&] { return r_.m_nRowPoints = r_.BuildTurnRows(points.data(), static_cast<int>(points.size())); });
  }

  // The turn rows and then the regular-pattern test.
  int ShiftPattern(const std::vector<tagCEED_POINT>& points) {
    r_.m_dRowAngle = 0;
    return RunStep(r_.m_rowExit, [&] {
      const int n = static_cast<int>(points.size());
      r_.m_nRowPoints = r_.BuildTurnRows(points.data(), n);
      return r_.FindRowShiftPattern(points.data(), n);
    });
  }

  int BuildMarkedRows(const std::vector<tagCEED_POINT>& points) {
    return RunStep(r_.m_markedRowExit, [&] {
      return r_.m_nRowPoints = r_.BuildMarkedRows(points.data(), static_cast<int>(points.size()));
    });
  }

  int BuildMixedRows(const std::vector<tagCEED_POINT>& points) {
    return RunStep(r_.m_mixedRowExit,
                   [&] { return r_.m_nRowPoints = r_.BuildMixedRows(points.data(), static_cast<int>(points.size())); });
  }

  int AnalyseTurnRows(const std::vector<tagCEED_POINT>& points, double spacing, int angle) {
    return r_.AnalyseTurnRows(points.data(), static_cast<int>(points.size()), spacing, angle, r_.m_pBuffer,
                              r_.m_nBufferSize);
  }

  int AnalyseMarkedRows(const std::vector<tagCEED_POINT>& points) {
    return r_.AnalyseMarkedRows(points.data(), static_cast<int>(points.size()), r_.m_pBuffer, r_.m_nBufferSize);
  }

  Rows RowPoints() const {
    Rows rows;
    for (int r = 0; r < r_.m_nRows; ++r) {
      rows.emplace_back();
      for (int i = r_.m_pRowStarts[r]; i < r_.m_pRowStarts[r + 1]; ++i)
        rows.back().emplace_back(r_.m_pRowPoints[i].x, r_.m_pRowPoints[i].y);
    }
    return rows;
  }

  // Input indices of each row's points.
  std::vector<std::vector<int>> RowSources() const {
    std::vector<std::vector<int>> rows;
    for (int r = 0; r < r_.m_nRows; ++r) {
      rows.emplace_back();
      for (int i = r_.m_pRowStarts[r]; i < r_.m_pRowStarts[r + 1]; ++i)
        rows.back().push_back(r_.m_pRowPoints[i].nSource);
    }
    return rows;
  }

  std::vector<std::pair<int, int>> Bounds() const {
    std::vector<std::pair<int, int>> bounds;
    for (int r = 0; r < r_.m_nRows; ++r) bounds.emplace_back(r_.m_pRowBounds[2 * r], r_.m_pRowBounds[2 * r + 1]);
    return bounds;
  }

  // The emitted chains as lists of points.
  std::vector<std::vector<std::pair<int, int>>> Chains() const {
    std::vector<std::vector<std::pair<int, int>>> chains;
    int k = 0;
    for (int c = 0; c < r_.m_nChains; ++c) {
      chains.emplace_back();
      for (int i = 0; i < r_.m_pChainLengths[c]; ++i, ++k)
        chains.back().emplace_back(r_.m_pChainPoints[k].x, r_.m_pChainPoints[k].y);
    }
    return chains;
  }

  CStitchRecognizer r_;
};

}  // namespace plintor::rowtest
