// Chains across the rows: every row point starts as a chain of its own, and a chain grows by taking the leftmost
// chain that starts within reach in a later row. When most chains run across three rows or more they are handed
// to the builder; otherwise the rows only give the default row pattern.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plintor/base/numeric.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr double kLongChainShare = 0.7;  // chains of 3 nodes or more, above which the chains are used
constexpr int kShortestLength = 6;       // a fallback stitch length up to this is replaced
constexpr int kFallbackLength = 30;

}  // namespace

// ---- Chain list primitives ----

tagROW_CHAIN_NODE* CStitchRecognizer::NewChainNode(int index) { return new tagROW_CHAIN_NODE{index, nullptr, nullptr}; }

tagROW_CHAIN* CStitchRecognizer::NewChain(tagROW_CHAIN_NODE* node) { return new tagROW_CHAIN{node, node, 1}; }

void CStitchRecognizer::AppendChainNode(tagROW_CHAIN* chain, tagROW_CHAIN_NODE* node) {
  node->pNext = nullptr;
  node->pPrev = chain->pLast;
  if (chain->pLast) {
    chain->pLast->pNext = node;
  } else {
    chain->pFirst = node;
  }
  chain->pLast = node;
  ++chain->nCount;
}

void CStitchRecognizer::MergeChains(tagROW_CHAIN* target, tagROW_CHAIN* source) {
  if (source->pFirst) {
    if (target->pLast) {
      target->pLast->pNext = source->pFirst;
      source->pFirst->pPrev = target->pLast;
    } else {
      target->pFirst = source->pFirst;
    }
    target->pLast = source->pLast;
  }
  target->nCount += source->nCount;
  delete source;
}

tagROW_CHAIN_NODE* CStitchRecognizer::PopChainTail(tagROW_CHAIN* chain) {
  tagROW_CHAIN_NODE* node = chain->pLast;
  if (!node) return nullptr;
  chain->pLast = node->pPrev;
  if (chain->pLast) {
    chain->pLast->pNext = nullptr;
  } else {
    chain->pFirst = nullptr;
  }
  node->pPrev = nullptr;
  --chain->nCount;
  return node;
}

tagROW_CHAIN_ENTRY* CStitchRecognizer::NewChainEntry(tagROW_CHAIN* chain) {
  return new tagROW_CHAIN_ENTRY{chain, nullptr, nullptr};
}

void CStitchRecognizer::ClearChainList(tagROW_CHAIN_LIST& list) { list = tagROW_CHAIN_LIST{nullptr, nullptr, 0}; }

void CStitchRecognizer::AppendChainEntry(tagROW_CHAIN_LIST& list, tagROW_CHAIN_ENTRY* entry) {
  entry->pNext = nullptr;
  entry->pPrev = list.pLast;
  if (list.pLast) {
    list.pLast->pNext = entry;
  } else {
    list.pFirst = entry;
  }
  list.pLast = entry;
  ++list.nCount;
}

void CStitchRecognizer::UnlinkEntry(tagROW_CHAIN_LIST& list, tagROW_CHAIN_ENTRY* entry) {
  if (entry->pPrev) {
    entry->pPrev->pNext = entry->pNext;
  } else {
    list.pFirst = entry->pNext;
  }
  if (entry->pNext) {
    entry->pNext->pPrev = entry->pPrev;
  } else {
    list.pLast = entry->pPrev;
  }
  entry->pPrev = entry->pNext = nullptr;
  --list.nCount;
}

tagROW_CHAIN_ENTRY* CStitchRecognizer::UnlinkFirstEntry(tagROW_CHAIN_LIST& list) {
  tagROW_CHAIN_ENTRY* entry = list.pFirst;
  if (entry) UnlinkEntry(list, entry);
  return entry;
}

tagROW_CHAIN_ENTRY* CStitchRecognizer::UnlinkLastEntry(tagROW_CHAIN_LIST& list) {
  tagROW_CHAIN_ENTRY* entry = list.pLast;
  if (entry) UnlinkEntry(list, entry);
  return entry;
}

void CStitchRecognizer::DeleteFirstEntry(tagROW_CHAIN_LIST& list) { delete UnlinkFirstEntry(list); }

void CStitchRecognizer::DeleteLastEntry(tagROW_CHAIN_LIST& list) { delete UnlinkLastEntry(list); }

void CStitchRecognizer::DeleteEntry(tagROW_CHAIN_LIST& list, tagROW_CHAIN_ENTRY* entry) {
  UnlinkEntry(list, entry);
  delete entry;
}

void CStitchRecognizer::FreeChains(tagROW_CHAIN_LIST& list) {
  while (tagROW_CHAIN_ENTRY* entry = UnlinkLastEntry(list)) {
    if (tagROW_CHAIN* chain = entry->pChain) {
      while (tagROW_CHAIN_NODE* node = PopChainTail(chain)) delete node;
      delete chain;
    }
    delete entry;
  }
}

// ---- Rows and chains ----

void CStitchRecognizer::MakeChains() {
  FreeChains(m_chains);
  for (int i = 0; i < m_nRowPoints; ++i) AppendChainEntry(m_chains, NewChainEntry(NewChain(NewChainNode(i))));
}

int CStitchRecognizer::GetRowRange(int i, int step, int& first, int& last) const {
  if (i < 0 || i >= m_nRowPoints) return -1;
  // The row holding i: the last start at or before it (empty rows share their start with the next row).
  const int row = static_cast<int>(std::upper_bound(m_pRowStarts, m_pRowStarts + m_nRows, i) - m_pRowStarts) - 1;
  const int target = row + step;
  if (target < 0 || target >= m_nRows) return -1;
  first = m_pRowStarts[target];
  last = m_pRowStarts[target + 1] - 1;
  return target;
}

double CStitchRecognizer::RowPointDistance(int a, int b) const {
  const double dx = static_cast<double>(m_pRowPoints[b].x) - m_pRowPoints[a].x;
  const double dy = static_cast<double>(m_pRowPoints[b].y) - m_pRowPoints[a].y;
  return std::sqrt(dx * dx + dy * dy);
}

// The chains' entries follow their first row points, so the entries that start in the target row are found by
// index: the leftmost one within reach is the first such entry in list order, as a walk of the list finds it.
template <class Limit>
void CStitchRecognizer::LinkChainsWithin(int step, Limit&& limit) {
  if (m_chains.nCount <= 1) return;
  std::vector<tagROW_CHAIN_ENTRY*> startingAt(static_cast<std::size_t>(m_nRowPoints), nullptr);
  for (tagROW_CHAIN_ENTRY* e = m_chains.pFirst; e; e = e->pNext) startingAt[e->pChain->pFirst->nIndex] = e;
  for (tagROW_CHAIN_ENTRY* p = m_chains.pFirst; p; p = p->pNext) {
    for (;;) {
      const int t = p->pChain->pLast->nIndex;
      int first = 0, last = -1;
      const int row = GetRowRange(t, step, first, last);
      if (row < 0) break;
      const double reach = limit(t, row);
      tagROW_CHAIN_ENTRY* q = nullptr;
      for (int h = first; h <= last && !q; ++h) {
        if (startingAt[h] && startingAt[h] != p && RowPointDistance(t, h) < reach) q = startingAt[h];
      }
      if (!q) break;
      startingAt[q->pChain->pFirst->nIndex] = nullptr;
      MergeChains(p->pChain, q->pChain);
      DeleteEntry(m_chains, q);
    }
  }
}

void CStitchRecognizer::LinkChains(double factor, int step) {
  const double reach = m_dHalfSpacing * factor;
  LinkChainsWithin(step, [reach](int, int) { return reach; });
}

void CStitchRecognizer::LinkChainsByBounds(const tagCEED_POINT* points, double factor, int step) {
  LinkChainsWithin(step, [&](int t, int row) {
    double d = PointLineDistance(points[m_pRowPoints[t].nSource], points[m_pRowBounds[2 * row]],
                                 points[m_pRowBounds[2 * row + 1]]);
    if (d < 2) d = 2;
    return d * factor;
  });
}

void CStitchRecognizer::SetDefaultPattern(int stitchLength) {
  m_rowPattern = tagROW_PATTERN{};
  m_rowPattern.nStitchLength = stitchLength;
  m_rowPattern.dShiftA = 0.2;
  m_rowPattern.dShiftB = 0.2;
  m_rowPattern.nRepeat = 1;
}

void CStitchRecognizer::FreeRowArrays() {
  FreeLow(4 * (m_nRows + 1));
  FreeLow(12 * m_nRowPoints);
}

int CStitchRecognizer::EvaluateRows(const tagCEED_POINT* points, int count, bool byLength) {
  m_nChains = m_chains.nCount;
  int longChains = 0;
  m_nChainPoints = 0;
  for (const tagROW_CHAIN_ENTRY* e = m_chains.pFirst; e; e = e->pNext) {
    if (e->pChain->nCount >= 3) ++longChains;
    m_nChainPoints += e->pChain->nCount;
  }
  if (m_nChains == 0 || static_cast<double>(longChains) / m_nChains > kLongChainShare) return 1;

  double sum = 0;
  int steps = 0;
  for (int r = 0; r < m_nRows; ++r) {
    const int n = m_pRowStarts[r + 1] - m_pRowStarts[r];
    if (n < 2) continue;
    const tagROW_POINT& a = m_pRowPoints[m_pRowStarts[r]];
    const tagROW_POINT& b = m_pRowPoints[m_pRowStarts[r + 1] - 1];
    sum += byLength ? std::sqrt((static_cast<double>(b.x) - a.x) * (static_cast<double>(b.x) - a.x) +
                                (static_cast<double>(b.y) - a.y) * (static_cast<double>(b.y) - a.y))
                    : static_cast<double>(b.x) - a.x;
    steps += n - 1;
  }
  int length = 0;
  if (steps > 0) {
    length = TruncToInt(sum / steps + 0.50001);
  } else {
    // No row holds two points: the stitch length from the input points around a single row point.
    int row = 0;
    for (int r = 1; r < m_nRows; ++r) {
      if (m_pRowStarts[r + 1] - m_pRowStarts[r] == 1) {
        row = r;
        break;
      }
    }
    const int t = m_pRowPoints[m_pRowStarts[row]].nSource;
    const tagCEED_POINT& before = points[t > 0 ? t - 1 : t];
    const tagCEED_POINT& after = points[t + 1 < count ? t + 1 : t];
    length = byLength ? TruncToInt(Distance(before, after) + 0.50001)
                      : TruncToInt(std::fabs(static_cast<double>(before.x) - after.x));
    if (length <= kShortestLength) length = kFallbackLength;
  }
  SetDefaultPattern(length);
  FreeRowArrays();
  return 0;
}

int CStitchRecognizer::EvaluateChains(const tagCEED_POINT* points, int count) {
  return EvaluateRows(points, count, false);
}

int CStitchRecognizer::EvaluateChainsByLength(const tagCEED_POINT* points, int count) {
  return EvaluateRows(points, count, true);
}

void CStitchRecognizer::EmitChains(BYTE* /*block*/, const tagCEED_POINT* points) {
  FreeLow(4 * (m_nRows + 1));
  const int rowBytes = 12 * m_nRowPoints;
  const auto* rows =
      reinterpret_cast<const tagROW_POINT*>(MoveLowToHigh(reinterpret_cast<BYTE*>(m_pRowPoints), rowBytes));
  m_pChainPoints = reinterpret_cast<POINT*>(AllocLow(m_nChainPoints, sizeof(POINT)));
  m_pChainLengths = reinterpret_cast<int*>(AllocLow(m_nChains, sizeof(int)));
  int k = 0, c = 0;
  for (const tagROW_CHAIN_ENTRY* e = m_chains.pFirst; e; e = e->pNext, ++c) {
    for (const tagROW_CHAIN_NODE* node = e->pChain->pFirst; node; node = node->pNext) {
      const tagCEED_POINT& p = points[rows[node->nIndex].nSource];
      m_pChainPoints[k++] = POINT{p.x, p.y};
    }
    m_pChainLengths[c] = e->pChain->nCount;
  }
  FreeHigh(rowBytes);
}

}  // namespace plintor
