// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/objects/column/makers.h"

namespace kuv {

// --- object makers ---
// Stand-ins until the classes are written: an object comes only from a constructor registered for the class's
// type code (none is, so far, outside tests).
CDrawObject* NewOppositeLine(tagDocEditState& state) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::OppositeEdge), state);
}
CDrawObject* NewTwainLine(tagDocEditState& state) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::DoubleEdge), state);
}

// Stand-ins until the columns are written: no input taken.
void QuickInputOppositeLine(tagDocEditState&, CDrawObject&) {}
void QuickInputTwainLine(tagDocEditState&, CDrawObject&) {}

}  // namespace kuv

// --- column parameter record ---
#include "kuv/objects/column/column_subtype.h"

namespace kuv {

// Stand-in until the column classes are written: no object keeps the record.
BYTE* GetColumnSubtypeByte(CDrawObject&) { return nullptr; }

}  // namespace kuv
