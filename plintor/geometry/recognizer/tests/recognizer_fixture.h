// A recognizer over a point list in a test: the scratch block over its buffer, the turns computed and the segment
// list opened, as the classifier driver leaves them before its detectors run.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor::recogtest {

inline tagCEED_POINT Pt(int x, int y) {
  tagCEED_POINT p{};
  p.x = x;
  p.y = y;
  return p;
}

// A regular satin column: the points alternate between two edges `width` apart and advance by `spacing`.
inline std::vector<tagCEED_POINT> Zigzag(int count, int spacing = 4, int width = 30) {
  std::vector<tagCEED_POINT> points;
  for (int i = 0; i < count; ++i) points.push_back(Pt(i * spacing, (i % 2) * width));
  return points;
}

// A path through the given points at the given indices, the points between them evenly spaced on the straight
// lines; the first index must be 0.
inline std::vector<tagCEED_POINT> Polyline(const std::vector<std::pair<int, tagCEED_POINT>>& corners) {
  std::vector<tagCEED_POINT> points;
  const std::pair<int, tagCEED_POINT>* prev = nullptr;
  for (const auto& c : corners) {
    if (!prev) {
      points.push_back(c.second);
    } else {
      const int span = c.first - prev->first;
      for (int i = 1; i <= span; ++i) {
        const double f = static_cast<double>(i) / span;
        points.push_back(Pt(static_cast<int>(std::lround(prev->second.x + (c.second.x - prev->second.x) * f)),
                            static_cast<int>(std::lround(prev->second.y + (c.second.y - prev->second.y) * f))));
      }
    }
    prev = &c;
  }
  return points;
}

// A fill stitched back and forth: one row of `steps` steps, `length` long, for each entry of `climbs`, each row
// end a single point; row k ends climbs[k] above where it starts, so the turns at the row ends are a little short
// of a reversal and alternate in sign.
inline std::vector<tagCEED_POINT> RowsClimbing(const std::vector<int>& climbs, int steps, int length) {
  std::vector<tagCEED_POINT> points{Pt(0, 0)};
  for (std::size_t k = 0; k < climbs.size(); ++k) {
    const tagCEED_POINT from = points.back();
    const tagCEED_POINT to = Pt(k % 2 ? 0 : length, from.y + climbs[k]);
    for (int i = 1; i <= steps; ++i)
      points.push_back(Pt(static_cast<int>(std::lround(from.x + (to.x - from.x) * static_cast<double>(i) / steps)),
                          static_cast<int>(std::lround(from.y + (to.y - from.y) * static_cast<double>(i) / steps))));
  }
  return points;
}

// Rows of 20-unit steps climbing one unit a step: straight rows 2.9 degrees off the horizontal.
inline std::vector<tagCEED_POINT> Boustrophedon(int rows, int steps = 10) {
  return RowsClimbing(std::vector<int>(static_cast<std::size_t>(rows), steps), steps, 20 * steps);
}

// (type, first, last) of a segment.
using Seg = std::tuple<int, int, int>;

class RecognizerTest : public ::testing::Test {
 protected:
  RecognizerTest() : r_(nullptr, 4000) {}

  void Load(std::vector<tagCEED_POINT> points) {
    points_ = std::move(points);
    Attach();
    r_.m_pPoints = points_.data();
    r_.m_nPoints = static_cast<int>(points_.size());
    r_.m_pTurns = r_.ComputeTurnAngles(points_.data(), r_.m_nPoints, r_.m_nTurns);
    r_.m_pSegments = r_.OpenSegmentList();
  }

  // Turns given directly, for the detectors that read nothing else: entry i is the turn at point i.
  void LoadTurns(std::vector<int> turns) {
    turns_ = std::move(turns);
    Attach();
    r_.m_nPoints = static_cast<int>(turns_.size());
    r_.m_pTurns = turns_.data();
    r_.m_nTurns = r_.m_nPoints - 1;
    r_.m_pSegments = r_.OpenSegmentList();
  }

  void SetSegments(std::initializer_list<Seg> segments) {
    for (const Seg& s : segments)
      r_.AppendSegment(r_.m_pSegments, r_.m_nSegments,
                       CStitchRecognizer::MakeSegment(std::get<0>(s), std::get<1>(s), std::get<2>(s)));
  }

  std::vector<Seg> Segments() const {
    std::vector<Seg> out;
    for (int i = 0; i < r_.m_nSegments; ++i)
      out.emplace_back(r_.m_pSegments[i].nType, r_.m_pSegments[i].nFirst, r_.m_pSegments[i].nLast);
    return out;
  }

  // Runs a pass at the classifier's exit point, storing its count; fails the test when the block ran out.
  template <class Pass>
  void Run(Pass pass) {
    ASSERT_EQ(RunToExit(r_.m_classifyExit, [&] { r_.m_nSegments = pass(); }), 0) << r_.m_szMessage;
  }

  CStitchRecognizer r_;
  std::vector<tagCEED_POINT> points_;
  std::vector<int> turns_;

 private:
  void Attach() {
    r_.SetClassifierDefaults();
    r_.AttachScratch(r_.m_pBuffer, r_.m_nBufferSize, &r_.m_classifyExit);
  }
};

}  // namespace plintor::recogtest
