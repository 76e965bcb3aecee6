#include "kuv/geometry/paths/outline_export_segments.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "kuv/cad/round.h"
#include "kuv/geometry/curves/bezier_segment_flattening.h"
#include "kuv/geometry/paths/outline_polylines.h"

namespace kuv {

namespace {

constexpr double kCurveTolerance = 0.5;
constexpr double kSegmentTolerance = 0.4;
constexpr double kSameCoordinate = 1e-6;

int TruncToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(v);
}

CPoint Truncated(const tagsu_dPOINT& p) { return CPoint(TruncToInt(p.x), TruncToInt(p.y)); }

std::unique_ptr<IntPointList> RoundedList(const DesignPointList& points) {
  auto list = std::make_unique<IntPointList>();
  for (const tagsu_dPOINT& p : points) list->AddTail(CPoint(RoundToInt(p.x), RoundToInt(p.y)));
  return list;
}

class ExportSplitter {
 public:
  ExportSplitter(OwnedIntPointListArray& flattened, CArray<BYTE, BYTE>& codes, OwnedIntPointListArray& controls,
                 CArray<INT, INT>& tags, const DesignPointList& path, BYTE closed, INT tag)
      : m_flattened(flattened),
        m_codes(codes),
        m_controls(controls),
        m_tags(tags),
        m_points(path.begin(), path.end()),
        m_closed(closed),
        m_tag(tag) {}

  void WholePath() {
    auto controls = std::make_unique<IntPointList>();
    for (const tagsu_dPOINT& p : m_points) controls->AddTail(Truncated(p));
    Append(kExportPolyline, std::move(controls), nullptr);
  }

  void Walk() {
    size_t i = 0;
    while (i < m_points.size()) {
      const tagsu_dPOINT& p = m_points[i];
      size_t next = 0;
      bool goOn = false;
      switch (p.kind) {
        case kPointLine:
        case kPointLineFar:
        case kPointSpline:
        case kPointSpline2:
          goOn = StraightOrSpline(i, next);
          break;
        case kPointBezier:
        case kPointBezierInRun:
          goOn = CurveGroup(i, 3, kExportBezier, next);
          break;
        case kPointArcStart:
          goOn = CurveGroup(i, 2, kExportArc, next);
          break;
        case kPointEllipse:
          goOn = Ellipse(i, next);
          break;
        case kPointCurveLeadIn:
          goOn = Segment(i, next);
          break;
        default:
          next = i + 1;
          goOn = true;
          break;
      }
      if (!goOn) return;
      i = next;
    }
  }

 private:
  // The point k places into the path; past the tail the head of a closed path (at the tail only), else none.
  const tagsu_dPOINT* At(size_t k) const {
    if (k < m_points.size()) return &m_points[k];
    if (k == m_points.size() && m_closed) return &m_points.front();
    return nullptr;
  }

  void Append(BYTE code, std::unique_ptr<IntPointList> controls, std::unique_ptr<IntPointList> flattened) {
    m_controls.Add(controls.get());
    controls.release();
    m_flattened.Add(flattened.get());
    flattened.release();
    m_codes.Add(code);
    m_tags.Add(m_tag);
  }

  static bool IsSplineKind(BYTE kind) { return kind == kPointSpline || kind == kPointSpline2; }
  static bool IsStraightKind(BYTE kind) { return kind == kPointLine || kind == kPointLineFar; }

  bool StraightOrSpline(size_t i, size_t& next) {
    const tagsu_dPOINT* n = At(i + 1);
    if (n == nullptr) return false;
    auto controls = std::make_unique<IntPointList>();
    controls->AddTail(Truncated(m_points[i]));
    const size_t count = m_points.size();
    if (IsSplineKind(n->kind)) {
      // The run of curve points of N's family and the point that ends it.
      const BYTE family = n->kind;
      controls->AddTail(Truncated(*n));
      size_t j = i + 2;
      while (j < count && m_points[j].kind == family) controls->AddTail(Truncated(m_points[j++]));
      const bool reachedEnd = j >= count;
      if (!reachedEnd) controls->AddTail(Truncated(m_points[j]));
      if (reachedEnd && m_closed) controls->AddTail(Truncated(m_points[i]));
      Append(kExportSpline, std::move(controls), nullptr);
      next = j;
      return !reachedEnd;
    }
    size_t j = i + 1;
    while (j < count && IsStraightKind(m_points[j].kind)) controls->AddTail(Truncated(m_points[j++]));
    if (j == i + 1) {
      // Only P: the piece is the segment to N, which starts the next piece.
      controls->AddTail(Truncated(*n));
      Append(kExportPolyline, std::move(controls), nullptr);
      next = i + 1;
      return next < count;
    }
    const bool reachedEnd = j >= count;
    if (reachedEnd && m_closed) controls->AddTail(Truncated(m_points.front()));
    Append(kExportPolyline, std::move(controls), nullptr);
    next = j - 1;
    return !reachedEnd;
  }

  // P and the `after` points that follow it: a Bezier group (3) or an arc (2), flattened beside.
  bool CurveGroup(size_t i, size_t after, BYTE code, size_t& next) {
    DesignPointList group;
    for (size_t k = 0; k <= after; ++k) {
      const tagsu_dPOINT* q = At(i + k);
      if (q == nullptr) return false;
      group.AddTail(*q);
    }
    auto controls = std::make_unique<IntPointList>();
    for (const tagsu_dPOINT& q : group) controls->AddTail(Truncated(q));
    DesignPointList flat;
    OutlineToPolyline(group, flat, kCurveTolerance, 0);
    Append(code, std::move(controls), RoundedList(flat));
    next = i + after;
    return next < m_points.size();
  }

  bool Ellipse(size_t i, size_t& next) {
    const tagsu_dPOINT* n = At(i + 1);
    const tagsu_dPOINT* n2 = n != nullptr ? At(i + 2) : nullptr;
    if (n2 == nullptr) return false;
    const tagsu_dPOINT& p = m_points[i];
    DesignPointList group;
    group.AddTail(p);
    group.AddTail(*n);
    group.AddTail(*n2);
    DesignPointList flat;
    OutlineToPolyline(group, flat, kCurveTolerance, 0);
    if (std::fabs(n2->x - p.x) < kSameCoordinate && std::fabs(n->y - p.y) < kSameCoordinate) {
      auto controls = std::make_unique<IntPointList>();
      for (const tagsu_dPOINT& q : group) controls->AddTail(Truncated(q));
      Append(kExportCircle, std::move(controls), RoundedList(flat));
    } else {
      Append(kExportPolyline, RoundedList(flat), nullptr);
    }
    next = i + 2;
    return next < m_points.size();
  }

  // The four-point segment: the point before P, P, N and E.
  bool Segment(size_t i, size_t& next) {
    const tagsu_dPOINT* n = At(i + 1);
    const tagsu_dPOINT* e = n != nullptr ? At(i + 2) : nullptr;
    if (e == nullptr) return false;
    if (i > 0) {
      DesignPointList segment;
      segment.AddTail(m_points[i - 1]);
      segment.AddTail(m_points[i]);
      segment.AddTail(*n);
      segment.AddTail(*e);
      DesignPointList flat;
      FlattenBezierSegment(segment, kSegmentTolerance, flat);
      auto controls = std::make_unique<IntPointList>();
      for (const tagsu_dPOINT& q : flat) controls->AddTail(Truncated(q));
      Append(kExportSegment, std::move(controls), nullptr);
    }
    next = i + 3;
    return next < m_points.size();
  }

  OwnedIntPointListArray& m_flattened;
  CArray<BYTE, BYTE>& m_codes;
  OwnedIntPointListArray& m_controls;
  CArray<INT, INT>& m_tags;
  std::vector<tagsu_dPOINT> m_points;
  BYTE m_closed;
  INT m_tag;
};

}  // namespace

void SplitOutlineForExport(OwnedIntPointListArray& flattened, CArray<BYTE, BYTE>& codes, const DesignPointList& path,
                           OwnedIntPointListArray& controls, CArray<INT, INT>& tags, BYTE closed, BYTE wholePath,
                           INT tag) {
  ExportSplitter splitter(flattened, codes, controls, tags, path, closed, tag);
  if (wholePath) {
    splitter.WholePath();
  } else {
    splitter.Walk();
  }
}

}  // namespace kuv
