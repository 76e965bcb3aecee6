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

  int m_nNeedle = 0;
  CList<CStitchPos, CStitchPos> m_listPos{10};
};

}  // namespace plintor
