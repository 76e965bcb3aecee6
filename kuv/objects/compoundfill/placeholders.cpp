// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/objects/compoundfill/makers.h"

namespace kuv {

// --- object makers ---
// Stand-ins until the classes are written: an object comes only from a constructor registered for the class's
// type code (none is, so far, outside tests).
CDrawObject* NewSunkenLine(tagDocEditState& state) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::CompoundFill), state);
}
CDrawObject* NewUniteLine(tagDocEditState& state) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::Combined), state);
}

// Stand-in until the compound fill is written: no input taken.
void QuickInputSunkenLine(tagDocEditState&, CDrawObject&) {}

}  // namespace kuv
