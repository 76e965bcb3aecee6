#include "kuv/stitch/columns/fill_columns.h"

#include <gtest/gtest.h>

#include "kuv/stitch/columns/tests/column_test_util.h"

namespace kuv {
namespace {

using namespace test;

int CountKind(const StitchPointList& list, BYTE kind) {
  int n = 0;
  for (const tagSTITCH_PT& s : list) n += s.kind == kind;
  return n;
}

void Centre(Column& c) {
  if (c.parm.m_byStitchType == BYTE(StitchType::Tatami)) {
    GenerateTatamiCentreColumn(c.settings, c.input, c.geometry, c.parm, c.out);
  } else {
    GenerateTextureCentreColumn(c.settings, c.input, c.geometry, c.parm, c.out);
  }
}

void Rails(Column& c) {
  if (c.parm.m_byStitchType == BYTE(StitchType::Tatami)) {
    GenerateTatamiRailColumn(c.parm, c.out, c.input, c.geometry, c.settings, 0);
  } else {
    GenerateTextureRailColumn(0, c.settings, c.input, c.geometry, c.parm, c.out);
  }
}

TEST(FillColumns, EveryWorkerSewsAColumnAndAnEmptyPathSewsNothing) {
  for (StitchType type : {StitchType::Tatami, StitchType::Texture}) {
    StraightPath path(type);
    Centre(path);
    EXPECT_GT(path.out.GetCount(), 10) << int(type);
    StraightRails rails(GeometryKind::OppositeEdge, type);
    Rails(rails);
    EXPECT_GT(rails.out.GetCount(), 10) << int(type);
    StraightPath empty(type);
    empty.input.RemoveAll();
    Centre(empty);
    EXPECT_TRUE(empty.out.IsEmpty());
  }
}

TEST(FillColumns, OnlyTatamiCarriesSequinsOrRhinestones) {
  LentSchemes schemes;
  for (StitchType type : {StitchType::Tatami, StitchType::Texture}) {
    StraightPath sequinPath(type), stonePath(type);
    StraightRails sequinRails(GeometryKind::OppositeEdge, type);
    schemes.Sequins(sequinPath.settings, {1});
    schemes.Rhinestones(stonePath.settings, {2});
    schemes.Sequins(sequinRails.settings, {1});
    Centre(sequinPath);
    Centre(stonePath);
    Rails(sequinRails);
    const bool tatami = type == StitchType::Tatami;
    EXPECT_EQ(CountKind(sequinPath.out, 3) > 0, tatami) << int(type);
    EXPECT_EQ(CountKind(stonePath.out, 2) > 0, tatami) << int(type);
    if (!tatami) EXPECT_EQ(CountKind(sequinRails.out, 3), 0);
  }
}

}  // namespace
}  // namespace kuv
