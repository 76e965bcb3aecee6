// Repainting the design: the design buffer (surface 3 of the content) is rendered in full — background, the
// pictures that lead the chain, the grid and the objects — and the view is invalidated so that its paint composes
// the frame. With a view registered for deferred rendering the work moves into that view's next paint instead.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CDC;
class CRgn;
class CWnd;

namespace kuv {

class CDesignContent;
struct tagDocEditState;

// A view that renders the design in its own paint: RenderDesignBuffer sets the flag, invalidates the window without
// erasing and updates it at once; the paint handler clears the flag and calls RenderAndComposeOnPaint.
class IDeferredRenderView {
 public:
  virtual ~IDeferredRenderView() = default;
  virtual CWnd& RenderWindow() = 0;
  BYTE m_bRenderOnNextPaint = 0;
};

// What the object pass knows of the visible part of the view (UpdateVisibleWindow).
struct tagVisibleWindow {
  double dOriginX = 0;  // zoom x view origin
  double dOriginY = 0;
  INT nOriginX = 0;     // the same truncated; 0 when the scroll position is 0 and the magnitude exceeds 2
  INT nOriginY = 0;
  INT nWidth = 0;       // of the client rectangle
  INT nHeight = 0;
  INT nRight = 0;       // whole origin + width, + height
  INT nBottom = 0;
  double dRectX = 0;    // the scaled origin again, with its window rectangle
  double dRectY = 0;
  BYTE bFlagA = 0;
  BYTE bFlagB = 0;
  RECT rcWindow{};
};

// Set when the drawing state's canvas offsets stay (0, 0) in the object pass.
inline BYTE g_bNoCanvasOffset = 0;

// Repaints the design. The update rectangle becomes `rect` (else the region's box, else the client rectangle)
// clipped to the client rectangle; the design buffer itself is always rendered whole. A link recalculation turned
// away while the repaint ran is carried out once when it ends.
void RepaintDesignRect(CRgn* region, tagDocEditState& state, CDesignContent& canvas, const RECT* rect);
// Renders the design buffer and invalidates the view, or hands both to the deferred view's next paint.
void RenderDesignBuffer(tagDocEditState& state, CDesignContent& canvas);
// The deferred view's paint: renders the design buffer, then composes the frame onto `paintDc`. 0 without a
// registered view.
INT RenderAndComposeOnPaint(tagDocEditState& state, CDesignContent& canvas, CDC& paintDc);
// The object pass into the design buffer, through the drawing state when the canvas has one.
void DrawObjectsIntoDesignBuffer(tagDocEditState& state, CDesignContent& canvas, bool leadingPicturesDone);
// Copies the display settings the object pass reads from `state` into `drawingState`.
void CopyDisplayStateTo(const tagDocEditState& state, tagDocEditState& drawingState);

void UpdateVisibleWindow(tagDocEditState& state);
// The rounded pixel origin and the realistic thread width: |zoom x 8|, at least 1.
void UpdateRealisticMetrics(tagDocEditState& state);
// Frees the per-colour brush cache and the graphics object of the realistic view after an object pass.
void ReleaseRealisticPaintCache(tagDocEditState& state);

// Composes the view's frame onto the current output DC with the frame record the view attached (view_frame.h).
void ComposeViewFrame(tagDocEditState& state, CDesignContent& canvas);

}  // namespace kuv
