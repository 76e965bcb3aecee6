#include "kuv/stitch/paths/boring_shapes.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_stepping_runs.h"
#include "kuv/geometry/paths/path_step_division.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/single_stitch_points.h"
#include "kuv/stitch/paths/boring_area_fills.h"
#include "kuv/stitch/paths/boring_points.h"

namespace kuv {

namespace {

constexpr BYTE kModeSegmented = 0;
constexpr BYTE kModeFixed = 1;
constexpr BYTE kModeGradient = 2;
constexpr BYTE kModeArea = 3;
constexpr BYTE kJumpSegmentKind = 7;

BYTE JumpOf(const tagsu_dPOINT& p) { return p.kind == kJumpSegmentKind ? 1 : 0; }

tagSTITCH_PT StitchAt(const tagsu_dPOINT& p) { return StitchPointAt(p.x, p.y); }

// The ellipse of the first three input points as a closed Bezier ring.
DesignPointList EllipseRing(const DesignPointList& input) {
  POSITION at = input.GetHeadPosition();
  const tagsu_dPOINT a = input.GetNext(at);
  const tagsu_dPOINT b = input.GetNext(at);
  const tagsu_dPOINT c = input.GetNext(at);
  DesignPointList ring;
  EllipseToBezierPath(ring, a, b, c);
  return ring;
}

void PlaceGradient(StitchPointList& out, const DesignPointList& path, WORD code, double limit, double first,
                   double change) {
  DesignPointList polyline;
  FlattenPathToPolyline(polyline, path, 0);
  if (PolylineLength(polyline) < 0.0001) {
    if (!polyline.IsEmpty()) out.AddTail(StitchAt(polyline.GetHead()));
    return;
  }
  RunStitchesAlongPolyline(out, polyline, static_cast<signed char>(code), limit, first, change);
}

// Every segment of the outline taken as closed, stepped at `step`.
void ClosedWalk(StitchPointList& out, const DesignPointList& outline, double step, double limit, WORD code,
                bool jumps) {
  POSITION at = outline.GetHeadPosition();
  while (at != nullptr) {
    const tagsu_dPOINT& p = outline.GetNext(at);
    const tagsu_dPOINT& q = at != nullptr ? outline.GetAt(at) : outline.GetHead();
    AppendBoringEdge(out, StitchAt(p), StitchAt(q), step, limit, code, jumps, JumpOf(q));
  }
}

void PlaceAlongOutline(tagStitchParamBlock& parm, StitchPointList& out, tagDocEditState& editState,
                       const DesignPointList& input, const tagEffectParamBlock& settings, ToolSubtype subtype) {
  const tagChongKongLineParm& boring = *editState.m_pBoringParm;
  DesignPointList converted;
  if (subtype == ToolSubtype::BoringEllipse) OutlineToPolyline(input, converted, kFlatteningTolerance, 0);
  const DesignPointList& outline = subtype == ToolSubtype::BoringEllipse ? converted : input;
  if (outline.IsEmpty()) return;
  const tagsu_dPOINT& head = outline.GetHead();
  out.AddTail(PlainStitchAt(head.x, head.y, JumpOf(head)));
  const WORD code = ChooseBoringShapeCode(editState);

  const BYTE mode = boring.m_byStitchMode;
  double step = 10 * parm.m_InnerLine.m_dRunLength;
  const double limit = 10 * settings.m_AutoJump.m_dMaxLength;
  int count = 0;
  double first = 0, change = 0;
  if (mode == kModeSegmented) count = boring.m_nSegmentCount < 0 ? 1 : boring.m_nSegmentCount;
  if (mode == kModeFixed) step = std::max(10 * boring.m_dStep, 0.2);
  if (mode == kModeGradient) {
    first = std::max(10 * boring.m_dFirstLength, 0.2);
    change = boring.m_dGradient < 0.0001 ? 0 : 10 * boring.m_dGradient;
  }
  if (outline.GetCount() == 1) return;

  if (subtype == ToolSubtype::BoringEllipse) {
    const bool threePoints = input.GetCount() >= 3;
    if (mode == kModeGradient && threePoints) {
      PlaceGradient(out, EllipseRing(input), code, limit, first, change);
      return;
    }
    double spacing = step;
    if (mode == kModeSegmented) {
      // No parts per segment: no points on the ring.
      if (count == 0) return;
      spacing = PolylineLength(outline) / count;
    }
    DesignPointList ring;
    DividePathAtStep(threePoints ? EllipseRing(input) : outline, ring, spacing);
    if (ring.IsEmpty()) return;
    out.AddTail(PlainStitchAt(ring.GetHead().x, ring.GetHead().y, 0));
    for (const tagsu_dPOINT& p : ring) out.AddTail(BoringPointAt(p.x, p.y, code));
    return;
  }

  if (mode == kModeGradient) PlaceGradient(out, outline, code, limit, first, change);
  else if (mode == kModeSegmented && count != 0)
    columnengine::StitchPathSegmentsByCount(out, outline, count, BYTE(code));
  else if (mode == kModeFixed) columnengine::StitchPathSegmentsByLength(out, outline, BYTE(code), step);
  else ClosedWalk(out, outline, mode == kModeSegmented ? limit + 1 : step, limit, code, mode == kModeSegmented);
}

}  // namespace

void GenerateStitchesSubtype7To10(tagStitchParamBlock& parm, StitchPointList& out, tagDocEditState* editState,
                                  DesignPointList& input, tagEffectParamBlock& settings) {
  if (input.IsEmpty() || editState == nullptr || editState->m_pBoringParm == nullptr) return;
  const ToolSubtype subtype = static_cast<ToolSubtype>(editState->m_bySubtype);
  const INT_PTR points = input.GetCount();
  if (editState->m_pBoringParm->m_byStitchMode == kModeArea) {
    const bool grid = subtype == ToolSubtype::BoringRectangle || subtype == ToolSubtype::BoringRhombus;
    if (grid && points >= 4) return FillBoringGrid(out, *editState, input);
    if (subtype == ToolSubtype::BoringEllipse && points == 3) return FillBoringEllipseRings(*editState, out, input);
    if (subtype == ToolSubtype::BoringPolygon && points >= 5) return FillBoringPolygonRings(out, *editState, settings);
    if (subtype == ToolSubtype::BoringIrregularPolygon && points >= 3)
      return FillBoringOffsetRings(*editState, input, out);
  }
  PlaceAlongOutline(parm, out, *editState, input, settings, subtype);
}

}  // namespace kuv
