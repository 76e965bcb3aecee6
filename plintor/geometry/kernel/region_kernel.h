// The region kernel: the stitch engine of every satin-family object. It turns the two rails of a column (plus
// start and end points, direction lines, a density law and overlays) into stitch pairs and needle points.
//
// All state of one computation lives in this object, and every array it makes is taken from one working block
// lent by the caller (the arena): the bottom end grows upwards with the arrays being built and the results, the
// top end downwards with scratch. A run that cannot go on (arena exhausted, rails missing, a density law below
// its limit) stores an exit code and throws plat::EngineAbort; the entry that started the run catches it with
// GuardRun and returns no result.
//
// The engine is a plain record: the drivers, the stitch objects and both halves of the kernel read its fields
// directly, so they are public and kept in their documented order.
#pragma once

#include <utility>

#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/workpool.h"
#include "plintor/geometry/kernel/kernel_records.h"
#include "plintor/geometry/outline/path_stitcher.h"

class CObject;
class CObList;

namespace plintor {

// Exit codes of a run.
constexpr int KERNEL_EXIT_BOTTOM = 1;   // bottom side of the arena full; also missing rails or a failed pass
constexpr int KERNEL_EXIT_TOP = 2;      // top side of the arena full
constexpr int KERNEL_EXIT_SPACING = 10;  // a density law gave a spacing below 0.01

// Memory modes (m_nMemMode).
constexpr int KERNEL_MEM_OWN = 0;    // the kernel owns its block
constexpr int KERNEL_MEM_LENT = 1;   // the job lends the block
constexpr int KERNEL_MEM_SATIN = 3;  // the satin set-up lends inputs and block
constexpr int KERNEL_OWN_BLOCK_SIZE = 8388608;

// Room for the whole overflow text with 64-bit addresses.
constexpr int KERNEL_MESSAGE_SIZE = 128;

class CRegionKernel {
 public:
  // Mode KERNEL_MEM_LENT with the reset state; the block comes with the inputs.
  CRegionKernel();
  ~CRegionKernel();
  CRegionKernel(const CRegionKernel&) = delete;
  CRegionKernel& operator=(const CRegionKernel&) = delete;

  // ---- Exit of a run ----

  // The recovery point of an entry: runs body with m_nExitCode cleared and answers 0 when it ran through, else
  // the exit code of the abort that ended it (also left in m_nExitCode). Other exceptions pass on.
  template <class Body>
  int GuardRun(Body&& body) {
    m_nExitCode = 0;
    m_nExitCode = RunToExit(m_jmpEnv, std::forward<Body>(body));
    return m_nExitCode;
  }
  // Ends the running computation with code.
  [[noreturn]] void ExitRun(int code);

  // ---- Working-memory arena ----

  // Empties both ends over the block. A negative size, or no block with a size, throws CInvalidArgException.
  void InitArena(BYTE* block, int size);
  // count*size bytes at the bottom, answering the old bottom mark (count or size 0: the mark, nothing moves).
  // The product is taken in 64 bits; not fitting ends the run with 1 and leaves the mark moved.
  BYTE* AllocBottom(int count, int size);
  void FreeBottom(int bytes) { m_pLow -= bytes; }
  void SetBottom(BYTE* p) { m_pLow = p; }
  BYTE* GetBottom() const { return m_pLow; }
  int GetFreeSize() const { return static_cast<int>(m_pHigh - m_pLow); }
  // count*size bytes at the top, answering the new top mark; not fitting ends the run with 2 and changes nothing.
  BYTE* AllocTop(UINT count, UINT size);
  // Ignored when it would pass the block end.
  void FreeTop(int bytes);
  void SetTop(BYTE* p) { m_pHigh = p; }
  void ResetTop() { m_pHigh = m_pEnd; }
  // The last n bytes built at the bottom parked at the top; answers the copy.
  BYTE* MoveBottomToTop(BYTE* source, int n);
  // The last n bytes taken at the top brought back to the bottom; answers the copy.
  BYTE* MoveTopToBottom(BYTE* source, int n);
  // [p, p+a) and [p+a, p+a+b) change places, through scratch at the bottom.
  void SwapAdjacentBlocks(BYTE* p, int a, int b);

  // ---- Set-up, unit scaling and settings ----

  void ResetState();
  void SetDefaults();
  // Copies the job's block into the engine with its clamps and defaults.
  void Setup(const tagKERNEL_PARA& para);
  // Multiplies every length by 10^decimals * factor (decimals <= 0 count as 10^0).
  void SetUnitScale(int decimals, double factor);
  void SetCapPara(const tagCAP_PARA& cap);
  void SetRouteEnds(int startX, int startY, int endX, int endY);
  void SetDensityLaw(int kind, double a, double b, tagDENSITY_STEP* table, int rows);
  void SetCarryCheck(int on, double value);
  void SetHalfShift(int on);
  void SetDirectionLines(const tagDIRLINE_SET& lines);
  void SetSplitPoints(POINT* table, int* countA, int* countB);
  // Length of the stored split run of rail 0 (A) or 1 (B); 0 when there is none.
  double SplitRunLength(int rail) const;
  // Appends that rail's split run to the chain, moved so that it ends on (x, y).
  void PrependSplitRun(int x, int y, tagPOINT* chain, int rail);
  // Stores points[first..count) as that rail's split run in the job's table.
  void StoreSplitRun(const tagPOINT* points, int count, int first, int rail);
  void SetJoinLen(double len) { m_dJoinLen = len; }
  char* MessageBuffer() { return m_szMessage; }

  void SetPairMode(int mode) { m_nPairMode = mode; }
  int GetPairMode() const { return m_nPairMode; }
  int GetCarryCheck() const { return m_bCarryCheck; }
  int GetHalfShift() const { return m_bHalfShift; }
  int GetEChar() const { return m_bEChar; }
  int GetHelix() const { return m_bHelix; }
  int GetDensityActive() const { return m_bDensityTable; }
  int GetSpacingRange(double& minSpacing, double& maxSpacing) const {
    minSpacing = m_dMinSpacing;
    maxSpacing = m_dMaxSpacing;
    return 0;
  }
  int GetDirectionLineCount() const { return m_dirLines.nCount; }
  tagDIRLINE_SET* GetDirectionLines() { return m_dirLines.nCount > 0 ? &m_dirLines : nullptr; }
  void SetSplitPointsActive(int on) { m_bSplitPts = on; }
  int GetSplitPointsActive() const { return m_bSplitPts; }
  void SetOverlayOnRailA(int on) { m_bOverlayOnRailA = on; }
  int GetOverlayOnRailA() const { return m_bOverlayOnRailA; }

  // ---- Rasterisation of curves into unit-step chains ----
  // A chain grows at the arena bottom from `chain`, one point at a time, and must be the last thing there while
  // it grows; m_nChainCount counts its points.

  // Appends (x, y) unless it equals the chain's last point.
  void AppendChainPoint(int x, int y, tagPOINT* chain);
  void RasterLine(int x0, int y0, int x1, int y1, tagPOINT* chain);
  // Arc from p0 through p1 to p2; a straight piece when there is no circle.
  void RasterArc(int x0, int y0, int x1, int y1, int x2, int y2, tagPOINT* chain);
  // Samples of the quadratic piece at the arena bottom.
  tagPOINT* FlattenQuad(int x0, int y0, int x1, int y1, int x2, int y2, double tol, int& count);
  // These two answer the chain's growth plus one.
  int RasterQuadChain(int x0, int y0, int x1, int y1, int x2, int y2, double tol, tagPOINT* chain);
  int RasterCubic(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, double tol, tagPOINT* chain);
  // 1 done (fewer than two distinct nodes add nothing), 0 degenerate. periodic: the last node repeats the first.
  int RasterSpline(const tagCEED_POINT* nodes, int count, double tol, int periodic, tagPOINT* chain);
  // The run with the curve's first node appended; periodic when the run starts at the curve's first node.
  int RasterClosedSpline(const tagCEED_POINT* run, const tagCEED_POINT& first, int runLength, double tol,
                         int startsAtFirst, tagPOINT* chain);
  void RasterCurve(const tagCEED_POINT* nodes, int count, tagPOINT* chain, int closed);
  // Also writes, per node reached, the chain index at which it was reached (others keep their value).
  void RasterCurveMapped(const tagCEED_POINT* nodes, int count, tagPOINT* chain, int closed, int* nodeMap);

  // One equation per row: lower * x[i-1] + diag * x[i] + upper * x[i+1] = rhs[i].
  struct tagTRIDIAG_ROW {
    double dLower;
    double dDiag;
    double dUpper;
  };
  // Solves in place (rows are overwritten, the solution replaces rhs); 0 when a pivot vanishes.
  static int SolveTridiagonal(tagTRIDIAG_ROW* rows, int n, double* rhs);
  // Row 0's lower term couples to x[n-1] and row n-1's upper term to x[0]; scratch from the arena top.
  int SolveCyclicTridiagonal(tagTRIDIAG_ROW* rows, int n, double* rhs);

  // 1 with the circle's centre and radius, -1 when there is none.
  static int CircleThrough3(int x0, int y0, int x1, int y1, int x2, int y2, double& radius, double& cx,
                            double& cy);
  static double AngleOf(double x, double y);  // y up, [0, 2 pi); -2 pi for the zero vector
  static int QuadrantOf(double x, double y);
  static double SegmentAngle(int x0, int y0, int x1, int y1);  // y down, (-pi, pi]
  static double ChainAngle(int dx, int dy);
  static double PointAngle(int x0, int y0, int x1, int y1);
  static int RoundCoord(double x);

  // ---- Chain measures and even division of rails ----

  static double ChainLength(const tagPOINT* chain, int count);
  static double PointDistance(int x0, int y0, int x1, int y1);
  static double PointDistance(tagPOINT a, tagPOINT b);
  static double PointDistance(const tagCEED_POINT& a, const tagCEED_POINT& b);
  // Angles about (cx, cy) with y up; turning set measures the increasing sense.
  static double SweptAngle(tagPOINT p, tagPOINT q, double cx, double cy, int turning);  // [0, 2 pi)
  static double AngleStep(tagPOINT p, tagPOINT q, double cx, double cy, int turning);   // (-pi, pi]
  static double AngleBetween(tagPOINT p, tagPOINT q, double cx, double cy);             // [0, pi]
  static double ProjectedLength(tagPOINT p, tagPOINT q, double ux, double uy);
  // The step widened so that whole steps fill the length, with their point count.
  static double FitStepToLength(double length, double step, int& count);

  // The dividers. N in: wanted points (0 by step); out: points given. length < 0 asks for it to be measured.
  // Answer: the chosen points at the arena bottom, or null with status -1. keptIndices non-null keeps the chain
  // indices of the picks at the arena top (N ints, released by the caller) instead of freeing them.
  tagPOINT* DivideByLength(const tagPOINT* chain, int n, double length, int& N, double step, int halfStep,
                           int tolerance, double factor, double tail, int& lastButOne, int& status,
                           int** keptIndices = nullptr);
  tagPOINT* DivideByAngle(const tagPOINT* chain, int n, double length, int& N, double step, double cx, double cy,
                          int halfStep, int tolerance, double factor, double tail, int& lastButOne, int& status,
                          int** keptIndices = nullptr);
  tagPOINT* DivideByProjection(const tagPOINT* chain, int n, double length, int& N, double step, double ux,
                               double uy, int halfStep, int tolerance, double factor, double tail, int& lastButOne,
                               int& status, int** keptIndices = nullptr);

  // One picking pass: the index list at the arena bottom, its count and the unfinished remainder. Always 1.
  int PickByLength(const tagPOINT* chain, int n, int halfStep, int tolerance, double factor, double tail,
                   double step, int*& indices, int& count, double& remainder);
  int PickByAngle(const tagPOINT* chain, int n, int halfStep, int tolerance, double factor, double tail,
                  double step, double cx, double cy, int turning, int*& indices, int& count, double& remainder);
  int PickByProjection(const tagPOINT* chain, int n, int halfStep, int tolerance, double factor, double tail,
                       double step, double ux, double uy, int*& indices, int& count, double& remainder);
  // One balancing pass over positions first, first+2, ... below bound-1; answers how many picks moved.
  static int BalanceByLength(const tagPOINT* chain, int* indices, int first, int bound, double tol);
  static int BalanceByAngle(const tagPOINT* chain, int* indices, int first, int bound, double tol, double cx,
                            double cy, int turning);
  static int BalanceByProjection(const tagPOINT* chain, int* indices, int first, int bound, double tol, double ux,
                                 double uy);

  // ---- Grid line walks against point chains and row sets ----
  // Contact kinds of one step from c to n: 0 none, 1 c on the outline, 2 n on it, 3 the step crosses an
  // outline step diagonally inside one 2 x 2 cell.

  tagPOINT* LineChainContacts(tagPOINT a, tagPOINT b, const tagPOINT* chain, int m, int& count);
  tagPOINT* LineRowSetContacts(tagPOINT a, tagPOINT b, const tagROW_SET& rows, int& count);
  // Writes mark into the flag byte of the polyline points met; answers how many were written.
  static int MarkRowSetContacts(tagCEED_POINT* polyline, int count, BYTE mark, const tagROW_SET& rows);
  // 0 none, 1 touching (the point in x, y), 2 crossing.
  static int LineChainFirstContact(tagPOINT a, tagPOINT b, const tagPOINT* chain, int m, int& x, int& y);
  static int LineChainFirstIndex(tagPOINT a, tagPOINT b, const tagPOINT* chain, int m);
  static int LineChainNearIndex(tagPOINT a, tagPOINT b, const tagPOINT* chain, int m);
  // Up to n successive contacts, as a new[] array of n chain indices (-1 where none); null when there is none.
  static int* ChainHitsAlongLine(tagPOINT a, tagPOINT b, const tagPOINT* chain, int m, int n, int byDistance);
  static int StepChainContact(tagPOINT n, tagPOINT c, const tagPOINT* chain, int m);
  static int StepRowSetContact(tagPOINT n, tagPOINT c, const tagROW_SET& rows);
  static int RowSetContains(int x, int y, const tagROW_SET& rows);
  static int StepChainIndex(tagPOINT n, tagPOINT c, const tagPOINT* chain, int m);
  // The contact's chain index, or minus the least L1 distance from n to the chain.
  static int StepChainNearIndex(tagPOINT n, tagPOINT c, const tagPOINT* chain, int m);

  // ---- Row table of a point set ----

  // The x table at the arena top with the row starts right behind it (ymax - ymin + 2 ints).
  int* BuildRowTable(const tagPOINT* points, int count, int& ymin, int& ymax);
  static void GetRowRange(const tagPOINT* points, int count, int& ymax, int& ymin);
  // Indices of the points on row y, by increasing x, at the arena bottom.
  int* GetRowIndices(const tagPOINT* points, int count, int y, int& size);

  // ---- Fill path (owned by the region fill engine) ----
  // Answer > 0 with the points at m_pResult and their count; otherwise no points.
  int RunFill(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int curveCount, BYTE* block, UINT blockSize,
              int* count, double step);

  // ---- Fields ----

  int m_nExitCode = 0;
  tagENGINE_EXIT m_jmpEnv;
  CPathStitcher m_pathStitcher;
  tagKERNEL_PARA m_para{};  // filled only by the satin set-up

  // Density state.
  double m_dSpacing = 0;
  double m_dEndFraction = 0;
  int m_bHalfShift = 0;
  int m_bCarryCheck = 0;
  double m_dCarryTol = 0;
  int m_nPairMode = 0;
  int m_bDensityTable = 0;
  int m_nDensityKind = 0;
  double m_dMinSpacing = 0;
  double m_dMaxSpacing = 0;
  double m_dMinWidth = 0;
  double m_dMaxWidth = 0;
  tagDENSITY_STEP* m_pDensityTable = nullptr;
  int m_nDensityCount = 0;

  tagDIRLINE_SET m_dirLines{};

  // Split points: the job's table and its two count cells.
  POINT* m_pSplitPts = nullptr;
  int* m_pSplitCountA = nullptr;
  int* m_pSplitCountB = nullptr;
  int m_bSplitPts = 0;

  int m_bOverlayOnRailA = 0;
  tagKERNEL_EDGE_PARA m_edgePara{};
  int m_bHalfSpacing = 0;
  int m_nCornerMode = 0;
  double m_dCornerAngle = 0;
  double m_dJoinLen = 0;
  tagKERNEL_EXTRA_PARA m_extraPara{};
  int m_bVaried = 0;
  int m_bFillMode = 0;

  tagCAP_PARA m_capPara{};
  tagKERNEL_RUN_PARA m_runPara{};
  // Column assembly: the parts around the zigzag.
  int m_bSwapRails = 0;
  int m_nLeadInRung = 0;
  int m_nMidRunRung = 0;
  int m_bLeadInFlag = 0;
  int m_bMidRunFlag = 0;
  tagPOINT* m_pLeadIn = nullptr;
  tagPOINT* m_pMidRun = nullptr;
  tagPOINT* m_pLeadOut = nullptr;
  int m_nLeadIn = 0;
  int m_nMidRun = 0;
  int m_nLeadOut = 0;
  int m_nLeadInCode = 0;
  int m_nMidRunCode = 0;
  tagCOLUMN_ROUTE m_entryExit{};

  // Inputs.
  tagCEED_POINT* m_pInPoints = nullptr;
  tagKERNEL_CURVE* m_pInCurves = nullptr;
  int m_nInCurves = 0;

  // Rails: the rasterised chains and, per input node, its chain index (-1 when none).
  int m_nRailAInput = 0;
  int m_nRailBInput = 0;
  int m_nRailAStart = 0;
  int m_nRailBStart = 0;
  tagPOINT* m_pRailA = nullptr;
  tagPOINT* m_pRailB = nullptr;
  int* m_pRailAMap = nullptr;
  int* m_pRailBMap = nullptr;
  int m_nRailA = 0;
  int m_nRailB = 0;
  double m_dLenA = 0;
  double m_dLenB = 0;

  // Sections: rail index of each boundary; 0 to 2 boundaries mean one section.
  int* m_pBreaksA = nullptr;
  int* m_pBreaksB = nullptr;
  int m_nBreaks = 0;

  // Stitch pairs: pair i is (m_pStitchA[i], m_pStitchB[i]); the general driver keeps a copy of each.
  tagPOINT* m_pStitchA = nullptr;
  tagPOINT* m_pStitchB = nullptr;
  tagPOINT* m_pKeptStitchA = nullptr;
  tagPOINT* m_pKeptStitchB = nullptr;
  int m_nStitchPairs = 0;
  int* m_pSectionPairs = nullptr;

  // Output.
  tagCEED_POINT* m_pOutPoints = nullptr;
  int m_bHasOverlays = 0;
  int m_nSlantOverlays = 0;
  int m_nInnerRuns = 0;
  int m_nBitmapPatterns = 0;
  int m_nVectorPatterns = 0;

  tagPOINT* m_pResult = nullptr;
  BYTE* m_pBlock = nullptr;
  int m_nBlockSize = 0;
  double m_dStep = 0;
  double m_dMinLen = 0;
  double m_dMaxLen = 0;
  double m_dLongestStitch = 0;
  int m_nRepeatCount = 0;
  CObject* m_pSourceObject = nullptr;
  double m_dUnitFactor = 1.0;
  double m_dUnitScale = 1.0;
  int m_bWiden = 0;
  double m_dWidenAmount = 0;

  int m_nMemMode = KERNEL_MEM_LENT;
  CObList* m_pObjects = nullptr;
  int m_bStereo = 0;
  int m_bEChar = 0;
  int m_nPairMultiple = 1;
  int m_bJumpSat = 0;
  int m_bHelix = 0;

  double m_dLenDone = 0;
  double m_dLenTotal = 0;

  int m_nChainCount = 0;

  // Arena: block start <= m_pLow <= m_pHigh <= m_pEnd while a run is in progress.
  BYTE* m_pLow = nullptr;
  BYTE* m_pEnd = nullptr;
  int m_nArenaSize = 0;
  BYTE* m_pHigh = nullptr;
  char m_szMessage[KERNEL_MESSAGE_SIZE] = {};

 private:
  [[noreturn]] void ArenaFull(int code, const void* first, const void* second);
};

}  // namespace plintor
