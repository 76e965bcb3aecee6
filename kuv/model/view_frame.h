// The frame the view shows: the design buffer with the overlays of the current tool laid over a copy of it
// (objects under input, tool feedback, read-outs, marks, the crosshair), copied to the window in one block
// transfer. The last frame is kept so that cursor-only changes need no new composition.
#pragma once

#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/tool_overlays.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CDC;
class CPen;

namespace kuv {

class CDesignContent;
class CDrawObject;
struct tagDocEditState;

// The pending-redraw codes the composer itself looks at.
inline constexpr BYTE kRedrawNone = 0;
inline constexpr BYTE kRedrawAfterCompose = 2;   // compose, then the incremental redraw
inline constexpr BYTE kRedrawWithKnifeObject = 5;
inline constexpr BYTE kRedrawEditMarks = 120;

// Cleared: the selection tool shows the entered points whatever its step.
inline BYTE g_bShowEnteredPoints = 1;

// The incremental redraw of the pending codes; the composer hands it the paints it does not compose itself.
// Null draws nothing.
inline void (*g_pfnIncrementalRedraw)(CDesignContent& canvas, tagDocEditState& state) = nullptr;

// The input feedback of an object kind while its tool enters points: ordinary and special variant.
using InputFeedbackFn = void (*)(tagDocEditState& state, CDrawObject& object);
void RegisterInputFeedback(INT kind, InputFeedbackFn ordinary, InputFeedbackFn special);
InputFeedbackFn FindInputFeedback(INT kind, bool special);

// What the view keeps for composing besides the editing state and the design content.
struct tagViewFrame {
  // --- Pending redraw and the fast path ---
  BYTE bPendingRedraw = 0;
  BYTE nPendingCode = 0;
  BYTE nRubberBandMode = 0;   // 0 off, 1 on, 2 on with a rectangle
  BYTE nFastPathMode = 0;     // 0 off, 1 blit and line preview, other values blit only
  POINT ptLinePreview[2]{};
  POINT ptLastBlit{};         // where the last frame went in the window
  CDC* pComposeDc = nullptr;  // where the frame is composed: surface 0 unless another DC is put here

  // --- Tool state read by the overlays ---
  INT nSubTool = 0;
  INT nAuxMode = 0;
  BYTE bInputPoints = 0;                   // the point-input tools show their rubber band
  std::vector<tagsu_dPOINT> InputPoints;
  BYTE bSubToolStep = 0;                   // step of sub-tool 14
  BYTE bChainTool = 0;
  BYTE bEditRecord = 0;
  BYTE bAnchorStep = 0;
  BYTE bEnteredStep = 0;
  CDrawObject* pKnifeObject = nullptr;     // not owned
  BYTE bSingleMarkState = 0;
  BYTE bTemporaryObjects = 0;
  tagToolOverlays Tools;
  const tagImageContours* pImageContours = nullptr;  // handed by the view; not owned

  // --- The current object ---
  BYTE bUsePenObject = 0;             // the pen object instead of the pen pointer
  CPen* pCurObjectPenObject = nullptr;  // not owned
  CPen* pCurObjectPen = nullptr;        // not owned
  BYTE bShowReadouts = 0;               // the opposite-edge tool's distance read-outs
  INT nEntryState = 0;                  // 1 while the opposite-edge object takes points
  BYTE bHasEnteredPoint = 0;
  tagsu_dPOINT ptLastEntered;           // the last point entered into it
  BYTE bNoInputFeedback = 0;
  BYTE bInputFeedbackA = 0;
  BYTE bInputFeedbackB = 0;

  // --- Reference curves and tool objects ---
  BYTE bShowReference = 0;
  DesignPointList ReferenceCurve{10};
  DesignPointList ReferenceLine{10};
  CDrawObject* pToolObjects[3] = {};    // not owned

  // --- Crosshair and marks ---
  BYTE bCrosshairShown = 0;
  tagsu_dPOINT ptCrosshair;             // pixels, with the cursor's flag bytes
  CPen* pCrosshairPen = nullptr;        // the inverting pen; not owned
  COLORREF clrCrosshair = 0;            // the solid crosshair's colour
  BYTE bNoOverlayLayer = 0;
  CDC* pRealisticDC = nullptr;          // cleared while a frame is composed
  BYTE bShowInsertPoint = 1;
  BYTE bInsertPointVisible = 1;
};

// The frame record the view attached to the editing state; null while none is.
tagViewFrame* ViewFrameOf(const tagDocEditState& state);
// Attaches a view's frame record to an editing state for the life of the attachment.
class ViewFrameAttachment {
 public:
  ViewFrameAttachment(const tagDocEditState& state, tagViewFrame& frame);
  ~ViewFrameAttachment();
  ViewFrameAttachment(const ViewFrameAttachment&) = delete;
  ViewFrameAttachment& operator=(const ViewFrameAttachment&) = delete;

 private:
  const tagDocEditState& m_state;
  tagViewFrame* m_previous;
};

// Composes with the record the view attached (ComposeViewFrame of design_repaint.h) or with this one.
void ComposeViewFrame(tagDocEditState& state, CDesignContent& canvas, tagViewFrame& frame);
// The fast path: the last frame back to the window, with the line preview in mode 1; the mode is cleared.
void BlitLastFrame(tagDocEditState& state, CDesignContent& canvas, tagViewFrame& frame);
// The rubber band of the point-input tools: the input points and the cursor joined, 1 px red.
void DrawInputRubberBand(tagDocEditState& state, const tagViewFrame& frame);
// The origin-mark picture centred on the design origin.
void DrawOriginMark(tagDocEditState& state, CDesignContent& canvas);
// The crosshair through the stored pixel point, spanning the client rectangle, in the canvas target.
void DrawCrosshairInCanvas(tagDocEditState& state, const tagViewFrame& frame);
// The opposite-edge tool's read-outs: length and x and y distance from `last` to the cursor, in millimetres,
// red, left-aligned 35 pixels right of the cursor.
void DrawOppositeEdgeReadouts(tagDocEditState& state, const tagsu_dPOINT& cursor, const tagsu_dPOINT& last);

}  // namespace kuv
