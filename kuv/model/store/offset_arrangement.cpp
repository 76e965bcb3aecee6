#include "kuv/model/store/offset_arrangement.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/undo.h"
#include "kuv/operations/selection_ops.h"

namespace kuv {

namespace {

constexpr INT kUndoKindMarkedLinks = 86;
constexpr INT kUndoKindEditedLinks = 25;

CombinedUnit* UnitHolding(CombinedUnitList& units, const CDrawObject* object) {
  for (auto& unit : units) {
    if (std::find(unit->objects.begin(), unit->objects.end(), object) != unit->objects.end()) return unit.get();
  }
  return nullptr;
}

// Members of every selected group that are in the map join that group's unit and leave the map.
void CollectGroupUnits(GroupList& groups, SelectedObjectMap& selected, CombinedUnitList& units) {
  if (selected.empty()) return;
  std::unordered_map<INT, CDrawObject*> byNumber;
  for (auto& [object, number] : selected) byNumber.emplace(object->ObjectNumber, object);
  for (CCombine* group : groups) {
    if (selected.empty()) return;
    if (group == nullptr || group->bSelected == 0) continue;
    CombinedUnit* unit = nullptr;
    for (const long member : group->Members) {
      auto found = byNumber.find(static_cast<INT>(member));
      if (found == byNumber.end()) continue;
      CDrawObject* object = found->second;
      auto entry = selected.find(object);
      if (entry == selected.end()) continue;
      if (unit == nullptr) unit = units.emplace_back(std::make_unique<CombinedUnit>()).get();
      unit->objects.push_back(object);
      unit->groupNumbers.push_back(entry->second);
      selected.erase(object);
      byNumber.erase(found);
    }
  }
}

void MoveUnit(tagDocEditState& state, CombinedUnit& unit, double dx, double dy) {
  for (CDrawObject* object : unit.objects) {
    if (object->DocState == nullptr) object->DocState = &state;
    object->TransformStitches(dx, dy);
    object->MarkEntryLinkOutdated(1);
    object->MarkExitLinkOutdated(1);
    MarkObjectForLinks(nullptr, object, state, 0);
  }
}

void LayOutFromFirst(tagDocEditState& state, CombinedUnitList& units, double gapA, double gapB) {
  const CombinedUnit& first = *units.front();
  double sumHeight = first.highY - first.lowY;
  double sumWidth = first.highX - first.lowX;
  for (std::size_t k = 1; k < units.size(); ++k) {
    CombinedUnit& unit = *units[k];
    const double dy = gapA * k + sumHeight - (unit.lowY - first.lowY);
    const double dx = std::fabs(gapB) > 0.001 ? sumWidth + gapB * k - (unit.lowX - first.lowX) : 0.0;
    sumHeight += unit.highY - unit.lowY;
    sumWidth += unit.highX - unit.lowX;
    MoveUnit(state, unit, dx, dy);
  }
}

void LayOutFromLast(tagDocEditState& state, CombinedUnitList& units, double gapA, double gapB) {
  const CombinedUnit& last = *units.back();
  double sumHeight = 0;
  double sumWidth = 0;
  for (std::size_t t = 1; t < units.size(); ++t) {
    CombinedUnit& unit = *units[units.size() - 1 - t];
    const double dy = last.lowY - unit.lowY - (t * gapA + sumHeight);
    const double dx = std::fabs(gapB) > 0.001 ? last.lowX - unit.lowX - (sumWidth + gapB * t) : 0.0;
    sumWidth += unit.highX - unit.lowX;
    sumHeight += unit.highY - unit.lowY;
    MoveUnit(state, unit, dx, dy);
  }
}

}  // namespace

void GetCombineUnitBounds(CombinedUnit& unit, double& lowX, double& highX, double& lowY, double& highY) {
  BYTE first = 1;
  for (CDrawObject* object : unit.objects) object->GetStitchBoundsChecked(first, lowX, lowY, highX, highY);
}

void OrderCombineUnits(CombinedUnitList& units, CombinedUnit* first, CombinedUnit* second) {
  for (auto& unit : units) {
    unit->order = 0;
    GetCombineUnitBounds(*unit, unit->lowX, unit->highX, unit->lowY, unit->highY);
  }
  first->order = 1;
  second->order = static_cast<INT>(units.size());
  for (INT next = 2; next < static_cast<INT>(units.size()); ++next) {
    CombinedUnit* lowest = nullptr;
    for (auto& unit : units) {
      if (unit->order == 0 && (lowest == nullptr || unit->lowX < lowest->lowX)) lowest = unit.get();
    }
    if (lowest == nullptr) break;
    lowest->order = next;
  }
  std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
}

bool ArrangeGroupsWithOffset(tagDocEditState& state, GroupList& groups, SelectedObjectMap& selected,
                             CDrawObject* firstAnchor, CDrawObject* secondAnchor) {
  CombinedUnitList units;
  CollectGroupUnits(groups, selected, units);
  for (auto& [object, number] : selected) {
    auto& unit = units.emplace_back(std::make_unique<CombinedUnit>());
    unit->objects.push_back(object);
    unit->groupNumbers.push_back(number);
  }

  CombinedUnit* first = UnitHolding(units, firstAnchor);
  CombinedUnit* second = UnitHolding(units, secondAnchor);
  // Both anchors in one unit leave nothing to lay out between them.
  if (units.size() < 2 || first == nullptr || second == nullptr || first == second) return false;
  OrderCombineUnits(units, first, second);

  state.m_nLinkMarkFlags = 0;
  state.m_LinkMarkSet.clear();
  state.m_LinkMarkOrder.RemoveAll();
  const double gapA = state.m_dOffsetGapA * 10;
  const double gapB = state.m_dOffsetGapB * 10;
  if (state.m_bOffsetFromLast)
    LayOutFromLast(state, units, gapA, gapB);
  else
    LayOutFromFirst(state, units, gapA, gapB);

  INT undoKind = kUndoKindMarkedLinks;
  if (state.m_nLinkMarkFlags & kLinkMarkWithStitches) {
    RecalcMarkedObjectLinks(state);
  } else if (state.m_nLinkMarkFlags != kLinkMarkWithoutStitches) {
    RecalcObjectLinks(state, 1, 0);
    undoKind = kUndoKindEditedLinks;
  }
  RecordSelectionUndo(state.m_pBackUp, state, undoKind, nullptr);
  RefreshCurrentObject(state);
  RefitFrameToSelection(state);
  return true;
}

}  // namespace kuv
