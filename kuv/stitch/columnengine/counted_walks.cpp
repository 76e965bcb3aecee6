#include "kuv/stitch/columnengine/counted_walks.h"

#include <vector>

#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/segment_walk.h"
#include "kuv/stitch/dispatch/stitch_object_context.h"

namespace kuv::columnengine {

namespace {

// Straight pieces take the count of their end point's element while the list has one.
class CountedPieces {
 public:
  CountedPieces(const PointCountList* counts, double step) : m_step(step) {
    if (counts != nullptr) m_counts.assign(counts->begin(), counts->end());
  }

  bool TakesLinePiece(int ordinalOfN) const { return std::size_t(ordinalOfN) < m_counts.size(); }

  double StepFor(const DesignPointList& piece, const SegmentPiece& info) const {
    if (!info.straight) return m_step;
    const INT v = m_counts[std::size_t(info.lastOrdinal)];
    if (v < 2) return m_step;
    const double step = PointDistance(piece.GetHead(), piece.GetTail()) / (v - 1);
    return step != 0 ? step : m_step;
  }

  void Divide(const DesignPointList& piece, const SegmentPiece&, double step, DesignPointList& out) const {
    DividePolylineByLength(piece, out, step);
  }

 private:
  double m_step;
  std::vector<INT> m_counts;
};

// The first piece that yields points begins with the start lengths when it is straight; the straight piece that
// ends on the path's last point ends with the end lengths.
class EndListPieces {
 public:
  EndListPieces(const StitchLengthLists* lengths, POSITION pathEnd, double step)
      : m_lengths(lengths), m_pathEnd(pathEnd), m_step(step) {}

  bool TakesLinePiece(int) const { return true; }
  double StepFor(const DesignPointList&, const SegmentPiece&) const { return m_step; }

  void Divide(const DesignPointList& piece, const SegmentPiece& info, double step, DesignPointList& out) {
    const bool first = !m_started;
    m_started = true;
    const bool last = info.straight && info.last == m_pathEnd;
    if (info.straight && first) {
      if (last) {
        DivideWithStartAndEndLengths(out, m_lengths, piece, step);
      } else {
        DivideWithStartLengths(out, m_lengths, piece, step);
      }
    } else if (last) {
      DivideWithEndLengths(out, m_lengths, piece, step);
    } else {
      DividePolylineByLength(piece, out, step);
    }
  }

 private:
  const StitchLengthLists* m_lengths;
  POSITION m_pathEnd;
  double m_step;
  bool m_started = false;
};

}  // namespace

void StepPathCounted(DesignPointList& out, const DesignPointList& path, const PointCountList* counts, double step) {
  if (!IsUsableLength(step)) return;
  CountedPieces pieces(counts, step);
  WalkSegments(path, SegmentWalkRules{true, step}, out, pieces);
}

void StepPathWithEndLists(DesignPointList& out, const tagStitchObjectContext* context, const DesignPointList& path,
                          double step) {
  const StitchLengthLists* lengths = context != nullptr ? &context->m_StitchLengths : nullptr;
  if (!IsUsableLength(step) || !AreUsableLengths(lengths)) return;
  EndListPieces pieces(lengths, path.GetTailPosition(), step);
  WalkSegments(path, SegmentWalkRules{false, kPathTolerance}, out, pieces);
}

}  // namespace kuv::columnengine
