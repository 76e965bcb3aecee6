// The rail steps of a single-path column run in the order the column workers run them.
#include <gtest/gtest.h>

#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/lines/line_request_blocks.h"
#include "kuv/stitch/columnengine/point_list_copies.h"
#include "kuv/stitch/columnengine/rung_insertion.h"
#include "kuv/stitch/columnengine/section_pairing.h"
#include "kuv/stitch/columnengine/single_path_rails.h"
#include "kuv/stitch/columnengine/smart_corners.h"
#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

struct Pipeline {
  AngleList angles;
  DesignPointList centre, first, second;
  DesignPointList pairedFirst, pairedSecond;

  Pipeline(const DesignPointList& outline, BYTE closed, BYTE centred, double spacing) {
    tagGroupParamBlock geometry;
    geometry.m_byFlags[kGeometryClosedFlag] = closed;
    tagEffectParamBlock effects;
    effects.m_AngleEffect.m_bCap = 1;
    effects.m_AngleEffect.m_bMiter = 1;
    BuildColumnRails(outline, geometry, effects, angles, centre, first, second, centred);
    DesignPointList centreCopy, firstCopy, secondCopy;
    AppendPointList(centre, centreCopy, true, false);
    AppendPointList(first, firstCopy, true, false);
    AppendPointList(second, secondCopy, true, false);
    InsertRailRungs(centreCopy, angles, geometry.m_Midline.m_dCornerFactor, firstCopy, secondCopy);
    PairRailSections(firstCopy, spacing, pairedFirst, pairedSecond, secondCopy);
    ApplySmartCorners(first, effects, second, angles);
    InsertRailRungs(centre, angles, geometry.m_Midline.m_dCornerFactor, first, second);
  }
};

// Every rung of the paired lists is short against the design: no rung jumps across it. (A rung across a mitred
// corner is as long as the corner is sharp.)
void ExpectSaneRungs(const Pipeline& run, double longest) {
  ASSERT_EQ(run.pairedFirst.GetCount(), run.pairedSecond.GetCount());
  ASSERT_GT(run.pairedFirst.GetCount(), 2);
  POSITION a = run.pairedFirst.GetHeadPosition();
  POSITION b = run.pairedSecond.GetHeadPosition();
  while (a != nullptr) {
    EXPECT_LT(PointDistance(run.pairedFirst.GetNext(a), run.pairedSecond.GetNext(b)), longest);
  }
}

TEST(SinglePathColumnRails, CurvedAndCorneredOutlinesGiveMatchedRungs) {
  const DesignPointList outline = Outline({Pt(0, 0), Pt(200, 0, kPointBezier), Pt(300, 0, kPointBezierControl),
                                           Pt(300, 100, kPointBezierControl), Pt(200, 150), Pt(100, 60), Pt(0, 200)});
  for (const BYTE centred : {BYTE(0), BYTE(1)}) {
    for (const BYTE closed : {BYTE(0), BYTE(1)}) {
      const Pipeline run(outline, closed, centred, 4);
      ExpectSaneRungs(run, 110);
    }
  }
}

TEST(SinglePathColumnRails, LongOutlinesGiveMatchedRungs) {
  DesignPointList outline;
  for (int i = 0; i < 2000; ++i) outline.AddTail(Pt(i * 20.0, (i % 2) * 12.0));
  for (const BYTE centred : {BYTE(0), BYTE(1)}) {
    const Pipeline run(outline, 0, centred, 4);
    ExpectSaneRungs(run, 40);
    EXPECT_GT(run.pairedFirst.GetCount(), 2000);
  }
  // One long curve: its halved groups lie between two vertices only.
  const Pipeline curve(Outline({Pt(0, 0, kPointBezier), Pt(5000, 8000, kPointBezierControl),
                                Pt(10000, -8000, kPointBezierControl), Pt(15000, 0)}),
                       0, 0, 4);
  ExpectSaneRungs(curve, 40);
}

}  // namespace
}  // namespace kuv::columnengine
