#include "kuv/model/objectbase/marked_stitch_preview.h"

#include <cmath>

#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/stitch_point_marks.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"

namespace kuv {

namespace {

constexpr double kBaseZoomMinimum = 0.001;

tagsu_dPOINT ShiftedPoint(const tagSTITCH_PT& stitch, double dx = 0, double dy = 0) {
  tagsu_dPOINT p;
  p.x = stitch.x + dx;
  p.y = stitch.y + dy;
  return p;
}

}  // namespace

void DrawMovedMarkedStitches(tagDocEditState& state, CDrawObject& object) {
  double dx = 0;
  double dy = 0;
  object.GetMoveOffset(dx, dy);
  if (const StitchPointList* stitches = object.GetStitchList()) {
    // The runs, each from the unmoved stitch before it to the unmoved stitch after it.
    const tagSTITCH_PT* unmovedBefore = nullptr;
    tagSTITCH_PT lastShifted;
    bool inRun = false;
    for (POSITION pos = stitches->GetHeadPosition(); pos != nullptr;) {
      const tagSTITCH_PT& s = stitches->GetNext(pos);
      if (s.mark != 0) {
        const tagsu_dPOINT shifted = ShiftedPoint(s, dx, dy);
        if (inRun) {
          DrawStitchToPointSegment(lastShifted, state, shifted);
        } else if (unmovedBefore != nullptr) {
          DrawStitchToPointSegment(*unmovedBefore, state, shifted);
        }
        lastShifted = s;
        lastShifted.x = shifted.x;
        lastShifted.y = shifted.y;
        inRun = true;
      } else {
        if (inRun) DrawStitchToPointSegment(s, state, ShiftedPoint(lastShifted));
        inRun = false;
        unmovedBefore = &s;
      }
    }
    const double ratio = std::fabs(state.m_dBaseZoom) > kBaseZoomMinimum ? state.m_dZoom / state.m_dBaseZoom : 0.0;
    for (POSITION pos = stitches->GetHeadPosition(); pos != nullptr;) {
      const tagSTITCH_PT& s = stitches->GetNext(pos);
      if (s.mark == 0) continue;
      tagSTITCH_PT moved = s;
      moved.x += dx;
      moved.y += dy;
      DrawParameterPointMark(0, ShiftedPoint(s, dx, dy), state, moved, ratio);
    }
  }
  g_dPendingStitchOffsetX = dx;
  g_dPendingStitchOffsetY = dy;
}

}  // namespace kuv
