// The records every drawing pass hands to the objects: the design-to-device transform, the display parameters
// of the moment, the object-kind display filter, the draw mode that selects them, the needle guide table of the
// machine copies, and the drawing context that carries them all with the device context to draw into.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CDC;
class CObject;
class CPen;

namespace plintor {

class CStitchPos;
struct tagOUTPUTTAPE_PARA;

// Design coordinates (internal units) to window pixels: device = design * num / den - scroll + offset. The
// inverse divides by num and the forward mapping by den, so both stay nonzero.
struct tagVIEW_XFORM {
  POINT m_ptScroll;  // scroll origin, device units
  POINT m_ptOffset;  // window offset
  double m_dNum;     // zoom numerator
  double m_dDen;     // zoom denominator
};

// Mark sizes of one sequin size: pixels for the current zoom and design units.
struct tagSEQUIN_MARK {
  int32_t nOuterPx;
  int32_t nOuterUnits;
  int32_t nInnerPx;
  int32_t nInnerUnits;
};

// A design-unit size the view has not computed yet.
constexpr int32_t kUnsetMarkUnits = 0x8000;

// The display parameters of a drawing pass. InitDrawPara gives the defaults; the view fills the zoom-dependent
// fields before each pass.
struct tagDRAW_PARA {
  int32_t m_nDrawFlags[5];   // page drawing copies the second and third page flags into [1] and [2]
  int32_t m_nDrawStates[4];  // [2]: the first page flag; [3]: realistic (3D) display
  int32_t m_bSuppressDraw;   // nothing is drawn while set; 0 at the start of every view pass
  int32_t m_nDrawState11;
  int32_t m_bCopyStyle;  // set while a repeat copy is drawn, so outline pens may draw copies differently
  int32_t m_nDrawState13;
  int32_t m_bShowFlags[3];   // page drawing copies the fourth page flag into [0]
  int32_t m_bDrawDuplication;  // the repeat display: machine copies are drawn beside the design
  int32_t m_bUnEmbColorMode;  // outlines in the colour of stitches not yet sewn
  int32_t m_nPassStates[2];
  int32_t m_bNeedleFlag;
  int32_t m_nNeedlePos;
  int32_t m_bNeedleFlag2;
  int32_t m_nNeedlePos2;
  BYTE m_byColorFlags[200];  // one per colour index
  int32_t m_nSlowSpeed;      // ms between two steps of the slow display
  COLORREF* m_pColorTable;   // 200 colours, one per colour index
  CPen** m_pPenTable;        // 200 pens, one per colour index
  int32_t m_bEditorMode01;
  int32_t m_bEditorMode01Copy;
  int32_t m_bMarkedOutline;  // 1; an object of several outlines keeps it set only while its marked one is drawn
  int32_t m_nPassInts[7];
  tagOUTPUTTAPE_PARA* m_pOutputPara;
  int32_t m_bTargetHasCode10;
  int32_t m_bTargetGroup;  // the output format keeps runs of jumps (IsJumpRunFormat)
  int32_t m_nTargetInts[4];
  CStitchPos* m_pCurStitch;
  POINT m_ptCurStitch;
  int32_t m_nStitchPtPx;
  int32_t m_nStitchPtUnits;
  int32_t m_nStitchPt23Px;
  int32_t m_nStitchPt23Units;
  int32_t m_nCodePtPx;
  int32_t m_nCodePtUnits;
  int32_t m_nStartPtPx;
  int32_t m_nStartPtUnits;
  int32_t m_nCurStitchPx;
  int32_t m_nCurStitchUnits;
  tagSEQUIN_MARK m_sequin[6];
  int32_t m_nNeedleOffsetPx[16];
  int32_t m_bSatinOutline2;
};

// Which object kinds a pass draws: one flag per entry, 1 drawn.
enum KindFilterIndex : int {
  KF_DISPLAY = 0,  // 0 hides images and OLE objects marked as background
  KF_ALL = 1,
  KF_ALL_VECTOR = 2,
  KF_VECTOR_FIRST = 3,  // 3 .. 16: vector kinds 2, 3, 4, 5, 6, 20, 7, 8, 11, 12, 13, 14, 15, 17
  KF_VECTOR_LAST = 16,
  KF_IMAGE = 17,
  KF_IMAGE_BACKGROUND = 18,
  KF_ALL_STITCH = 19,
  KF_STITCH_FIRST = 20,  // 20 .. 37: stitch kinds 200 .. 217; 38 .. 41: 223, 218, 219, 221
  KF_STITCH_LAST = 41,
  KF_TAPE = 42,
  KF_GROUP = 43,
  KF_OLE = 44,
  KF_OLE_BACKGROUND = 45,
  KF_COUNT = 46,
};

struct tagKIND_FILTER {
  int32_t m_bShow[KF_COUNT];
};

// The draw mode of a pass with the records it selects.
enum DrawMode : int {
  DRAW_ALL = 0,
  DRAW_OBJECT = 2,    // only m_pObject
  DRAW_KIND = 3,      // only m_nKind
  DRAW_CATEGORY = 5,  // only m_nSubKind: 0 vector shapes, 1 stitch objects, 3 images, 4 OLE objects
};

struct tagDRAW_SETTINGS {
  int32_t m_nMode;
  CObject* m_pObject;
  int32_t m_nKind;
  int32_t m_nSubKind;
  tagDRAW_PARA* m_pDrawPara;
  tagKIND_FILTER* m_pKindFilter;
};

// The copies a multi-head, schiffli or quilting machine sews side by side, for one drawing pass: per row and
// column an offset in design units and in device units, and what the copy is.
constexpr int kGuideRows = 5;
constexpr int kGuideColumns = 200;

enum GuideCopy : BYTE {
  GUIDE_NONE = 0,
  GUIDE_REFERENCE = 1,  // the design itself
  GUIDE_REPEAT = 2,
  GUIDE_NEEDLE = 3,  // a further needle of a needle pattern
};

struct tagNEEDLE_GUIDE_TABLE {
  int32_t m_bValid = 0;  // the table is in use
  int32_t m_nMode = 1;   // 1 after a reset
  int32_t m_nRows = 0;
  int32_t m_nColumns = 0;
  // Only the cells inside the counts of a valid table hold anything.
  int32_t m_nDesignX[kGuideRows][kGuideColumns];
  int32_t m_nDesignY[kGuideRows][kGuideColumns];
  int32_t m_nDeviceX[kGuideRows][kGuideColumns];
  int32_t m_nDeviceY[kGuideRows][kGuideColumns];
  BYTE m_byFlag[kGuideRows][kGuideColumns];  // GuideCopy
  POINT m_ptCurrent{0, 0};                   // the copy-aware line drawing's current position
};

// One drawing pass: where to draw, the transform, the areas that need drawing, the scratch memory and the
// display records. Built on the caller's stack; the view fills it before each pass.
struct tagDRAW_CONTEXT {
  CDC* m_pTargetDC = nullptr;
  int32_t m_bPrinting = 0;
  CDC* m_pMemDC = nullptr;
  int32_t m_bUseMemDC = 0;
  int32_t m_bPageDraw = 0;
  int32_t m_bOffScreen = 0;
  CDC* m_pDrawDC = nullptr;  // where drawing goes: the memory DC or the target DC
  tagVIEW_XFORM m_xform{POINT{0, 0}, POINT{0, 0}, 0.0, 0.0};
  int32_t m_nDocDrawFlag = 0;
  RECT m_rcClient{0, 0, 0, 0};
  RECT m_rcClientDesign{0, 0, 0, 0};
  int32_t m_bClip = 0;
  RECT m_rcClip{0, 0, 0, 0};
  RECT m_rcClipDesign{0, 0, 0, 0};
  int32_t m_bWorkBuf = 0;
  BYTE* m_pWorkBuf = nullptr;
  int32_t m_nWorkBufSize = 0;
  int32_t m_nDrawState1 = 1;  // with an XOR pass the outline pens are the XOR ones
  int32_t m_nDrawState2 = 0;  // with m_pDrawPen set it overrides every outline pen
  CPen* m_pDrawPen = nullptr;
  int32_t m_bDrawEditMode = 1;  // objects in edit mode are drawn too
  int32_t m_nDrawState4 = 0;
  int32_t m_nDrawState5 = 0;
  int32_t m_bShowImage = 0;
  int32_t m_bShowOLE = 0;
  tagDRAW_PARA* m_pDrawPara = nullptr;  // null for a context without a view
  tagKIND_FILTER* m_pKindFilter = nullptr;
  tagNEEDLE_GUIDE_TABLE m_NeedleGuides;  // filled last
};

// The defaults of every field that has one; the zoom-dependent fields the view sets are left as they are.
void InitDrawPara(tagDRAW_PARA& para, COLORREF* colorTable, CPen** penTable);
// Shows the kinds that the mode selects (see tagDRAW_SETTINGS); groups and the three display flags stay shown.
void InitKindFilter(tagKIND_FILTER& filter, int mode, CObject* object, int kind, int subKind);
// Stores the mode (a negative one as 0) and its selection, then resets the attached records to match.
void SetDrawSettings(tagDRAW_SETTINGS& settings, int mode, CObject* object, int kind, int subKind, COLORREF* colorTable,
                     CPen** penTable);

}  // namespace plintor
