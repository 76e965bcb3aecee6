// The owned members of the editing state: made in one fixed order when the document is initialised and freed in
// another when it is destroyed.
#include "kuv/geometry/points/point_records.h"
#include "kuv/model/content.h"
#include "kuv/model/design_file_info.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_state_objects.h"
#include "kuv/model/editstate.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/parm_release.h"
#include "kuv/model/realistic/true_view.h"
#include "kuv/model/tools/draw_select.h"
#include "kuv/model/tools/grid_line.h"
#include "kuv/model/undo.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/stitch/dispatch/shaded_stitch.h"

namespace kuv {
namespace {

template <class T>
void DeleteAndClear(T*& pointer) {
  delete pointer;
  pointer = nullptr;
}

}  // namespace

INT tagDocEditState::CreateMembers(tagDocEditState* state) {
  if (state == nullptr) return 0;
  state->m_pFrameRect = new CDrawBRect;
  state->m_pFrameRect->SetObjHidden(true);
  state->m_pSelectTool = new CDrawSelect;
  state->m_pCanvas = new CDesignContent;
  CDesignContent::RegisterClipboardAndInit(state->m_pCanvas, state);
  state->m_pBackUp = new CEditBackUp;
  state->m_pEditObjList = new CEditObjList;
  state->m_pEditTypeExch = new CEditTypeExch;
  state->m_pTrueViewColors = new tagTrueViewColorList;
  state->m_pTrueView = new CTrueView2;
  state->m_pStitchShader = new tagStitchShader;
  InitStitchShader(*state->m_pStitchShader);
  FillTrueViewAngleTables(*state->m_pTrueView);
  state->m_pGridLine = new CGridLine;
  ResetGrid(*state->m_pGridLine);
  state->m_pGridLine->m_bVisible = 1;
  state->m_pColorSelPals = std::make_unique<ColorSelPalList>(10);
  state->m_pSequinSchemes = std::make_unique<SequinSchemeList>(10);
  state->m_pRhinestoneSchemes = std::make_unique<RhinestoneSchemeList>(10);
  state->m_pCustomShape1 = std::make_unique<tagCustomShapeEx>();
  state->m_pCustomShape2 = std::make_unique<tagCustomShapeExLong>();
  state->m_pCustomShape3 = std::make_unique<tagCustomShape>();
  state->m_pCustomShape4 = std::make_unique<tagCustomValueList>();
  state->m_pObjectSchemes = std::make_unique<ObjectSchemeList>(10);
  state->m_pParmTable = std::make_unique<tagSequinFormTable>();
  state->m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  state->m_pCurParmSet = new tagStitchParmSet;
  ClearStitchParmSet(*state->m_pCurParmSet);
  state->m_pCurObject = nullptr;
  state->m_nCurStitch = 0;
  state->m_nAnchorStitch = 0;
  return 1;
}

void tagDocEditState::ReleaseMembers(tagDocEditState* state) {
  if (state == nullptr) return;
  // A current object that is already in the object list belongs to the list.
  FreeEditStateObjects(*state);
  ClearStitchPenCache(*state);
  DeleteAndClear(state->m_pSelectTool);
  DeleteAndClear(state->m_pFrameRect);
  if (state->m_pCanvas != nullptr) {
    state->m_pCanvas->Shutdown();
    DeleteAndClear(state->m_pCanvas);
  }
  state->m_pObjects = nullptr;
  state->m_pCanvasGuide = nullptr;
  state->m_pStitchPts = nullptr;
  DeleteAndClear(state->m_pBackUp);
  DeleteAndClear(state->m_pEditObjList);
  DeleteAndClear(state->m_pEditTypeExch);
  if (state->m_pTrueViewColors != nullptr) state->m_pTrueViewColors->m_Colors.RemoveAll();
  DeleteAndClear(state->m_pTrueViewColors);
  if (state->m_pTrueView != nullptr) FreeThreadTiles(*state->m_pTrueView, 1);
  DeleteAndClear(state->m_pTrueView);
  if (state->m_pStitchShader != nullptr) ReleaseStitchShader(*state->m_pStitchShader);
  DeleteAndClear(state->m_pStitchShader);
  for (auto& [key, block] : state->m_mapOwnedBlocks) delete[] block;
  std::unordered_map<UINT, BYTE*>().swap(state->m_mapOwnedBlocks);
  DeleteAndClear(state->m_pGridLine);
  state->m_pColorSelPals.reset();
  state->m_pSequinSchemes.reset();
  state->m_pRhinestoneSchemes.reset();
  state->m_pCustomShape1.reset();
  state->m_pCustomShape2.reset();
  state->m_pCustomShape3.reset();
  state->m_pCustomShape4.reset();
  state->m_pObjectSchemes.reset();
  state->m_pParmTable.reset();
  if (state->m_pDocDefaults != nullptr && state->m_pDocDefaults->m_nInitialized != 0) {
    FreeDefaultParmSets(state->m_pDocDefaults.get());
  }
  state->m_pDocDefaults.reset();
  if (state->m_pCurParmSet != nullptr) FreeKindRecordData(state->m_pCurParmSet);
  DeleteAndClear(state->m_pCurParmSet);
  DeleteAndClear(state->m_pFileInfo);
}

}  // namespace kuv
