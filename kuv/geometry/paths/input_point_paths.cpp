#include "kuv/geometry/paths/input_point_paths.h"

#include <array>
#include <cmath>
#include <vector>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/curves/polyline_smoothing.h"

namespace kuv {
namespace {

constexpr double kRepeatedStart = 0.001;

enum InputKind : BYTE {
  kInputCurveRun = 1,
  kInputArcMiddle = 2,
  kInputControl = 3,
  kInputTwoControls = 4,
};

tagsu_dPOINT WithKind(const tagsu_dPOINT& p, BYTE kind) {
  tagsu_dPOINT copy = p;
  copy.kind = kind;
  return copy;
}

class InputPathBuilder {
 public:
  InputPathBuilder(DesignPointList& out, POSITION& first, const DesignPointList& input) : m_out(out), m_first(first) {
    m_in.reserve(std::size_t(input.GetCount()));
    for (const tagsu_dPOINT& p : input) m_in.push_back(&p);
  }

  void Build() {
    const std::size_t n = m_in.size();
    std::size_t i = 0;
    while (i < n) {
      const tagsu_dPOINT& p = *m_in[i];
      if (i + 1 == n) {
        Append(p);
        break;
      }
      switch (m_in[i + 1]->kind) {
        case kInputCurveRun:
          i = AppendCurveRun(i);
          break;
        case kInputArcMiddle:
          if (i + 2 >= n) return AppendRest(i);
          AppendArc(i);
          i += 2;
          break;
        case kInputControl: {
          const bool secondIsControl = i + 2 < n && m_in[i + 2]->kind == kInputControl;
          // Without an on-curve point after the control points the piece has no end.
          if (i + 2 >= n || (secondIsControl && i + 3 >= n)) return AppendRest(i);
          AppendBezierHead(i);
          i += secondIsControl ? 3 : 2;  // a single entered control point lets its successor serve twice
          break;
        }
        case kInputTwoControls:
          if (i + 3 >= n) return AppendRest(i);
          AppendBezierHead(i);
          i += 3;
          break;
        default:
          Append(p);
          ++i;
          break;
      }
    }
  }

 private:
  void Append(const tagsu_dPOINT& p) {
    const POSITION pos = m_out.AddTail(p);
    if (m_first == nullptr) m_first = pos;
  }

  void AppendRest(std::size_t from) {
    for (std::size_t k = from; k < m_in.size(); ++k) Append(*m_in[k]);
  }

  // P with kind 1 and the next two points as its control points.
  void AppendBezierHead(std::size_t i) {
    Append(WithKind(*m_in[i], kPointBezier));
    Append(WithKind(*m_in[i + 1], kPointBezierControl));
    Append(WithKind(*m_in[i + 2], kPointBezierControl));
  }

  void AppendArc(std::size_t i) {
    const std::array<tagsu_dPOINT, 3> arc = {*m_in[i], *m_in[i + 1], *m_in[i + 2]};
    std::array<tagsu_dPOINT, 7> pieces{};
    ArcRecordToBezierPoints(pieces, arc);
    for (std::size_t k = 0; k < 6; ++k) Append(pieces[k]);
  }

  // Smooths P and the points up to the next kind-0 point; answers where the walk goes on (the run's end).
  std::size_t AppendCurveRun(std::size_t i) {
    const std::size_t n = m_in.size();
    std::size_t end = i + 1;
    while (end + 1 < n && m_in[end]->kind != kPointLine) ++end;
    const bool reachesTail = m_in[end]->kind != kPointLine;  // the run's end is the tail itself

    // The run is a polyline to smooth: its kind bytes only said where it runs.
    DesignPointList run, smoothed;
    for (std::size_t k = i; k <= end; ++k) run.AddTail(WithKind(*m_in[k], kPointLine));
    SmoothPolylineToPath(smoothed, run);
    if (!reachesTail && !smoothed.IsEmpty()) smoothed.RemoveTail();  // the run's end starts the next step
    for (const tagsu_dPOINT& p : smoothed) Append(p);
    return reachesTail ? n : end;
  }

  DesignPointList& m_out;
  POSITION& m_first;
  std::vector<const tagsu_dPOINT*> m_in;
};

}  // namespace

int InputPointsToBezierPath(DesignPointList& out, POSITION& first, const DesignPointList& input, POSITION& last,
                            int closed) {
  first = nullptr;
  last = nullptr;
  InputPathBuilder(out, first, input).Build();

  int result = 0;
  if ((closed == 1 || closed == -1) && input.GetCount() > 2) {
    const tagsu_dPOINT &head = input.GetHead(), &tail = input.GetTail();
    if (std::fabs(head.x - tail.x) < kRepeatedStart && std::fabs(head.y - tail.y) < kRepeatedStart &&
        !out.IsEmpty()) {
      if (out.GetTailPosition() == first) first = nullptr;
      out.RemoveTail();
      result = 1;
    }
  }
  last = out.GetTailPosition();
  return result;
}

}  // namespace kuv
