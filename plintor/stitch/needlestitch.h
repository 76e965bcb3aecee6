// A needle run: the positions of one stitch object sewn with one needle (thread colour), in sewing order.
//
// Only the construction that the generators already use is declared so far; copying, the flag summary, the
// run's editing and its stored form come with the stitch data's own build.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/list.h"
#include "platform/base/object.h"
#include "plintor/stitch/stitchpos.h"

namespace plintor {

class CNeedleStitch : public CObject {
 public:
  CNeedleStitch() = default;
  // The given needle, no positions.
  explicit CNeedleStitch(int needle) : m_nNeedle(needle) {}
  // One run stitch (kind 0) per point, in array order.
  CNeedleStitch(const POINT* points, int count, int needle) : m_nNeedle(needle) {
    for (int i = 0; i < count; ++i) m_listPos.AddTail(CStitchPos(POS_NEEDLE, points[i]));
  }

  // Repeats the run: an odd count sews each stitch that many times in place, an even count the whole run back
  // and forth.
  void RepeatStitches(int repeat);
  // Lock stitches at the start (atStart nonzero) or the end of the run, by the lock rule with the given length,
  // count and least and greatest step.
  void AddLockStitches(int atStart, double length, int count, double minLen, double maxLen);
  // Joins the point to the run's first position (atStart nonzero) or the run's last position to the point, in
  // steps of at most `step`.
  void ConnectToPoint(POINT pt, int atStart, double step);

  int m_nNeedle = 0;
  CList<CStitchPos, CStitchPos> m_listPos{10};
};

}  // namespace plintor
