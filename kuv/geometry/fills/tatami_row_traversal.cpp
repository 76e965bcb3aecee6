#include "kuv/geometry/fills/tatami_row_traversal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kuv/geometry/points/point_records.h"

namespace kuv {

namespace {

using Row = tagTatamiQuLine;

bool SameContourPair(const Row& a, const Row& b) {
  return a.startContour == b.startContour && a.endContour == b.endContour;
}
bool SingleContour(const Row& a) { return a.startContour == a.endContour; }
bool SameStartAnchors(const Row& a, const Row& b) {
  return a.startAnchorBefore == b.startAnchorBefore && a.startAnchorAfter == b.startAnchorAfter;
}
bool SameEndAnchors(const Row& a, const Row& b) {
  return a.endAnchorBefore == b.endAnchorBefore && a.endAnchorAfter == b.endAnchorAfter;
}
bool SameAnchors(const Row& a, const Row& b) { return SameStartAnchors(a, b) && SameEndAnchors(a, b); }
// a's start anchors are b's end anchors.
bool StartOnEnd(const Row& a, const Row& b) {
  return a.startAnchorBefore == b.endAnchorBefore && a.startAnchorAfter == b.endAnchorAfter;
}
bool CrossedAnchors(const Row& a, const Row& b) { return StartOnEnd(a, b) && StartOnEnd(b, a); }
bool SameStartEdge(const Row& a, const Row& b) {
  return a.startEdgeFrom == b.startEdgeFrom && a.startEdgeTo == b.startEdgeTo;
}
bool SameEndEdge(const Row& a, const Row& b) { return a.endEdgeFrom == b.endEdgeFrom && a.endEdgeTo == b.endEdgeTo; }
bool SharesAnchorPair(const Row& a, const Row& b) {
  return SameStartAnchors(a, b) || SameEndAnchors(a, b) || StartOnEnd(a, b) || StartOnEnd(b, a);
}
// Start anchors shared, end anchors both different (or the same with start and end exchanged).
bool SharesOnlyStart(const Row& x, const Row& k) {
  return SameStartAnchors(x, k) && x.endAnchorBefore != k.endAnchorBefore && x.endAnchorAfter != k.endAnchorAfter;
}
bool SharesOnlyEnd(const Row& x, const Row& k) {
  return SameEndAnchors(x, k) && x.startAnchorBefore != k.startAnchorBefore &&
         x.startAnchorAfter != k.startAnchorAfter;
}
bool AnyOf(int value, int a, int b) { return value == a || value == b; }

double SquaredDistance(const tagxypoint& p, const tagSTITCH_PT& s) {
  const double dx = s.x - p.x, dy = s.y - p.y;
  return dx * dx + dy * dy;
}

tagSTITCH_PT ConnectorAt(double x, double y) {
  tagSTITCH_PT stitch;
  stitch.x = x;
  stitch.y = y;
  return stitch;
}

// Rows with their indices in the sequence.
struct Candidates {
  std::vector<Row*> rows;
  std::vector<int> indices;
  void Add(Row* row, int index) {
    rows.push_back(row);
    indices.push_back(index);
  }
  std::size_t size() const { return rows.size(); }
  bool empty() const { return rows.empty(); }
  void clear() {
    rows.clear();
    indices.clear();
  }
};

class Walk {
 public:
  explicit Walk(TatamiTraceState& state) : s(state) {}

  int Trace(int depth, int index, BYTE continuing, BYTE joined, BYTE mode, int mark);

 private:
  TatamiTraceState& s;

  int Count() const { return int(s.rows.size()); }
  Row* At(int i) const { return s.rows[std::size_t(i)]; }
  bool Open(int i) const { return At(i) != nullptr && !At(i)->visited; }
  int FirstOpen() const {
    for (int i = 0; i < Count(); ++i) {
      if (Open(i)) return i;
    }
    return -1;
  }
  // Open rows on the line, from index `from` on.
  int CountOpenOnLine(int line, int from = 0) const {
    int n = 0;
    for (int i = from; i < Count(); ++i) n += Open(i) && At(i)->row == line;
    return n;
  }
  template <class Pred>
  Candidates Collect(Pred pred) const {
    Candidates found;
    for (int i = 0; i < Count(); ++i) {
      if (Open(i) && pred(*At(i), i)) found.Add(At(i), i);
    }
    return found;
  }
  template <class Pred>
  int FindOpen(Pred pred, int from = 0) const {
    for (int i = from; i < Count(); ++i) {
      if (Open(i) && pred(*At(i), i)) return i;
    }
    return -1;
  }
  void Sort(Candidates& c) const { SortTatamiQuLinesByEndDistance(s.lastPoint, c.rows, c.indices); }
  int Visit(int depth, int index, BYTE continuing, BYTE joined, BYTE mode, int mark) {
    return Trace(depth + 1, index, continuing, joined, mode, mark);
  }
  void Emit(Row& row, int index, bool nearerEnd) { EmitTatamiQuLine(s, row, index, nearerEnd ? 1 : 0); }
  bool LastRowOnLine(int line) const { return s.lastRow != nullptr && s.lastRow->row == line; }

  void ConnectSinceMark(int mark, const Row& k);
  void AppendMidpoint(const Row& row) {
    const tagxypoint m = GetTatamiQuLineMidpoint(row);
    s.stitches->AddTail(ConnectorAt(m.x, m.y));
    s.lastPoint = m;
  }

  Candidates RunAlongLines(const Row& k, int kIndex, bool continuing) const;
  Candidates RunAcrossContours(const Row& k, int kIndex) const;
  void UniqueContinuation(const Row& k, Candidates& run) const;
  bool LeadsToSameRow(const Row& k, const Row& r0) const;
  void EmitContinuingRun(Row& k, int kIndex, Candidates& run, BYTE mode, int mark);
};

Candidates Walk::RunAlongLines(const Row& k, int kIndex, bool continuing) const {
  Candidates run;
  const Row* p = &k;
  const Row* q = nullptr;
  for (int i = 0; i < Count(); ++i) {
    if (!Open(i) || (i == kIndex && !continuing)) continue;
    Row& x = *At(i);
    if (x.row == k.row - 1) {
      if (SameStartAnchors(x, k) && x.endAnchorBefore != k.endAnchorBefore && k.endAnchorAfter == s.vertexCount &&
          x.endAnchorBefore == 1) {
        run.Add(&x, i);
        q = p = &x;
        continue;
      }
      if (StartOnEnd(x, k) && x.endAnchorAfter == s.vertexCount) {
        run.Add(&x, i);
        q = p = &x;
        continue;
      }
    }
    if (SameAnchors(x, *p) || CrossedAnchors(x, *p)) {
      run.Add(&x, i);
      q = &x;
      continue;
    }
    if ((SameStartAnchors(x, *p) && x.endAnchorBefore == p->endAnchorAfter) ||
        (SameEndAnchors(x, *p) && x.startAnchorBefore == p->startAnchorAfter)) {
      if (x.row != (q != nullptr ? q->row : p->row) - 1) break;
      run.Add(&x, i);
      q = &x;
      continue;
    }
    if (q != nullptr) {
      if (!continuing) {
        if (x.row != q->row) break;
        continue;
      }
      if (SingleContour(x) && (SharesOnlyStart(x, *q) || SharesOnlyEnd(x, *q)) && x.row == q->row - 1 &&
          CountOpenOnLine(q->row + 1) == 1) {
        run.Add(&x, i);
        q = &x;
      }
    }
  }
  return run;
}

Candidates Walk::RunAcrossContours(const Row& k, int kIndex) const {
  Candidates run;
  const Row* p = &k;
  for (int i = 0; i < Count(); ++i) {
    if (!Open(i) || i == kIndex) continue;
    Row& x = *At(i);
    if (!SameContourPair(x, k)) continue;
    bool joins = SameStartAnchors(x, *p) || SameEndAnchors(x, *p) || x.startAnchorAfter == p->startAnchorBefore ||
                 x.endAnchorAfter == p->endAnchorBefore;
    if (!joins && x.endAnchorBefore == p->endAnchorAfter && !run.empty()) {
      const int lastLine = run.rows.back()->row;
      if (x.row == lastLine - 1) {
        const Candidates before =
            Collect([&](const Row& r, int) { return SameContourPair(r, k) && r.row == lastLine + 1; });
        joins = before.size() == 1;
      }
    }
    if (joins) {
      run.Add(&x, i);
      p = &x;
    }
  }
  return run;
}

void Walk::UniqueContinuation(const Row& k, Candidates& run) const {
  for (int i = 0; i < Count(); ++i) {
    if (!Open(i)) continue;
    Row& x = *At(i);
    if (!SingleContour(x) || x.row != k.row - 1) continue;
    const bool startsElsewhere = x.startAnchorBefore != k.startAnchorBefore &&
                                 x.startAnchorAfter != k.startAnchorAfter && x.endAnchorBefore == k.endAnchorAfter;
    if (!SharesOnlyStart(x, k) && !SharesOnlyEnd(x, k) && !startsElsewhere) continue;
    const int qIndex = FindOpen([&](const Row& q, int) {
      if (&q == &k || &q == &x || q.row != k.row) return false;
      return (SameStartAnchors(q, x) &&
              (q.endAnchorAfter == k.startAnchorBefore || std::abs(q.endAnchorBefore - k.startAnchorAfter) <= 1)) ||
             (SameEndAnchors(q, x) && q.startAnchorAfter == k.endAnchorBefore);
    });
    if (qIndex >= 0 && CountOpenOnLine(k.row + 1, qIndex) == 1) run.Add(&x, i);
  }
}

// Another open row on K's line that touches K so that it also leads to the run's one row.
bool Walk::LeadsToSameRow(const Row& k, const Row& r0) const {
  return FindOpen([&](const Row& x, int) {
           if (&x == &k || x.row != k.row) return false;
           return (x.endAnchorAfter == k.startAnchorBefore &&
                   (x.startAnchorBefore == r0.startAnchorAfter || SameStartAnchors(x, r0))) ||
                  (x.endAnchorAfter == k.startAnchorAfter && SameStartAnchors(x, r0));
         }) >= 0;
}

void Walk::ConnectSinceMark(int mark, const Row& k) {
  int from = -1;
  for (int i = 0; i < Count(); ++i) {
    const int order = s.emissionOrder[std::size_t(i)];
    if (At(i) != nullptr && order > mark && order <= s.emitted && At(i)->row == k.row) {
      from = order;
      break;
    }
  }
  if (from < 0) return;
  std::vector<std::pair<int, const Row*>> collected;
  for (int i = 0; i < Count(); ++i) {
    int& order = s.emissionOrder[std::size_t(i)];
    if (At(i) != nullptr && order >= from) {
      collected.emplace_back(order, At(i));
      order = -1;
    }
  }
  std::sort(collected.begin(), collected.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t j = collected.size(); j-- > 1;) {
    AppendBoxCentreStitch(*collected[j].second, collected[j - 1].second, s.lastPoint, *s.stitches);
  }
}

void Walk::EmitContinuingRun(Row& k, int kIndex, Candidates& run, BYTE mode, int mark) {
  ++s.blockCounter;
  k.block = s.blockCounter;
  for (Row* r : run.rows) r->block = s.blockCounter;
  const bool kInRun = std::find(run.rows.begin(), run.rows.end(), &k) != run.rows.end();
  if (run.rows.front()->row <= k.row) {
    if (mode == 4 && mark != -1) ConnectSinceMark(mark, k);
    Emit(k, kIndex, true);
    for (std::size_t j = 0; j < run.size(); ++j) {
      if (run.rows[j] != &k) Emit(*run.rows[j], run.indices[j], false);
    }
    return;
  }
  const Row* last = s.lastRow;
  if (last != nullptr && (last->row == k.row || last->row == run.rows.back()->row)) {
    std::size_t from = run.size() - 1;
    for (std::size_t j = 0; j < run.size(); ++j) {
      const Row& r = *run.rows[j];
      if (r.row == last->row + 1 && (SameStartAnchors(r, *last) || SameEndAnchors(r, *last))) {
        from = j;
        break;
      }
    }
    AppendNearestMidStitch(*run.rows[from], *s.stitches, s.lastPoint);
    for (std::size_t j = from + 1; j-- > 0;) AppendMidpoint(*run.rows[j]);
  }
  if (mode == 3 || mode == 4) {
    for (std::size_t j = run.size(); j-- > 0;) AppendMidpoint(*run.rows[j]);
  }
  for (std::size_t j = 0; j < run.size(); ++j) Emit(*run.rows[j], run.indices[j], false);
  if (!kInRun) Emit(k, kIndex, true);
}

int Walk::Trace(int depth, int index, BYTE continuing, BYTE joined, BYTE mode, int mark) {
  bool carry = false;
  // Every pass of the loop emits its current row, so the loop never runs more often than there are rows.
  for (int passes = 0; passes <= Count(); ++passes) {
    if (depth > Count() || index < 0 || index >= Count() || !Open(index)) return 0;
    Row* kRow = At(index);
    int kIndex = index;

    if (s.emitted + 1 == Count()) {
      AssignTatamiQuBlock(s.lastRow, s.blockCounter, *kRow, 0);
      Emit(*kRow, kIndex, true);
      return 1;
    }

    Candidates run;
    if (mode == 1 || mode == 5) {
      Row& k = *kRow;
      Candidates above = Collect([&](const Row& x, int) {
        return x.row == k.row + 1 && (SameStartAnchors(x, k) || SameEndAnchors(x, k));
      });
      if (above.size() >= 2) {
        if (k.block == -1) AssignTatamiQuBlock(s.lastRow, s.blockCounter, k, 0);
        Emit(k, kIndex, true);
        Sort(above);
        for (int i : above.indices) Visit(depth, i, 1, 1, 0, -1);
        return 1;
      }
      run = Collect([&](const Row& x, int i) { return i != kIndex && SameContourPair(x, k); });
    } else {
      Row& k = *kRow;
      if (!continuing || !SingleContour(k)) {
        Candidates split;
        for (int i = 0; i < Count(); ++i) {
          if (!Open(i)) continue;
          const Row& x = *At(i);
          if (x.row != k.row + 1 || SameContourPair(x, k)) continue;
          bool take = SameStartEdge(x, k) || SameEndEdge(x, k);
          for (std::size_t j = 0; j < split.size() && !take; ++j) {
            take = x.startContour == split.rows[j]->startContour || x.endContour == split.rows[j]->endContour;
          }
          if (take) split.Add(At(i), i);
        }
        if (split.size() >= 2) {
          if (k.block == -1) AssignTatamiQuBlock(s.lastRow, s.blockCounter, k, 0);
          Emit(k, kIndex, true);
          if (SingleContour(k)) {
            Sort(split);
            int nextMark = s.emitted;
            Visit(depth, split.indices[0], 0, 0, 5, -1);
            for (std::size_t j = 1; j < split.size(); ++j) {
              Visit(depth, split.indices[j], 0, 0, 1, nextMark);
              nextMark = s.emitted;
            }
          }
          const int next = FirstOpen();
          if (next < 0) return 1;
          index = next;
          continuing = 0;
          joined = 0;
          carry = false;
          continue;
        }
      } else {
        Candidates above = Collect([&](const Row& x, int) {
          const bool onEdges = x.startAnchorBefore == k.startEdgeFrom && x.startAnchorAfter == k.startEdgeTo &&
                               x.endAnchorBefore == k.endEdgeFrom && x.endAnchorAfter == k.endEdgeTo;
          return x.row == k.row + 1 && SingleContour(x) && x.startContour == k.endContour && !onEdges &&
                 (SameStartEdge(x, k) || SameEndEdge(x, k));
        });
        if (!above.empty()) {
          Sort(above);
          for (int i : above.indices) Visit(depth, i, 1, 0, 0, -1);
          return 1;
        }
      }
      run = SingleContour(k) || !continuing ? RunAlongLines(k, kIndex, continuing) : RunAcrossContours(k, kIndex);
      if (run.empty() && !carry && !continuing) UniqueContinuation(k, run);
    }

    Row& k = *kRow;
    if (!run.empty() && continuing) {
      EmitContinuingRun(k, kIndex, run, mode, mark);
      return 1;
    }
    if (!run.empty() && run.size() == 1 && LeadsToSameRow(k, *run.rows[0])) run.clear();
    if (!run.empty()) {
      if (carry) {
        k.block = s.lastRow != nullptr ? s.lastRow->block : k.block;
      } else if (run.size() == 1) {
        AssignTatamiQuBlock(s.lastRow, s.blockCounter, k, 0);
      }
      Emit(k, kIndex, true);
      if (run.size() == 1) {
        if (k.block == -1) {
          k.block = ++s.blockCounter;
        } else if (!carry) {
          ++s.blockCounter;  // a number nobody takes
        }
      } else {
        if (k.block == -1) k.block = ++s.blockCounter;
        if (mode == 1 && mark != -1) ConnectSinceMark(mark, k);
        const bool holdLast = mode != 1 && mode != 5;
        const std::size_t emitCount = holdLast ? run.size() - 1 : run.size();
        if (holdLast) run.rows.back()->block = k.block;
        for (std::size_t j = 0; j < emitCount; ++j) {
          run.rows[j]->block = k.block;
          Emit(*run.rows[j], run.indices[j], false);
        }
      }
      if (mode == 1 || mode == 5) return 1;
      index = run.indices.back();
      continuing = 0;
      carry = run.size() <= 2;
      continue;
    }

    // K as a single row.
    if (mode == 1 || mode == 5 || continuing) {
      if (mode == 1 && !continuing && mark != -1) ConnectSinceMark(mark, k);
      AssignTatamiQuBlock(s.lastRow, s.blockCounter, k, carry ? 1 : 0);
      Emit(k, kIndex, true);
      return 1;
    }

    int startSide = -1, endSide = -1;
    if (mode != 2) {
      startSide = FindOpen([&](const Row& x, int i) {
        return i != kIndex && x.row == k.row &&
               (AnyOf(x.endAnchorBefore, k.startAnchorBefore, k.startAnchorAfter) ||
                AnyOf(x.endAnchorAfter, k.startAnchorBefore, k.startAnchorAfter));
      });
      endSide = FindOpen([&](const Row& x, int i) {
        return i != kIndex && x.row == k.row &&
               (AnyOf(x.startAnchorBefore, k.endAnchorBefore, k.endAnchorAfter) ||
                AnyOf(x.startAnchorAfter, k.endAnchorBefore, k.endAnchorAfter));
      });
    }
    const bool othersOnLine = FindOpen([&](const Row& x, int i) { return i != kIndex && x.row == k.row; }) >= 0;
    if (mode == 0 && startSide < 0 && endSide < 0 && !othersOnLine && SingleContour(k)) {
      const Candidates below = Collect([&](const Row& x, int) {
        return x.row == k.row - 1 && SingleContour(x) && (SameStartAnchors(x, k) || SameEndAnchors(x, k));
      });
      if (below.size() >= 2) {
        AssignTatamiQuBlock(s.lastRow, s.blockCounter, k, carry ? 1 : 0);
        Emit(k, kIndex, true);
        index = below.indices[0];
        continuing = 0;
        carry = false;
        continue;
      }
    }
    if (SingleContour(k) && startSide < 0 && endSide < 0 && othersOnLine) {
      for (int i = 0; i < Count(); ++i) {
        if (!Open(i) || At(i)->row != k.row + 1) continue;
        const Row& x = *At(i);
        const auto onKLine = [&](auto&& pred) {
          return FindOpen([&](const Row& y, int j) { return j != kIndex && y.row == k.row && pred(y); });
        };
        if (SameStartAnchors(x, k)) {
          const int found = onKLine([&](const Row& y) { return SameEndAnchors(y, x); });
          if (found >= 0) {
            endSide = found;
            break;
          }
        }
        if (SameEndAnchors(x, k)) {
          const int found = onKLine([&](const Row& y) { return SameStartAnchors(y, x); });
          if (found >= 0) {
            startSide = found;
            break;
          }
        }
      }
    }

    AssignTatamiQuBlock(s.lastRow, s.blockCounter, k, 0);
    Emit(k, kIndex, false);
    Row* kk = &k;
    if ((startSide >= 0) != (endSide >= 0)) {
      Visit(depth, startSide >= 0 ? startSide : endSide, 1, 1, 0, -1);
      if (LastRowOnLine(kk->row)) kk = s.lastRow;
    }
    if (joined) return 1;

    bool skipSharedSearch = false;
    if (SingleContour(*kk)) {
      const Row* l = s.lastRow;
      if (l != nullptr && SingleContour(*l) && l->startContour == kk->startContour) {
        Candidates above;
        for (int i = 0; i < Count(); ++i) {
          if (!Open(i) || At(i)->row != l->row + 1) continue;
          const Row& x = *At(i);
          bool take = SharesAnchorPair(x, *l);
          if (!take && SingleContour(x)) {
            for (const Row* y : above.rows) take = take || y->startContour == l->startContour ||
                                                   y->endContour == l->endContour;
          }
          if (take) above.Add(At(i), i);
        }
        if (above.size() >= 2) {
          Sort(above);
          int previousBefore = s.emitted;
          Visit(depth, above.indices[0], 1, 0, 3, -1);
          for (std::size_t j = 1; j < above.size(); ++j) {
            const int before = s.emitted;
            Visit(depth, above.indices[j], 1, 0, 4, previousBefore);
            previousBefore = before;
          }
          const Row* newLast = s.lastRow;
          const int next = newLast == nullptr ? -1 : FindOpen([&](const Row& x, int) {
            return x.row == newLast->row + 1 && (SameStartAnchors(x, *newLast) || SameEndAnchors(x, *newLast));
          });
          if (next >= 0) {
            index = next;
            continuing = 0;
            joined = 0;
            carry = false;
            continue;
          }
          skipSharedSearch = true;
        }
      }
      if (!skipSharedSearch) {
        const int xIndex = FindOpen([&](const Row& x, int) { return SharesAnchorPair(x, *kk); });
        if (xIndex >= 0) {
          const Row& x = *At(xIndex);
          const auto touchesK = [&](const Row& y) { return SameStartAnchors(y, *kk) || SameEndAnchors(y, *kk); };
          if (SingleContour(x)) {
            Candidates group;
            group.Add(At(xIndex), xIndex);
            for (int i = xIndex + 1; i < Count(); ++i) {
              if (Open(i) && At(i)->row == x.row && touchesK(*At(i))) group.Add(At(i), i);
            }
            if (group.size() == 1) {
              Visit(depth, xIndex, 0, 0, 0, -1);
            } else {
              Sort(group);
              for (int i : group.indices) Visit(depth, i, 0, 0, 2, -1);
            }
          } else {
            std::vector<int> later;
            for (int i = xIndex + 1; i < Count(); ++i) {
              if (Open(i) && touchesK(*At(i))) later.push_back(i);
            }
            Visit(depth, xIndex, 0, 0, later.empty() ? 0 : 1, -1);
            for (int i : later) Visit(depth, i, 0, 0, 1, -1);
          }
        }
      }
    } else {
      const int next = FindOpen([&](const Row& x, int) { return SameStartAnchors(x, *kk) || SameEndAnchors(x, *kk); });
      if (next >= 0) {
        index = next;
        continuing = 0;
        joined = 0;
        carry = false;
        continue;
      }
      const int above = FindOpen([&](const Row& x, int) { return x.row == kk->row + 1 && SameContourPair(x, *kk); });
      if (above >= 0) Visit(depth, above, 0, 0, 0, -1);
    }

    if (LastRowOnLine(kk->row)) {
      for (int i = 0; i < Count(); ++i) {
        if (!Open(i) || At(i)->row != kk->row) continue;
        const Row& x = *At(i);
        if (!AnyOf(kk->startAnchorBefore, x.endAnchorBefore, x.endAnchorAfter) &&
            !AnyOf(kk->endAnchorBefore, x.startAnchorBefore, x.startAnchorAfter)) {
          continue;
        }
        Visit(depth, i, 1, 0, 0, -1);
        // Start again only after a row was taken, so that the scan always ends.
        if (At(i)->visited && LastRowOnLine(kk->row)) {
          kk = s.lastRow;
          i = -1;
        }
      }
    }

    const int next = FirstOpen();
    if (next < 0) return 1;
    index = next;
    continuing = 0;
    joined = 0;
    carry = false;
  }
  return 1;
}

}  // namespace

TatamiTraceState::TatamiTraceState(std::span<tagTatamiQuLine* const> rowSequence, int vertexCount,
                                   StitchPointList& workList)
    : vertexCount(vertexCount), emissionOrder(rowSequence.size(), -1), rows(rowSequence), stitches(&workList) {}

int TraceTatamiQuLines(TatamiTraceState& state, int depth, int rowIndex, BYTE continuing, BYTE joined, BYTE mode,
                       int mark) {
  return Walk(state).Trace(depth, rowIndex, continuing, joined, mode, mark);
}

int EmitTatamiQuLine(TatamiTraceState& state, tagTatamiQuLine& row, int rowIndex, BYTE nearerEnd) {
  state.lastRowFirst.reset();
  ++state.emitted;
  state.lastRow = &row;
  state.lastRowIndex = rowIndex;
  if (rowIndex >= 0 && std::size_t(rowIndex) < state.emissionOrder.size()) {
    state.emissionOrder[std::size_t(rowIndex)] = state.emitted;
  }
  if (nearerEnd && state.lastPoint) {
    const double toFirst = SquaredDistance(*state.lastPoint, row.stitches.GetHead());
    const double toLast = SquaredDistance(*state.lastPoint, row.stitches.GetTail());
    if (state.direction == 1 && toFirst > toLast) {
      state.direction = 0;
    } else if (state.direction == 0 && toFirst < toLast) {
      state.direction = 1;
    }
  }
  if (row.stitches.IsEmpty()) return 0;
  if (state.direction == 1) {
    for (const tagSTITCH_PT& stitch : row.stitches) state.stitches->AddTail(stitch);
    state.lastRowFirst = row.stitches.GetHead();
    state.lastPoint = tagxypoint{row.stitches.GetTail().x, row.stitches.GetTail().y};
  } else {
    for (POSITION pos = row.stitches.GetTailPosition(); pos != nullptr;) {
      state.stitches->AddTail(row.stitches.GetPrev(pos));
    }
    state.lastRowFirst = row.stitches.GetTail();
    state.lastPoint = tagxypoint{row.stitches.GetHead().x, row.stitches.GetHead().y};
  }
  state.direction = state.direction == 1 ? 0 : 1;
  row.visited = 1;
  return 1;
}

void AssignTatamiQuBlock(const tagTatamiQuLine* lastRow, SHORT& counter, tagTatamiQuLine& row, BYTE loose) {
  if (lastRow != nullptr && SameContourPair(*lastRow, row)) {
    const bool strictMatch = SameAnchors(*lastRow, row) || CrossedAnchors(*lastRow, row) ||
                             (lastRow->startAnchorBefore == row.startAnchorAfter && SameEndAnchors(*lastRow, row));
    if (loose || strictMatch) {
      row.block = lastRow->block;
      return;
    }
  }
  ++counter;
  row.block = counter;
}

tagxypoint GetTatamiQuLineMidpoint(const tagTatamiQuLine& row) {
  const tagSTITCH_PT& first = row.stitches.GetHead();
  const tagSTITCH_PT& last = row.stitches.GetTail();
  return tagxypoint{MidValue(first.x, last.x), MidValue(first.y, last.y)};
}

void AppendBoxCentreStitch(const tagTatamiQuLine& first, const tagTatamiQuLine* second,
                           std::optional<tagxypoint>& lastPoint, StitchPointList& stitches) {
  double minX = std::numeric_limits<double>::infinity(), minY = minX;
  double maxX = -minX, maxY = -minX;
  bool any = false;
  for (const tagTatamiQuLine* row : {&first, second}) {
    if (row == nullptr) continue;
    for (const tagSTITCH_PT& p : row->stitches) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
      any = true;
    }
  }
  if (!any) return;
  const tagxypoint centre{(minX + maxX) / 2, (minY + maxY) / 2};
  stitches.AddTail(ConnectorAt(centre.x, centre.y));
  lastPoint = centre;
}

void AppendNearestMidStitch(const tagTatamiQuLine& row, StitchPointList& stitches,
                            std::optional<tagxypoint>& lastPoint) {
  if (row.stitches.IsEmpty() || !lastPoint) return;
  const tagSTITCH_PT* nearest = nullptr;
  double best = 0;
  for (const tagSTITCH_PT& p : row.stitches) {
    const double d = SquaredDistance(*lastPoint, p);
    if (nearest == nullptr || d < best) {
      nearest = &p;
      best = d;
    }
  }
  const tagxypoint middle{MidValue(lastPoint->x, nearest->x), MidValue(lastPoint->y, nearest->y)};
  stitches.AddTail(ConnectorAt(middle.x, middle.y));
  lastPoint = middle;
}

void SortTatamiQuLinesByEndDistance(const std::optional<tagxypoint>& lastPoint, std::vector<tagTatamiQuLine*>& rows,
                                    std::vector<int>& indices) {
  if (!lastPoint) return;
  struct Keyed {
    double distance;
    tagTatamiQuLine* row;
    int index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DesignPointList& path = rows[i]->path;
    const tagsu_dPOINT& head = path.GetHead();
    const tagsu_dPOINT& tail = path.GetTail();
    const double d = std::min(GetDistance(lastPoint->x, lastPoint->y, head.x, head.y),
                              GetDistance(lastPoint->x, lastPoint->y, tail.x, tail.y));
    keyed.push_back({d, rows[i], i < indices.size() ? indices[i] : -1});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.distance < b.distance; });
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    rows[i] = keyed[i].row;
    if (i < indices.size()) indices[i] = keyed[i].index;
  }
}

}  // namespace kuv
