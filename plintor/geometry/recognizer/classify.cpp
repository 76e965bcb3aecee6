// The classification driver: prepares the record, makes the turn array and runs the detector steps in their fixed
// order. Order is priority: a later step only looks at points the earlier ones left, or at the codes it names.
#include <cstring>

#include "plintor/base/progress.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kClassifySteps = 27;

}  // namespace

int CStitchRecognizer::ClassifyPoints(tagCEED_POINT* points, int count, BYTE* buffer, int size) {
  int step = 0;
  auto tick = [&step] { SetProgressFraction(static_cast<std::uint64_t>(step++), kClassifySteps); };
  int result = 0;
  const int code = RunToExit(m_classifyExit, [&] {
    m_pPoints = points;
    m_nPoints = count;
    tick();
    SetClassifierDefaults();
    ClearPointMarks(points, count);
    AttachScratch(buffer, size, &m_classifyExit);
    if (count < m_nMinRun) {
      m_pSegments = reinterpret_cast<tagSTITCH_SEGMENT*>(buffer);
      m_nSegments = 0;
      return;
    }
    tick();
    m_pTurns = ComputeTurnAngles(points, count, m_nTurns);
    tick();
    m_pSegments = OpenSegmentList();
    m_nSegments = FindZigzagRuns();
    auto run = [&](int (CStitchRecognizer::*pass)()) {
      tick();
      m_nSegments = (this->*pass)();
    };
    run(&CStitchRecognizer::SplitZigzagRuns);
    run(&CStitchRecognizer::SplitIrregularStretches);
    run(&CStitchRecognizer::RepairZigzagBoundaries);
    run(&CStitchRecognizer::RefineRowRuns);
    run(&CStitchRecognizer::MarkStraightRowRuns);
    run(&CStitchRecognizer::FinishZigzagTypes);
    run(&CStitchRecognizer::FinishSegments);
    run(&CStitchRecognizer::FindSharpBridges);
    run(&CStitchRecognizer::FindCurveRuns);
    run(&CStitchRecognizer::FindSharpRuns);
    run(&CStitchRecognizer::FindSpikeChains);
    tick();
    SegmentsInOrder();  // a check only: its answer changes nothing
    run(&CStitchRecognizer::FindLineRuns);
    run(&CStitchRecognizer::ResolveSharedPoints);
    run(&CStitchRecognizer::DropShortCurls);
    tick();
    SegmentsInOrder();
    run(&CStitchRecognizer::JoinColumns);
    run(&CStitchRecognizer::SplitColumns);
    tick();
    MarkFillCorners();
    run(&CStitchRecognizer::FindTurningFills);
    run(&CStitchRecognizer::MeasureFillSpacing);
    run(&CStitchRecognizer::FindFillDirection);
    run(&CStitchRecognizer::FindFillEntryExit);
    auto* target = reinterpret_cast<tagSTITCH_SEGMENT*>(buffer);
    std::memmove(target, m_pSegments, static_cast<std::size_t>(m_nSegments) * sizeof(tagSTITCH_SEGMENT));
    m_pSegments = target;
    SetLowPtr(buffer + static_cast<std::ptrdiff_t>(m_nSegments) * static_cast<std::ptrdiff_t>(sizeof(tagSTITCH_SEGMENT)));
    tick();
    result = m_nSegments;
  });
  if (code != 0) {
    // The block ran out: no segments; m_nExitCode and m_szMessage tell why.
    m_pSegments = reinterpret_cast<tagSTITCH_SEGMENT*>(buffer);
    m_nSegments = 0;
    return 0;
  }
  return result;
}

}  // namespace plintor
