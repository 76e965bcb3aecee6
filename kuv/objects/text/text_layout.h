// The text object's layout record: reading it and writing it back makes the object rebuild its characters.
#pragma once

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// The text object reads its layout record and hands it back through its own setter; nothing for other objects.
void RebuildTextFromLayout(CDrawObject& text, tagDocEditState& state);

}  // namespace kuv
