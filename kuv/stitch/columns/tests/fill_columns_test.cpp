#include "kuv/stitch/columns/fill_columns.h"

#include <gtest/gtest.h>

#include <memory>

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

TEST(TatamiRailColumn, RailsRefilledEverySecondPointUnlessRowModeTwoSewTheSameRows) {
  // Row mode 3 draws its rows as mode 2 does, but its rails are resampled twice as densely and refilled with
  // every second point; on a straight column both must come out the same. With the dense-rail effect the
  // resampling and the underlay see no doubling either (its own underlay spacing differs otherwise), only the
  // density pass and the refill.
  for (BYTE dense : {0, 1}) {
    StraightRails everyRung(GeometryKind::OppositeEdge, StitchType::Tatami);
    StraightRails everySecond(GeometryKind::OppositeEdge, StitchType::Tatami);
    everyRung.parm.m_Tatami.m_byTipType = 2;
    everySecond.parm.m_Tatami.m_byTipType = 3;
    for (Column* c : {static_cast<Column*>(&everyRung), static_cast<Column*>(&everySecond)}) {
      c->settings.m_Degrade.m_bOn = dense;
      c->settings.m_Underlay.m_bOn = dense;
      c->settings.m_Underlay.m_bTatami = 1;
      c->settings.m_Underlay.m_bSawtooth = 1;
      Rails(*c);
    }
    EXPECT_GT(everyRung.out.GetCount(), 50) << int(dense);
    EXPECT_TRUE(SameStitches(everyRung.out, everySecond.out)) << int(dense);
  }
}

TEST(TatamiRailColumn, OnlyASegmentRaisesASamplingStepBelowATenthOfAMillimetre) {
  const auto segment = [](double spacing) {
    auto c = std::make_unique<StraightRails>(GeometryKind::OppositeEdge, StitchType::Tatami);
    c->parm.m_Tatami.m_dSpacing = spacing;
    DesignPointList rail1 = Polyline({{0, 0}, {100, 0}, {200, 0}});
    DesignPointList rail2 = Polyline({{0, 40}, {100, 40}, {200, 40}});
    GenerateTatamiRailSegment(c->parm, c->out, c->geometry, c->settings, rail1, rail2);
    return c;
  };
  const auto whole = [](double spacing) {
    auto c = std::make_unique<StraightRails>(GeometryKind::OppositeEdge, StitchType::Tatami);
    c->parm.m_Tatami.m_dSpacing = spacing;
    Rails(*c);
    return c;
  };
  const auto tenth = segment(0.1);
  ASSERT_GT(tenth->out.GetCount(), 100);
  EXPECT_TRUE(SameStitches(segment(0.05)->out, tenth->out));
  EXPECT_TRUE(SameStitches(segment(0)->out, tenth->out));
  EXPECT_TRUE(SameStitches(whole(0.1)->out, tenth->out));
  EXPECT_GT(whole(0.05)->out.GetCount(), tenth->out.GetCount() * 3 / 2);
  EXPECT_TRUE(whole(0)->out.IsEmpty());
}

TEST(FillColumns, OnlyTextureOnTwoRailsIgnoresTheStartAndEndPoints) {
  StraightRails railsForward(GeometryKind::OppositeEdge, StitchType::Texture);
  StraightRails railsBackward(GeometryKind::OppositeEdge, StitchType::Texture);
  StraightRails railsMiddle(GeometryKind::OppositeEdge, StitchType::Texture);
  railsForward.StartEnd({0, 0}, {200, 40});
  railsBackward.StartEnd({200, 40}, {0, 0});
  railsMiddle.StartEnd({100, 40}, {100, 0});
  for (Column* c : {static_cast<Column*>(&railsForward), static_cast<Column*>(&railsBackward),
                    static_cast<Column*>(&railsMiddle)}) {
    Rails(*c);
  }
  ASSERT_GT(railsForward.out.GetCount(), 10);
  EXPECT_TRUE(SameStitches(railsForward.out, railsBackward.out));
  EXPECT_TRUE(SameStitches(railsForward.out, railsMiddle.out));

  StraightPath pathForward(StitchType::Texture), pathBackward(StitchType::Texture);
  pathForward.StartEnd({0, 0}, {200, 0});
  pathBackward.StartEnd({200, 0}, {0, 0});
  Centre(pathForward);
  Centre(pathBackward);
  ASSERT_GT(pathForward.out.GetCount(), 10);
  EXPECT_NEAR(pathForward.out.GetHead().x, 0, 20);
  EXPECT_NEAR(pathBackward.out.GetHead().x, 200, 20);
}

TEST(TatamiCentreColumn, SequinsAreMarkedOnBothPiecesOfAColumnLeftInTheMiddle) {
  // Left half-way, the column is sewn from its start to the middle and then from its far end back: the sequins
  // are marked once both pieces are in.
  LentSchemes schemes;
  StraightPath path(StitchType::Tatami);
  path.StartEnd({0, 0}, {100, 0});
  schemes.Sequins(path.settings, {1});
  Centre(path);
  int nearStart = 0, nearEnd = 0;
  for (const tagSTITCH_PT& s : path.out) {
    if (s.kind != 3) continue;
    nearStart += s.x < 50;
    nearEnd += s.x > 150;
  }
  EXPECT_GT(nearStart, 0);
  EXPECT_GT(nearEnd, 0);
}

}  // namespace
}  // namespace kuv
