#include "kuv/operations/design_redraw.h"

#include "kuv/model/chain_drawing.h"
#include "kuv/model/content.h"
#include "kuv/model/editstate.h"

namespace kuv {

void RedrawWithoutRepeat(CDesignContent& canvas, tagDocEditState& state) {
  BYTE& repeat = state.m_RepeatPreview.bOn;
  const BYTE wasOn = repeat;
  repeat = 0;
  DrawObjectChain(canvas, state, 0);
  repeat = wasOn;
}

}  // namespace kuv
