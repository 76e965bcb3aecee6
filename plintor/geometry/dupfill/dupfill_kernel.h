// The duplicate fill kernel: lays copies of a motif one after another along an outline. The outline is cut into
// slots (a start and an end point per copy), either by walking its lines and arcs with a pitch fitted to its length
// or along its traced lattice chain; each copy is the motif turned, scaled and mirrored by its base matrix, then
// carried by a placement matrix so that the motif's base line lands on its slot. The copies come out as needle
// points, stitch records, cloned objects in a group or box curves for the preview.
//
// A plain work record on the caller's stack for one call. Every array of a run lives in one scratch block (the free
// part of the caller's pool) filled from both ends; a request that does not fit records exit code 1 (low end) or 2
// (high end) and throws plat::EngineAbort to the running entry, which returns its failure value. No text is
// formatted. The destructor runs the release, so copies made before a failure are never left behind.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/geom.h"
#include "plintor/base/workpool.h"
#include "plintor/stitch/stitchposition.h"

class CObList;
template <class BASE_CLASS, class TYPE>
class CTypedPtrList;

namespace plintor {

class CCurve;
class CCurveKernel;
class CDupFill;
class CGroup;
class CMotif;

using CCurveList = CTypedPtrList<CObList, CCurve*>;

// Exit codes of a run.
constexpr int DUPFILL_EXIT_LOW = 1;   // the low end would pass the high end
constexpr int DUPFILL_EXIT_HIGH = 2;  // the high end would pass the low end

// m_nState of a record that an entry accepts.
constexpr int DUPFILL_READY = 2;
// m_nMethod that places along the traced chain; any other value fits the pitch along the path.
constexpr int DUPFILL_METHOD_CHAIN = 1;
// m_nFitMode that keeps the first lay-out.
constexpr int DUPFILL_FIT_KEEP = 1;

// m_nMirror.
constexpr int DUPFILL_MIRROR_NONE = 0;
constexpr int DUPFILL_MIRROR_ALL = 1;
constexpr int DUPFILL_MIRROR_ODD = 2;   // copies 2, 4, ... mirrored
constexpr int DUPFILL_MIRROR_EVEN = 3;  // copies 1, 3, ... mirrored

class CDupFillKernel {
 public:
  CDupFillKernel() = default;
  // Runs Release.
  ~CDupFillKernel();
  CDupFillKernel(const CDupFillKernel&) = delete;
  CDupFillKernel& operator=(const CDupFillKernel&) = delete;

  // ---- Set-up and release (the duplicate fill object's side) ----

  // Fills the record from the object and takes the pool's free part as the scratch block.
  void Init(CDupFill* object, CWorkMemPool& pool);
  // Millimetre lengths to internal units: multiplies copy length, pitch and the stitch lengths by resolution times
  // 10^power (1 for power <= 0), unless both are 1.
  void ScaleLengths(int power, double resolution);
  // Deletes the kernel's motif copies: m_pMotif when it is the kernel's own (then cleared), and m_pMotifAlt.
  // Safe to repeat.
  void Release();
  // Removes and deletes every member of the motif, then the motif.
  static void ReleaseCopies(CMotif* motif);

  // ---- Entries: all refuse unless the state is ready, a motif and outline points are set and the copy length or
  // the pitch is at least 1.0 ----

  // The needle points of all copies as point records at the low end (first flag byte 1 for a jump); null and
  // count 0 on refusal or failure.
  tagCEED_POINT* GenerateStitchPoints(int* count);
  // The needle records of all copies (with needle numbers and function codes) at the low end.
  tagNEEDLE_REC* GenerateStitchRecords(int* count);
  // Adds transformed clones of the copies' members to the group; 1, or 0 on refusal or failure.
  int GenerateObjectGroup(CGroup* group);
  // A new list (the caller's) with one closed box curve per copy; null on refusal or failure. Serves a record
  // once.
  CCurveList* GenerateOutlineCurves();

  // ---- Scratch block ----

  // The block is [start, start + size): low = start, high = end = start + size. A negative size, or no block with
  // a size, throws CInvalidArgException.
  void AttachBlock(BYTE* start, int size);
  // count*size bytes at the low end, answering the old low end; meeting the high end exactly is allowed, passing
  // it ends the run with 1.
  BYTE* AllocLow(int count, int size);
  void FreeLow(int n) { m_pLow -= n; }
  void SetLow(BYTE* p) { m_pLow = p; }
  BYTE* GetLow() const { return m_pLow; }
  int GetFreeSize() const { return static_cast<int>(m_pHigh - m_pLow); }
  // count*size bytes at the high end, answering the new high end; passing the low end ends the run with 2 and
  // leaves the high end.
  BYTE* AllocHigh(int count, int size);
  // Ignored when it would pass the block end.
  void FreeHigh(int n);
  // The last n bytes of the low end parked at the high end; answers the copy.
  BYTE* MoveLowToHigh(BYTE* p, int n);

  // ---- Placement transforms (3 x 3 matrices for row vectors; every builder overwrites the whole matrix) ----

  static void MakeTranslation(tagMATRIX3& m, double dx, double dy);
  static void MakeScale(tagMATRIX3& m, double sx, double sy);
  // Turn by angle (y up) about (x0, y0).
  static void MakeRotation(tagMATRIX3& m, double angle, int x0, int y0);
  // Reflection in the vertical line x = c.
  static void MakeMirrorX(tagMATRIX3& m, double c);
  // Reflection in the horizontal line y = c.
  static void MakeMirrorY(tagMATRIX3& m, double c);
  // Reflection in the line through the points; through the point when they coincide.
  static void MakeReflection(tagMATRIX3& m, POINT p1, POINT p2);
  // m = m x s: m first, then s.
  static void MultiplyMatrix(tagMATRIX3& m, const tagMATRIX3& s);
  // Maps the point, rounding each coordinate half away from zero with 0.50001 (not RoundToInt's 0.500001).
  static void TransformPoint(POINT& p, const tagMATRIX3& m);
  static void TransformRecordPoint(tagCEED_POINT& record, const tagMATRIX3& m);
  static void TransformRecordPoint(tagNEEDLE_REC& record, const tagMATRIX3& m);
  static double Distance(POINT a, POINT b);
  // Carries A onto P and the direction and length of A-B onto P-Q.
  static void MakeSegmentMapping(tagMATRIX3& m, POINT p, POINT q, POINT a, POINT b);
  // Scale and turn about A, then (mirror nonzero) mirror in the line A-B.
  static void MakeBaseTransform(tagMATRIX3& m, POINT a, POINT b, double scale, double angle, int mirror);

  // ---- Motif copies and their emission ----

  // A new motif holding one running-stitch object whose stitches are the motif's needle points (or records)
  // mapped through the matrix.
  CMotif* MakePointCopy(CMotif* motif, const tagMATRIX3& m);
  CMotif* MakeRecordCopy(CMotif* motif, const tagMATRIX3& m);
  // A full copy of the motif whose members are transformed one by one.
  CMotif* MakeObjectCopy(CMotif* motif, const tagMATRIX3& m);
  // Appends the motif's needle points (records), mapped, at the low end; count grows by their number.
  void AppendCopyPoints(int& count, CMotif* motif, const tagMATRIX3& m);
  void AppendCopyRecords(int& count, CMotif* motif, const tagMATRIX3& m);
  // Adds a transformed clone of each member to the group, in member order; members that cannot be cloned or
  // transformed are left out.
  void AddCopyToGroup(CGroup* group, CMotif* motif, const tagMATRIX3& m);
  // Appends a transformed copy of the curve to m_pCurveList.
  void AddCopyCurve(const CCurve* curve, const tagMATRIX3& m);
  // The copy to emit as copy k (from 0): m_pMotifAlt where an alternating mirror mode asks for the unmirrored one
  // and it exists, else m_pMotif.
  CMotif* CopyFor(int k) const;
  // m_pMotifBox = a new closed curve around the motif's bounds.
  void MakeMotifBox(CMotif* motif);
  // The motif's bounding rectangle; 1.
  static int GetMotifBounds(CMotif* motif, RECT& rect);

  // ---- Path placement with pitch fitting ----

  // Fills m_pSlots and m_nSlots (no slots for an empty path or a pitch not above 0); may change pitch.
  void PlaceAlongPath(const tagCEED_POINT* points, int count, int closed, double& copyLen, double& pitch);
  // One lay-out at the low end. remainder: from the last copy's end to the path's end; tail: from the last start
  // to it; end state 0 the walk reached the end, 1 no start after the last copy, 2 a further start (the last
  // start) but no copy there, 3 neither.
  POINT* LaySlots(const tagCEED_POINT* path, int count, double copyLen, double pitch, int& slotCount,
                  double& remainder, double& tail, POINT& lastStart, int& endState);
  // A second copy ending at the path's end when at most one fits; > 0 when made.
  int PlaceEndCopy(tagCEED_POINT* path, int count, double& pitch, double& remainder, double& best);

  // ---- Chord stepping on lines and arcs ----

  // The next point F of the path, from piece s on and not beyond index last, at straight distance x from P, with
  // the path indices before and after it (equal when F is a path point). 1 when found, else -1.
  static int FindChordPoint(const tagCEED_POINT* path, int s, int last, POINT p, POINT& f, int& before, int& after,
                            double x);
  // The arc point in the middle of the first (half 0) or second half of the arc.
  static POINT ArcHalfMid(POINT p0, POINT p1, POINT p2, int half);
  // 0, 1, 2 when Q is that arc point; 3 between first and middle; 4 between middle and end; -1 off the arc.
  static int LocateOnArc(POINT p0, POINT p1, POINT p2, POINT q);
  // The arc point at straight distance x from B (the first reached from P0).
  static POINT ArcPointAtDistance(POINT b, double x, POINT p0, POINT p1, POINT p2);
  static POINT PickArcCandidate(POINT p0, POINT p1, POINT p2, POINT q1, POINT q2);
  // The segment point at straight distance x from B, the one nearer to S when both lie on the segment.
  static POINT SegmentPointAtDistance(POINT b, double x, POINT s, POINT e);
  static int InSegmentBox(POINT p, POINT s, POINT e);
  static void SegmentDistanceRange(POINT b, POINT s, POINT e, double& minDist, double& maxDist);
  // Distance from B to the foot of its perpendicular on the segment's line.
  static double PerpendicularFoot(POINT b, POINT s, POINT e, POINT& foot);

  // ---- Placement along the traced chain ----

  // Fills m_pSlots, m_nSlots and m_ptFirstEnd (no slots for an empty outline or a pitch not above 0); may change
  // copyLen and pitch.
  void PlaceAlongChain(const tagCEED_POINT* points, int count, int closed, double& copyLen, double& pitch);
  // The slots of a chain that one copy covers, given what is left over: the whole chain, or with a leftover of at
  // least half a pitch a copy at the start and one ending at the chain's end.
  POINT* OneCopySlots(const POINT* chain, int count, double copyLen, double pitch, double rest, int& slotCount);
  static double ChainLength(const POINT* chain, int count);
  // Index of the chain point nearest to that length from the start (from the end).
  static int ChainIndexAtLength(const POINT* chain, int count, double length);
  static int ChainIndexAtLengthFromEnd(const POINT* chain, int count, double length);
  // Start indices at the low end, one pitch apart along the chain.
  int* ChainStartIndices(const POINT* chain, int count, double pitch, double copyLen, int& outCount, int fit);
  // End index of each start, copyLen along the chain.
  int* ChainEndIndices(const POINT* chain, int count, double copyLen, const int* starts, int startCount,
                       int& outCount);

  // ---- The record, in its documented order ----

  int m_nState = 0;
  int m_nFitMode = 0;
  CDupFill* m_pDupFill = nullptr;
  CMotif* m_pMotif = nullptr;
  int m_bOwnMotif = 0;
  CMotif* m_pMotifAlt = nullptr;  // scaled and turned, never mirrored; owned
  CCurveList* m_pCurveList = nullptr;
  CCurve* m_pMotifBox = nullptr;
  int m_nExitCode = 0;
  tagENGINE_EXIT m_exitPoint;
  BYTE* m_pBlock = nullptr;
  int m_nBlockSize = 0;
  BYTE* m_pLow = nullptr;
  BYTE* m_pEnd = nullptr;
  int m_nSize = 0;
  BYTE* m_pHigh = nullptr;
  const tagCEED_POINT* m_pOutlinePts = nullptr;  // in the caller's pool
  int m_nOutlinePts = 0;
  int m_bClosed = 0;
  double m_dCopyLen = 0.0;  // chord length of one copy; 0 = copies are only moved
  double m_dPitch = 0.0;    // straight distance from one copy's start to the next one's
  POINT m_ptBaseA{};
  POINT m_ptBaseB{};
  POINT m_ptOrigA{};
  POINT m_ptOrigB{};
  double m_dScale = 1.0;
  double m_dAngle = 0.0;  // radians
  int m_nMirror = 0;
  tagMATRIX3 m_mPlace{};
  tagMATRIX3 m_mBase{};
  int m_nMethod = 0;
  POINT m_ptFirstEnd{};
  POINT* m_pSlots = nullptr;  // start and end point per copy, in the scratch block
  int m_nSlots = 0;           // twice the number of copies

 private:
  // Records the code and leaves the run.
  [[noreturn]] void LeaveRun(int code);
  bool IsReady() const;
  // The entries' stages: the slots by the placement method; the motif's base copies made by makeCopy(motif,
  // matrix); then per slot the placement matrix and emit(copy index).
  void ComputeSlots();
  template <class MakeCopy>
  void PrepareCopies(MakeCopy&& makeCopy);
  template <class Emit>
  void PlaceCopies(bool keepSingleSize, Emit&& emit);
  void WriteHandleLine();
  // The two stitch entries: base copies by makeCopy, each placed copy appended at the low end by append.
  using MakeCopyFn = CMotif* (CDupFillKernel::*)(CMotif*, const tagMATRIX3&);
  using AppendFn = void (CDupFillKernel::*)(int&, CMotif*, const tagMATRIX3&);
  template <class Record>
  Record* GenerateRecords(int* count, MakeCopyFn makeCopy, AppendFn append);
  // Runs an entry's body at the exit point; true when it ran through and laid slots.
  template <class Body>
  bool RunEntry(Body&& body);
  // The result of a curve kernel run in the free space, kept at the low end; null when there is none, and the
  // curve kernel's overflow ends this run with its code.
  BYTE* KeepCurveResult(const CCurveKernel& curves, const void* result, int count, int size);
  // The slots moved to the block's start, the low end behind them.
  void KeepSlotsAtStart(const POINT* slots, int count);
};

}  // namespace plintor
