// The offset of a path at a distance on one side: the path is fitted into lines and arcs, walked two pieces at
// a time, each pair's join spliced into one result, short loops at tight inner corners cut as the walk goes,
// and the result cleaned of repeats, spikes and remaining loops.
#include <cstring>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/curvekernel/offset_geometry.h"
#include "plintor/geometry/curvekernel/path_walk.h"

namespace plintor {

namespace {

constexpr int kMostJoinPoints = 7;  // the longest join writes seven points

// How a join's points replace the end of the result: the result's last `replaced` points give way to the
// join's points from index `dropped` on.
struct tagSPLICE {
  int replaced;
  int dropped;
};

// After a corner of two straight pieces: when the result's last segment but one crosses an earlier segment and
// the input does not cross itself there, a loop shorter than twice the distance is cut out; a loop the input
// itself makes is kept and its corner marked.
void CutShortLoop(const tagCEED_POINT* fitted, int n, int pieceStart, tagCEED_POINT* result, int& pos, double x) {
  const int m = pos - 1;
  int k = -1;
  POINT crossing{};
  if (!CCurveKernel::FindSelfCrossing(result, m, k, 0, crossing) || k == 0) return;
  const int window = pieceStart <= n - 10 ? pieceStart + 10 : n - 1;
  int inputK = -1;
  POINT inputCrossing{};
  if (CCurveKernel::FindSelfCrossing(fitted, window, inputK, k, inputCrossing) == 0 && inputK < 0) {
    if (2 * x > CCurveKernel::LoopLength(result, m, k, crossing)) {
      result[k + 1] = result[pos - 2];
      result[k + 2] = result[pos - 1];
      pos = k + 3;
    }
  } else if (result[pos - 2].byKind != CURVE_KIND_ARC) {
    result[pos - 2].byKind = offset::KEPT_CROSSING;
  }
}

}  // namespace

signed char CCurveKernel::NextPiece(const tagCEED_POINT* points, int count, int start, int& end) {
  if (start >= count - 1) {
    end = count;
    return -1;
  }
  const signed char kind = PointKind(points[start + 1]);
  if (kind == CURVE_KIND_SPLINE) {
    int j = start + 1;
    while (j < count && PointKind(points[j]) == CURVE_KIND_SPLINE) ++j;
    end = j;
    return 1;
  }
  if (kind == CURVE_KIND_ARC && start + 2 <= count - 1) {
    end = start + 2;
    return 2;
  }
  // A straight piece; so is an arc without an end point, and any other kind ends a straight piece.
  end = start + 1;
  return 0;
}

void CCurveKernel::RemoveRepeatedPoints(tagCEED_POINT* path, int& count) {
  if (count <= 0) return;
  int kept = 1;
  for (int i = 1; i < count; ++i) {
    if (path[i].x == path[kept - 1].x && path[i].y == path[kept - 1].y) continue;
    if (kept != i) path[kept] = path[i];
    ++kept;
  }
  count = kept;
}

void CCurveKernel::RemoveSpikes(tagCEED_POINT* path, int& count) {
  if (count < 3) return;
  // The kept points form a stack: a removed tip sends the test back to the point before it, with the same
  // next point.
  const auto spike = [](const tagCEED_POINT& a, const tagCEED_POINT& b, const tagCEED_POINT& c) {
    if (a.byKind == CURVE_KIND_ARC || b.byKind == CURVE_KIND_ARC || c.byKind == CURVE_KIND_ARC) return false;
    return CornerAngle(offset::Direction(a, b), offset::Direction(b, c)) < 0.1;
  };
  int top = 1;  // path[0 .. top] are kept, path[top] still on trial
  for (int next = 2; next < count; ++next) {
    while (top >= 1 && spike(path[top - 1], path[top], path[next])) --top;
    path[++top] = path[next];
  }
  count = top + 1;
}

tagCEED_POINT* CCurveKernel::OffsetPath(const tagCEED_POINT* points, int count, double distance, int mode, BYTE* block,
                                        int blockSize, int& outCount) {
  outCount = 0;
  if (!(distance > 0) || (mode != 0 && mode != 1)) return nullptr;
  const double x = distance;
  int pos = 0;
  const tagCEED_POINT* made = nullptr;
  const int code = GuardRun([&] {
    AttachBlock(block, blockSize);
    int n = 0;
    tagCEED_POINT* const fitted = ReduceToLinesAndArcs(points, count, m_pLow, GetFreeSize(), 0, n);
    // The fitting ran under its own exit: a failure there ends this operation with its code.
    if (!fitted) throw plat::EngineAbort(m_nExitCode != 0 ? m_nExitCode : CURVE_EXIT_LOW);
    SetLow(reinterpret_cast<BYTE*>(fitted + n));
    ResetHigh();

    tagCEED_POINT* const result = reinterpret_cast<tagCEED_POINT*>(GetLow());
    int claimed = 0;
    // The result grows in claimed room; a join may write its points only where the block has room.
    const auto claimFor = [&](int points) {
      if (points > claimed) {
        AllocLow(points - claimed, sizeof(tagCEED_POINT));
        claimed = points;
      }
    };
    m_nJoinKind = 0;

    int e0 = 0, e1 = 0;
    const signed char c0 = NextPiece(fitted, n, 0, e0);
    if (c0 < 0) return;
    const signed char c1 = NextPiece(fitted, n, e0, e1);
    claimFor(kMostJoinPoints);
    if (c1 < 0) {
      if (c0 == 0) pos = OffsetLinePiece(fitted, result, x, mode);
      if (c0 == 2) pos = OffsetArcPiece(fitted, result, x, mode);
      made = result;
      return;
    }

    const auto join = [&](signed char first, signed char second, const tagCEED_POINT* at, tagCEED_POINT* out) {
      if (first == 1 || second == 1) return 0;
      if (first == 0) return second == 0 ? JoinLineLine(at, out, x, mode) : JoinLineArc(at, out, x, mode);
      m_nJoinKind = 0;  // the kind read after this join is the one it set
      return second == 0 ? JoinArcLine(at, out, x, mode) : JoinArcArc(at, out, x, mode);
    };
    const int first = join(c0, c1, fitted, result);
    pos = first > 0 ? first : 0;

    signed char prevCode = c1;
    int prevStart = e0;
    int prevEnd = e1;
    while (prevStart < n - 1) {
      int curEnd = 0;
      const signed char cur = NextPiece(fitted, n, prevEnd, curEnd);
      if (cur < 0) break;
      claimFor(pos + kMostJoinPoints);
      if (prevCode != 1 && cur != 1) {
        const int written = join(prevCode, cur, fitted + prevStart, result + pos);
        tagSPLICE splice{0, 0};
        bool keep = true;
        if (prevCode == 0 && cur == 0) {
          splice = {1, 1};
          keep = written == 3;
        } else if (prevCode == 0) {
          splice = {1, 1};
        } else {
          const bool collapsedStart =
              cur == 0 ? (m_nJoinKind == 41 || m_nJoinKind == 42)
                       : (m_nJoinKind == 10 || m_nJoinKind == 11 || m_nJoinKind == 12 || m_nJoinKind == 21);
          splice = collapsedStart ? tagSPLICE{1, 0} : tagSPLICE{2, 1};
          m_nJoinKind = 0;
        }
        // A join that writes fewer points than its splice takes away keeps nothing; the splice never reaches
        // before the start of the result, and a join after nothing kept starts the result whole.
        if (pos == 0) splice = {0, 0};
        const int replaced = splice.replaced < pos ? splice.replaced : pos;
        const int added = written - splice.dropped;
        if (keep && added >= replaced) {
          std::memmove(result + pos - replaced, result + pos + splice.dropped,
                       static_cast<std::size_t>(added) * sizeof(tagCEED_POINT));
          pos += added - replaced;
        }
        if (prevCode == 0 && cur == 0) CutShortLoop(fitted, n, prevStart, result, pos, x);
      }
      prevCode = cur;
      prevStart = prevEnd;
      prevEnd = curEnd;
    }

    RemoveRepeatedPoints(result, pos);
    RemoveSpikes(result, pos);
    RemoveCrossingLoops(result, pos, pos);
    for (int i = 0; i < pos; ++i)
      if (!offset::IsPlainOrArc(result[i].byKind)) result[i].byKind = 0;
    made = result;
  });
  if (code != 0 || !made) return nullptr;
  // The result takes the place of the fitted path at the start of the block.
  tagCEED_POINT* const out = reinterpret_cast<tagCEED_POINT*>(block);
  std::memmove(out, made, static_cast<std::size_t>(pos) * sizeof(tagCEED_POINT));
  outCount = pos;
  return out;
}

tagCEED_POINT* CCurveKernel::OffsetInBlock(int& count) {
  EnsureBlock();
  return OffsetPath(m_pPoints, m_nPoints, m_dDistance, m_nOffsetMode, m_pBlock, m_nBlockSize, count);
}

}  // namespace plintor
