#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/io/file.h"
#include "plintor/base/matrix.h"
#include "plintor/base/objhead.h"
#include "plintor/base/workpool.h"
#include "plintor/geometry/kernel/kernel_records.h"
#include "plintor/objects/common/object_command.h"
#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/curve_set.h"
#include "plintor/objects/curves/tests/curve_fixture.h"
#include "plintor/stitch/design_stats.h"

namespace plintor::test {
namespace {

class AlterAnswers : public WorkBufferTest {
 protected:
  void MakePair(CAlterCurve& pair, std::initializer_list<Node> first, std::initializer_list<Node> second) {
    Make(pair.m_FirstEdge, first);
    Make(pair.m_SecondEdge, second);
    pair.RecalcBounds(1);
  }

  static std::vector<tagRUNG> Rungs(const CAlterCurve& pair, int& result, int start = 0, int limit = -1) {
    std::vector<tagRUNG> rungs(8, tagRUNG{7, 7, 7, 7, 7, 7, 7, 7});
    int index = start;
    result = pair.GetRungs(rungs.data(), index, limit);
    rungs.resize(index < 0 ? 0 : index);
    return rungs;
  }
};

bool Same(const tagRUNG& a, const tagRUNG& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(AlterAnswers, RungsJoinInnerFacingPointsOnTheCurves) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {50, 0}, {100, 0}}, {{0, 40}, {50, 40, NODE_SPLINE}, {100, 40}});
  EXPECT_EQ(pair.CountRungs(), 1);
  int result = 0;
  std::vector<tagRUNG> rungs = Rungs(pair, result);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(rungs.size(), 1u);
  EXPECT_TRUE(Same(rungs[0], tagRUNG{50, 0, 50, 40, -1, -1, -1, -1}));

  // Appended from the given index on; a negative index or a limit already reached writes nothing.
  rungs = Rungs(pair, result, 2);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(rungs.size(), 3u);
  EXPECT_TRUE(Same(rungs[2], tagRUNG{50, 0, 50, 40, -1, -1, -1, -1}));
  EXPECT_TRUE(Rungs(pair, result, -1).empty());
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Rungs(pair, result, 3, 3).size(), 3u);
  EXPECT_EQ(result, 0);

  // A control point on either side makes no rung.
  CAlterCurve control;
  MakePair(control, {{0, 0}, {30, -20, NODE_CUBIC}, {70, -20, NODE_CUBIC}, {100, 0}},
           {{0, 40}, {30, 40}, {70, 40}, {100, 40}});
  EXPECT_EQ(control.CountRungs(), 0);
  EXPECT_TRUE(Rungs(control, result).empty());
  EXPECT_EQ(result, 0);
}

TEST_F(AlterAnswers, RungsFollowTheDirectionLinesOfTheSet) {
  // As the column set-up does: room for the drawn lines and the rungs, the rungs written after the drawn ones.
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {50, 0}, {100, 0}, {150, 0}}, {{0, 30}, {50, 30}, {100, 30}, {150, 30}});
  std::vector<tagKERNEL_DIRLINE> room(1 + pair.CountRungs());
  tagDIRLINE_SET set{room.data(), 0};
  set.pLines[set.nCount++] = tagKERNEL_DIRLINE{10, -5, 10, 35};
  EXPECT_EQ(pair.GetRungs(set.pLines, set.nCount, -1), 1);
  ASSERT_EQ(set.nCount, 3);
  EXPECT_TRUE(Same(set.pLines[1], tagRUNG{50, 0, 50, 30, -1, -1, -1, -1}));
  EXPECT_TRUE(Same(set.pLines[2], tagRUNG{100, 0, 100, 30, -1, -1, -1, -1}));
}

TEST_F(AlterAnswers, UnequalOrSinglePointCurvesHaveNoRungs) {
  CAlterCurve unequal;
  MakePair(unequal, {{0, 0}, {50, 0}, {100, 0}, {150, 0}}, {{0, 40}, {50, 40}, {100, 40}});
  CAlterCurve single;
  MakePair(single, {{0, 0}}, {{0, 40}});
  for (CAlterCurve* pair : {&unequal, &single}) {
    EXPECT_EQ(pair->CountRungs(), 0);
    int result = 1;
    EXPECT_TRUE(Rungs(*pair, result).empty());
    EXPECT_EQ(result, 0);
  }
  CAlterCurve longer;
  MakePair(longer, {{0, 0}, {50, 0}, {100, 0}, {150, 0}, {200, 0}}, {{0, 9}, {50, 9}, {100, 9}, {150, 9}, {200, 9}});
  EXPECT_EQ(longer.CountRungs(), 3);
  // With a limit the filling stops where the next rung no longer fits.
  int result = 1;
  EXPECT_EQ(Rungs(longer, result, 0, 2).size(), 2u);
  EXPECT_EQ(result, 0);
}

TEST_F(AlterAnswers, CountsCopiesAndStatistics) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {50, 0}, {100, 0}}, {{0, 40}, {100, 40}});
  EXPECT_EQ(pair.GetCurveCount(), 2);
  EXPECT_EQ(pair.GetPointCount(), 5);

  tagDESIGN_STATS stats;
  stats.nMaxShapePoints = 4;
  pair.AddStatistics(&stats);
  EXPECT_EQ(stats.nShapes, 1);
  EXPECT_EQ(stats.nShapeKind[STATS_ALTER_CURVE], 1);
  EXPECT_EQ(stats.nCurves, 2);
  EXPECT_EQ(stats.nShapePoints, 5);
  EXPECT_EQ(stats.nMaxShapePoints, 5);

  CCurveSet set;
  EXPECT_EQ(pair.AddCurveCopies(&set), 1);
  ASSERT_EQ(set.m_curves.GetCount(), 2);
  EXPECT_EQ(PointsOf(*set.m_curves.GetHead()), PointsOf(pair.m_FirstEdge));
  EXPECT_EQ(PointsOf(*set.m_curves.GetTail()), PointsOf(pair.m_SecondEdge));
  EXPECT_EQ(pair.AddCurveCopies(nullptr), 0);
}

TEST_F(AlterAnswers, StreamsBothCurvesAfterItsKindAndReadsThemBackMatched) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {50, 10}, {100, 0}}, {{0, 40}, {50, 50}, {100, 40}});
  std::vector<BYTE> memory(512);
  tagENGINE_EXIT exit;
  CWorkMemPool pool(memory.data(), static_cast<int>(memory.size()), &exit);
  EXPECT_EQ(pair.WriteCurves(pool), 1);
  const int length = static_cast<int>(pool.GetLowPtr() - memory.data());
  ASSERT_EQ(length, 4 + 2 * (8 + 3 * 9));
  int word = 0;
  std::memcpy(&word, memory.data(), 4);
  EXPECT_EQ(word, 19);
  std::memcpy(&word, memory.data() + 4, 4);
  EXPECT_EQ(word, 4);

  // Read back after the pair's kind word: y comes back as written.
  const auto read = [&](std::vector<BYTE> bytes, CAlterCurve& into) {
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    return into.ReadCurves(file);
  };
  const std::vector<BYTE> curves(memory.begin() + 4, memory.begin() + length);
  CAlterCurve back;
  ASSERT_EQ(read(curves, back), 1);
  EXPECT_EQ(PointsOf(back.m_FirstEdge), (std::vector<CPoint>{{0, 0}, {50, -10}, {100, 0}}));
  EXPECT_EQ(back.m_SecondEdge.m_points.GetCount(), 3);

  std::vector<BYTE> wrongKind = curves;
  wrongKind[0] = 5;
  CAlterCurve refused;
  EXPECT_EQ(read(wrongKind, refused), 0);
  EXPECT_EQ(read(std::vector<BYTE>(curves.begin(), curves.begin() + 2), refused), 0);
  // The second curve's kind word cut short.
  EXPECT_EQ(read(std::vector<BYTE>(curves.begin(), curves.begin() + 4 + 4 + 3 * 9 + 3), refused), 0);
}

TEST_F(AlterAnswers, OffsetWithNoDistanceChangesNothing) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {100, 0}}, {{0, 40}, {100, 40}});
  const tagCURVE_PAIR_OFFSET none{0, 0, 0, 0};
  EXPECT_EQ(pair.OffsetCurves(&none), 0);
  EXPECT_EQ(pair.OffsetCurves(nullptr), 0);
  EXPECT_EQ(PointsOf(pair.m_FirstEdge), (std::vector<CPoint>{{0, 0}, {100, 0}}));
  const tagCURVE_PAIR_OFFSET apart{10, 10, 0, 0};
  EXPECT_EQ(pair.OffsetCurves(&apart), 1);
  EXPECT_NE(PointsOf(pair.m_FirstEdge), (std::vector<CPoint>{{0, 0}, {100, 0}}));
}

TEST_F(AlterAnswers, CommandsFindReportGrowAndTestTheirData) {
  CAlterCurve pair;
  MakePair(pair, {{0, 0}, {100, 0}}, {{0, 40}, {100, 40}});
  tagMODIFY_REQ record;
  int kind = 19;
  record.m_nOperation = OBJCMD_FIND_KIND;
  record.m_pParam = &kind;
  EXPECT_EQ(pair.DoCommand(&record, 0), &pair);
  EXPECT_EQ(record.m_pObject, &pair);
  tagMODIFY_REQ other;
  int curveKind = 4;
  other.m_nOperation = OBJCMD_FIND_KIND;
  other.m_pParam = &curveKind;
  EXPECT_EQ(pair.DoCommand(&other, 0), nullptr);
  EXPECT_EQ(other.m_pObject, nullptr);

  tagMODIFY_REQ report;
  report.m_nOperation = OBJCMD_REPORT;
  EXPECT_EQ(pair.DoCommand(&report, 0), &pair);
  tagMODIFY_REQ grow;
  grow.m_nOperation = OBJCMD_GROW_RECT;
  grow.m_rect = RECT{-10, -10, -5, -5};
  EXPECT_EQ(pair.DoCommand(&grow, 0), &pair);
  EXPECT_EQ(grow.m_rect.left, -10);
  EXPECT_GE(grow.m_rect.right, 100);
  EXPECT_GE(grow.m_rect.bottom, 40);

  // The test-only flag checks the data and leaves the pair alone.
  CAlterCurve source;
  MakePair(source, {{5, 5}, {6, 6}}, {{7, 7}, {8, 8}});
  for (const int code : {OBJCMD_TRANSFORM, OBJCMD_COPY_ATTRIBUTES, OBJCMD_COPY}) {
    tagMODIFY_REQ bare;
    bare.m_nOperation = code;
    EXPECT_EQ(pair.DoCommand(&bare, 1), nullptr) << code;
    tagMODIFY_REQ with;
    with.m_nOperation = code;
    with.m_pParam = &source;
    EXPECT_EQ(pair.DoCommand(&with, 1), &pair) << code;
  }
  EXPECT_EQ(PointsOf(pair.m_FirstEdge), (std::vector<CPoint>{{0, 0}, {100, 0}}));
  tagMODIFY_REQ copy;
  copy.m_nOperation = OBJCMD_COPY;
  copy.m_pParam = &source;
  EXPECT_EQ(pair.DoCommand(&copy, 0), &pair);
  EXPECT_EQ(PointsOf(pair.m_SecondEdge), (std::vector<CPoint>{{7, 7}, {8, 8}}));
  tagMODIFY_REQ unknown;
  unknown.m_nOperation = 401;
  EXPECT_EQ(pair.DoCommand(&unknown, 0), nullptr);
}

}  // namespace
}  // namespace plintor::test
