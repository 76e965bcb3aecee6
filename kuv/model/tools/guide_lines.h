// The design's guide lines: dashed horizontal and vertical lines pulled out of the rulers, dragged to new places
// and dragged out of the view to delete them. They live in memory only. The guide-line tool is ToolMode -8;
// dragging a line is sub-mode 19 of the selection tool.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/object.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Kinds of a guide line, kept in the second flag byte (kind) of its point.
inline constexpr BYTE kGuideHorizontal = 0;
inline constexpr BYTE kGuideVertical = 1;
inline constexpr BYTE kGuideCross = 2;  // only while adding: stored as one horizontal and one vertical line

class CGuideLine : public CObject {
  PLAT_DECLARE_DYNCREATE(CGuideLine)

 public:
  void Serialize(CArchive&) override {}

  DesignPointList m_Lines;      // one point per line: x, y and its kind
  BYTE m_bAdding = 0;           // a new line follows the cursor
  BYTE m_nAddKind = 0;          // the kind of the line being added
  POSITION m_posDragged = nullptr;  // the line being dragged
  POSITION m_posMoved = nullptr;    // a line the next click places anew
};

// One dashed line (dashes of 5 pixels every 10) of `kind` through the design point, with the DC's pen and mode.
void DrawGuideLine(BYTE kind, const tagsu_dPOINT& point, tagDocEditState& state);
// Every stored line.
void DrawAllGuideLines(CGuideLine& guides, tagDocEditState& state);
// The repaint's overlay: every stored line inverted with the guide pen, then the line being added at the cursor
// or, in sub-mode 19, the dragged one.
void DrawGuideLines(tagDocEditState& state, CGuideLine& guides);
// -2 with the dragged line set when a line lies strictly within 4 pixels of the cursor (the first in list order),
// else -4.
INT HitTestGuideLines(const tagsu_dPOINT& cursor, tagDocEditState& state, CGuideLine& guides);
// Mouse move of the guide-line tool: the new line follows the cursor; leaving the view ends the adding.
void TrackNewGuideLine(tagDocEditState& state, CGuideLine& guides);
// Left press of the guide-line tool (and its finish key): places the new line, or a line moved from a ruler.
void PlaceGuideLine(tagDocEditState& state, CGuideLine& guides);
// Key handler of the guide-line tool: 15 places, Esc cancels the adding.
void GuideLineKeyDown(tagDocEditState& state, CGuideLine& guides);
// Mouse move while a guide line is dragged: the line follows the cursor; out of the view it is deleted.
void DragGuideLine(CGuideLine& guides, tagDocEditState& state);

}  // namespace kuv
