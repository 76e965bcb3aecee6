#include "plintor/base/drawing_colors.h"

#include "platform/gfx/dc.h"
#include "plintor/base/colors.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/loose_thread_colors.h"
#include "plintor/base/objhead.h"

namespace plintor {

COLORREF m_sysBackColor = 0;
COLORREF m_sysForeColor = 0;

COLORREF m_GenHandColor = 0;
COLORREF m_ShapeHandColor = 0;
COLORREF m_HandLineColor = 0;
COLORREF m_EntranceHandColor = 0;
COLORREF m_DirectionHandColor = 0;
COLORREF m_BaseHandColor = 0;

COLORREF m_StitchPtCol = 0;
COLORREF m_CodeStitchPtCol = 0;
COLORREF m_StitchPtSelCol = 0;
COLORREF m_StitchObjOutlineCol = 0;
COLORREF m_SatinObjOutline2Col = 0;
COLORREF m_StitchLineColSel = 0;
COLORREF m_StitchLinkLineCol = 0;
COLORREF m_UnEmbStitchColor = 0;
COLORREF m_SelStitchColor = 0;
COLORREF m_CurStitchPtColor = 0;
COLORREF m_EmbStartStitchPtColor = 0;
COLORREF g_SchiffliBorerPtColor = 0;
COLORREF m_SequinColor = 0;
COLORREF m_Sequin2Color = 0;
COLORREF m_Sequin3Color = 0;
COLORREF m_Sequin4Color = 0;
COLORREF m_Sequin5Color = 0;
COLORREF m_Sequin6Color = 0;

COLORREF m_PatternClpBackColor = 0;
COLORREF m_MotifClpBackColor = 0;

CPen g_penGenHand;
CPen g_penShapeHand;
CPen g_penHandLine;
CPen g_penEntranceHand;
CPen g_penDirectionHand;
CPen g_penBaseHand;
CPen g_penStitchPt;
CPen g_penCodeStitchPt;
CPen g_penStitchPtSel;
CPen g_penStitchObjOutline;
CPen g_penStitchObjOutlineXor;
CPen g_penSatinObjOutline2;
CPen g_penStitchLineSel;
CPen g_penStitchLinkLine;
CPen g_penSelStitch;
CPen g_penUnEmbStitch;
CBrush g_brCurStitchPt;
CBrush g_brNodeSelected;
CPen g_penEmbStartStitchPt;
CPen g_penSchiffliBorerPt;
CPen g_penSequin[6];
CPen g_penTempOutline;

namespace {

COLORREF* const kHandColors[] = {&m_GenHandColor,      &m_ShapeHandColor,     &m_HandLineColor,
                                 &m_EntranceHandColor, &m_DirectionHandColor, &m_BaseHandColor};
COLORREF* const kEmbColors[] = {&m_StitchPtCol,         &m_CodeStitchPtCol,       &m_StitchPtSelCol,
                                &m_StitchObjOutlineCol, &m_SatinObjOutline2Col,   &m_StitchLineColSel,
                                &m_StitchLinkLineCol,   &m_UnEmbStitchColor,      &m_SelStitchColor,
                                &m_CurStitchPtColor,    &m_EmbStartStitchPtColor, &g_SchiffliBorerPtColor,
                                &m_SequinColor,         &m_Sequin2Color,          &m_Sequin3Color,
                                &m_Sequin4Color,        &m_Sequin5Color,          &m_Sequin6Color};

void Recreate(CPen& pen, COLORREF color, int width = 1) {
  pen.DeleteObject();
  pen.CreatePen(PS_SOLID, width, color);
}

CPen* TempOutlinePen(COLORREF color) {
  Recreate(g_penTempOutline, color);
  return &g_penTempOutline;
}

// Outlines drawn in the colour of stitches not yet sewn.
CPen* UnEmbroideredPen(const tagDRAW_CONTEXT& context, int xorMode) {
  if (xorMode && context.m_nDrawState1)
    return TempOutlinePen(m_UnEmbStitchColor ^ static_cast<COLORREF>(context.m_nDocDrawFlag));
  return &g_penUnEmbStitch;
}

CPen* ChooseOutlinePen(const tagDRAW_CONTEXT& context, const tagOBJ_ATTR& attr, int xorMode) {
  if (context.m_pDrawPen && context.m_nDrawState2) return context.m_pDrawPen;
  const tagDRAW_PARA* para = context.m_pDrawPara;
  if (para && para->m_bUnEmbColorMode) return UnEmbroideredPen(context, xorMode);
  const bool xorPass = xorMode && context.m_nDrawState1;
  if (attr.m_nRole != 0 && attr.m_nRole != 200) {
    // A stitch object's outline.
    if (xorPass) return para && para->m_bSatinOutline2 ? &g_penSatinObjOutline2 : &g_penStitchObjOutlineXor;
    return context.m_pDrawPen ? context.m_pDrawPen : &g_penStitchObjOutline;
  }
  // A drawing in its own line colour: the needle pen when the colour is that of its colour index.
  if (xorPass) return TempOutlinePen(attr.m_crLine ^ static_cast<COLORREF>(context.m_nDocDrawFlag));
  if (context.m_pDrawPen) return context.m_pDrawPen;
  const int i = attr.m_nColorIndex;
  if (para && para->m_pColorTable && para->m_pPenTable && i >= 0 && i <= 199 && attr.m_crLine == para->m_pColorTable[i])
    return para->m_pPenTable[i];
  return TempOutlinePen(attr.m_crLine);
}

}  // namespace

void SetDefaultDrawingColors(int group) {
  const bool hand = group == 0 || group == 1;
  const bool emb = group == 0 || group == 2;
  if (hand) {
    m_GenHandColor = 0x000000;
    m_ShapeHandColor = m_HandLineColor = m_EntranceHandColor = m_DirectionHandColor = m_BaseHandColor = 0xFF00FF;
  }
  if (emb) {
    m_StitchPtCol = 0x000000;
    m_CodeStitchPtCol = 0xFF0080;
    m_StitchPtSelCol = 0xFF0000;
    m_StitchObjOutlineCol = 0xFF00FF;
    m_SatinObjOutline2Col = 0x80FF00;
    m_StitchLineColSel = 0xFF0000;
    m_StitchLinkLineCol = 0xFF0000;
    m_UnEmbStitchColor = 0x808080;
    m_SelStitchColor = 0xFF0000;
    m_CurStitchPtColor = 0x0000FF;
    m_EmbStartStitchPtColor = 0x00FF00;
    g_SchiffliBorerPtColor = 0xFF0080;
    m_SequinColor = m_Sequin2Color = m_Sequin3Color = m_Sequin4Color = m_Sequin5Color = m_Sequin6Color = 0xFF0000;
  }
  if (group == 0 || group == 3) m_PatternClpBackColor = m_MotifClpBackColor = 0x808040;
  ResetLooseThreadColor(g_LooseThreadColor);
  if (m_sysBackColor != 0) return;
  // On a black background the hand and stitch colours are inverted to stay visible.
  if (hand) {
    for (COLORREF* c : kHandColors) *c = InvertColor(*c);
  }
  if (emb) {
    for (COLORREF* c : kEmbColors) *c = InvertColor(*c);
  }
}

void RecreateDrawingPens(COLORREF mask) {
  Recreate(g_penGenHand, m_GenHandColor ^ mask);
  Recreate(g_penShapeHand, m_ShapeHandColor ^ mask);
  Recreate(g_penHandLine, m_HandLineColor ^ mask);
  Recreate(g_penEntranceHand, m_EntranceHandColor ^ mask);
  Recreate(g_penDirectionHand, m_DirectionHandColor ^ mask);
  Recreate(g_penBaseHand, m_BaseHandColor ^ mask);
  Recreate(g_penStitchPt, m_StitchPtCol);
  Recreate(g_penCodeStitchPt, m_CodeStitchPtCol);
  Recreate(g_penStitchPtSel, m_StitchPtSelCol);
  Recreate(g_penStitchObjOutline, m_StitchObjOutlineCol);
  Recreate(g_penStitchObjOutlineXor, m_StitchObjOutlineCol ^ mask);
  Recreate(g_penSatinObjOutline2, m_SatinObjOutline2Col ^ mask);
  Recreate(g_penStitchLineSel, m_StitchLineColSel);
  Recreate(g_penStitchLinkLine, m_StitchLinkLineCol);
  Recreate(g_penSelStitch, m_SelStitchColor);
  Recreate(g_penUnEmbStitch, m_UnEmbStitchColor);
  g_brCurStitchPt.DeleteObject();
  g_brCurStitchPt.CreateSolidBrush(m_CurStitchPtColor);
  g_brNodeSelected.DeleteObject();
  g_brNodeSelected.CreateSolidBrush(m_ShapeHandColor ^ mask);
  Recreate(g_penEmbStartStitchPt, m_EmbStartStitchPtColor, 2);
  Recreate(g_penSchiffliBorerPt, g_SchiffliBorerPtColor);
  const COLORREF sequins[6] = {m_SequinColor,  m_Sequin2Color, m_Sequin3Color,
                               m_Sequin4Color, m_Sequin5Color, m_Sequin6Color};
  for (int i = 0; i < 6; ++i) Recreate(g_penSequin[i], sequins[i]);
}

CPen* SelectObjectOutlinePen(tagDRAW_CONTEXT& context, const tagOBJ_ATTR& attr, int xorMode) {
  CPen* pen = ChooseOutlinePen(context, attr, xorMode);
  if (!context.m_pDrawDC || !pen) return nullptr;
  return context.m_pDrawDC->SelectObject(pen);
}

}  // namespace plintor
