// Inputs of the inlay tests: the square with two holes as an inlay region (closed contours, its box and start
// point set), and views of a needle list by what its points are.
#pragma once

#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/tests/integer_fill_test_util.h"
#include "kuv/stitch/regionfill/tests/region_fill_test_util.h"

namespace kuv::regionfill::test {

struct InlayInputs : FillInputs {
  explicit InlayInputs(const SquareRegion& region = SquareWithTwoHoles()) : FillInputs(region) {
    tagGroupParamBlock& r = outline.groups;
    r.m_byGeomKind = 11;
    for (tagGROUP_INFO& group : r.m_GroupInfo) group.flags = WORD((group.flags & 0xFF00) | 1);
    r.m_Points[0].x = r.m_Points[0].y = 0;
    r.m_Points[1].x = r.m_Points[1].y = 100;
    r.m_Points[2].x = r.m_Points[2].y = 50;
  }
  tagGroupParamBlock& Region() { return outline.groups; }
  tagInlayParm& Inlay() { return outline.groups.m_Inlay; }
};

inline bool IsTravel(const tagSTITCH_PT& s) { return s.subCode == 1; }
inline bool HasCode(const tagSTITCH_PT& s) { return s.funcCode != 0; }
inline bool IsPlain(const tagSTITCH_PT& s) { return !IsTravel(s) && !HasCode(s); }

inline std::vector<tagSTITCH_PT> StitchesOf(const StitchPointList& list) { return {list.begin(), list.end()}; }

inline double Distance(const tagSTITCH_PT& a, const tagSTITCH_PT& b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline bool SamePlace(const tagSTITCH_PT& a, const tagSTITCH_PT& b) { return Distance(a, b) < 1e-9; }

}  // namespace kuv::regionfill::test
