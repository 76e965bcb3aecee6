#include "kuv/geometry/fills/tatami_row_blocks.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "kuv/geometry/points/point_records.h"
#include "kuv/geometry/fills/tatami_block_stitcher.h"

namespace kuv {

namespace {

using Row = tagTatamiQuLine;
using Block = std::vector<Row*>;
using BlockList = std::vector<std::unique_ptr<Block>>;

bool SameStartStretch(const Row& a, const Row& b) {
  return a.startAnchorBefore == b.startAnchorBefore && a.startAnchorAfter == b.startAnchorAfter;
}
bool SameEndStretch(const Row& a, const Row& b) {
  return a.endAnchorBefore == b.endAnchorBefore && a.endAnchorAfter == b.endAnchorAfter;
}
bool SingleContour(const Row& r) { return r.startContour == r.endContour; }

tagxypoint XY(const tagSTITCH_PT& p) { return tagxypoint{p.x, p.y}; }
tagxypoint XY(const tagsu_dPOINT& p) { return tagxypoint{p.x, p.y}; }
double Distance(const tagxypoint& a, const tagxypoint& b) { return GetDistance(a.x, a.y, b.x, b.y); }

// The nearer of the two ends of the row's path.
double PathEndDistance(const tagxypoint& from, const Row& row) {
  return std::min(Distance(from, XY(row.path.GetHead())), Distance(from, XY(row.path.GetTail())));
}

BlockList GatherBlocks(const TatamiRowSequence& rows) {
  const std::size_t slots = rows.size();
  const std::size_t highest = 5 * slots;
  std::vector<std::unique_ptr<Block>> byNumber(highest + 1);
  for (Row* row : rows) {
    if (row == nullptr || row->block < 1 || std::size_t(row->block) > highest) continue;
    auto& block = byNumber[std::size_t(row->block)];
    if (!block) block = std::make_unique<Block>();
    block->push_back(row);
  }
  BlockList blocks;
  for (auto& block : byNumber) {
    if (block) blocks.push_back(std::move(block));
  }
  return blocks;
}

void SortBlocks(BlockList& blocks) {
  for (std::size_t end = blocks.size(); end > 1; --end) {
    for (std::size_t k = 0; k + 1 < end; ++k) {
      if (blocks[k]->front()->row < blocks[k + 1]->back()->row) std::swap(blocks[k], blocks[k + 1]);
    }
  }
}

void Absorb(BlockList& blocks, std::size_t into, std::size_t from) {
  blocks[into]->insert(blocks[into]->end(), blocks[from]->begin(), blocks[from]->end());
  blocks.erase(blocks.begin() + std::ptrdiff_t(from));
}

// B on the line after A's continues A's block.
bool ContinuesOnNextLine(const Row& a, const Row& b) {
  const bool sameStart = SameStartStretch(a, b);
  const bool sameEnd = SameEndStretch(a, b);
  return (sameStart && b.endAnchorAfter == a.endAnchorBefore) ||
         (sameEnd && b.startAnchorAfter == a.startAnchorBefore) || b.startAnchorBefore == b.endAnchorBefore ||
         (sameStart && b.endAnchorBefore == a.endAnchorAfter) || (sameStart && sameEnd) ||
         (b.startContour == a.startContour && b.endContour == a.endContour && b.startContour != b.endContour &&
          (sameStart || sameEnd));
}

void JoinFirstPass(BlockList& blocks) {
  std::size_t k = 0;
  while (k + 1 < blocks.size()) {
    const Row& a = *blocks[k]->back();
    const Row& b = *blocks[k + 1]->front();
    if (b.row == a.row - 1) {
      if (ContinuesOnNextLine(a, b)) {
        Absorb(blocks, k, k + 1);
        continue;
      }
      for (std::size_t l = k + 2; l < blocks.size(); ++l) {
        if (blocks[l]->back()->row == b.row) {
          std::unique_ptr<Block> moved = std::move(blocks[l]);
          blocks.erase(blocks.begin() + std::ptrdiff_t(l));
          blocks.insert(blocks.begin() + std::ptrdiff_t(k + 1), std::move(moved));
          break;
        }
      }
    }
    ++k;
  }
}

void JoinSecondPass(BlockList& blocks, int vertexCount) {
  bool sticky = false;
  std::size_t k = 0;
  while (k + 1 < blocks.size()) {
    const Row& a = *blocks[k]->back();
    bool joined = false;
    for (std::size_t l = k + 1; l < blocks.size(); ++l) {
      const Row& c = *blocks[l]->front();
      if (c.row + 1 != a.row) continue;
      const bool sameStart = SameStartStretch(a, c);
      const bool sameEnd = SameEndStretch(a, c);
      bool join = false;
      if ((sameEnd && a.startAnchorAfter == c.startAnchorBefore) ||
          (sameEnd && a.startAnchorBefore <= c.startAnchorAfter && c.startAnchorAfter <= a.startAnchorAfter) ||
          (sameStart && a.endAnchorAfter == c.endAnchorBefore) ||
          (sameStart && c.startAnchorBefore == c.endAnchorBefore && c.startAnchorAfter == c.endAnchorAfter) ||
          (a.startAnchorBefore == c.startAnchorAfter && a.endAnchorAfter == c.endAnchorBefore)) {
        join = true;
        sticky = true;
      } else if (sameEnd && c.startAnchorAfter <= a.startAnchorBefore) {
        sticky = false;
      } else if (a.startAnchorAfter != vertexCount) {
        sticky = false;
      } else {
        join = sticky;
      }
      if (join) {
        Absorb(blocks, k, l);
        joined = true;
        break;
      }
    }
    if (!joined) ++k;
  }
}

// The block emission: the output and the last point it ends on.
class Emission {
 public:
  Emission(StitchPointList& output, const tagStitchParmSet& parameters) : m_out(output), m_parameters(parameters) {}

  std::optional<tagxypoint> LastPoint() const {
    if (m_out.IsEmpty()) return std::nullopt;
    return XY(m_out.GetTail());
  }

  void CopyRow(const Row& row) {
    const std::optional<tagxypoint> last = LastPoint();
    const bool reverse =
        last && Distance(*last, XY(row.stitches.GetTail())) < Distance(*last, XY(row.stitches.GetHead()));
    if (reverse) {
      for (POSITION pos = row.stitches.GetTailPosition(); pos != nullptr;) m_out.AddTail(row.stitches.GetPrev(pos));
    } else {
      for (const tagSTITCH_PT& p : row.stitches) m_out.AddTail(p);
    }
  }

  void StitchRows(std::span<Row* const> rows) {
    if (rows.empty()) return;
    DesignPointList allStarts, allEnds, forwardStarts, forwardEnds;
    std::vector<const DesignPointList*> paths;
    paths.reserve(rows.size());
    for (const Row* row : rows) {
      allStarts.AddTail(row->path.GetHead());
      allEnds.AddTail(row->path.GetTail());
      if (row->direction == 1) {
        forwardStarts.AddTail(row->path.GetHead());
        forwardEnds.AddTail(row->path.GetTail());
      }
      paths.push_back(&row->path);
    }
    columnengine::RailEntryExit range;
    range.firstEntry = 0;
    range.firstExit = -1;
    range.secondEntry = -1;
    range.secondExit = int(rows.size()) - 1;
    StitchTatamiBlock(allStarts, allEnds, forwardStarts, forwardEnds, paths, m_parameters, range, m_out);
  }

  // Travel along the middles of rows already stitched, every other row visited from the first; before the first
  // middle a run of travel stitches from the last point.
  class Travel {
   public:
    explicit Travel(Emission& emission) : m_e(emission) {}

    void Restart() { m_visited = 0; }
    void WatchBacktrack() {
      m_watch = true;
      if (const auto last = m_e.LastPoint()) m_origin = *last;
    }
    void Visit(const Row& row) {
      const bool emit = m_visited % 2 == 0;
      ++m_visited;
      if (!emit) return;
      const tagSTITCH_PT& head = row.stitches.GetHead();
      const tagSTITCH_PT& tail = row.stitches.GetTail();
      const tagxypoint middle{MidValue(head.x, tail.x), MidValue(head.y, tail.y)};
      if (m_first) {
        m_first = false;
        if (const auto last = m_e.LastPoint()) {
          const std::vector<tagSTITCH_PT> run = TatamiTravelRun(*last, middle);
          m_runLaidPoints = !run.empty();
          for (const tagSTITCH_PT& stitch : run) m_e.m_out.AddTail(stitch);
        }
      }
      // A second middle that lies nearer the block's start than the first makes the first a detour.
      if (m_watch && !m_runLaidPoints && m_earlier != nullptr && !m_tested) {
        m_tested = true;
        const tagSTITCH_PT& earlier = m_e.m_out.GetAt(m_earlier);
        if (Distance(XY(earlier), m_origin) >= Distance(middle, m_origin)) m_e.m_out.RemoveAt(m_earlier);
      }
      tagSTITCH_PT stitch;
      stitch.x = middle.x;
      stitch.y = middle.y;
      const POSITION added = m_e.m_out.AddTail(stitch);
      if (m_watch && m_earlier == nullptr) m_earlier = added;
    }

   private:
    Emission& m_e;
    int m_visited = 0;
    bool m_first = true;
    bool m_runLaidPoints = false;
    bool m_watch = false;
    tagxypoint m_origin{0, 0};
    POSITION m_earlier = nullptr;
    bool m_tested = false;
  };

  void TravelFrom(const Block& previous, const Block& current) {
    const Row& p = *previous.back();
    const Row& f = *current.front();
    if (std::abs(p.row - f.row) < 2) return;
    Travel travel(*this);
    if (SingleContour(p) != SingleContour(f)) {
      const int s = current.back()->endAnchorAfter == p.startAnchorBefore ? -2 : int(previous.size()) - 2;
      for (int i = s; i >= 0; --i) travel.Visit(*previous[std::size_t(i)]);
      if (current.back()->row >= p.row) {
        travel.Restart();
        for (std::size_t i = current.size() - 1; i >= 1; --i) travel.Visit(*current[i]);
      }
      return;
    }
    if (f.row == previous.front()->row) {
      for (std::size_t i = previous.size(); i-- > 0;) {
        const bool firstVisited = i + 1 == previous.size();
        if (firstVisited && i >= 2 && previous[i - 1]->visited && previous[i - 1]->row > previous[i]->row) continue;
        travel.Visit(*previous[i]);
      }
      return;
    }
    if (p.row < f.row && current.size() > 1) {
      travel.WatchBacktrack();
      for (std::size_t i = current.size() - 1; i >= 1; --i) {
        if (current[i]->row < p.row) continue;
        travel.Visit(*current[i]);
      }
    }
  }

 private:
  StitchPointList& m_out;
  const tagStitchParmSet& m_parameters;
};

// The first block after slot i whose first row crosses F's contours the other way round.
std::size_t FindMirroredPartner(const BlockList& blocks, std::size_t i, const Row& f) {
  for (std::size_t j = i + 1; j < blocks.size(); ++j) {
    if (!blocks[j] || blocks[j]->empty()) continue;
    const Row& h = *blocks[j]->front();
    if (h.startContour == f.endContour && h.endContour == f.startContour) return j;
  }
  return blocks.size();
}

// Blocks after slot i that start on a row of the single contour m move, in order, right behind slot i.
void GatherContourBlocks(BlockList& blocks, std::size_t i, int contour) {
  BlockList taken, rest;
  for (std::size_t q = i + 1; q < blocks.size(); ++q) {
    if (!blocks[q]) continue;
    const Row* first = blocks[q]->empty() ? nullptr : blocks[q]->front();
    const bool onContour = first != nullptr && first->startContour == contour && first->endContour == contour;
    (onContour ? taken : rest).push_back(std::move(blocks[q]));
  }
  blocks.resize(i + 1);
  for (auto& b : taken) blocks.push_back(std::move(b));
  for (auto& b : rest) blocks.push_back(std::move(b));
}

void OrderNextCandidates(BlockList& blocks, std::size_t i, const Row& t, const std::optional<tagxypoint>& last) {
  if (!last || t.startContour != t.endContour) return;
  std::vector<std::size_t> slots;
  for (std::size_t q = i + 1; q < blocks.size(); ++q) {
    if (blocks[q] && !blocks[q]->empty() && blocks[q]->front()->row == t.row - 1) slots.push_back(q);
  }
  if (slots.size() < 2) return;
  std::vector<std::pair<double, std::unique_ptr<Block>>> keyed;
  for (std::size_t q : slots) {
    const double d = PathEndDistance(*last, *blocks[q]->front());
    keyed.emplace_back(d, std::move(blocks[q]));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t k = 0; k < slots.size(); ++k) blocks[slots[k]] = std::move(keyed[k].second);
}

}  // namespace

void StitchTatamiRowBlocks(StitchPointList& output, int vertexCount, const tagStitchParmSet& parameters,
                           const TatamiRowSequence& rows) {
  output.RemoveAll();
  for (Row* row : rows) {
    if (row != nullptr) row->direction = row->row % 2 != 0 ? 1 : 0;
  }
  BlockList blocks = GatherBlocks(rows);
  if (blocks.empty()) return;
  SortBlocks(blocks);
  JoinFirstPass(blocks);
  JoinSecondPass(blocks, vertexCount);

  Emission emission(output, parameters);
  const Block* previous = nullptr;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (!blocks[i] || blocks[i]->empty()) {
      blocks[i].reset();
      continue;
    }
    Row& f = *blocks[i]->front();
    if (f.startContour != f.endContour && !f.paired) {
      const std::size_t j = FindMirroredPartner(blocks, i, f);
      if (j < blocks.size()) {
        Row& h = *blocks[j]->front();
        bool exchanged = false;
        if (const auto last = emission.LastPoint()) {
          if (PathEndDistance(*last, h) < PathEndDistance(*last, f)) {
            std::swap(blocks[i], blocks[j]);
            f.paired = 1;
            h.paired = 1;
            exchanged = true;
          }
        }
        GatherContourBlocks(blocks, i, std::max(h.startContour, h.endContour));
        if (exchanged) {
          --i;
          continue;
        }
      }
    }

    Block& block = *blocks[i];
    if (previous != nullptr) emission.TravelFrom(*previous, block);

    if (block.size() > 2 && block.front()->direction == 0) {
      for (Row* row : block) row->direction = row->direction ? 0 : 1;
    }
    Row* held = block.size() > 2 && block.back()->direction == 0 ? block.back() : nullptr;
    const std::span<Row* const> kept(block.data(), held != nullptr ? block.size() - 1 : block.size());
    if (kept.size() == 1) {
      emission.CopyRow(*kept[0]);
    } else if (kept.front()->direction == 1) {
      if (kept.back()->direction != 1 && kept.size() == 2) {
        emission.CopyRow(*kept[0]);
        emission.CopyRow(*kept[1]);
      } else {
        emission.StitchRows(kept);
      }
    } else {
      emission.CopyRow(*kept[0]);
      emission.StitchRows(kept.subspan(1));
    }
    if (held != nullptr) emission.CopyRow(*held);

    if (blocks.size() - (i + 1) >= 2) {
      OrderNextCandidates(blocks, i, held != nullptr ? *held : *kept.back(), emission.LastPoint());
    }
    previous = &block;
  }
}

}  // namespace kuv
