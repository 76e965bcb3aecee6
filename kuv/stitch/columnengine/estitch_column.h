// The E-stitch column: at every rung the needle goes from rail A across to rail B and back, and between rungs it
// runs along rail A in equal steps, a comb of E shapes standing on rail A. The decorated variants drop sequins or
// rhinestones along each prong on the way back from rail B.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
}  // namespace kuv

namespace kuv::columnengine {

// Appends A(i), B(i), A(i) for every rung while both rails have a point, and between rungs the n - 1 inner points
// of rail A's segment divided into n equal steps. Every tag stays 0.
void ComputeEStitchColumn(StitchPointList& out, const DesignPointList& railA, const DesignPointList& railB, int n);

// The E-stitch with the effect's sequin schemes spaced along every prong by their extents and fill mode: a rung
// reads A, the sequin places on the way out, B, the sequin drops (kind code 3) on the way back, A. A prong without
// room for the sequin at the cycle's cursor gives A twice and nothing more. Without schemes nothing is appended; a
// non-empty output then goes through PostProcessStitchList.
void ComputeEStitchSequins(const DesignPointList& railA, const tagGroupParamBlock& geometry,
                           const DesignPointList& railB, int n, const tagEffectParamBlock& effects,
                           StitchPointList& out);

// The same with the rhinestone entries: the stones carry kind code 2 and sub-code 1, every other point sub-code 1.
void ComputeEStitchRhinestones(const DesignPointList& railA, const tagGroupParamBlock& geometry,
                               const DesignPointList& railB, int n, const tagEffectParamBlock& effects,
                               StitchPointList& out);

}  // namespace kuv::columnengine
