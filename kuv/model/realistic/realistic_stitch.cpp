#include "kuv/model/realistic/realistic_stitch.h"

#include <algorithm>

#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/realistic/gradient_stitches.h"
#include "kuv/model/realistic/true_view.h"
#include "kuv/stitch/dispatch/shaded_stitch.h"
#include "platform/gfx/dc.h"

namespace kuv {
namespace {

constexpr BYTE kGradientStyle = 1;

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// Wholly left of or above the view, or right of or below the client rectangle; never while the rectangle's right
// edge is 0.
bool IsOutsideClient(const tagDocEditState& state, POINT p1, POINT p2) {
  const RECT& client = state.m_rcClient;
  if (client.right == 0) return false;
  return std::max(p1.x, p2.x) < 0 || std::max(p1.y, p2.y) < 0 || std::min(p1.x, p2.x) > client.right ||
         std::min(p1.y, p2.y) > client.bottom;
}

void Shift(POINT& p, POINT offset) {
  p.x -= offset.x;
  p.y -= offset.y;
}

// The state whose realistic colour list and tile cache the view entry point draws with.
tagDocEditState& CacheOwner(tagDocEditState& state) {
  return state.m_bUseAlternateState && state.m_pAlternateState != nullptr ? *state.m_pAlternateState : state;
}

// One stitch in the style of the editing state, with the colour list and tile cache of `owner`: on the stitch DC,
// or (`givenDc`) on `dc` with the variants for a DC of the caller's. The DC's position ends at p2.
void DrawStitch(tagDocEditState& state, tagDocEditState& owner, CDC& dc, bool givenDc, POINT p1, POINT p2,
                INT colourIndex) {
  if (!SamePoint(p1, p2) && !IsOutsideClient(state, p1, p2)) {
    if (state.m_nRealisticStyle == kGradientStyle) {
      if (givenDc) {
        DrawGradientStitchOnDc(dc, p1, *owner.m_pTrueViewColors, state, p2, colourIndex);
      } else {
        DrawGradientStitch(p2, *owner.m_pTrueViewColors, state, p1, colourIndex);
      }
    } else if (owner.m_pTrueView != nullptr) {
      if (givenDc) {
        DrawTiledStitchOnDc(colourIndex, *owner.m_pTrueView, state, dc, p1, p2);
      } else {
        DrawTiledStitch(state, colourIndex, *owner.m_pTrueView, p1, p2);
      }
    }
  }
  dc.MoveTo(p2);
}

void DrawThreadPixels(tagDocEditState& state, CDC& dc, POINT p1, POINT p2, const COLORREF* ramp) {
  if (!SamePoint(p1, p2) && !IsOutsideClient(state, p1, p2) && state.m_pStitchShader != nullptr && ramp != nullptr) {
    DrawShadedStitch(*state.m_pStitchShader, dc, p1, p2, ramp);
  }
  dc.MoveTo(p2);
}

}  // namespace

void ViewDrawRealisticStitch(tagDocEditState& state, POINT p1, POINT p2, INT colourIndex) {
  tagDocEditState& owner = CacheOwner(state);
  if (state.m_pStitchDC == nullptr || owner.m_pTrueViewColors == nullptr) return;
  const POINT offset = BackBufferOffset(state);
  Shift(p1, offset);
  Shift(p2, offset);
  DrawStitch(state, owner, *state.m_pStitchDC, false, p1, p2, colourIndex);
}

void DrawRealisticStitchOnDc(CDC& dc, tagDocEditState& state, POINT p1, POINT p2, INT colourIndex) {
  if (state.m_pTrueViewColors == nullptr) return;
  DrawStitch(state, state, dc, true, p1, p2, colourIndex);
}

void DrawRealisticStitchIndirect(const tagRealisticStitchRecord& record) {
  if (record.state == nullptr) return;
  tagDocEditState& state = *record.state;
  if (state.m_pStitchDC == nullptr || state.m_pTrueViewColors == nullptr) return;
  DrawStitch(state, state, *state.m_pStitchDC, false, record.p1, record.p2, record.colourIndex);
}

void ViewDrawThreadPixels(POINT p1, POINT p2, tagDocEditState& state, const COLORREF* ramp) {
  if (state.m_pStitchDC == nullptr) return;
  const POINT offset = BackBufferOffset(state);
  Shift(p1, offset);
  Shift(p2, offset);
  DrawThreadPixels(state, *state.m_pStitchDC, p1, p2, ramp);
}

void DrawThreadPixelsOnDc(POINT p1, POINT p2, const tagThreadPixelRecord& params) {
  if (params.dc == nullptr || params.state == nullptr) return;
  DrawThreadPixels(*params.state, *params.dc, p1, p2, params.ramp);
}

}  // namespace kuv
