// Joining the stitch pairs of a column divided into sections, shared by the uniform and the density pairing.
#pragma once

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

// The sections' pair blocks [A points, B points] lie one after another from `first` at the arena bottom, their
// sizes in m_pSectionPairs. Every section but the last loses `drop` pairs at its end when it holds two or more,
// because the next section starts again there. A's points are compacted behind the first section's and become
// m_pStitchA; B's are copied into a new array at the bottom, m_pStitchB. m_pSectionPairs receives the kept
// counts; answers their sum.
//
// keptTop, when given, is the top mark above the sections' kept pick indices (per section, A's list then B's
// below it, already in rail indices). They are joined the same way into m_pRungIdxA/B, after the top is set back
// to releaseTo, so that the joined lists are the last thing at the top.
// Where the next section's pairing starts on both rails: at the section ends when half-spaced (no carry), else
// `usedA`/`usedB` rail points further on, carrying the rest of the section up to its end.
void AdvanceSectionStart(const CRegionKernel& k, int endA, int endB, int usedA, int usedB, int& startA, int& startB,
                         double& carryA, double& carryB);

int JoinSectionPairs(CRegionKernel& k, tagPOINT* first, int sections, int drop, BYTE* keptTop, BYTE* releaseTo);

}  // namespace plintor
