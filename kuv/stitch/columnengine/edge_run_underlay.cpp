#include "kuv/stitch/columnengine/edge_run_underlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/curve_stepping.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/underlay_output.h"

namespace kuv::columnengine {

namespace {

struct Divider {
  double step;
  double minimum;
  double tolerance;
  bool curves;

  void Divide(const DesignPointList& points, DesignPointList& out, bool plain) const {
    if (curves && !plain) {
      StepCurveAdaptive(points, out, step, minimum, tolerance);
    } else {
      DividePolylineByLength(points, out, step);
    }
  }
};

// Divides `piece` into a fresh list and appends it.
void AppendDivided(const Divider& divider, const DesignPointList& piece, bool plain, StitchPointList& out) {
  DesignPointList divided;
  divider.Divide(piece, divided, plain);
  AppendUnderlayPiece(divided, out);
}

// The end crossing from `from` through the dip (when there is one) to `to`.
void AppendEndCrossing(const Divider& divider, const tagsu_dPOINT& from, const tagsu_dPOINT& to, bool dipped,
                       const tagsu_dPOINT& dip, StitchPointList& out) {
  DesignPointList piece;
  piece.AddTail(from);
  if (dipped) {
    piece.AddTail(dip);
    AppendDivided(divider, piece, true, out);
    piece.RemoveHead();
  }
  piece.AddTail(to);
  AppendDivided(divider, piece, false, out);
}

}  // namespace

bool FindEdgeRunDip(const DesignPointList& railA, const DesignPointList& railB, double depth, bool fromFarEnd,
                    tagsu_dPOINT& dip) {
  std::vector<tagsu_dPOINT> centre;
  POSITION a = railA.GetHeadPosition();
  POSITION b = railB.GetHeadPosition();
  while (a != nullptr && b != nullptr) centre.push_back(Midpoint(railA.GetNext(a), railB.GetNext(b)));
  if (centre.empty()) return false;
  if (fromFarEnd) std::reverse(centre.begin(), centre.end());
  double walked = 0;
  for (std::size_t i = 0; i + 1 < centre.size(); ++i) {
    const double length = PointDistance(centre[i], centre[i + 1]);
    walked += length;
    if (walked >= depth) {
      const double t = length > 0 ? (walked - depth) / length : 0;
      dip.x = centre[i].x + (centre[i + 1].x - centre[i].x) * t;
      dip.y = centre[i].y + (centre[i + 1].y - centre[i].y) * t;
      return true;
    }
  }
  dip = centre.back();
  return true;
}

void AppendEdgeRunUnderlay(const DesignPointList& railA, const DesignPointList& railB, const tagUnderlayParm& underlay,
                           bool curveSteps, StitchPointList& out) {
  if (railA.IsEmpty() || railB.IsEmpty()) return;
  const Divider divider{underlay.m_dContourLength * 10, underlay.m_dMinStep * 10, underlay.m_dArcHeight * 10,
                        curveSteps};
  if (!IsUsableLength(divider.step)) return;
  if (curveSteps && (!IsUsableLength(divider.minimum) || !IsUsableLength(divider.tolerance))) return;
  const double depth = underlay.m_dMarginInset * 10;
  const bool dipped = depth > 0 && std::isfinite(depth);

  AppendDivided(divider, railA, false, out);

  tagsu_dPOINT dip;
  if (dipped) FindEdgeRunDip(railA, railB, depth, true, dip);
  AppendEndCrossing(divider, railA.GetTail(), railB.GetTail(), dipped, dip, out);

  DesignPointList back;
  divider.Divide(railB, back, false);
  if (!back.IsEmpty() && !out.IsEmpty()) back.RemoveTail();
  for (POSITION at = back.GetTailPosition(); at != nullptr;) {
    const tagsu_dPOINT& p = back.GetPrev(at);
    tagSTITCH_PT s = StitchPointAt(p.x, p.y);
    s.role = 1;
    out.AddTail(s);
  }

  if (dipped) FindEdgeRunDip(railA, railB, depth, false, dip);
  AppendEndCrossing(divider, railB.GetHead(), railA.GetHead(), dipped, dip, out);
}

}  // namespace kuv::columnengine
