// Numbers that identify the objects of a design: records that outlive objects refer to them by number.
#pragma once

namespace kuv {

class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;

// Gives `object` the smallest number at or above the editing state's counter that no object of the store chain
// from `head` carries, and leaves the counter one past it.
void AssignUniqueObjectNumber(tagDocEditState& state, const CDrawObjectNew* head, CDrawObject& object);

}  // namespace kuv
