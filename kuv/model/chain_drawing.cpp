#include "kuv/model/chain_drawing.h"

#include <cmath>
#include <memory>
#include <vector>

#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/model/content.h"
#include "kuv/model/design_repaint.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/layers.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/object_queries.h"
#include "kuv/model/sewing_parts.h"
#include "kuv/model/store.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/objects/adjust/link_line.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {

namespace {

INT RoundHalfAway(double v) { return INT(v < 0 ? v - 0.5 : v + 0.5); }

bool IsPicture(const CDrawObject& object) { return object.Kind == INT(ObjectKind::Picture); }

// Hidden objects, objects whose colour the colour filter hides and objects on a hidden layer are not drawn. A
// layer index beyond the table is no layer and hides nothing.
bool IsDrawnVisible(const tagDocEditState& state, CDrawObject& object) {
  if (object.IsObjHidden()) return false;
  if (IsMainFrameColourFilterOn() && state.m_pPickFilterList != nullptr && IsObjectColourShown(state, object) == 0) {
    return false;
  }
  if (const LayerArray* layers = state.m_aLayers; layers != nullptr && object.Layer < layers->GetSize()) {
    const tagLayerInfo* layer = layers->GetAt(object.Layer);
    if (layer != nullptr && layer->bVisible == 0) return false;
  }
  return true;
}

// The grid cells of the repeat preview in drawing order: rows 0 up, then the negative rows; in each row columns 0
// up, then the negative columns. The object's own cell (0, 0) is left out.
std::vector<std::pair<INT, INT>> RepeatCells(const tagRepeatPreview& preview) {
  std::vector<INT> rows;
  std::vector<INT> columns;
  for (INT r = 0; r <= preview.nRows / 2; ++r) rows.push_back(r);
  for (INT r = 1; r <= preview.nRows - preview.nRows / 2 - 1; ++r) rows.push_back(-r);
  for (INT c = 0; c <= preview.nColumns / 2; ++c) columns.push_back(c);
  for (INT c = 1; c <= preview.nColumns - preview.nColumns / 2 - 1; ++c) columns.push_back(-c);
  std::vector<std::pair<INT, INT>> cells;
  cells.reserve(rows.size() * columns.size());
  for (INT r : rows) {
    for (INT c : columns) {
      if (r != 0 || c != 0) cells.emplace_back(c, r);
    }
  }
  return cells;
}

bool PreviewTakesObject(const tagRepeatPreview& preview, CDrawObject& object) {
  return preview.bOnlySelected == 0 || object.IsSelected();
}

bool StitchPreviewApplies(const tagRepeatPreview& preview, CDrawObject& object) {
  return preview.bOn != 0 && preview.bEnabled != 0 && preview.nColumns != 0 && preview.nRows != 0 &&
         PreviewTakesObject(preview, object);
}

void DrawRepeatStitches(tagChainWalk& walk, CDrawObject& object, INT running) {
  tagRepeatPreview& preview = walk.state->m_RepeatPreview;
  if (!StitchPreviewApplies(preview, object)) return;
  preview.bInPreview = 1;
  for (const auto& [c, r] : RepeatCells(preview)) {
    preview.dStitchOffsetX = c * preview.dColumnSpacing * 10.0;
    preview.dStitchOffsetY = r * preview.dRowSpacing * 10.0;
    INT copyRunning = running;
    DrawObjectStitchRun(walk, copyRunning);
  }
  preview.dStitchOffsetX = 0;
  preview.dStitchOffsetY = 0;
  preview.bInPreview = 0;
}

void DrawBranchesOf(CDesignContent& canvas, CDrawObjectNew& node, BYTE drawLeadIn, tagDocEditState& state,
                    INT& running, BYTE skipPictures, INT& seq) {
  if (node.pBranches == nullptr) return;
  for (POSITION pos = node.pBranches->GetHeadPosition(); pos != nullptr;) {
    CDrawObjectNew* branch = node.pBranches->GetNext(pos);
    if (branch == nullptr || branch->pObject == nullptr) continue;
    state.m_PassDrawnBranches[branch->pObject->ObjectNumber] = branch->pObject;
    DrawChainFrom(canvas, branch, drawLeadIn, state, running, skipPictures, 1, seq);
  }
}

std::unique_ptr<CFont> MakeLabelFont() {
  if (g_bShowObjectNumbers == 0) return nullptr;
  LOGFONTW lf = plat::StockFont(DEFAULT_GUI_FONT);
  lf.lfHeight = g_byLabelFontHeight;
  auto font = std::make_unique<CFont>();
  font->CreateFontIndirect(&lf);
  return font;
}

bool IsEmptyBox(const tagsu_dBOX& box) { return box.min.x >= box.max.x && box.min.y >= box.max.y; }

}  // namespace

void DrawObjectChain(CDesignContent& canvas, tagDocEditState& state, BYTE skipPictures) {
  if (canvas.m_pHead == nullptr) return;
  tagRepeatPreview& preview = state.m_RepeatPreview;
  preview.dStitchOffsetX = 0;
  preview.dStitchOffsetY = 0;
  const bool realistic = state.m_bRealisticView != 0;
  if (realistic) {
    const tagsu_dPOINT start = tagDocEditState::GetDesignStartPoint(state, canvas);
    const tagsu_dPOINT end = tagDocEditState::GetDesignEndPoint(state, canvas);
    canvas.m_dCanvasValue = end.y - start.y;
  }
  state.m_bDrawingChain = 1;
  UpdateVisibleWindow(state);
  if (realistic) UpdateRealisticMetrics(state);
  state.m_bPassGdiInUse = 1;
  const double left = state.m_ptScrollOrigin.x * state.m_dZoom;
  const double top = state.m_ptScrollOrigin.y * state.m_dZoom;
  state.m_rcPassClip = RECT{INT(left) - 4, INT(top) - 4, INT(left) + state.m_VisibleWindow.nWidth + 4,
                            INT(top) + state.m_VisibleWindow.nHeight + 4};
  state.m_bPassClipValid = 1;
  state.m_PassDrawnBranches.clear();
  state.m_PassSecondMap.clear();

  INT running = 0;
  INT seq = 0;
  DrawChainFrom(canvas, canvas.m_pHead, 0, state, running, skipPictures, 0, seq);

  if (!state.m_aPassPens.empty()) ReleasePassGdiArrays(state);
  if (realistic) ReleaseRealisticPaintCache(state);
  for (CGdiObject* object : state.m_PassGdiObjects) {
    if (object != nullptr) object->DeleteObject();
    delete object;
  }
  state.m_PassGdiObjects.clear();
  state.m_bPassGdiInUse = 0;
  state.m_PassDrawnBranches.clear();
  state.m_PassSecondMap.clear();
  state.m_bPassClipValid = 0;
  state.m_bDrawingChain = 0;
}

void DrawChainFrom(CDesignContent& canvas, CDrawObjectNew* start, BYTE drawLeadIn, tagDocEditState& state,
                   INT& running, BYTE skipPictures, BYTE inBranch, INT& seq) {
  std::unique_ptr<CFont> font = MakeLabelFont();
  for (CDrawObjectNew* node = start; node != nullptr; node = inBranch != 0 ? nullptr : node->pNext) {
    CDrawObject* object = node->pObject;
    // The main walk reaches branches already drawn through their parent's stitch run.
    if (inBranch == 0 && object != nullptr && state.m_PassDrawnBranches.count(object->ObjectNumber) != 0) continue;
    ++seq;
    if (object == nullptr) continue;
    bool visible = IsDrawnVisible(state, *object);
    // Pictures stay out when they are switched off or when the repaint drew them itself; their branches, if any,
    // are drawn as those of any object that is not drawn.
    if (visible && IsPicture(*object) && (state.m_bShowPictures == 0 || skipPictures != 0)) visible = false;
    if (visible) {
      DrawObjectRepeat(state, *object);
      node->nDrawSeq = seq;
      if (g_bShowObjectNumbers != 0) DrawObjectNumberLabel(state, *object, seq, font.get());
    }
    if (visible && object->HasStitches()) {
      tagChainWalk walk{&state, &canvas, node, drawLeadIn, skipPictures, &seq};
      DrawRepeatStitches(walk, *object, running);
      DrawObjectStitchRun(walk, running);
    } else {
      DrawBranchesOf(canvas, *node, drawLeadIn, state, running, skipPictures, seq);
    }
  }
}

void DrawObjectRepeat(tagDocEditState& state, CDrawObject& object) {
  // The object under edit draws itself.
  if (&object == state.m_pCurObject) return;
  if (state.m_nSelectSubMode == 3 && object.IsSelected()) return;
  if (IsPicture(object)) {
    object.DrawImageContent(state);
    return;
  }
  const tagRepeatPreview& preview = state.m_RepeatPreview;
  if (preview.bOn == 0 || !PreviewTakesObject(preview, object)) {
    object.Draw(state);
    return;
  }
  const INT savedX = state.m_nScrollPosX;
  const INT savedY = state.m_nScrollPosY;
  for (const auto& [c, r] : RepeatCells(preview)) {
    state.m_nScrollPosX = savedX - RoundHalfAway(c * preview.dColumnSpacing * 10.0 * state.m_dZoom);
    state.m_nScrollPosY = savedY - RoundHalfAway(r * preview.dRowSpacing * 10.0 * state.m_dZoom);
    object.Draw(state);
  }
  state.m_nScrollPosX = savedX;
  state.m_nScrollPosY = savedY;
  object.Draw(state);
}

void DrawObjectNumberLabel(tagDocEditState& state, CDrawObject& object, INT number, CFont* font) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  tagsu_dPOINT first;
  tagsu_dPOINT last;
  if (StitchPointList* stitches = object.GetStitchList(); object.HasStitches() && ListCount(stitches) > 0) {
    first = tagsu_dPOINT{stitches->GetHead().x, stitches->GetHead().y};
    last = tagsu_dPOINT{stitches->GetTail().x, stitches->GetTail().y};
  } else if (DesignPointList* points = object.GetOutlineList(); points != nullptr && !points->IsEmpty()) {
    first = points->GetHead();
    last = points->GetTail();
  } else {
    return;
  }
  const POINT offset = BackBufferOffset(state);
  const double zoom = state.m_dZoom;
  const INT px = RoundHalfAway(first.x * zoom) - offset.x;
  const INT py = RoundHalfAway(first.y * zoom) - offset.y;

  CString text;
  text.Format(u"%d", number);
  CFont* oldFont = font != nullptr ? dc->SelectObject(font) : nullptr;
  COLORREF colour = g_crLabelColor;
  if (object.IsSelected()) {
    colour = RGB(255 - GetRValue(colour), 255 - GetGValue(colour), 255 - GetBValue(colour));
  }
  const COLORREF oldColour = dc->SetTextColor(colour);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const CSize size = dc->GetTextExtent(text.GetString(), text.GetLength());

  tagsu_dBOX box{};
  if (const tagsu_dBOX* own = object.GetObjectBox(); own != nullptr) box = *own;
  if (IsEmptyBox(box)) box = object.GetOutlineExtent();
  INT x = px;
  INT y = py;
  if (IsEmptyBox(box)) {
    y = last.y >= first.y ? py + 5 : py - 5 - size.cy;
  } else {
    const INT boxLeft = RoundHalfAway(box.min.x * zoom) - offset.x;
    const INT boxRight = RoundHalfAway(box.max.x * zoom) - offset.x;
    const INT boxTop = RoundHalfAway(box.min.y * zoom) - offset.y;
    const INT boxBottom = RoundHalfAway(box.max.y * zoom) - offset.y;
    if (box.max.y - box.min.y >= box.max.x - box.min.x) {
      x = px - size.cx / 2;
      y = last.y >= first.y ? boxTop - 5 - size.cy : boxBottom + 5;
    } else {
      y = py - size.cy / 2;
      x = last.x >= first.x ? boxLeft - 5 - size.cx : boxRight + 5;
    }
  }
  dc->TextOut(x, y, text);
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColour);
  if (oldFont != nullptr) dc->SelectObject(oldFont);
}

void DrawObjectStitchRun(tagChainWalk& walk, INT& running) {
  tagDocEditState& state = *walk.state;
  CDrawObjectNew& node = *walk.node;
  CDrawObject& object = *node.pObject;

  if (CDrawObject* entry = object.GetEntryLink(); entry != nullptr && entry->HasStitches()) {
    const INT count = ListCount(entry->GetStitchList());
    if (walk.bDrawLeadIn != 0) entry->DrawStitchRange(state, 0, count - 1, running, 1);
    running += count;
  }

  const INT count = ListCount(object.GetStitchList());
  INT previous = -1;
  if (node.pBranches != nullptr) {
    for (POSITION pos = node.pBranches->GetHeadPosition(); pos != nullptr;) {
      CDrawObjectNew* branch = node.pBranches->GetNext(pos);
      if (branch == nullptr || branch->pObject == nullptr) continue;
      state.m_PassDrawnBranches[branch->pObject->ObjectNumber] = branch->pObject;
      if (branch->nInsertIndex != previous) {
        if (previous < 0) {
          object.DrawStitchRange(state, 0, branch->nInsertIndex, running, 0);
          running += branch->nInsertIndex;
        } else {
          // Stitch `previous` was drawn with the part before.
          object.DrawStitchRange(state, previous, branch->nInsertIndex, running - 1, 0);
          running += branch->nInsertIndex - previous;
        }
        previous = branch->nInsertIndex;
      }
      DrawChainFrom(*walk.canvas, branch, 1, state, running, walk.bSkipPictures, 1, *walk.seq);
    }
  }
  const INT from = previous < 0 ? 0 : previous;
  object.DrawStitchRange(state, from, count - 1, previous < 0 ? running : running - 1, 0);
  running += count - from;

  if (CDrawObject* exit = object.GetExitLink(); exit != nullptr && exit->HasStitches()) {
    const INT exitCount = ListCount(exit->GetStitchList());
    exit->DrawStitchRange(state, 0, exitCount - 1, running, 1);
    running += exitCount;
  }
}

void DrawShapeOutlinePreview(CDrawObject& object, tagDocEditState& state) {
  const RepeatViewRecord* record = object.RepeatView;
  CDC* dc = state.m_pCurDC;
  if (record == nullptr || record->On == 0 || record->Kind < 4 || record->Kind > 7 || dc == nullptr) return;
  const DesignPointList* points = object.GetOutlineList();
  if (points == nullptr || points->IsEmpty()) return;
  DesignPointList flat;
  OutlineToPolyline(*points, flat, 0.4, 0);
  if (flat.IsEmpty()) return;
  const bool mirrored = record->Kind >= 6;
  double minX = flat.GetHead().x;
  double maxX = minX;
  for (POSITION pos = flat.GetHeadPosition(); pos != nullptr;) {
    const tagsu_dPOINT& p = flat.GetNext(pos);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  const POINT offset = BackBufferOffset(state);
  bool firstPoint = true;
  for (POSITION pos = flat.GetHeadPosition(); pos != nullptr;) {
    const tagsu_dPOINT& p = flat.GetNext(pos);
    const double x = mirrored ? minX + maxX - p.x : p.x;
    const INT px = RoundHalfAway(x * state.m_dZoom) - offset.x;
    const INT py = RoundHalfAway(p.y * state.m_dZoom) - offset.y;
    if (firstPoint) {
      dc->MoveTo(px, py);
      firstPoint = false;
    } else {
      dc->LineTo(px, py);
    }
  }
}

void ReleasePassGdiArrays(tagDocEditState& state) {
  for (CPen* pen : state.m_aPassPens) {
    if (pen != nullptr) pen->DeleteObject();
    delete pen;
  }
  state.m_aPassPens.clear();
}

void DrawSelectedObjects(CDesignContent& canvas, tagDocEditState& state) {
  for (CDrawObjectNew* node = canvas.m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && node->pObject->IsSelected()) node->pObject->Draw(state);
  }
}

}  // namespace kuv
