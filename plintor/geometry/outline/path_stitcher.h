// The running-stitch engine: divides a path of typed points (12-byte records whose type byte says how the path
// goes on: line, spline, arc middle, quadratic or cubic control) by a fitted stitch length and finishes the run
// with lock stitches, length limits and repeats. The region fill engine and the region kernel embed one and lend
// it the free part of their own working block before each use; the running-stitch object makes one per run piece.
//
// Every array of a run comes from the lent work buffer (results at the bottom, scratch at the top). A buffer that
// runs out ends the run with exit code 1 or 2 and the overflow text in the object; the run then gives no points.
#pragma once

#include <memory>

#include "platform/base/geometry.h"
#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/work_block.h"
#include "plintor/base/workpool.h"

namespace plintor {

class CCurve;
class CCurveSet;
class CNeedleStitch;
class CRun;
struct tagRUN_PARA;

// The parameter block of one run.
struct tagPATH_STITCH_PARA {
  int nDivideMode;  // FitStep's mode: 1 lengthen the step, 3 shorten it when the rest is over 1 %, other: keep it
  double dStep;
  double dMinLen;
  double dMaxLen;
  int bPerSection;  // divide each section of the path separately
  int nPointCount;  // fixed number of points; 0 divides by length
  int nRepeat;      // 1 sews the run once
  // The lock options as the caller gave them; the stitcher works on a clamped copy.
  tagLOCK_STITCH_PARA lock;
  int nSpare[2];
};

// Output forms of a run.
constexpr int STITCH_OUT_POINTS = 0;   // POINT (x, y)
constexpr int STITCH_OUT_RECORDS = 1;  // tagCEED_POINT (x, y, type byte)

class CPathStitcher {
 public:
  // No path and no buffer yet (SetPathAndBuffer gives them).
  CPathStitcher();
  // One run piece of a running-stitch object: the path, its closed flag, the object's run parameters and the work
  // buffer. The step is the minimum length when the object asks for it (curved pieces).
  CPathStitcher(const tagCEED_POINT* points, int count, int closed, const tagRUN_PARA& run, BYTE* buffer,
                int bufferSize);
  // The word route of a running-stitch object: the curves of the word (index -1: all its curves), the start and
  // end point, and the object's run parameters. No path and no buffer: the route lends each piece its own.
  CPathStitcher(CRun* run, int word);
  // Deletes the word route's curves; the path and the buffer stay the owner's.
  ~CPathStitcher();
  CPathStitcher(const CPathStitcher&) = delete;
  CPathStitcher& operator=(const CPathStitcher&) = delete;

  // ---- Set-up ----

  // No source object; the working lock options' kinds, length and count 0; no typed inner points, no repeat
  // variants.
  void SetDefaults();
  // Copies the options and clamps: end kind 0..3, start kind 0..2, length 0.1..10000, count 1..100.
  void SetLockOptions(const tagLOCK_STITCH_PARA& lock);
  // Keeps the path, a copy of the block (its lock options through SetLockOptions) and the work buffer.
  void SetPathAndBuffer(const tagCEED_POINT* points, int count, int closed, const tagPATH_STITCH_PARA& para,
                        BYTE* buffer, int bufferSize);
  // Multiplies the step, the two limits and (when a lock kind is set) the working lock length by factor * 10^power
  // (a power of 0 or below counts as 10^0); nothing changes for a scale of exactly 1.
  void ScaleLengths(int power, double factor);

  // ---- Running ----

  // The stored path run with plain output: the points at the start of the work buffer and their count; null and 0
  // when the run makes no points or runs out of buffer.
  POINT* GetStitchPoints(int& count);
  // The same with point records.
  tagCEED_POINT* GetStitchRecords(int& count);
  // The guarded entry: 1 with the result at the buffer's start and its count, -1 (count 0) when no points were
  // made or the buffer ran out (nExitCode 1 or 2 and the text then say which). The block is worked on in place.
  int Run(const tagCEED_POINT* points, int count, int closed, tagPATH_STITCH_PARA& block, BYTE* buffer,
          int bufferSize, int& outCount, int form);
  const char* GetExitMessage() const { return m_szExitMsg; }

  // ---- Division rule and run finishing ----

  // The step used for a path of length L when s is wanted (mode 1: whole steps, lengthened; mode 3: one step more
  // when the rest passes 1 % of s; other modes: s).
  static double FitStep(double length, double step, int mode);
  // Per-section division needs mode 1, 2 or 3 (else 1); a fixed point count becomes the step for the length.
  static void ApplyPointCount(tagPATH_STITCH_PARA& block, double length);
  // Lock points at the bottom for the stitch from a to b, sewn at b: out along the stitch and back to one lock
  // step from b. Raises the working lock length to the block's minimum. Answers their count.
  int MakeLockStitches(const tagPATH_STITCH_PARA& block, POINT a, POINT b);
  // Drops stitches shorter than the minimum (the first and last point stay) and splits those longer than the
  // maximum into equal parts; runs of fewer than three points never change. The run lies at the end of the
  // bottom and is rewritten in place; answers the new count.
  int LimitStitchLengths(POINT* run, int count, double minLen, double maxLen);
  int LimitStitchLengths(tagCEED_POINT* run, int count, double minLen, double maxLen);
  // P, then g - 1 equal steps towards Q, then Q (g + 1 points). Inner records get type 1 with bTypedInner.
  static void SplitEvenly(POINT p, POINT q, int g, POINT* out);
  void SplitEvenly(const tagCEED_POINT& p, const tagCEED_POINT& q, int g, tagCEED_POINT* out) const;
  // Repeats the run (at the end of the bottom) in place: odd counts sew each stitch n times, even counts the whole
  // run back and forth; the record form knows the alternate and back-and-forth variants. Answers the new count.
  int RepeatRun(POINT* run, int count, int repeat);
  int RepeatRun(tagCEED_POINT* run, int count, int repeat);

  // ---- Running-stitch word route ----

  // The outlines of role 1 into the set (the word in place of its text), the start and end point from the point
  // outlines or the word, else the corners of the set's bounds.
  void CollectRunOutlines(CObList* list, int word, CCurveSet& set);
  // Start to end, back to start (visiting the other curves), repeated, and once more to the end, without pieces'
  // locks; the new run appended to the object's needle runs, or null when the route cannot be sewn.
  CNeedleStitch* StitchRunWord();
  // The curve's points from `from` to `to` (round the end when needed; equal: the whole loop) as a run, sewn in
  // the main frame's work buffer; null without one, when it runs out, or when no stitches come.
  CNeedleStitch* StitchCurvePiece(CCurve* curve, POSITION from, POSITION to);
  // Along the head curve from `from` to `to`, sewing each not yet used linked curve k whole where the walk meets
  // A[k] (B[k] on curve k + 1); a copy of every head-curve piece goes to `extra` when given. Null on failure.
  CNeedleStitch* StitchCurveChain(POSITION from, POSITION to, POSITION* A, POSITION* B, int n, CNeedleStitch* extra);
  CCurveSet* GetCurves() const { return m_curves.get(); }

  // ---- Line-and-arc division ----

  // The computation of Run: converts the path into line and arc records, walks them by the fitted step and
  // finishes the run. 1, or -1 when nothing could be made.
  int StitchSmoothedPath(const tagCEED_POINT* points, int count, int closed, tagPATH_STITCH_PARA& block,
                         int& outCount, int form);
  // Points of the records at the bottom, by whole path or section by section; answers their count.
  int DivideRecords(const tagCEED_POINT* records, int count, const tagPATH_STITCH_PARA& block);
  // R[0], a point every step of arc length, and R[count - 1], appended at the bottom; answers their count.
  int WalkRecordsByStep(const tagCEED_POINT* records, int count, double step);
  // Length of all sections; separator records (type byte with the high bit) are skipped.
  static double RecordListLength(const tagCEED_POINT* records, int count);
  // Length of one section of lines and three-point arcs.
  static double RecordRunLength(const tagCEED_POINT* records, int count);

  // ---- Circle geometry of the walk (angles y up, in [0, 2 pi)) ----

  // Arc length from P1 through P2 to P3; the chord when there is no arc.
  static double ArcLength(const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3);
  // Sweep of that arc (0 when there is none) and its radius.
  static double ArcSweep(const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3, double& radius);
  static POINT PointOnLine(const tagCEED_POINT& p1, const tagCEED_POINT& p2, double f);
  // The point at fraction f of the arc's sweep from P1; the chord's point without a circle.
  static POINT PointOnArc(const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3, double f);
  // 1 with the centre and radius of the circle through the points; -1 when there is none.
  static int CircleThrough(const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3, double& cx,
                           double& cy, double& radius);
  static tagDPOINT CirclePoint(double cx, double cy, double radius, double angle);
  static double AngleOf(double dx, double dy);
  static int QuadrantOf(double dx, double dy);
  static double LineAngle(const tagCEED_POINT& p1, const tagCEED_POINT& p2);

  // ---- Work buffer ----

  void AttachBuffer(BYTE* base, int size) { m_block.Attach(base, size); }
  BYTE* AllocBottom(int count, int size) { return m_block.AllocBottom(count, size); }
  BYTE* AllocTop(int count, int size) { return m_block.AllocTop(count, size); }
  void FreeBottom(int bytes) { m_block.FreeBottom(bytes); }
  void SetBottom(BYTE* p) { m_block.SetBottom(p); }
  BYTE* GetBottom() const { return m_block.GetBottom(); }
  int GetFreeSize() const { return m_block.GetFreeSize(); }
  void FreeTop(int bytes) { m_block.FreeTop(bytes); }
  BYTE* MoveBottomToTop(BYTE* block, int n) { return m_block.MoveBottomToTop(block, n); }

  // ---- The object, in its documented order ----

  int nExitCode = 0;
  tagENGINE_EXIT m_exit;
  const tagCEED_POINT* m_pPath = nullptr;  // the owner's
  int m_nPath = 0;
  int m_bClosed = 0;
  int m_bPerSection = 0;      // working copy of para.bPerSection
  double m_dPathLength = -1;  // -1 while not known
  void* m_pResult = nullptr;
  BYTE* m_pBuffer = nullptr;  // the owner's
  int m_nBufferSize = 0;
  tagPATH_STITCH_PARA para{};
  tagLOCK_STITCH_PARA m_lock{};  // clamped; drives the lock stitches
  int bTypedInner = 0;
  int bBackAndForth = 0;
  int bAlternate = 0;
  // The word route's fields: its source object, its curves (owned: the route that makes the set gives the deleter
  // with it), the start and end points, the head curve and the start and end positions on it.
  CRun* m_pSource = nullptr;
  std::unique_ptr<CCurveSet, void (*)(CCurveSet*)> m_curves{nullptr, nullptr};
  POINT m_ptStart{0, 0};
  POINT m_ptEnd{0, 0};
  CCurve* m_pHeadCurve = nullptr;
  POSITION m_posStart = nullptr;
  POSITION m_posEnd = nullptr;
  CWorkBlock m_block{nExitCode, m_szExitMsg, BLOCK_MESSAGE_SIZE};  // writes the text below when it runs out
  char m_szExitMsg[BLOCK_MESSAGE_SIZE] = {};

 private:
  // Locks, limits and repeats on the run of n plain points at start (the bottom just after it).
  int FinishRun(const tagPATH_STITCH_PARA& block, POINT* start, int n, int form);
  template <class Point>
  int LimitLengths(Point* run, int count, double minLen, double maxLen);
  template <class Point>
  int RepeatPoints(Point* run, int count, int repeat, bool alternate, bool backAndForth);
};

}  // namespace plintor
