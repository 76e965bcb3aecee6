// Program-wide settings kept in the main option file.
#pragma once

#include "platform/base/types.h"

namespace kuv {

// Non-zero: documents take parameter defaults from the program-wide table loaded from Parm.data instead of their
// own. Held inverted in the option file (section "Object", key "Parmsave").
inline BYTE g_bUseProgramParmDefaults = 1;

// ---- display and editing options (systemPara.opt) -------------------------------------------------------------

// Further process-wide settings of systemPara.opt, section "Object". They hold these values until the file is
// first read.
inline BYTE g_byHandInputUse = 1;  // "HandInPutUse": free-hand curve fitting on
inline BYTE g_byHandInput = 5;     // "HandInPut": free-hand tolerance in pixels
inline INT g_nFontSet = 1;         // "FontSet", held inverted: font settings on
// The realistic display: thread width choice (0 thick, 1 medium, 2 thin), contrast and brightness levels
// (-10 to 10; the renderer uses 50 + 5 x level percent), light angle (0 to 360 degrees), thread width factor
// (1 to 3).
inline BYTE g_n3DThreadWidthMode = 1;  // "Stitch3D1"
inline INT g_n3DContrast = 0;          // "Stitch3D2"
inline INT g_n3DBrightness = 0;        // "Stitch3D3"
inline double g_d3DLightAngle = 145.0; // "Stitch3D4"
inline double g_d3DThreadWidth = 2.0;  // "Stitch3D5"

// The display and editing options of the design window, one record per document. Each field names its section
// and key in systemPara.opt; flags are 0 or 1 in memory. Fields without a key are not in the file and a load
// leaves them alone.
struct tagDisplayOptions {
  COLORREF m_clrBackground = 0;               // "clrBKColor" r, g, b
  COLORREF m_clrOutline = 0;                  // "clrEntityColor"
  COLORREF m_clrSelectedOutline = 0;          // "clrSelectColor"
  COLORREF m_clrControlPoint = 0;             // "clrQuadColor"
  COLORREF m_clrSelectedControlPoint = 0;     // "clrQuadSelColor"
  COLORREF m_clrControlPointFill = 0;         // "clrQuadBrushColor"
  COLORREF m_clrSelectedControlPointFill = 0; // "clrQuadSelBrushColor"
  INT m_nNeedlePointForm = 0;                 // "StitchPosForm" "Form": square or cross
  INT m_nUnit = 0;                            // "UNIT" "iUnit": 0 mm, 1 cm, 2 inch
  double m_dResolution = 0.0;                 // "PixelRatio" "dRatio"
  INT m_nSaveMinutes = 0;                     // "FenZhong" "nFenZhong": automatic save interval, 0 reads 10
  INT m_bSwapButtons = 0;                     // "Object" "SwapLeftOrRightButtons"
  INT m_bSnapToGrid = 0;                      // "Object" "SnapToGrid"
  INT m_bSnapToCorners = 0;                   // "Object" "SnapToInflexion"
  INT m_nPixelDistance = 0;                   // "Object" "Pixel"
  INT m_bBeep = 0;                            // "Object" "Beep"
  INT m_bControlPoints = 0;                   // "Object" "ControlPoint"
  double m_dNudgeH = 0.0;                     // "GridSize" "OffsetH" (mm)
  double m_dNudgeV = 0.0;                     // "GridSize" "OffsetV"
  double m_dCopyOffsetH = 0.0;                // "GridSize" "CopyOffsetH"
  double m_dCopyOffsetV = 0.0;                // "GridSize" "CopyOffsetV"
  INT m_nCopyCountX = 0;                      // "GridSize" "CopyNumX"
  INT m_nCopyCountY = 0;                      // "GridSize" "CopyNumY"
  INT m_nStitchSteps[4] = {};                 // up, down, left, right: not in the file
  BYTE m_bCentredScrolling = 0;               // "Object" "MouseCenter", inverted
  BYTE m_bNewObjectColor = 0;                 // "Object" "bObjNewColor"
  INT m_nNewObjectColor = 0;                  // "Object" "ObjNewColor": a COLORREF
  INT m_bStitchDelete2 = 0;                   // "Object" "ZhenDelete2"
  INT m_bSnapToLines = 0;                     // "Object" "LinkInLine"
  INT m_bSnapToStitchPoints = 0;              // "Object" "ZhenPoint"
  INT m_bStitchPointsInThreadColor = 0;       // "Object" "ZhenPointColor"
  BYTE m_byStitchPointSize = 0;               // "Object" "ZhenPointSize"
  INT m_bRulerHighPrecision = 0;              // "Object" "RulerNumLen"
  INT m_bRulerOffsets = 0;                    // "Object" "RulerOffset"
  INT m_nRulerAngle = 0;                      // "Object" "AngleShow", low 8 bits
  INT m_bFilterShortLines = 0;                // "Object" "GuoLvLine"
  INT m_bCopyPaste = 0;                       // "Object" "CopyPaseDo"
  INT m_bPrecisionMove = 0;                   // "Object" "MoveValueDo": 1 unless the file holds 1
  INT m_bLargeCurvePoints = 0;                // "Object" "QuLineBigShow"
  INT m_bWheelEndsInput = 0;                  // "Object" "ObjectInOk", inverted
  INT m_bJumpShortLines = 0;                  // "JumStitch" "i"
  INT m_bFilterEmptyPoints = 0;               // "GuoLvStitch" "i"
  INT m_bReshapeStitches = 0;                 // "StitchMake" "i"
  INT m_bSnapToIntersections = 0;             // "Object" "CrossPoint"
  INT m_bSnapToDivisions = 0;                 // "Object" "PinJunPoint"
  INT m_nDivisionCount = 0;                   // "Object" "PinJunNum"
  INT m_bStitchEntryExit = 0;                 // "Object" "StitchInOut"
  INT m_nRulerColorInUse = 0;                 // "Object" "RulerColorShow"
  INT m_nRulerColor = 0;                      // "Object" "RulerColor": a COLORREF
  INT m_nRulerColor2 = 0;                     // "Object" "RulerColor2": a COLORREF
  INT m_bPasteCtrlV = 0;                      // "Object" "Paste", inverted
  BYTE m_byPasteMode = 0;                     // "Object" "PasteFlag" when "PasteFlag_Type" is 1, else 3
  double m_dGridX = 0.0;                      // "GridSize" "dx"
  double m_dGridY = 0.0;                      // "GridSize" "dy"
  // Show flags, each under the key "i" of a section of its name; a view command toggles each and saves.
  INT m_bShowFunc = 0;         // "ShowFunc": function codes
  INT m_bShowPosForm = 0;      // "ShowPosForm": needle points
  INT m_bShowLink = 0;         // "ShowLink": connecting lines
  INT m_bShowStitch = 0;       // "ShowStitch": stitch lines
  INT m_bShowVector = 0;       // "ShowVector": outlines, always saved as on
  INT m_bShowGrid = 0;         // "ShowGrid"
  INT m_bShowRuler = 0;        // "ShowRuler"
  INT m_bShowImage = 0;        // "ShowImage": background picture
  INT m_bShowCrossCursor = 0;  // "ShowCrossCursor"
  INT m_bShowStartEnd = 0;     // "ShowStartEnd": outline start and end points
};

// The values a new systemPara.opt starts with; fields that the file does not hold are left alone.
void SetDefaultDisplayOptions(tagDisplayOptions& options);

// Reads the record's keys and the process-wide settings above: 0, or -1 (nothing read) when systemPara.opt does
// not open.
int LoadDisplayOptions(tagDisplayOptions& options);
// Writes the record's keys and the process-wide settings: 0, or -1 (nothing written) when systemPara.opt does not
// open. Write failures of single keys are not reported.
int SaveDisplayOptions(const tagDisplayOptions& options);

}  // namespace kuv
