// The row and column offset commands: the selected objects are laid out one after another with fixed gaps, the
// members of one combined group moving together as one unit.
#pragma once

#include <memory>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/ordered_node_map.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Objects that move together, with the number the selection map gave each, their place in the layout (1 the first
// anchor's unit, the unit count the second's) and their bounds.
struct CombinedUnit {
  std::vector<CDrawObject*> objects;
  std::vector<INT> groupNumbers;
  INT order = 0;
  double lowX = 0;
  double highX = 0;
  double lowY = 0;
  double highY = 0;
};
using CombinedUnitList = std::vector<std::unique_ptr<CombinedUnit>>;

// The selected objects with their group numbers, entered in chain order: the units made of single objects follow
// that order, so that ties come out the same in every run.
using SelectedObjectMap = InsertionOrderedMap<CDrawObject*, INT>;

// Builds the units (members of a selected group first, taken out of `selected`, then one unit per object left),
// orders them between the two anchors' units and moves each by the editing state's offset gaps and direction,
// as one undo step. False, moving nothing, with fewer than two units or when an anchor is in none (or both anchors
// are in one unit).
bool ArrangeGroupsWithOffset(tagDocEditState& state, GroupList& groups, SelectedObjectMap& selected,
                             CDrawObject* firstAnchor, CDrawObject* secondAnchor);

// Gives the first anchor's unit order 1 and the second's the unit count, then the rest 2, 3, ... by rising low x
// (list order on ties), and sorts the list by order. Every unit's bounds are taken on the way.
void OrderCombineUnits(CombinedUnitList& units, CombinedUnit* first, CombinedUnit* second);

// The unit's bounds: the first object's stitch bounds, widened by every further object's.
void GetCombineUnitBounds(CombinedUnit& unit, double& lowX, double& highX, double& lowY, double& highY);

}  // namespace kuv
