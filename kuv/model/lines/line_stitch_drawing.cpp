#include "kuv/model/lines/line_stitch_drawing.h"

#include <cmath>
#include <memory>
#include <vector>

#include "kuv/geometry/points/view_box_tests.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/content.h"
#include "kuv/model/drawing/stitch_point_marks.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/layers.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_stitch_pens.h"
#include "kuv/model/lines/quilting_head_pattern.h"
#include "kuv/model/lines/line_sequin_forms.h"
#include "kuv/model/lines/line_stitch_simulation.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/store.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {

namespace {

constexpr INT kStitchEditing = 10;
constexpr INT kDragging = 2;
constexpr BYTE kQuilting = 1;

// Draws with `dc` as the stitch and line DC of the editing state for the scope, restoring the DC's pen, raster
// operation and background mode and the state's DCs afterwards.
class StitchDcScope {
 public:
  StitchDcScope(tagDocEditState& ctx, CDC& dc, int rop)
      : ctx_(ctx), dc_(dc), lineDc_(ctx.m_pLineDC), stitchDc_(ctx.m_pStitchDC) {
    ctx.m_pLineDC = &dc;
    ctx.m_pStitchDC = &dc;
    oldRop_ = dc.SetROP2(rop);
    oldBkMode_ = dc.SetBkMode(TRANSPARENT);
  }
  StitchDcScope(const StitchDcScope&) = delete;
  StitchDcScope& operator=(const StitchDcScope&) = delete;
  ~StitchDcScope() {
    if (selected_) dc_.SelectObject(oldPen_);
    dc_.SetROP2(oldRop_);
    dc_.SetBkMode(oldBkMode_);
    ctx_.m_pLineDC = lineDc_;
    ctx_.m_pStitchDC = stitchDc_;
  }

  // Selects a pen; an owned one (not cached) replaces the previous owned pen.
  void Select(CPen* pen, std::unique_ptr<CPen> owned = nullptr) {
    CPen* previous = dc_.SelectObject(pen);
    if (!selected_) {
      oldPen_ = previous;
      selected_ = true;
    }
    owned_ = std::move(owned);
  }

 private:
  tagDocEditState& ctx_;
  CDC& dc_;
  CDC* lineDc_;
  CDC* stitchDc_;
  int oldRop_ = 0;
  int oldBkMode_ = 0;
  bool selected_ = false;
  CPen* oldPen_ = nullptr;
  std::unique_ptr<CPen> owned_;
};

CDC* TargetDc(tagDocEditState& ctx) { return ctx.m_pStitchDC != nullptr ? ctx.m_pStitchDC : ctx.m_pCurDC; }

// The colour of the owner's layer; 0 for none.
COLORREF LayerColour(const tagDocEditState& ctx, const CDrawObject& owner) {
  if (ctx.m_aLayers == nullptr || owner.Layer >= ctx.m_aLayers->GetSize()) return 0;
  const tagLayerInfo* layer = ctx.m_aLayers->GetAt(owner.Layer);
  return layer != nullptr ? layer->crColor : 0;
}

bool IsStitchDrag(const tagDocEditState& ctx) {
  return ctx.m_nSelectSubMode == kStitchEditing && ctx.m_nDragState == kDragging;
}

tagSTITCH_PT Offset(const tagSTITCH_PT& s, const tagDocEditState& ctx) {
  tagSTITCH_PT moved = s;
  moved.x += ctx.m_nPointOffsetX;
  moved.y += ctx.m_nPointOffsetY;
  return moved;
}

// The positions of the range: first to last index, stopping where the list ends.
std::vector<POSITION> RangePositions(const StitchPointList& list, INT first, INT last) {
  std::vector<POSITION> positions;
  if (first < 0) first = 0;
  POSITION p = first < list.GetCount() ? list.FindIndex(first) : nullptr;
  for (INT i = first; i <= last && p != nullptr; ++i) {
    positions.push_back(p);
    list.GetNext(p);
  }
  return positions;
}

// The segment pens of one drawing: replaced only when an attribute of the segment changes.
class SegmentPens {
 public:
  SegmentPens(tagLineObjData& data, tagDocEditState& ctx, StitchDcScope& scope, INT colour, bool useCache)
      : data_(data), ctx_(ctx), scope_(scope), colour_(colour) {
    const COLORREF layer = data.m_pOwner != nullptr ? LayerColour(ctx, *data.m_pOwner) : 0;
    if (layer != 0) {
      layerPen_ = true;
      SelectOwned(std::make_unique<CPen>(PS_SOLID, 1, layer));
      return;
    }
    if (useCache && ctx.m_bUsePenCache) {
      CPen*& cached = ctx.m_PenCache[colour];
      if (cached == nullptr) {
        cached = new CPen();
        MakeStitchPen(colour, data, ctx, cached, 0, 0, 1, 0);
      }
      scope.Select(cached);
      return;
    }
    auto pen = std::make_unique<CPen>();
    MakeStitchPen(colour, data, ctx, pen.get(), 0, 0, 1, 0);
    SelectOwned(std::move(pen));
  }

  INT& Colour() { return colour_; }

  // Brings the pen in line with a segment's attributes.
  void Use(BYTE dotted, INT sewn, BYTE selected) {
    if (layerPen_) return;
    if (colour_ == penColour_ && dotted == dotted_ && sewn == sewn_ && selected == selected_) return;
    penColour_ = colour_;
    dotted_ = dotted;
    sewn_ = sewn;
    selected_ = selected;
    auto pen = std::make_unique<CPen>();
    if (ctx_.m_bColorOverride) {
      MakeIndexColourPen(colour_, ctx_, pen.get(), dotted);
    } else {
      MakeStitchPen(colour_, data_, ctx_, pen.get(), dotted, 0, sewn, selected);
    }
    SelectOwned(std::move(pen));
  }

 private:
  void SelectOwned(std::unique_ptr<CPen> pen) {
    CPen* raw = pen.get();
    scope_.Select(raw, std::move(pen));
  }

  tagLineObjData& data_;
  tagDocEditState& ctx_;
  StitchDcScope& scope_;
  INT colour_;
  bool layerPen_ = false;
  // The attributes of the pen selected first: the pen rule's not inverted, sewn, not selected.
  INT penColour_ = colour_;
  BYTE dotted_ = 0;
  INT sewn_ = 1;
  BYTE selected_ = 0;
};

// The segment from a to b (both moved by the point offset) with the pens, sewn state and jump rules of the normal
// display; `k` counts the segments from 1.
void DrawRangeSegment(tagDocEditState& ctx, SegmentPens& pens, const tagSTITCH_PT& a, const tagSTITCH_PT& b,
                      INT running, INT k, bool wholeSelected, bool drawLines) {
  BYTE dotted = 0, marked = 0;
  if (!ctx.m_bColorOverride) {
    GetSegmentStyle(a, dotted, b, pens.Colour(), marked);
  } else {
    INT ignored = 0;
    GetSegmentStyle(a, dotted, b, ignored, marked);
  }
  const INT sewn = running + k < ctx.m_nSimPos ? 1 : 0;
  const BYTE selected = wholeSelected || marked ? 1 : 0;
  pens.Use(dotted, sewn, selected);
  if (!drawLines || !ctx.ShowStitch) return;
  if (marked && IsStitchDrag(ctx)) return;
  if (!ctx.m_bShowJumps && (IsPlainJump(a) || IsPlainJump(b))) return;
  DrawStitchSegment(Offset(a, ctx), ctx, Offset(b, ctx));
}

INT FirstOrLastStitchedNumber(const CDesignContent& canvas, bool last) {
  for (CDrawObjectNew* node = last ? canvas.m_pTail : canvas.m_pHead; node != nullptr;
       node = last ? node->pPrev : node->pNext) {
    if (node->pObject != nullptr && node->pObject->HasStitches()) return node->pObject->ObjectNumber;
  }
  return 0;
}

void DrawNeedlePoints(tagLineObjData& data, tagDocEditState& ctx, const std::vector<POSITION>& range, INT running) {
  if (!ctx.m_bShowPosForm || ctx.m_bRealisticView) return;
  const INT style = NeedlePointStyle(ctx.m_dZoom, ctx.m_dBaseZoom, ctx.m_nNeedlePointForm);
  const BYTE highlighted = data.m_pOwner->IsSelected() ? 1 : 0;
  INT number = running;
  for (POSITION p : range) {
    const tagSTITCH_PT& s = data.m_StitchList.GetAt(p);
    ++number;
    if (!ctx.m_bShowJumps && IsPlainJump(s)) continue;
    if (s.mark == 1 && IsStitchDrag(ctx)) continue;
    DrawNeedlePointMark(nullptr, 0, ctx, s, highlighted, number, style);
  }
}

// Step 8 of the drawing: the decoration forms, then the function-code marks of the decorated stitches.
void DrawDecorations(tagLineObjData& data, tagDocEditState& ctx, const std::vector<POSITION>& range, INT running) {
  if (ctx.m_pCanvas == nullptr || !ctx.m_pCanvas->m_bDrawStitchForms || range.empty()) return;
  DrawLineSequinForms(ctx, data, range.front(), range.back(), running, 0);
  DrawNumberedSequinOverlays(data, ctx, range.front(), range.back());
  data.m_bDisplayDirty = 0;
  if (!data.m_bHighlightStitches) {
    data.m_MarkStitchList.RemoveAll();
    for (POSITION p : range) {
      const tagSTITCH_PT& s = data.m_StitchList.GetAt(p);
      if (s.mark == 1 && IsStitchDrag(ctx)) continue;
      if (IsDecoratedStitch(s)) data.m_MarkStitchList.AddTail(s);
    }
  }
  if (ctx.m_bShowFuncMarks) DrawLineNeedlePoints(data, ctx);
}

// The normal display, or with `linesOff` the needle-point display.
void DrawNormalDisplay(tagLineObjData& data, tagDocEditState& ctx, CDC& dc, INT first, INT last, INT running,
                       BYTE link, bool linesOff) {
  CDrawObject& owner = *data.m_pOwner;
  const INT count = INT(data.m_StitchList.GetCount());
  if (data.m_nFirstStitchNo < 0 || data.m_nFirstStitchNo > count) data.m_nFirstStitchNo = 0;
  if (data.m_nLastStitchNo < 0 || data.m_nLastStitchNo > count) data.m_nLastStitchNo = count;
  const INT colour = ctx.m_bColorOverride ? ctx.m_nOverrideColor - 1 : data.m_Parm.m_nObjAttr3;
  ++ctx.m_nRepaintCount;
  StitchDcScope scope(ctx, dc, R2_COPYPEN);
  SegmentPens pens(data, ctx, scope, colour, !link);
  const bool wholeSelected = ctx.m_nInputTool == -1 && ctx.m_nSelectSubMode != 3 && owner.IsSelected();
  const std::vector<POSITION> range = RangePositions(data.m_StitchList, first, last);
  for (size_t i = 1; i < range.size(); ++i) {
    DrawRangeSegment(ctx, pens, data.m_StitchList.GetAt(range[i - 1]), data.m_StitchList.GetAt(range[i]), running,
                     INT(i), wholeSelected, !linesOff);
  }
  DrawNeedlePoints(data, ctx, range, running);
  tagSTITCH_PT start, end;
  bool isFirst = false, isLast = false;
  if (!linesOff && owner.GetObjType() == 0 && ctx.ShowStitch && !range.empty() &&
      GetLinkEnds(data, ctx, start, end, isFirst, isLast)) {
    if (range.front() == data.m_StitchList.GetHeadPosition() && !isFirst) {
      DrawRangeSegment(ctx, pens, start, data.m_StitchList.GetAt(range.front()), running, 0, wholeSelected, true);
    }
    if (range.back() == data.m_StitchList.GetTailPosition() && !isLast) {
      DrawRangeSegment(ctx, pens, data.m_StitchList.GetAt(range.back()), end, running, INT(range.size()),
                       wholeSelected, true);
    }
  }
  DrawDecorations(data, ctx, range, running);
}

// The playback display: the range narrowed to the playback window (or the stored node range).
void DrawPlaybackDisplay(tagLineObjData& data, tagDocEditState& ctx, CDC& dc, INT first, INT last, INT running) {
  CDrawObject& owner = *data.m_pOwner;
  std::vector<POSITION> range;
  if (data.m_bUseNodeRange) {
    if (data.m_pRangeFirst == nullptr || data.m_pRangeLast == nullptr) return;
    for (POSITION p = data.m_pRangeFirst; p != nullptr;) {
      range.push_back(p);
      if (p == data.m_pRangeLast) break;
      data.m_StitchList.GetNext(p);
    }
  } else {
    // Design-wide numbers of the range: running + 1 for its first stitch.
    const INT firstNo = running + 1;
    const INT lastNo = running + 1 + (last - first);
    if (lastNo < ctx.m_nPlaybackStart || firstNo >= ctx.m_nPlaybackEnd) return;
    const INT from = std::max(firstNo, ctx.m_nPlaybackStart);
    const INT to = ctx.m_nPlaybackPos >= firstNo && ctx.m_nPlaybackPos <= lastNo ? ctx.m_nPlaybackPos : lastNo;
    range = RangePositions(data.m_StitchList, first + (from - firstNo), first + (to - firstNo));
    running += from - firstNo;
  }
  StitchDcScope scope(ctx, dc, R2_COPYPEN);
  const INT colour = ctx.m_bColorOverride ? ctx.m_nOverrideColor - 1 : data.m_Parm.m_nObjAttr3;
  SegmentPens pens(data, ctx, scope, colour, false);
  const bool wholeSelected = ctx.m_nInputTool == -1 && owner.IsSelected();
  const bool drawLines = ctx.ShowStitch && (owner.GetObjType() == 0 || ctx.m_bShowLink);
  for (size_t i = 1; i < range.size(); ++i) {
    DrawRangeSegment(ctx, pens, data.m_StitchList.GetAt(range[i - 1]), data.m_StitchList.GetAt(range[i]), running,
                     INT(i), wholeSelected, drawLines);
  }
}

// Glyph strokes for a code: a frame with one tick per set bit, so that every code has its own mark.
std::vector<INT> CodeGlyph(int code) {
  std::vector<INT> strokes = {-4, -4, 4, 4, -4, -4, 4, -4, 4, 4, -4, 4, -4, -4};
  for (int bit = 0; bit < 7; ++bit) {
    if ((code >> bit) & 1) {
      const INT x = -3 + bit;
      strokes.insert(strokes.end(), {-1, -1, x, -4, x, 4});
    }
  }
  strokes.insert(strokes.end(), {-2, -2});
  return strokes;
}

constexpr int kKindGlyphBase = 64;  // kind glyphs apart from function-code glyphs

}  // namespace

void DrawLineStitchesFull(tagLineObjData& data, tagDocEditState& ctx, const INT* first, const INT* last,
                          const INT* running, BYTE link) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || owner->IsObjHidden() || !owner->HasStitches()) return;
  if (owner->GetObjType() == 0 && !ctx.m_bShowLink) return;
  if (data.m_StitchList.IsEmpty() || first == nullptr || last == nullptr || running == nullptr) return;
  const tagsu_dPOINT box[2] = {data.m_StitchExtent.min, data.m_StitchExtent.max};
  // The head's copies reach beyond the object's own extent.
  if (QuiltingHeadInUse(ctx) == nullptr && !IsScaledRectInView(box, ctx)) return;
  CDC* dc = TargetDc(ctx);
  if (dc == nullptr) return;
  if (ctx.ShowStitch && ctx.m_bPlayback) {
    DrawPlaybackDisplay(data, ctx, *dc, *first, *last, *running);
  } else if (ctx.ShowStitch && ctx.m_bRealisticView) {
    DrawSimulatedDisplay(data, ctx, *dc, *first, *last, *running);
  } else {
    DrawNormalDisplay(data, ctx, *dc, *first, *last, *running, link, !ctx.ShowStitch && ctx.m_bShowPosForm);
  }
}

void DrawLineStitches(tagLineObjData& data, tagDocEditState& ctx, const tagsu_dPOINT* offset) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || !owner->HasStitches() || data.m_StitchList.IsEmpty()) return;
  if (ctx.m_bRealisticView || ctx.m_bPlayback) return;
  CDC* dc = TargetDc(ctx);
  if (dc == nullptr) return;
  StitchDcScope scope(ctx, *dc, R2_NOTXORPEN);
  INT colour = data.m_Parm.m_nObjAttr3;
  INT penColour = colour;
  BYTE penDotted = 0, penSelected = 0;
  auto select = [&](bool force) {
    auto pen = std::make_unique<CPen>();
    MakeStitchPen(colour, data, ctx, pen.get(), penDotted, 1, 1, penSelected);
    CPen* raw = pen.get();
    scope.Select(raw, std::move(pen));
    penColour = colour;
    (void)force;
  };
  select(true);
  auto moved = [&](const tagSTITCH_PT& s) {
    tagSTITCH_PT m = Offset(s, ctx);
    if (offset != nullptr && s.mark == 1) {
      m.x += offset->x;
      m.y += offset->y;
    }
    return m;
  };
  auto segment = [&](const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
    BYTE dotted = 0, selected = 0;
    GetInvertedSegmentStyle(data, ctx, a, dotted, b, colour, selected);
    if (colour != penColour || dotted != penDotted || selected != penSelected) {
      penDotted = dotted;
      penSelected = selected;
      select(false);
    }
    DrawStitchSegment(moved(a), ctx, moved(b));
  };
  const StitchPointList& list = data.m_StitchList;
  for (POSITION p = list.GetHeadPosition(); p != nullptr;) {
    const POSITION at = p;
    const tagSTITCH_PT& s = list.GetNext(p);
    if (s.mark != 1) continue;
    POSITION before = at;
    list.GetPrev(before);
    segment(before != nullptr ? list.GetAt(before) : list.GetHead(), s);
    const tagSTITCH_PT& next = p != nullptr ? list.GetAt(p) : list.GetTail();
    if (next.mark != 1 || p == nullptr) segment(s, next);
  }
}

void DrawLineNeedlePoints(tagLineObjData& data, tagDocEditState& ctx) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || ctx.AppMode == kQuilting || data.m_MarkStitchList.IsEmpty() || ctx.m_bPlayback ||
      !ctx.m_bShowFuncMarks) {
    return;
  }
  const tagsu_dPOINT box[2] = {data.m_StitchExtent.min, data.m_StitchExtent.max};
  if (!IsScaledRectInView(box, ctx)) return;
  const BYTE highlighted = owner->IsSelected() ? 1 : 0;
  for (const tagSTITCH_PT& s : data.m_MarkStitchList) {
    tagsu_dPOINT at;
    at.x = s.x;
    at.y = s.y;
    switch (const int kind = GetStitchKindCode(&s)) {
      case 2: DrawOctagonMark(at, ctx, highlighted); break;
      case 4:
      case 5: {
        const std::vector<INT> glyph = CodeGlyph(kKindGlyphBase + kind);
        DrawGlyphAtPoint(ctx, at, glyph, highlighted);
        break;
      }
      case 12: DrawCornerMark(ctx, highlighted, at); break;
      default: break;
    }
    const int func = GetStitchFuncCode(&s);
    if (func == 3 || func == 9 || func == 15 || (func >= 20 && func <= 33)) {
      const std::vector<INT> glyph = CodeGlyph(func);
      DrawGlyphAtPoint(ctx, at, glyph, highlighted);
    }
  }
}

bool GetLinkEnds(tagLineObjData& data, tagDocEditState& ctx, tagSTITCH_PT& start, tagSTITCH_PT& end, bool& isFirst,
                 bool& isLast) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr) return false;
  if (const tagsu_dPOINT* p = owner->GetLinkStart(); p != nullptr) {
    start = StitchPointAt(p->x, p->y);
  }
  if (const tagsu_dPOINT* p = owner->GetLinkEnd(); p != nullptr) {
    end = StitchPointAt(p->x, p->y);
  }
  CDrawObject* host = owner->GetLinkHost();
  if (host != nullptr && ctx.m_pCanvas != nullptr) {
    if (owner->IsEntryLink()) {
      isFirst = host->ObjectNumber == FirstOrLastStitchedNumber(*ctx.m_pCanvas, false);
    } else {
      isLast = host->ObjectNumber == FirstOrLastStitchedNumber(*ctx.m_pCanvas, true);
    }
  }
  return true;
}

}  // namespace kuv
