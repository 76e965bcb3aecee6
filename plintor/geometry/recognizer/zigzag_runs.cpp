// Step directions and turns of the needle path, in tenths of a degree, and the zigzag runs of satin columns: runs
// of large turns alternating in sign.
#include <cmath>
#include <cstdlib>

#include "plintor/base/angles.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

// Which way the last large turn went; before the first one neither.
constexpr int SIDE_NONE = -1;
constexpr int SIDE_NEGATIVE = 0;
constexpr int SIDE_POSITIVE = 1;

constexpr int kLargeTurn = 900;
constexpr int kReversal = 1799;

}  // namespace

int* CStitchRecognizer::ComputeStepDirections(const tagCEED_POINT* points, int count, int& countOut) {
  // An even count keeps the records taken behind the array 8-byte aligned.
  int* directions = reinterpret_cast<int*>(AllocLow(count + (count & 1), static_cast<int>(sizeof(int))));
  countOut = count;
  if (count <= 0) return directions;
  directions[0] = 0;
  for (int i = 1; i < count; ++i) {
    const double dx = static_cast<double>(points[i].x) - points[i - 1].x;
    const double dy = static_cast<double>(points[i].y) - points[i - 1].y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // A repeated point has no direction of its own: it keeps the one before, so no turn becomes undefined.
    if (length == 0) {
      directions[i] = directions[i - 1];
      continue;
    }
    double a = std::asin(dy / length);
    if (dx < 0) a = a >= 0 ? g_Pi - a : -(g_Pi + a);
    directions[i] = static_cast<int>(a * 1800 / g_Pi);
  }
  return directions;
}

int* CStitchRecognizer::ComputeTurnAngles(const tagCEED_POINT* points, int count, int& turnCount) {
  int n = 0;
  int* turns = ComputeStepDirections(points, count, n);
  int prev = n > 0 ? turns[0] : 0;
  for (int i = 1; i < n; ++i) {
    const int direction = turns[i];
    int d = direction - prev;
    if (d < 0) d += 3600;
    if (d > 1800) d -= 3600;
    turns[i - 1] = d;
    prev = direction;
  }
  turnCount = count > 1 ? count - 1 : 0;
  return turns;
}

int CStitchRecognizer::LegAngle(int turn) {
  if (turn > 0) return 1800 - turn;
  if (turn < 0) return 1800 + turn;
  return 0;
}

int CStitchRecognizer::FindZigzagRuns() {
  const int n = m_nPoints;
  if (m_nMinRun <= 0 || n / m_nMinRun < 1) return 0;
  const int* turn = m_pTurns;
  tagSTITCH_SEGMENT* list = m_pSegments;
  int count = 0;
  int side = SIDE_NONE;
  int lastEnd = 0;
  int i = 1;
  while (i <= n - 2) {
    while (-kLargeTurn < turn[i] && turn[i] < kLargeTurn && i < n - 2) ++i;
    if (turn[i] > kLargeTurn) side = SIDE_POSITIVE;
    else if (turn[i] < -kLargeTurn) side = SIDE_NEGATIVE;
    const int start = i;
    int j = i + 1;
    for (; j <= n - 2; ++j) {
      const int t = turn[j];
      const bool alternates = (t > kLargeTurn && side == SIDE_NEGATIVE) || (t < -kLargeTurn && side == SIDE_POSITIVE);
      const bool reverses = t <= -kReversal || t >= kReversal;
      if (!alternates && !reverses) break;
      if (kLargeTurn < t && t < kReversal) side = SIDE_POSITIVE;
      else if (-kReversal < t && t < -kLargeTurn) side = SIDE_NEGATIVE;
      else if (reverses && side != SIDE_NONE) side = side == SIDE_POSITIVE ? SIDE_NEGATIVE : SIDE_POSITIVE;
    }
    if (j - start >= m_nMinRun - 2) {
      const int first = start == 1 || start > lastEnd ? start - 1 : start;
      if (j - first >= m_nMinRun - 1) AppendSegment(list, count, MakeSegment(SEG_ZIGZAG, first, j));
      lastEnd = j;
    }
    i = j;
  }
  return count;
}

}  // namespace plintor
