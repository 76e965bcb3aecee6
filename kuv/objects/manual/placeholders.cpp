// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/objects/manual/makers.h"
#include "kuv/objects/manual/point_moves.h"

namespace kuv {

// Stand-in: moves nothing.
void MoveManualLineControlPoint(CDrawObject&, tagDocEditState&, BYTE) {}

// Stand-in: moves nothing.
void MoveMiddleLineControlPoint(CDrawObject&, tagDocEditState&, BYTE) {}

// --- object makers ---
// Stand-ins until the classes are written: an object comes only from a constructor registered for the class's
// type code (none is, so far, outside tests).
CDrawObject* NewManualLine(tagDocEditState& state, BYTE) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::Manual), state);
}
CDrawObject* NewMiddleLine(tagDocEditState& state) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::CentreLine), state);
}

// Stand-ins until the manual and centre lines are written: nothing to set up, no input taken.
void SetUpManualLineFromEditState(CDrawObject&, tagDocEditState&) {}
void QuickInputMiddleLine(tagDocEditState&, CDrawObject&) {}

}  // namespace kuv
