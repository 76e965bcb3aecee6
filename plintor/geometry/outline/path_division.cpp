// The computation of a path stitcher run: the path's curve points become line and arc records (the curve
// kernel's reduction, whole or section by section), a needle point is placed every fitted step of arc length,
// and the run is finished.
#include <cmath>
#include <cstring>

#include "plintor/base/distances.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/outline/path_stitcher.h"

namespace plintor {

namespace {

constexpr int kRecordSize = static_cast<int>(sizeof(tagCEED_POINT));

bool IsSeparator(const tagCEED_POINT& r) { return (r.byKind & 0x80) != 0; }

double Chord(const tagCEED_POINT& a, const tagCEED_POINT& b) { return IntPointDistanceXY(a.x, a.y, b.x, b.y); }

// The end of the section starting at first: the next separator record, or count.
int SectionEnd(const tagCEED_POINT* records, int count, int first) {
  int end = first;
  while (end < count && !IsSeparator(records[end])) ++end;
  return end;
}

int SkipSeparators(const tagCEED_POINT* records, int count, int from) {
  while (from < count && IsSeparator(records[from])) ++from;
  return from;
}

}  // namespace

int CPathStitcher::StitchSmoothedPath(const tagCEED_POINT* points, int count, int closed, tagPATH_STITCH_PARA& block,
                                      int& outCount, int form) {
  outCount = 0;
  BYTE* const start = GetBottom();
  m_pResult = start;
  // No path at all makes nothing (rather than reading a first point that is not there).
  if (!points || count <= 0) return -1;
  if (count == 1) {
    *reinterpret_cast<POINT*>(AllocBottom(1, sizeof(POINT))) = POINT{points[0].x, points[0].y};
    outCount = FinishRun(block, reinterpret_cast<POINT*>(start), 1, form);
    return 1;
  }

  // The converter works in the free space from the bottom on and takes nothing of it itself.
  CCurveKernel converter;
  converter.InitInput(points, count, closed, start, GetFreeSize());
  int m = 0;
  const tagCEED_POINT* converted = m_bPerSection ? converter.ConvertPathPerSection(m) : converter.ReduceInBlock(m);
  if (!converted || m <= 0) return -1;
  auto* records = reinterpret_cast<tagCEED_POINT*>(AllocBottom(m, kRecordSize));
  if (converted != records) std::memmove(records, converted, sizeof(tagCEED_POINT) * static_cast<std::size_t>(m));

  m_dPathLength = RecordListLength(records, m);
  ApplyPointCount(block, m_dPathLength);
  const int made = DivideRecords(records, m, block);
  if (made <= 0) return -1;
  std::memmove(start, records + m, sizeof(POINT) * static_cast<std::size_t>(made));
  SetBottom(start + sizeof(POINT) * static_cast<std::size_t>(made));
  outCount = FinishRun(block, reinterpret_cast<POINT*>(start), made, form);
  return 1;
}

int CPathStitcher::DivideRecords(const tagCEED_POINT* records, int count, const tagPATH_STITCH_PARA& block) {
  if (!m_bPerSection) return WalkRecordsByStep(records, count, FitStep(m_dPathLength, block.dStep, block.nDivideMode));
  int made = 0;
  int first = SkipSeparators(records, count, 0);
  while (first < count) {
    const int end = SectionEnd(records, count, first);
    const double step = FitStep(RecordRunLength(records + first, end - first), block.dStep, block.nDivideMode);
    made += WalkRecordsByStep(records + first, end - first, step);
    first = SkipSeparators(records, count, end);
  }
  return made;
}

int CPathStitcher::WalkRecordsByStep(const tagCEED_POINT* r, int a, double s) {
  if (a <= 0) return 0;
  int made = 0;
  const auto emit = [&](POINT p) {
    *reinterpret_cast<POINT*>(AllocBottom(1, sizeof(POINT))) = p;
    ++made;
  };
  emit(POINT{r[0].x, r[0].y});
  // A step that is not a positive number places nothing between the ends.
  const bool stepping = s > 0 && std::isfinite(s);
  double acc = 0;  // length walked since the last point placed
  int pos = 0;
  tagCEED_POINT prev = r[0];
  while (stepping && pos < a - 1) {
    // The segment in which the next point lies.
    int j = pos;
    tagCEED_POINT cur = prev, end = prev;
    bool arc = false;
    double length = 0;
    while (s > acc && j < a - 1) {
      ++j;
      cur = r[j];
      arc = cur.byKind != 0 && j < a - 1;
      if (arc) {
        ++j;
        end = r[j];
        length = ArcLength(prev, cur, end);
      } else {
        end = cur;
        length = Chord(prev, cur);
      }
      acc += length;
      if (s <= acc) break;
      prev = end;
    }
    if (s > acc) break;
    // The first point of the segment, measured back from its end; then whole steps from its start.
    const double back = (acc - s) / length;
    emit(arc ? PointOnArc(end, cur, prev, back) : PointOnLine(end, prev, back));
    double c = length - (acc - s);
    while (s + c <= length) {
      const double f = (s + c) / length;
      emit(arc ? PointOnArc(prev, cur, end, f) : PointOnLine(prev, end, f));
      c += s;
    }
    pos = j;
    prev = end;
    acc = length - c;
  }
  if (a > 1) emit(POINT{r[a - 1].x, r[a - 1].y});
  return made;
}

double CPathStitcher::RecordListLength(const tagCEED_POINT* records, int count) {
  double length = 0;
  int first = SkipSeparators(records, count, 0);
  while (first < count) {
    const int end = SectionEnd(records, count, first);
    length += RecordRunLength(records + first, end - first);
    first = SkipSeparators(records, count, end);
  }
  return length;
}

double CPathStitcher::RecordRunLength(const tagCEED_POINT* r, int c) {
  double length = 0;
  int p = 0;
  while (p < c - 1) {
    const BYTE kind = r[p + 1].byKind;
    if (kind == NODE_STRAIGHT) {
      length += Chord(r[p], r[p + 1]);
      ++p;
    } else if (kind == NODE_ARC) {
      length += p + 2 < c ? ArcLength(r[p], r[p + 1], r[p + 2]) : Chord(r[p], r[p + 1]);
      p += 2;
    } else if (kind == NODE_SPLINE || kind == NODE_QUADRATIC) {
      // Runs of control points are not measured.
      int q = p + 1;
      while (q < c && r[q].byKind == kind) ++q;
      p = q;
    } else {
      ++p;
    }
  }
  return length;
}

}  // namespace plintor
