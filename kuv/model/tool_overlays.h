// Feedback of the mouse tools drawn over the design while they work: polylines being entered, lines from an
// anchor to the cursor, pairs of picked points, boring points, temporary objects and the contour preview of image
// digitizing. Each overlay makes its own solid pen, selects it into the current DC, draws and restores the
// previous pen; which overlay runs when is the composer's choice.
#pragma once

#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// A point-pair tool's picks (three tools keep one each); the first draws no connecting line.
struct tagPointPairMarks {
  BYTE bState = 0;      // 1 picking the second point, 2 both shown
  BYTE bHasSecond = 0;  // the second point is set
  BYTE bConnect = 1;    // a line joins the two points (inverting)
  tagsu_dPOINT ptFirst;
  tagsu_dPOINT ptSecond;
};

// The open boring adjustment dialog as the overlay reads it.
class IBoringAdjustView {
 public:
  virtual ~IBoringAdjustView() = default;
  virtual INT CurrentIndex() const = 0;
  virtual INT GroupCount() const = 0;
  virtual bool IsGroupFlagged(INT group) const = 0;
  virtual const std::vector<tagsu_dPOINT>& GroupPoints(INT group) const = 0;
};
// The open boring adjustment dialog; null while none is open.
inline IBoringAdjustView* g_pBoringAdjustDialog = nullptr;

// Contours found by image digitizing, in pixels of an image of `nWidth` x `nHeight` at `dDpi`.
struct tagImageContours {
  std::vector<std::vector<POINT>> Contours;
  INT nWidth = 0;
  INT nHeight = 0;
  double dDpi = 0;
  tagsu_dPOINT ptOrigin;  // design position of the image centre
};

// The point record of the editing tool that shows a segment with its reference and extra points.
struct tagEditRecordMarks {
  INT nLeading = 0;          // non-zero: the first point is the reference point
  tagsu_dPOINT ptFirst;
  tagsu_dPOINT ptSecond;
  tagsu_dPOINT ptExtra;
  BYTE bSelectorA = 0;       // the extra point is shown for 1, or for 0 when the second selector differs
  BYTE bSelectorB = 0;
  BYTE bDrawing = 0;         // state 1 draws only while set
  std::vector<tagsu_dPOINT> Points;
};

// What the tool overlays read besides the editing state.
struct tagToolOverlays {
  POINT ptMouse{};  // the last mouse position in client pixels
  BYTE bKnife = 0;
  DesignPointList KnifeLine{10};
  tagsu_dPOINT ptAnchor;      // the active tool's anchor
  DesignPointList SegmentPicks{10};
  tagsu_dPOINT ptSegmentMoving;
  DesignPointList ChainPoints{10};
  tagsu_dPOINT ptChainMoving;
  std::vector<tagsu_dPOINT> EnteredPoints;
  tagsu_dPOINT ptEnteredTrailing;
  tagPointPairMarks PointPairs[3];
  tagsu_dPOINT ptSingleMark;
  BYTE bEditRecordState = 0;  // 1 or 2
  tagEditRecordMarks EditRecord;
};

// A 4-pixel square on every knife point (1 px black), then the knife line and a last segment to the cursor (2 px
// black).
void DrawKnifeOverlay(tagDocEditState& state, const tagToolOverlays& tools);
// The anchor to the cursor, 2 px red.
void DrawAnchorLineOverlay(tagDocEditState& state, const tagToolOverlays& tools);
// The picked segments and a last one to the moving point, 2 px red.
void DrawSegmentPickOverlay(tagDocEditState& state, const tagToolOverlays& tools);
void DrawPointChainOverlay(tagDocEditState& state, const tagToolOverlays& tools);
// The edit record's segment (2 px blue in state 1, red in state 2), then in 1 px blue a diamond on its reference
// point and, in state 2, on its extra point and on every point of its array.
void DrawEditRecordOverlay(tagDocEditState& state, const tagToolOverlays& tools);
// The entered points joined and running to the trailing point (1 px red), then a 4-pixel square on each.
void DrawEnteredPointsOverlay(tagDocEditState& state, const tagToolOverlays& tools);
// State 2: a red square (half side 8) on the first point; then a yellow square on the second when it is set and,
// for connecting pairs, an inverting line between the two. State 1: only the yellow square.
void DrawPointPairMarks(tagDocEditState& state, const tagPointPairMarks& pair);
// A square of half side 9 on every point of the open dialog's current group: red when the group is flagged, else
// yellow. Nothing without a dialog or with its index outside its groups.
void DrawBoringAdjustOverlay(tagDocEditState& state);
// A red square of half side 8 on the tool's point.
void DrawSingleMarkOverlay(tagDocEditState& state, const tagToolOverlays& tools);
// Every temporary object draws itself, in order.
void DrawTemporaryObjects(tagDocEditState& state);

// Drops the inner points of straight runs, then the axis-parallel corners whose two legs are both shorter than 5
// pixels; the first and the last point always stay.
std::vector<POINT> SimplifyContour(const std::vector<POINT>& contour);
// Each simplified contour in design position, drawn 1 px red as an open polyline.
void DrawImageContourPreview(tagDocEditState& state, const tagImageContours& image);

}  // namespace kuv
