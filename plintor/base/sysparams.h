// The library's system parameter records: their defaults, their sections in the settings file and the archive
// forms of the records that design files carry. The globals live for the whole process and have no lock (the
// library runs on one thread).
#pragma once

#include <cstdint>

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/io/wire.h"
#include "plintor/base/geom.h"
#include "plintor/base/page_size.h"

class CArchive;

namespace plintor {

class CSettingsProfile;
class CStitch;
class CStitchPos;

// How a stitch object is linked to the next one: locking and fixing stitches, the run along the link, cutting and
// the link mode. Design files keep it as a 96-byte image (see the wire layout below).
struct tagLINK_LINE_PARA {
  int32_t LockMode = 0;
  int32_t LockMode2 = 0;
  int32_t LockType = 0;
  double LockLength = 0.0;
  int32_t FixMode = 0;
  int32_t FixMode2 = 0;
  int32_t FixType = 0;
  double FixLength = 0.0;
  int32_t Number = 0;
  double RunStep = 0.0;
  int32_t CutMode = 0;
  double CutLength = 0.0;
  int32_t LinkMode = 0;
  double LinkStep = 0.0;

  bool operator==(const tagLINK_LINE_PARA&) const = default;
};

// How many lock (tie-in) and fix (tie-off) stitches an object gets, with their step and repeat number. The column
// kernel's caps and the path stitcher's lock options are the same record; they read the two kinds as their own
// forms (0 none).
struct tagLOCK_FIX_PLAN {
  int32_t nEndKind = 0;    // fix stitches: FixType + 1, 0 none
  int32_t nStartKind = 0;  // lock stitches: LockType + 1, 0 none
  double dLength = 0.0;    // step
  int32_t nCount = 0;      // repeat number
  int32_t nSpare = 0;

  bool operator==(const tagLOCK_FIX_PLAN&) const = default;
};
using tagCAP_PARA = tagLOCK_FIX_PLAN;
using tagLOCK_STITCH_PARA = tagLOCK_FIX_PLAN;
using tagLINK_SETTINGS = tagLOCK_FIX_PLAN;

// Pull compensation; a zeroed record until InitCompensationPara gives it its defaults.
struct tagCOMPENSATION_PARA {
  int32_t bOn = 0;
  double dLen = 0.0;  // millimetres

  bool operator==(const tagCOMPENSATION_PARA&) const = default;
};

// Thread-length estimate: iType 1 standard ratios, 2 the second fixed pair, anything else the stored ratios.
struct tagCALTHREADLEN_PARA {
  int32_t iType = 0;
  double Sur_Real_Ther_Ratio = 0.0;  // top thread per stitched length
  double Und_Sur_Ratio = 0.0;        // bobbin thread per stitched length

  bool operator==(const tagCALTHREADLEN_PARA&) const = default;
};

// The embroidery behaviour settings (section SYSPARA_EMBROIDER and the two sections of its leading blocks). The
// flags are switches read by the editing and generation code; this record only keeps and stores them.
struct tagSYSPARA_EMBROIDER {
  tagCOMPENSATION_PARA compensation;
  tagCALTHREADLEN_PARA threadLength;
  int32_t nMaxStepDivMode = 0;  // long stitches: 0 even division, 1 random lengths, 2 none
  double dMSDRandFactor = 0.0;  // how far apart random lengths must lie, 0 .. 0.4
  double dMinStep0 = 0.0;       // limits of every minimum-step field (mm)
  double dMinStep1 = 0.0;
  double dMaxStep0 = 0.0;  // limits of every maximum-step field (mm)
  double dMaxStep1 = 0.0;
  int32_t bAlterSatVecTexture = 0;
  int32_t SlowVelocity = 0;  // ms between two steps of the slow stitch display
  int32_t nRunTimeFlag = 0;  // kept in memory only
  int32_t nPasteTypeDfltT = 0;
  int32_t nPasteTypeDfltF = 0;
  int32_t bKeepCodeWhenCreateStitch = 0;
  int32_t bCopyWithCurSPNeedle = 0;
  int32_t bAddSObjOnlyAtCurLayer = 0;
  int32_t bArrowDirectionHand = 0;
  int32_t bSBtoNextColorTail = 0;
  int32_t bSBtoPrevColorHead = 0;
  int32_t bInsertObjWithSameColor = 0;
  int32_t bShowTempDragHandObjOutline = 0;
  int32_t bShowTempDragHandObjStitch = 0;
  int32_t nPunchMode = 0;
  int32_t bCreateDefaultDirection = 0;
  int32_t bSatinEntryPt = 0;
  int32_t bSatinVectorTexture = 0;
  int32_t bDupFillAutoAdjStepSpace = 0;
  int32_t bRunAfterInputOther = 0;
  int32_t bRunLineAfterInputOther = 0;
  int32_t bRestoreCurveTypeWhenReturn = 0;
  int32_t bRButtonToggle = 0;
  int32_t bInstantCreateStitch = 0;
  int32_t bKeepDefaultEntry = 0;
  int32_t bReCreateStitch_Mirror = 0;
  int32_t bReCreateStitch_Rotate = 0;
  int32_t bDivideObjWhenDelSP = 0;
  int32_t nRunTimeFlag2 = 0;  // kept in memory only
  int32_t nRunTimeFlag3 = 0;  // kept in memory only
  int32_t bWSES_ShowKeyPt = 0;
  int32_t bWSES_ShowEmbRect = 0;

  bool operator==(const tagSYSPARA_EMBROIDER&) const = default;
};

// The library's records; zeroed at load until the start-up reset gives them their defaults.
extern tagSYSPARA_EMBROIDER g_SysParaEmbroider;
extern tagLINK_LINE_PARA g_LinkLinePara;

// ---- link-line record ------------------------------------------------------------------------------------------

tagLINK_LINE_PARA& InitLinkLinePara(tagLINK_LINE_PARA& para);
// Version 0 and the 96-byte image. Another version stops the load (ReadRecordVersion) and a short file raises the
// archive's end-of-file exception; either way the record stays as it was.
void SerializeLinkLinePara(CArchive& ar, tagLINK_LINE_PARA& para);
// Section LINK_LINE_PARA, the fourteen keys in field order; reading keeps what is in memory for missing keys.
void SaveLinkLinePara(CSettingsProfile& app, const tagLINK_LINE_PARA& para);
void LoadLinkLinePara(CSettingsProfile& app, tagLINK_LINE_PARA& para);

// ---- lock and fix decision -------------------------------------------------------------------------------------

// What the lock and fix decision knows of an object's neighbourhood: how the previous object ended, where this one
// starts and ends, and the reference points of the two distance tests. One global record (g_LinkContext), set by
// the generators before they build an object and left in force until it is set again. The needle records are not
// owned: they point into another object's stitches and are valid only during one generation pass. The operations
// below live with the stitch records they read (plintor/stitch/link_context.cpp).
struct tagLINK_CONTEXT {
  int32_t bStart = 0;                 // the start part below is valid
  CStitchPos* pPrevLast0 = nullptr;   // last needle record of the previous object, any kind
  CStitchPos* pPrevLast1 = nullptr;   // its last plain stitch
  CPoint ptStart{0, 0};
  int32_t bLockDistance = 0;
  int32_t bFixDistance = 0;
  CPoint ptLockRef{0, 0};  // point A: the lock distance is measured from it
  CPoint ptFixRef{0, 0};   // point B: the fix distance is measured from it
  int32_t bEnd = 0;        // the end part below is valid
  CStitchPos* pEnd0 = nullptr;
  CStitchPos* pEnd1 = nullptr;
  CPoint ptEnd{0, 0};
};
using tagLINK_STATE = tagLINK_CONTEXT;

extern tagLINK_CONTEXT g_LinkContext;

// Nothing without a previous object; else the start part from its last needle records (any kind and plain only;
// either may be missing) and the start point.
void SetLinkStartContext(CStitch* previous, int x, int y);
// The end part: valid, no records, the end point.
void SetLinkEndContext(int x, int y);
void CopyLinkEndContext(const tagLINK_CONTEXT& other);
// Both distance tests on, with their reference points.
void SetLinkDistancePoints(int ax, int ay, int bx, int by);
// The four flags set to `value`; 0 also forgets the four needle records (the points stay).
void ResetLinkContext(int value);
// Non-zero while any of the four flags is 1.
int IsLinkContextActive();
// The lock and fix stitches of an object with these link-line settings in the current context: 1 with the step
// and repeat number of the settings when any is planned, else 0 with step 1.0 and repeat number 1.
int PlanLockAndFix(const tagLINK_LINE_PARA& para, tagLOCK_FIX_PLAN& plan);
// The ranges the stitch engines take a plan in: end kind 0..3, start kind 0..2, step 0.1..10000 (also for a step
// that is not a number), repeat number 1..100.
void ClampLockFixPlan(tagLOCK_FIX_PLAN& plan);

// ---- embroidery parameters -------------------------------------------------------------------------------------

tagCOMPENSATION_PARA& InitCompensationPara(tagCOMPENSATION_PARA& para);
// Version 0 and a 16-byte image; any other version stops the load (ReadRecordVersion).
void SerializeCompensationPara(CArchive& ar, tagCOMPENSATION_PARA& para);
void SaveCompensationPara(CSettingsProfile& app, const tagCOMPENSATION_PARA& para);
void LoadCompensationPara(CSettingsProfile& app, tagCOMPENSATION_PARA& para);

tagCALTHREADLEN_PARA& InitCalThreadLenPara(tagCALTHREADLEN_PARA& para);
void SaveCalThreadLenPara(CSettingsProfile& app, const tagCALTHREADLEN_PARA& para);
void LoadCalThreadLenPara(CSettingsProfile& app, tagCALTHREADLEN_PARA& para);
// The ratios the thread-length estimate multiplies by (top, bobbin), clamped to 0.8..3.0 and 0.3..2.0; answers 1.
int GetThreadLengthRatios(const tagCALTHREADLEN_PARA& para, double& top, double& bottom);

// Every field at its default (the start-up reset of the embroidery group).
tagSYSPARA_EMBROIDER& InitSysParaEmbroider(tagSYSPARA_EMBROIDER& para);
// The two block sections, then section SYSPARA_EMBROIDER; doubles with six decimals.
void SaveSysParaEmbroider(CSettingsProfile& app, const tagSYSPARA_EMBROIDER& para);
// The same keys; dMSDRandFactor is brought back into 0..0.4, no other key is range-tested.
void LoadSysParaEmbroider(CSettingsProfile& app, tagSYSPARA_EMBROIDER& para);

// Whether an edit by `matrix` is a mirror (or a rotation) whose stitches the settings say not to rebuild: mirror
// is tested first and ends the test. Callers pass the object's needle point count (0 for no object); both flags
// stay 0 for an object without needle points or when both kinds of edit rebuild the stitches.
void GetStitchTransformFlags(const tagMATRIX3& matrix, int objectNeedlePoints, int& rotate, int& mirror);

// ---- input/output parameters -----------------------------------------------------------------------------------

constexpr int kAutoRpmSteps = 21;
constexpr int kColorNeedleCount = 200;

// The machine speed chosen by stitch length: iNum steps of a length and a speed.
struct tagAUTORPM_PARA {
  int32_t bAutoAdj = 0;
  int32_t ihrpm0 = 0;
  int32_t ilrpm0 = 0;
  int32_t iNum = 0;  // steps in use, 0 .. 21
  int32_t iRPM[kAutoRpmSteps] = {};
  double dStep[kAutoRpmSteps] = {};

  bool operator==(const tagAUTORPM_PARA&) const = default;
};

// Reading and writing designs and machine files (section SYSPARA_IO; the colour-to-needle table in section
// SYSPARA_EMBROIDER). Other subsystems read the switches; this record only keeps and stores them.
struct tagSYSPARA_IO {
  int32_t bChgSameColToStop = 0;
  int32_t bIDTape = 0;
  int32_t bColorLayer = 0;
  int32_t nJumpNumForCut = 0;
  int32_t bDelBorerJump = 0;
  int32_t bMergeNewLayer = 0;
  int32_t bOpenLastFile = 0;
  int32_t nRecentFileListNum = 0;
  int32_t iLoadQRGYD = 0;  // process-sheet mode on loading
  int32_t bStopToChgColor = 0;
  int32_t colorNeedleTable[kColorNeedleCount] = {};  // the needle that sews each colour index
  int32_t bUnChgCurDocWhenSaveAsTape = 0;
  int32_t iDstSequinCodeMode = 0;  // 0 .. 3
  int32_t iPatSequinCodeMode = 0;  // 0 .. 1
  tagAUTORPM_PARA autoRpm;
  int32_t bSpeedUpAfterBorerInHiraoka = 0;
  int32_t bQuiltSZ_DAT_Binary = 0;
  double dLowSpeed_PS_PAT = 0.0;
  int32_t iSaveQRGYD = 0;  // process-sheet mode on saving
  int32_t iDelaySum = 0;

  bool operator==(const tagSYSPARA_IO&) const = default;
};

extern tagSYSPARA_IO g_SysParaIO;

tagSYSPARA_IO& InitSysParaIO(tagSYSPARA_IO& para);
// Colour i to needle i mod 7.
void InitColorNeedleTable(int32_t table[kColorNeedleCount]);
// Three steps: lengths 9, 6 and 4 at speeds 60, 40 and 20; the other slots 0.
tagAUTORPM_PARA& InitAutoRpmPara(tagAUTORPM_PARA& para);
void SaveSysParaIO(CSettingsProfile& app, const tagSYSPARA_IO& para);
// The same keys; the two sequin code modes are brought into range.
void LoadSysParaIO(CSettingsProfile& app, tagSYSPARA_IO& para);
// Keys "ColorNeedleTable[%3d]" of section SYSPARA_EMBROIDER; no range check.
void SaveColorNeedleTable(CSettingsProfile& app, const int32_t table[kColorNeedleCount]);
void LoadColorNeedleTable(CSettingsProfile& app, int32_t table[kColorNeedleCount]);
// The step keys follow the count, which is kept within the 21 slots (a negative count has no steps).
void SaveAutoRpmPara(CSettingsProfile& app, const tagAUTORPM_PARA& para);
void LoadAutoRpmPara(CSettingsProfile& app, tagAUTORPM_PARA& para);

// ---- digitizer tablet ------------------------------------------------------------------------------------------

constexpr int kDigitizerButtons = 16;

// The tablet on a serial port (section SYSPARA_DIGITIZER). Each tablet kind fixes its device settings, which
// every load and every change of kind or page type applies again.
struct tagSYSPARA_DIGITIZER {
  int32_t bLinkWhenBeginning = 0;
  int32_t bInverseY = 0;
  int32_t buttonMap[kDigitizerButtons] = {};
  CString strName;
  int32_t nType = 0;  // tablet kind, GetDigitizerKindName
  int32_t nMouseType = 0;
  int32_t nPageType = 0;  // tablet size 0 .. 6 (tagPAGE_SIZE types)
  int32_t xResolution = 0;
  int32_t yResolution = 0;
  int32_t unit = 0;
  int32_t iOriginLocation = 0;
  int32_t iDataFormat = 0;
  int32_t iTransferRate = 0;
  int32_t m_iPort = 0;  // serial port number
  int32_t nBaudrate = 0;
  BYTE m_nDataBit = 0;
  BYTE m_nStopBit = 0;
  int8_t m_parity = 0;
  int32_t bRegisterMenu = 0;
  CPoint menuLTP{0, 0};  // menu area on the tablet: left-top, left-bottom, right-bottom
  CPoint menuLBP{0, 0};
  CPoint menuRBP{0, 0};
  int32_t bRegisterScrRgn = 0;
  CPoint scrLTP{0, 0};  // the screen area the tablet maps to
  CPoint scrRBP{0, 0};

  bool operator==(const tagSYSPARA_DIGITIZER&) const = default;
};

// The digitizing set-up a design document carries: the reference line and its scales as the tablet reader and
// the set-up dialog use them.
struct tagDIGITIZE_DOC_PARA {
  int32_t nRegistered = 0;
  double dScaleAlong = 0.0;
  double dScaleAcross = 0.0;
  CPoint ptRefStart{0, 0};
  CPoint ptRefEnd{0, 0};
  CPoint ptRefStart0{0, 0};
  CPoint ptRefEnd0{0, 0};
  int32_t bRescale = 0;
  double dAngle = 0.0;
  int32_t nMenuState = 0;
  CPoint ptMenu{0, 0};
  CPoint ptScreen{0, 0};

  bool operator==(const tagDIGITIZE_DOC_PARA&) const = default;
};

extern tagSYSPARA_DIGITIZER g_SysParaDigitizer;

tagSYSPARA_DIGITIZER& InitSysParaDigitizer(tagSYSPARA_DIGITIZER& para);
// Buttons 0 .. 3 to 3, 1, 2 and 100, the others to 0.
void InitDigitizerButtonMap(tagSYSPARA_DIGITIZER& para);
// "UnKnown" for a kind outside 0 .. 12.
CString GetDigitizerKindName(int kind);
// Resolution, origin, format, rate, unit, baud rate and framing of the record's kind (and page type).
tagSYSPARA_DIGITIZER& SetDigitizerKindDefaults(tagSYSPARA_DIGITIZER& para);
void SaveSysParaDigitizer(CSettingsProfile& app, const tagSYSPARA_DIGITIZER& para);
// The device settings end as the stored kind's, whatever the section holds for them.
void LoadSysParaDigitizer(CSettingsProfile& app, tagSYSPARA_DIGITIZER& para);
tagDIGITIZE_DOC_PARA& InitDigitizeDocPara(tagDIGITIZE_DOC_PARA& para);
// Version 0, then the twelve fields in order (ints 4 bytes, doubles 8, points x then y). Another version stops the
// load (ReadRecordVersion) and a short file raises the archive's end-of-file exception; both keep the block.
void SerializeDigitizeDocPara(CArchive& ar, tagDIGITIZE_DOC_PARA& para);

// ---- graphics, start-up and automatic sequins ------------------------------------------------------------------

// Plotter files: the PLT_ir_ keys apply to reading them, the others to writing (units are plotter units per inch).
struct tagPLT_PARA {
  int32_t PLT_ir_unit = 0;
  int32_t PLT_ir_cdtype = 0;
  int32_t PLT_ir_mvori = 0;
  int32_t PLT_ir_zmmax = 0;
  int32_t PLT_iw_Plotter = 0;
  int32_t PLT_iw_unit = 0;
  int32_t PLT_iw_ori = 0;
  int32_t PLT_iw_end = 0;
  double PLT_dw_xOff = 0.0;
  double PLT_dw_yOff = 0.0;
  double PLT_dw_xPage = 0.0;
  int32_t PLT_iw_cdtype = 0;
  int32_t PLT_iw_type = 0;
  int32_t PLT_bw_vnCmd = 0;

  bool operator==(const tagPLT_PARA&) const = default;
};

// The import options stored under the plotter keys PLT_ir_mvori and PLT_ir_zmmax.
struct tagIMPORT_OPTION_PAIR {
  int32_t ir_mvori = 0;
  int32_t ir_zmmax = 0;

  bool operator==(const tagIMPORT_OPTION_PAIR&) const = default;
};

// Reading and writing vector and plotter files.
struct tagRW_PARA {
  int32_t nFileType = 0;  // FILE_TYPE; run-time only
  int32_t bSObjOutline = 0;
  int32_t bRunSP = 0;
  int32_t bStitch = 0;
  int32_t iEdCurveMode = 0;
  int32_t bClose = 0;
  CPoint ptRunTime{0, 0};  // run-time only
  tagIMPORT_OPTION_PAIR importOptions;
  tagPLT_PARA plt;

  bool operator==(const tagRW_PARA&) const = default;
};

// Which curve kinds the drawing tools offer, the background options and the vector file options.
struct tagSYSPARA_GRAPH {
  int32_t bBackgroundImage = 0;
  int32_t bBackgroundOLE = 0;
  int32_t bLine = 0;
  int32_t bSpline = 0;
  int32_t bArc = 0;
  int32_t bQBezier = 0;
  int32_t bTBezier = 0;
  int32_t iDrawCircleMode = 0;
  tagRW_PARA rwPara;

  bool operator==(const tagSYSPARA_GRAPH&) const = default;
};

// The look of the page window.
struct tagWINDOW_SETUP {
  COLORREF WindowBackColor = 0;
  int8_t WindowShowBorder = 0;
  int8_t WindowShowShadow = 0;
  int8_t WindowThwart = 0;

  bool operator==(const tagWINDOW_SETUP&) const = default;
};

// Start-up: the first operation, the default page and its window, and three switches (section SYSPARA_INIT).
struct tagSYSPARA_INIT {
  int32_t nOperationNum = 0;
  tagPAGE_SIZE page;
  tagWINDOW_SETUP window;
  int32_t nTempZoom = 0;
  int32_t bDocCfgObj = 0;
  int32_t bDrawDuplication = 0;

  bool operator==(const tagSYSPARA_INIT&) const = default;
};

// Automatic sequin placement. Only the fields named by keys are stored (section AUTO_SEQUIN_PARA); the others
// belong to the sequin tools.
struct tagAUTO_SEQUIN_PARA {
  BYTE bChanged = 0;  // changed since last handed to a stitch object
  int32_t bStatusPermitted = 0;
  int32_t iMode = 0;        // 0 manual, 1 automatic
  int32_t iStitchMode = 0;  // cover stitch of a sequin
  double dOutSpace = 0.0;   // mm
  int32_t bBothSides = 0;
  int32_t bOffsetInn = 0;
  int32_t nRepeat = 0;
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  int32_t bMaxStep = 0;
  int32_t bMinStep = 0;
  int32_t iFourLineAngle = 0;
  int32_t bOneSide = 0;
  double dStereoInnDia = 0.0;   // mm
  double dStereoDensity = 0.0;  // mm
  int32_t bAngle = 0;
  int32_t iAngle = 0;        // degrees
  int32_t iSequinAngle = 0;  // degrees clockwise from +X
  int32_t iSide = 0;
  int32_t iSpaceMode = 0;
  int32_t iRangeAngle = 0;
  int32_t bAutosequinoff = 0;
  int32_t nSequinOffDelay = 0;
  int32_t bOperateMode = 0;

  bool operator==(const tagAUTO_SEQUIN_PARA&) const = default;
};

extern tagSYSPARA_GRAPH g_SysParaGraph;
extern tagSYSPARA_INIT g_SysParaInit;
extern tagAUTO_SEQUIN_PARA g_AutoSequinPara;

// The eight switches 1, then InitRwPara with part 0.
tagSYSPARA_GRAPH& InitSysParaGraph(tagSYSPARA_GRAPH& para);
// With 0 or 1 the file type and the five flags are reset; with 0 or 2 the import options and the plotter options.
void InitRwPara(tagRW_PARA& para, int part);
void InitImportOptionPair(tagIMPORT_OPTION_PAIR& pair);
void InitPltPara(tagPLT_PARA& para);
// With no curve kind enabled the line is. The plotter options write PLT_ir_mvori and PLT_ir_zmmax after the
// import options, so the section keeps the plotter options' values.
void SaveSysParaGraph(CSettingsProfile& app, tagSYSPARA_GRAPH& para);
void LoadSysParaGraph(CSettingsProfile& app, tagSYSPARA_GRAPH& para);
void SaveImportOptionPair(CSettingsProfile& app, const tagIMPORT_OPTION_PAIR& pair);
void LoadImportOptionPair(CSettingsProfile& app, tagIMPORT_OPTION_PAIR& pair);
void SavePltPara(CSettingsProfile& app, const tagPLT_PARA& para);
void LoadPltPara(CSettingsProfile& app, tagPLT_PARA& para);

// Operation 2, an 18 x 12 inch page in millimetres, the window in the current screen background colour.
tagSYSPARA_INIT& InitSysParaInit(tagSYSPARA_INIT& para);
// The page and window keys of section SYSPARA_INIT; their bytes keep the low 8 bits of the stored ints.
void SavePageSetup(CSettingsProfile& app, const tagPAGE_SIZE& page);
void LoadPageSetup(CSettingsProfile& app, tagPAGE_SIZE& page);
void SaveWindowSetup(CSettingsProfile& app, const tagWINDOW_SETUP& window);
void LoadWindowSetup(CSettingsProfile& app, tagWINDOW_SETUP& window);
void SaveSysParaInit(CSettingsProfile& app, const tagSYSPARA_INIT& para);
void LoadSysParaInit(CSettingsProfile& app, tagSYSPARA_INIT& para);
// The drawing view's first operation for nOperationNum of g_SysParaInit, and back.
int GetStartupOperationCode();
int OperationCodeToNum(int code);

tagAUTO_SEQUIN_PARA& InitAutoSequinPara(tagAUTO_SEQUIN_PARA& para);
void SaveAutoSequinPara(CSettingsProfile& app, const tagAUTO_SEQUIN_PARA& para);
void LoadAutoSequinPara(CSettingsProfile& app, tagAUTO_SEQUIN_PARA& para);

// ---- sequin sizes ----------------------------------------------------------------------------------------------

constexpr int kSequinSizes = 6;

struct tagSEQUIN_DIAMETERS {
  double dOuter = 0.0;
  double dInner = 0.0;  // the hole

  bool operator==(const tagSEQUIN_DIAMETERS&) const = default;
};

// Lengths of a sequin motif as the sequin tools place it.
struct tagSEQUIN_MOTIF_BLOCK {
  double d[8] = {};

  bool operator==(const tagSEQUIN_MOTIF_BLOCK&) const = default;
};

// The six sequin sizes in internal units (the pages edit a copy in millimetres). The twelve diameters are stored
// in section SYSPARA_GENERAL as g_SequinOutDiameter, g_SequinInnDiameter, g_SequinOutDiameter2 ... 6.
struct tagSEQUIN_SIZE_PARA {
  tagSEQUIN_DIAMETERS sizes[kSequinSizes];
  BYTE sequinToolSettings[32] = {};  // the sequin tools' own
  double shapes[kSequinSizes][3] = {};
  tagSEQUIN_MOTIF_BLOCK motifs[kSequinSizes];

  bool operator==(const tagSEQUIN_SIZE_PARA&) const = default;
};

extern tagSEQUIN_SIZE_PARA g_SequinSizePara;

// The millimetre defaults of the diameters, shape triples and motif blocks.
tagSEQUIN_SIZE_PARA& InitSequinSizePara(tagSEQUIN_SIZE_PARA& para);
void InitSequinShapeTriple(double triple[3]);
// Internal units to millimetres (toMM set) or back; answers the last motif block converted.
tagSEQUIN_MOTIF_BLOCK& ConvertSequinSizePara(tagSEQUIN_SIZE_PARA& para, int toMM);
void ScaleSequinDiameters(tagSEQUIN_DIAMETERS sizes[kSequinSizes], int toMM);
void ScaleSequinShapeTriple(double triple[3], int toMM);
// A record in millimetres: every outer diameter 1 .. 100, every inner one at least 0.1 and below the outer.
int ValidateSequinSizePara(const tagSEQUIN_SIZE_PARA& para);
tagSEQUIN_MOTIF_BLOCK& InitSequinMotifBlock(tagSEQUIN_MOTIF_BLOCK& block);
// The lengths between internal units and millimetres; the seventh follows from the fifth and sixth.
tagSEQUIN_MOTIF_BLOCK& ConvertSequinMotifBlock(tagSEQUIN_MOTIF_BLOCK& block, int toMM);

// ---- the parameter groups of the settings file -----------------------------------------------------------------
// The application reads and writes these globals under their own names as keys; a length in mm is kept in
// internal units. Zeroed at load until the start-up reset.

// Group 1, section SYSPARA_GENERAL.
extern int m_nShapeHandW2;
extern int m_nGenHandW2;
extern double m_StitchPointSize;
extern double m_CodeSPointSize;
extern double m_EmbStartSPointSize;
extern double m_CurStitchPointSize;
extern int m_CurStitchPointW2;
extern int m_CurStitchPointFW;
extern int m_LineScrollSize;
extern int m_bObjOrderFrontAsListHead;
extern int m_bZoomBrowseObject;
extern int m_bCenterBrowseObject;
extern int g_bAutoVisibleWhenBrowseStitch;
extern int g_bPeculiarVersion;
extern int g_bPeculiarVersion1;
extern int g_bKeepStitchNumber;
extern int g_bSaveAttrBarValue;
extern int g_bZoomHighMultiple;
extern int g_bZoomBigCrossCursor;
extern int m_bGlobalBigCrossCursor;
extern int m_bScreenTips;
constexpr int kUserCursorInfoCount = 20;
// Types: 0 empty; 1 and 6 carry 0 .. 9999.9; 8 a whole number 0 .. 15; 2, 3, 4, 5 and 7 no value.
extern int g_iUserCursorInfoType[kUserCursorInfoCount];
extern double g_dUserCursorInfoValue[kUserCursorInfoCount];
extern double g_dArrowCopyDeltax;
extern double g_dArrowCopyDeltay;
extern double m_dSmallMoveDeltax;  // not reset
extern double m_dSmallMoveDeltay;

// Group 2, section SYSPARA_CURVE.
extern double m_nCurveDispTol;
extern double m_CurveTol;

// Group 3, section SYSPARA_HIT.
struct tagPOLYGON_PICK_DATA {
  int bWithIntersect;
  int bByStitchLine;
  int bWithIntersectSP;
};
extern int m_nMouseSingleTickW2;
extern int m_nCurveHitW2;
extern int m_nHitObjectMode;
extern int g_bHitRunObjInByOutline;
extern int g_bHitRunObjOutlineByStitch;
extern int m_nHitStitchPointMode;
extern int m_nStitchPointHitW2;
extern int g_bRectPickRightToLeftMode;
extern tagPOLYGON_PICK_DATA g_ppoData;

// Group 4, section SYSPARA_SNAP.
extern int m_nGuideLineSolidLen;
extern int m_bMaxLenSnapToGrid;
extern int m_MaxLenSnapToGrid;
extern int m_bMaxLenSnapToGuideLine;
extern int m_MaxLenSnapToGuideLine;
extern int m_bMaxLenSnapToObject;
extern int m_MaxLenSnapToObject;
extern int g_bSnap3PCutCurve;

// Group 5, section SYSPARA_AUTOSAVE.
extern int m_bAutoSave;
extern int m_nAutoSaveInterval;
extern int g_bPromptWhenAutoSave;
extern int g_bForegroundWhenAutoSave;
extern int g_iAutoSaveFolderMode;  // these three are not reset
extern int g_bSaveTapeAsEDDWhenAutoSave;
extern CString g_strAutoSaveFolder;

// Group 6, section SYSPARA_MONITOR.
extern int m_nMonitorType;
extern int g_bSndDisplayBuffer;
extern int g_nMaxZoomPrevLevel;

// Group 7, section SYSPARA_LINKLINE (and g_LinkLinePara).
extern int m_bStitchLinkLineCol;
extern int m_bPostStitchLinkLineNeedle;
extern int m_bGlobalLinkPara;
extern int g_bCutLinkLineWhenChgColor;

// The defaults of one group: 1 .. 7 the globals above, 8 g_SysParaEmbroider, 9 g_SysParaIO, 10 g_SysParaGraph,
// 11 g_SysParaDigitizer, 12 g_SysParaInit; 0 all of them in that order; any other value nothing.
void ResetSystemParameters(int group);
// Every pair brought into the range of its type (an unknown type empties the pair); with `compact` the
// non-empty pairs move to the front in their order. Does nothing for a null array.
void ValidateUserCursorInfo(int types[kUserCursorInfoCount], double values[kUserCursorInfoCount], int compact);
void ValidateGlobalUserCursorInfo(int compact);
// 1 when the curve point kind (0 line .. 4 cubic Bezier) is enabled in g_SysParaGraph. Otherwise 0, with the kind
// set to the first enabled one; with none enabled the line is enabled and chosen.
int ValidateDisplayMode(char& kind);
// The current screen background colour, border, shadow and thwart on.
void InitWindowSetup(tagWINDOW_SETUP& window);

}  // namespace plintor

// Stored images, laid out as the 32-bit build had them (zero gaps before the doubles).
template <>
struct plat::WireTraits<plintor::tagLINK_LINE_PARA>
    : plat::wire::Layout<plintor::tagLINK_LINE_PARA, 96, plat::wire::Field<&plintor::tagLINK_LINE_PARA::LockMode, 0>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::LockMode2, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::LockType, 8>, plat::wire::Pad<12, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::LockLength, 16>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::FixMode, 24>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::FixMode2, 28>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::FixType, 32>, plat::wire::Pad<36, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::FixLength, 40>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::Number, 48>, plat::wire::Pad<52, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::RunStep, 56>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::CutMode, 64>, plat::wire::Pad<68, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::CutLength, 72>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::LinkMode, 80>, plat::wire::Pad<84, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::LinkStep, 88>> {};

template <>
struct plat::WireTraits<plintor::tagCOMPENSATION_PARA>
    : plat::wire::Layout<plintor::tagCOMPENSATION_PARA, 16, plat::wire::Field<&plintor::tagCOMPENSATION_PARA::bOn, 0>,
                         plat::wire::Pad<4, 4>, plat::wire::Field<&plintor::tagCOMPENSATION_PARA::dLen, 8>> {};
