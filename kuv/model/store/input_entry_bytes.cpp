#include "kuv/model/store/input_entry_bytes.h"

#include "kuv/model/drawobject.h"

namespace kuv {

namespace {

BYTE RequestByte(CDrawObject& object, INT request) {
  BYTE value = 0;
  return object.GetRequestData(request, &value, nullptr) ? value : 0;
}

}  // namespace

BYTE GetRawCursorByte(CDrawObject& object) { return RequestByte(object, kRequestRawCursorByte); }
void SetRawCursorByte(CDrawObject& object, BYTE value) { object.SetRequestData(kRequestRawCursorByte, &value, nullptr); }
BYTE GetQuickInputState(CDrawObject& object) { return RequestByte(object, kRequestQuickInputState); }
void SetQuickInputState(CDrawObject& object, BYTE value) {
  object.SetRequestData(kRequestQuickInputState, &value, nullptr);
}

const void* GetPathTreatmentRecord(CDrawObject& object) {
  const void* record = nullptr;
  return object.GetRequestData(kRequestPathTreatment, &record, nullptr) ? record : nullptr;
}

}  // namespace kuv
