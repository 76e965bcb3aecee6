#include "kuv/model/pick_filters.h"

#include "kuv/model/colors.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/layers.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/object_queries.h"
#include "kuv/model/ui_hooks.h"

namespace kuv {

namespace {

bool IsBasicShape(ObjectKind kind) {
  return kind == ObjectKind::Ellipse || kind == ObjectKind::Rectangle || kind == ObjectKind::Polyline;
}

bool IsLineObject(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::CompoundFill:
    case ObjectKind::Text:
    case ObjectKind::OppositeEdge:
    case ObjectKind::Adjust:
    case ObjectKind::Inlay:
    case ObjectKind::Manual:
    case ObjectKind::CentreLine:
    case ObjectKind::Star:
    case ObjectKind::Branch:
    case ObjectKind::DoubleEdge:
      return true;
    default:
      return false;
  }
}

// The layer the index names, or null when there is no such layer.
const tagLayerInfo* LayerOf(const tagDocEditState& state, BYTE index) {
  const LayerArray* layers = state.m_aLayers;
  if (layers == nullptr || INT_PTR(index) >= layers->GetSize()) return nullptr;
  return layers->GetAt(index);
}

}  // namespace

int IsObjectPickable(const tagDocEditState& state, CDrawObject& object) {
  const ObjectKind kind = ObjectKind(object.Kind);
  if (IsBasicShape(kind) && state.m_bPickShapes == 0) return 0;
  if (IsLineObject(kind) && state.m_nPickLineFilters[0] == 0 && state.m_nPickLineFilters[1] == 0 &&
      state.m_nPickLineFilters[2] == 0) {
    return 0;
  }
  if (state.m_pPickFilterList != nullptr && IsMainFrameColourFilterOn() &&
      !state.m_pPickFilterList->IsEntryShown(ObjectColourIndex(object) + 1)) {
    return 0;
  }
  const tagLayerInfo* layer = LayerOf(state, object.Layer);
  if (layer != nullptr && layer->bVisible == 0) return 0;
  return 1;
}

int IsObjectLayerSelectable(const tagDocEditState& state, const CDrawObject& object) {
  const tagLayerInfo* layer = LayerOf(state, object.Layer);
  return layer != nullptr && layer->bPickable == 0 ? 0 : 1;
}

void GetLayerColor(BYTE layer, INT& colorIndex, const tagDocEditState& state, COLORREF& color) {
  const tagLayerInfo* info = LayerOf(state, layer);
  if (info != nullptr && info->crColor != 0) {
    color = info->crColor;
    return;
  }
  if (LookupColorByNumber(state, colorIndex, color)) return;
  colorIndex = 0;
  LookupColorByNumber(state, 0, color);
}

}  // namespace kuv
