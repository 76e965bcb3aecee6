// The design editing state of a document. Members are grouped by role; each role's Parts add their members to
// their own group.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "kuv/geometry/fills/tatami_boundaries.h"
#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/model/colors.h"
#include "kuv/model/chain_drawing.h"
#include "kuv/model/custom_shapes.h"
#include "kuv/model/design_repaint.h"
#include "kuv/model/frame_placement.h"
#include "kuv/model/object_color_list.h"
#include "kuv/model/object_schemes.h"
#include "kuv/model/ordered_node_map.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/boring.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/object_effect_records.h"
#include "kuv/model/parm/rope_stitch_parm.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/model/parm/sequin_fill_parm.h"
#include "kuv/model/parm/sequin_form_table.h"
#include "kuv/model/parm/shape_records.h"
#include "kuv/model/parm/style_lists.h"
#include "kuv/model/realistic/true_view_colors.h"
#include "kuv/model/snap_points.h"
#include "kuv/resources/options.h"
#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/base/map.h"
#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"

class CBitmap;
class CBrush;
class CDC;
class CFont;
class CGdiObject;
class CPen;
class CWnd;

namespace kuv {

class IColourBar;
struct tagLayerInfo;

class CDesignContent;
class CDrawBRect;
class CDrawSelect;
class CEditBackUp;
class CEditObjList;
class CEditTypeExch;
class CDrawObject;
class CDrawObjectNew;
class CTrueView2;
struct tagDesignFileInfo;
struct tagStitchParmSet;
struct tagStitchShader;
struct tagUNREDO_ATOM;

// A picture the editing state keeps for the form drawing, with the colour its copies leave out.
struct tagMarkerBitmap {
  CBitmap* Bitmap = nullptr;  // not owned; null while there is none
  COLORREF TransparentColor = 0;
  CBitmap* SecondBitmap = nullptr;  // the picture that goes with it (not owned)
};
struct tagFirework;
struct tagFontChar;
struct tagSpecialModeRecord;
class CDrawSelRect;
class CDrawSelRgn;
class CRulerRect;
class CDirectLine;
class CGridLine;
class CGuideLine;
class CDrawObjectNew;

// Deletes the tool shapes the editing state owns (defined with the shapes, so that this header needs only their
// names).
struct ToolShapeDeleter {
  void operator()(CDrawSelRect* band) const;
  void operator()(CDrawSelRgn* lasso) const;
  void operator()(CRulerRect* ruler) const;
  void operator()(CDirectLine* line) const;
};

// The result of a sewing-neighbour search: state 2 when a neighbour was found, with the stitch index at which the
// connection joins it (negative or below 1 when it joins at the neighbour's end), state 1 when there is none.
struct tagSewingNeighbour {
  INT nForNumber = 0;  // the object number the search was made for; 0 for none
  BYTE nState = 0;
  INT nIndex = -1;
  CDrawObject* pObject = nullptr;
};

// The objects an edit touched, by their entry in the object chain.
using ChangedObjectMap = InsertionOrderedMap<CDrawObjectNew*, BYTE>;

// The keyboard-move option record: the step of each arrow key, in design units (also the stitch steps of the
// arrow keys without a selection).
struct tagKeyMoveSteps {
  INT Left = 1;
  INT Right = 1;
  INT Up = 1;
  INT Down = 1;
};

// Per command id, 1 (enabled) or 3 (enabled and checked), for the menu and tool-bar update handlers.
struct tagCommandStateMap : CMap<UINT, UINT, BYTE, BYTE> {
  tagCommandStateMap() : CMap(10) { InitHashTable(17, FALSE); }
  // An editing state built by value takes the states along.
  tagCommandStateMap(tagCommandStateMap&& other) noexcept : tagCommandStateMap() { TakeFrom(other); }
  tagCommandStateMap& operator=(tagCommandStateMap&& other) noexcept {
    if (this != &other) {
      RemoveAll();
      TakeFrom(other);
    }
    return *this;
  }

 private:
  void TakeFrom(tagCommandStateMap& other) {
    for (POSITION pos = other.GetStartPosition(); pos != nullptr;) {
      UINT command = 0;
      BYTE state = 0;
      other.GetNextAssoc(pos, command, state);
      SetAt(command, state);
    }
    other.RemoveAll();
  }
};

// The pens and brushes the document makes from the display colours ("XOR" ones show their colour when drawn in
// the not-XOR mode over the background).
enum StateDrawingObject : int {
  kObjectPen,               // solid, object colour
  kObjectDotPen,            // dotted, object colour
  kSelectionXorPen,         // solid, XOR for the selection colour
  kSelectionXorDotPen,      // dotted, XOR for the selection colour
  kSelectionPen,            // solid, selection colour
  kSelectionDotPen,         // dotted, selection colour
  kHandleXorPen,            // solid, XOR for the handle colour
  kHandleXorBrush,          // XOR for the handle colour
  kSelectedFillXorPen,      // solid, XOR for the selected handle fill colour
  kSelectedFillXorBrush,    // XOR for the selected handle fill colour
  kObjectXorDotPen,         // dotted, XOR for the object colour
  kBluePen,                 // solid, 16711680
  kGreyPen,                 // solid, the grey colour
  kStateDrawingCount
};

struct tagDocEditState {
  // --- Parameter defaults and current patterns ---
  // Non-zero: new objects take their parameters from the default table even before it is filled.
  INT m_nPreferDefaultTable = 0;
  std::unique_ptr<SequinSchemeList> m_pSequinSchemes;          // current sequin schemes
  std::unique_ptr<RhinestoneSchemeList> m_pRhinestoneSchemes;  // current rhinestone schemes
  std::unique_ptr<tagCustomShapeEx> m_pCustomShape1;           // current texture
  std::unique_ptr<tagCustomShapeExLong> m_pCustomShape2;       // current motif
  std::unique_ptr<tagCustomShape> m_pCustomShape3;             // current cross-stitch pattern
  std::unique_ptr<tagCustomValueList> m_pCustomShape4;         // current tatami pattern values
  std::unique_ptr<tagSequinFormTable> m_pParmTable;            // the document's sequin form table
  std::unique_ptr<tagStitchParmDefaultTable> m_pDocDefaults;   // the document's default table

  // --- View and point editing ---
  double m_dZoom = 1.0;        // screen pixels per design unit; the document sets its start value
  tagsu_dPOINT m_ptCursor;     // the cursor in design units, set by the view before it routes an event
  INT m_nSelectSubMode = 0;    // sub-mode of the selection tool: 3 reshape (node editing), 10 stitch editing ...
  INT m_nCurPointIndex = -1;   // the control point under work, -1 for none
  tagsu_dPOINT m_ptEditPoint;  // where the control point being edited goes
  INT m_nEditPointIndex = -1;  // the index of that control point
  double m_dDragOffsetX = 0;   // the current drag, cursor minus where it started
  double m_dDragOffsetY = 0;
  BYTE m_bPickShapes = 0;      // basic shapes may be picked
  BYTE m_bPickPictures = 0;    // pictures may be picked
  BYTE m_bSelectHiddenMembers = 0;  // one-shot: the next group spread selects the locked members of its first group

  // --- Knife ---
  DesignPointList m_CutPath;  // the knife line: the path of the finished cutting tool, in drawing order
  tagxypoint m_KnifeBox[2];   // the knife line's box: minimum corner, maximum corner
  // The pieces the cut routines made, filled in parallel for the knife command, which puts them in the design:
  // each piece (not owned: the command takes it), the two insertion references current when it was made and the
  // number of the object it was cut from.
  INT m_nInsertPosA = 0;  // the current insertion references
  INT m_nInsertPosB = 0;
  CArray<CDrawObject*, CDrawObject*> m_aNewObjects;
  CArray<INT, INT> m_aNewPosA;
  CArray<INT, INT> m_aNewPosB;
  CArray<INT, INT> m_aReplacedIds;

  // --- Document links ---
  CWnd* m_pView = nullptr;              // the view showing the design; null until its initial update
  CDesignContent* m_pCanvas = nullptr;  // the design content (owned by the document's set-up)
  CDrawBRect* m_pFrameRect = nullptr;   // the selection frame (owned by the document's set-up)
  CEditBackUp* m_pBackUp = nullptr;     // the undo store (owned by the document's set-up)
  INT m_nNextNumber = 0;                // the number the next committed object receives
  CString m_strProgramFolder;           // the program folder for pictures read from a design; filled when needed
  CDrawObject* m_pCurObject = nullptr;  // the object under input; its input code decides who owns it
  BYTE m_bInputStarted = 0;  // set whenever an object is made the current object
  BYTE m_nOpResult = 0;      // the new-object mark: 100 once an object operation made new objects
  CList<CDrawObject*, CDrawObject*> m_TempObjects;  // temporary objects (owned), freed by FreeEditStateObjects

  // --- View drawing context ---
  CDC* m_pCurDC = nullptr;        // every view primitive draws here; nothing is drawn without it
  RECT m_rcClient{};              // the view's client area in pixels
  double m_dBaseZoom = 1.0;       // the zoom that relative mark sizes are measured against
  tagsu_dPOINT m_ptScrollOrigin;  // design point at the top-left corner of the visible part
  CDC* m_pBackBuffer = nullptr;   // set while the view draws into its client-sized memory DC
  INT m_nScrollPosX = 0;          // back-buffer offset: the view's scroll positions in pixels
  INT m_nScrollPosY = 0;
  BYTE m_bFixedVisibleRect = 0;   // set while the whole object list repaints: m_rcFixedVisible holds the widened
  RECT m_rcFixedVisible{};        // visible rectangle for the Bezier culling
  INT m_nDesignOriginX = 0;       // design origin of the measuring read-outs
  INT m_nDesignOriginY = 0;
  CDC* m_pLineDC = nullptr;       // the second DC: design lines drawn by DrawDesignLineInView
  tagxypoint m_ptViewOrigin;      // design point at pixel (0, 0) of a DC that is not the back buffer

  // --- Point marks and handles ---
  INT m_nShowControlHandles = 0;             // Bezier control lines of selected ends are drawn
  INT m_nShowStartEndMarks = 0;              // outlines get their start circle and end cross
  INT m_nLargeCircleMarks = 0;               // circle marks one pixel larger
  BYTE m_bKeepPen = 0;                       // point marks draw with the pen already selected
  CBrush* m_pMarkBrush = nullptr;            // fill of point marks
  CBrush* m_pMarkBrushHighlighted = nullptr;  // fill of point marks of selected points
  CPen* m_pMarkPen = nullptr;                // pen of the line end marks
  CGdiObject* m_pSavedDrawObject = nullptr;  // what the DC held before the mark pen was selected for marks

  // --- Path drawing (control paths and screen path caches) ---
  CPen* m_pScreenPathPen6 = nullptr;  // selected for the kind-6 pieces of a screen path cache
  CPen* m_pScreenPathPen7 = nullptr;  // selected for the kind-7 pieces
  BYTE m_bShowClosingLine = 0;        // control paths get the segment from their last point back to their head
  tagsu_dPOINT m_PiecePoints[4];      // the piece DrawControlPath is drawing: its first point, then the others
  POINT m_ptSegment[2]{};             // the last screen segment: its first and its second pixel point

  // --- Arch and wave lines ("Main" of systemPara.opt) ---
  BYTE LineType = 0;         // 0 normal, 1 arch, 2 wave
  BYTE Direction = 0;        // side the arcs bulge to: 0 one side, any other value the other
  double ChordLength = 5.0;  // length of one arc along the path, in millimetres
  double ArcHeight = 2.5;    // distance of an arc's middle point from its chord, in millimetres

  // --- Tools ---
  INT m_nInputTool = -1;  // ToolMode: -1 selection tool, -2 lasso, -4 ruler, -5 direct line, -8 guide lines,
                          // 0 and above input
  INT m_nPickCode = 0;    // what the selection tool's last pick hit (-4 nothing)
  INT m_nDragState = 0;   // DragState: 0 idle, 1 pressed (armed), 2 dragging
  INT m_nBandActive = 0;  // BandActive: 1 while a rubber band is dragged; the lasso's 0 idle, 1 first vertex
                          // pressed, 2 collecting vertices
  INT m_nKeyCode = 0;     // KeyCode: the virtual key being handled; 15 finishes the pending step of the tool
  INT m_nKeyNudgeActive = 0;  // arrow keys move the selection and the move is not committed yet
  BYTE m_bCopyArmed = 0;      // the first press of stretch copy placed its floating copies
  INT m_nEditFlags = 0;        // filled by the frame during a transform (bits 1, 2, 4, 8)
  INT m_nEditResultFlags = 0;  // filled while an undo step is recorded: 1 display only, bit 2 full link rebuild
  ChangedObjectMap m_ChangedObjects;  // the objects touched by the transform or edit being finished
  std::unique_ptr<CDrawSelRect, ToolShapeDeleter> m_pRubberBand;  // the rubber band of the current drag, or null
  std::unique_ptr<CDrawSelRgn, ToolShapeDeleter> m_pLasso;        // the lasso of the lasso tool, or null
  CGridLine* m_pGridLine = nullptr;      // the design's grid (owned)
  CGuideLine* m_pCanvasGuide = nullptr;  // the design's guide lines (the content's)
  CDrawObject* m_pClickedObject = nullptr;  // remembered by a plain press inside the selection
  BYTE m_bModifierClickResult = 0;          // whether the last Ctrl or Shift press found an object
  INT m_nPickTolerance = 4;                 // pixels around an object's bounds that still pick it
  // The cursor in screen pixels, where the left button went down, and whether that press may start a drag of
  // the selection (the view sets all three before it routes an event).
  POINT m_ptCursorPixel{};
  POINT m_ptPressDevice{};
  BYTE m_bLButtonDown = 0;
  BYTE m_bDragPending = 0;     // a press moved 3 pixels with a selection: the view starts its drag
  tagsu_dPOINT m_ptDragOrigin;  // the cursor when the drag became pending
  // Keyboard nudge: the stored drag point, the option and its steps, the direction code of the last arrow key.
  tagsu_dPOINT m_ptDragPoint;
  BYTE m_bKeyboardMove = 0;                 // arrow keys move by the option record's steps at once
  tagKeyMoveSteps* m_pKeyMoveSteps = nullptr;  // the option record; not owned, null while there is none
  INT m_nKeyDirection = 0;                  // 200 left, 201 right, 202 up, 203 down; 0 none
  INT m_nReshapeDirection = 0;              // the direction code of a reshape nudge
  double m_dReshapeMoveX = 0;               // the reshape move offsets, design units
  double m_dReshapeMoveY = 0;
  // Zoom window: the view before the last zoom, for the previous-view command.
  double m_dPrevZoom = 1.0;
  tagsu_dPOINT m_ptPrevScrollOrigin;
  // Reshape and stitch editing.
  BYTE m_bReshapeChanged = 0;   // a node drag changed the design beyond the dragged nodes
  BYTE m_bHasNodePick = 0;      // a node pick is recorded (Shift then starts a band instead of a pick)
  double m_dStitchMoveX = 0;    // the stitch editor's pending stitch offset
  double m_dStitchMoveY = 0;
  BYTE m_bStitchesMoving = 0;   // set while that offset is applied
  BYTE m_bStitchCheck = 0;      // the stitch-check option: an edit is committed only when stitches need it
  // Guide lines and the cursor shown in the view.
  CPen* m_pGuidePen = nullptr;  // dashed guide lines (inverting)
  CPen* m_pXorPen = nullptr;    // rubber bands and lassos (inverting)
  tagsu_dPOINT m_ptGuideLast;   // where the guide line being added was drawn last
  INT m_nGuideScrollX = 0;      // the scroll offsets the guide dashes were laid out for, pixels
  INT m_nGuideScrollY = 0;
  INT m_nGuideMoveRequest = 0;  // 1 or 2 while a ruler bar moves a guide line through the view
  BYTE m_bCursorInView = 0;     // the mouse is over the view
  BYTE m_bCrossHairCursor = 0;  // the big cross-hair cursor option
  BYTE m_bWholeCanvas = 0;      // the whole-canvas display option: guide lines run over the 7 m canvas

  // --- View rotation, mirror line and point moves ---
  BYTE m_bAltRotation = 0;            // while set the rotation tool's own angle counts
  double m_dAltRotationAngle = 0;     // degrees
  double m_dRotationAngle = 0;        // the plain view rotation angle, degrees
  tagsu_dPOINT m_ptRotationCentre;
  BYTE m_nRotationReference = 0;      // 1 to 5: the centre is measured from a point of the frame box
  tagsu_dPOINT m_ptMirrorA;           // the mirror line runs through these two points
  tagsu_dPOINT m_ptMirrorB;
  double m_dMarkedPointMoveX = 0;     // pending move of marked points, millimetres
  double m_dMarkedPointMoveY = 0;

  // --- Handle drags: the exact move and the keyboard nudge ---
  BYTE m_bExactMove = 0;              // a move drag goes by the exact offset below, not by the cursor
  double m_dExactMoveX = 0;
  double m_dExactMoveY = 0;
  CDrawObject* m_pExactMoveObject = nullptr;  // the object the exact offset was taken from; not owned
  double m_dNudgeOffsetX = 0;         // the offset of a keyboard nudge
  double m_dNudgeOffsetY = 0;

  // --- The object whose stitches are being generated (it writes these before it generates) ---
  BYTE m_bySubtype = 0;                            // the object's subtype code
  tagSequinFillParm* m_pSequinFillParm = nullptr;  // its sequin-fill settings; not owned, null for no sequin fill
  // Written back by the region pass of subtypes 30 and 38: the direction line's two points with their flag bytes
  // and whether there is one, then the object's two reference points and the two direction points, both relative
  // to the lower left corner of the contours' box.
  tagsu_dPOINT m_ptDirectionLine[2];
  BYTE m_bHasDirectionLine = 0;
  tagxypoint m_ptReference[2];
  tagxypoint m_ptDirection[2];
  // An adjust line in its special mode (1) sews its patch record; neither is owned.
  INT m_nSpecialMode = 0;
  tagSpecialModeRecord* m_pSpecialMode = nullptr;
  // The running line's start and end stitch lengths, and the adjust line asking for its division mode (not owned).
  StitchLengthLists m_StitchLengths;
  CDrawObject* m_pAdjustObject = nullptr;
  tagFirework* m_pCurrentMotif = nullptr;      // the adjust line's motif while it generates; not owned
  DesignPointList* m_pType20Points = nullptr;  // the guide points of stitch type 20; not owned
  // The generating object's tatami boundaries (the subtype data of a compound fill or double edge), set only
  // while it generates and only when it has any; not owned.
  TatamiBoundaryList* m_pSubtypeArray = nullptr;
  BYTE m_bRegionPostPass = 1;                  // 0: the region just generated skips the long-stitch subdivision
  tagRopeStitchParm m_Rope;                    // a manual line writes its own before it generates
  // Boring shapes: a boring object points these at its own settings and shape list before it generates (neither
  // owned); the shape library with its current entry (-1 none); the settings new boring objects start from.
  tagChongKongLineParm* m_pBoringParm = nullptr;
  ShapeArray* m_pBoringShapes = nullptr;
  OwnedShapeArray m_BoringShapeLibrary;
  INT m_nBoringShapeIndex = -1;
  tagChongKongLineParm m_NewBoringParm;

  // --- Parameter dialogs ---
  // While a parameter dialog edits the current object: the set it edits and a copy of the set taken when it opened.
  // ApplyChanges carries into each selected object what differs between the two. Both null otherwise.
  std::unique_ptr<tagStitchParmSet> m_pEditedParm;
  std::unique_ptr<tagStitchParmSet> m_pParmBeforeEdit;

  // --- Current effect and effect records of the parameter panes (current_parameters.h) ---
  BYTE m_nCurEffect = 0;          // the current effect code of the input tools
  tagEffectParmA m_curEffectA;    // the line effect, read from and written to objects
  tagEffectParmB m_selEffectB;    // filled from the selected object
  tagEffectParmC m_selEffectC;
  tagEffectParmD m_selEffectD;
  tagEffectParmB m_editEffectB;   // the edited records written into selected objects
  tagEffectParmC m_editEffectC;
  tagEffectParmD m_editEffectD;
  BYTE m_curPointKind = 0;        // the marker of ellipses and polylines with effect 33
  tagxypoint m_curPoint;
  BYTE m_bParmsEdited = 0;        // the panes changed parameters: ApplyCurrentParameters carries them

  // --- Stitch generation options ---
  BYTE AppMode = 0;                // the run mode: 0 Embroidery, 1 Quilting
  INT CurrentColorNo = -1;         // the colour new stitches take when their parameters name none; -1 none
  BYTE RemoveShortStitches = 0;    // generated stitches pass the short-stitch removal
  double ShortStitchLength = 0.0;  // its minimum stitch length, millimetres
  INT DropShortLinks = 1;          // link lines shorter than 10 mm lose their stitches
  INT LinkAsJump = 0;              // a link of two stitches is sewn as two jumps
  double FirstStitchX = 0.0;       // where the first stitch of the last asked shape lies
  double FirstStitchY = 0.0;

  // --- Display switches ---
  INT ShowStitch = 1;  // stitch lines are shown (and hit)
  INT ShowVector = 1;  // outlines are shown
  BYTE m_bNoDraw = 0;  // while set, objects draw neither their outlines nor their stitch lines

  // --- Stitch cursor ---
  INT m_nCurStitch = 0;     // CurrentStitchNo: the design-wide number of the current stitch (0 = none)
  INT m_nStitchCount = 0;   // StitchTotal: the number of stitches in the design

  // --- Status of the current object (its FillStatusInfo writes them) ---
  INT m_nInputKindIndex = 0;    // the object's input kind, 0 to 18: the view shows its string-table text
  INT m_nStitchTypeIndex = -1;  // the stitch type, -1 when it has none
  double m_dStatusValueA = 0;   // two characteristic values of the stitch type's record
  double m_dStatusValueB = 0;
  double m_dStatusValueC = 0;   // values of the running and manual stitches' common records
  double m_dStatusValueD = 0;
  INT StatusFuncCode = -1;      // mapped codes of the current stitch
  INT StatusKindCode = -1;
  INT StatusValue = 0;          // colour number for function codes 3 and 9, form mask for stitch kinds 10 and 11
  INT StatusSubCode = 0;        // jump kind: 1, 6, 7 or 0

  // --- Design colours ---
  std::unique_ptr<ColorSelPalList> m_pColorSelPals;  // the design's colour list; null until the document makes it
  COLORREF m_clrBackground = 0;    // also the transparent colour of the sequin and form pictures
  COLORREF m_clrObject = 0;        // pixel colour of sewn needle points in style 4
  COLORREF m_clrSelected = 0;      // pixel colour of sewn needle points in style 1, dots of parameter points
  COLORREF m_clrStitchPoint = 0;   // needle point marks outside the simulation

  // --- Stitch display: needle points and function-code marks ---
  CDC* m_pStitchDC = nullptr;         // stitches are drawn here; the repaint sets it to the current DC
  INT m_nPointOffsetX = 0;            // design units added to every needle point outside the back buffer
  INT m_nPointOffsetY = 0;
  INT m_nSimPos = 0;                  // during the stitch simulation: stitches numbered below it are sewn
  BYTE m_byNeedlePointSize = 0;       // 0 to 4: colour dots have the radius size + 1
  INT m_bColorDots = 0;               // parameter points are drawn as colour dots
  INT m_nNeedlePointMode = 0;         // how parameter points are sized: 0 by relative zoom, 1 by zoom
  CPen* m_pStitchPointPen = nullptr;  // outline marks outside the simulation and of unsewn stitches
  CPen* m_pSewnPen = nullptr;         // square marks of sewn stitches
  CPen* m_pSewnHighlightPen = nullptr;
  CPen* m_pPlusPen = nullptr;         // plus and circle marks of sewn stitches; normal pen of function-code marks
  CPen* m_pFuncHighlightPen = nullptr;  // highlighted function-code marks
  INT m_bShowFuncMarks = 0;           // function-code marks are drawn ("ShowFunc")

  // --- Stitch drawing of line objects ---
  INT m_nNeedlePointForm = 0;   // "StitchPosForm": 0 square marks, 1 cross marks, other none
  INT m_bShowPosForm = 0;       // "ShowPosForm": needle points are drawn
  INT m_bShowLink = 0;          // "ShowLink": connecting lines are drawn
  BYTE m_bShowJumps = 0;        // "JumStitch": jump stitches are drawn (dotted)
  BYTE m_bPlayback = 0;         // the stitch playback runs; its window holds design-wide stitch numbers
  INT m_nPlaybackStart = 0;
  INT m_nPlaybackPos = 0;
  INT m_nPlaybackEnd = 0;
  BYTE m_bColorOverride = 0;    // every stitch is drawn in the one colour m_nOverrideColor (1-based)
  INT m_nOverrideColor = 0;
  BYTE m_bUsePenCache = 0;                     // stitch pens are kept per colour number during one repaint
  std::unordered_map<INT, CPen*> m_PenCache;   // owned; emptied by ClearStitchPenCache
  std::unordered_map<INT, COLORREF> m_ThreadColorCache;  // colour number -> thread colour
  INT m_nRepaintCount = 0;      // raised by every full stitch drawing
  BYTE MouseCtrlDown = 0;       // the Ctrl flag of the last mouse message in the view

  // --- Realistic (simulated) stitch view ---
  INT m_bRealisticView = 0;     // the simulated display is shown
  BYTE m_nRealisticStyle = 0;   // 0 thread tiles, 1 gradient threads, 2 pixel threads
  double m_dThreadWidth = 1.0;  // |zoom x 8|, at least 1: the width of a gradient thread's shape
  float m_fThreadPenWidth = 1.0f;  // the same as the gradient thread's pen width
  INT m_nSurroundColorCount = 1;
  tagGradientColorCache m_GradientCache;  // colours and graphics of the gradient style, for one repaint
  CTrueView2* m_pTrueView = nullptr;                  // the tile cache (owned)
  tagTrueViewColorList* m_pTrueViewColors = nullptr;  // the realistic colour list (owned)
  // The pixel thread renderer, also called the realistic renderer's cache (tagTrueViewCache); owned, null while
  // there is none.
  tagStitchShader* m_pStitchShader = nullptr;
  // --- Shade ramp cache (the ramps themselves are the blocks of m_mapOwnedBlocks, keyed by colour index) ---
  BYTE m_bShadeRampReset = 0;  // set when colours or display settings change; the next ramp request rebuilds all
  BYTE m_bUseAlternateState = 0;  // the realistic colour list and tile cache come from m_pAlternateState
  tagDocEditState* m_pAlternateState = nullptr;  // the partner state (of an embedded design); not owned

  // --- Form pictures ---
  tagMarkerBitmap m_MarkerBitmaps[2];  // the two stored pictures
  BYTE m_bSequinBackColor = 0;   // form pictures are filled with the forms' second colour
  BYTE m_bFormsFromPartner = 0;  // form table pictures come from the partner state's default table

  // --- Outline editing ---
  BYTE m_nCurveType = 1;  // what node insertion makes of a straight piece: 1 Bezier, 2 arc, 3 and 5 spline points

  // --- Snap points ---
  BYTE m_bSnapToCrossings = 0;   // outline crossings are collected and the cursor snaps to them
  SnapPointArray m_SnapPoints;   // the crossings found, in order of insertion
  // The cursor snapping of the drawing tools: to crossings of nearby outlines, or to the points that divide each
  // nearby outline into m_nDivisionParts equal parts. While m_bSnapToCrossings is set every point found is also
  // collected into m_SnapPoints.
  INT m_nCrossingSnap = 0;
  INT m_nDivisionSnap = 0;
  INT m_nDivisionParts = 2;

  // --- The selection as the commands see it ---
  CArray<CDrawObject*, CDrawObject*> m_aSelectedObjects;  // picked objects, in pick order; null entries are gaps
  BYTE m_byCurrentKind = 0;  // subtype byte of the first selected object, kept by FindFirstSelectedObjectKind
  // The compound fill selected alone, whose holes are being edited: the object, its place among the selected
  // objects and whether the hole editing is on.
  CDrawObject* m_pTrackedFill = nullptr;
  INT m_nTrackedFillPosition = 0;
  BYTE m_bTrackedFillOn = 0;

  // --- Mode checks ---
  INT m_nModeCheck = 0;  // 0: every handle kind may be entered as a mode (CanEnterMode)
  // 1 when the handle kind `mode` may be entered: always while the mode check is off; otherwise not mode 1 in
  // sub-mode 0, nor a copy or transform mode (2, 4 to 8) while the sub-mode is one of them.
  static INT CanEnterMode(const tagDocEditState& state, INT mode);

  // --- Selection extents: gathered over the selected objects by their transforms ---
  BYTE m_byExtentGather = 0;     // 1 gathers the extents, 2 resizes to the gathered extents
  BYTE m_bExtentFirstPoint = 0;  // the next point seen sets all four extents
  double m_dExtentMinX = 0;
  double m_dExtentMinY = 0;
  double m_dExtentMaxX = 0;
  double m_dExtentMaxY = 0;

  // --- Link marks: the store nodes whose link lines an edit has made stale ---
  INT m_nLinkEndFlags = 0;   // ends touched: 1 / 2 a start without / with stitch data, 4 / 8 an end without / with
  INT m_nLinkMarkFlags = 0;  // bit 0: an object without stitch data was touched; bit 1: one with stitch data
  InsertionOrderedMap<CDrawObjectNew*, BYTE> m_LinkMarkSet;  // the marked nodes (the stored byte is 0)
  CArray<CDrawObjectNew*, CDrawObjectNew*> m_LinkMarkOrder;  // the same nodes in the order they were marked
  InsertionOrderedMap<CDrawObjectNew*, BYTE> m_RemovedNodes;  // nodes leaving the design: never recomputed
  // The last backward and forward sewing-neighbour searches, reused while they belong to the same object number.
  tagSewingNeighbour m_BackwardNeighbour;
  tagSewingNeighbour m_ForwardNeighbour;
  std::unordered_map<INT, BYTE> m_ExcludedNumbers;  // owners whose exit link never returns to the entry's start

  // --- Design start and end point ---
  INT m_nStartEndOption = 0;  // 0: the design ends where it starts
  INT m_nStartMode = 0;       // where the design starts: 0 fixed point, 1 to 9 a point of the extent box, -1 to -3
  INT m_nEndMode = 0;         // the stitches of the design; the end likewise
  // Start offset, end offset (millimetres), fixed start point, fixed end point (design units).
  tagsu_dPOINT m_aStartEndPts[4];
  CDrawObjectNew* m_pHoverNode = nullptr;  // the node under the cursor found by the hover pick
  BYTE m_nViewMode = 0;  // 1: a recount puts the current stitch on the design's last stitch

  // --- Stitch order ---
  // 0: objects added at an own stitch nest there and basic shapes stay out of the stitch order; 1: they go after
  // the object, the current stitch object serves one insertion only, and basic shapes take part.
  BYTE m_bFlatOrder = 0;
  BYTE m_bFontMaking = 0;       // the view is in font making mode
  BYTE m_bFontMakingGuard = 0;  // while set in font making mode, added objects file no undo and refresh nothing

  // --- Current stitch ---
  // Sets m_nCurStitch from the content's current position (counting back from the design's end when the order
  // changed), then UpdateCurrentStitchPosition.
  static void RecountCurrentStitch(tagDocEditState& state, CDesignContent& canvas);
  // Moves the current stitch: 0 first, 1 last, 2 next object, 3 previous object, 4 next colour, 5 previous colour.
  // Nothing without stitches.
  static void MoveCurrentStitch(tagDocEditState& state, CDesignContent& canvas, INT code);
  // The design's start and end points by m_nStartMode / m_nEndMode, offsets included.
  static tagsu_dPOINT GetDesignStartPoint(tagDocEditState& state, CDesignContent& canvas);
  static tagsu_dPOINT GetDesignEndPoint(tagDocEditState& state, CDesignContent& canvas);
  // The point of a start (end) mode: the fixed point for 0, a point of the design's extent box for 1 to 9, the
  // design's first or last stitch for -1 to -3, else (0, 0).
  static tagsu_dPOINT PointByMode(tagDocEditState& state, CDesignContent& canvas, INT mode, const tagsu_dPOINT& fixed,
                                  bool forEnd);
  // Marks the first entry link (last exit link) for recomputation when the design's start (end) point moved.
  static void UpdateDesignStartLink(tagDocEditState& state, CDesignContent& canvas);
  static void UpdateDesignEndLink(tagDocEditState& state, CDesignContent& canvas);

  // --- Pick filters and layers (besides m_bPickShapes) ---
  INT m_nPickLineFilters[3] = {1, 1, 1};    // line objects may be picked while one of them is not 0
  IColourBar* m_pPickFilterList = nullptr;  // the active colour filter list, or null; not owned
  CArray<tagLayerInfo*, tagLayerInfo*>* m_aLayers = nullptr;  // the layers; freed by the view; null until used

  // --- Owned members: made once by CreateMembers, freed by ReleaseMembers ---
  // Builds every owned member in its order and answers 1; 0, doing nothing, for a null state. The document calls it
  // once, after the scalar defaults (m_rcDesign among them) are set.
  static INT CreateMembers(tagDocEditState* state);
  // Frees every owned member in its order and leaves its pointer null; nothing for a null state. The current object
  // is deleted unless it belongs to the object list (IsModified).
  static void ReleaseMembers(tagDocEditState* state);

  RECT m_rcDesign{};                           // design area in design units
  CDrawSelect* m_pSelectTool = nullptr;        // the selection tool
  CObList* m_pObjects = nullptr;               // the content's object list; not owned
  CEditObjList* m_pEditObjList = nullptr;
  CEditTypeExch* m_pEditTypeExch = nullptr;
  std::unique_ptr<ObjectSchemeList> m_pObjectSchemes;  // one record per design object in stitch order
  StitchPointList* m_pStitchPts = nullptr;     // the content's stitch point list; not owned
  tagStitchParmSet* m_pCurParmSet = nullptr;   // the current stitch parameter set
  INT m_nAnchorStitch = 0;                     // a saved stitch number the stitch-range commands compare with
  std::unordered_map<UINT, BYTE*> m_mapOwnedBlocks;  // the pixel renderer's ramp blocks (new[]); every value owned
  tagDesignFileInfo* m_pFileInfo = nullptr;    // made on demand
  COLORREF m_clrSymbolHatch = 0;    // the hatch of the hatched sequin and bead symbols
  COLORREF m_clrSymbolOutline = 0;  // the frame of the outlined symbols

  // --- Input style: the records a saved style holds besides the default table (m_pDocDefaults) ---
  std::unique_ptr<SequinSettingList> m_pSequinSettings;
  std::unique_ptr<StyleOptionList> m_pStyleOptions;
  std::unique_ptr<tagStyleLibraryOptions> m_pStyleFlags;
  // Refills the sequin settings with the eleven standard entries, their thread names from the sequin-thread
  // library (one name per entry in library order; entries beyond the library get none).
  void RebuildSequinSettingList();

  // --- Measuring ruler and direct line ---
  std::unique_ptr<CRulerRect, ToolShapeDeleter> m_pRuler;         // exists from the first press to the end
  std::unique_ptr<CDirectLine, ToolShapeDeleter> m_pDirectLine;   // the direct-line tool's rubber line, or null
  BYTE m_bMeasuring = 0;          // the measuring flag: the repaint draws the ruler
  double m_dMeasureLength = 0;    // the measured values, millimetres
  double m_dMeasureAngle = 0;     // degrees, 0 up to 360 from the positive x direction
  double m_dMeasureX = 0;         // absolute x and y distances, millimetres
  double m_dMeasureY = 0;
  INT m_nMeasureUnit = 0;         // display unit: 0 millimetres, 1 centimetres, 2 inches
  INT m_bMeasurePrecise = 0;      // the read-out options
  INT m_bMeasureShowXY = 1;
  INT m_bMeasureShowAngle = 1;
  INT m_bRulerCustomColors = 0;   // the ruler's own line and text colours
  COLORREF m_clrRulerLine = 0;
  COLORREF m_clrRulerText = 0;
  CFont* m_pLabelFont = nullptr;  // the view's label font (measuring labels); not owned, null for the DC's own

  // --- Repaint of the design buffer (design_repaint.cpp) ---
  IDeferredRenderView* m_pDeferredView = nullptr;  // renders in its own paint; null renders at once
  BYTE m_bViewNotReady = 1;     // cleared by the view's initial update; nothing is rendered before
  RECT m_rcUpdate{};            // the part of the client area the last repaint asked for
  CDC* m_pRenderTarget = nullptr;  // the design buffer while it is rendered
  INT m_nRecordedScrollX = 0;   // the view's scroll position at the last render
  INT m_nRecordedScrollY = 0;
  INT m_nObjectScrollX = 0;     // its copy for the objects
  INT m_nObjectScrollY = 0;
  INT m_bShowGrid = 0;          // the grid is drawn
  INT m_bPictureOrder = 0;      // pictures behind later objects move the grid over the objects
  double m_dGridSpacingX = 1.0;
  double m_dGridSpacingY = 1.0;
  tagVisibleWindow m_VisibleWindow;
  INT m_nRealisticOriginX = 0;  // zoom x view origin, rounded
  INT m_nRealisticOriginY = 0;
  INT m_nInsidePaint = 0;
  INT m_bDrawingCopy = 0;                   // this state draws for another (CopyDisplayStateTo)
  tagDocEditState* m_pDrawingOwner = nullptr;  // that other state

  // --- Drawing walk of the object chain (chain_drawing.cpp) ---
  BYTE m_bDrawingChain = 0;     // a pass is running
  RECT m_rcPassClip{};          // pixels: the visible window widened by 4
  BYTE m_bPassClipValid = 0;
  std::unordered_map<INT, CDrawObject*> m_PassDrawnBranches;  // branch objects drawn through their parent
  std::unordered_map<INT, CDrawObject*> m_PassSecondMap;
  std::vector<CGdiObject*> m_PassGdiObjects;  // made during a pass (owned), deleted when it ends
  BYTE m_bPassGdiInUse = 0;
  std::vector<CPen*> m_aPassPens;  // the per-pass pen array (owned)
  BYTE m_bShowPictures = 1;     // picture objects are drawn
  tagRepeatPreview m_RepeatPreview;  // the design shown as a grid of copies

  // --- Input routing and small editing services ---
  tagsu_dPOINT m_ptLastPress;    // the cursor of the last press that reached a tool while an object is entered
  INT m_bSwapButtons = 0;        // while an object is entered, either button takes the other's action
  BYTE m_bCursorMoved = 0;       // set by the mouse-move routing; the view reads and clears it
  CWnd* m_pGuideWnd = nullptr;   // refreshed after each guide-line drag step; not owned
  INT m_nEntryMode = 0;          // a key in entry mode 15 with m_bEntryActive set first tells the view (218)
  BYTE m_bEntryActive = 0;
  BYTE m_bTransformPending = 0;  // a confirmed transform of the selection waits to be applied
  BYTE m_bDefaultsArmed = 0;     // one-shot guard of StoreCurrentParmsAsDefault

  // --- After-edit refreshes and the object colour list ---
  INT m_nColorPaneFlag = 0;           // not 0: the view's colour pane follows every edit
  ObjColorEntryList m_ObjColorList;   // one entry per object in sewing order (object_color_list.h)

  // --- Commit of new objects (object_commit.cpp) ---
  // While set, a commit leaves its filed insert atom here too, so that a compound command can extend the step.
  BYTE m_bCaptureInsertAtom = 0;
  tagUNREDO_ATOM* m_pCapturedInsertAtom = nullptr;  // owned by its undo step

  // --- Frame placement, stored with the design's content ---
  tagFramePlacement m_FramePlacement;
  // The frame's marker at a second pair of distances (millimetres) while the byte is 1; the anchor then stays.
  BYTE m_bAltFrameMarker = 0;
  float m_fAltMarkerX = 0;
  float m_fAltMarkerY = 0;

  // --- Document set-up: display options, drawing resources, tools and commands ---
  BYTE m_bDesignOpen = 0;  // the design content is initialised; until then the view ignores pointer input
  COLORREF m_clrHandle = 0;              // "clrQuadColor"
  COLORREF m_clrSelectedHandle = 0;      // "clrQuadSelColor"
  COLORREF m_clrHandleFill = 0;          // "clrQuadBrushColor"
  COLORREF m_clrSelectedHandleFill = 0;  // "clrQuadSelBrushColor"
  COLORREF m_clrGrey = 13948116;         // the grey pen's colour
  COLORREF m_clrNewObject = RGB(255, 0, 0);  // new objects are drawn in it ("ObjNewColor")
  INT m_bSnapToGrid = 0;
  INT m_bSnapToInflexion = 0;
  INT m_nPixelSize = 0;      // "Pixel": how near in pixels a point counts as hit
  INT m_bBeep = 0;
  INT m_nControlPoint = 1;
  double m_dPixelRatio = 0;  // "dRatio": pixels per 25.4 mm of the screen
  INT m_nBackupMinutes = 10; // the automatic backup interval
  double m_dBaseScale[2] = {};  // pixel ratio / 254, like the zoom's start value, but never zoomed
  INT m_bShowRuler = 0;
  INT m_bShowImage = 0;
  INT m_nShowUnused = 0;     // the display switch that no option sets
  INT m_nRefreshMode = 0;
  BYTE m_bPrinting = 0;
  BYTE m_bSimulationPlaying = 0;
  INT m_nToolClass = 0;
  INT m_nToolStep = -4;
  INT m_nPaintBusy = 0;
  tagDisplayOptions m_EditOptions;  // the edit values of the system options (offsets, paste, snaps, ruler, filters)
  CGdiObject* m_pStateDrawing[kStateDrawingCount] = {};  // owned by the document (CreateStatePens)
  CPen* m_pNewObjectPen = nullptr;  // solid, in the new-object colour; owned by the document
  std::unordered_map<INT, COLORREF> m_ColorIndexMap;  // colour list position -> its thread colour
  tagCommandStateMap m_CommandStates;

  // --- Undo and redo: what recording and replaying a step read, set and clear beside the design ---
  BYTE m_bDesignModified = 0;  // set when a recording takes stitch lists over
  // The stitch-edit markers: with all three set and a line object in the chain a step repaints the whole design.
  BYTE m_bStitchEditShown = 0;
  const void* m_pStitchEditFirst = nullptr;
  const void* m_pStitchEditLast = nullptr;
  std::vector<tagSTITCH_PT> m_PendingStitchEdits;  // edits of single stitches not filed yet
  INT m_nPendingEditMark = 0;
  BYTE m_bPendingEditMark = 0;
  BYTE m_bStitchDragging = 0;
  // The stitch selection: its flag, count and point buffers.
  BYTE m_bStitchSelection = 0;
  INT m_nStitchSelectionCount = 0;
  std::vector<tagsu_dPOINT> m_StitchSelectionBuffers[4];
  INT m_nLockStitchChange = 0;  // 10 or 11 when a replayed step changed lock stitches or end stitch lists
  INT m_nStitchTotalChanged = 0;  // 1 when a replayed step changed the stitch total
  INT m_nOneShotRefresh = 0;  // 12: the stitch angle window was refreshed already; the next undo or redo skips it

  // --- Lock stitches and column sub-types ---
  double m_dStartLockLength = 0.0;  // millimetres; 0.01 or less repeats stitches instead of placing them
  double m_dEndLockLength = 0.0;
  // The column sub-type last set on an opposite-edge, double-edge and centre-line object.
  BYTE m_byOppositeSubtype = 0;
  BYTE m_byTwainSubtype = 0;
  BYTE m_byMiddleSubtype = 0;

  // --- Input of the drawing tools: snapping, the status read-outs and the tool dispatch ---
  // Besides m_ptCursor, m_nInputTool (tool mode), m_nSelectSubMode (editing mode), m_nToolStep (input step),
  // m_bSnapToGrid, m_bSnapToInflexion (point snap), m_dGridSpacingX/Y and m_nDesignOriginX/Y (grid origin).
  tagsu_dPOINT m_ptRawCursor;       // the cursor as the mouse gave it, before snapping
  BYTE m_bSnapToNeedlePoints = 0;
  BYTE m_bSnapToOutlines = 0;
  BYTE m_bObjectSnap = 0;           // the view's object snap command
  BYTE m_bKeyPointSnapA = 0;
  BYTE m_bKeyPointSnapB = 0;        // counts only with more than one key point
  INT m_nKeyPointCount = 0;
  const CArray<tagFontChar*, tagFontChar*>* m_pLetteringOutlines = nullptr;  // not owned; null while none
  INT m_nInputCount = 0;            // points entered into the object being entered; 0 before the first
  INT m_nSubStep = 0;               // 10 between the clicks of the two-point pick, 1 for the ruler and direct line
  INT m_nReferenceOriginX = 0;      // the read-outs show design coordinates less (grid origin - this)
  INT m_nReferenceOriginY = 0;
  tagsu_dPOINT m_ptStatusCursor;    // display units (0.1 of design units, from the origin above)
  tagsu_dPOINT m_ptMeasureAnchor;   // display units: the last point entered
  BYTE m_bCursorShown = 0;          // the view shows the status cursor point
  BYTE m_bMeasureShown = 0;         // ... and length and angle from the anchor
  INT m_nToolStartFlagA = 0;        // set when a tool starts without an object being entered
  INT m_nToolStartFlagB = 0;
  BYTE m_bFirstPointUnsnapped = 0;  // the first point of an object is taken as the mouse gave it
  tagsu_dPOINT m_ptReference1;      // the points of the point-pick tools
  tagsu_dPOINT m_ptReference2;
  DesignPointList m_ScratchPoints{10};  // emptied whenever a tool makes a new object
  BYTE m_bToolBusy = 0;             // the selection tool runs a release; mouse moves wait
  INT* m_pViewToolValue = nullptr;  // the view's tool value; not owned, null while the view gives none
  BYTE m_bFramePending = 0;         // a frame step waits; Enter drops it

  // --- The row and column offset commands ---
  // Gaps in millimetres: A between units along y, B along x (counts only when its tenfold value exceeds 0.001).
  double m_dOffsetGapA = 0.0;
  double m_dOffsetGapB = 0.0;
  BYTE m_bOffsetFromLast = 0;  // the units are laid out back from the last one
};

// Classes of the editing state without data of their own.
class CEditObjList {
 public:
  virtual ~CEditObjList() = default;
};
class CEditTypeExch {
 public:
  virtual ~CEditTypeExch() = default;
};

}  // namespace kuv
