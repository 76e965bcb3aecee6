#include "kuv/model/design_repaint.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "kuv/model/chain_drawing.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/realistic/true_view.h"
#include "kuv/model/store.h"
#include "kuv/model/tools/grid_line.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/region.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/wnd.h"

namespace kuv {

namespace {

RECT ClipToClient(const RECT& r, const RECT& c) {
  // An empty (even inverted) result is kept as it is: the buffer is rendered whole anyway.
  return RECT{std::max(r.left, c.left), std::max(r.top, c.top), std::min(r.right, c.right),
              std::min(r.bottom, c.bottom)};
}

bool IsVisiblePicture(CDrawObject& object) {
  return !object.IsObjHidden() && object.Kind == INT(ObjectKind::Picture);
}

// True when a visible picture comes after a visible object that is not a picture.
bool PictureFollowsObject(const CDesignContent& canvas) {
  bool seenObject = false;
  for (CDrawObjectNew* node = canvas.m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || object->IsObjHidden()) continue;
    if (object->Kind != INT(ObjectKind::Picture)) {
      seenObject = true;
    } else if (seenObject) {
      return true;
    }
  }
  return false;
}

// Draws state through the design buffer for the length of one scope: current DC, stitch DC and buffer target.
class BufferTarget {
 public:
  BufferTarget(tagDocEditState& state, CDC* buffer)
      : m_state(state), m_curDc(state.m_pCurDC), m_stitchDc(state.m_pStitchDC), m_backBuffer(state.m_pBackBuffer) {
    state.m_pCurDC = buffer;
    state.m_pStitchDC = buffer;
    state.m_pBackBuffer = buffer;
  }
  ~BufferTarget() {
    m_state.m_pCurDC = m_curDc;
    m_state.m_pStitchDC = m_stitchDc;
    m_state.m_pBackBuffer = m_backBuffer;
  }
  BufferTarget(const BufferTarget&) = delete;
  BufferTarget& operator=(const BufferTarget&) = delete;

 private:
  tagDocEditState& m_state;
  CDC* m_curDc;
  CDC* m_stitchDc;
  CDC* m_backBuffer;
};

void SetCanvasOffsets(tagDocEditState& target, const tagDocEditState& source) {
  target.m_nScrollPosX = g_bNoCanvasOffset != 0 ? 0 : source.m_nRecordedScrollX;
  target.m_nScrollPosY = g_bNoCanvasOffset != 0 ? 0 : source.m_nRecordedScrollY;
  target.m_nObjectScrollX = source.m_nRecordedScrollX;
  target.m_nObjectScrollY = source.m_nRecordedScrollY;
}

void DrawLeadingPictures(tagDocEditState& state, CDesignContent& canvas, CDC* buffer) {
  BufferTarget target(state, buffer);
  SetCanvasOffsets(state, state);
  for (CDrawObjectNew* node = canvas.m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || object->IsObjHidden()) continue;
    if (!IsVisiblePicture(*object)) break;
    object->DrawImageContent(state);
  }
}

// `copyPen` 1 under the objects, 0 (inverting) over them.
void DrawGridInto(tagDocEditState& state, CDC* buffer, BYTE copyPen) {
  CGridLine* grid = state.m_pGridLine;
  if (grid == nullptr) return;
  grid->m_dSpacingX = state.m_dGridSpacingX;
  grid->m_dSpacingY = state.m_dGridSpacingY;
  grid->m_bCopyMode = copyPen;
  BufferTarget target(state, buffer);
  SetCanvasOffsets(state, state);
  DrawGrid(buffer, state, *grid);
}

void RecordScrollPositions(tagDocEditState& state) {
  if (state.m_pView == nullptr) return;
  state.m_nRecordedScrollX = state.m_pView->GetScrollPos(SB_HORZ);
  state.m_nRecordedScrollY = state.m_pView->GetScrollPos(SB_VERT);
}

// Steps shared by the direct and the deferred render: background, realistic preparation, pictures, grid, objects.
void RenderBufferContents(tagDocEditState& state, CDesignContent& canvas) {
  CDC* buffer = canvas.DesignBufferDc();
  const RECT& c = state.m_rcClient;
  buffer->FillSolidRect(c.left, c.top, c.right, c.bottom, state.m_clrBackground);
  state.m_pRenderTarget = buffer;
  RecordScrollPositions(state);

  if (state.m_bRealisticView != 0 && state.m_nRealisticStyle == 0 && state.m_pTrueView != nullptr) {
    CTrueView2& renderer = *state.m_pTrueView;
    if (renderer.m_TileDc.GetSafeHdc() == nullptr) ResetThreadTiles(buffer, renderer, 1);
    renderer.m_nSlotState = 0;
    UpdateTileZoomClass(buffer, renderer, state);
  }

  bool leadingPicturesDone = false;
  if (state.m_bShowGrid != 0 && !(state.m_bPictureOrder != 0 && PictureFollowsObject(canvas))) {
    DrawLeadingPictures(state, canvas, buffer);
    DrawGridInto(state, buffer, 1);
    leadingPicturesDone = true;
  }
  DrawObjectsIntoDesignBuffer(state, canvas, leadingPicturesDone);
  if (state.m_bShowGrid != 0 && !leadingPicturesDone) DrawGridInto(state, buffer, 0);
}

}  // namespace

CDC* CDesignContent::DesignBufferDc() {
  return m_pDesignBufferDc != nullptr ? m_pDesignBufferDc : &m_aSurfaces[kDesignSurface].Dc;
}

void RepaintDesignRect(CRgn* region, tagDocEditState& state, CDesignContent& canvas, const RECT* rect) {
  RECT update = state.m_rcClient;
  if (rect != nullptr) {
    update = ClipToClient(*rect, state.m_rcClient);
  } else if (region != nullptr) {
    RECT box{};
    region->GetRgnBox(&box);
    update = ClipToClient(box, state.m_rcClient);
  }
  const INT outer = canvas.m_bRepainting == 0;
  const INT busyBefore = canvas.m_bLinkRecalcBusy;
  canvas.m_bRepainting = 1;
  state.m_rcUpdate = update;
  RenderDesignBuffer(state, canvas);
  if (!outer) return;
  canvas.m_bRepainting = 0;
  // A link recalculation asked for during the repaint was only noted; carry it out now, once.
  if (busyBefore == 0 && canvas.m_bLinkRecalcBusy != 0) {
    canvas.m_bLinkRecalcBusy = 0;
    RecalcObjectLinks(state, 1, 0);
  }
}

void RepaintDesignRect(tagDocEditState& state, const RECT* rect) {
  if (state.m_pCanvas != nullptr) RepaintDesignRect(nullptr, state, *state.m_pCanvas, rect);
}

void RenderDesignBuffer(tagDocEditState& state, CDesignContent& canvas) {
  if (canvas.m_bDrawEnabled == 0 || state.m_pView == nullptr || state.m_bViewNotReady != 0 ||
      canvas.m_bLinkRecalcBusy != 0) {
    return;
  }
  if (IDeferredRenderView* deferred = state.m_pDeferredView) {
    deferred->m_bRenderOnNextPaint = 1;
    CWnd& window = deferred->RenderWindow();
    window.InvalidateRect(nullptr, FALSE);
    window.UpdateWindow();
    return;
  }
  RenderBufferContents(state, canvas);
  state.m_pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

INT RenderAndComposeOnPaint(tagDocEditState& state, CDesignContent& canvas, CDC& paintDc) {
  IDeferredRenderView* deferred = state.m_pDeferredView;
  if (deferred == nullptr) return 0;
  RenderBufferContents(state, canvas);
  RecordScrollPositions(state);
  CDC* previous = state.m_pCurDC;
  state.m_pCurDC = &paintDc;
  CWnd& window = deferred->RenderWindow();
  POINT cursor{};
  GetCursorPos(&cursor);
  window.ScreenToClient(&cursor);
  paintDc.DPtoLP(&cursor);
  if (state.m_dZoom != 0) {
    state.m_ptCursor.x = cursor.x / state.m_dZoom;
    state.m_ptCursor.y = cursor.y / state.m_dZoom;
  }
  window.GetClientRect(&state.m_rcClient);
  const INT insidePaint = state.m_nInsidePaint;
  state.m_nInsidePaint = 1;
  if (state.m_pCurDC != nullptr) ComposeViewFrame(state, canvas);
  state.m_nInsidePaint = insidePaint;
  state.m_pCurDC = previous;
  return 1;
}

void DrawObjectsIntoDesignBuffer(tagDocEditState& state, CDesignContent& canvas, bool leadingPicturesDone) {
  CDC* buffer = canvas.DesignBufferDc();
  const BYTE skipPictures = leadingPicturesDone ? 1 : 0;
  if (tagDocEditState* drawing = canvas.m_pDrawDoc; drawing != nullptr && drawing != &state) {
    CopyDisplayStateTo(state, *drawing);
    drawing->m_rcUpdate = drawing->m_rcClient;
    SetCanvasOffsets(*drawing, state);
    drawing->m_rcClient = state.m_rcClient;
    std::swap(drawing->m_pDocDefaults, state.m_pDocDefaults);
    CDesignContent* drawingCanvas = drawing->m_pCanvas;
    drawing->m_pCanvas = &canvas;
    {
      BufferTarget target(*drawing, buffer);
      DrawObjectChain(canvas, *drawing, skipPictures);
    }
    drawing->m_pCanvas = drawingCanvas;
    std::swap(drawing->m_pDocDefaults, state.m_pDocDefaults);
    drawing->m_pBackBuffer = nullptr;
    return;
  }
  state.m_rcUpdate = state.m_rcClient;
  SetCanvasOffsets(state, state);
  BufferTarget target(state, buffer);
  DrawObjectChain(canvas, state, skipPictures);
}

void CopyDisplayStateTo(const tagDocEditState& state, tagDocEditState& drawing) {
  drawing.m_aLayers = state.m_aLayers;
  drawing.m_clrBackground = state.m_clrBackground;
  drawing.m_clrObject = state.m_clrObject;
  drawing.m_clrSelected = state.m_clrSelected;
  drawing.m_clrStitchPoint = state.m_clrStitchPoint;
  drawing.m_rcClient = state.m_rcClient;
  drawing.m_rcUpdate = state.m_rcUpdate;
  drawing.m_nScrollPosX = state.m_nScrollPosX;
  drawing.m_nScrollPosY = state.m_nScrollPosY;
  drawing.m_nRecordedScrollX = state.m_nRecordedScrollX;
  drawing.m_nRecordedScrollY = state.m_nRecordedScrollY;
  drawing.m_pRenderTarget = state.m_pRenderTarget;
  drawing.m_dZoom = state.m_dZoom;
  drawing.m_dBaseZoom = state.m_dBaseZoom;
  drawing.m_ptScrollOrigin = state.m_ptScrollOrigin;
  drawing.m_ptViewOrigin = state.m_ptViewOrigin;
  drawing.m_nInputTool = state.m_nInputTool;
  drawing.m_nSelectSubMode = state.m_nSelectSubMode;
  drawing.m_bShowGrid = state.m_bShowGrid;
  drawing.m_bPictureOrder = state.m_bPictureOrder;
  drawing.m_bRealisticView = state.m_bRealisticView;
  drawing.m_nRealisticStyle = state.m_nRealisticStyle;
  drawing.m_pDeferredView = state.m_pDeferredView;
  drawing.ShowStitch = state.ShowStitch;
  drawing.ShowVector = state.ShowVector;
  drawing.m_bShowPictures = state.m_bShowPictures;
  drawing.m_byNeedlePointSize = state.m_byNeedlePointSize;
  drawing.m_bColorDots = state.m_bColorDots;
  drawing.m_nNeedlePointMode = state.m_nNeedlePointMode;
  drawing.m_bShowFuncMarks = state.m_bShowFuncMarks;
  drawing.m_nNeedlePointForm = state.m_nNeedlePointForm;
  drawing.m_bShowPosForm = state.m_bShowPosForm;
  drawing.m_bShowLink = state.m_bShowLink;
  drawing.m_bShowJumps = state.m_bShowJumps;
  drawing.m_bColorOverride = state.m_bColorOverride;
  drawing.m_nOverrideColor = state.m_nOverrideColor;
  drawing.m_RepeatPreview = state.m_RepeatPreview;
  drawing.m_bDrawingCopy = 1;
  drawing.m_pDrawingOwner = const_cast<tagDocEditState*>(&state);
}

void UpdateVisibleWindow(tagDocEditState& state) {
  tagVisibleWindow& w = state.m_VisibleWindow;
  w.dOriginX = state.m_dZoom * state.m_ptScrollOrigin.x;
  w.dOriginY = state.m_dZoom * state.m_ptScrollOrigin.y;
  w.nOriginX = INT(w.dOriginX);
  w.nOriginY = INT(w.dOriginY);
  // Without scrolling the origin is 0; a rounding remainder of up to 2 pixels is kept.
  if (state.m_nRecordedScrollX == 0 && std::abs(w.nOriginX) > 2) w.nOriginX = 0;
  if (state.m_nRecordedScrollY == 0 && std::abs(w.nOriginY) > 2) w.nOriginY = 0;
  const RECT& c = state.m_rcClient;
  w.nWidth = std::abs(c.right - c.left);
  w.nHeight = std::abs(c.bottom - c.top);
  w.nRight = w.nOriginX + w.nWidth;
  w.nBottom = w.nOriginY + w.nHeight;
  w.dRectX = w.dOriginX;
  w.dRectY = w.dOriginY;
  w.rcWindow = RECT{INT(w.dRectX), INT(w.dRectY), INT(w.dRectX + w.nWidth), INT(w.dRectY + w.nHeight)};
}

void UpdateRealisticMetrics(tagDocEditState& state) {
  auto rounded = [](double v) {
    const INT whole = INT(v);
    return v - whole > 0.5 ? whole + 1 : whole;
  };
  state.m_nRealisticOriginX = rounded(state.m_dZoom * state.m_ptScrollOrigin.x);
  state.m_nRealisticOriginY = rounded(state.m_dZoom * state.m_ptScrollOrigin.y);
  state.m_dThreadWidth = std::max(1.0, std::fabs(state.m_dZoom * 8.0));
  state.m_fThreadPenWidth = float(state.m_dThreadWidth);
}

void ReleaseRealisticPaintCache(tagDocEditState& state) { state.m_GradientCache.Clear(); }

}  // namespace kuv
