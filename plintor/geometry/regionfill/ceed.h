// The region fill engine: one object turns one region, given as outline point lists, into fill stitches. Callers
// construct it, initialise it (parameter block, outline records, points, a private block), optionally call
// setters, run it and read the result, then destroy it. The motif fill derives from it and overrides the five
// virtual operations.
//
// Every array of a fill comes from the caller's private block: results and growing arrays from the bottom, scratch
// of known size from the top. A routine that cannot go on leaves the whole fill through the exit: it stores an
// exit code (and mostly a text) and throws plat::EngineAbort, which the entry's guard (RunGuarded) catches; the
// entry then returns no points. Only the per-outline records and the pattern tables live on the heap.
//
// Coordinates are 32-bit integers with y pointing down; angles are radians taken with y pointing up.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/geom.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/work_block.h"
#include "plintor/base/workpool.h"
#include "plintor/geometry/column/pattern_lattice.h"
#include "plintor/geometry/outline/path_stitcher.h"
#include "plintor/geometry/regionfill/ceed_records.h"

namespace plintor {

class CCeed;

// Memory modes: what the destructor frees besides the per-outline records and the pattern tables.
constexpr int CEED_MEM_BLOCK_AND_POINTS = 0;  // the block and the input point array
constexpr int CEED_MEM_NONE = 1;              // nothing of the caller's arrays (set by the constructor)
constexpr int CEED_MEM_ALL = 2;               // also the parameter block and the outline records
constexpr int CEED_MEM_POOL = 3;              // nothing: the arrays lie in the caller's work pool

// Exit codes of a fill besides the block's 1 and 2.
constexpr int CEED_EXIT_NO_ORDER = 3;
constexpr int CEED_EXIT_BACK_LINK = 9;
constexpr int CEED_EXIT_NO_BORDER = 10;
constexpr int CEED_EXIT_FORE_LINK = 10;  // the unit fill met a neighbour it is not linked to
constexpr int CEED_EXIT_NO_UNIT = 11;
// The code field while the unit-order exit is on its way (its text shows it).
constexpr int CEED_EXIT_NO_ORDER_SHOWN = 20;

// Distance of a unit no chain of links reaches.
constexpr int CEED_UNREACHABLE = 0xFFFFF;

// A result of the circle through three points: the centre and radius, and their rounded values when all lie
// within 2e9 (zero otherwise).
struct tagCEED_CIRCLE {
  double cx = 0;
  double cy = 0;
  double r = 0;
  int nCx = 0;
  int nCy = 0;
  int nR = 0;
};

class CEED {
 public:
  // Memory mode 1 and the defaults.
  CEED();
  // Memory mode 3: the input built from the fill object's outlines and values in the pool, the engine's block
  // the pool's free space (the pool's own ends do not move). wordIndex -1 fills the whole object, otherwise that
  // word of the object's text.
  CEED(CCeed& object, CWorkMemPool& pool, int wordIndex);
  virtual ~CEED();
  CEED(const CEED&) = delete;
  CEED& operator=(const CEED&) = delete;

  // ---- Virtual operations, in slot order ----

  // The whole fill: the number of output points, 0 after an exit (m_nExitCode then says which).
  virtual int Generate(tagCEED_POINT* input, tagCEED_POINT* work, int inputCount, double density);
  virtual CEED* ScalePoints(double factor);
  // Fills unit cur so that the needle comes in from prev at their joint row and leaves towards next (the end
  // point after the last unit, next -1). The ends are the part's own copy: the lead-in flag changes only here.
  virtual void UnitRegionForePoint(int prev, int prevFilled, int cur, int next, int nextFilled, int unitCount,
                                   tagCEED_ENDS ends);
  // Appends a travel point, splitting a long move.
  virtual void AddPoint(int x, int y);
  // Turns the walked path into needle points: their count, also in m_nOutTotal.
  virtual int FillRegion(tagCEED_POINT* path, int count);

  // ---- Fill entry ----

  // The output points of a whole fill at the start of the block; null with count 0 when the fill made nothing or
  // ended with an exit (m_nExitCode says which).
  tagCEED_POINT* Run(int& count);
  // The length the underlay passes split by: the maximum step, or the underlay step when that is smaller.
  double WorkingLength() const { return m_nUnderlayStep < m_dMaxStep ? m_nUnderlayStep : m_dMaxStep; }
  // Lengthens every fill stitch of the walked path (two row ends without travel flag) once.
  void CompensatePull(double length);
  // Pushes the two ends of one stitch apart by the length (mm) each.
  void LengthenPair(tagCEED_POINT& p, tagCEED_POINT& q, double length) const;
  // 1 with p moved e further from the centre (truncated); 0 when p lies on the centre.
  static int PushAway(double cx, double cy, tagCEED_POINT p, tagCEED_POINT& out, double e);

  // ---- Set-up ----

  void SetDefaults();
  // Keeps pointers to the caller's arrays and block; frees the pattern tables and records of an earlier Init.
  void Init(tagCEED_POINT* points, tagCEED_OUTLINE* outlines, int nOutlines, tagCEED_PARAMS* params, BYTE* block,
            int blockSize);
  // The fields of the parameter block and the per-outline records; always 1.
  int SetParams(tagCEED_OUTLINE* outlines, int n, tagCEED_PARAMS* params);
  // Points of the region outlines (kind 1) copied to the top of the block, each marked with its outline's
  // number.
  void CollectFillPoints();

  // ---- Parameters ----

  void SetStartEnd(int x1, int y1, int x2, int y2) {
    m_ptStart = POINT{x1, y1};
    m_ptEnd = POINT{x2, y2};
  }
  // The fill angle of the direction line from (x1, y1) to (x2, y2); none for a single point.
  void SetDirection(int x1, int y1, int x2, int y2);
  void SetAngle(double angle) {
    m_dAngle = angle;
    m_bAngle = angle != 0;
  }
  int HasAngle() const { return m_bAngle; }
  double GetAngle() const { return m_dAngle; }
  void SetSnapBorder(int v) { m_bSnapBorder = v; }
  int GetSnapBorder() const { return m_bSnapBorder; }
  void SetRefY(int v) { m_nRefY = v; }
  int GetRefY() const { return m_nRefY; }
  void SetTravelInset(int v) { m_nTravelInset = v; }
  int GetTravelInset() const { return m_nTravelInset; }
  void SetUnderlayEdge(int v) { m_nUnderlayEdge = v; }
  int GetUnderlayEdge() const { return m_nUnderlayEdge; }
  void SetUnderlay(int v) { m_nUnderlay = v; }
  int GetUnderlay() const { return m_nUnderlay; }
  void SetDensity(double v) { m_dDensity = v; }
  double GetDensity() const { return m_dDensity; }
  void SetUnderlayDensity(double v) { m_dUnderlayDensity = v; }
  double GetUnderlayDensity() const { return m_dUnderlayDensity; }
  void SetBorderMode(int v) { m_nBorderMode = v; }
  int GetBorderMode() const { return m_nBorderMode; }
  void SetTravelStep(int v) { m_nTravelStep = v; }
  int GetTravelStep() const { return m_nTravelStep; }
  void SetUnderlayStep(int v) { m_nUnderlayStep = v; }
  int GetUnderlayStep() const { return m_nUnderlayStep; }
  void SetTraceChains(int v) { m_bTraceChains = v; }
  int GetTraceChains() const { return m_bTraceChains; }
  // Copies the options and clamps them: end kind 0..3, start kind 0..2, length 0.1..10000, count 1..100.
  void SetLockOptions(const tagLOCK_STITCH_PARA& lock);
  void SetPatKind(int v) { m_nPatKind = v; }
  int GetPatKind() const { return m_nPatKind; }
  void SetBorderType(int v) { m_nBorderType = v; }
  int GetBorderType() const { return m_nBorderType; }
  void SetStepLimits(double minStep, double maxStep) {
    m_dMinStep = minStep;
    m_dMaxStep = maxStep;
  }
  double GetMinStep() const { return m_dMinStep; }
  double GetMaxStep() const { return m_dMaxStep; }
  int SetTurnRowsRaw(int v) { return std::exchange(m_bTurnRowsRaw, v); }
  int GetTurnRowsRaw() const { return m_bTurnRowsRaw; }
  int SetBorderFollow(int v) { return m_nBorderFollow = v; }
  int GetBorderFollow() const { return m_nBorderFollow; }
  int SetRowEndInset(int v) { return std::exchange(m_nRowEndInset, v); }
  int GetRowEndInset() const { return m_nRowEndInset; }
  int SetSeqMode(int v) { return std::exchange(m_nSeqMode, v); }
  int GetSeqMode() const { return m_nSeqMode; }
  void SetCloseSnap(int v) { m_nCloseSnap = v; }
  void SetSnapPoints(int point, int ref) {
    m_iSnapPoint = point;
    m_iSnapRef = ref;
  }
  // The texture record as its 14 stored words (the double words low half first; words 1 and 13 are padding),
  // normalised; the whole fill then has the slant texture.
  void SetSlantWords(const int32_t words[14]);

  // ---- Patterns through the owner (null, or 0, without an owner or for an object of another kind) ----

  CObject* GetSlantTextureAt(POSITION position) const;
  CObject* GetVectorPatternAt(POSITION position) const;
  CObject* GetBitmapPatternAt(POSITION position) const;
  // Width, height and lattice of a vector or bitmap pattern (vector lengths times m_dPatScale), its origin,
  // normalised; 0 for another object.
  int GetPatternTile(tagPATTERN_TILING* tile, POSITION position) const;
  // The whole fill's slant texture when one is at the position; otherwise nothing changes.
  void SetSlantTexture(POSITION position);
  // The whole fill's needle pattern (kind 702), or none (0) when it cannot be loaded.
  void SetFillPattern(POSITION position);
  // 1 with the needle pattern of the object at the position (the built-in square for no position or an empty
  // list), 0 when there is none.
  int LoadPatternRecord(tagCEED_PATTERN* record, POSITION position);

  // The lattice's shifts reduced by its steps (a zero step leaves them).
  static void NormalizeLattice(tagCEED_PATTERN& pattern);
  static void NormalizeTile(tagPATTERN_TILING& tile);
  static void NormalizeLatticeWords(int& stepY, int& shiftX, int& stepX, int& shiftY);
  // The step rounded (at least 1), shift A brought into [0, 1), the sum of both shifts cut to its fraction when
  // above 1 in size, and both shifts in units of the period.
  static void NormalizeSlant(tagCEED_SLANT& slant);

  // ---- Private block ----

  void AttachBlock(BYTE* base, int size) { m_block.Attach(base, size); }
  BYTE* AllocBottom(int count, int size) { return m_block.AllocBottom(count, size); }
  void FreeBottom(int bytes) { m_block.FreeBottom(bytes); }
  void SetBottom(BYTE* p) { m_block.SetBottom(p); }
  BYTE* GetBottom() const { return m_block.GetBottom(); }
  int GetFreeSize() const { return m_block.GetFreeSize(); }
  BYTE* AllocTop(int count, int size) { return m_block.AllocTop(count, size); }
  // count records of T at the top, aligned for T (records holding doubles or pointers).
  template <class T>
  T* AllocTopOf(int count) {
    return m_block.AllocTopOf<T>(count);
  }
  // count records of T at the bottom, the bottom first moved up to T's alignment.
  template <class T>
  T* AllocBottomOf(int count) {
    const auto at = reinterpret_cast<std::uintptr_t>(GetBottom());
    AllocBottom(static_cast<int>((alignof(T) - at % alignof(T)) % alignof(T)), 1);
    return reinterpret_cast<T*>(AllocBottom(count, static_cast<int>(sizeof(T))));
  }
  void FreeTop(int bytes) { m_block.FreeTop(bytes); }
  void SetTop(BYTE* p) { m_block.SetTop(p); }
  void ResetTop() { m_block.ResetTop(); }
  BYTE* MoveBottomToTop(BYTE* p, int bytes) { return m_block.MoveBottomToTop(p, bytes); }
  BYTE* MoveTopToBottom(BYTE* p, int bytes) { return m_block.MoveTopToBottom(p, bytes); }
  void RotateBlock(BYTE* p, int first, int second) { m_block.RotateBlock(p, first, second); }
  const char* GetExitMessage() const { return m_szExitMsg; }

  // ---- Exit ----

  // The guard of an entry: runs body with the exit code cleared; 0 when it ran through, else the code of the
  // exit that ended it (then also in m_nExitCode). Other exceptions pass on.
  template <class Body>
  int RunGuarded(Body&& body) {
    m_nExitCode = 0;
    const int code = RunToExit(m_jmpEnv, std::forward<Body>(body));
    if (code != 0) m_nExitCode = code;
    return code;
  }
  // Leaves the fill with the code; the exit text stays as it was.
  [[noreturn]] void ExitFill(int code);
  // Leaves the fill with the code after formatting the text with shownCode (its %d) into the exit text;
  // m_nExitCode holds shownCode until the guard stores the code.
  [[noreturn]] void ExitFill(int code, const char* format, int shownCode);
  // Leaves the fill with the top end's out-of-memory exit (2), for a scratch list that is full.
  [[noreturn]] void ExitTopFull();

  // ---- Plane geometry (angles of vectors with y up, in [0, 2 pi)) ----

  static int RoundCoord(double v);
  static double Distance(int x1, int y1, int x2, int y2);
  static double PointDistance(int x1, int y1, int x2, int y2);
  static double RecordDistance(tagCEED_POINT a, tagCEED_POINT b);
  static int QuadrantOfInt(int dx, int dy);
  static int QuadrantOf(double dx, double dy);
  // -2 pi for the zero vector.
  static double AngleOfInt(int dx, int dy);
  static double AngleOf(double dx, double dy);
  // The direction from the first point to the second.
  static double AngleBetween(int x1, int y1, int x2, int y2);
  // The direction of the line from point 1 to point 2 in (-pi, pi].
  static double LineAngle(int x1, int y1, int x2, int y2);
  // The sweep at V from the direction of P to that of Q (ccw) or back, in [0, 2 pi).
  static double AngleAtVertex(POINT p, POINT q, POINT v, bool ccw);
  // The direction at fraction f of the counter-clockwise sweep from V->P to V->Q (not normalised).
  static double DirectionInAngle(POINT p, POINT q, POINT v, double f);
  // The signed turn at V from the direction of Q to that of P (reverse: from P to Q), in (-pi, pi].
  static double SignedAngleAt(POINT p, POINT q, POINT v, bool reverse);
  static POINT Midpoint(int x1, int y1, int x2, int y2);
  static POINT PointAlong(int x1, int y1, int x2, int y2, double f);
  // The point d from point 1 towards point 2: point 1 for d <= 0, point 2 for d beyond it (unless extend is set
  // and the points are at least 1 apart).
  static POINT PointAtDistance(int x1, int y1, int x2, int y2, double d, bool extend);
  static POINT PointAtAngle(int x, int y, double angle, double r);
  // With P, A on one row and B, D next to them on the adjacent row: s runs from the adjacent row (0) to P's row
  // (1), t from P's side (0) to A's side (1).
  static POINT QuadPoint(POINT p, POINT a, POINT b, POINT d, double s, double t);
  static tagCEED_POINT MakeCeedPoint(int x, int y, int kind);
  static POINT MakeXY(int x, int y, int ignored);
  // 1 with the centre and radius of the circle through the points, -1 when there is none.
  static int CircleThrough(POINT p1, POINT p2, POINT p3, double& cx, double& cy, double& r);
  static void SolveCircleThrough(POINT p1, POINT p2, POINT p3, tagCEED_CIRCLE& out);
  // 1 with the meeting point of the two lines in (x, y); otherwise a direction and a code (MeetLines).
  static int IntersectLines(POINT p1, POINT p2, POINT p3, POINT p4, double& x, double& y, int& valid);

  // ---- Outline flattener: outlines into 8-connected chains of grid points at the bottom of the block ----

  // Traces the outline (the segment kind of each point in its type byte) into the chain that begins at the
  // bottom of the block; closed joins the last point back to the first. m_nFlatCount counts the chain's points.
  void FlattenOutline(const tagCEED_POINT* points, int count, tagCEED_POINT* chain, int closed);
  // Appends (x, y) unless it repeats the chain's last point.
  void AddChainPoint(int x, int y, tagCEED_POINT* chain);
  // Both ends included.
  void TraceLine(int x1, int y1, int x2, int y2, tagCEED_POINT* chain);
  // From point 1 through point 2 to point 3; the line from 1 to 3 when they lie on no circle.
  void TraceArc(int x1, int y1, int x2, int y2, int x3, int y3, tagCEED_POINT* chain);
  // The chord-length spline through the points (periodic when closed and the last point is the first), sampled
  // 15 times per span and thinned to the tolerance; 0, with nothing traced, for a zero-length span or a system
  // without solution.
  int TraceSpline(const tagCEED_POINT* points, int n, double tolerance, int closed, tagCEED_POINT* chain);
  // The same through the points and one more point (x, y).
  int TraceClosedSpline(const tagCEED_POINT* points, int n, int x, int y, BYTE flags, double tolerance, int closed,
                        tagCEED_POINT* chain);
  void TraceQuadratic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, double tolerance, tagCEED_POINT* chain);
  void TraceCubic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, tagCEED_POINT p3, double tolerance,
                  tagCEED_POINT* chain);
  // Samples as (x, y) pairs reserved at the bottom of the block (n of them).
  POINT* SampleQuadratic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, double tolerance, int& n);
  POINT* FlattenCubic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, tagCEED_POINT p3, double tolerance, int& n);
  // In place, in the library's band layouts (plintor/base/solvers.h); 0 when a pivot vanishes.
  static int SolveTridiagonal(double* matrix, int n, double* rhs);
  static int SolveCyclicTridiagonal(double* matrix, int n, double* rhs);

  // ---- Border contours: clean-up, normal form and contour tables ----
  // Contours are maximal runs of points with one contour number. A border in normal form starts every contour at
  // its lowest point (smallest y, then smallest x), keeps its lowest row to exactly its first and last point, and
  // has no duplicates, one-point spikes or flat runs of more than two points.

  // The contour number of a border point: its low 8 bits in the kind byte, the rest in the third byte.
  static int ContourOf(const tagCEED_POINT& p) { return p.byKind | (p.byFlag3 << 8); }
  static void SetContour(tagCEED_POINT& p, int contour) {
    p.byKind = static_cast<BYTE>(contour & 0xFF);
    p.byFlag3 = static_cast<BYTE>((contour >> 8) & 0xFF);
  }

  // The end of the contour that begins at start: the first point of another contour, or count.
  static int ContourEnd(const tagCEED_POINT* points, int count, int start) {
    const int contour = ContourOf(points[start]);
    int end = start + 1;
    while (end < count && ContourOf(points[end]) == contour) ++end;
    return end;
  }
  // Cleans the contour at points[start, end) in place: the new end, or start when it cannot keep four points.
  int CleanContour(int start, int end, tagCEED_POINT* points);
  // Cleans every contour, compacts the array and sets the bottom just after the kept points; their count.
  int CleanContours(tagCEED_POINT* points, int count);
  static int LowestPoint(const tagCEED_POINT* points, int count);
  // Whether the contour keeps its stored direction when it is started at its lowest point.
  static bool KeepsOrientation(const tagCEED_POINT* points, int count, int lowest);
  // Restarts the contour at the point, reversed unless KeepsOrientation holds.
  void RotateContour(tagCEED_POINT* points, int count, int lowest);
  void NormalizeContours(tagCEED_POINT* points, int count);
  // keepOrder: the unskipped points move to the front in their order. Otherwise the listed holes (exactly the
  // skipped points) are filled, in list order, by the last unskipped point behind each. The unskipped count.
  int CompactPoints(tagCEED_POINT* points, int count, int keepOrder, const int* holes, int holeCount);
  // The skipped points first, each group in its order.
  void MoveSkippedFirst(tagCEED_POINT* points, int count);
  // Numbers the runs 0, 1, 2 ...; their count.
  int NumberContours(tagCEED_POINT* points, int count);
  void BuildContourStarts(const tagCEED_POINT* points, int count, int contours);
  // Indexes of the border's points on row y in x order (ties towards the previous point's contour), at the top
  // (the caller gives 4 * n bytes back there).
  int* BorderPointsOnRow(int y, int& n);
  // The same for any array, at the bottom.
  int* PointsOnRow(const tagCEED_POINT* points, int count, int y, int& n);
  // Plain points on row y by x alone, at the bottom.
  int* XYPointsOnRow(const POINT* points, int count, int y, int& n);
  void ComputeContourDepths(const tagCEED_POINT* points, const int* starts, int contours);
  void MarkTurns(tagCEED_POINT* points, int count);
  void MarkContourTurns(int start, int end, tagCEED_POINT* points);
  int CountTurnPairs(const tagCEED_POINT* points, int count) const;
  void BuildTurnPairs(const tagCEED_POINT* points, int count, int n);
  static void BorderYRange(const tagCEED_POINT* points, int count, int& highest, int& lowest);
  static void XYRange(const POINT* points, int count, int& highest, int& lowest);

  // ---- Row table: the rows of a fill, ascending y ----
  // The builders append their records at the top (growing downwards) and answer the record appended last, null
  // for none; the caller reverses the table into ascending order. The spacing is cut to tenths; none below 0.1.

  // Rows at the spacing from the lowest y, aligned to blocks of 10^digits rows below the reference row.
  tagCEED_ROW* BuildRows(int highest, int lowest, double spacing, int digits, int refRow, int& count);
  // Rows from the lowest y (the ends trimmed to the rows with more border points), with the top row snapped.
  tagCEED_ROW* BuildTrimmedRows(int highest, int lowest, double spacing, int, int, int& count);
  // Spaced rows between the lowest and the highest turning pair, with every turning row between them.
  tagCEED_ROW* BuildTurnRows(double spacing, int digits, int refRow, int& count);
  // Writes the rows of the turning pairs from pairPos strictly between lower and upper.
  void AddTurnRows(int& pairPos, int lower, int upper, int& count);
  static void ReverseRows(tagCEED_ROW* rows, int first, int last);
  // Keeps the points that lie on a row of m_pRows (none without a table), compacted, the bottom just after them.
  int KeepRowPoints(tagCEED_POINT* points, int count);

  // ---- Border builder: the input outlines into the border in the fill frame, with its rows and tables ----

  // The border of the input contours (points with one contour number in a row): flattened, optionally re-traced
  // as pixel chains, filtered by the row table, cleaned and tabled. The point count (0 below 3 input points).
  int BuildBoundary(tagCEED_POINT* input, int count, double density);
  // The points already at m_pBorder are the border (in the fill frame); its tables. The count.
  int UseBoundary(int count);
  // Every input contour flattened as a closed outline at m_pBorder, numbered 0, 1, 2 ...; the point count.
  int FlattenContours(const tagCEED_POINT* input, int count);
  // Re-traces the points as closed 8-connected pixel chains, one contour each, in front of the rest; points of
  // open or too small chains are marked skipped. The number of points in front, -1 when there are none.
  int TraceChains(tagCEED_POINT* points, int count);
  int TraceChain(tagCEED_POINT* points, int count, int contour);
  // A trace whose ends are no neighbours, or whose box is 2 or less wide or high.
  static bool IsBadTrace(const tagCEED_POINT* trace, int count);
  // Unskipped points around (x, y) in the row index (at most 8): their indexes into out[], their direction codes
  // (0 east, then counter-clockwise with y up) into dirs[]; their count.
  static int FindNeighbours(int x, int y, const tagCEED_POINT* points, const int* rowStart, int lowest, int highest,
                            int* out, int* dirs);
  // Reorders the points row by row (in row query order) and answers the row start table (bottom of the block):
  // one entry per row from lowest to highest, and the count.
  int* IndexRows(tagCEED_POINT* points, int count, int& lowest, int& highest);
  // Turns about the origin by the angle, rounded; the flag bytes stay.
  static void RotatePoints(tagCEED_POINT* points, int count, double angle);
  static void RotatePoint(int& x, int& y, double angle);
  // Row order of the indexes in list: x, ties towards the contour of the point placed before.
  static void SortRowIndexes(const tagCEED_POINT* points, int* list, int n);

  // ---- Units: bands of the region between two turning rows, linked across the rows they share ----

  // The steps every fill's Generate shares. The border, built or the boundary taken as it is; true when the
  // border is all the fill gives.
  bool BuildFillBorder(tagCEED_POINT* input, tagCEED_POINT* work, int inputCount, double density);
  // The contour run of sequence mode 2, its points marked skipped.
  void StitchContourPass(tagCEED_POINT* work);
  // The units of the border, linked across the rows they share.
  void BuildLinkedUnits();
  // The units and border points nearest the start and end points.
  void PlaceEndUnits();
  // The rows' needle points (or the pass's skipped points), the closing run and the scaling back.
  void FinishRows(tagCEED_POINT* work);

  // Splits the border into units by a sweep over the turning rows (m_pUnits at the bottom); their number.
  int BuildUnits();
  // The crossings of the row of the pair's first point, keeping the spans that touch a turn, and their gap marks
  // (1 the spans part at a turn, 2 they join), both at the top: the caller gives 8 * n bytes back there.
  int TurnRowCrossings(int pair, int*& crossings, int*& marks);
  // Half the number of turn-marked crossings.
  int CountTurnCrossings(int n, const int* crossings) const;
  // One sweep step over a turning row: closes the pending bands its spans continue and records the new ones;
  // the new number of ints in the pending list (capacity ints at most).
  int AdvanceBands(int* pending, const int* crossings, const int* marks, int n, int pendingCount, int capacity);
  // Whether the span (c, d) continues the pending band (a, b) without a turn on either side.
  bool ContinuesBand(int a, int b, int c, int d) const;
  // Turn-marked border points strictly between the two indexes.
  int CountTurnsBetween(int i, int j) const;
  void AddUnit(int a, int b, int c, int d);
  // Drops later units with the same four row ends; the new count.
  int RemoveDuplicateUnits(int count);
  // 1 when unit k lies beyond row B of unit i, 2 beyond its row A, 0 when they do not touch.
  int UnitRelation(int i, int k) const;
  // The link lists and side flags of the m_nUnits units, at the bottom behind them.
  void LinkUnits();

  // ---- Unit searches: link matrix, chains, reachability and the visiting order of a part ----
  // A list of unit indexes stands for its positions; a null list for all units (position i is unit i).

  static int TriIndex(int a, int b) {
    const int hi = a > b ? a : b, lo = a > b ? b : a;
    return lo + hi * (hi + 1) / 2;
  }
  static int ListUnit(const int* list, int position) { return list && position >= 0 ? list[position] : position; }
  static int ListPosition(const int* list, int count, int unit);
  static int FindLast(int value, const int* values, int count);
  // The lower triangle of the link matrix over the positions (1 linked, -1 not, 0 the diagonal) at the top; the
  // caller gives n(n+1)/2 bytes back. Without keepVisited a visited unit is linked to nothing.
  signed char* BuildUnitAdjacency(int n, const int* list, int keepVisited);
  // Link counts from the position (CEED_UNREACHABLE where no chain leads).
  void UnitDistances(const signed char* matrix, int n, int from, int* dist);
  // The position before `to` on a shortest chain from `from`: -1 when the two are linked, -2 when none leads.
  int PrevOnShortestPath(const signed char* matrix, int n, int from, int to);
  // The chain from `from` to `to` into path, both ends included: its length, -1 when there is none.
  int ShortestUnitPath(const signed char* matrix, int n, int from, int to, int* path);
  // Whether every unvisited unit of the list can be reached from the (unvisited) position.
  int RestStaysConnected(int position, const signed char* matrix, int n, const int* list);
  int IsUnitReachable(int from, int to);
  // The units reachable from `from` (itself included), in index order, left at the bottom.
  int* ReachableUnits(int from, int& count);
  // An order of the part's positions from `from` to `to` moving to a linked unit wherever that leaves the rest
  // connected, left at the bottom; a part without one ends the fill (CEED_EXIT_NO_ORDER). Placed units stay
  // marked visited.
  int* OrderPartUnits(const int* list, int n, int from, int to, int& ok);

  // ---- Region parts: start and end units, groups of linked units ----

  // Squared distance from (x, y) to the nearest point of the unit's side chains, and that point's index.
  int UnitSideDistance(int x, int y, int unit, int& border) const;
  int NearestUnit(int x, int y, int& border) const;
  // The nearest among the units not reachable from `unit` (unit 0, index 0 when every unit is).
  int NearestUnitOutside(int x, int y, int& border, int unit);
  int CountUnitGroups();
  // Where two groups come closest: positions in their lists and the border points of that meeting.
  void ClosestUnitPair(const int* listA, int countA, const int* listB, int countB, int& posA, int& borderA,
                       int& posB, int& borderB) const;
  // One part per group of linked units (only the start's group when the end lies in it), chained where they come
  // closest, each with its visiting order; 1.
  int BuildParts(int startUnit, int endUnit);
  static bool IsBetween(int v, int a, int b) { return (a <= v && v <= b) || (b <= v && v <= a); }
  // The engine's start and end words as a part keeps them.
  tagCEED_ENDS GetEnds() const;

  // ---- Output of the unit walk: travel points, rows and the closing run ----
  // The output ends at the bottom of the block while the walk runs: each point takes 12 bytes there.

  // Appends a row end (travel 0) or a travel point (travel 1).
  void AppendOut(int x, int y, BYTE travel);
  // The row from border point `from` to `to` on from's row, joined to the last row along the border first when
  // the rows turn back in border-follow mode.
  void EmitRow(int from, int to);
  void AppendRow(int x1, int y1, int x2, int y2);
  void InsetRowEnds(int& left, int& right) const;
  int TravelX(int xLeft, int xRight) const;
  // Running stitches along the border from the end of the last row (p0 -> p1) to the start of the new one
  // (q0 -> q1).
  void JoinRowsAlongBorder(int p0, int p1, int q1, int q0);
  void MoveOutputTo(tagCEED_POINT* dest);
  void CloseToEndPoint();

  // ---- Unit rows and travel runs ----

  int RowSteps(const tagCEED_UNIT& u) const { return u.iLeftA > u.iLeftB ? u.iLeftA - u.iLeftB : u.iLeftB - u.iLeftA; }
  // One row in the current direction, which then flips.
  void StitchRowAt(int left, int right);
  void StitchRowA(int unit);
  void StitchRowB(int unit);
  int StitchRowsFromB(int unit, int limit);
  int StitchRowsFromA(int unit, int limit);
  void RowsBetween(int unit, int p1, int p2, bool extend);
  void TravelFromB(int unit, bool lead);
  void TravelFromA(int unit, bool lead);
  void TravelBetweenRows(int unit, int p1, int p2);
  void JointPointA(int unit);
  void JointPointB(int unit);
  bool InnerPointB(int unit);
  bool InnerPointA(int unit);
  void FindRow(int unit, int p, int& left, int& right) const;
  // How the joint rows of u and a neighbour v meet at the side (1 u's row B, 0 its row A): 1..6.
  int BorderType(int u, int v, int side) const;
  // False when a neighbour at the side, not merely overlapping, has a wider joint row.
  bool OwnsJointRow(int unit, int side) const;
  bool LastXOnRowA(int unit) const;
  bool LastPointOnRowA(int unit) const;
  bool LastXOnRowB(int unit) const;
  bool LastPointOnRowB(int unit) const;

  // ---- Row-table lookups (-1 for none) ----

  bool IsMarkedRow(int row) const;
  int FindTableRow(int y, int hint) const;
  int FindMarkedRow(int y) const;
  int PrevTableRow(int y, int hint) const;
  int PrevMarkedRow(int y, int hint) const;
  int NextTableRow(int y, int hint) const;
  int NextMarkedRow(int y, int hint) const;
  int FirstTableRowFrom(int y, int hint) const;
  int FirstMarkedRowFrom(int y, int hint) const;
  int CountTableRows(int unit) const;
  int CountMarkedRows(int unit) const;
  int CountTableRowsBetween(int y1, int y2) const;
  int CountMarkedRowsBetween(int y1, int y2) const;

  // ---- Lock stitches: the start and end geometry recorded by the walk, and the stitches added afterwards ----

  // The start point, its border point, the opposite point of its row and the two points of the adjacent row;
  // once per fill (nothing when already recorded).
  void RecordStartLock(int unit, const tagCEED_ENDS& entry, int flag);
  // The end point and the four points around its border point; once per fill.
  void RecordEndLock(int unit, const tagCEED_ENDS& exit, int flag);
  // Turns the recorded points back by minus the fill angle.
  void RotateLockPoints();
  // The start lock in front of the output, the end lock behind it, by the kinds of m_lock; the new m_nOutTotal.
  // The output must end at the bottom of the block.
  int AddLockStitches();
  // The lock stitches of one kind, written and reserved at the bottom of the block; n is their number.
  tagCEED_POINT* StartLockCross(int& n);
  tagCEED_POINT* StartLockRun(int& n);
  tagCEED_POINT* EndLockCorner(int& n);
  tagCEED_POINT* EndLockRun(int& n);
  tagCEED_POINT* EndLockAcross(int& n);
  // The zigzag between the end row (P, A) and the adjacent row (B, D) at the bottom of the block; its point count.
  int EndLockZigzag(POINT p, POINT a, POINT b, POINT d, double len, int count);
  // The start-lock record (flag and five points) as nested engines hand it on.
  tagCEED_START_LOCK GetLockBlock() const;

  // ---- Unit entry and exit, the border-follow unit fill and the walk of one part ----

  // Leads the needle through unit cur without filling it, from prev towards next.
  void UnitRegionBackPoint(int prev, int prevFilled, int cur, int next, int nextFilled, tagCEED_ENDS ends);
  // UnitRegionForePoint whose travel runs stitch no lead rows, whatever the sequence mode.
  void UnitRegionForePointNoLead(int prev, int prevFilled, int cur, int next, int nextFilled, int unitCount,
                                 tagCEED_ENDS ends);
  // UnitRegionForePoint on the rows the row table accepts (border-follow mode).
  void UnitRegionForePointBorder(int prev, int prevFilled, int cur, int next, int nextFilled, int unitCount,
                                 tagCEED_ENDS ends);
  // The accepted table rows strictly between the end rows, from the one next to row B (A).
  void StitchTableRowsFromB(int unit);
  void StitchTableRowsFromA(int unit);
  // The accepted table rows strictly between the rows of p1 and p2, from p1's row.
  void TableRowsBetween(int unit, int p1, int p2);
  // Walks one part: units (null for all units of the engine), their count, the fill order as positions in the
  // list, and the part's entry and exit block. On return m_nOutTotal = m_nOut.
  void FillUnitGroup(const int* units, int count, const int* order, tagCEED_ENDS ends);

  // ---- Needle positions of a row segment from a to b on row y ----
  // A position list is a run of ints at the top of the block, grown downwards: each generator answers the top
  // after it (the start of the whole run when the segment's earlier positions lie right above) and the number it
  // found, its own positions sorted in the direction of travel. A record that cannot place needles adds nothing.

  int* TiledPatternPositions(int a, int b, int y, const tagCEED_PATTERN& pattern, int& count);
  int* SlantPositions(int a, int b, int y, const tagCEED_SLANT& slant, int& count);
  static void SortPositions(int* list, int first, int last, bool descending);
  // The number of the fill row at y: its table index plus m_nFirstRowNo.
  int SlantRowNumber(int y) const;

  // ---- Fill pass: the walked path into needle points, with crossings, gap and pattern areas ----

  // Every point becomes a travel point (kind 255, travel flag 1); the row table is given back. The count.
  int MarkAllSkipped(tagCEED_POINT* points, int count);
  // Writes out[count] from one record taken at the bottom of the block; flags holds the four flag bytes.
  void AppendOut(int x, int y, uint32_t flags, tagCEED_POINT* out, int& count);
  static uint32_t FlagWord(const tagCEED_POINT& p);
  static uint32_t WithKind(uint32_t flags, BYTE kind);
  bool ShorterThanMin(const tagCEED_POINT* points, int i, int j) const;
  bool ShorterThanMinXY(tagCEED_POINT p, tagCEED_POINT q) const;
  // Crossing tables at the top: the x list, with the row starts right behind it; null and count 0 for none.
  int* PrepareLineCrossings(int& count, int*& rowStarts, int& firstRow, int& lastRow);
  int* PrepareGapAreas(int& count, int*& rowStarts, int& firstRow, int& lastRow);
  // One entry per pattern area (kinds 702 and 703 with points), each with its crossing table; null for none.
  tagCEED_AREA_ROWS* PreparePatternAreas(int& areaCount);
  // The points packed in place as (x, y) pairs; the freed tail goes back at the bottom.
  POINT* ToXYPoints(tagCEED_POINT* points, int count);
  // The crossing table of the packed points (reordered by row and x on the way).
  int* BuildRowCrossings(POINT* points, int count, int& firstRow, int& lastRow);
  // Per row segment: each answers the segment's list, count updated.
  int* AddGlobalPatterns(int a, int b, int y, int* list, int& count);
  int* AddLineCrossings(int a, int b, int* list, int& count, const int* xs, const int* rowStarts, int row);
  int* CutGapAreas(int a, int b, int* list, int& count, const int* xs, const int* rowStarts, int row);
  // Drops the positions strictly inside the span, adds its ends where missing and sorts.
  int* CutSpan(int* list, int& count, bool descending, int spanStart, int spanEnd);
  int* FillPatternAreas(int a, int b, int* list, int& count, const tagCEED_AREA_ROWS& area, int y);
  // The positions of an outline fill record (702 or 703) on the segment; nothing for another kind.
  int* OutlinePatternPositions(int a, int b, int y, const tagCEED_OUTLINE_FILL& fill, int& count);

  // ---- Border passes: how the rows of the fill pass meet the border; each answers the output count ----

  int BorderPassAlternate(const tagCEED_POINT* input, tagCEED_POINT* output, int count, int borderType);
  int BorderPassAlternateAbs(const tagCEED_POINT* input, tagCEED_POINT* output, int count, int borderType);
  int BorderPassJoined(const tagCEED_POINT* input, tagCEED_POINT* output, int count);

  // ---- Underlay passes and the walk of the region parts ----
  // An underlay pass is a whole fill of one part by a nested engine working in this engine's free space; its
  // output is taken over at the bottom.

  // The underlay of m_nUnderlay and the walk of every part from the bottom of the block; the point count.
  int FillParts();
  void WalkParts();
  void UnderlayGrid();
  void UnderlayBorder();
  void UnderlayWrap();
  void UnderlayWrapBorder();
  void UnderlayGridBorder();
  // One outline record per border contour at the bottom: kind 1 when a unit of the part has a row-A end on it,
  // else CEED_OUTLINE_UNTOUCHED; n is the contour count.
  tagCEED_OUTLINE* PartOutlines(const tagCEED_PART& part, int& n);

  // ---- Contour run: running stitches once round the border, with a detour round every hole ----

  int StitchContours();
  // The first of the points nearest to (x, y) by |dx| + |dy|.
  static void NearestBorderPoint(int x, int y, const tagCEED_POINT* points, int count, int& index);
  // The first pair (outer a, inner b) nearest by |dx| + |dy|.
  static void NearestPointPair(const tagCEED_POINT* a, int countA, const tagCEED_POINT* b, int countB, int& ia,
                               int& ib);
  // From one point index of the contour to another in its order (over its end when from > to); a full loop when
  // they are equal.
  void StitchContourSpan(int contour, int from, int to, int side, int offset);
  // Once round the contour from the point index back to it.
  void StitchContourLoop(int contour, int start, int side, int offset);
  // The stitches of points[from .. to] (backwards when from > to), moved sideways by offset when side >= 0.
  void StitchPointRun(const tagCEED_POINT* points, int from, int to, const tagPATH_STITCH_PARA& para, int side,
                      int offset);

  // ---- Fill-object route: the object's outlines and values as the engine's input ----

  // The parameter block, the outline records and the points of the object's outline list in the pool.
  void BuildInput(CObList* list, int wordIndex, CWorkMemPool& pool, tagCEED_PARAMS*& params,
                  tagCEED_OUTLINE*& outlines, int& nOutlines, tagCEED_POINT*& points, int& nPoints);
  // One outline record per run of the flattened points (the last n at the pool's low end), cut at the break
  // marks; records come from the pool's high end, outlines following the newest. A point of no run is dropped.
  static void SplitRuns(CWorkMemPool& pool, tagCEED_POINT* points, int n, tagCEED_OUTLINE*& outlines, int& nPoints,
                        int& nOutlines, int kind);
  // Finer units for an engine built from a fill object: lengths times 10^digits, points divided by scale and the
  // output multiplied by it at the end. Nothing in another memory mode.
  void SetPrecision(int digits, double scale);

  // ---- Stitch length limits: the last pass of every fill ----

  // Drops stitches shorter than the smaller length and splits those longer than the larger (mode 0 evenly by the
  // split length, 1 at random lengths, any other mode not at all). The new count; the bottom ends behind them.
  int ApplyLengthLimits(tagCEED_POINT* points, int count, double length1, double length2, double splitLength,
                        int mode, double variation);

  // ---- The engine, in its documented order ----

  int m_nExitCode = 0;
  tagENGINE_EXIT m_jmpEnv;
  CPathStitcher m_pathStitcher;
  BYTE* m_pBlock = nullptr;
  int m_nBlockSize = 0;
  tagCEED_POINT* m_pBorder = nullptr;
  tagCEED_POINT* m_pOut = nullptr;
  int m_nTravelStep = 0;
  POINT m_ptStart{0, 0};
  POINT m_ptStartB{0, 0};
  int m_iStartB = 0;
  int m_iStartUnit = 0;
  POINT m_ptEnd{0, 0};
  POINT m_ptEndB{0, 0};
  int m_iEndB = 0;
  int m_iEndUnit = 0;
  int m_bLeadIn = 0;
  int m_nBorder = 0;
  int m_nOut = 0;
  int m_nOutTotal = 0;
  int m_nContours = 0;
  int* m_pContourStart = nullptr;
  int* m_pContourDepth = nullptr;
  int m_nTurnPairs = 0;
  POINT* m_pTurnPairs = nullptr;
  int m_bRowReverse = 0;
  int m_iCurUnit = 0;
  int m_iCurRowA = 0;
  int m_iCurRowB = 0;
  int m_nLastRowDir = 0;
  int m_iLastRowFrom = 0;
  int m_iLastRowTo = 0;
  tagCEED_POINT* m_pInPts = nullptr;
  int m_nInPts = 0;
  tagCEED_OUTLINE* m_pOutlines = nullptr;
  int m_nOutlines = 0;
  tagCEED_PARAMS* m_pParams = nullptr;
  tagCEED_OUTLINE_FILL* m_pOutlineFill = nullptr;  // the engine's
  tagCEED_POINT* m_pFillPts = nullptr;
  int m_nFillPts = 0;
  double m_dOutScale = 1.0;
  double m_dPatScale = 1.0;
  double m_dPrecision = 1.0;
  tagLOCK_STITCH_PARA m_lock{};
  int m_nStartLockPts = 0;
  POINT m_startLockPts[5] = {};
  POINT m_ptEndLock{0, 0};
  int m_bEndLockPts = 0;
  POINT m_endLockPts[4] = {};
  int m_nMemMode = CEED_MEM_NONE;
  tagCOMPENSATION_PARA m_comp;
  CCeed* m_pOwner = nullptr;
  int m_nInitCount = 0;
  char m_szExitMsg[BLOCK_MESSAGE_SIZE] = {};
  tagCEED_UNIT* m_pUnits = nullptr;
  int m_nUnitCap = 0;
  int m_nUnits = 0;
  int m_nParts = 0;
  tagCEED_PART* m_pParts = nullptr;
  CWorkBlock m_block{m_nExitCode, m_szExitMsg, sizeof(m_szExitMsg)};
  tagCEED_ROW* m_pRows = nullptr;
  int m_nRows = 0;
  int m_nFirstRowNo = 0;
  int m_bTurnRowsRaw = 0;
  int m_nBorderFollow = 0;
  int m_nRowEndInset = 0;
  int m_nSeqMode = 0;  // 0 plain fill, 1 underlay fill pass, 2 contour run, 3 wrap pass
  int m_nFlatCount = 0;
  double m_dDensity = 0;
  int m_bSnapBorder = 0;
  int m_bAngle = 0;
  double m_dAngle = 0;
  int m_nRefY = 0;
  int m_nTravelInset = 1;
  int m_nUnderlay = 0;
  int m_nUnderlayStep = 0;
  int m_nUnderlayEdge = 0;
  double m_dUnderlayDensity = 0;
  int m_nBorderMode = 0;
  int m_bTraceChains = 0;
  int m_nPatKind = 0;
  int m_nBorderType = 0;
  double m_dMinStep = 0;
  double m_dMaxStep = 0;
  tagCEED_SLANT m_slant{};
  tagCEED_PATTERN m_pattern{};
  int m_nCloseSnap = -1;
  int m_iSnapPoint = -1;
  int m_iSnapRef = -1;

 private:
  // The pattern tables and per-outline records of the last SetParams.
  void FreePatternRecords();
  // The tables of the whole-fill needle pattern, before it is replaced.
  void DropFillPattern();
};

}  // namespace plintor
