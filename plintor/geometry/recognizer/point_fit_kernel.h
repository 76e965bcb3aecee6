// The point-fit kernel: reduces a run of needle points to the key points of an outline. Stretches that lie on a
// straight line keep only their end points; stretches on a circular arc keep their start, one middle point (mark
// 2) and their end. The result is the kept points in input order and an index map from each input point to its
// place in the result (-1 when dropped).
//
// The recognizer embeds one kernel and hands it the free middle of its own scratch block before every run; used
// on its own, the kernel makes a 2 MiB block on demand. Everything comes from that block, filled from both ends: a
// request that does not fit records exit code 1 or 2 with the overflow text and ends the run (Run returns null).
#pragma once

#include <cstddef>

#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/geom.h"
#include "plintor/base/work_block.h"
#include "plintor/base/workpool.h"

namespace plintor {

// Exit codes of a run besides the block's own 1 (low end) and 2 (high end).
constexpr int FIT_EXIT_NO_POINTS = 3;
constexpr int FIT_EXIT_NO_SOURCE = 4;

// Size of the block made on demand.
constexpr int FIT_OWN_BLOCK_SIZE = 0x200000;

// Mark bytes of the fitted points: kept, kept as an arc's middle point; any mark with the top bit set is dropped.
constexpr BYTE FIT_MARK_KEPT = 0;
constexpr BYTE FIT_MARK_ARC_MIDDLE = 2;
constexpr BYTE FIT_MARK_DROPPED = 255;

class CPointFitKernel {
 public:
  // The owner hands in a block before every run.
  CPointFitKernel() = default;
  // Frees a block made on demand.
  ~CPointFitKernel();
  CPointFitKernel(const CPointFitKernel&) = delete;
  CPointFitKernel& operator=(const CPointFitKernel&) = delete;

  // The input as whole 12-byte points, and the block for the next run.
  void SetInput(const tagCEED_POINT* points, int count, BYTE* block, int blockSize);
  // The input as 12-byte records of which only x (first int) and y (second int) are taken.
  void SetInputXY(const void* records, int count, BYTE* block, int blockSize);
  const int* GetIndexMap() const { return m_pIndexMap; }
  const char* GetMessage() const { return m_szMessage; }

  // ---- Run ----

  // Fits the stored input in the stored block: the kept points at the block start, the index map right behind
  // them. Answers the block start with keptCount set; null with keptCount 0 after any failure (m_nExitCode).
  tagCEED_POINT* Run(int& keptCount);
  // Run, after making the 2 MiB block when the kernel has neither an owner's block nor one of its own.
  tagCEED_POINT* RunWithBlock(int& keptCount);

  // ---- The two passes: they only write mark bytes ----

  void ArcPass(tagCEED_POINT* points, int count);
  void LinePass(tagCEED_POINT* points, int count);

  // ---- One arc ----

  // An arc found at s or later (s moves to its start) and grown as far as it fits; marks its points.
  bool TryArc(int& s, int& e);
  // The first seed at s or later whose circle fits; meanStep is the seed's mean step.
  bool SeekArc(int& s, int& e, int& far, double& bulge, double& meanStep);
  bool SeedArc(int s, int& e, int& far, double& bulge, double& meanStep);
  bool FitCircle(int s, int e, int far, double bulge);

  // ---- One line ----

  void LineRun(int j, int last);
  bool TryLine(int& s, int& e, int last);
  bool SeedLine(int s, int& e, int last);
  bool FitLine(int s, int e);

  // ---- Needle steps and bulge ----

  // Every step of s..e compatible with the first; meanStep over all of them.
  bool StepsEven(int s, int e, double& meanStep, double& stepSum) const;
  static bool StepsCompatible(double a, double b);
  // All inner points of s..e strictly on one side of the chord, the farthest (first of equals) at least 10 off.
  bool ChordBulge(int s, int e, int& far, double& bulge);

  // ---- Geometry ----

  // Length along the arc through the three points; the chord p0-p1 without an arc.
  static double ArcLength(tagCEED_POINT p0, tagCEED_POINT pm, tagCEED_POINT p1);
  // Sweep in [0, 2 pi) from p0 to p1 through pm, with the circle's radius; 0 without a circle or direction.
  static double ArcSweep(tagCEED_POINT p0, tagCEED_POINT pm, tagCEED_POINT p1, double& radius);
  // Angle of a y-up vector in [0, 2 pi): the zero vector gives 0 (int form) or -2 pi (double form).
  static double DirectionAngle(int dx, int dy);
  static double DirectionAngle(double dx, double dy);
  static int Quadrant(int dx, int dy);
  static int Quadrant(double dx, double dy);
  // Points s..e turned by a into e - s + 1 records at the high end; the caller releases them with SetHighPtr.
  tagDPOINT* RotateToChord(int s, int e, double a);
  double IndexDistance(int i, int j) const { return Distance(m_pWork[i], m_pWork[j]); }
  static double Distance(tagCEED_POINT a, tagCEED_POINT b);

  // ---- Work block ----

  void AttachBlock(BYTE* base, int size) { m_block.Attach(base, size); }
  BYTE* AllocLow(int n, int size) { return m_block.AllocBottom(n, size); }
  void FreeLow(int n) { m_block.FreeBottom(n); }
  BYTE* AllocHigh(int n, int size) { return m_block.AllocTop(n, size); }
  void FreeHigh(int n) { m_block.FreeTop(n); }
  BYTE* MoveHighToLow(BYTE* src, int n) { return m_block.MoveTopToBottom(src, n); }
  BYTE* MoveLowToHigh(BYTE* src, int n) { return m_block.MoveBottomToTop(src, n); }
  void SwapByteRanges(BYTE* buf, int a, int b) { m_block.RotateBlock(buf, a, b); }
  BYTE* GetLowPtr() const { return m_block.GetBottom(); }
  void SetLowPtr(BYTE* p) { m_block.SetBottom(p); }
  BYTE* GetHighPtr() const { return m_block.GetTop(); }
  void SetHighPtr(BYTE* p) { m_block.SetTop(p); }
  void ResetHigh() { m_block.ResetTop(); }
  int GetFreeSize() const { return m_block.GetFreeSize(); }

  // ---- The record ----

  int m_nExitCode = 0;
  tagENGINE_EXIT m_exit;
  int m_nKept = 0;
  const tagCEED_POINT* m_pPointSource = nullptr;
  const BYTE* m_pXYSource = nullptr;  // 12-byte records
  int m_nCount = 0;
  int* m_pIndexMap = nullptr;
  BYTE* m_pBlockBase = nullptr;
  int m_nBlockSize = 0;
  int m_bOwnerBlock = 1;  // the owner hands in the block
  int m_bOwnBlock = 0;    // the block was made here
  int m_bArcSeeking = 0;  // testing a seed (1) or growing (0)
  int m_bLineSeeking = 0;
  double m_dLastMaxDeviation = 0.0;
  double m_dLastMeanDeviation = 0.0;
  char m_szMessage[BLOCK_MESSAGE_SIZE] = {};
  CWorkBlock m_block{m_nExitCode, m_szMessage, sizeof(m_szMessage)};

 private:
  // Records the code (no text) and ends the run.
  [[noreturn]] void Fail(int code);
  bool Marked(int i) const { return m_pWork[i].byKind != FIT_MARK_KEPT; }

  BYTE* m_pOwnedBlock = nullptr;     // made by RunWithBlock
  tagCEED_POINT* m_pWork = nullptr;  // the copied points of the running pass
  int m_nWork = 0;
};

}  // namespace plintor
