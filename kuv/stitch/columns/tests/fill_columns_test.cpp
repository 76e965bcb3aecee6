#include "kuv/stitch/columns/fill_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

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
    StraightRails sequinRails(GeometryKind::OppositeEdge, type), stoneRails(GeometryKind::OppositeEdge, type);
    schemes.Sequins(sequinPath.settings, {1});
    schemes.Rhinestones(stonePath.settings, {2});
    schemes.Sequins(sequinRails.settings, {1});
    schemes.Rhinestones(stoneRails.settings, {2});
    Centre(sequinPath);
    Centre(stonePath);
    Rails(sequinRails);
    Rails(stoneRails);
    const bool tatami = type == StitchType::Tatami;
    EXPECT_EQ(CountKind(sequinPath.out, 3) > 0, tatami) << int(type);
    EXPECT_EQ(CountKind(stonePath.out, 2) > 0, tatami) << int(type);
    if (!tatami) EXPECT_EQ(CountKind(sequinRails.out, 3), 0);
    if (!tatami) {
      // Its plain points, which the marking would take, stay unmarked.
      int plain = 0;
      for (const tagSTITCH_PT& s : stoneRails.out) plain += s.role == 0;
      EXPECT_GT(plain, 0);
      EXPECT_EQ(CountKind(stoneRails.out, 2), 0);
    }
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

// The stitch-group effect with abutting 2 mm squares: their edges cut the legs of the column.
void SplitBySquares(tagEffectParamBlock& settings) {
  tagTextureEffectParm& split = settings.m_TextureEffect;
  split.m_bOn = 1;
  for (XY p : std::vector<XY>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}) split.m_Points.AddTail(Pt(p.x, p.y));
  tagGROUP_INFO figure;
  figure.first = OrdinalToSlot(0);
  figure.last = OrdinalToSlot(3);
  figure.flags = 1;
  split.m_Groups.AddTail(figure);
  split.m_dSizeX = split.m_dSizeY = split.m_dColumnSpacing = 2.0;
  split.m_dInset = 0.5;
}

// How far each stitch of role `role` lies from the leg stitch right before it.
std::vector<double> GapsAfterLegStitches(const StitchPointList& list, BYTE role) {
  std::vector<double> gaps;
  const tagSTITCH_PT* previous = nullptr;
  for (const tagSTITCH_PT& s : list) {
    if (previous != nullptr && previous->role == 6 && s.role == role) {
      gaps.push_back(std::hypot(s.x - previous->x, s.y - previous->y));
    }
    previous = &s;
  }
  return gaps;
}

TEST(FillColumns, GroupEndsAreTrimmedByTheStoredMinimumAndOnTwoRailTextureByTenTimesIt) {
  // The cut d nearest a leg's first stitch, found with nothing trimmed; then the minimum m is set so that 10 m lies
  // just above d. Trimming by 10 m takes that cut away, trimming by m leaves it, and so does the short-stitch
  // pass by 10 m that follows (it spares stitches down to 0.01 below its length).
  const auto tatamiSegment = [](Column& c) {
    DesignPointList rail1 = Polyline({{0, 0}, {100, 0}, {200, 0}});
    DesignPointList rail2 = Polyline({{0, 40}, {100, 40}, {200, 40}});
    GenerateTatamiRailSegment(c.parm, c.out, c.geometry, c.settings, rail1, rail2);
  };
  const auto textureSegment = [](Column& c) {
    DesignPointList rail1 = Polyline({{0, 0}, {100, 0}, {200, 0}});
    DesignPointList rail2 = Polyline({{0, 40}, {100, 40}, {200, 40}});
    GenerateTextureRailSegment(c.settings, rail2, c.geometry, c.parm, c.out, rail1);
  };
  const struct {
    const char* name;
    StitchType type;
    bool onRails;
    std::function<void(Column&)> generate;
    BYTE cut;  // the flexible split's cut stitches, or the texture's crossings
    bool tenTimes;
  } cases[] = {
      {"tatami path", StitchType::Tatami, false, Centre, 5, false},
      {"tatami rails", StitchType::Tatami, true, Rails, 5, false},
      {"tatami segment", StitchType::Tatami, true, tatamiSegment, 5, false},
      {"texture rails", StitchType::Texture, true, Rails, 4, true},
      {"texture segment", StitchType::Texture, true, textureSegment, 4, true},
  };
  for (const auto& c : cases) {
    const auto generate = [&c](double minimum) {
      std::unique_ptr<Column> column;
      if (c.onRails) {
        column = std::make_unique<StraightRails>(GeometryKind::OppositeEdge, c.type);
      } else {
        column = std::make_unique<StraightPath>(c.type);
      }
      SplitBySquares(column->settings);
      column->parm.m_Tatami.m_dMinSpacing = minimum;
      column->parm.m_Texture.m_dMinStep = minimum;
      column->parm.m_Texture.m_dRowSpacing = 1.5;  // rows on y 0, 15, 30 and 45 without texture points
      c.generate(*column);
      return std::move(column->out);
    };
    const std::vector<double> untrimmed = GapsAfterLegStitches(generate(0), c.cut);
    ASSERT_FALSE(untrimmed.empty()) << c.name;
    const double d = *std::min_element(untrimmed.begin(), untrimmed.end());
    ASSERT_GT(d, 1) << c.name;
    const std::vector<double> trimmed = GapsAfterLegStitches(generate((d + 0.005) / 10), c.cut);
    const bool kept = std::any_of(trimmed.begin(), trimmed.end(), [d](double g) { return std::fabs(g - d) < 1e-9; });
    EXPECT_EQ(kept, !c.tenTimes) << c.name << " d " << d;
  }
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

