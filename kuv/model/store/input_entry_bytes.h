// Two bytes an object keeps for its input: whether its input points come from the raw cursor (the position as the
// mouse gave it), and the state of its quick input (2 and above: clicks go to the class's quick input). The classes
// answer them through their request slots; an object that does not answer has both at 0. The same slots hand out
// the path-treatment record that a line drawn with the treatment tool keeps.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;

inline constexpr INT kRequestRawCursorByte = 501;
inline constexpr INT kRequestQuickInputState = 502;
inline constexpr INT kRequestPathTreatment = 503;

BYTE GetRawCursorByte(CDrawObject& object);
void SetRawCursorByte(CDrawObject& object, BYTE value);
BYTE GetQuickInputState(CDrawObject& object);
void SetQuickInputState(CDrawObject& object, BYTE value);
// The object's path-treatment record (not owned); null when it keeps none.
const void* GetPathTreatmentRecord(CDrawObject& object);

}  // namespace kuv
