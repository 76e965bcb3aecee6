// Steps that several column workers share: the sampling step of the rails, the two rails of a two-rail column and
// the sampled side rails of a column on one widened path.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/types.h"

namespace kuv::columns {

inline constexpr double kUnitsPerMm = 10;

// The rails are sampled every 0.1 mm for the dense-rail effect, else at the spacing (mm).
inline double ColumnBaseLength(const tagEffectParamBlock& settings, double spacingMm) {
  return settings.m_Degrade.m_bOn ? 1.0 : spacingMm * kUnitsPerMm;
}

// The rails of a two-rail column: the outline cut at the two 1-based indices packed in `railSplit` (low word
// first) when it is non-zero, else the first two plain groups of the geometry block (with their control paths
// in directions1 and directions2 when given). Appended to rail1 and rail2.
void TakeTwoRails(INT railSplit, const tagGroupParamBlock& kindRec, const DesignPointList& input,
                  DesignPointList& rail1, DesignPointList& rail2, DesignPointList* directions1 = nullptr,
                  DesignPointList* directions2 = nullptr);

// The side rails of a column on one widened path, built with the given smoothing mode, rungs inserted and the
// sections paired at `step` into sampled1 and sampled2.
void SampleCentreLineRails(const DesignPointList& path, const tagGroupParamBlock& kindRec,
                           const tagEffectParamBlock& settings, BYTE centredMode, double step,
                           DesignPointList& sampled1, DesignPointList& sampled2);

// The rails of a column on one widened path for the satin, tatami and texture workers: the side rails with smart
// corners (when on) and rungs, the untouched rails with rungs (kept1, kept2) and those paired at `step` (sampled1,
// sampled2) for the travel runs and the underlay.
struct WidenedPathRails {
  DesignPointList side1, side2, kept1, kept2, sampled1, sampled2;
};
void BuildWidenedPathRails(const DesignPointList& input, const tagGroupParamBlock& kindRec,
                           const tagEffectParamBlock& settings, BYTE smoothing, double step, WidenedPathRails& rails);

// A copy of the list's points.
DesignPointList CopyOfPoints(const DesignPointList& list);

// Smoothing modes of the rail builder: the satin worker's, and that of every worker but the two satin ones.
inline constexpr BYTE kSatinSmoothing = 0;
inline constexpr BYTE kDefaultSmoothing = 1;

}  // namespace kuv::columns
