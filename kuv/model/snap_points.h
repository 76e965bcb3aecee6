// Snap points of the editing state: crossings of two object outlines that the cursor can snap to while snapping to
// crossings is on.
#pragma once

#include "platform/base/array.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

struct tagSnapPoint {
  const void* pFirst = nullptr;  // the two objects (or outline pieces) that cross; compared by identity only
  const void* pSecond = nullptr;
  double x = 0;  // design units
  double y = 0;
  BYTE flags[3] = {};
};

// The editing state's list in the order of insertion; it owns its entries and frees them when it goes.
class SnapPointArray : public CArray<tagSnapPoint*, tagSnapPoint*> {
 public:
  SnapPointArray() = default;
  SnapPointArray(const SnapPointArray&) = delete;
  SnapPointArray& operator=(const SnapPointArray&) = delete;
  SnapPointArray(SnapPointArray&&) noexcept = default;
  SnapPointArray& operator=(SnapPointArray&& other) noexcept;
  ~SnapPointArray();
};

// Adds the crossing unless an entry with the same two objects, in the same order, lies within 1e-6 in x and y.
void AddSnapPoint(SnapPointArray& list, const void* first, const void* second, double x, double y);
// Moves the state's cursor onto the nearest snap point whose distance from it is below `tolerance` (the first one
// added wins a tie) and answers 1; answers 0 and leaves the cursor when there is none.
int SnapToNearestPoint(tagDocEditState& state, double tolerance);
// Deletes every entry and empties the list; a null list is accepted.
void FreeSnapPoints(SnapPointArray* list);

}  // namespace kuv
