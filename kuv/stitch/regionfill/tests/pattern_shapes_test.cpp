#include "kuv/stitch/regionfill/pattern_shapes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/pattern_placement.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedRuns;
using test::RunView;
using test::XYList;

// A form whose outer group is the box x0 ... x1 by 0 ... 4, with an inner group centred at x.
void SetForm(tagSequinForm& form, double x0, double x1, double innerX) {
  for (const auto& [x, y] : std::initializer_list<std::pair<double, double>>{
           {x0, 0}, {x1, 0}, {x1, 4}, {x0, 4}, {innerX - 1, 1}, {innerX + 1, 1}, {innerX + 1, 3}, {innerX - 1, 3}}) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    form.m_Points.AddTail(p);
  }
  tagGROUP_INDEX outer;
  outer.first = OrdinalToSlot(0);
  outer.last = OrdinalToSlot(3);
  form.m_Groups.AddTail(outer);
  tagGROUP_INDEX inner = outer;
  inner.first = OrdinalToSlot(4);
  inner.last = OrdinalToSlot(7);
  inner.flags = WORD(1 << 8);
  form.m_Groups.AddTail(inner);
}

void AddScheme(tagEffectParamBlock& effects, INT type, double margin = 0, double spacing = 0) {
  tagSEQUIN_SCHEME& scheme = effects.m_SequinSchemes.m_Schemes.AppendNew();
  scheme.iType = type;
  scheme.dThreadExtend = margin;
  scheme.dSpacing = spacing;
}

TEST(BuildPatternSequence, RepeatedTypesShareTheirShape) {
  tagGroupParamBlock forms;
  SetForm(forms.m_SequinForms.m_Forms[0], 0, 10, 4);
  SetForm(forms.m_SequinForms.m_Forms[1], 0, 6, 3);
  tagEffectParamBlock effects;
  AddScheme(effects, 5, 0.1, 2.0);
  AddScheme(effects, 7);
  AddScheme(effects, 5);
  std::vector<su_PatternShape> shapes;
  std::vector<int> sequence;
  BuildPatternSequence(effects, forms, shapes, sequence);

  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(sequence, (std::vector<int>{0, 1, 0}));
  // Shape 0 from form 0 with a margin of 1: the box -1 ... 11 by -1 ... 5, anchored at x 4.
  EXPECT_EQ(shapes[0].type, 5);
  EXPECT_DOUBLE_EQ(shapes[0].beforeExtent, 5);
  EXPECT_DOUBLE_EQ(shapes[0].afterExtent, 7);
  EXPECT_DOUBLE_EQ(shapes[0].width, 12);
  EXPECT_DOUBLE_EQ(shapes[0].height, 6);
  EXPECT_DOUBLE_EQ(shapes[0].anchorX, 4);
  EXPECT_DOUBLE_EQ(shapes[0].anchorY, 2);
  EXPECT_DOUBLE_EQ(shapes[0].spacing, 10);
  // Shape 1 from form 1, its spacing 0 replaced by its after extent.
  EXPECT_EQ(shapes[1].type, 7);
  EXPECT_DOUBLE_EQ(shapes[1].beforeExtent, 3);
  EXPECT_DOUBLE_EQ(shapes[1].spacing, 3);
}

TEST(BuildPatternSequence, ListEndsAtTypeMinusOneAndTypesBeyondTheFormsGetNoShape) {
  tagGroupParamBlock forms;
  tagEffectParamBlock effects;
  AddScheme(effects, -1);
  AddScheme(effects, 3);
  std::vector<su_PatternShape> shapes;
  std::vector<int> sequence;
  BuildPatternSequence(effects, forms, shapes, sequence);
  EXPECT_TRUE(shapes.empty());
  EXPECT_TRUE(sequence.empty());

  // Mended: sixteen distinct types, then the first again; the sixteenth has no form left.
  tagEffectParamBlock many;
  for (INT type = 1; type <= 16; ++type) AddScheme(many, type);
  AddScheme(many, 16);
  AddScheme(many, 1);
  BuildPatternSequence(many, forms, shapes, sequence);
  EXPECT_EQ(shapes.size(), 15u);
  ASSERT_EQ(sequence.size(), 16u);
  EXPECT_EQ(sequence[14], 14);
  EXPECT_EQ(sequence[15], 0);
}

su_PatternShape Shape(INT type, double before, double after) {
  su_PatternShape shape;
  shape.type = type;
  shape.beforeExtent = before;
  shape.afterExtent = after;
  return shape;
}

struct Marker {
  double x;
  INT type;
};

// The markers of run i, in list order.
std::vector<Marker> Markers(const OwnedRuns& runs, int i) {
  std::vector<Marker> markers;
  const su_StitchRun& run = runs.At(i);
  for (const su_CalcNode* node = run.first; node; node = node->next) {
    if (PointOf(node)->kindCode == 11) markers.push_back({PointOf(node)->x, PointOf(node)->stitchValue});
    if (node == run.last) break;
  }
  return markers;
}

TEST(PlacePatternOnRun, OneFittingShapeIsCentredOnTheUsableLength) {
  const std::vector<su_PatternShape> shapes{Shape(9, 4, 6)};
  const std::vector<int> sequence{0};
  for (BYTE forward : {1, 0}) {
    OwnedRuns runs;
    runs.Add(kRunRow, forward, 0, {{0, 0}, {20, 0}});
    int position = 0;
    EXPECT_EQ(PlacePatternOnRun(runs.At(0), runs.points, shapes, sequence, position), 1);
    const std::vector<Marker> markers = Markers(runs, 0);
    ASSERT_EQ(markers.size(), 1u);
    // 12 from the stitching start.
    EXPECT_DOUBLE_EQ(markers[0].x, forward ? 12 : 8);
    EXPECT_EQ(markers[0].type, 9);
    EXPECT_EQ(runs.points.count, 3);
    const su_CalcPoint& marker = *PointOf(runs.points.head->next);
    EXPECT_EQ(marker.stitchType, 0);
    EXPECT_EQ(marker.subKind, 0);
  }
}

TEST(PlacePatternOnRun, FittingShapesAreSpreadSoTheLastEndsAtTheUsableEnd) {
  // Three points: the second marker falls on the second segment. Length 17, usable 15, 3 to spare.
  const std::vector<su_PatternShape> shapes{Shape(1, 2, 3), Shape(2, 2, 3)};
  const std::vector<int> sequence{0, 1};
  OwnedRuns runs;
  runs.Add(kRunRow, 1, 0, {{0, 0}, {10, 0}, {17, 0}});
  int position = 1;
  PlacePatternOnRun(runs.At(0), runs.points, shapes, sequence, position);
  const std::vector<Marker> markers = Markers(runs, 0);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_DOUBLE_EQ(markers[0].x, 4);
  EXPECT_EQ(markers[0].type, 2);       // from the sequence position on
  EXPECT_DOUBLE_EQ(markers[1].x, 12);  // the gap grew by 3: 12 + 3 = 15
  EXPECT_EQ(markers[1].type, 1);
  EXPECT_EQ(position, 1);
  // Markers stand between the points that enclose them.
  EXPECT_EQ(test::XYs(runs.points), (XYList{{0, 0}, {4, 0}, {10, 0}, {12, 0}, {17, 0}}));
}

TEST(PlacePatternOnRun, NothingWhenTheFirstShapeDoesNotFitAndZeroExtentsEndTheCount) {
  const std::vector<int> sequence{0};
  OwnedRuns runs;
  runs.Add(kRunRow, 1, 0, {{0, 0}, {12, 0}});
  int position = 0;
  const std::vector<su_PatternShape> wide{Shape(1, 4, 6)};  // needs more than 12 usable
  PlacePatternOnRun(runs.At(0), runs.points, wide, sequence, position);
  EXPECT_EQ(runs.points.count, 2);
  // Mended: a shape with no extents never moves the next anchor; one is centred and the count ends.
  OwnedRuns row;
  row.Add(kRunRow, 1, 0, {{0, 0}, {100, 0}});
  const std::vector<su_PatternShape> empty{Shape(1, 0, 0)};
  PlacePatternOnRun(row.At(0), row.points, empty, sequence, position);
  ASSERT_EQ(Markers(row, 0).size(), 1u);
  EXPECT_DOUBLE_EQ(Markers(row, 0)[0].x, 51);
}

TEST(PlacePatternOnRows, RowsGetMarkersAndTravelIsCutIntoStepsOf40) {
  const std::vector<su_PatternShape> shapes{Shape(5, 4, 6), Shape(7, 4, 6)};
  const std::vector<int> sequence{0, 1};
  OwnedRuns runs;
  runs.Add(kRunRow, 1, 0, {{0, 0}, {20, 0}});
  runs.Add(kRunTravel, 1, -1, {{20, 0}, {120, 0}, {300, 0}});
  runs.Add(kRunRow, 0, 1, {{0, 10}, {20, 10}});
  PlacePatternOnRows(runs.runs, runs.points, shapes, sequence);
  EXPECT_EQ(Markers(runs, 0)[0].type, 5);
  EXPECT_EQ(Markers(runs, 2)[0].type, 7);  // the sequence runs on across rows
  const std::vector<RunView> views = runs.View();
  ASSERT_EQ(views[1].points.size(), 5u);
  EXPECT_DOUBLE_EQ(views[1].points[1].first, 20 + 100.0 / 3);  // ceil(100 / 40) pieces

  // An empty sequence places nothing, and travel is still cut.
  OwnedRuns plain;
  plain.Add(kRunRow, 1, 0, {{0, 0}, {20, 0}});
  plain.Add(kRunTravel, 1, -1, {{20, 0}, {120, 0}, {300, 0}});
  PlacePatternOnRows(plain.runs, plain.points, {}, {});
  EXPECT_TRUE(Markers(plain, 0).empty());
  EXPECT_EQ(plain.View()[1].points.size(), 5u);
}

TEST(PlacePatternOnSatinRows, EveryRowIsSewnBackPlainThenForwardWithItsMarkers) {
  const std::vector<su_PatternShape> shapes{Shape(5, 4, 6), Shape(7, 4, 6)};
  const std::vector<int> sequence{0, 1};
  OwnedRuns runs;
  runs.Add(kRunRow, 1, 0, {{0, 0}, {20, 0}}, 3);
  runs.Add(kRunTravel, 1, -1, {{20, 0}, {0, 10}}, -1);
  runs.Add(kRunRow, 1, 1, {{0, 10}, {20, 10}}, 3);
  PlacePatternOnSatinRows(runs.points, runs.runs, shapes, sequence);

  const std::vector<RunView> views = runs.View();
  ASSERT_EQ(views.size(), 5u);
  // Even row: the row itself goes back through a plain point, its copy after it carries the marker.
  EXPECT_EQ(views[0].forward, 0);
  EXPECT_EQ(views[0].points, (XYList{{0, 0}, {12, 0}, {20, 0}}));
  EXPECT_TRUE(Markers(runs, 0).empty());
  EXPECT_EQ(views[1].forward, 1);
  EXPECT_EQ(views[1].blockId, 0);
  EXPECT_EQ(views[1].rowIndex, 0);
  EXPECT_EQ(views[1].points, (XYList{{0, 0}, {12, 0}, {20, 0}}));
  EXPECT_EQ(Markers(runs, 1)[0].type, 5);
  EXPECT_EQ(views[2].kind, kRunTravel);
  // Odd row: a plain copy before it goes back, the row carries the next shape forwards.
  EXPECT_EQ(views[3].forward, 0);
  EXPECT_EQ(views[3].rowIndex, 1);
  EXPECT_EQ(views[3].points, (XYList{{0, 10}, {12, 10}, {20, 10}}));
  EXPECT_TRUE(Markers(runs, 3).empty());
  EXPECT_EQ(views[4].forward, 1);
  EXPECT_EQ(views[4].blockId, 3);
  EXPECT_EQ(Markers(runs, 4)[0].type, 7);
  // The copies follow the row's last point in the point list.
  EXPECT_EQ(runs.At(0).last->next, runs.At(1).first);
  EXPECT_EQ(runs.At(4).last->next, runs.At(3).first);
}

}  // namespace
}  // namespace kuv::regionfill
