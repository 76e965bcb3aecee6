// The motif drawn as strokes of its own points, repeated at even spacing along every path segment, a jump before
// each stroke piece.
#include "kuv/stitch/paths/motif_paths.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/paths/pattern_placement.h"
#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/point_list_utilities.h"
#include "kuv/model/editstate.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/paths/motif_placement.h"
#include "kuv/stitch/paths/path_entries.h"

namespace kuv {

namespace {

// Copies along a segment repeat only at spacings of this much or more (mm).
constexpr double kRepeatSpacing = 0.01;

class StrokeCopies {
 public:
  StrokeCopies(const tagFirework& motif, const tagRunParm& run)
      : m_frames{motif, run, {}, {}}, m_points(motif.listPoints.begin(), motif.listPoints.end()),
        m_step(run.m_dLength * 10) {
    PatternFrame& frame = m_frames.fixed;
    GetPatternSourceBox(motif, frame.box);
    const double width = frame.box.maxX - frame.box.minX;
    const double height = frame.box.maxY - frame.box.minY;
    // The anchor offset is scaled whatever the natural-size switch says; a motif without extent on an axis has
    // none there.
    frame.pivotX = width != 0 ? (motif.dRefX - frame.box.minX) * motif.dSizeX * 10 / width : 0;
    frame.pivotY = height != 0 ? (motif.dRefY - frame.box.minY) * motif.dSizeY * 10 / height : 0;
    m_turn = MotifTurn(NormaliseMotifAngle(motif.dAngle));
    SetFrameTurn(frame, m_turn);
    m_frames.piece = frame;
    for (INT_PTR k = 0; k < motif.arrSegEnd.GetSize(); ++k) m_strokeEnds.push_back(motif.arrSegEnd[k]);
  }

  double Turn() const { return m_turn; }
  void TurnPieces(double degrees) { SetFrameTurn(m_frames.piece, degrees); }
  void UseFixedTurn() {
    m_frames.piece.sine = m_frames.fixed.sine;
    m_frames.piece.cosine = m_frames.fixed.cosine;
  }

  // One copy at `at`, stroke by stroke; an invalid stroke range ends the copy.
  void Place(const tagsu_dPOINT& at) {
    m_frames.MoveTo(at.x, at.y);
    const int count = int(m_points.size());
    for (std::size_t k = 0; k < m_strokeEnds.size(); ++k) {
      const int first = k == 0 ? 0 : m_strokeEnds[k - 1] + 1;
      const int last = m_strokeEnds[k];
      if (last < 0 || first >= last || first >= count || last >= count) return;
      for (int index = first; index >= 0 && index < last;) {
        index = ReadMotifSegment(m_points, index, m_frames, false, m_segment);
        Flush();
      }
    }
  }

  void Output(StitchPointList& out) const { PointListToStitchListMarked(m_jumps, m_result, out); }

 private:
  // Appends the segment; every segment after the result's first point starts with a jump onto its first point.
  void Flush() {
    if (m_segment.IsEmpty()) return;
    const POSITION before = m_result.GetTailPosition();
    if (m_frames.run.m_bVariableLength) {
      POSITION pos = m_segment.GetHeadPosition();
      if (!m_result.IsEmpty()) m_segment.GetNext(pos);
      while (pos != nullptr) m_result.AddTail(m_segment.GetNext(pos));
    } else {
      DividePolylineByLength(m_segment, m_result, m_step);
    }
    m_segment.RemoveAll();
    if (before == nullptr || before == m_result.GetTailPosition()) return;
    POSITION first = before;
    m_result.GetNext(first);
    const tagsu_dPOINT start = m_result.GetAt(first);
    m_jumps.SetAt(m_result.InsertBefore(first, start), 1);
  }

  MotifFrames m_frames;
  std::vector<tagsu_dPOINT> m_points;
  std::vector<int> m_strokeEnds;
  double m_step;
  double m_turn = 0;
  DesignPointList m_segment;
  DesignPointList m_result;
  MarkedPositionMap m_jumps;
};

}  // namespace

void GenerateStitchesKind3Subtype4Multi(tagStitchParamBlock& parm, StitchPointList& out, tagDocEditState* editState,
                                        DesignPointList& path, tagGroupParamBlock& kindRec) {
  const tagFirework* motif = editState != nullptr ? editState->m_pCurrentMotif : nullptr;
  if (motif == nullptr || path.GetCount() < 2) return;
  // A spacing that is not positive would never move on along the segment.
  const double spacing = motif->dSpacing;
  if (!(spacing > 0) || !std::isfinite(spacing)) return;
  const double step = spacing * 10;
  DesignPointList oriented;
  OrientPathToStitchEnds(path, kindRec, oriented);
  StrokeCopies copies(*motif, parm.m_Run);

  double turn = copies.Turn();
  double previousDirection = 0;
  POSITION pos = oriented.GetHeadPosition();
  tagsu_dPOINT p0 = oriented.GetNext(pos);
  for (bool firstSegment = true; pos != nullptr; firstSegment = false) {
    const tagsu_dPOINT& q = oriented.GetNext(pos);
    const double d = PointDistance(p0, q);
    double direction = 0;
    SegmentAngleDegrees(direction, p0.x, p0.y, q.x, q.y);
    if (firstSegment) {
      copies.UseFixedTurn();
    } else {
      turn -= previousDirection - direction;
      if (std::fabs(turn) >= 360) turn -= 360 * std::trunc(turn / 360);
      if (turn < 0) turn += 360;
      copies.TurnPieces(turn);
    }
    previousDirection = direction;
    if (d > 0) {
      for (double t = 0; t < d; t += step) {
        tagsu_dPOINT at = p0;
        PointAlongSegment(p0, q, t, at);
        copies.Place(at);
        if (spacing < kRepeatSpacing) break;
      }
    }
    p0 = q;
  }
  copies.Output(out);
}

}  // namespace kuv
