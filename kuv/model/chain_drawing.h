// Drawing the object chain in sewing order: visibility, sequence numbers, outlines and stitches with the branch
// objects spliced into their parent's stitch run, number labels and the repeat preview; and the routines that
// redraw only the selected objects.
#pragma once

#include "platform/base/types.h"

class CFont;

namespace kuv {

class CDesignContent;
class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;

// The design shown as a grid of copies.
struct tagRepeatPreview {
  BYTE bOn = 0;
  BYTE bEnabled = 0;
  INT nColumns = 0;
  INT nRows = 0;
  double dColumnSpacing = 0;  // millimetres
  double dRowSpacing = 0;
  BYTE bOnlySelected = 0;     // only selected objects get copies
  BYTE bInPreview = 0;        // a copy's stitches are being drawn
  double dStitchOffsetX = 0;  // design units added to the stitches of the copy being drawn
  double dStitchOffsetY = 0;
};

// Process-wide label settings.
inline BYTE g_bShowObjectNumbers = 0;
inline BYTE g_byLabelFontHeight = 12;
inline COLORREF g_crLabelColor = RGB(0, 0, 0);

// Where one walk stands: the chain walk's settings handed down to the stitch runs.
struct tagChainWalk {
  tagDocEditState* state = nullptr;
  CDesignContent* canvas = nullptr;
  CDrawObjectNew* node = nullptr;  // the node being drawn
  BYTE bDrawLeadIn = 0;            // entry links are drawn, not only counted
  BYTE bSkipPictures = 0;
  INT* seq = nullptr;              // the pass's node count: the sequence numbers
};

// One pass over the whole chain; with `skipPictures` the pictures are left to the repaint.
void DrawObjectChain(CDesignContent& canvas, tagDocEditState& state, BYTE skipPictures);
// The walk from `start`: the main walk draws every node not yet drawn through its parent; a walk for one branch
// (`inBranch`) draws that node only. `running` counts the stitches, `seq` the nodes.
void DrawChainFrom(CDesignContent& canvas, CDrawObjectNew* start, BYTE drawLeadIn, tagDocEditState& state,
                   INT& running, BYTE skipPictures, BYTE inBranch, INT& seq);
// The object's outline, with a copy per grid cell while the repeat preview applies to it.
void DrawObjectRepeat(tagDocEditState& state, CDrawObject& object);
void DrawObjectNumberLabel(tagDocEditState& state, CDrawObject& object, INT number, CFont* font);
// The stitches of one node: its entry link, its own stitches with the branches spliced in, its exit link.
void DrawObjectStitchRun(tagChainWalk& walk, INT& running);
// The basic shapes' outline preview (record kinds 4 to 7 when switched on).
void DrawShapeOutlinePreview(CDrawObject& object, tagDocEditState& state);
// Deletes the pens of the pass and empties the array.
void ReleasePassGdiArrays(tagDocEditState& state);

// Draws every selected object of the chain again.
void DrawSelectedObjects(CDesignContent& canvas, tagDocEditState& state);

}  // namespace kuv
