// The path tool of the cross-stitch pattern editor: the clicked points become a control-point path whose point kinds
// follow the tool's mode and the mouse button, the control points of a smooth curve through the last points are
// kept, and the path with its rubber-band preview is drawn into the editor's DC. Coordinates are the editor's pixel
// values; a drawn pixel is the value rounded half away from zero less the editor's scroll offset.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CDC;

namespace kuv {

class CPolyline {
 public:
  enum State : INT { kIdle = 0, kFirstPointDown = 1, kDrawing = 2 };
  enum Phase : INT { kAfterPlainPoint = 0, kAfterCurvePoint = 1, kCurvePreview = 2 };
  enum Mode : INT { kModeSmoothCurve = 1, kModeArcs = 2, kModeCurvePoints = 3, kModeSmoothCurve5 = 5 };
  static constexpr BYTE kToolCurvePoints = 20;  // every later point is a curve point (kind 12)
  static constexpr BYTE kToolPreviewControls = 33;

  CPolyline();
  virtual ~CPolyline() = default;
  CPolyline(const CPolyline&) = delete;
  CPolyline& operator=(const CPolyline&) = delete;

  // A click stores the cursor and the last drawn end. While drawing it adds a point; when idle the first point is
  // placed (as a left click, whichever button) and the button counts as still down; in between nothing is added.
  void LeftClick(int x, int y);
  void RightClick(int x, int y);
  // Appends a point by the tool, the mode and the button (0 left, 1 right); `mark` is the cursor's selection byte.
  // The rubber-band end becomes the point.
  void AddPoint(int button, double x, double y, BYTE mark);
  // Stores the cursor, updates the preview of the mode and draws.
  void MouseMove(int x, int y);
  // Backspace: takes back the last input with the control points and kinds it completed. Outside drawing the tool
  // only becomes idle.
  void UndoLastPoint();

  tagsu_dPOINT m_ptRubberEnd;    // where the rubber band ends: the cursor, or the last point added
  tagsu_dPOINT m_ptCursor;       // the mouse position
  tagsu_dPOINT m_ptLastDrawnEnd;  // position and bytes of the end marker last drawn
  DesignPointList m_Points;      // the path entered so far
  INT m_nState = kIdle;
  BYTE m_byTool = 0;             // set by the editor
  BYTE m_bySubTool = 0;          // 3 and 5: the right button adds curve points (kinds 12 and 16)
  INT m_nPhase = kAfterPlainPoint;
  INT m_nMode = kModeSmoothCurve;  // set by the editor
  BYTE m_bEndMarker = 1;          // the preview marks the rubber-band end with a filled square
  tagsu_dPOINT m_ptPreview[4];    // the control points of the curve from the previous anchor through the last point
                                  // (0, 1) and on to the rubber-band end (2, 3)
  CDC* m_pDC = nullptr;           // the editor's DC, set before every drawing call
  INT m_nOffsetX = 0;             // the editor's scroll offset
  INT m_nOffsetY = 0;

 private:
  void Click(int button, int x, int y);
  bool AddArcPoint(int button, tagsu_dPOINT& point);
  bool AddCurvePoint(int button, tagsu_dPOINT& point);
  void UpdatePreviewControls();
  // The control points of the curve from the on-curve point before `last` through `last` to `to`; `last` must have
  // a line point or two control points before it.
  void ComputePreviewControls(POSITION last, const tagsu_dPOINT& to);
  void UndoSmoothCurve();
  void UndoArc();
  // After the last point lost its curve: a joint becomes the end of the run with a fresh preview, a run start a
  // line point; after any other point nothing is pending.
  void ReopenCurveAtTail();

  POINT Pixel(const tagsu_dPOINT& p) const;
  void DrawPreview();
  void DrawCurvePointPreview();
  void DrawPath();
  void DrawPhasePreview();
  void DrawMarkers();
  void DrawEndMarker();
  void DrawBezier(const tagsu_dPOINT& a, const tagsu_dPOINT& c1, const tagsu_dPOINT& c2, const tagsu_dPOINT& b);
  void DrawSquare(const POINT corners[4]);
};

}  // namespace kuv
