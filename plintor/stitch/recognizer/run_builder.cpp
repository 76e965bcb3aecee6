// Run builder: a curve run or a line run becomes a running-stitch object whose outline is the fitted line and arc
// pieces of the run (curve runs) or its marked corner points (line runs).
#include <algorithm>
#include <cstring>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr double kMaxMinStep = 6.0;
constexpr int kRunFromMarks = 0;
constexpr int kRunFromFit = 1;

}  // namespace

int CStitchRecognizer::BuildRun(int mode, tagCEED_POINT* points, int first, int last, int* made) {
  const int n = last - first + 1;
  if (n < 2 || (mode != kRunFromMarks && mode != kRunFromFit)) return MakePlainObject(points, first, last, made);
  tagSCRATCH_MARK mark;
  SaveScratch(mark);
  tagRECOG_RUN_PARA& para = m_runPara;
  para.nRunMode = 1;
  para.dStepLength = PolylineLength(points + first, n) / (last - first);
  para.dMinStep = std::min(m_dMinStep, kMaxMinStep);
  para.nRunOption = 1;

  tagCEED_POINT* outline = nullptr;
  int count = 0;
  if (mode == kRunFromMarks) {
    for (int i = first; i <= last; ++i)
      if (points[i].byKind == RECOG_MARK_LINE_BREAK) ++count;
    outline = AllocHighOf<tagCEED_POINT>(count);
    int k = 0;
    for (int i = first; i <= last; ++i) {
      if (points[i].byKind != RECOG_MARK_LINE_BREAK) continue;
      outline[k] = points[i];
      outline[k].byKind = outline[k].byFlag = outline[k].byFlag3 = outline[k].byType = 0;
      ++k;
    }
    para.bMarkedCorners = 1;
  } else {
    m_fit.SetInput(points + first, n, GetLowPtr(), GetFreeSize());
    int kept = 0;
    const tagCEED_POINT* fitted = m_fit.RunWithBlock(kept);
    if (!fitted || kept <= 0) {
      // An arc through the first, the middle and the last point.
      count = 3;
      outline = AllocHighOf<tagCEED_POINT>(count);
      outline[0] = tagCEED_POINT{points[first].x, points[first].y, 0, 0, 0, 0};
      outline[1] = tagCEED_POINT{points[first + n / 2].x, points[first + n / 2].y, FIT_MARK_ARC_MIDDLE, 0, 0, 0};
      outline[2] = tagCEED_POINT{points[last].x, points[last].y, 0, 0, 0, 0};
    } else {
      count = kept;
      outline = AllocHighOf<tagCEED_POINT>(count);
      std::memmove(outline, fitted, sizeof(tagCEED_POINT) * count);
    }
    para.bMarkedCorners = 0;
  }
  MakeRunObject(points, first, last, 0, outline, count, para, made);
  RestoreScratch(mark);
  return 0;
}

}  // namespace plintor
