#include "kuv/model/parm/firework_objects.h"

#include "kuv/geometry/points/point_records.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/parm/firework.h"

namespace kuv {

namespace {

void DeleteObjects(tagFirework& firework) {
  for (INT_PTR i = 0; i < firework.arrObjects.GetSize(); ++i) delete firework.arrObjects[i];
  firework.arrObjects.RemoveAll();
  firework.arrObjects.FreeExtra();
}

}  // namespace

void DeleteFireworkObjects(tagFirework** firework, BYTE deleteRecord) {
  if (firework == nullptr || *firework == nullptr) return;
  DeleteObjects(**firework);
  if (deleteRecord == 0) return;
  DestroyFirework(**firework);
  delete *firework;
  *firework = nullptr;
}

void CopyFirework(tagFirework* destination, tagDocEditState& context, const tagFirework* source) {
  if (destination == nullptr || source == nullptr) return;
  CopyFireworkBase(*source, *destination);
  DeleteObjects(*destination);
  for (INT_PTR i = 0; i < source->arrObjects.GetSize(); ++i) {
    CDrawObject* object = source->arrObjects[i];
    if (object == nullptr) continue;
    CDrawObject* clone = nullptr;
    object->CloneForBackUp(context, clone);
    if (clone != nullptr) destination->arrObjects.Add(clone);
  }
}

INT IsSameFirework(const tagFirework& a, const tagFirework& b) {
  if (IsSameFireworkBase(a, b) == 0) return 0;
  const INT_PTR count = a.arrObjects.GetSize();
  if (count != b.arrObjects.GetSize()) return 0;
  for (INT_PTR i = 0; i < count; ++i) {
    const CDrawObject* x = a.arrObjects[i];
    const CDrawObject* y = b.arrObjects[i];
    if (x == nullptr || y == nullptr) {
      if (x != y) return 0;
      continue;
    }
    if (x->Kind != y->Kind || x->ObjectNumber != y->ObjectNumber) return 0;
  }
  return 1;
}

}  // namespace kuv
