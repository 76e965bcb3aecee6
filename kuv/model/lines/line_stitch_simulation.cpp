#include "kuv/model/lines/line_stitch_simulation.h"

#include <cmath>
#include <memory>

#include "kuv/model/content.h"
#include "kuv/model/design_stitch_numbers.h"
#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/sequin_pictures.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/layers.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_colors.h"
#include "kuv/model/lines/line_sequin_forms.h"
#include "kuv/model/lines/line_stitch_pens.h"
#include "kuv/model/lines/quilting_head_pattern.h"
#include "kuv/model/parm/quilt_machine_parm.h"
#include "kuv/model/realistic/realistic_stitch.h"
#include "kuv/stitch/dispatch/shaded_stitch.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {

namespace {

constexpr BYTE kQuilting = 1;
constexpr INT kUnsewnColour = -100;
constexpr BYTE kPixelThreads = 2;

bool IsNormal(const tagSTITCH_PT& s) { return s.subCode == 0 || s.subCode == 2; }
// A stitch that carries no thread to the next normal stitch.
bool EndsThread(const tagSTITCH_PT& s) { return s.funcCode == 1 || s.kind == 5 || s.kind == 6; }

// The jump rule over a sequence of stitches: Feed each stitch in order; it calls draw(from, to) for every
// segment of thread.
class ThreadWalk {
 public:
  ThreadWalk(INT limit, INT counter) : limit_(limit), counter_(counter) {}

  // Starts at `start` (the stitch thread would come from).
  void StartAt(const tagSTITCH_PT& start) {
    previous_ = start;
    started_ = true;
  }
  bool Started() const { return started_; }

  template <class Form, class Draw>
  void Feed(const tagSTITCH_PT& c, Form&& onFormStitch, Draw&& draw) {
    if (!IsNormal(c)) {
      if (c.kind == 2) {
        onFormStitch(c);
        counter_ = limit_;
      } else {
        ++counter_;
      }
      if (EndsThread(c)) {
        previous_ = c;
        counter_ = limit_;
      }
      return;  // a run of jumps is passed over
    }
    if (counter_ < limit_) draw(previous_, c);
    previous_ = c;
    counter_ = EndsThread(c) ? limit_ : 0;
  }

 private:
  INT limit_;
  INT counter_;
  tagSTITCH_PT previous_;
  bool started_ = false;
};

COLORREF LayerColour(const tagDocEditState& ctx, const CDrawObject& owner) {
  if (ctx.m_aLayers == nullptr || owner.Layer >= ctx.m_aLayers->GetSize()) return 0;
  const tagLayerInfo* layer = ctx.m_aLayers->GetAt(owner.Layer);
  return layer != nullptr ? layer->crColor : 0;
}

tagSTITCH_PT Offset(const tagSTITCH_PT& s, const tagDocEditState& ctx) {
  tagSTITCH_PT moved = s;
  moved.x += ctx.m_nPointOffsetX;
  moved.y += ctx.m_nPointOffsetY;
  return moved;
}

}  // namespace

INT SimulationJumpLimit(const tagDocEditState& ctx) {
  if (ctx.AppMode == kQuilting || !ctx.m_pDocDefaults) return 1;
  return ctx.m_pDocDefaults->m_nJumpLimit;
}

void DrawSimulatedDisplay(tagLineObjData& data, tagDocEditState& ctx, CDC& dc, INT first, INT last, INT running) {
  CDrawObject* owner = data.m_pOwner;
  StitchPointList& list = data.m_StitchList;
  if (owner == nullptr || list.IsEmpty() || ctx.m_pCurDC == nullptr) return;
  if (first < 0) first = 0;
  POSITION begin = first < list.GetCount() ? list.FindIndex(first) : nullptr;
  if (begin == nullptr) return;
  POSITION end = begin;
  for (INT i = first; i < last && end != nullptr; ++i) {
    POSITION next = end;
    list.GetNext(next);
    if (next == nullptr) break;
    end = next;
  }
  const INT limit = SimulationJumpLimit(ctx);
  INT colour = GetColorAtStitch(data, begin);
  const COLORREF layer = LayerColour(ctx, *owner);
  const COLORREF penColour = layer != 0 ? layer : GetThreadColor(ctx, colour);
  CDC* const oldStitchDc = ctx.m_pStitchDC;
  CDC* const oldLineDc = ctx.m_pLineDC;
  ctx.m_pStitchDC = &dc;
  ctx.m_pLineDC = &dc;
  CPen pen(PS_SOLID, 1, penColour);
  CPen* oldPen = dc.SelectObject(&pen);
  const int oldBkMode = dc.SetBkMode(TRANSPARENT);
  std::unique_ptr<CPen> grey;
  if (ctx.m_bShowFuncMarks) {
    grey = std::make_unique<CPen>(PS_SOLID, 1, SequinGreyPenColour(ctx));
    if (ctx.m_pCanvas != nullptr && ctx.m_pCanvas->m_bDrawStitchForms) {
      DrawNumberedSequinOverlays(data, ctx, begin, end);
    }
  }
  const tagQuiltMachineParm* head = QuiltingHeadInUse(ctx);
  const double repeat = ctx.m_pCanvas != nullptr ? ctx.m_pCanvas->m_dRepeatDistance : 0.0;
  const bool pixels = ctx.m_nRealisticStyle == kPixelThreads && ctx.m_pStitchShader != nullptr;
  const COLORREF* threadShades = pixels ? GetStitchShadeRamp(ctx, colour) : nullptr;
  const COLORREF* unsewnShades = pixels ? GetStitchShadeRamp(ctx, kUnsewnColour) : nullptr;
  SequinFormCache cache;
  INT number = running;
  auto drawSegment = [&](const tagSTITCH_PT& p, const tagSTITCH_PT& c) {
    if (head != nullptr) {
      DrawQuiltingHeadSegment(ctx, *head, repeat, Offset(p, ctx), Offset(c, ctx));
      return;
    }
    if (p.kind == 3 && grey) DrawStitchSequinForms(ctx, data, p, number - 1, cache, *grey);
    POINT a, b;
    DesignPointToScreenTruncRound(Offset(p, ctx), ctx, a);
    DesignPointToScreenTruncRound(Offset(c, ctx), ctx, b);
    const bool unsewn = ctx.m_bShowFuncMarks && ctx.m_nSimPos < number;
    if (pixels) {
      ViewDrawThreadPixels(a, b, ctx, unsewn ? unsewnShades : threadShades);
    } else {
      ViewDrawRealisticStitch(ctx, a, b, unsewn ? kUnsewnColour : colour);
    }
    if (c.kind == 3 && grey) DrawStitchSequinForms(ctx, data, c, number, cache, *grey);
  };
  auto formStitch = [&](const tagSTITCH_PT& s) { DrawNumberedSequinImage(ctx, Offset(s, ctx)); };
  auto sequinImages = [&](const tagSTITCH_PT& s) {
    if (s.kind == 3 && !ctx.m_bShowFuncMarks) DrawMaskedSequinImages(ctx, Offset(s, ctx));
  };

  tagSTITCH_PT before;
  INT jumps = 0;
  const bool fromBefore = FindPrecedingSewnStitch(ctx, *owner, begin, before, jumps) && !EndsThread(before);
  ThreadWalk walk(limit, fromBefore ? jumps : 0);
  POSITION p = begin;
  if (fromBefore) {
    walk.StartAt(before);
  } else {
    // Up to and including the range's first normal stitch, which becomes the start.
    bool reachedEnd = false;
    while (p != nullptr) {
      const POSITION at = p;
      const tagSTITCH_PT& s = list.GetNext(p);
      ++number;
      if (s.kind == 2) formStitch(s);
      sequinImages(s);
      reachedEnd = at == end;
      if (IsNormal(s) || reachedEnd) {
        walk.StartAt(s);
        break;
      }
    }
    // The head draws even a range that the start used up, from its first stitch.
    if (reachedEnd) p = head != nullptr && head->m_byRowCount > 0 ? begin : nullptr;
  }
  for (; p != nullptr;) {
    const POSITION at = p;
    const tagSTITCH_PT& c = list.GetNext(p);
    ++number;
    if (IsNormal(c)) sequinImages(c);
    walk.Feed(c, formStitch, drawSegment);
    if (at == end) break;
  }
  FreeSequinFormCache(cache);
  dc.SelectObject(oldPen);
  dc.SetBkMode(oldBkMode);
  ctx.m_pStitchDC = oldStitchDc;
  ctx.m_pLineDC = oldLineDc;
}

void DrawStitchListPicture(CDC& dc, const StitchPointList& list, tagDocEditState& ctx, INT colour,
                           const tagSTITCH_PT& origin, double scale) {
  if (list.GetCount() < 2) return;
  CPen pen(PS_SOLID, 1, GetThreadColor(ctx, colour));
  CPen* oldPen = dc.SelectObject(&pen);
  auto toPicture = [&](const tagSTITCH_PT& s) {
    return POINT{LONG(std::floor(scale * (s.x - origin.x))), LONG(std::floor(scale * (s.y - origin.y)))};
  };
  const bool pixels = ctx.m_nRealisticStyle == kPixelThreads && ctx.m_pStitchShader != nullptr;
  const tagThreadPixelRecord pixelRecord{&dc, &ctx, pixels ? GetStitchShadeRamp(ctx, colour) : nullptr};
  ThreadWalk walk(SimulationJumpLimit(ctx), 0);
  for (const tagSTITCH_PT& s : list) {
    if (!walk.Started()) {
      if (IsNormal(s)) walk.StartAt(s);  // leading jumps are passed over
      continue;
    }
    walk.Feed(
        s, [](const tagSTITCH_PT&) {},
        [&](const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
          if (pixels) {
            DrawThreadPixelsOnDc(toPicture(a), toPicture(b), pixelRecord);
          } else {
            DrawRealisticStitchOnDc(dc, ctx, toPicture(a), toPicture(b), colour);
          }
        });
  }
  dc.SelectObject(oldPen);
}

}  // namespace kuv
