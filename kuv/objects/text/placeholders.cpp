// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/objects/text/makers.h"
#include "kuv/objects/text/text_layout.h"

namespace kuv {

// --- layout record ---
// Stand-in until the class is written: the characters stay as they are.
void RebuildTextFromLayout(CDrawObject&, tagDocEditState&) {}

// --- object makers ---
// Stand-ins until the classes are written: an object comes only from a constructor registered for the class's
// type code (none is, so far, outside tests).
CDrawObject* NewFontLine(tagDocEditState& state) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::Text), state);
}

}  // namespace kuv
