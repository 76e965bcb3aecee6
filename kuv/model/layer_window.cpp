#include "kuv/model/layer_window.h"

#include "kuv/model/editstate.h"

namespace kuv {
namespace {

ILayerWindow* g_pLayerWindow = nullptr;

ILayerWindow* WindowWithTable(const tagDocEditState& state) {
  return state.m_aLayers != nullptr ? g_pLayerWindow : nullptr;
}

}  // namespace

void InstallLayerWindow(ILayerWindow* window) { g_pLayerWindow = window; }

bool HasLayerWindow() { return g_pLayerWindow != nullptr; }

void ExchangeLayerList(tagDocEditState& state, LayerArray& layers) {
  if (ILayerWindow* window = WindowWithTable(state)) window->ExchangeLayerList(state, layers);
}

void AddLayerEntry(tagDocEditState& state, BYTE flag) {
  if (ILayerWindow* window = WindowWithTable(state)) window->AddLayerEntry(state, flag);
}

void RemoveLastLayerEntry(tagDocEditState& state) {
  if (ILayerWindow* window = WindowWithTable(state)) window->RemoveLastLayerEntry(state);
}

void RebuildLayerTable(tagDocEditState& state, const tagLayerNamesRecord& record) {
  if (ILayerWindow* window = WindowWithTable(state)) window->RebuildLayerTable(state, record);
}

void RedrawLayerWindow() {
  if (g_pLayerWindow != nullptr) g_pLayerWindow->Redraw();
}

}  // namespace kuv
