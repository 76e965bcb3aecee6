// Placement along the traced chain: the outline rasterized into 8-connected lattice points, lengths measured along
// the chain, starts spread one pitch apart (a carry keeps each target exactly one pitch after the previous one,
// whichever neighbouring point was taken) and each copy ended one copy length further along the chain.
#include <cmath>
#include <cstring>

#include "plintor/base/distances.h"
#include "plintor/base/units.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(POINT));
constexpr int kIndexBytes = static_cast<int>(sizeof(int));

// Length of the step between two chain points; lattice steps from a table.
double StepLength(const POINT& a, const POINT& b) {
  static const double kLatticeSteps[] = {0.0, 1.0, std::sqrt(2.0)};
  const long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
  const long long squared = dx * dx + dy * dy;
  return squared <= 2 ? kLatticeSteps[squared] : std::sqrt(static_cast<double>(squared));
}

// Of the two points around a length that a sum of steps passed (the later one lies `over` beyond it, `step` after
// the earlier one), the nearer; the later one on a tie.
int Nearer(double over, double step, int earlier, int later) {
  const double under = over - step;
  return std::fabs(over) > std::fabs(under) ? earlier : later;
}

}  // namespace

double CDupFillKernel::ChainLength(const POINT* chain, int count) {
  double length = 0;
  for (int i = 1; i < count; ++i) length += StepLength(chain[i - 1], chain[i]);
  return length;
}

int CDupFillKernel::ChainIndexAtLength(const POINT* chain, int count, double length) {
  double sum = 0;
  for (int i = 1; i < count; ++i) {
    const double step = StepLength(chain[i - 1], chain[i]);
    sum += step;
    if (sum > length) return Nearer(sum - length, step, i - 1, i);
  }
  return count - 1;
}

int CDupFillKernel::ChainIndexAtLengthFromEnd(const POINT* chain, int count, double length) {
  double sum = 0;
  for (int i = count - 2; i >= 0; --i) {
    const double step = StepLength(chain[i], chain[i + 1]);
    sum += step;
    if (sum > length) return Nearer(sum - length, step, i + 1, i);
  }
  return 0;
}

int* CDupFillKernel::ChainStartIndices(const POINT* chain, int count, double pitch, double copyLen, int& outCount,
                                       int fit) {
  auto* list = reinterpret_cast<int*>(AllocLow(1, kIndexBytes));
  int n = 1;
  list[0] = 0;
  const auto append = [&](int index) {
    *reinterpret_cast<int*>(AllocLow(1, kIndexBytes)) = index;
    ++n;
  };
  // carry: length from the last target to the point taken for it (negative when the point lies before it).
  double carry = 0;
  int i = 1;
  while (i < count) {
    double sum = carry;
    int j = i;
    while (j < count && (sum += StepLength(chain[j - 1], chain[j])) <= pitch) ++j;
    if (j >= count) break;
    const double over = sum - pitch, step = StepLength(chain[j - 1], chain[j]);
    if (Nearer(over, step, j - 1, j) == j - 1) {
      append(j - 1);
      carry = over - step;
      i = j;
    } else {
      append(j);
      carry = over;
      i = j + 1;
    }
  }

  const int lastIndex = count - 1;
  if (list[n - 1] != lastIndex) {
    const int from = list[n - 1];
    const double rest = carry + ChainLength(chain + from, count - from);
    if (fit == 0) {
      if (rest > 0.5 * pitch || n == 1) {
        append(lastIndex);
      } else {
        list[n - 1] = lastIndex;
      }
    } else if (m_nFitMode == DUPFILL_FIT_KEEP) {
      if (copyLen > rest) --n;
    } else if (n <= 1 || rest > 0.8 * pitch) {
      append(lastIndex);
    }
  }
  outCount = n;
  return list;
}

int* CDupFillKernel::ChainEndIndices(const POINT* chain, int count, double copyLen, const int* starts,
                                     int startCount, int& outCount) {
  auto* ends = reinterpret_cast<int*>(AllocLow(startCount, kIndexBytes));
  for (int k = 0; k < startCount; ++k)
    ends[k] = starts[k] + ChainIndexAtLength(chain + starts[k], count - starts[k], copyLen);
  outCount = startCount;
  return ends;
}

POINT* CDupFillKernel::OneCopySlots(const POINT* chain, int count, double copyLen, double pitch, double rest,
                                    int& slotCount) {
  if (0.5 * pitch > rest) {
    auto* slots = reinterpret_cast<POINT*>(AllocLow(2, kPointBytes));
    slots[0] = chain[0];
    slots[1] = chain[count - 1];
    slotCount = 2;
    return slots;
  }
  auto* slots = reinterpret_cast<POINT*>(AllocLow(4, kPointBytes));
  slots[0] = chain[0];
  slots[1] = chain[ChainIndexAtLength(chain, count, copyLen)];
  slots[2] = chain[ChainIndexAtLengthFromEnd(chain, count, copyLen)];
  slots[3] = chain[count - 1];
  slotCount = 4;
  return slots;
}

void CDupFillKernel::PlaceAlongChain(const tagCEED_POINT* points, int count, int closed, double& copyLen,
                                     double& pitch) {
  m_pSlots = nullptr;
  m_nSlots = 0;
  // No outline, or a pitch that would lay endless copies on one spot: no slots, so the entry fails.
  if (!points || count <= 0 || !(pitch > 0)) return;

  CCurveKernel curves;
  curves.InitInput(points, count, closed, GetLow(), GetFreeSize());
  int n = 0;
  const POINT* traced = curves.RasterizeInBlock(n);
  const auto* chain = reinterpret_cast<const POINT*>(KeepCurveResult(curves, traced, n, kPointBytes));
  if (!chain) return;

  double len = ChainLength(chain, n);
  POINT* slots = nullptr;
  int slotCount = 0;
  if (pitch >= len && copyLen >= len) {
    slots = OneCopySlots(chain, n, copyLen, pitch, 0, slotCount);
  } else {
    int k = RoundToInt(len / pitch);
    double rest = len - k * pitch;
    if (copyLen < rest) {
      ++k;
      rest -= copyLen;
    }
    if (k <= 1) {
      slots = OneCopySlots(chain, n, copyLen, pitch, rest, slotCount);
    } else {
      int e = n - 1;
      if (m_nFitMode != DUPFILL_FIT_KEEP) {
        e = ChainIndexAtLengthFromEnd(chain, n, copyLen);
        len -= ChainLength(chain + e, n - e);
        if (m_nFitMode == 0) {
          pitch = rest < 0.5 * pitch ? len / (k - 1) : len / (k + 1);
        } else if (const double u = k * pitch + copyLen; rest != 0 && u > 0) {
          const double stretch = rest / u + 1;
          pitch *= stretch;
          copyLen *= stretch;
        }
      }
      int startCount = 0, endCount = 0;
      const int* starts = ChainStartIndices(chain, e + 1, pitch, copyLen, startCount, m_nFitMode);
      const int* ends = ChainEndIndices(chain, n, copyLen, starts, startCount, endCount);
      slots = reinterpret_cast<POINT*>(AllocLow(2 * startCount, kPointBytes));
      for (int c = 0; c < startCount; ++c) {
        slots[2 * c] = chain[starts[c]];
        slots[2 * c + 1] = chain[ends[c]];
      }
      slotCount = 2 * startCount;
    }
  }

  KeepSlotsAtStart(slots, slotCount);
  if (m_nSlots < 2) return;
  m_ptFirstEnd = m_pSlots[1];
  // Several copies end at the straight copy length from their starts, towards the chain point found.
  if (m_nSlots > 2) {
    for (int c = 0; c < m_nSlots; c += 2) {
      const POINT start = m_pSlots[c];
      POINT& end = m_pSlots[c + 1];
      if (start.x != end.x || start.y != end.y) PointAtDistance(end, start.x, start.y, end.x, end.y, copyLen);
    }
  }
}

}  // namespace plintor
