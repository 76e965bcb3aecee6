#include "kuv/model/ui_hooks.h"

#include <atomic>
#include <optional>

#include "kuv/model/editstate.h"
#include "kuv/model/wait_cursor.h"

namespace kuv {

namespace {

std::atomic<IViewNotify*> g_viewNotifySink{nullptr};
std::atomic<IColourBar*> g_colourBar{nullptr};
std::atomic<IMainFrameState*> g_mainFrame{nullptr};

}  // namespace

void InstallViewNotifySink(IViewNotify* sink) { g_viewNotifySink.store(sink); }

LRESULT NotifyView(CWnd& view, UINT message, WPARAM wParam, LPARAM lParam) {
  IViewNotify* sink = g_viewNotifySink.load();
  return sink != nullptr ? sink->SendToView(view, message, wParam, lParam) : 0;
}

void UpdateCommandStates(tagDocEditState& state) {
  IViewNotify* sink = g_viewNotifySink.load();
  if (sink != nullptr && state.m_pView != nullptr) sink->UpdateCommandStates(*state.m_pView);
}

void RefreshRulers(tagDocEditState& state, INT kind) {
  IViewNotify* sink = g_viewNotifySink.load();
  if (sink != nullptr && state.m_pView != nullptr) sink->RefreshRulerBars(*state.m_pView, kind);
}

namespace {

// The installed sink when there is a view to refresh, else null.
IViewNotify* SinkFor(const tagDocEditState& state) {
  return state.m_pView != nullptr ? g_viewNotifySink.load() : nullptr;
}

}  // namespace

void UpdateColorListPane(tagDocEditState& state, INT code, INT flag) {
  if (IViewNotify* sink = SinkFor(state)) sink->UpdateColorListPane(*state.m_pView, code, flag);
}

bool HasStitchListDialog(tagDocEditState& state) {
  IViewNotify* sink = SinkFor(state);
  return sink != nullptr && sink->HasStitchListDialog(*state.m_pView);
}

void RefreshStitchListDialog(tagDocEditState& state) {
  if (IViewNotify* sink = SinkFor(state)) sink->RefreshStitchListDialog(*state.m_pView);
}

void EndStitchTool(tagDocEditState& state) {
  if (IViewNotify* sink = SinkFor(state)) sink->EndStitchTool(*state.m_pView);
}

void SetToolCursor(tagDocEditState& state, INT flag) {
  if (IViewNotify* sink = SinkFor(state)) sink->SetToolCursor(*state.m_pView, flag);
}

bool HasObjectColorPane(tagDocEditState& state) {
  IViewNotify* sink = SinkFor(state);
  return sink != nullptr && sink->HasObjectColorPane(*state.m_pView);
}

void RefreshObjectColorList(tagDocEditState& state, bool withWaitCursor, INT fillMode, BYTE noCommand) {
  IViewNotify* sink = SinkFor(state);
  if (sink == nullptr || !sink->HasObjectColorPane(*state.m_pView)) return;
  std::optional<ScopedWaitCursor> wait;
  if (withWaitCursor) wait.emplace();
  sink->RefreshObjectColorList(*state.m_pView, fillMode, noCommand);
}

bool HasStitchAngleWindow(tagDocEditState& state) {
  IViewNotify* sink = SinkFor(state);
  return sink != nullptr && sink->HasStitchAngleWindow(*state.m_pView);
}

void SetStitchAngleRow(tagDocEditState& state, INT row, double angle) {
  if (IViewNotify* sink = SinkFor(state)) sink->SetStitchAngleRow(*state.m_pView, row, angle);
}

void RefreshStitchAngleWindow(tagDocEditState& state) {
  if (IViewNotify* sink = SinkFor(state)) sink->RefreshStitchAngleWindow(*state.m_pView);
}

void RefreshLayerList(tagDocEditState& state) {
  if (IViewNotify* sink = SinkFor(state)) sink->RefreshLayerList(*state.m_pView);
}

void InstallColourBar(IColourBar* bar) { g_colourBar.store(bar); }

bool IsColourBarEntryShown(INT colourNumber) {
  const IColourBar* bar = g_colourBar.load();
  return bar != nullptr && bar->IsEntryShown(colourNumber);
}

void MarkColourUsedInBarEntry(INT colourNumber) {
  IColourBar* bar = g_colourBar.load();
  if (bar != nullptr) bar->MarkEntryUsed(colourNumber);
}

bool HasColourBar() { return g_colourBar.load() != nullptr; }

void RefreshColorBarUsage(tagDocEditState& state) {
  IColourBar* bar = g_colourBar.load();
  if (bar != nullptr) bar->RefreshUsage(state);
}

void InstallMainFrameState(IMainFrameState* frame) { g_mainFrame.store(frame); }

bool IsMainFrameColourFilterOn() {
  const IMainFrameState* frame = g_mainFrame.load();
  return frame != nullptr && frame->IsColourFilterOn();
}

void SetMainFrameCurrentLayer(BYTE layer) {
  IMainFrameState* frame = g_mainFrame.load();
  if (frame != nullptr) frame->SetCurrentLayer(layer);
}

void RefreshViewTool(tagDocEditState& state) {
  if (IViewNotify* sink = SinkFor(state)) sink->RefreshViewTool(*state.m_pView);
}

void ScrollViewByEdgeCode(tagDocEditState& state, INT edgeCode) {
  if (IViewNotify* sink = SinkFor(state)) sink->ScrollViewByEdgeCode(*state.m_pView, edgeCode);
}

void GetStitchCursorSteps(tagDocEditState& state, INT& small, INT& large) {
  IViewNotify* sink = SinkFor(state);
  if (sink == nullptr || !sink->GetStitchCursorSteps(*state.m_pView, small, large)) {
    small = 1;
    large = 10;
  }
}

}  // namespace kuv
