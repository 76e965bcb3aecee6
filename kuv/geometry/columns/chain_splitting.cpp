#include "kuv/geometry/columns/chain_splitting.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace kuv {
namespace {

constexpr double kTurnZero = 1e-6;
constexpr int kSeedTurns = 5;          // turns of one sign that set the chain's direction
constexpr int kLookAhead = 3;          // following ribs that must turn the same way to start a new run
constexpr std::size_t kLongRun = 199;  // longer runs stand on their own
constexpr int kLongStraight = 100;     // straight ribs that get a piece of their own
constexpr int kStraightMargin = 10;
constexpr std::size_t kCutPiecePoints = 30;
constexpr std::size_t kRestPiecePoints = 10;
constexpr double kPieceTurn = 40;

// Ribs [begin, end) of the chain, all turning one way.
struct RibRun {
  std::size_t begin;
  std::size_t end;
  std::size_t size() const { return end - begin; }
};

// Appends the sides of the run's ribs from..to (run indices, inclusive); out-of-range ends are cut to the run.
void AppendRibs(tagColumnPiece& piece, const RibChain& chain, const RibRun& run, std::ptrdiff_t from,
                std::ptrdiff_t to) {
  if (from < 0) from = 0;
  const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(run.size()) - 1;
  if (to > last) to = last;
  for (std::ptrdiff_t i = from; i <= to; ++i) {
    const tagColumnRib& rib = chain[run.begin + std::size_t(i)];
    piece.vecRail1.push_back(rib.ptSide1);
    piece.vecRail2.push_back(rib.ptSide2);
  }
}

void Emit(ColumnPieceList& pieces, tagColumnPiece& piece) {
  pieces.push_back(std::move(piece));
  piece = tagColumnPiece();
}

bool BothRailsAbove(const tagColumnPiece& piece, std::size_t count) {
  return piece.vecRail1.size() > count && piece.vecRail2.size() > count;
}

// Positive or negative when one sign reaches kSeedTurns first; 0 when neither does.
int SeedDirection(const RibChain& chain) {
  int positive = 0;
  int negative = 0;
  for (std::size_t w = 1; w < chain.size(); ++w) {
    if (chain[w].dTurn > kTurnZero && ++positive == kSeedTurns) return 1;
    if (chain[w].dTurn < -kTurnZero && ++negative == kSeedTurns) return -1;
  }
  return 0;
}

bool TurnsAgainst(double turn, int direction) {
  return direction > 0 ? turn < -kTurnZero : turn > kTurnZero;
}

// Runs of one turning direction; a rib turning the other way starts a run only when the next three do the same.
std::vector<RibRun> SplitIntoRuns(const RibChain& chain, int direction) {
  std::vector<RibRun> runs;
  RibRun run{0, 1};
  const std::size_t n = chain.size() - 1;
  for (std::size_t w = 1; w <= n; ++w) {
    bool turnsBack = TurnsAgainst(chain[w].dTurn, direction) && w + kLookAhead <= n;
    for (std::size_t k = 1; turnsBack && k <= std::size_t(kLookAhead); ++k)
      turnsBack = TurnsAgainst(chain[w + k].dTurn, direction);
    if (turnsBack) {
      runs.push_back(run);
      run = RibRun{w, w + 1};
      direction = -direction;
    } else {
      run.end = w + 1;
    }
  }
  if (run.size() > 0) runs.push_back(run);
  return runs;
}

// Short runs after the first are absorbed by the run before them. Runs are consecutive and only grow, so one pass
// leaves nothing more to merge.
std::vector<RibRun> MergeShortRuns(const std::vector<RibRun>& runs) {
  std::vector<RibRun> merged;
  for (const RibRun& run : runs) {
    if (merged.empty() || run.size() > kLongRun)
      merged.push_back(run);
    else
      merged.back().end = run.end;
  }
  return merged;
}

void SplitRun(ColumnPieceList& pieces, const RibChain& chain, const RibRun& run) {
  const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(run.size());
  const std::ptrdiff_t last = count - 1;
  tagColumnPiece piece;
  std::ptrdiff_t first = 0;    // first rib of the current piece
  std::ptrdiff_t straight = -1;
  double turned = 0;
  for (std::ptrdiff_t h = 0; h < count; ++h) {
    const double turn = chain[run.begin + std::size_t(h)].dTurn;
    if (std::fabs(turn) < kTurnZero) {
      ++straight;
    } else if (straight > kLongStraight) {
      // A long straight stretch behind us: close the piece before it and give the stretch a piece of its own.
      turned = 0;
      AppendRibs(piece, chain, run, first, h - straight - 1);
      if (BothRailsAbove(piece, kCutPiecePoints)) Emit(pieces, piece);
      straight -= kStraightMargin;
      if (count - straight < kLongStraight) {
        AppendRibs(piece, chain, run, h - straight, last);
        Emit(pieces, piece);
        return;
      }
      AppendRibs(piece, chain, run, h - straight, h);
      Emit(pieces, piece);
      first = h;
      straight = -1;
    }
    turned += std::fabs(turn);
    if (turned > kPieceTurn) {
      AppendRibs(piece, chain, run, first, h);
      Emit(pieces, piece);
      turned = 0;
      straight = 0;
      first = h + 1;
    }
  }
  if (straight > kLongStraight) {
    straight -= kStraightMargin;
    AppendRibs(piece, chain, run, first, count - straight - 2);
    Emit(pieces, piece);
    AppendRibs(piece, chain, run, count - straight - 1, last);
    Emit(pieces, piece);
  } else {
    AppendRibs(piece, chain, run, first, last);
    if (BothRailsAbove(piece, kRestPiecePoints)) Emit(pieces, piece);
  }
}

}  // namespace

void SplitChainIntoPieces(ColumnPieceList& pieces, RibChain chain) {
  if (chain.empty()) return;
  const int direction = SeedDirection(chain);
  if (direction == 0) {
    tagColumnPiece piece;
    AppendRibs(piece, chain, RibRun{0, chain.size()}, 0, static_cast<std::ptrdiff_t>(chain.size()) - 1);
    pieces.push_back(std::move(piece));
    return;
  }
  for (const RibRun& run : MergeShortRuns(SplitIntoRuns(chain, direction))) SplitRun(pieces, chain, run);
}

}  // namespace kuv
