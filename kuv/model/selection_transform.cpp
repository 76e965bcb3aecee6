// The transform record of the selection: what the transform dialogs show before they open, and the confirmed
// record carried into every selected object. Each object does the geometric work itself; the editing state's
// joint box and phase frame the two passes: phase 1 measures, phase 2 applies.
#include <cmath>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/link_lines.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/objectbase/outline_info.h"
#include "kuv/model/store.h"
#include "kuv/model/transform_record.h"
#include "kuv/objects/text/text_layout.h"

namespace kuv {
namespace {

constexpr double kUnitsPerMillimetre = 10.0;
constexpr double kPositionTolerance = 0.01;  // millimetres
constexpr double kScaleTolerance = 0.001;
constexpr BYTE kPhaseMeasure = 1;
constexpr BYTE kPhaseApply = 2;
constexpr BYTE kSizesCount = 1;  // objects take the record's sizes, not its factors

template <class Visit>
void ForEachSelectedFinished(tagDocEditState& state, Visit visit) {
  if (state.m_pCanvas == nullptr) return;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object != nullptr && object->IsSelected() && object->IsModified()) visit(*object);
  }
}

// Fills and columns whose transform dialog works on their own record.
bool IsSpecialObject(const CDrawObject& object) {
  const INT effect = object.StyleCode;
  switch (static_cast<ObjectKind>(object.Kind)) {
    case ObjectKind::CompoundFill:
      return effect == INT(ToolSubtype::TatamiTool) || effect == INT(ToolSubtype::TatamiTool2);
    case ObjectKind::OppositeEdge:
      return effect == INT(ToolSubtype::OppositeEdgeColumn);
    case ObjectKind::DoubleEdge:
      return effect == INT(ToolSubtype::DoubleEdgeColumn);
    case ObjectKind::CentreLine:
      return effect == INT(ToolSubtype::CentreLineColumn);
    default:
      return false;
  }
}

void ClearJointBox(tagDocEditState& state) {
  state.m_dExtentMinX = state.m_dExtentMinY = state.m_dExtentMaxX = state.m_dExtentMaxY = 0;
  state.m_bExtentFirstPoint = 1;
  state.m_byExtentGather = kPhaseMeasure;
}

void RunPass(tagDocEditState& state, const tagTransformRecord& record) {
  ForEachSelectedFinished(state, [&](CDrawObject& object) { object.ApplyTransformValues(state, record, kSizesCount); });
}

bool HasSomethingToDo(const tagDocEditState& state, const tagTransformRecord& record) {
  const double x = (record.Reference.x - state.m_nDesignOriginX) / kUnitsPerMillimetre;
  const double y = (state.m_nDesignOriginY - record.Reference.y) / kUnitsPerMillimetre;
  if (std::hypot(record.Position.x - x, record.Position.y - y) > kPositionTolerance) return true;
  if (std::fabs(record.ScaleX - 1) > kScaleTolerance || std::fabs(record.ScaleY - 1) > kScaleTolerance) return true;
  switch (record.Mode) {
    case 0:
      return record.RotateAngle != 0;
    case 1:
      return record.MirrorAngle != 0;
    case 2:
      return record.SkewAngle > 0 && record.SkewAngle < 180;
    default:
      return false;
  }
}

}  // namespace

void ClearTransformRecord(tagTransformRecord& record) { record = tagTransformRecord{}; }

bool GetSelectionTransform(tagDocEditState& state, tagSelectionInfo* info, CDrawObject** special) {
  tagTransformRecord record;
  ClearTransformRecord(record);
  tagOutlineInfo outline;

  g_bSingleObjectMark1 = 0;
  g_bSingleObjectMark2 = 0;
  INT visited = 0;
  ForEachSelectedFinished(state, [&](CDrawObject& object) {
    object.ComputeOutlineInfo(state, outline);
    ++visited;
    if (special != nullptr) *special = IsSpecialObject(object) ? &object : nullptr;
  });
  if (visited > 1 && g_bSingleObjectMark1 == 1) {
    g_bSingleObjectMark1 = 0;
    g_bSingleObjectMark2 = 0;
  }

  ClearJointBox(state);
  RunPass(state, record);
  state.m_byExtentGather = 0;
  if (!state.m_bExtentFirstPoint) {
    const double width = state.m_dExtentMaxX - state.m_dExtentMinX;
    const double height = state.m_dExtentMaxY - state.m_dExtentMinY;
    const double g = (width - outline.width * kUnitsPerMillimetre) / 2;
    const double h = (height - outline.height * kUnitsPerMillimetre) / 2;
    outline.width = width / kUnitsPerMillimetre;
    outline.height = height / kUnitsPerMillimetre;
    outline.centreX += g;
    outline.posX -= g;
    outline.centreY += h;
    outline.posY -= h;
  }
  if (!outline.valid) return false;
  if (info != nullptr) *info = outline;
  return true;
}

bool ApplySelectionTransform(tagDocEditState& state, const tagTransformRecord& record) {
  if (!HasSomethingToDo(state, record)) return false;
  ClearJointBox(state);
  RunPass(state, record);

  state.m_byExtentGather = kPhaseApply;
  ForEachSelectedFinished(state, [&](CDrawObject& object) {
    object.ApplyTransformValues(state, record, kSizesCount);
    if (object.HasStitches() && state.m_pCanvas != nullptr) LinkMarkObject(1, *state.m_pCanvas, object);
    if (object.GetObjType() == INT(ObjectType::Text)) RebuildTextFromLayout(object, state);
  });
  state.m_byExtentGather = 0;
  return true;
}

}  // namespace kuv
