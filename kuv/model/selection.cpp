#include "kuv/model/selection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store.h"
#include "kuv/model/store_walks.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/operations/selection_ops.h"

namespace kuv {

namespace {

constexpr double kMinZoom = 0.001;
constexpr double kMaxZoom = 500.0;

// Whether the object's bounds, widened by the pick tolerance, hold the cursor.
bool IsCursorNearBounds(CDrawObject& object, const tagDocEditState& state) {
  const tagsu_dBOX* box = GetObjectExtents(object);
  if (box == nullptr) return false;
  const double margin = state.m_nPickTolerance / state.m_dZoom;
  const tagsu_dPOINT& c = state.m_ptCursor;
  return c.x >= box->min.x - margin && c.x <= box->max.x + margin && c.y >= box->min.y - margin &&
         c.y <= box->max.y + margin;
}

// The first object in drawing order that is shown (and with `pickable` not locked) under the cursor.
CDrawObject* FirstObjectUnderCursor(const CDesignContent* content, tagDocEditState& state, bool pickable) {
  if (content == nullptr) return nullptr;
  for (CDrawObjectNew* node = content->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || object->IsObjHidden()) continue;
    if (pickable && object->IsLocked()) continue;
    if (IsCursorNearBounds(*object, state)) return object;
  }
  return nullptr;
}

// The edit focus moves to `focus`: every other selected object loses it.
void GiveEditFocus(tagDocEditState& state, CDrawObject& focus) {
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && node->pObject != &focus) node->pObject->SetEditFocus(false);
  }
  focus.SetEditFocus(true);
}

// The object under the cursor was remembered and the view hears that the edit focus changed.
void TellFocusChanged(tagDocEditState& state) {
  RememberClickedObject(*state.m_pCanvas, state);
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgEditFocusChanged, 0, 0);
}

}  // namespace

bool IsAnyObjectSelected(const CDesignContent& content) {
  for (CDrawObjectNew* node = content.m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && node->pObject->IsSelected()) return true;
  }
  return false;
}

void RememberClickedObject(CDesignContent& content, tagDocEditState& state) {
  state.m_pClickedObject = FirstObjectUnderCursor(&content, state, false);
}

bool SelectObjectsByFilter(tagDocEditState& state, CDrawObject* keep, INT, INT) {
  if (state.m_pCanvas == nullptr) return false;
  bool changed = false;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || object == keep || !object->IsSelected()) continue;
    object->SelectWithParts(state, false);
    changed = true;
  }
  return changed;
}

CDrawObject* PickObjectAtCursor(tagDocEditState& state) { return FirstObjectUnderCursor(state.m_pCanvas, state, true); }

bool SelectSingleObjectAtCursor(tagDocEditState& state) {
  CDrawObject* object = PickObjectAtCursor(state);
  if (object == nullptr) return false;
  SelectObjectsByFilter(state, object, kFilterKeep, 0);
  object->SelectWithParts(state, true);
  GiveEditFocus(state, *object);
  RefitFrameToSelection(state);
  return true;
}

bool ToggleObjectAtCursor(tagDocEditState& state) {
  CDrawObject* object = PickObjectAtCursor(state);
  if (object == nullptr) return false;
  if (object->IsSelected()) {
    const bool hadFocus = object->HasEditFocus();
    object->SelectWithParts(state, false);
    if (hadFocus) TellFocusChanged(state);
  } else {
    const bool wasEmpty = !IsAnyObjectSelected(*state.m_pCanvas);
    object->SelectWithParts(state, true);
    if (wasEmpty) {
      object->SetEditFocus(true);
      TellFocusChanged(state);
    }
  }
  return true;
}

bool SelectObjectRange(tagDocEditState& state) {
  CDrawObject* clicked = PickObjectAtCursor(state);
  if (clicked == nullptr) return false;
  CDesignContent& content = *state.m_pCanvas;
  if (!IsAnyObjectSelected(content)) {
    clicked->SelectWithParts(state, true);
    GiveEditFocus(state, *clicked);
    TellFocusChanged(state);
    return true;
  }
  // The run's other end: the object with the edit focus, else the first selected one.
  CDrawObject* focus = nullptr;
  for (CDrawObjectNew* node = content.m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || !object->IsSelected()) continue;
    if (object->HasEditFocus()) {
      focus = object;
      break;
    }
    if (focus == nullptr) focus = object;
  }
  bool inside = false;
  for (CDrawObjectNew* node = content.m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr) continue;
    const bool isEnd = object == focus || object == clicked;
    if (isEnd && !inside) {
      inside = true;
      object->SelectWithParts(state, true);
      if (focus == clicked) inside = false;
      continue;
    }
    object->SelectWithParts(state, inside);
    if (isEnd) inside = false;
  }
  return true;
}

void ZoomToRectangle(const tagsu_dBOX& rect, tagDocEditState& state) {
  const double zoom = state.m_dZoom;
  const double clientWidth = double(state.m_rcClient.right - state.m_rcClient.left);
  const double clientHeight = double(state.m_rcClient.bottom - state.m_rcClient.top);
  const double bandWidth = rect.max.x - rect.min.x;
  const double bandHeight = rect.max.y - rect.min.y;
  constexpr double kNone = std::numeric_limits<double>::infinity();
  const double byWidth = bandWidth > 0 ? clientWidth / zoom / bandWidth : kNone;
  const double byHeight = bandHeight > 0 ? clientHeight / zoom / bandHeight : kNone;
  const double factor = std::min(byWidth, byHeight);
  if (!std::isfinite(factor)) return;
  const double newZoom = std::clamp(zoom * factor, kMinZoom, kMaxZoom);
  state.m_dPrevZoom = zoom;
  state.m_ptPrevScrollOrigin = state.m_ptScrollOrigin;
  state.m_dZoom = newZoom;
  state.m_ptScrollOrigin.x = (rect.min.x + rect.max.x) / 2 - clientWidth / newZoom / 2;
  state.m_ptScrollOrigin.y = (rect.min.y + rect.max.y) / 2 - clientHeight / newZoom / 2;
}

}  // namespace kuv
