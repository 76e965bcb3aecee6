// The colours the library draws handles, stitch points, outlines and sequins in (sections SYSCOLOR_* of the
// settings file, read and written by the application under the globals' names), and the global pens made from
// them. Several pens take their colour XOR a mask, the screen background colour, so drawing twice erases.
#pragma once

#include "platform/base/types.h"
#include "platform/gfx/gdi_objects.h"

namespace plintor {

struct tagDRAW_CONTEXT;
struct tagOBJ_ATTR;

// SYSCOLOR_BACKGROUND and SYSCOLOR_FOREGROUND; set by the application's colour reset.
extern COLORREF m_sysBackColor;
extern COLORREF m_sysForeColor;

// Group 1, SYSCOLOR_HAND.
extern COLORREF m_GenHandColor;
extern COLORREF m_ShapeHandColor;
extern COLORREF m_HandLineColor;
extern COLORREF m_EntranceHandColor;
extern COLORREF m_DirectionHandColor;
extern COLORREF m_BaseHandColor;

// Group 2, SYSCOLOR_EMB.
extern COLORREF m_StitchPtCol;
extern COLORREF m_CodeStitchPtCol;
extern COLORREF m_StitchPtSelCol;
extern COLORREF m_StitchObjOutlineCol;
extern COLORREF m_SatinObjOutline2Col;
extern COLORREF m_StitchLineColSel;
extern COLORREF m_StitchLinkLineCol;
extern COLORREF m_UnEmbStitchColor;
extern COLORREF m_SelStitchColor;
extern COLORREF m_CurStitchPtColor;
extern COLORREF m_EmbStartStitchPtColor;
extern COLORREF g_SchiffliBorerPtColor;
extern COLORREF m_SequinColor;
extern COLORREF m_Sequin2Color;
extern COLORREF m_Sequin3Color;
extern COLORREF m_Sequin4Color;
extern COLORREF m_Sequin5Color;
extern COLORREF m_Sequin6Color;

// Group 3, SYSCOLOR_CLP.
extern COLORREF m_PatternClpBackColor;
extern COLORREF m_MotifClpBackColor;

// The pens of the colours above (XOR: colour ^ mask).
extern CPen g_penGenHand;        // XOR
extern CPen g_penShapeHand;      // XOR
extern CPen g_penHandLine;       // XOR
extern CPen g_penEntranceHand;   // XOR
extern CPen g_penDirectionHand;  // XOR
extern CPen g_penBaseHand;       // XOR
extern CPen g_penStitchPt;
extern CPen g_penCodeStitchPt;
extern CPen g_penStitchPtSel;
extern CPen g_penStitchObjOutline;
extern CPen g_penStitchObjOutlineXor;  // XOR
extern CPen g_penSatinObjOutline2;     // XOR
extern CPen g_penStitchLineSel;
extern CPen g_penStitchLinkLine;
extern CPen g_penSelStitch;
extern CPen g_penUnEmbStitch;  // also the pen of the needle-guide copies
extern CBrush g_brCurStitchPt;
// The fill of selected curve point marks (m_ShapeHandColor, XOR); unselected marks take the hollow brush.
extern CBrush g_brNodeSelected;
extern CPen g_penEmbStartStitchPt;  // width 2
extern CPen g_penSchiffliBorerPt;
extern CPen g_penSequin[6];
// Re-created for each single outline drawn in a colour of its own.
extern CPen g_penTempOutline;

// The defaults of group 0 (all), 1, 2 or 3, then the loose-thread record's; on a black background the colours
// of groups 1 and 2 are inverted.
void SetDefaultDrawingColors(int group);
// Every global pen and the brush again with the current colours.
void RecreateDrawingPens(COLORREF mask);
// Selects the pen an object outline is drawn with into the context's drawing DC and answers the previous one.
CPen* SelectObjectOutlinePen(tagDRAW_CONTEXT& context, const tagOBJ_ATTR& attr, int xorMode);

}  // namespace plintor
