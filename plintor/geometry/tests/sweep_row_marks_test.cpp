// Row marks of the guide-rail sweep: the reduction of a row to its ends and marks, the slant texture's phase, the
// order of marks from several decorations, bitmap needle positions on shared vertices, and the merge of two
// marked copies of a row.
#include <tuple>
#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

constexpr int kEnd = NEEDLE_MARK_STROKE_END;
constexpr int kS = 83, kV = 86, kM = 77;

using Marked = std::vector<std::tuple<int, int, int>>;

Marked Read(const tagCEED_POINT* p, int n) {
  Marked out;
  for (int i = 0; i < n; ++i) out.emplace_back(p[i].x, p[i].y, p[i].byKind);
  return out;
}

tagCEED_SLANT Slant(int period, int rows, int offset, int shiftA = 0, int shiftB = 0) {
  tagCEED_SLANT s{};
  s.nPeriod = period;
  s.dLength = period;
  s.nOption1 = rows;
  s.nOption2 = offset;
  s.nPhase = shiftA;
  s.nSpan = shiftB;
  return s;
}

// One needle position at (x, 0), the next tiles far away.
struct OneNeedle {
  explicit OneNeedle(int x) {
    pattern.nStepX = 100000;
    pattern.nStepY = 100000;
    pattern.nCells = 1;
    pattern.pRowStart = starts;
    pattern.pCellCol = cells;
    pattern.nOriginX = x;
  }
  int starts[2] = {0, 1};
  int cells[1] = {0};
  tagCEED_PATTERN pattern{};
};

// A cut line across the row at x.
struct CutLines {
  void Across(int x) {
    records.push_back(tagCEED_POINT{x, -10, 0, 0, 0, 0});
    records.push_back(tagCEED_POINT{x, 10, 0, 0, 0, 0});
    records.push_back(tagCEED_POINT{0, 0, 255, 0, 0, 0});
  }
  std::vector<tagCEED_POINT> records;
};

class SweepRowMarks : public KernelTest {
 protected:
  Marked Mark(const std::vector<tagPOINT>& row, const tagSWEEP_DECORATION& d) {
    BYTE* const bottom = k_.GetBottom();
    int n = -1;
    const tagCEED_POINT* out = k_.MarkRow(row.data(), static_cast<int>(row.size()), d, &n);
    EXPECT_EQ(reinterpret_cast<const BYTE*>(out), bottom);
    EXPECT_EQ(k_.GetBottom(), reinterpret_cast<const BYTE*>(out + n));
    EXPECT_EQ(k_.m_pHigh, End());
    k_.SetBottom(bottom);
    return Read(out, n);
  }
};

TEST_F(SweepRowMarks, AnUndecoratedRowIsReducedToItsEnds) {
  const std::vector<tagPOINT> row = {{0, 0}, {10, 5}, {20, 0}, {30, 7}};
  EXPECT_EQ(Mark(row, tagSWEEP_DECORATION{}), (Marked{{0, 0, kEnd}, {30, 7, kEnd}}));
}

// The phase holds for r rows at a time and moves on by the first shift and the second in turn; after the modulo
// a phase of 0 or less moves up by one period.
TEST_F(SweepRowMarks, SlantPhaseByRowAndItsModulo) {
  struct Case {
    int offset, rowIndex;
    std::vector<int> marks;
  };
  // Period 10, r = 2, shifts 2 and 5.
  for (const Case& c :
       {Case{0, 0, {10, 20, 30}}, Case{-3, 1, {7, 17, 27}}, Case{13, 0, {3, 13, 23, 33}}, Case{1, 2, {3, 13, 23, 33}},
        Case{1, 3, {3, 13, 23, 33}}, Case{1, 4, {8, 18, 28}}, Case{1, 6, {10, 20, 30}}, Case{-21, 0, {9, 19, 29}}}) {
    tagSWEEP_DECORATION d;
    d.bSlant = 1;
    d.slant = Slant(10, 2, c.offset, 2, 5);
    d.nRow = c.rowIndex;
    Marked want = {{0, 0, kEnd}};
    for (const int x : c.marks) want.emplace_back(x, 0, kS);
    want.emplace_back(35, 0, kEnd);
    EXPECT_EQ(Mark({{0, 0}, {35, 0}}, d), want) << c.offset << " row " << c.rowIndex;
  }
}

TEST_F(SweepRowMarks, SlantMarksRunOnOverVerticesWithTheRestOfThePeriod) {
  int n = 0;
  const std::vector<tagPOINT> row = {{0, 0}, {6, 0}, {6, 8}, {6, 30}};
  const tagCEED_POINT* out = k_.MarkSlantTexture(row.data(), 4, Slant(10, 1, 10), 0, &n);
  EXPECT_EQ(Read(out, n), (Marked{{0, 0, 0}, {6, 0, 0}, {6, 4, kS}, {6, 8, 0}, {6, 14, kS}, {6, 24, kS}, {6, 30, 0}}));
}

TEST_F(SweepRowMarks, EqualDistancesKeepTheSlantMarkBeforeTheCutLineMark) {
  CutLines cuts;
  cuts.Across(10);
  tagSWEEP_DECORATION d;
  d.bSlant = 1;
  d.slant = Slant(100, 1, 10);
  d.pCutLines = cuts.records.data();
  d.nCutLines = static_cast<int>(cuts.records.size());
  EXPECT_EQ(Mark({{0, 0}, {20, 0}}, d), (Marked{{0, 0, kEnd}, {10, 0, kS}, {10, 0, kV}, {20, 0, kEnd}}));
}

TEST_F(SweepRowMarks, MarksOfSeveralDecorationsComeInOrderAlongTheSegment) {
  CutLines cuts;
  cuts.Across(75);
  cuts.Across(45);
  const OneNeedle needle(50);
  tagSWEEP_DECORATION d;
  d.bSlant = 1;
  d.slant = Slant(30, 1, 30);
  d.pCutLines = cuts.records.data();
  d.nCutLines = static_cast<int>(cuts.records.size());
  d.nPatternKind = 2;
  d.needles = needle.pattern;
  EXPECT_EQ(
      Mark({{0, 0}, {100, 0}}, d),
      (Marked{
          {0, 0, kEnd}, {30, 0, kS}, {45, 0, kV}, {50, 0, kM}, {60, 0, kS}, {75, 0, kV}, {90, 0, kS}, {100, 0, kEnd}}));
}

TEST_F(SweepRowMarks, ABitmapNeedleOnASharedVertexIsMarkedForEachSegment) {
  const OneNeedle needle(50);
  tagSWEEP_DECORATION d;
  d.nPatternKind = 2;
  d.needles = needle.pattern;
  EXPECT_EQ(Mark({{0, 0}, {50, 0}, {100, 0}}, d), (Marked{{0, 0, kEnd}, {50, 0, kM}, {50, 0, kM}, {100, 0, kEnd}}));
}

// The tiler lists no tile origins yet, so a vector pattern marks nothing.
TEST_F(SweepRowMarks, AVectorPatternWithoutTileOriginsMarksNothing) {
  const tagCEED_POINT runs[3] = {{0, -50, 0, 0, 0, 0}, {0, 50, 0, 0, 0, 0}, {0, 0, 255, 0, 0, 0}};
  tagSWEEP_DECORATION d;
  d.nPatternKind = 1;
  d.pPattern = runs;
  d.nPattern = 3;
  d.tiling = tagPATTERN_TILING{10, 10, 20, 0, 20, 0, 0, 0};
  EXPECT_EQ(Mark({{0, 0}, {100, 0}}, d), (Marked{{0, 0, kEnd}, {100, 0, kEnd}}));
}

class MergeMarkedRows : public KernelTest {
 protected:
  tagCEED_POINT* Put(const Marked& points) {
    auto* s = reinterpret_cast<tagCEED_POINT*>(k_.AllocBottom(static_cast<int>(points.size()), 12));
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto& [x, y, kind] = points[i];
      s[i] = tagCEED_POINT{x, y, static_cast<BYTE>(kind), 0, 0, 0};
    }
    return s;
  }
};

TEST_F(MergeMarkedRows, ListsThatStartApartKeepTheFirst) {
  const Marked first = {{0, 0, 0}, {5, 0, kS}, {10, 0, 0}};
  tagCEED_POINT* a = Put(first);
  tagCEED_POINT* b = Put({{1, 0, 0}, {5, 0, kV}, {10, 0, 0}});
  EXPECT_EQ(k_.MergeMarkedRows(a, 3, b, 3), 3);
  EXPECT_EQ(Read(a, 3), first);
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(a + 3));
}

TEST_F(MergeMarkedRows, SegmentBySegmentUntilTheVerticesPart) {
  tagCEED_POINT* a = Put({{0, 0, 0}, {4, 0, kS}, {10, 0, 0}, {10, 6, kS}, {10, 10, 0}, {20, 10, 0}});
  tagCEED_POINT* b =
      Put({{0, 0, 0}, {2, 0, kV}, {6, 0, kV}, {10, 0, 0}, {10, 3, kV}, {10, 10, 0}, {10, 15, kV}, {15, 15, 0}});
  const int n = k_.MergeMarkedRows(a, 6, b, 8);
  // The third segments end apart: the rest of the first list follows as it is.
  EXPECT_EQ(Read(a, n), (Marked{{0, 0, 0},
                                {2, 0, kV},
                                {4, 0, kS},
                                {6, 0, kV},
                                {10, 0, 0},
                                {10, 3, kV},
                                {10, 6, kS},
                                {10, 10, 0},
                                {20, 10, 0}}));
  EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(a + n));
}

}  // namespace
}  // namespace plintor
