// Dashed lines, and lines drawn once in every copy of the needle guide table of a drawing pass: the reference copy
// in place with the caller's pen, the other copies shifted by their device offsets with the copy pen
// (g_penUnEmbStitch). The copy routines keep their own current position in the table.
#pragma once

class CDC;

namespace plintor {

struct tagDRAW_CONTEXT;

// Dashes `dash` long starting every `period` units, the last one cut at the end point. A line not longer than the
// period (or a period of 0 or less) is drawn whole. The DC's current position ends at the end point.
void DrawDashedLine(CDC& dc, int x1, int y1, int x2, int y2, int period, int dash);
// Each of these ends with the table's current position at the end point, even when no copy is drawn.
void DrawDashedLineInCopies(tagDRAW_CONTEXT& ctx, CDC& dc, int x1, int y1, int x2, int y2, int period, int dash);
void DrawLineInCopies(tagDRAW_CONTEXT& ctx, CDC& dc, int x1, int y1, int x2, int y2);
// Sets the table's current position; draws nothing.
void MoveToInCopies(tagDRAW_CONTEXT& ctx, CDC& dc, int x, int y);
// From the table's current position to (x, y) in every copy.
void LineToInCopies(tagDRAW_CONTEXT& ctx, CDC& dc, int x, int y);
// The same through the 3D stitch renderer, which draws with its own settings: no pen is selected.
void StitchLineToInCopies(tagDRAW_CONTEXT& ctx, CDC& dc, int x, int y);

}  // namespace plintor
