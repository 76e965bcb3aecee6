#include <cstring>
#include <string>
#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

constexpr BYTE b = NEEDLE_MARK_STROKE_END;
constexpr BYTE B = NEEDLE_MARK_CORNER;
constexpr BYTE U = NEEDLE_MARK_TRAVEL;

struct Marked {
  int x, y;
  BYTE mark;
};

// A needle sequence as the last thing at the arena bottom, and the route outputs around it.
class ColumnAssembly : public KernelTest {
 protected:
  // Point i of the sequence lies at (i, 0) unless given.
  tagCEED_POINT* Sequence(const std::vector<BYTE>& marks) {
    count_ = static_cast<int>(marks.size());
    list_ = reinterpret_cast<tagCEED_POINT*>(k_.AllocBottom(count_, sizeof(tagCEED_POINT)));
    for (int i = 0; i < count_; ++i) list_[i] = tagCEED_POINT{i, 0, marks[i], 0, 0, 0};
    return list_;
  }
  void Pieces(std::vector<tagPOINT> lead, std::vector<tagPOINT> middle, std::vector<tagPOINT> tail) {
    lead_ = std::move(lead);
    middle_ = std::move(middle);
    tail_ = std::move(tail);
    k_.m_pLeadIn = lead_.empty() ? nullptr : lead_.data();
    k_.m_nLeadIn = static_cast<int>(lead_.size());
    k_.m_pMidRun = middle_.empty() ? nullptr : middle_.data();
    k_.m_nMidRun = static_cast<int>(middle_.size());
    k_.m_pLeadOut = tail_.empty() ? nullptr : tail_.data();
    k_.m_nLeadOut = static_cast<int>(tail_.size());
  }
  int Assemble() { return k_.AssembleColumnStitches(list_, count_); }
  std::vector<Marked> Result(int n) const {
    std::vector<Marked> out;
    for (int i = 0; i < n; ++i) out.push_back(Marked{list_[i].x, list_[i].y, list_[i].byKind});
    return out;
  }
  static std::string Text(const std::vector<Marked>& points) {
    std::string s;
    for (const Marked& p : points)
      s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.mark) + ")";
    return s;
  }

  tagCEED_POINT* list_ = nullptr;
  int count_ = 0;
  std::vector<tagPOINT> lead_, middle_, tail_;
};

TEST_F(ColumnAssembly, NoPiecesLeaveTheSequenceAlone) {
  Sequence({b, 0, b, b, 0, b});
  k_.m_entryExit.bSplit = 1;
  k_.m_entryExit.nRungs = 2;
  Pieces({}, {}, {});
  std::vector<tagCEED_POINT> before(list_, list_ + count_);
  BYTE* bottom = k_.GetBottom();
  EXPECT_EQ(Assemble(), 6);
  EXPECT_EQ(std::memcmp(before.data(), list_, sizeof(tagCEED_POINT) * before.size()), 0);
  EXPECT_EQ(k_.GetBottom(), bottom);
}

TEST_F(ColumnAssembly, UnsplitColumnGetsItsTravelPiecesAround) {
  Sequence({b, 0, b, b, 0, b});
  k_.m_entryExit.nRungs = 2;
  Pieces({}, {}, {{90, 1}, {91, 2}});
  ASSERT_EQ(Assemble(), 8);
  EXPECT_EQ(Text(Result(8)), Text({{0, 0, b}, {1, 0, 0}, {2, 0, b}, {3, 0, b}, {4, 0, 0}, {5, 0, b},
                                   {90, 1, U}, {91, 2, U}}));
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(list_ + 8));

  Sequence({b, b});
  Pieces({{70, 7}}, {}, {{80, 8}});
  ASSERT_EQ(Assemble(), 4);
  EXPECT_EQ(Text(Result(4)), Text({{70, 7, U}, {0, 0, b}, {1, 0, b}, {80, 8, U}}));
}

// Four half-spaced rungs (A0 B0 | B1 A1 | A2 B2 | B3 A3) with a corner point taking B1's place.
TEST_F(ColumnAssembly, SplitHalfSpacedColumnDropsCornerPointsAndKeepsTheTravel) {
  Sequence({b, b, B, b, b, b, b, b});
  k_.m_bHalfSpacing = 1;
  k_.m_entryExit.bSplit = 1;
  k_.m_entryExit.nRungs = 4;
  k_.m_nLeadInCode = 0;
  k_.m_nLeadInRung = 1;  // the first part ends on rung 1's second end
  k_.m_bLeadInFlag = 1;
  k_.m_nMidRunRung = 2;  // the second part comes back from the end to rung 2
  k_.m_bMidRunFlag = 0;
  Pieces({{70, 7}}, {{80, 8}}, {{90, 9}});
  const int n = Assemble();
  // First part 0..3, the middle run, second part 6 down to the first part's end 3; point 2 is dropped.
  EXPECT_EQ(Text(Result(n)), Text({{70, 7, U}, {0, 0, b}, {1, 0, b}, {3, 0, b}, {80, 8, U}, {6, 0, b},
                                   {5, 0, b}, {4, 0, b}, {3, 0, b}, {90, 9, U}}));
}

TEST_F(ColumnAssembly, RungEndsAreCountedFromTheNearerEnd) {
  // Rungs of two ends each, every end marked: index = 2 rung + side.
  Sequence({b, b, b, b, b, b, b, b, b, b});
  k_.m_entryExit.nRungs = 5;
  struct Case {
    int rung, side, halfSpacing, index;
  } cases[] = {
      {0, 0, 0, 0}, {0, 1, 0, 1}, {1, 0, 0, 2}, {1, 1, 0, 3},  // first half: forwards
      {3, 0, 0, 6}, {4, 1, 0, 9}, {2, 1, 0, 5},                // second half: backwards
      {3, 0, 1, 6},                                             // odd rung count: sides as they are
  };
  for (const Case& c : cases) {
    k_.m_bHalfSpacing = c.halfSpacing;
    EXPECT_EQ(k_.FindRungEnd(list_, count_, c.rung, c.side), c.index) << c.rung << " " << c.side;
  }
  // With alternating rungs and an even rung count the sides exchange in the second half.
  Sequence({b, b, b, b, b, b, b, b});
  k_.m_entryExit.nRungs = 4;
  k_.m_bHalfSpacing = 0;
  EXPECT_EQ(k_.FindRungEnd(list_, count_, 2, 0), 4);
  k_.m_bHalfSpacing = 1;
  EXPECT_EQ(k_.FindRungEnd(list_, count_, 2, 0), 5);
}

TEST_F(ColumnAssembly, UnmarkedSequenceFallsBackToItsEnds) {
  Sequence({0, 0, 0, 0, 0, 0});
  for (const auto& [rung, side] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{2, 1}}) {
    EXPECT_EQ(CRegionKernel::FindRungEndForward(list_, count_, rung, side), count_ - 1);
    EXPECT_EQ(CRegionKernel::FindRungEndBackward(list_, count_, rung, 0, 0), 0);
  }
  EXPECT_EQ(CRegionKernel::FindRungEndForward(list_, count_, 0, 0), 0);
  EXPECT_EQ(CRegionKernel::FindRungEndBackward(list_, count_, 0, 1, 0), count_ - 1);
  EXPECT_EQ(CRegionKernel::FindRungEndBackward(list_, count_, 0, 0, 1), count_ - 1);  // flipped: the second end
}

// Three rungs stitched from A to B: A0 B0 | j | A1 B1 | j | A2 B2, the joining stitches B(i) -> A(i+1) split by
// one point a quarter of the way along.
TEST_F(ColumnAssembly, BackwardsByRungsRejoinsTheRungs) {
  Sequence({b, b, 0, b, b, 0, b, b});
  const Marked points[] = {{0, 0, b},  {0, 100, b},   {25, 75, 0},  {100, 0, b},
                           {100, 100, b}, {125, 75, 0}, {200, 0, b}, {200, 100, b}};
  for (int i = 0; i < count_; ++i) list_[i] = tagCEED_POINT{points[i].x, points[i].y, points[i].mark, 0, 0, 0};
  BYTE* out = k_.GetBottom();
  const int n = k_.CopyStitchRange(list_, count_, 6, 0, 1);
  const auto* made = reinterpret_cast<const tagCEED_POINT*>(out);
  std::vector<Marked> got;
  for (int i = 0; i < n; ++i) got.push_back(Marked{made[i].x, made[i].y, made[i].byKind});
  // Each rung keeps its direction; each split point moves onto the new joining stitch B(i+1) -> A(i), at its
  // old distance from the later rung as a fraction. The rung the range ends on is left to the other part.
  EXPECT_EQ(Text(got), Text({{200, 0, b}, {200, 100, b}, {125, 25, 0}, {100, 0, b}, {100, 100, b}, {25, 25, 0}}));
}

TEST_F(ColumnAssembly, ForwardsByRungsReversesEachRung) {
  Sequence({b, b, 0, b, b, 0, b, b});
  const Marked points[] = {{0, 0, b},  {0, 100, b},   {25, 75, 0},  {100, 0, b},
                           {100, 100, b}, {125, 75, 0}, {200, 0, b}, {200, 100, b}};
  for (int i = 0; i < count_; ++i) list_[i] = tagCEED_POINT{points[i].x, points[i].y, points[i].mark, 0, 0, 0};
  BYTE* out = k_.GetBottom();
  const int n = k_.CopyStitchRange(list_, count_, 1, 7, 1);
  const auto* made = reinterpret_cast<const tagCEED_POINT*>(out);
  std::vector<Marked> got;
  for (int i = 0; i < n; ++i) got.push_back(Marked{made[i].x, made[i].y, made[i].byKind});
  // B0 A0, the split point moved onto A0 -> B1, B1 A1, the next on A1 -> B2; rung 2 is left to the other part.
  EXPECT_EQ(Text(got), Text({{0, 100, b}, {0, 0, b}, {75, 75, 0}, {100, 100, b}, {100, 0, b}, {175, 75, 0}}));
}

TEST(ChooseSplitEnds, MovesTheNearestEnd) {
  struct Case {
    int a, b, p, q, p2, q2;
  } cases[] = {
      {0, 3, 6, 5, 6, 3},     // |b - q| is least: q = b
      {0, 10, 5, 5, 0, 5},    // all equal: |a - p| comes first
      {4, 9, 3, 20, 4, 20},   // |a - p|
      {4, 9, 10, 30, 9, 30},  // |b - p|
      {4, 9, 20, 5, 20, 4},   // |a - q|
  };
  for (const Case& c : cases) {
    int p = c.p, q = c.q;
    EXPECT_EQ(CRegionKernel::ChooseSplitEnds(c.a, c.b, p, q), 1);
    EXPECT_EQ(std::make_pair(p, q), std::make_pair(c.p2, c.q2)) << c.a << " " << c.b << " " << c.p << " " << c.q;
  }
}

}  // namespace
}  // namespace plintor
