// Sharp bridges: a gap of sharp turns between two zigzag runs that looks like the same column is kept as a column
// piece of its own rather than falling to the later detectors.
#include <algorithm>
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kBridgeTurn = 900;
constexpr double kSideAngleSlack = 1.2;
constexpr double kStepRatio = 0.3;

}  // namespace

int CStitchRecognizer::FindSharpBridges() {
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const tagCEED_POINT* p = m_pPoints;
  auto bridges = [&](const tagSTITCH_SEGMENT& before, const tagSTITCH_SEGMENT& after) {
    const int a = before.nLast;
    const int b = after.nFirst;
    int sum = 0;
    for (int i = a; i <= b; ++i) {
      if (std::abs(m_pTurns[i]) < kBridgeTurn) return false;
      sum += LegAngleAt(i);
    }
    const double avg = static_cast<double>(sum) / (b - a + 1);
    if (!(SideLegAngle(before) * kSideAngleSlack > avg && SideLegAngle(after) * kSideAngleSlack > avg)) return false;
    const double f = MeanStepLength(before);
    const double g = MeanStepLength(after);
    const double m = MeanStepBetween(a, b);
    const double firstStep = PointDistance(p, a, a + 1);
    const double lastStep = PointDistance(p, b - 1, b);
    const bool entryFits = IsWithinRatio(firstStep, PointDistance(p, a - 1, a), kStepRatio) ||
                           IsWithinRatio(firstStep, f, kStepRatio) || IsWithinRatio(m, f, kStepRatio);
    const bool exitFits = IsWithinRatio(lastStep, PointDistance(p, b, b + 1), kStepRatio) ||
                          IsWithinRatio(lastStep, g, kStepRatio) || IsWithinRatio(m, g, kStepRatio);
    if (!entryFits || !exitFits) return false;
    // The chords along the two edges of the gap: an even edge has no single chord that dwarfs the others.
    tagCEED_POINT even = p[a];
    tagCEED_POINT odd = p[a + 1];
    double sumE = 0, maxE = 0, sumO = 0, maxO = 0;
    for (int k = a + 2; k <= b; ++k) {
      tagCEED_POINT& edge = (k - a) % 2 == 0 ? even : odd;
      const double d = Distance(edge, p[k]);
      if ((k - a) % 2 == 0) {
        sumE += d;
        maxE = std::max(maxE, d);
      } else {
        sumO += d;
        maxO = std::max(maxO, d);
      }
      edge = p[k];
    }
    const double meanE = sumE / ((b - a) / 2);
    const double meanO = sumO / ((b - a - 1) / 2);
    return 2 * meanE > maxE || 2 * meanO > maxO;
  };
  for (int j = 0; j < n; ++j) {
    AppendSegment(list, count, old[j]);
    if (j + 1 >= n) break;
    const tagSTITCH_SEGMENT& before = old[j];
    const tagSTITCH_SEGMENT& after = old[j + 1];
    if (before.nType != SEG_ZIGZAG || after.nType != SEG_ZIGZAG) continue;
    if (after.nFirst < before.nLast + m_nMinRun - 1) continue;
    if (bridges(before, after)) AppendSegment(list, count, MakeSegment(SEG_BRIDGE, before.nLast, after.nFirst));
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
