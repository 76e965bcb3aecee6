#include "kuv/geometry/columns/stitch_recognition.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/columns/stitch_end_rails.h"
#include "kuv/model/stitch_codes.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

constexpr int kColourChange = 3;     // internal function code of function-code byte 1
constexpr int kTrimKind = 4;         // internal kind code of stitch-kind byte 5
constexpr double kCoincident = 1e-6;
const double kCos30 = std::cos(0.5235987755982988);
constexpr int kShortestZigzagSteps = 6;  // a rejected step before this leaves the start undecided
constexpr int kZigzagStepsToEnd = 7;     // accepted steps that make a column reaching the block's end
constexpr int kLongStraightStretch = 9;  // more straight steps than this end the runs test
constexpr int kRunsForColumn = 3;        // matched runs that make a column of runs

bool IsJump(const tagSTITCH_PT& stitch) { return stitch.subCode == 1 || stitch.subCode == 3; }

// x, y, the six attribute bytes, the attribute word and the byte after it; the rest as in a new stitch.
tagSTITCH_PT PieceCopy(const tagSTITCH_PT& s) {
  tagSTITCH_PT copy;
  copy.x = s.x;
  copy.y = s.y;
  copy.role = s.role;
  copy.mark = s.mark;
  copy.funcCode = s.funcCode;
  copy.kind = s.kind;
  copy.subCode = s.subCode;
  copy.color = s.color;
  copy.formMask = s.formMask;
  copy.alternation = s.alternation;
  return copy;
}

tagsu_dPOINT WorkingPoint(const tagSTITCH_PT& s) {
  tagsu_dPOINT p;
  p.x = s.x;
  p.y = s.y;
  p.mark = kWorkingPointMark;
  return p;
}

tagsu_dPOINT PlainPoint(const tagsu_dPOINT& source) {
  tagsu_dPOINT p;
  p.x = source.x;
  p.y = source.y;
  return p;
}

double Length(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return PointDistance(a, b); }

// The cosine of the turn at P1 from P0 - P1 into P1 - P2 (negative when the needle turns back).
double TurnCosine(const tagsu_dPOINT& p0, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2) {
  return SegmentCosine(p0, p1, p1, p2);
}

// Distance of p from the line through a and b; from a when they coincide.
double DistanceFromLine(const tagsu_dPOINT& p, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  const double length = Length(a, b);
  if (length == 0) return Length(p, a);
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
}

// Appends the piece; on failure its lists are freed before the exception goes on.
void AppendPiece(TapeDataList& pieces, TAPE_DATA& piece) {
  try {
    pieces.AddTail(piece);
  } catch (...) {
    ReleaseTapeData(piece);
    throw;
  }
}

// Copies the block's stitches from the first unconsumed one up to the one at the piece's last point (the first at or
// after the point's index that lies on it), advancing the consumed counters.
void CopyPieceStitches(const tagSTITCH_PT* stitches, int stitchCount, const tagsu_dPOINT& lastPoint, int lastIndex,
                       int& consumedPoints, int& consumedStitches, StitchPointList& out) {
  for (int i = 0; i < stitchCount; ++i) {
    const tagSTITCH_PT& s = stitches[i];
    out.AddTail(PieceCopy(s));
    if (!IsJump(s)) ++consumedPoints;
    ++consumedStitches;
    if (i >= lastIndex && std::fabs(s.x - lastPoint.x) < kCoincident && std::fabs(s.y - lastPoint.y) < kCoincident)
      break;
  }
}

void AppendManualPiece(const tagsu_dPOINT* points, int count, int block, std::unique_ptr<StitchPointList> stitches,
                       TapeDataList& pieces) {
  auto pointList = std::make_unique<DesignPointList>();
  for (int i = 0; i < count; ++i) pointList->AddTail(PlainPoint(points[i]));
  TAPE_DATA piece;
  piece.kind = kTapeManual;
  piece.block = block;
  piece.points = pointList.release();
  piece.stitches = stitches.release();
  AppendPiece(pieces, piece);
}

// Average distance between consecutive points of an edge.
double AverageStep(const DesignPointList& edge) {
  if (edge.GetCount() < 2) return 0;
  double sum = 0;
  const tagsu_dPOINT* previous = nullptr;
  for (const tagsu_dPOINT& p : edge) {
    if (previous) sum += Length(*previous, p);
    previous = &p;
  }
  return sum / double(edge.GetCount() - 1);
}

// The distance between neighbouring crossings of a zigzag, measured at the column's middle.
double ZigzagSpacing(const tagsu_dPOINT* points, int count) {
  const int m = count / 2;
  double first = 0, second = 0;
  if (count % 4 == 0) {
    first = DistanceFromLine(points[m], points[m + 2], points[m + 3]);
    second = DistanceFromLine(points[m + 1], points[m + 2], points[m + 3]);
  } else {
    first = DistanceFromLine(points[m - 1], points[m + 1], points[m + 2]);
    second = DistanceFromLine(points[m], points[m + 1], points[m + 2]);
  }
  return std::max(first, second) / 10;
}

void AppendColumnPiece(tagsu_dPOINT* points, int count, int style, const tagSTITCH_PT* stitches, int stitchCount,
                       int& consumedPoints, int& consumedStitches, int block, TapeDataList& pieces) {
  DesignPointList edgeA, edgeB;
  if (style == kTapeZigzag) {
    for (int i = 0; i < count; ++i) (i % 2 == 0 ? edgeA : edgeB).AddTail(points[i]);
  } else {
    bool toA = true;
    for (int i = 0; i < count; ++i) {
      if (points[i].mark != kRunEndMark) continue;
      points[i].mark = kEdgePointMark;
      (toA ? edgeA : edgeB).AddTail(points[i]);
      toA = !toA;
    }
  }
  const double spacing =
      style == kTapeZigzag ? ZigzagSpacing(points, count) : std::max(AverageStep(edgeA), AverageStep(edgeB)) / 10;

  StitchPointList pieceStitches;
  CopyPieceStitches(stitches, stitchCount, points[count - 1], count - 1, consumedPoints, consumedStitches,
                    pieceStitches);

  DesignPointList railA, railB;
  std::vector<POSITION> nodes;
  FitRailCurves(edgeA, nodes, railA);
  FitRailCurves(edgeB, nodes, railB);
  PairRailPoints(edgeA, edgeB, railA, railB);
  FlattenShortRailCurves(railA, spacing);
  FlattenShortRailCurves(railB, spacing);

  TAPE_DATA piece = MakeColumnTapeData(railA, railB, block, std::move(pieceStitches), style, spacing);
  AppendPiece(pieces, piece);
}

// The runs test's bookkeeping of one forward run (indices relative to the start).
struct Run {
  int first = 0;
  int end = 0;
};

}  // namespace

double SegmentCosine(const tagsu_dPOINT& p0, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2, const tagsu_dPOINT& p3) {
  const double ux = p1.x - p0.x, uy = p1.y - p0.y;
  const double vx = p3.x - p2.x, vy = p3.y - p2.y;
  return (ux * vx + uy * vy) / (std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy));
}

int DetectZigzagColumn(std::span<const tagsu_dPOINT> points, int& start, int& end, int count) {
  const int s = start;
  if (s > count - 4) {
    end = count;
    return 1;
  }
  for (int i = 0; i < count - s; ++i) {
    if (i == count - s - 4) {  // the block's end is reached with every step accepted
      if (i < kZigzagStepsToEnd) {
        end = count;
        return 1;
      }
      if (s > 0) {
        end = s;
        return 1;
      }
      end = count - count % 2;
      return 0;
    }
    const tagsu_dPOINT &p0 = points[std::size_t(s + i)], &p1 = points[std::size_t(s + i + 1)],
                       &p2 = points[std::size_t(s + i + 2)], &p3 = points[std::size_t(s + i + 3)];
    const double r = Length(p0, p1), t = Length(p1, p2), q = Length(p2, p3);
    // Comparisons are written so that a zero-length stitch (NaN cosines) rejects the step.
    const bool accepted = std::max(r, t) <= 2 * std::min(r, t) && std::max(t, q) <= 2 * std::min(t, q) &&
                          SegmentCosine(p0, p1, p2, p3) > kCos30 && TurnCosine(p0, p1, p2) < 0;
    if (accepted) continue;
    if (i < kShortestZigzagSteps) return 2;
    if (s > 0) {
      end = s;
      return 1;
    }
    end = i % 2 == 0 ? i + 2 : i + 3;  // an even count: both edges get as many points
    return 0;
  }
  return 2;
}

int DetectRunColumn(int count, std::span<tagsu_dPOINT> points, int& start, int& end) {
  const int s = start;
  if (s >= count) return 2;
  if (count - s < 3) return 2;  // no triple to look at (the block conversion never asks this)
  const auto at = [&](int relative) -> tagsu_dPOINT& { return points[std::size_t(s + relative)]; };
  const auto mark = [&](int relative) { at(relative).mark = kRunEndMark; };

  int straightSteps = 0;
  bool open = false;     // between the two turns of a pair
  int runFirst = 0;      // first point of the current forward run
  int turn = 0;          // turn point of the latest first turn
  int previousTurn = 0;
  bool haveReference = false;
  Run reference;
  int matches = 0;
  Run earlyRuns[kRunsForColumn];  // the first reference run and the first two matched runs

  const auto closeColumn = [&](int columnEnd) {
    if (matches < kRunsForColumn) return 2;
    if (s > 0) {
      end = s;
      return 1;
    }
    end = columnEnd;
    return 0;
  };

  for (int j = 0; j < count - s; ++j) {
    if (j >= count - s - 3) {  // the last triple
      const double cosine = TurnCosine(at(j), at(j + 1), at(j + 2));
      if (matches >= kRunsForColumn && s == 0) {
        if (cosine > kCos30) {
          if (open) {
            end = turn + 1;
          } else {
            mark(runFirst);
            mark(count - 1);
            end = count;
          }
          return 0;
        }
        if (cosine < 0) {
          if (open) {
            mark(count - 2);
            mark(count - 1);
            end = count;
          } else {
            mark(runFirst);
            mark(count - 2);
            end = count - 1;
          }
          return 0;
        }
      }
      end = count - 1;
      return 1;
    }

    const double cosine = TurnCosine(at(j), at(j + 1), at(j + 2));
    if (cosine > kCos30) {
      ++straightSteps;
    } else if (straightSteps > kLongStraightStretch) {
      start = s + j;
      return 2;
    } else if (cosine < 0) {
      if (open) {  // the second turn of the pair: the next forward run starts after it
        runFirst = j + 1;
        open = false;
        straightSteps = 0;
        continue;
      }
      previousTurn = turn;
      turn = j + 1;
      open = true;
      const Run current{runFirst, j + 1};
      if (!haveReference) {
        haveReference = true;
        reference = current;
        earlyRuns[0] = current;
        straightSteps = 0;
        continue;
      }
      const tagsu_dPOINT &rf = at(reference.first), &re = at(reference.end);
      const tagsu_dPOINT &cf = at(current.first), &ce = at(current.end);
      const double referenceLength = Length(rf, re), currentLength = Length(cf, ce);
      const double runsCosine = SegmentCosine(rf, re, cf, ce);
      const bool matched = runsCosine > kCos30 && Length(rf, cf) < referenceLength / 2 &&
                           Length(re, ce) < currentLength / 2 &&
                           SegmentCosine(re, cf, rf, re) + runsCosine >= -kCoincident &&
                           std::max(referenceLength, currentLength) <= 2 * std::min(referenceLength, currentLength);
      if (!matched) return closeColumn(previousTurn + 1);
      reference = current;
      straightSteps = 0;
      ++matches;
      if (matches < kRunsForColumn) earlyRuns[matches] = current;
      if (matches == kRunsForColumn) {
        if (s != 0) {
          end = s;
          return 1;
        }
        for (const Run& run : earlyRuns) {
          mark(run.first);
          mark(run.end);
        }
      }
      if (matches >= kRunsForColumn) {
        mark(current.first);
        mark(current.end);
      }
    } else {  // a turn between 30 and 90 degrees
      if (SegmentCosine(at(j + 1), at(j + 2), at(j + 2), at(j + 3)) >= 0) {
        if (matches < kRunsForColumn) {
          start = s + j;
          return 2;
        }
        return closeColumn(turn + 1);
      }
      ++straightSteps;
    }
  }
  return 2;
}

TAPE_DATA MakeColumnTapeData(const DesignPointList& railA, const DesignPointList& railB, int block,
                             StitchPointList&& stitches, int style, double spacing) {
  if (railA.IsEmpty() || railB.IsEmpty()) throw CInvalidArgException();
  auto points = std::make_unique<DesignPointList>();
  auto groups = std::make_unique<GroupIndexList>();
  auto stitchList = std::make_unique<StitchPointList>(std::move(stitches));

  const auto appendRail = [&](const DesignPointList& rail) {
    tagGROUP_INFO group;
    for (const tagsu_dPOINT& p : rail) {
      const POSITION pos = points->AddTail(p);
      if (group.first == nullptr) group.first = pos;
      group.last = pos;
    }
    groups->AddTail(group);
  };
  appendRail(railA);
  appendRail(railB);

  TAPE_DATA piece;
  piece.kind = kTapeColumn;
  piece.block = block;
  piece.style = style;
  piece.spacing = spacing;
  piece.start = railA.GetHead();
  piece.end = railB.GetTail();
  piece.points = points.release();
  piece.groups = groups.release();
  piece.stitches = stitchList.release();
  return piece;
}

int ConvertStitchBlock(tagsu_dPOINT* points, int pointCount, int& consumedPoints, const tagSTITCH_PT* stitches,
                       int stitchCount, int& consumedStitches, int block, TapeDataList& pieces) {
  if (points == nullptr) return 1;
  if (pointCount < 4) return 2;
  const std::span<tagsu_dPOINT> all(points, std::size_t(pointCount));

  int start = 0, end = 0, result = 2, style = kTapeZigzag;
  for (;;) {
    result = DetectZigzagColumn(all, start, end, pointCount);
    if (result != 2) {
      style = kTapeZigzag;
      break;
    }
    result = DetectRunColumn(pointCount, all, start, end);
    if (result != 2) {
      style = kTapeBackAndForthRuns;
      break;
    }
    ++start;
  }

  if (result == 1) {
    auto pieceStitches = std::make_unique<StitchPointList>();
    CopyPieceStitches(stitches, stitchCount, points[end - 1], end - 1, consumedPoints, consumedStitches,
                      *pieceStitches);
    AppendManualPiece(points, end, block, std::move(pieceStitches), pieces);
  } else {
    AppendColumnPiece(points, end, style, stitches, stitchCount, consumedPoints, consumedStitches, block, pieces);
  }
  return 0;
}

int StitchListToTapeData(const StitchPointList& stitches, TapeDataList& pieces) {
  const INT_PTR total = stitches.GetCount();
  if (total < 3) return 0;
  // Allocated once and re-used from index 0 by every block.
  std::vector<tagsu_dPOINT> points(std::size_t(total) + 1);
  std::vector<tagSTITCH_PT> blockStitches(std::size_t(total) + 1);
  int w = 0, u = 0, c = 0, v = 0, block = -1;

  // A stitch that carries a code becomes a working point only where it stands apart from both neighbours.
  const auto appendIfApart = [&](const tagSTITCH_PT& stitch, const tagSTITCH_PT* previous,
                                 const tagSTITCH_PT* next) {
    const tagSTITCH_PT& before = previous ? *previous : stitch;
    const tagSTITCH_PT& after = next ? *next : stitch;
    if (PointDistance(stitch, before) > kCoincident && PointDistance(stitch, after) > kCoincident)
      points[std::size_t(w++)] = WorkingPoint(stitch);
  };

  const auto convertBlock = [&] {
    for (;;) {
      // A piece may count more stitches as points than the block has points (coded stitches that stood on a
      // neighbour); the rest of the block then starts empty.
      u = std::min(u, w);
      v = std::min(v, c);
      const int result = ConvertStitchBlock(points.data() + u, w - u, u, blockStitches.data() + v, c - v, v, block,
                                            pieces);
      if (result == 0 && u + 3 <= w) continue;
      if (result == 0) {
        StitchPointList& last = *pieces.GetTail().stitches;
        for (int i = v; i < c; ++i) last.AddTail(PieceCopy(blockStitches[std::size_t(i)]));
      } else if (result == 2) {
        auto rest = std::make_unique<StitchPointList>();
        for (int i = v; i < c; ++i) rest->AddTail(PieceCopy(blockStitches[std::size_t(i)]));
        AppendManualPiece(points.data() + u, w - u, block, std::move(rest), pieces);
      }
      u = v = w = c = 0;
      return;
    }
  };

  const tagSTITCH_PT* previous = nullptr;
  POSITION pos = stitches.GetHeadPosition();
  while (pos != nullptr) {
    const tagSTITCH_PT& stitch = stitches.GetNext(pos);
    const tagSTITCH_PT* next = pos != nullptr ? &stitches.GetAt(pos) : nullptr;
    const bool last = pos == nullptr;
    const int function = GetStitchFuncCode(&stitch);

    if (function != kColourChange) blockStitches[std::size_t(c++)] = PieceCopy(stitch);
    if (!last && function != kColourChange) {
      if (IsJump(stitch)) {
        // no working point
      } else if (function == -1 && GetStitchKindCode(&stitch) != kTrimKind) {
        points[std::size_t(w++)] = WorkingPoint(stitch);
      } else {
        appendIfApart(stitch, previous, next);
      }
    } else {
      ++block;
      convertBlock();
      blockStitches[std::size_t(c++)] = PieceCopy(stitch);
      appendIfApart(stitch, previous, next);
    }
    previous = &stitch;
  }
  return 0;
}

}  // namespace kuv
