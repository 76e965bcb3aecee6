#include "kuv/stitch/columnengine/adaptive_walks.h"

#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/stitch/columnengine/adaptive_walk.h"
#include "kuv/stitch/dispatch/stitch_object_context.h"

namespace kuv::columnengine {

void StepPathAdaptiveToCalPoints(CalPointList& out, const DesignPointList& path, double minimum, double step,
                                 double tolerance) {
  WalkAdaptive(path, {step, minimum, tolerance}, AdaptiveWalkRules{true, true}, out,
               [step](const DesignPointList& piece, const AdaptivePiece&, DesignPointList& positions) {
                 DividePointListByLength(piece, positions, step);
               });
}

void StepPathAdaptiveWithEndLists(DesignPointList& out, const tagStitchObjectContext* context,
                                  const DesignPointList& path, double minimum, double step, double tolerance) {
  const StitchLengthLists* lengths = context != nullptr ? &context->m_StitchLengths : nullptr;
  if (!AreUsableLengths(lengths)) return;
  WalkAdaptive(path, {step, minimum, tolerance}, AdaptiveWalkRules{}, out,
               [&](const DesignPointList& piece, const AdaptivePiece& info, DesignPointList& positions) {
                 if (info.first && info.last) {
                   DivideWithStartAndEndLengths(positions, lengths, piece, step);
                 } else if (info.first) {
                   DivideWithStartLengths(positions, lengths, piece, step);
                 } else if (info.last) {
                   DivideWithEndLengths(positions, lengths, piece, step);
                 } else {
                   DividePolylineByLength(piece, positions, step);
                 }
               });
}

}  // namespace kuv::columnengine
