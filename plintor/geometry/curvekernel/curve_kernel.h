// The curve and contour geometry kernel: a plain work record on which a caller sets an input path (12-byte
// points whose kind byte says how the path goes on) and a scratch block, then runs one operation. Operations
// turn the path into offset contours, polylines, lattice chains, reduced paths, rectangles and hit results.
//
// Every array an operation makes comes from the one block, filled from both ends: results grow at the low end,
// scratch is taken at the high end. A request that does not fit records exit code 1 (low end) or 2 (high end),
// formats the overflow text and throws plat::EngineAbort; the operation's entry catches it (GuardRun) and
// returns its failure value.
//
// Angles of the kernel count from +x toward -y (y of stored points grows downward), in [0, 2 pi).
#pragma once

#include <cstdint>
#include <utility>

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/workpool.h"

namespace plintor {

struct tagSHAPE_HIT;
struct tagSPLINE_WORK;

// Exit codes of an operation.
constexpr int CURVE_EXIT_LOW = 1;   // the low end would pass the high end
constexpr int CURVE_EXIT_HIGH = 2;  // the high end would pass the low end

// Size of the block an entry wrapper makes when the caller gives none.
constexpr int CURVE_OWN_BLOCK_SIZE = 1048576;

// Room for the whole overflow text with 64-bit addresses.
constexpr int CURVE_MESSAGE_SIZE = 128;

// Kind byte of a path point (read as a signed byte).
constexpr signed char CURVE_KIND_LINE = 0;
constexpr signed char CURVE_KIND_SPLINE = 1;
constexpr signed char CURVE_KIND_ARC = 2;
constexpr signed char CURVE_KIND_QUAD = 3;
constexpr signed char CURVE_KIND_CUBIC = 4;
constexpr signed char CURVE_KIND_TERMINATOR = -1;  // ends a piece in a split path

// Two intersection points of a line or a circle with a circle.
struct tagCIRCLE_CROSSING {
  double x1;
  double y1;
  double x2;
  double y2;
};

class CCurveKernel {
 public:
  // Tolerance 1.0 and the caller-block flag: the caller supplies the block with SetInput.
  CCurveKernel();
  // Frees a block made by an entry wrapper (as FreeOwnedWorkBlock).
  ~CCurveKernel();
  CCurveKernel(const CCurveKernel&) = delete;
  CCurveKernel& operator=(const CCurveKernel&) = delete;

  // ---- Set-up and release ----

  // Tolerance 1.0; input path, count and closed flag; a non-null block is the caller's (flag set), a null one
  // leaves the wrapper to make one (flag clear). The own-block flag is cleared.
  CCurveKernel& InitInput(const tagCEED_POINT* points, int count, int option, BYTE* block, int blockSize);
  // Stores the five values; no flag changes.
  void SetInput(const tagCEED_POINT* points, int count, BYTE* block, int blockSize, int closed);
  // t, or 0.00001 when t is not above that.
  CCurveKernel& SetTolerance(double t);
  void SetOffsetParams(double distance, int mode) {
    m_dDistance = distance;
    m_nOffsetMode = mode;
  }
  // Frees the block when it was made here and is not the caller's; otherwise nothing. Safe to repeat.
  void FreeOwnedWorkBlock();

  // ---- Entry wrappers: make the 1 MiB block when the record has none, then run the operation ----

  tagCEED_POINT* ReduceInBlock(int& count);
  // The reduction section by section (SplitIntoPieces): a terminator record (kind byte 255) after each section.
  tagCEED_POINT* ConvertPathPerSection(int& count);
  tagCEED_POINT* OffsetInBlock(int& count);
  POINT* RasterizeInBlock(int& count);
  int CurveBoundsInBlock(RECT& rect);
  int HitTestInBlock(int x, int y, tagSHAPE_HIT* hit);

  // ---- Exit of an operation ----

  // The recovery point of an operation: runs body with m_nExitCode cleared and answers 0 when it ran through,
  // else the exit code that ended it (also left in m_nExitCode). Other exceptions pass on.
  template <class Body>
  int GuardRun(Body&& body) {
    m_nExitCode = 0;
    m_nExitCode = RunToExit(m_exitPoint, std::forward<Body>(body));
    return m_nExitCode;
  }
  const char* GetMessage() const { return m_szMessage; }

  // ---- Scratch block ----

  // low = start, high = end = start + size. A negative size, or no block with a size, throws
  // CInvalidArgException.
  void AttachBlock(BYTE* start, int size);
  // count*size bytes at the low end, answering the old low end (0 bytes: the low end, nothing moves). The
  // product is taken in 64 bits; not fitting ends the operation with 1.
  BYTE* AllocLow(int count, int size);
  void FreeLow(int n) { m_pLow -= n; }
  void SetLow(BYTE* p) { m_pLow = p; }
  BYTE* GetLow() const { return m_pLow; }
  int GetFreeSize() const { return static_cast<int>(m_pHigh - m_pLow); }
  // count*size bytes at the high end, answering the new high end; not fitting ends the operation with 2 and
  // leaves the high end.
  BYTE* AllocHigh(int count, int size);
  // n elements of T at the high end, moved down to T's alignment: the block packs 12-byte records unpadded.
  // Released by resetting the high end to a mark taken before.
  template <class T>
  T* AllocHighAligned(int n) {
    const auto below = reinterpret_cast<std::uintptr_t>(m_pHigh) -
                       static_cast<std::uintptr_t>(static_cast<long long>(n) * static_cast<long long>(sizeof(T)));
    const int padding = static_cast<int>(below % alignof(T));
    AllocHigh(n, static_cast<int>(sizeof(T)));
    return reinterpret_cast<T*>(AllocHigh(padding, 1));
  }
  // Ignored when it would pass the block end.
  void FreeHigh(int n);
  void SetHigh(BYTE* p) { m_pHigh = p; }
  void ResetHigh() { m_pHigh = m_pEnd; }
  // The last n bytes of the low end parked at the high end; answers the copy.
  BYTE* MoveLowToHigh(BYTE* p, int n);
  // The last n bytes taken at the high end appended at the low end; answers the copy.
  BYTE* MoveHighToLow(BYTE* p, int n);
  // [p, p+a) and [p+a, p+a+b) change places, through scratch at the low end.
  void SwapAdjacentBlocks(BYTE* p, int a, int b);

  // ---- Result appenders (at index m_nResultCount of the result growing at the low end) ----

  // Skipped when equal in x and y to the last point.
  void AppendChainPoint(POINT* result, int x, int y);
  // Skipped when the last record has a kind >= 0 and the same x and y.
  void AppendPointRecord(tagCEED_POINT* result, int x, int y, int kind);
  // Skipped when both kinds are 0 and x and y equal the last record's; copies the record whole.
  void AppendWholeRecord(tagCEED_POINT* result, const tagCEED_POINT& point);
  // Same test as AppendWholeRecord; writes x, y and the kind (other bytes 0).
  void AppendKindRecord(tagCEED_POINT* result, int x, int y, int kind);
  // (0, 0) with kind -1, written without a test.
  void AppendTerminator(tagCEED_POINT* result);

  // ---- Interpolating spline through a run of points ----

  // 8-byte points at the low end: the run's points without consecutive duplicates plus the samples needed to
  // stay within the tolerance; null with count 0 when a chord or pivot is negligible.
  POINT* InterpolateSpline(const tagCEED_POINT* points, int count, double tolerance, int periodic, int& outCount);
  // The run with a copy of extra (the path's first point) appended.
  POINT* InterpolateClosingSpline(const tagCEED_POINT* points, tagCEED_POINT extra, int count, double tolerance,
                                  int periodic, int& outCount);
  // Rows of three doubles: the diagonal of equation j, the coefficient of x[j+1] in equation j and that of x[j]
  // in equation j+1. The rows are overwritten and the solution replaces rhs; 0 when a pivot is negligible.
  static int SolveTridiagonal(double* rows, int n, double* rhs);
  // Periodic system of n >= 3 equations in rows of four doubles: diagonal, coefficient of x[k+1] in equation k,
  // coefficient of x[n-1] in equation k (row 0 holds the top-right corner, the solver fills the others) and
  // coefficient of x[k] in equation k+1; row n-2's third double is the bottom-left corner (x[0] in the last
  // equation). Answers as SolveTridiagonal.
  static int SolveCyclicTridiagonal(double* rows, int n, double* rhs);

  // ---- Circle fit, angles and flattening ----

  static int RoundToInt(double x);
  static int VectorQuadrant(int x, int y);
  static int VectorQuadrantD(double x, double y);
  // [0, 2 pi) with y as given (callers negate stored y); -2 pi for the zero vector.
  static double VectorAngle(int x, int y);
  static double VectorAngleD(double x, double y);
  // Direction in (-pi, pi] of the step from point 1 to point 2, y counted downward.
  static double SegmentAngle(int x1, int y1, int x2, int y2);
  // 1 with centre and radius, -1 when there is no usable circle.
  static int CircleThrough3Points(int x1, int y1, int x2, int y2, int x3, int y3, double& cx, double& cy,
                                  double& radius);
  // Piece arrays of 8-byte points at the low end.
  POINT* FlattenArc3(int x1, int y1, int x2, int y2, int x3, int y3, double tolerance, int& count);
  POINT* FlattenQuadratic(int x0, int y0, int x1, int y1, int x2, int y2, double tolerance, int& count);
  POINT* FlattenCubic(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, double tolerance,
                      int& count);
  POINT* FlattenArc3(tagCEED_POINT p1, tagCEED_POINT p2, tagCEED_POINT p3, double tolerance, int& count);
  POINT* FlattenQuadratic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, double tolerance, int& count);
  POINT* FlattenCubic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, tagCEED_POINT p3, double tolerance,
                      int& count);

  // ---- Path conversions: (points, n, block, block size, closed, out count) ----

  POINT* FlattenPath(const tagCEED_POINT* points, int n, BYTE* block, int blockSize, int closed, int& count);
  tagCEED_POINT* ReduceToLinesAndArcs(const tagCEED_POINT* points, int n, BYTE* block, int blockSize, int closed,
                                      int& count);
  tagCEED_POINT* ReduceToLinesArcsAndBeziers(const tagCEED_POINT* points, int n, BYTE* block, int blockSize,
                                             int closed, int keepQuadratics, int& count);
  tagCEED_POINT* ConvertQuadraticsToCubics(const tagCEED_POINT* points, int n, BYTE* block, int blockSize,
                                           int closed, int& count);
  tagCEED_POINT* SplitIntoPieces(const tagCEED_POINT* points, int n, BYTE* block, int blockSize, int closed,
                                 int& count);

  // ---- Rasterization into a lattice chain ----

  POINT* RasterizePath(const tagCEED_POINT* points, int n, BYTE* block, int blockSize, int closed, int& count);
  void TraceLine(POINT* chain, int x1, int y1, int x2, int y2);
  void TraceArc3(POINT* chain, const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3);
  void TraceQuadratic(POINT* chain, const tagCEED_POINT& p0, const tagCEED_POINT& p1, const tagCEED_POINT& p2);
  void TraceCubic(POINT* chain, const tagCEED_POINT& p0, const tagCEED_POINT& p1, const tagCEED_POINT& p2,
                  const tagCEED_POINT& p3);
  void TraceSplineRun(POINT* chain, const tagCEED_POINT* points, int count);
  void TraceClosingSplineRun(POINT* chain, const tagCEED_POINT* points, const tagCEED_POINT& first, int count,
                             int periodic);

  // ---- Offset path ----

  tagCEED_POINT* OffsetPath(const tagCEED_POINT* points, int count, double distance, int mode, BYTE* block,
                            int blockSize, int& outCount);
  // Piece starting at index start: 0 line, 1 curve run, 2 arc, -1 none; end receives its last index.
  static signed char NextPiece(const tagCEED_POINT* points, int count, int start, int& end);
  int OffsetLinePiece(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode);
  int OffsetArcPiece(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode);
  int JoinLineLine(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode);
  int JoinLineArc(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode);
  int JoinArcLine(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode);
  int JoinArcArc(const tagCEED_POINT* piece, tagCEED_POINT* out, double x, int mode);
  // Both arcs' points, centres (cx1, cy1, cx2, cy2), radii and angle triples (a: first arc, b: second arc).
  int JoinArcArcCW(const tagCEED_POINT* piece, const double* centres, const double* radii, const double* a,
                   const double* b, tagCEED_POINT* out, double x, int mode);
  int JoinArcArcCCW(const tagCEED_POINT* piece, const double* centres, const double* radii, const double* a,
                    const double* b, tagCEED_POINT* out, double x, int mode);
  int JoinArcArcCWCCW(const tagCEED_POINT* piece, const double* centres, const double* radii, const double* a,
                      const double* b, tagCEED_POINT* out, double x, int mode);
  int JoinArcArcCCWCW(const tagCEED_POINT* piece, const double* centres, const double* radii, const double* a,
                      const double* b, tagCEED_POINT* out, double x, int mode);
  static double CornerAngle(double a, double b);
  static POINT OffsetPointPolar(double x, double y, double r, double a);
  static void AppendPoint(tagCEED_POINT* out, int& count, int x, int y, int flag);
  static void ReversePoints(tagCEED_POINT* points, int i, int j);
  static int IntersectLineCircle(double ax, double ay, double bx, double by, double qx, double qy, double cx,
                                 double cy, double r, tagCIRCLE_CROSSING& out);
  static void RotatePoint(double& x, double& y, double g);
  static int IntersectCircles(double cx1, double cy1, double r1, double cx2, double cy2, double r2,
                              tagCIRCLE_CROSSING& out);
  static void ChooseCircleIntersection(double cx, double cy, double a0, double a1, double a2,
                                       tagCIRCLE_CROSSING& crossing);
  static int IntersectSegments(POINT a, POINT b, POINT e, POINT g, POINT& first, POINT& second);
  static int TestSegmentCrossing(POINT a, POINT b, POINT e, POINT g, POINT& out);
  static POINT BisectCrossing(POINT a, POINT b, POINT e, POINT g);
  static int FindSelfCrossing(const tagCEED_POINT* path, int n, int& k, int hint, POINT& crossing);
  static double LoopLength(const tagCEED_POINT* path, int n, int k, POINT crossing);
  void RemoveCrossingLoops(tagCEED_POINT* path, int count, int& newCount);
  // Links of the points lo .. hi (within count) set to -1 when hi > lo and neither is 0.
  static void MarkRangeDeleted(int* links, int count, int hi, int lo);
  static void RemoveRepeatedPoints(tagCEED_POINT* path, int& count);
  static void RemoveSpikes(tagCEED_POINT* path, int& count);

  // ---- Bounds and hit tests ----

  // Bounding rectangle of the record's path fitted into lines and arcs; the zero rectangle on failure.
  RECT GetPathBounds();
  static void PathBounds(const tagCEED_POINT* points, int count, RECT& rect);
  int GetCurveBounds(const tagCEED_POINT* points, int count, BYTE* block, int blockSize, RECT& rect);
  int SplineRunBounds(const tagCEED_POINT* points, int n, double tolerance, int periodic, RECT& rect);
  int HitTestCurve(const tagCEED_POINT* points, int count, int x, int y, tagSHAPE_HIT* hit, BYTE* block,
                   int blockSize);
  int HitTestSplineRun(int x, int y, const tagCEED_POINT* points, int n, int periodic, tagSHAPE_HIT* hit);

  // ---- The record, in its documented order ----

  int m_nExitCode = 0;
  tagENGINE_EXIT m_exitPoint;
  int m_nResultCount = 0;
  const tagCEED_POINT* m_pPoints = nullptr;  // not owned
  int m_nPoints = 0;
  BYTE* m_pBlock = nullptr;
  int m_nBlockSize = 0;
  int m_nOption = 0;  // closed flag of the input path
  double m_dTolerance = 1.0;
  int m_bCallerBlock = 0;
  int m_bOwnBlock = 0;
  double m_dDistance = 0.0;
  int m_nOffsetMode = 0;
  int m_nJoinKind = 0;
  BYTE* m_pLow = nullptr;
  BYTE* m_pEnd = nullptr;
  int m_nSize = 0;
  BYTE* m_pHigh = nullptr;
  char m_szMessage[CURVE_MESSAGE_SIZE] = {};

 private:
  // Records the exit code and the overflow text, then leaves the operation.
  [[noreturn]] void BlockFull(int code, const void* first, const void* second);
  // Makes the 1 MiB block when the record has neither a caller block nor an own one.
  void EnsureBlock();
  // Ends the operation with 1 unless count 8-byte points fit from start below the high end (for arrays written
  // ahead of their claim).
  void CheckLowRoom(const POINT* start, long long count);
  // Slopes of the spline through m >= 2 distinct points, working arrays taken at the high end; false when a
  // chord or pivot is negligible.
  bool SolveSplineRun(const POINT* pts, int m, int periodic, tagSPLINE_WORK& work);
  // Span k of a solved spline, sampled and thinned, written unclaimed at the low end.
  POINT* SampleSplineSpan(const POINT* pts, const tagSPLINE_WORK& work, int k, double tolerance, int& count);

  // What the record allocated itself, kept apart from m_pBlock so that a later SetInput cannot make the release
  // free the caller's block, and so that nothing leaks when a caller forgets the release.
  BYTE* m_pOwnedBlock = nullptr;
};

}  // namespace plintor
