#include "kuv/model/tools/guide_lines.h"

#include <cmath>

#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/content.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/tools/draw_mode.h"
#include "kuv/model/ui_hooks.h"
#include "platform/ui/wnd.h"

namespace kuv {

PLAT_IMPLEMENT_DYNCREATE(CGuideLine, CObject)

namespace {

constexpr int kDashStep = 10;
constexpr int kDashLength = 5;
constexpr double kCanvasExtent = 70000.0;  // design units: the fixed 7 m canvas

// The dashes of one line along an axis: `at` is the fixed coordinate, `scroll` the stored scroll offset along the
// line and `span` the client extent along it.
template <bool Horizontal>
void DrawDashes(tagDocEditState& state, int at, int scroll, int span) {
  auto dash = [&](int from) {
    if (Horizontal) {
      ViewDrawLine(state, from, at, from + kDashLength, at);
    } else {
      ViewDrawLine(state, at, from, at, from + kDashLength);
    }
  };
  if (state.m_bWholeCanvas) {
    const int end = int(std::ceil(state.m_dZoom * kCanvasExtent));
    for (int from = 0; from < end; from += kDashStep) dash(from);
    return;
  }
  const int start = scroll - scroll % kDashStep + 5;
  const int count = span / kDashStep;
  for (int k = 0; k < count; ++k) dash(start + kDashStep * k);
}

bool IsNear(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

void EndGuideDrag(tagDocEditState& state) {
  state.m_nPickCode = -4;
  state.m_nSelectSubMode = 0;
  state.m_nBandActive = 0;
  state.m_nDragState = 0;
}

void AppendGuide(CGuideLine& guides, const tagsu_dPOINT& cursor, BYTE kind) {
  tagsu_dPOINT line;
  line.x = cursor.x;
  line.y = cursor.y;
  line.kind = kind;
  guides.m_Lines.AddTail(line);
}

}  // namespace

void DrawGuideLine(BYTE kind, const tagsu_dPOINT& point, tagDocEditState& state) {
  POINT screen;
  DesignToScreenPoint(screen, point, state);
  const int width = state.m_rcClient.right - state.m_rcClient.left;
  const int height = state.m_rcClient.bottom - state.m_rcClient.top;
  if (kind == kGuideHorizontal || kind == kGuideCross) {
    DrawDashes<true>(state, screen.y, state.m_nGuideScrollX, width);
  }
  if (kind == kGuideVertical || kind == kGuideCross) {
    DrawDashes<false>(state, screen.x, state.m_nGuideScrollY, height);
  }
}

void DrawAllGuideLines(CGuideLine& guides, tagDocEditState& state) {
  for (POSITION pos = guides.m_Lines.GetHeadPosition(); pos != nullptr;) {
    const tagsu_dPOINT& line = guides.m_Lines.GetNext(pos);
    DrawGuideLine(line.kind, line, state);
  }
}

void DrawGuideLines(tagDocEditState& state, CGuideLine& guides) {
  ScopedDrawMode mode(state, state.m_pGuidePen, R2_NOT);
  DrawAllGuideLines(guides, state);
  if (guides.m_bAdding && state.m_bCursorInView) {
    DrawGuideLine(guides.m_nAddKind, state.m_ptCursor, state);
    state.m_ptGuideLast = state.m_ptCursor;
  } else if (state.m_nSelectSubMode == 19) {
    DragGuideLine(guides, state);
  }
}

INT HitTestGuideLines(const tagsu_dPOINT& cursor, tagDocEditState& state, CGuideLine& guides) {
  const double tolerance = 4.0 / state.m_dZoom;
  for (POSITION pos = guides.m_Lines.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    const tagsu_dPOINT& line = guides.m_Lines.GetNext(pos);
    const bool hit = line.kind == kGuideHorizontal ? IsNear(line.y, cursor.y, tolerance)
                                                   : IsNear(line.x, cursor.x, tolerance);
    if (hit) {
      guides.m_posDragged = at;
      return -2;
    }
  }
  return -4;
}

void TrackNewGuideLine(tagDocEditState& state, CGuideLine& guides) {
  ScopedDrawMode mode(state, state.m_pGuidePen, R2_NOT);
  if (!state.m_bWholeCanvas) {
    const RECT visible = GetVisibleRect(state);
    state.m_nGuideScrollX = visible.left;
    state.m_nGuideScrollY = visible.top;
  }
  if (!guides.m_bAdding) {
    guides.m_bAdding = 1;
  } else {
    DrawGuideLine(guides.m_nAddKind, state.m_ptGuideLast, state);
  }
  if (state.m_bCursorInView) {
    DrawGuideLine(guides.m_nAddKind, state.m_ptCursor, state);
    state.m_ptGuideLast = state.m_ptCursor;
  } else {
    guides.m_bAdding = 0;
    state.m_nInputTool = -1;
  }
}

void PlaceGuideLine(tagDocEditState& state, CGuideLine& guides) {
  const tagsu_dPOINT& cursor = state.m_ptCursor;
  if (!guides.m_bAdding) {
    guides.m_nAddKind = cursor.kind;
    return;
  }
  if (guides.m_posMoved != nullptr && !guides.m_Lines.IsEmpty()) {
    if (state.m_nGuideMoveRequest == 1 || state.m_nGuideMoveRequest == 2) {
      tagsu_dPOINT& line = guides.m_Lines.GetAt(guides.m_posMoved);
      line.x = cursor.x;
      line.y = cursor.y;
      guides.m_posMoved = nullptr;
      guides.m_bAdding = 0;
      state.m_nGuideMoveRequest = 0;
      RefreshRulers(state, line.kind);
      state.m_nInputTool = -1;
      if (state.m_pView != nullptr) {
        state.m_pView->Invalidate();
        state.m_pView->UpdateWindow();
      }
      return;
    }
    guides.m_posMoved = nullptr;
  }
  if (guides.m_nAddKind == kGuideCross) {
    AppendGuide(guides, cursor, kGuideHorizontal);
    AppendGuide(guides, cursor, kGuideVertical);
  } else {
    AppendGuide(guides, cursor, guides.m_nAddKind);
  }
  RefreshRulers(state, guides.m_nAddKind);
  state.m_nInputTool = -1;
  state.m_ptGuideLast = cursor;
  guides.m_bAdding = 0;
}

void GuideLineKeyDown(tagDocEditState& state, CGuideLine& guides) {
  if (state.m_nKeyCode == 15) {
    PlaceGuideLine(state, guides);
  } else if (state.m_nKeyCode == 27 && guides.m_bAdding) {
    {
      ScopedDrawMode mode(state, state.m_pGuidePen, R2_NOT);
      DrawGuideLine(guides.m_nAddKind, state.m_ptGuideLast, state);
    }
    guides.m_bAdding = 0;
    state.m_nInputTool = -1;
    if (state.m_bCrossHairCursor && state.m_bCursorInView) DrawCrossHairCursor(0, state);
  }
}

void DragGuideLine(CGuideLine& guides, tagDocEditState& state) {
  if (state.m_nPickCode != 0 || guides.m_posDragged == nullptr) return;
  ScopedDrawMode mode(state, state.m_pGuidePen, R2_NOT);
  tagsu_dPOINT& line = guides.m_Lines.GetAt(guides.m_posDragged);
  const BYTE kind = line.kind;
  DrawGuideLine(kind, line, state);
  if (!state.m_bCursorInView) {
    guides.m_Lines.RemoveAt(guides.m_posDragged);
    guides.m_posDragged = nullptr;
    EndGuideDrag(state);
  } else {
    DrawGuideLine(kind, state.m_ptCursor, state);
    line.x = state.m_ptCursor.x;
    line.y = state.m_ptCursor.y;
  }
  RefreshRulers(state, kind);
}

}  // namespace kuv
