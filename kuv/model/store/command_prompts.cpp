#include "kuv/model/store/command_prompts.h"

#include "kuv/model/editstate.h"
#include "kuv/model/ui_hooks.h"

namespace kuv {

namespace {

constexpr UINT kViewMsgStatus = 216;
constexpr WPARAM kStatusPrompt = 2;
constexpr WPARAM kStatusToolState = 3;

}  // namespace

void SendCommandPrompt(tagDocEditState& state, INT prompt) {
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgStatus, kStatusPrompt, prompt);
}

void SendCommandToolState(tagDocEditState& state, INT toolState) {
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgStatus, kStatusToolState, toolState);
}

}  // namespace kuv
