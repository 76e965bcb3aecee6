// The running-stitch engine: divides a path of typed points by a stitch length and finishes the run with lock
// stitches and length limits. The region fill engine and the region kernel embed one and lend it the free part of
// their own working block before each use.
//
// Only what the region kernel already calls is declared so far; the bodies in placeholders.cpp stand in until the
// engine itself is built, and they produce no stitches.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/sysparams.h"

namespace plintor {

// The parameter block of one run.
struct tagPATH_STITCH_PARA {
  int nDivideMode;
  double dStep;
  double dMinLen;
  double dMaxLen;
  int bPerSection;  // divide each section of the path separately
  int nPointCount;  // fixed number of points; 0 divides by length
  int nRepeat;      // 1 sews the run once
  // Lock-stitch options (tagLOCK_STITCH_PARA, the object's lock and fix plan): only zero and non-zero of the two
  // kinds matter to the stitcher; length 0.1..10000, count 1..100.
  tagLOCK_STITCH_PARA lock;
  int nSpare[2];
};

class CPathStitcher {
 public:
  CPathStitcher();
  ~CPathStitcher();
  CPathStitcher(const CPathStitcher&) = delete;
  CPathStitcher& operator=(const CPathStitcher&) = delete;

  // Keeps the path (points with their point-type byte), its closed flag, a copy of the block and the work buffer
  // the result is written to.
  void SetPathAndBuffer(const tagCEED_POINT* points, int count, int closed, const tagPATH_STITCH_PARA& para,
                        BYTE* buffer, int bufferSize);
  // Runs the stored path: the stitch points at the start of the work buffer with their count, or null and 0 when
  // the run makes no points or runs out of buffer.
  POINT* GetStitchPoints(int& count);
};

}  // namespace plintor
