#include "kuv/model/object_factory.h"

#include <array>
#include <cstdio>
#include <memory>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lines/line_stitch_transforms.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/stitch_line.h"
#include "kuv/objects/adjust/link_line.h"
#include "kuv/resources/paths.h"

namespace kuv {
namespace {

constexpr INT kLastCode = 17;
constexpr INT kNoClassCode = 15;

bool IsClassCode(INT code) { return code >= 1 && code <= kLastCode && code != kNoClassCode; }

CDrawObject* MakeStitchLine(tagDocEditState& state) { return new CStitchLine(&state); }

// The classes built so far; the others register themselves as they come.
std::array<ObjectConstructor, kLastCode + 1>& Constructors() {
  static std::array<ObjectConstructor, kLastCode + 1> table = [] {
    std::array<ObjectConstructor, kLastCode + 1> t{};
    t[INT(ObjectType::RawStitch)] = MakeStitchLine;
    return t;
  }();
  return table;
}

// Creates and loads the object of a code known to have a class; the object is freed when its read fails.
CDrawObject* MakeAndLoad(ObjectConstructor make, tagDocEditState& state, CArchive& ar, INT code, double version) {
  if (code == INT(ObjectType::Picture) && state.m_strProgramFolder.IsEmpty()) {
    GetProgramFolder(state.m_strProgramFolder);
  }
  std::unique_ptr<CDrawObject> object(make(state));
  object->SerializeObject(ar, &version);
  return object.release();
}

void ReportUnregistered(INT code) {
  std::fprintf(stderr, "design object of type code %d: its class is not available; the object list ends here\n",
               int(code));
}

}  // namespace

void WidenExtentByOutline(CDrawObject& object, BYTE& first, double& minX, double& minY, double& maxX, double& maxY) {
  const DesignPointList* points = object.GetOutlineList();
  if (points == nullptr) return;
  for (const tagsu_dPOINT& p : *points) {
    if (first) {
      minX = maxX = p.x;
      minY = maxY = p.y;
      first = 0;
      continue;
    }
    if (p.x < minX) minX = p.x;
    if (p.y < minY) minY = p.y;
    if (p.x > maxX) maxX = p.x;
    if (p.y > maxY) maxY = p.y;
  }
}

void RegisterObjectConstructor(INT code, ObjectConstructor make) {
  if (IsClassCode(code)) Constructors()[code] = make;
}

ObjectConstructor FindObjectConstructor(INT code) { return IsClassCode(code) ? Constructors()[code] : nullptr; }

CDrawObject* NewRegisteredObject(INT code, tagDocEditState& state) {
  const ObjectConstructor make = FindObjectConstructor(code);
  return make ? make(state) : nullptr;
}

BOOL CreateObjectFromArchive(CDrawObject*& object, tagDocEditState& state, CArchive& ar, INT code, double version) {
  object = nullptr;
  const ObjectConstructor make = FindObjectConstructor(code);
  if (make == nullptr) {
    if (IsClassCode(code)) ReportUnregistered(code);
    return FALSE;
  }
  object = MakeAndLoad(make, state, ar, code, version);
  return TRUE;
}

void ReadObjectListWithExtent(CArchive& ar, tagDocEditState& state, CObList& list, double version, BYTE& first,
                              double& minX, double& minY, double& maxX, double& maxY) {
  INT count = 0;
  ar >> count;
  if (version >= 2.638) {
    // The type table repeats the codes of the records; reading it one by one ends a short block at its end.
    for (INT i = 0; i < count; ++i) {
      INT code = 0;
      ar >> code;
    }
  }
  for (INT i = 0; i < count; ++i) {
    INT code = 0;
    ar >> code;
    if (version >= 2.639) {
      CString marker;
      ar >> marker;
    }
    const ObjectConstructor make = FindObjectConstructor(code);
    if (make == nullptr) {
      if (IsClassCode(code)) ReportUnregistered(code);
      return;
    }
    std::unique_ptr<CDrawObject> object(MakeAndLoad(make, state, ar, code, version));
    if (code != INT(ObjectType::Combined)) WidenExtentByOutline(*object, first, minX, minY, maxX, maxY);
    if (version >= 2.43) ar >> object->AuxX >> object->AuxY;
    list.AddTail(object.release());
  }
}

void OffsetObjectWithLinks(CDrawObject& object, tagDocEditState& state, double dx, double dy) {
  state.m_ptDragPoint.x = dx;
  state.m_ptDragPoint.y = dy;
  object.ApplyNudgeOffset(state);
  if (!object.HasStitches()) return;
  CDrawObject* entryLink = object.GetEntryLink();
  if (entryLink != nullptr && entryLink->HasStitches()) entryLink->OffsetStitches(dx, dy);
  tagLineObjData* lineData = object.GetLineData();
  if (object.Kind == INT(ObjectKind::RawStitch) && lineData != nullptr)
    OffsetLineStitches(*lineData, dx, dy);
  else
    object.OffsetStitches(dx, dy);
  CDrawObject* exitLink = object.GetExitLink();
  if (exitLink != nullptr && exitLink->HasStitches()) exitLink->OffsetStitches(dx, dy);
}

void OffsetObjectList(CObList& list, tagDocEditState& state, double dx, double dy) {
  for (CObject* entry : list) {
    auto* object = static_cast<CDrawObject*>(entry);
    if (object != nullptr) OffsetObjectWithLinks(*object, state, dx, dy);
  }
}

}  // namespace kuv
