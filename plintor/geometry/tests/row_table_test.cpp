#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

using RowTable = KernelTest;

struct Built {
  std::vector<int> xs;
  std::vector<int> starts;
  int ymin = 0, ymax = 0;
};

Built Build(CRegionKernel& k, const Pts& pts) {
  const std::vector<tagPOINT> points = ToPoints(pts);
  Built b;
  const int* xs = k.BuildRowTable(points.data(), static_cast<int>(points.size()), b.ymin, b.ymax);
  const int* starts = xs + points.size();  // the row starts lie right behind the x table
  b.xs.assign(xs, xs + points.size());
  b.starts.assign(starts, starts + (b.ymax - b.ymin + 2));
  return b;
}

TEST_F(RowTable, RowsAreGroupedInIncreasingXWithEmptyRowsKept) {
  const Built b = Build(k_, {{9, 8}, {4, 5}, {2, 6}, {1, 5}, {7, 8}, {3, 6}});
  EXPECT_EQ(b.ymin, 5);
  EXPECT_EQ(b.ymax, 8);
  EXPECT_EQ(b.starts, (std::vector<int>{0, 2, 4, 4, 6}));  // row 7 starts where row 8 does
  EXPECT_EQ(b.xs, (std::vector<int>{1, 4, 2, 3, 7, 9}));
  // Both tables come from the top: the row starts first, the x table below them.
  EXPECT_EQ(k_.m_pHigh, End() - (6 + 5) * sizeof(int));
  EXPECT_EQ(k_.GetBottom(), Start());
}

TEST_F(RowTable, EqualXOnOneRowAreBothKept) {
  const Built b = Build(k_, {{4, 2}, {4, 2}, {1, 2}});
  EXPECT_EQ(b.xs, (std::vector<int>{1, 4, 4}));
  EXPECT_EQ(b.starts, (std::vector<int>{0, 3}));
}

TEST_F(RowTable, OnePointMakesOneRow) {
  const Built b = Build(k_, {{-3, 7}});
  EXPECT_EQ(b.ymin, 7);
  EXPECT_EQ(b.ymax, 7);
  EXPECT_EQ(b.starts, (std::vector<int>{0, 1}));
  EXPECT_EQ(b.xs, (std::vector<int>{-3}));
}

TEST_F(RowTable, TheTableAnswersRowSetQueries) {
  const std::vector<tagPOINT> points = ToPoints({{5, 0}, {2, 1}, {6, 1}, {0, 3}});
  int ymin = 0, ymax = 0;
  const int* xs = k_.BuildRowTable(points.data(), 4, ymin, ymax);
  const tagROW_SET set{xs, xs + 4, ymin, ymax};
  for (const tagPOINT& p : points) EXPECT_EQ(CRegionKernel::RowSetContains(p.x, p.y, set), 1);
  EXPECT_EQ(CRegionKernel::RowSetContains(5, 1, set), 0);
  EXPECT_EQ(CRegionKernel::RowSetContains(0, 2, set), 0);
}

TEST_F(RowTable, RowIndicesAreSortedByXAtTheBottom) {
  const std::vector<tagPOINT> points = ToPoints({{9, 1}, {3, 2}, {5, 1}, {1, 1}, {7, 0}});
  int size = 0;
  int* indices = k_.GetRowIndices(points.data(), 5, 1, size);
  EXPECT_EQ(reinterpret_cast<BYTE*>(indices), Start());
  EXPECT_EQ(std::vector<int>(indices, indices + size), (std::vector<int>{3, 2, 0}));
  EXPECT_EQ(k_.GetBottom(), Start() + 3 * sizeof(int));

  int ymax = 0, ymin = 0;
  CRegionKernel::GetRowRange(points.data(), 5, ymax, ymin);
  EXPECT_EQ(ymin, 0);
  EXPECT_EQ(ymax, 2);
}

}  // namespace
}  // namespace plintor
