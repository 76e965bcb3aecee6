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

#include <cassert>
#include <cstdint>
#include <utility>

#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/geom.h"
#include "plintor/base/workpool.h"
#include "plintor/geometry/column/pattern_lattice.h"
#include "plintor/geometry/kernel/kernel_records.h"
#include "plintor/geometry/outline/path_stitcher.h"
#include "plintor/geometry/regionfill/ceed_slant.h"

class CObject;
class CObList;

namespace plintor {

class CBitmapPattern;
class CSatin;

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

// What marks the rows of one guide-rail sweep, and the index of the row being marked.
struct tagSWEEP_DECORATION {
  int bSlant = 0;
  tagCEED_SLANT slant{};
  const tagCEED_POINT* pCutLines = nullptr;  // runs, each ended by a separator
  int nCutLines = 0;
  int nPatternKind = 0;  // 0 none, 1 vector, 2 bitmap
  const tagCEED_POINT* pPattern = nullptr;  // vector: the pattern's runs, each ended by a separator
  int nPattern = 0;
  tagPATTERN_TILING tiling{};
  tagCEED_PATTERN needles{};  // bitmap
  int nRow = 0;
};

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

  // The strictest alignment of anything the kernel places in its block (doubles and records holding them).
  static constexpr UINT kArenaAlign = alignof(double);

  // Empties both ends over the block. The top end starts at the last kArenaAlign boundary inside the block; the
  // bottom at the block itself, where the results are left. A negative size, or no block with a size, throws
  // CInvalidArgException.
  void InitArena(BYTE* block, int size);
  // count*size bytes at the bottom, answering the old bottom mark (count or size 0: the mark, nothing moves).
  // The product is taken in 64 bits; not fitting ends the run with 1 and leaves the mark moved.
  BYTE* AllocBottom(int count, int size);
  void FreeBottom(int bytes) { m_pLow -= bytes; }
  void SetBottom(BYTE* p) { m_pLow = p; }
  BYTE* GetBottom() const { return m_pLow; }
  int GetFreeSize() const { return static_cast<int>(m_pHigh - m_pLow); }
  // count*size bytes at the top, answering the new top mark; not fitting ends the run with 2 and changes nothing.
  // With an alignment (a power of two) the mark moves on down to a multiple of it: the padding stays above the
  // array until the top is set back to a mark saved before.
  BYTE* AllocTop(UINT count, UINT size, UINT align = 1);
  // count records of type T at the top, aligned for T; release them with SetTop to a mark saved before.
  template <class T>
  T* AllocTopOf(UINT count) {
    static_assert(alignof(T) <= kArenaAlign);
    BYTE* p = AllocTop(count, sizeof(T), alignof(T));
    assert(reinterpret_cast<std::uintptr_t>(p) % alignof(T) == 0);
    return reinterpret_cast<T*>(p);
  }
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
  // Prepares the kernel for a satin or edge-satin column: inputs from its outlines (a text word's outlines, when
  // given, replace the main outlines, ends and direction lines), parameters from its settings, and the pool's
  // free space as the working block. Pool overflow leaves through the pool's abort.
  CRegionKernel& SetupFromSatin(CSatin& satin, CWorkMemPool& pool, CObList* wordOutlines = nullptr);
  // Collects the kernel inputs of an outline list into the pool: curves (in reverse order of collection) and
  // their points, and the start point, end point and direction lines of `para`.
  static void CollectInputs(CObList* outlines, CObList* wordOutlines, CWorkMemPool& pool, tagKERNEL_PARA& para,
                            tagKERNEL_CURVE*& curves, int& curveCount, tagCEED_POINT*& points, int& pointCount);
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

  // ---- Points between, across and along the rails ----
  // Other parts of the library know several of these by older names, given in brackets; they are the same
  // routines: PointDistance [RailPointDistance], ChainLength [OutlineLength].

  static tagPOINT Midpoint(tagPOINT p, tagPOINT q);            // [MidPoint] rounded
  static tagPOINT Lerp(tagPOINT p, tagPOINT q, double t);      // [LerpRailPoint] p + t (q - p), rounded
  static tagDPOINT LerpD(tagPOINT p, tagPOINT q, double t);    // the same, not rounded
  // Rounded position; kind, flag and the other bytes cleared.
  static tagCEED_POINT LerpCeed(const tagCEED_POINT& p, const tagCEED_POINT& q, double t);
  // [StepTowardPoint] The point d along p->q: p for d <= 0; q for d past q unless extend is set and |pq| >= 1.
  static tagPOINT StepToward(tagPOINT p, tagPOINT q, double d, int extend);
  // n + 1 points into out, p and q exact at the ends.
  static void SplitSegmentEvenly(tagPOINT p, tagPOINT q, int n, tagPOINT* out);
  // weights: n pieces and their total in slot n.
  static void SplitSegmentByWeights(tagPOINT p, tagPOINT q, const double* weights, int n, tagPOINT* out);
  // Points every step from p, then q, appended at the arena bottom; answers their count.
  int SplitSegmentByStep(tagPOINT p, tagPOINT q, double step);
  // [StitchPolyline] Running stitches along the polyline appended at the arena bottom; answers their count.
  // Three or more points go through the path stitcher with m_dMinLen, m_dMaxLen and the caller's flag.
  int RunAlongPolyline(const tagPOINT* polyline, int n, double step, int flag);
  // [RungFractionPoints] Lerp(A[i], B[i], t) of the rungs first..last (descending when reverse is set or
  // last < first; null when reverse is set and first < last), at the arena bottom. A, B: m_pStitchA, m_pStitchB.
  tagPOINT* RungPoints(int first, int last, double t, int reverse);
  // [RungInsetPoints] StepToward from A[i] towards B[i] (from B[i] with fromB) by d, the rungs run as above.
  tagPOINT* RungStepPoints(int first, int last, double d, int reverse, int fromB, int extend);
  // Relation of the line a-b to the line c-d: 1 they meet at (u, v); 0 or below, (u, v) is the unit direction
  // the column runs along (the codes tell the case). ok is cleared when the lines meet beyond 2e9.
  static int LinesMeet(tagPOINT a, tagPOINT b, tagPOINT c, tagPOINT d, double& u, double& v, int& ok);
  static void ToPoints(const tagCEED_POINT* in, tagPOINT* out, int count);
  // [ToCeedPoints] First and last get endMark, the others innerMark; the other bytes 0.
  static void ToMarkedPoints(const tagPOINT* in, tagCEED_POINT* out, int count, BYTE endMark, BYTE innerMark);

  // ---- Direction lines into rail breaks ----
  // The break arrays (lines + 2 ints each) are taken at the arena top into m_pBreaksA, m_pBreaksB; the answer
  // is the number of entries used: 0 and the last rail index at the ends, one per accepted line in between.

  int MatchDirectionLines(const tagPOINT* railA, int countA, const tagPOINT* railB, int countB,
                          const tagDIRLINE_SET& lines);
  int MatchDirectionLinesMulti(const tagPOINT* railA, int countA, const tagPOINT* railB, int countB,
                               const tagDIRLINE_SET& lines);
  // 1 with a pair of contacts on different rails, nearest to p0 first; 0 when there is none.
  static int ChooseContactPair(tagPOINT p0, tagPOINT p1, const tagPOINT* railA, const tagPOINT* railB,
                               const int* hitsA, int countA, const int* hitsB, int countB, int& indexA,
                               int& indexB);
  // Inserts value before the first of the used entries larger than it.
  static void InsertSorted(int* values, int used, int value);

  // ---- Stitch pairs by a density law ----
  // A span answers the lead rail's picks with the other rail's picks right behind them at the arena bottom.

  int PairRailsByDensity(int* count);
  tagPOINT* PairRailSpan(const tagPOINT* lead, int nLead, double lenLead, const tagPOINT* other, int nOther,
                         double lenOther, int& count, int& resumeLead, int& resumeOther, int& status);
  tagPOINT* WalkByLength(const tagPOINT* lead, int nLead, double lenLead, const tagPOINT* other, int nOther,
                         double lenOther, int& count, int& resumeLead, int& resumeOther, int& status);
  // Angles swept about (cx, cy).
  tagPOINT* WalkByAngle(const tagPOINT* lead, int nLead, double lenLead, const tagPOINT* other, int nOther,
                        double lenOther, int& count, int& resumeLead, int& resumeOther, int& status, double cx,
                        double cy);
  // Lengths projected on the unit direction (ux, uy).
  tagPOINT* WalkByProjection(const tagPOINT* lead, int nLead, double lenLead, const tagPOINT* other, int nOther,
                             double lenOther, int& count, int& resumeLead, int& resumeOther, int& status, double ux,
                             double uy);
  // The density law at a rung width and a position along the span; below 0.01 ends the run with 10.
  double SpacingAt(double width, double position);
  void MeasureWidthRange(const tagPOINT* a, const tagPOINT* b, int count);

  // ---- Rails and stitch pairs ----

  // Rasterises the first curves of kind 2 and 3 into m_pRailA, m_pRailB with their node maps (top) and derives
  // the section breaks of the direction lines. A missing rail ends the run with 1.
  void BuildRails(const tagCEED_POINT* points, const tagKERNEL_CURVE* curves, int count);
  // count in: wanted pairs (0: by the step); out: pairs placed. Answers the division's status or -1.
  int PlaceStitchPairs(int* count, double step);
  // The primary's picks with the secondary's right behind them. kept, when given, receive the picks' chain
  // indices at the arena top (primary's taken first).
  tagPOINT* DivideRailPair(const tagPOINT* primary, int nPrimary, double lenPrimary, const tagPOINT* secondary,
                           int nSecondary, double lenSecondary, int* count, double step, int* usedPrimary,
                           int* usedSecondary, int* status, int** keptPrimary = nullptr,
                           int** keptSecondary = nullptr);
  // Pushes both ends away from the pair's centre by amount (in 0.1 mm).
  static void WidenPair(tagPOINT* a, tagPOINT* b, double amount);
  // 1 with point moved away from centre by amount into out; 0 (out untouched) when it lies on the centre.
  static int PushFromCentre(tagPOINT centre, tagPOINT point, tagPOINT* out, double amount);
  // Union of the bounds of both rails' input curves.
  RECT* GetRailBounds(RECT* out, const tagCEED_POINT* points);
  double GetLongestStitch() const;
  // Gives back the kept pick indices: they are the last thing the uniform pairing takes at the arena top, so
  // this runs before the arrays under them (section pairs, breaks, node maps) are released.
  void FreeRungIndices();

  // ---- Crossings of a segment with outlines of straight and arc pieces ----
  // Crossing points are appended at the arena bottom; found receives their number.

  // Runs end at records of kind 128 or more (255 open, others closed). With paritySwitch only the runs whose
  // number has bit 0 of parityBits are cut. Ordered by L1 distance from a.
  tagPOINT* LineOutlineCrossings(tagPOINT a, tagPOINT b, const tagCEED_POINT* outline, int count, int& found,
                                 int paritySwitch, int parityBits);
  // One run; a closed run must be followed by the record that ends it, the far end of its closing segment.
  tagPOINT* LinePieceCrossings(tagPOINT a, tagPOINT b, const tagCEED_POINT* run, int count, int closed,
                               int& found);
  static void SortByL1Distance(tagPOINT* points, int count, int x, int y);
  // One point, or every grid point of a collinear overlap.
  tagPOINT* SegmentCrossings(tagPOINT a, tagPOINT b, tagPOINT p, tagPOINT q, int& found);
  tagPOINT* SegmentArcCrossings(tagPOINT a, tagPOINT b, tagPOINT p0, tagPOINT p1, tagPOINT p2, int& found);
  // 0 none, 1 one point in x, 2 collinear overlap.
  static int SegmentIntersection(tagPOINT a, tagPOINT b, tagPOINT p, tagPOINT q, tagPOINT& x);
  // The line through (x0, y0), (x1, y1) and a circle: 0, 1 or 2 points into out (x, y, x, y).
  static int LineCircleIntersections(double x0, double y0, double x1, double y1, double cx, double cy, double r,
                                     double out[4]);
  static void RotatePoint(double& x, double& y, double angle);
  static int PointOnSegment(tagPOINT x, tagPOINT p, tagPOINT q);
  static int PointInSegmentBox(tagPOINT x, tagPOINT p, tagPOINT q);
  static double PointLineDistance(tagPOINT x, tagPOINT p, tagPOINT q);
  static double PointLineDistanceD(double xx, double xy, double px, double py, double qx, double qy);
  // On the arc from p0 through p1 to p2 about (cx, cy).
  static int PointOnArcD(double x, double y, tagPOINT p0, tagPOINT p1, tagPOINT p2, double cx, double cy);
  static int PointOnArc(tagPOINT x, tagPOINT p0, tagPOINT p1, tagPOINT p2, double cx, double cy);

  // ---- Needle sequence of a column ----
  // m_pOutPoints starts at the arena bottom; marks are the NEEDLE_MARK_* values. Answers the point count.

  int BuildZigzagSequence(int pairs);
  int BuildParallelSequence(int pairs);
  // Absolute weights and their sum in slot n, at the arena top; null (nothing kept) when the sum is below 0.001.
  double* MakeSplitWeights(const int* weights, int n);
  // Fractions of the stroke p->q for n >= 3 pieces (fixed end pieces, even middle), 1 in slot n, at the top.
  double* MakeEndWeights(tagPOINT p, tagPOINT q, int n, const double ends[2]);
  // The mean of the two strokes' end weights, in the first stroke's array (the second is given back).
  double* MakeMeanEndWeights(tagPOINT p0, tagPOINT q0, tagPOINT p1, tagPOINT q1, int n, const double ends[2]);
  // [NextRungEnd, PrevRungEnd] The nearest index after (before) i marked as a stroke end or corner; -1 when none.
  static int NextBoundary(const tagCEED_POINT* points, int count, int i);
  static int PrevBoundary(const tagCEED_POINT* points, int count, int i);

  // ---- Stitch length limits ----
  // The library's long-stitch mode that divides no stitch.
  static constexpr int kLongStitchesWhole = 2;
  // The last pass over m_pOutPoints: points closer than minLen are dropped, stitches longer than maxLen broken.
  // mode 0 breaks evenly, kLongStitchesWhole leaves them whole, any other mode breaks into random lengths seeded
  // from the clock; variation (0..0.4) keeps consecutive random lengths apart. Answers the new count; the bottom
  // mark ends up behind the sequence.
  int BreakLongStitches(int count, double minLen, double maxLen, int mode, double variation);
  // The 16-bit sequence state' = (state * 2053 + 13849) mod 65536; *length = lo + state' / 65536 * (hi - lo).
  static double NextRandomLength(double state, double* length, double lo, double hi);
  // Draws until the new length lies at least variation * (hi - lo) from the previous *length (at most one
  // period of the sequence); answers the last state.
  static double NextRandomLengthApart(double state, double* length, double lo, double hi, double variation);

  // ---- Corner treatment of half-spaced columns ----
  // Each pass builds its sequence behind m_pOutPoints and copies it down; counts of 2 or less stay as they are.

  // The least distance kept from a stroke end: min(maxLen, max(m_dJoinLen, minLen)).
  double CornerClearance(double minLen, double maxLen) const;
  // m_dCornerAngle held to 5 .. 180 degrees (radians).
  double CornerAngleLimit() const;
  // Thins near the boundaries, then applies m_nCornerMode (3: nothing more).
  int TreatCorners(int count, double minLen, double maxLen);
  int ThinNearBoundaries(int count, double minLen, double maxLen);
  int TrimReturnStrokes(int count, double minLen, double maxLen);    // mode 0
  int TrimForwardStrokes(int count, double minLen, double maxLen);   // mode 1
  int MergeRailTurns(int count, double minLen, double maxLen);       // mode 2
  // The same for a column that gets entry or exit runs: stroke ends and turn points stay as corner marks.
  int TrimReturnStrokesKeepEnds(int count, double minLen, double maxLen);
  int TrimForwardStrokesKeepEnds(int count, double minLen, double maxLen);
  int MergeRailTurnsKeepEnds(int count, double minLen, double maxLen);

  // ---- Column caps ----
  // A, B are m_pStitchA, m_pStitchB; n is the route's rung count. Each cap appends its points at the arena
  // bottom and answers how many it appended. Other parts of the library know PolarPoint as PointAtAngle,
  // NextDistinctRailPoint as NextDistinctRung and ResetColumnPieces as ResetRouteOutputs.

  // Start form 2: there and back across the start edge, then the column's first point.
  int StartCapAcross(const tagCOLUMN_ROUTE& route, const tagCAP_PARA& cap);
  // Pointed start from rung i0, walking up the rungs (down with backward): tip p1, inset p2 and side point p3 at
  // fraction x across a rung; k is the rung where the column takes over (-1 when the fallback was used).
  int StartCapPointed(const tagCOLUMN_ROUTE& route, const tagCAP_PARA& cap, tagPOINT& p1, tagPOINT& p2,
                      tagPOINT& p3, double x, int& k, int i0, int backward);
  // Pointed start of a column without travel (nothing when the route travels).
  int StartCapPointedPlain(const tagCOLUMN_ROUTE& route, const tagCAP_PARA& cap);
  // End form 1 pointed, 2 across, 3 single turn (cap count 1) or fan; a one-rung column takes form 2.
  int EndCap(const tagCOLUMN_ROUTE& route, const tagCAP_PARA& cap);
  // Fan between the end edge f0-f1 and the rung r (exit side) - r2.
  int EndCapFan(tagPOINT f0, tagPOINT f1, tagPOINT r, tagPOINT r2, double step, int capCount);
  // The point at depth e between the rung and the end edge, at fraction f from the exit side.
  static tagPOINT QuadPoint(tagPOINT f0, tagPOINT f1, tagPOINT r, tagPOINT r2, double e, double f);
  // The direction from c to p1 turned by x of the increasing sweep from p1 to p2.
  static double AngleMix(tagPOINT p1, tagPOINT p2, tagPOINT c, double x);
  // Crossings of the two lines through o at +-w about the direction o->d with the segment s0-s1: 2, 1 (in x1)
  // or 0.
  static int WedgeCrossing(tagPOINT d, tagPOINT o, tagPOINT s0, tagPOINT s1, double w, tagPOINT& x1, tagPOINT& x2);
  // p moved r in the direction angle (y up), rounded.
  static tagPOINT PolarPoint(tagPOINT p, double angle, double r);
  // The next rung after `from` (before it when backward) whose point on rail A (B with onRailB) differs from
  // the point at `from`; the search turns at the column's ends. 0 when count < 2.
  int NextDistinctRailPoint(int backward, int onRailB, int count, int from) const;

  // ---- Column route: lead-in, middle run and lead-out ----

  // The route outputs back to nothing: no lists, hand-over rungs at the last rung of m_entryExit.
  void ResetColumnPieces();
  // The three lists around the zigzag for the default travel form, and whether the rails are to be exchanged.
  // route is normally m_entryExit; the run step is m_runPara's (the run record is not read).
  void BuildRouteParts(const tagCOLUMN_ROUTE& route, const tagKERNEL_RUN_PARA& run);

  // ---- Column overlays ----
  // Each overlay kind builds a needle sequence of its own at the arena bottom (m_pTextureSeq, m_pRunSeq,
  // m_pPatternSeq) and merges it into m_pOutPoints. Answers are the new count of m_pOutPoints.

  // Slant textures, inner runs, vector patterns, bitmap patterns in this order; the plain unsplit sequence when
  // none of them made one.
  int ApplyOverlays(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int count, int a);
  int ApplySlantTextures(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int count, int a);
  // anyKind: every pattern curve, not only those whose object is not a vector pattern.
  int ApplyBitmapPatterns(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int count, int a, int anyKind);
  // Merges second (the last thing at the arena bottom) into first, stroke by stroke, while both have the same
  // stroke ends; answers the merged count, written over first.
  int MergeSequences(tagCEED_POINT* first, int k1, tagCEED_POINT* second, int k2);

  // Slant texture: stroke split points every period whose phase moves by the two shifts every rows steps.
  int BuildSlantTexture(const tagCEED_SLANT* p);
  int BuildSlantTextureHalfSpaced(const tagCEED_SLANT* p);
  // P (98), the points every period from phase, Q (98) at the arena bottom; reverse measures from Q. first, when
  // given, receives the first texture point unrounded and *firstFlag is set.
  int PlaceTexturePoints(tagPOINT p, tagPOINT q, double phase, int reverse, int period, tagDPOINT* first,
                         int* firstFlag);
  // Signed distance along stroke i at which the previous stroke's texture point (or, without one, the unmoved
  // pair) lies, measured from B or from A.
  double TexturePhaseCorrection(int i, int fromB, const tagDPOINT* previous) const;

  // Inner runs: every stroke gets a needle point where it crosses a run.
  int ApplyInnerRuns(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int count, int a);
  // All runs as one outline at the arena bottom, each ended by a separator of mark 255.
  tagCEED_POINT* CollectInnerRuns(const tagCEED_POINT* points, const tagKERNEL_CURVE* curves, int count, int mode,
                                  int* found);
  // mode 1 crossings with the run outline, 0 contacts with the rasterised runs; answers the count at m_pRunSeq.
  int ThreadStrokes(const tagCEED_POINT* runs, int count, int mode);
  tagPOINT* RasterRuns(const tagCEED_POINT* runs, int count, int* found);
  // P (98), the crossings in between (0), Q (98) appended at the arena bottom; answers their count.
  int StrokeWithCrossings(tagPOINT p, tagPOINT q, const tagCEED_POINT* outline, int count, int paritySwitch,
                          int parityBits);
  int StrokeWithContacts(tagPOINT p, tagPOINT q, const tagPOINT* chain, int chainCount);

  // ---- Pattern textures ----
  // A pattern reference is the position of the pattern object in m_pObjects; a null position, or one that is
  // not in the list, finds nothing. Other parts of the library know SetupSlantTexture as FillSlantTexture,
  // VectorLatticeFromPattern as FillVectorTiling, FetchPatternOverlay as BitmapLatticeFromPattern (or
  // FillBitmapPattern), ThreadStrokesThroughPattern as BuildBitmapTextureColumn, BuildVectorPatternOutlines as
  // GetVectorPatternPoints and IsOnBitmapLattice as IsPatternNeedle.

  // The object at the reference when it is a vector pattern (700), a bitmap pattern (701) or a slant texture
  // (703); null otherwise.
  CObject* GetVectorPattern(const void* reference) const;
  CObject* GetBitmapPattern(const void* reference) const;
  CObject* GetSlantTexture(const void* reference) const;
  // 1 with the texture block of the slant texture the reference finds (scaled to kernel units), 0 when none.
  int SetupSlantTexture(const void* reference, tagCEED_SLANT* out);
  // Period at least 1; the phase, and phase plus span, brought into (-1, 1) when they leave [-1, 1].
  static void NormaliseSlantTexture(tagCEED_SLANT* texture);
  // 1 with the lattice of the vector or bitmap pattern at the reference, 0 for anything else.
  int VectorLatticeFromPattern(tagPATTERN_LATTICE* out, const void* reference) const;
  static void NormaliseVectorLattice(tagPATTERN_LATTICE* lattice);
  // 1 with the lattice and cells of the pattern at the reference: a bitmap pattern's own cells, a vector
  // pattern's outlines rasterised, a hollow 20 x 20 square without a reference or pattern list. The two tables
  // are the caller's (delete[]). 0 when there is no usable pattern.
  int FetchPatternOverlay(tagBITMAP_LATTICE* out, const void* reference);
  static void NormaliseBitmapLattice(tagBITMAP_LATTICE* lattice);
  // The bitmap pattern's lattice and a heap copy of its cells; 0 (no tables) when its row starts do not fit its
  // cells.
  static int LatticeFromBitmapPattern(const CBitmapPattern& pattern, tagBITMAP_LATTICE* out);
  // 1 when (x, y) is a cell of a tile of the lattice.
  static int IsOnBitmapLattice(int x, int y, const tagBITMAP_LATTICE& lattice);
  // P (98), the grid points of P-Q on a cell (0), Q (98) at the arena bottom; answers their count.
  int RungStitchThroughBitmap(tagPOINT p, tagPOINT q, const tagBITMAP_LATTICE& lattice);
  // The column's rungs stitched through the lattice into m_pPatternSeq (m_nPatternSeq points); answers the count.
  int ThreadStrokesThroughPattern(const tagBITMAP_LATTICE* lattice);
  // The flattened outlines of the pattern's objects at the arena bottom, each followed by a separator (254
  // closed, 255 open); mode 1 reduces them to lines and arcs, mode 2 to polylines (all then open). Null with
  // count 0 when there are none or the scratch runs out.
  tagCEED_POINT* BuildVectorPatternOutlines(CObject* pattern, double scale, int mode, int& count);
  // Every vector pattern curve's tiles threaded into the rungs and merged into m_pOutPoints; answers its count.
  int ApplyVectorPatternTextures(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int count, int a);
  int TileVectorPatternOnRungs(const tagCEED_POINT* outlines, int count, const tagPATTERN_LATTICE& lattice,
                               int listCount);
  // P (98), the crossings of P-Q with the outlines tiled over the box of P and Q (0), Q (98); answers the count.
  int RungStitchThroughTiles(tagPOINT p, tagPOINT q, const tagCEED_POINT* outlines, int count,
                             const tagPATTERN_LATTICE& lattice);

  // ---- Guide-rail sweep: the fill path ----
  // Rows laid from the first guide line (kind 2) to the second (kind 3), every other one reversed into one
  // zigzag; m_pOutPoints is the path while it is built, the rows' ends are marked NEEDLE_MARK_STROKE_END and the
  // end lock list stands in the lead-out (m_pLeadOut, m_nLeadOut) for the assembly.

  // count in: wanted rail pairs (0: by the pairing step); out: result points at m_pResult. The result code (1
  // when stitches were made), or -1 for unusable arguments (nothing touched) and failed runs (count 0, the exit
  // code kept). step: the row spacing, 4.0 when it is 0 or less.
  int SweepBetweenRails(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int curveCount, BYTE* block, UINT blockSize,
                        int* count, double step);
  // Rails, stitch pairs (m_pStitchA, m_pStitchB, m_nStitchPairs) and the route start, with the end lock kind off
  // and without the route's lead-out; the rails always run from the first guide line to the second. result
  // receives the pairing's status; a failed pairing ends the run with 1.
  void PrepareRails(const tagCEED_POINT* points, const tagKERNEL_CURVE* curves, int curveCount, int* pairs,
                    int* result);
  // Point count of the first curve of kind 2 or 3, with the indices of its first and last point; 0 and -1, -1
  // when there is none.
  static int FindContourByKind(const tagCEED_POINT* points, const tagKERNEL_CURVE* curves, int count, int kind,
                               int* first, int* last);
  // The rows as straight chords between the end points of the two guide lines of the input; answers the path's
  // point count (m_pOutPoints) and sets result to 1.
  int StraightSweep(const tagCEED_POINT* points, const tagKERNEL_CURVE* curves, int count, double step,
                    int* result);
  // The row at fraction t between the stitch pairs' rails, marked and reduced at the bottom.
  tagCEED_POINT* InterpolatedRow(const tagSWEEP_DECORATION& decoration, double t, int* count);
  // Reverses points[first..last] in place; the two indices in either order.
  static void ReversePoints(tagCEED_POINT* points, int first, int last);

  // ---- Sweep row marks ----
  // A marked list holds every vertex of the row (NEEDLE_MARK_INNER) with the marks of each segment between its
  // two vertices, in order along it. Lists are built at the arena bottom.

  // The row reduced to its two ends (stroke ends) and the marks of every decoration in between.
  tagCEED_POINT* MarkRow(const tagPOINT* row, int n, const tagSWEEP_DECORATION& decoration, int* count);
  // A mark every period; the phase moves on by one shift every `rows per group` rows.
  tagCEED_POINT* MarkSlantTexture(const tagPOINT* row, int n, const tagCEED_SLANT& slant, int rowIndex, int* count);
  // A mark wherever a segment crosses a cut line, nearest first by |dx| + |dy|.
  tagCEED_POINT* MarkCutLines(const tagPOINT* row, int n, const tagCEED_POINT* cutLines, int cutCount, int* count);
  tagCEED_POINT* MarkVectorPattern(const tagPOINT* row, int n, const tagCEED_POINT* pattern, int patternCount,
                                   const tagPATTERN_TILING& tiling, int* count);
  // A mark on every grid point of a segment's line walk that is a needle position of the tiled pattern; a vertex
  // on one is marked for each of its segments.
  tagCEED_POINT* MarkBitmapPattern(const tagPOINT* row, int n, const tagCEED_PATTERN& needles, int* count);
  // The crossings of the segment with the pattern tiled over its bounds, appended as marks; answers their number.
  int VectorPatternCrossings(int x1, int y1, int x2, int y2, const tagCEED_POINT* pattern, int patternCount,
                             const tagPATTERN_TILING& tiling);
  // Merges second (right behind first at the bottom) into first, segment by segment while both reach the same
  // vertices; answers the merged count, written over first. Equal distances keep first's mark first.
  int MergeMarkedRows(tagCEED_POINT* first, int firstCount, tagCEED_POINT* second, int secondCount);

  // ---- Sweep row turns and end lock ----

  // The end lock list of the path's end by m_capPara's end kind (1 angled point, 2 back and forth along the last
  // row, 3 into the corner with the row before), at the top as the lead-out; nothing for fewer than 4 points.
  void BuildEndLock(const tagCEED_POINT* path, int count);
  // Every second row shortened at both ends so that the needle turns into it sharply with a stitch of at least
  // m_dMinLen; a row that allows no such turn is left out. Works on m_pOutPoints; answers the new count.
  int TrimRowTurns(int count);
  // The largest index below `index`, down to bound, whose point lies more than 3 from path[index] in x or in y;
  // bound - 1 when there is none.
  static int SkipNearBackward(const tagCEED_POINT* path, int bound, int index);
  // The smallest index above first, up to last, whose point lies more than 3 from path[first] in x or in y;
  // last + 1 when there is none.
  static int SkipNearForward(const tagCEED_POINT* path, int first, int last);

  // ---- Construction, inputs and the run entry ----

  // Mode KERNEL_MEM_OWN: stores the inputs, copies the block and allocates an own working block of
  // KERNEL_OWN_BLOCK_SIZE bytes. Failing that allocation throws CMemoryException.
  CRegionKernel(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int curveCount, const tagKERNEL_PARA* para);
  // Stores the inputs and copies the block; the working block stays as it is.
  void SetInput(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int curveCount, const tagKERNEL_PARA* para);
  // The same, then the caller's working block: the results end up at its start.
  void SetInputAndBlock(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int curveCount, const tagKERNEL_PARA* para,
                        BYTE* block, int blockSize);
  // The column (or, with m_bFillMode, the guide-rail sweep) over the stored inputs: m_pResult with its count, or null
  // and 0.
  tagPOINT* Run(int* count);

  // The kind switches of the generators that own them. The stereo switch answers the new value, the others
  // (and the repeat count) the old one.
  int SetStereoMode(int on);
  int SetECharMode(int on);
  int SetJumpSatMode(int on);
  int SetHelixMode(int on);
  int SetRepeatCount(int passes);
  void SetUnitFields(double scale, double factor);

  // Defaults of the sub-records a job's kind leaves unset; the kernel itself is not touched.
  static void ClearCapPara(tagCAP_PARA* cap);          // every byte 0
  static void DefaultRunPara(tagKERNEL_RUN_PARA* run);  // kind 0, the three lengths 10.0
  static void ClearExtraPara(tagKERNEL_EXTRA_PARA* extra);  // variation off; the other members kept

  // ---- Column drivers ----
  // One pipeline: rails, stitch pairs, entry and exit, variation, needle sequence, overlays, corners, assembly;
  // the drivers differ in their inputs and finishing. Each catches the run's exit: m_nExitCode and m_szMessage
  // tell why nothing came back.

  // count in: wanted intervals (0: by the step); out: result points at m_pResult. 1, or -1 for unusable
  // arguments (count left alone) and failed runs (count 0).
  int RunColumn(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int curveCount, BYTE* block, UINT blockSize,
                int* count, double step);
  // The variants read the stored inputs, block, m_nStitchPairs and m_dStep; null with count 0 on failure.
  // Stereo and jump satin mark their points 0 on stroke ends and travel points, 1 elsewhere.
  tagCEED_POINT* RunStereo(int* count);
  // The prong interval also becomes m_nPairMultiple.
  tagPOINT* RunEChar(int* count, int unused1, int unused2, int prongEvery, double longestStitch);
  tagCEED_POINT* RunJumpSat(int* count, double longestStitch);
  tagPOINT* RunHelix(int* count);

  // The four overlay counters and m_bHasOverlays from the input curves.
  void CountOverlays(const tagKERNEL_CURVE* curves, int count);
  // Even breaking of long stitches, then the 0/1 marks. Answer: the new count of m_pOutPoints.
  int FinishStereoPoints(int count, double minLen, double maxLen);
  int FinishJumpPoints(int count, double minLen, double maxLen, double maxStitch);
  // Drops points too close to the last kept one or to the next stroke end, then splits stitches longer than
  // min(maxStitch, maxLen) into equal pieces of at most maxStitch.
  int ThinAndSplitStitches(int count, double minLen, double maxLen, double maxStitch);
  // Prongs of the E-character: out along each stroke and back, then every second stroke end along the spine
  // until prongEvery strokes have been passed.
  int BuildEProngs(int count, int prongEvery);

  // ---- Column plan: entry, exit and the exchange of the rails ----
  // Other parts of the library know PlanColumnEntry as LinkEntryExit and BuildColumnBackground as LinkRunPath.
  // A, B are m_pStitchA, m_pStitchB with m_nStitchPairs rungs; the pieces are the route outputs (m_pLeadIn,
  // m_pMidRun, m_pLeadOut ...).

  // Fills plan (normally m_entryExit) from its ptEntry and ptExit: not split when the column is entered at A[0]
  // and left at B[n-1]; otherwise the nearest rungs, feet and exit segment. An entry nearer to rail B (or as
  // near) exchanges the rails, so that the entry always lies on rail A.
  void PlanColumnEntry(tagCOLUMN_ROUTE& plan);
  // Index of the rail point nearest to (x, y), the lower one on ties, with its distance; -1 without points.
  static int NearestRailPoint(int x, int y, const tagPOINT* rail, int count, double& distance);
  // Foot of (px, py) on the segment into (fx, fy), held to the segment's ends (by x, by y when it is
  // vertical); answers the distance from the point to the foot.
  static double ProjectToSegment(int px, int py, int x1, int y1, int x2, int y2, int& fx, int& fy);
  // Exchanges A and B and their lengths, and the per-side variation settings of m_extraPara (mode, group and
  // fractions of each side) unless m_bKeepSideSettings is set or the variation works by rail ratio.
  void SwapRails();
  // The background of the column and the travel around it in the route outputs; the rails exchanged at the
  // end when m_bSwapRails is set.
  void BuildColumnBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background);
  // The shared end of a background's split case: the exit side (exchanged first with swapExit), the entry
  // re-planned at the column start, the middle run and the lead-out.
  void FinishEdgeBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background, int swapExit);

  // ---- Column backgrounds ----
  // The background (underlay) kinds 1 to 7 under the column: runs along inner and inset lines and fills between
  // two inset edge lines, all in the lead-in. The record's nKind is the kind, dLength1 the inset of the edge runs,
  // dRunStep their stitch length, dLength3 the line spacing of the fills. With one rung or none the pieces stay
  // empty.

  void BuildSingleEdgeBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background);
  void BuildDoubleEdgeBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background);
  void BuildZigzagBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background);
  void BuildCrossBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background);
  void BuildZigzagDoubleEdgeBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background);
  void BuildCrossDoubleEdgeBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background);
  void BuildMeshBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background);
  // The tip of the isosceles triangle over p-q whose base angles are `angle`.
  static tagPOINT TurnApexPoint(tagPOINT p, tagPOINT q, double angle);
  // The apex angle of the pointed turn at the column's start (or end): 350 degrees when rail A turns away from
  // the rung by pi or more there, else 10 degrees.
  double TurnApexAngle(int atEnd) const;
  // The zigzag between two edge lines, made by a nested column over them with the background's line spacing,
  // appended to the piece being built; answers the points appended. The slanted form gives the nested column
  // rung lines shifted along the rail chains.
  int FillBetweenEdgeLines(const tagPOINT* line1, int count1, const tagPOINT* line2, int count2,
                           const tagKERNEL_RUN_PARA& background);
  int FillBetweenEdgeLinesSlanted(const tagPOINT* line1, int count1, const tagPOINT* line2, int count2,
                                  const tagKERNEL_RUN_PARA& background, double shiftA, double shiftB);
  // Rung lines of the inner rung pairs with each end walked along its rail chain by the shift, at the bottom.
  tagDIRLINE_SET MakeSlantedRungLines(double shiftA, double shiftB);
  // The first index at which the length walked from start (backwards for dist < 0) reaches |dist|; start for
  // |dist| < 1; -1 off the ends, for a start outside the points and for a dist of exactly 1 or -1.
  static int WalkOutline(const tagPOINT* points, int count, int start, double dist);
  // Where a line at `angle` from the far side crosses a rail's inset line (side 0 A, 1 B), searched from the
  // column's end (atEnd) or start; rung receives the rung where it was found.
  tagPOINT FindEdgeCrossing(double t, int atEnd, int side, double angle, double inset, int& rung) const;
  // Length of the inset line from pt to the column's end (atEnd) or from the column's start to pt.
  double EdgeLineLength(tagPOINT pt, int atEnd, int side, double inset, int rung) const;

  // ---- Column assembly ----
  // [AssembleColumn] Splices lead-in, first part, middle run, second part and lead-out around the column's
  // needle sequence, which must be the last thing at the arena bottom; travel points get NEEDLE_MARK_TRAVEL.
  // Answers the new count (unchanged when there are no pieces); the bottom mark ends behind the sequence.
  int AssembleColumnStitches(tagCEED_POINT* list, int count);
  // Index of one end of a rung (side 0 the end reached first); rungs in the second half are counted from the
  // end of the list.
  int FindRungEnd(const tagCEED_POINT* list, int count, int rung, int side) const;
  // count - 1 when the marks run out.
  static int FindRungEndForward(const tagCEED_POINT* list, int count, int rung, int side);
  // rung counts from the last one; flip exchanges the sides. 0 when the marks run out.
  static int FindRungEndBackward(const tagCEED_POINT* list, int count, int rung, int side, int flip);
  // list[from..to] appended at the arena bottom (backwards when from > to); keepRungs walks rung by rung and
  // keeps each rung's own direction. Answer: the points appended.
  int CopyStitchRange(const tagCEED_POINT* list, int count, int from, int to, int keepRungs);
  int CopyStitchRangeAlternate(const tagCEED_POINT* list, int count, int from, int to, int keepRungs);
  // Moves p or q onto the nearest of a and b (by index). Always 1.
  static int ChooseSplitEnds(int a, int b, int& p, int& q);

  // ---- Run repetition and rail variation ----

  // Sews the path `passes` times, rewritten in place at the arena bottom (points must be the last thing there);
  // answers the new count.
  int RepeatPath(tagPOINT* points, int count, int passes);
  // Short stitches on the shorter rail or rough edges, by m_extraPara; rewrites a and/or b and sets m_bVaried.
  void VaryRails(tagPOINT* a, tagPOINT* b, int pairs, double lenA, double lenB);
  // The ratio rule section by section, with rail A's settings; the group pattern carries over boundaries.
  void VaryRailsBySection(tagPOINT* a, tagPOINT* b, int pairs, const int* sectionPairs, int boundaries);
  // The new points of one rail (side 0 A, 1 B) at the arena bottom, first and last unmoved; null when
  // pairs < 1. range: A's lower and upper fraction, then B's. chain: measure from the last new point.
  tagPOINT* VaryRailRandom(const tagPOINT* a, const tagPOINT* b, int pairs, int side, const double range[4],
                           double variation, int chain);
  // groups (A's, B's): moved points before one is left in place.
  tagPOINT* VaryRailRandomGrouped(const tagPOINT* a, const tagPOINT* b, int pairs, int side, const double range[4],
                                  double variation, int chain, const int groups[2]);
  // The k-th moved point of a group takes the side's k-th fraction.
  tagPOINT* VaryRailTable(const tagPOINT* a, const tagPOINT* b, int pairs, int side, const double* fracA,
                          const double* fracB, int chain, const int groups[2]);

  // ---- Fields ----
  // Older names some callers use, in brackets: m_pStitchA, m_pStitchB, m_nStitchPairs [m_pRailA, m_pRailB,
  // m_nRungs: the stitch pairs, not this class's rail chains]; m_dLenA, m_dLenB [m_dRailLenA, m_dRailLenB];
  // m_dirLines [m_rungLines]; m_bHalfSpacing [m_bAlternate]; m_dMinLen, m_dMaxLen [m_dNearDist, m_dFarDist];
  // m_pOutPoints [m_pStitches].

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
  // Closed flags of the rails' input curves, for measuring them again.
  int m_bRailAClosed = 0;
  int m_bRailBClosed = 0;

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
  // Chain index of each pair's point on rail A and on rail B, kept by the uniform pairing (arena top, freed
  // with FreeRungIndices); none after the density pairing.
  int* m_pRungIdxA = nullptr;
  int* m_pRungIdxB = nullptr;
  int m_nRungPairs = 0;

  // Output.
  tagCEED_POINT* m_pOutPoints = nullptr;
  int m_bHasOverlays = 0;
  int m_nSlantOverlays = 0;
  int m_nInnerRuns = 0;
  int m_nBitmapPatterns = 0;
  int m_nVectorPatterns = 0;
  tagCEED_POINT* m_pTextureSeq = nullptr;
  int m_nTextureSeq = 0;
  tagCEED_POINT* m_pRunSeq = nullptr;
  int m_nRunSeq = 0;
  tagCEED_POINT* m_pPatternSeq = nullptr;
  int m_nPatternSeq = 0;
  // The rung stitches through the last vector pattern tiled.
  tagCEED_POINT* m_pTextureStart = nullptr;
  int m_nTexturePoints = 0;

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

  // ---- Column plan settings and the variation's random state ----
  int m_bLengthTurn = 0;        // a travelling start turns towards the longer part of rail A's chain
  int m_bKeepSideSettings = 0;  // SwapRails leaves the per-side variation settings where they are
  double m_dRandomState = 0;    // the variation's 16-bit sequence, seeded from the rail lengths

 private:
  [[noreturn]] void ArenaFull(int code, const void* first, const void* second);
};

}  // namespace plintor
