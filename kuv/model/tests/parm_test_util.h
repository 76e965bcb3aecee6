// Helpers shared by the parameter set tests: design points and an editing state with current patterns.
#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/model/editstate.h"
#include "kuv/model/parm/record_slots.h"

namespace kuv::testing {

inline tagsu_dPOINT Pt(double x, double y, BYTE kind = 0, BYTE extra = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  p.extra = extra;
  return p;
}

// How many record slots of the set hold a record.
inline int CountRecords(const tagStitchParmSet& set) {
  int count = 0;
  for (int slot = 0; slot <= int(ParmSlot::RhinestoneSchemes); ++slot) {
    count += WithSlotMember(ParmSlot(slot), [&set](auto member) { return (set.*member) ? 1 : 0; });
  }
  return count;
}

inline void FillPoints(DesignPointList& list, std::initializer_list<std::pair<double, double>> xy) {
  for (const auto& [x, y] : xy) list.AddTail(Pt(x, y));
}

inline tagGROUP_INDEX Group(POSITION first, POSITION last, BYTE kind = 0, BYTE low = 0, INT value = 0) {
  tagGROUP_INDEX g;
  g.first = first;
  g.last = last;
  g.flags = WORD(low | (WORD(kind) << 8));
  g.value = value;
  return g;
}

// An editing state whose current motif, texture, cross pattern and tatami pattern are valid, with one sequin and
// one rhinestone scheme in its lists.
inline std::unique_ptr<tagDocEditState> EditStateWithPatterns() {
  auto state = std::make_unique<tagDocEditState>();

  state->m_pCustomShape2 = std::make_unique<tagCustomShapeExLong>();
  tagCustomShapeExLong& motif = *state->m_pCustomShape2;
  motif.m_bInUse = 1;
  motif.m_strName = u"Leaf";
  FillPoints(motif.m_Outline, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  motif.m_Groups.AddTail(Group(motif.m_Outline.FindIndex(1), motif.m_Outline.FindIndex(3), 0, 1));

  state->m_pCustomShape1 = std::make_unique<tagCustomShapeEx>();
  tagCustomShapeEx& texture = *state->m_pCustomShape1;
  texture.m_bInUse = 1;
  FillPoints(texture.m_Outline, {{1, 1}, {2, 2}, {3, 1}});
  texture.m_Groups.AddTail(Group(texture.m_Outline.GetHeadPosition(), texture.m_Outline.GetTailPosition()));

  state->m_pCustomShape3 = std::make_unique<tagCustomShape>();
  state->m_pCustomShape3->m_bInUse = 1;
  state->m_pCustomShape3->m_strName = u"Cross pattern";
  FillPoints(state->m_pCustomShape3->m_Outline, {{5, 5}, {6, 6}});

  state->m_pCustomShape4 = std::make_unique<tagCustomValueList>();
  state->m_pCustomShape4->m_bInUse = 1;
  for (const double v : {0.5, 25.0, 0.75}) state->m_pCustomShape4->m_Values.AddTail(v);

  state->m_pSequinSchemes = std::make_unique<SequinSchemeList>();
  state->m_pSequinSchemes->AppendNew().iType = 4;
  state->m_pRhinestoneSchemes = std::make_unique<RhinestoneSchemeList>();
  tagRHINESTONE_SCHEME& stone = state->m_pRhinestoneSchemes->AppendNew();
  stone.iType = 3;
  stone.dSpacing = 1.25;
  return state;
}

}  // namespace kuv::testing
