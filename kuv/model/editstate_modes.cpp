#include "kuv/model/editstate.h"

namespace kuv {
namespace {

bool IsCopyOrTransformMode(INT mode) { return mode == 2 || (mode >= 4 && mode <= 8); }

}  // namespace

INT tagDocEditState::CanEnterMode(const tagDocEditState& state, INT mode) {
  if (state.m_nModeCheck == 0) return 1;
  if (state.m_nSelectSubMode == 0 && mode == 1) return 0;
  if (IsCopyOrTransformMode(state.m_nSelectSubMode) && IsCopyOrTransformMode(mode)) return 0;
  return 1;
}

}  // namespace kuv
