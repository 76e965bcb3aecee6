// The two routines of the stitch code mapping that work on the whole design.
#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/selection_predicates.h"
#include "kuv/model/sewing_order.h"
#include "kuv/model/sewing_parts.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/undo.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/sewing_neighbours.h"

namespace kuv {

bool RecountStitchesAndFixFirstColor(CDesignContent& canvas, tagDocEditState& state, BYTE withLayers) {
  canvas.m_StitchPts.RemoveAll();
  canvas.CollectStitchesInOrder(canvas.m_pHead, canvas.m_StitchPts, withLayers != 0 ? &state : nullptr, 0);
  if (canvas.m_StitchPts.IsEmpty()) return false;
  tagSTITCH_PT& first = canvas.m_StitchPts.GetHead();
  if (GetStitchFuncCode(&first) != 3) {
    INT number = 0;
    FindFirstStitchedObject(canvas.m_pHead, nullptr, &number);
    const INT colour = canvas.GetColorOfNumber(number) + 1;
    first.color = BYTE(colour > 100 ? 0 : colour);
  }
  return true;
}

void ApplyFunctionCodeAtCurrentStitch(tagDocEditState& state, CDesignContent& canvas,
                                      const FunctionCodeRecordList& records, const BYTE* mode) {
  tagsu_dBOX box;
  box.min = canvas.m_ptCurStitch;
  box.max = canvas.m_ptCurStitch;
  canvas.AccumulateRangeBounds(state.m_nCurStitch - 1, state.m_nCurStitch, box);

  CDrawObject* object = canvas.m_pCurStitchObj;
  if (FindNodeOfObject(canvas.m_pHead, object) != nullptr && object->HasStitches()) {
    object->SaveStitchListCopy();
    switch (canvas.m_nCurStitchPart) {
      case kPartLeadIn:
        if (CDrawObject* in = object->GetEntryLink()) in->ApplyFunctionCodes(state, records, mode);
        break;
      case kPartOwn:
        object->ApplyFunctionCodes(state, records, mode);
        UpdateDesignStitchTotal(state);
        break;
      case kPartLeadOut:
        if (CDrawObject* out = object->GetExitLink()) out->ApplyFunctionCodes(state, records, mode);
        break;
      default:
        break;
    }
    ForwardAttributePass(canvas, canvas.m_pHead, 1);
    RecalcObjectLinks(state, 1, 0);
  }

  const double grow = state.m_dZoom != 0 ? 16.0 / state.m_dZoom : 0.0;
  box.min.x -= grow;
  box.min.y -= grow;
  box.max.x += grow;
  box.max.y += grow;
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->InvalidateBox(state, box, 1);
  RecordSelectionUndo(state.m_pBackUp, state, 3, nullptr);
  OnDesignChanged(kDesignColorsChanged, canvas, state);
}

}  // namespace kuv
