#include "kuv/stitch/paths/motif_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/firework.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"
#include "kuv/stitch/paths/motif_placement.h"

namespace kuv {
namespace {

using namespace test;

// A motif object drawn as an outline (ellipse, rectangle or polyline).
class OutlineObject : public CDrawObject {
 public:
  OutlineObject(ObjectKind kind, DesignPointList points) : m_points(std::move(points)) { Kind = INT(kind); }
  DesignPointList* GetOutlineList() override { return &m_points; }

 private:
  DesignPointList m_points;
};

// A motif object that brings its own needle points.
class StitchedObject : public CDrawObject {
 public:
  explicit StitchedObject(StitchPointList stitches) : m_stitches(std::move(stitches)) {
    Kind = INT(ObjectKind::RawStitch);
  }
  StitchPointList* GetStitchList() override { return &m_stitches; }

 private:
  StitchPointList m_stitches;
};

class MotifPaths : public ::testing::Test {
 protected:
  MotifPaths() {
    state.m_pCurrentMotif = &motif;
    motif.dAngle = 0;
    motif.dRefX = motif.dRefY = 0;
    motif.dMinX = motif.dMinY = 0;
    motif.dMaxX = motif.dMaxY = 10;
    motif.bOriginalSize = 1;
    parm.m_Run.m_dLength = 2.5;
  }

  void Add(std::unique_ptr<CDrawObject> object) {
    motif.arrObjects.Add(object.get());
    objects.push_back(std::move(object));
  }
  // A motif whose only needle point is its anchor: every copy leaves one point where it is placed.
  void UseAnchorPointMotif() { Add(std::make_unique<StitchedObject>(Stitches({Stitch(0, 0)}))); }
  void AddPolyline(DesignPointList points) {
    Add(std::make_unique<OutlineObject>(ObjectKind::Polyline, std::move(points)));
  }

  std::vector<XY> Generate(DesignPointList path) {
    out.RemoveAll();
    GenerateStitchesKind3Subtype4(parm, out, &state, path, geometry);
    return PointsOf(out);
  }

  tagDocEditState state;
  tagFirework motif;
  tagStitchParamBlock parm;
  tagGroupParamBlock geometry;
  StitchPointList out;
  std::vector<std::unique_ptr<CDrawObject>> objects;
};

TEST(MotifAngle, NegativeAndWholeTurnAnglesComeIntoOneTurn) {
  const struct {
    double angle, normalised;
  } cases[] = {{-100, 260}, {-200, 200}, {-270, 270}, {450, 90}, {-45, 315}, {0, 0}, {720, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NormaliseMotifAngle(c.angle), c.normalised) << c.angle;
  EXPECT_DOUBLE_EQ(MotifTurn(90), 270);
  EXPECT_DOUBLE_EQ(MotifTurn(0), 0);
}

TEST_F(MotifPaths, SegmentLineCopiesRepeatAlongStraightSegmentsButNotAtTheirEnd) {
  UseAnchorPointMotif();
  motif.dSpacing = 10;
  ExpectPoints(Generate(Polyline({{0, 0}, {250, 0}})), {{0, 0}, {100, 0}, {200, 0}});
  // Below 0.01 mm a straight segment takes one copy at its start.
  motif.dSpacing = 0.005;
  ExpectPoints(Generate(Polyline({{0, 0}, {100, 0}, {100, 100}})), {{0, 0}, {100, 0}});
}

TEST_F(MotifPaths, CurvedSegmentsGetOneCopyPerWholeSpacing) {
  UseAnchorPointMotif();
  motif.dSpacing = 10;
  // 95 mm of curve: nine pieces of 95/9 mm.
  const auto long_ = Generate(PathOf({{0, 0, 1}, {300, 0, 3}, {600, 0, 3}, {950, 0, 0}}));
  std::vector<XY> expected;
  for (int k = 0; k < 9; ++k) expected.push_back({k * 950.0 / 9, 0});
  ExpectPoints(long_, expected, 1e-6);
  EXPECT_TRUE(Generate(PathOf({{0, 0, 1}, {30, 0, 3}, {50, 0, 3}, {80, 0, 0}})).empty());
}

TEST_F(MotifPaths, APathStartingNearTheStitchEndIsWorkedFromItsLastPoint) {
  UseAnchorPointMotif();
  motif.dSpacing = 10;
  geometry.m_Points[kGeometryStartPointSlot] = Pt(250, 0);
  geometry.m_Points[kGeometryEndPointSlot] = Pt(0, 0);
  ExpectPoints(Generate(Polyline({{0, 0}, {250, 0}})), {{250, 0}, {150, 0}, {50, 0}});
}

TEST_F(MotifPaths, ContinuousCopiesShareTheWholeLengthEvenly) {
  UseAnchorPointMotif();
  motif.bSegmentLine = 0;
  motif.dSpacing = 10;
  std::vector<XY> expected;
  for (int k = 0; k < 10; ++k) expected.push_back({k * 95.0, 0});
  ExpectPoints(Generate(Polyline({{0, 0}, {500, 0}, {950, 0}})), expected);
}

TEST_F(MotifPaths, SpacingsTooSmallToStepPlaceOneCopyOrNone) {
  UseAnchorPointMotif();
  const DesignPointList path = Polyline({{0, 0}, {950, 0}});
  for (BYTE segmentLine : {0, 1}) {
    motif.bSegmentLine = segmentLine;
    for (double spacing : {0.0, -10.0, std::nan("")}) {
      motif.dSpacing = spacing;
      EXPECT_TRUE(Generate(path).empty()) << spacing;
    }
  }
  motif.bSegmentLine = 0;
  motif.dSpacing = 0.005;
  ExpectPoints(Generate(Polyline({{0, 0}, {0, 0}, {950, 0}})), {{0, 0}});
}

TEST_F(MotifPaths, StraightOutlineSegmentsAreDividedAtTheStitchLength) {
  AddPolyline(Polyline({{0, 0}, {90, 0}}));
  motif.dSpacing = 10;
  parm.m_Run.m_dLength = 2;
  ExpectPoints(Generate(Polyline({{0, 0}, {50, 0}})), {{0, 0}, {18, 0}, {36, 0}, {54, 0}, {72, 0}, {90, 0}});
}

TEST_F(MotifPaths, NaturalSizeKeepsTheMotifExtentOtherwiseItIsScaledToTheSize) {
  AddPolyline(Polyline({{0, 0}, {30, 0}}));
  motif.dMaxX = 30;
  motif.dSizeX = 10;
  motif.dSpacing = 100;
  parm.m_Run.m_dLength = 100;
  ExpectPoints(Generate(Polyline({{0, 0}, {50, 0}})), {{0, 0}, {30, 0}});
  motif.bOriginalSize = 0;
  ExpectPoints(Generate(Polyline({{0, 0}, {50, 0}})), {{0, 0}, {100, 0}});
}

TEST_F(MotifPaths, AMotifWithoutWidthIsNotScaledAcross) {
  Add(std::make_unique<StitchedObject>(Stitches({Stitch(7, 5)})));
  motif.bOriginalSize = 0;
  motif.dMaxX = 0;  // no width
  motif.dMaxY = 10;
  motif.dSizeY = 4;
  motif.dSpacing = 100;
  ExpectPoints(Generate(Polyline({{0, 0}, {50, 0}})), {{7, 20}});
}

TEST_F(MotifPaths, TheAnchorLandsOnEveryPlacementPoint) {
  AddPolyline(Polyline({{0, 0}, {10, 5}, {20, 10}}));
  motif.bOriginalSize = 0;
  motif.dMaxX = 20;
  motif.dSizeX = 4;
  motif.dSizeY = 2;
  motif.dRefX = 10;
  motif.dRefY = 5;
  motif.dAngle = 30;
  motif.dSpacing = 7;
  Generate(Polyline({{0, 0}, {140, 0}, {140, 140}}));
  for (XY at : std::vector<XY>{{0, 0}, {70, 0}, {140, 0}, {140, 70}}) {
    bool found = false;
    for (const tagSTITCH_PT& s : out) found = found || (std::fabs(s.x - at.x) < 1e-6 && std::fabs(s.y - at.y) < 1e-6);
    EXPECT_TRUE(found) << at.x << ", " << at.y;
  }
}

TEST_F(MotifPaths, StraightOutlineSegmentsTurnWithThePieceWhileCurvesKeepTheMotifAngle) {
  motif.dSpacing = 100;
  const DesignPointList path = Polyline({{0, 0}, {100, 0}, {100, 100}});
  AddPolyline(Polyline({{0, 0}, {20, 0}}));
  ExpectPoints(Generate(path), {{0, 0}, {20, 0}, {100, 0}, {100, 20}});
  motif.arrObjects.RemoveAll();
  AddPolyline(Outline({Pt(0, 0, kPointArcStart), Pt(10, 10), Pt(20, 0)}));
  const auto curves = Generate(path);
  ASSERT_GE(curves.size(), 4u);
  EXPECT_NEAR(curves[curves.size() / 2 - 1].x, 20, 1e-6);
  EXPECT_NEAR(curves[curves.size() / 2 - 1].y, 0, 1e-6);
  EXPECT_NEAR(curves.back().x, 120, 1e-6);
  EXPECT_NEAR(curves.back().y, 0, 1e-6);
}

TEST_F(MotifPaths, CoincidingConsecutivePointsCollapseToOneAlsoBetweenCopies) {
  AddPolyline(Polyline({{0, 0}, {50, 0}, {100, 0}}));
  motif.dMaxX = 100;
  motif.dSpacing = 10;
  std::vector<XY> expected;
  for (int k = 0; k <= 8; ++k) expected.push_back({k * 25.0, 0});
  ExpectPoints(Generate(Polyline({{0, 0}, {200, 0}})), expected);
}

// ---- motifs drawn as strokes ----

class MotifStrokes : public MotifPaths {
 protected:
  MotifStrokes() {
    motif.dSizeX = motif.dSizeY = 1;
    motif.dSpacing = 100;
    parm.m_Run.m_dLength = 100;
  }
  // Strokes from `points`, each ending at the given index; the bounds are the points' own.
  void UseStrokes(std::initializer_list<XY> points, const std::vector<INT>& ends) {
    motif.listPoints = Polyline(points);
    motif.arrSegEnd.RemoveAll();
    for (INT end : ends) motif.arrSegEnd.Add(end);
    motif.dMaxX = motif.dMinX = 0;  // taken from the points
  }
  std::vector<XY> Generate(DesignPointList path) {
    out.RemoveAll();
    GenerateStitchesKind3Subtype4Multi(parm, out, &state, path, geometry);
    return PointsOf(out);
  }
};

TEST_F(MotifStrokes, StrokeEndsSplitThePointsAndAnInvalidRangeEndsTheCopy) {
  const auto rows = {XY{0, 0}, XY{10, 0}, XY{20, 0}, XY{30, 0}, XY{40, 0},
                     XY{0, 100}, XY{10, 100}, XY{20, 100}, XY{30, 100}, XY{40, 100}};
  const struct {
    std::vector<INT> ends;
    bool secondRow;
  } cases[] = {{{4, 9}, true}, {{4, 3}, false}};
  for (const auto& c : cases) {
    UseStrokes(rows, c.ends);
    const auto points = Generate(Polyline({{0, 0}, {50, 0}}));
    bool second = false;
    for (const XY& p : points) {
      EXPECT_TRUE(p.y == 0 || p.y == 100) << "a stitch joins the two strokes";
      second = second || p.y == 100;
    }
    EXPECT_EQ(second, c.secondRow);
  }
}

TEST_F(MotifStrokes, EverySegmentAfterTheFirstStartsWithAJumpOntoItsFirstPoint) {
  UseStrokes({{0, 0}, {10, 0}, {20, 0}, {0, 50}, {10, 50}}, {2, 4});
  ExpectPoints(Generate(Polyline({{0, 0}, {50, 0}})),
               {{0, 0}, {10, 0}, {10, 0}, {10, 0}, {20, 0}, {0, 50}, {0, 50}, {10, 50}});
  EXPECT_EQ(JumpsOf(out), (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 0}));
}

TEST_F(MotifStrokes, CopiesAfterACornerTurnWithThePath) {
  UseStrokes({{0, 0}, {20, 0}}, {1});
  ExpectPoints(Generate(Polyline({{0, 0}, {100, 0}, {100, 100}})), {{0, 0}, {20, 0}, {100, 0}, {100, 0}, {100, 20}});
}

TEST_F(MotifStrokes, TheAnchorOffsetIsScaledEvenWhenThePointsKeepTheirSize) {
  UseStrokes({{0, 0}, {20, 0}}, {1});
  motif.dSizeX = 4;  // twice the points' 20 units
  motif.dRefX = 10;
  ExpectPoints(Generate(Polyline({{50, 0}, {90, 0}})), {{30, 0}, {50, 0}});
  motif.bOriginalSize = 0;
  ExpectPoints(Generate(Polyline({{50, 0}, {90, 0}})), {{30, 0}, {70, 0}});
}

TEST_F(MotifStrokes, AMotifWithoutWidthHasNoAnchorOffsetAcross) {
  UseStrokes({{5, 0}, {5, 20}}, {1});
  motif.dRefX = 7;
  const auto points = Generate(Polyline({{30, 0}, {80, 0}}));
  ASSERT_FALSE(points.empty());
  for (const XY& p : points) EXPECT_EQ(p.x, 30);
}

}  // namespace
}  // namespace kuv
