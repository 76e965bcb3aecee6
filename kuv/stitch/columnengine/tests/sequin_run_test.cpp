#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/points/point_list_utilities.h"
#include "kuv/model/globals.h"
#include "kuv/stitch/columnengine/decorated_runs.h"
#include "kuv/stitch/columnengine/leg_decorations.h"
#include "kuv/stitch/columnengine/running_entries.h"
#include "kuv/stitch/columnengine/tests/decoration_test_points.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using test::Decorations;
using test::kNoShape;
using test::Path;
using test::Pt;

// Sets a process-wide value for one test.
template <class T>
class Scoped {
 public:
  Scoped(T& value, T now) : m_value(value), m_before(value) { value = now; }
  ~Scoped() { m_value = m_before; }

 private:
  T& m_value;
  T m_before;
};

// One scheme of extents 10 and 10, no sewing line.
struct SequinLine : Decorations {
  tagStitchParamBlock params;

  SequinLine() {
    AddSequin(kNoShape, 2);
    effects.m_SequinSchemes.m_byAutoStitch = 0;
  }
  StitchPointList Run(const DesignPointList& path, BYTE closed = 0, BYTE firstPlain = 0) {
    StitchPointList out;
    RunInto(out, path, closed, firstPlain);
    return out;
  }
  void RunInto(StitchPointList& out, const DesignPointList& path, BYTE closed = 0, BYTE firstPlain = 0) {
    geometry.m_byFlags[kGeometryClosedFlag] = closed;
    GenerateSequinRun(geometry, params, path, effects, out, firstPlain);
  }
};

std::vector<test::XY> Places(const StitchPointList& list) { return test::PointsOf(list); }

// The sequin drops of a run; the tack pass that ends the run adds the stitches that hold them.
StitchPointList Drops(const StitchPointList& list) {
  StitchPointList drops;
  for (const tagSTITCH_PT& s : list)
    if (s.kind == kSequinPoint) drops.AddTail(s);
  return drops;
}

void ExpectPlaces(const std::vector<test::XY>& actual, const std::vector<test::XY>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "at " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "at " << i;
  }
}

TEST(SequinRun, SpacedSequinsFollowTheFillMode) {
  struct Case {
    double length;
    BYTE mode;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {100, 0, {0, 20, 40, 60, 80, 100}}, {100, 1, {0, 20, 40, 60, 80, 100}}, {100, 2, {0, 20, 40, 60, 80, 100}},
      {90, 0, {0, 20, 40, 60, 80}},       {90, 1, {0, 22.5, 45, 67.5, 90}},   {90, 2, {0, 18, 36, 54, 72, 90}},
  };
  for (const Case& c : cases) {
    SequinLine line;
    line.effects.m_SequinSchemes.m_byFitMode = c.mode;
    const StitchPointList out = Drops(line.Run(Path({Pt(0, 0), Pt(c.length, 0)})));
    SCOPED_TRACE(testing::Message() << c.length << " mode " << int(c.mode));
    test::ExpectNear(test::Xs(out), c.xs, 1e-9);
    for (const tagSTITCH_PT& s : out) {
      EXPECT_EQ(s.kind, kSequinPoint);
      EXPECT_EQ(s.formMask, 1);  // the scheme code beyond 8191 is stored as 1
    }
  }
}

TEST(SequinRun, AClosedSquareGetsEightSequinsInEveryMode) {
  for (const BYTE mode : {0, 1, 2}) {
    SequinLine line;
    line.effects.m_SequinSchemes.m_byFitMode = mode;
    ExpectPlaces(Places(Drops(line.Run(Path({Pt(0, 0), Pt(40, 0), Pt(40, 40), Pt(0, 40)}), 1))),
                 {{0, 0}, {20, 0}, {40, 0}, {40, 20}, {40, 40}, {20, 40}, {0, 40}, {0, 20}});
  }
}

TEST(SequinRun, WithoutSchemesTheLineGetsThePlainLegacyRunInEveryVersion) {
  for (const double version : {2.0, 4.20, kCurrentDesignFileVersion}) {
    Scoped<double> scoped(g_dDesignFileVersion, version);
    tagStitchParamBlock params;
    Decorations none;
    const DesignPointList path = Path({Pt(0, 0), Pt(100, 0), Pt(100, 30)});
    StitchPointList out, expected;
    GenerateSequinRun(none.geometry, params, path, none.effects, out, 0);
    DesignPointList legacy;
    ComputeRunningStitchPointsLegacy(params, path, legacy);
    PointListToStitchList(legacy, expected);
    ExpectPlaces(Places(out), Places(expected));
    StitchPointList stones;
    GenerateRhinestoneRun(params, path, none.geometry, none.effects, stones);
    ExpectPlaces(Places(stones), Places(expected));
  }
}

TEST(SequinRun, RhinestonesCarryTheirKindAndSubCodeButNoNumber) {
  for (const BYTE importing : {0, 1}) {
    Scoped<BYTE> scoped(g_bMachineImport, importing);
    Decorations stones;
    stones.AddStone(0x100, 2);
    tagStitchParamBlock params;
    StitchPointList out;
    GenerateRhinestoneRun(params, Path({Pt(0, 0), Pt(100, 0)}), stones.geometry, stones.effects, out);
    ASSERT_FALSE(out.IsEmpty());
    for (const tagSTITCH_PT& s : out) {
      EXPECT_EQ(s.kind, importing ? 0 : kRhinestonePoint);
      EXPECT_EQ(s.subCode, importing ? 0 : 1);
      EXPECT_EQ(s.sequinNumber, 0);
      EXPECT_EQ(s.alternation, 0);
    }
  }
}

TEST(SequinRun, ManualFillPutsOneSequinOnEveryControlPointNumberedByTheFileVersion) {
  struct Case {
    double version;
    std::vector<int> alternation, ordinal;
  };
  // The tack pass that ends the run numbers every drop whatever the version.
  for (const Case& c : {Case{4.20, {1, 2, 1, 2}, {1, 2, 3, 4}}, Case{4.21, {0, 0, 0, 0}, {1, 2, 3, 4}}}) {
    Scoped<double> scoped(g_dDesignFileVersion, c.version);
    SequinLine line;
    line.effects.m_SequinSchemes.m_bManualFill = 1;
    const StitchPointList out = Drops(line.Run(Path({Pt(0, 0), Pt(40, 0), Pt(40, 40), Pt(0, 40), Pt(0, 0)}), 1));
    ExpectPlaces(Places(out), {{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    std::vector<int> alternation, ordinal;
    for (const tagSTITCH_PT& s : out) {
      EXPECT_EQ(s.kind, kSequinPoint);
      alternation.push_back(s.alternation);
      ordinal.push_back(s.sequinNumber);
    }
    EXPECT_EQ(alternation, c.alternation) << c.version;
    EXPECT_EQ(ordinal, c.ordinal) << c.version;
  }
}

TEST(SequinRun, KeptNumbersGoToTheMiddleSequins) {
  SequinLine line;
  line.effects.m_SequinSchemes.m_nKeep = 1;
  StitchPointList out;
  for (const WORD code : {101, 102, 103}) {
    tagSTITCH_PT old = StitchPointAt(0, 0);
    old.kind = kSequinPoint;
    old.formMask = code;
    out.AddTail(old);
    out.AddTail(StitchPointAt(5, 5));
  }
  line.RunInto(out, Path({Pt(0, 0), Pt(80, 0)}));
  const StitchPointList drops = Drops(out);
  test::ExpectNear(test::Xs(drops), {0, 20, 40, 60, 80}, 1e-9);
  std::vector<int> codes;
  for (const tagSTITCH_PT& s : drops) codes.push_back(s.formMask);
  EXPECT_EQ(codes, (std::vector<int>{1, 101, 102, 103, 1}));
}

TEST(SequinRun, FirstPointPlainMakesTheFirstPositionOfAnEmptyListAPlainPoint) {
  Scoped<double> scoped(g_dDesignFileVersion, kCurrentDesignFileVersion);
  SequinLine spaced;
  const StitchPointList out = spaced.Run(Path({Pt(0, 0), Pt(100, 0)}), 0, 1);
  test::ExpectNear(test::Xs(Drops(out)), {20, 40, 60, 80, 100}, 1e-9);
  EXPECT_EQ(out.GetHead().x, 0);
  EXPECT_EQ(out.GetHead().kind, 0);
  EXPECT_EQ(out.GetHead().formMask, 0);
  EXPECT_EQ(out.GetHead().sequinNumber, 1);
  EXPECT_EQ(Drops(out).GetTail().sequinNumber, 5);  // the tack pass numbers the drops

  // On the first sequin of a manual fill the plain point coincides with the drop, and the tack pass removes it.
  SequinLine manual;
  manual.effects.m_SequinSchemes.m_bManualFill = 1;
  const StitchPointList both = manual.Run(Path({Pt(0, 0), Pt(40, 0)}), 0, 1);
  test::ExpectNear(test::Xs(Drops(both)), {0, 40}, 1e-9);
  EXPECT_EQ(both.GetHead().kind, kSequinPoint);
  EXPECT_EQ(both.GetHead().sequinNumber, 1);
}

TEST(SequinRun, TheSewingLineRunsBackFromTheEndBeforeTheSequins) {
  struct Case {
    BYTE method;
    std::vector<double> line, sequins;
  };
  // The line's last point lies on the first sequin; the tack pass removes it.
  for (const Case& c : {Case{1, {50, 25}, {0, 20, 40}}, Case{2, {50, 25, 0, 25, 50}, {0, 20, 40}}}) {
    SequinLine line;
    line.params.m_Run.m_dLength = 2.5;
    line.effects.m_SequinSchemes.m_byAutoStitch = c.method;
    const StitchPointList out = line.Run(Path({Pt(0, 0), Pt(50, 0)}));
    StitchPointList before;
    for (const tagSTITCH_PT& s : out) {
      if (s.kind == kSequinPoint) break;
      before.AddTail(s);
    }
    test::ExpectNear(test::Xs(before), c.line, 1e-9);
    test::ExpectNear(test::Xs(Drops(out)), c.sequins, 1e-9);
  }
}

}  // namespace
}  // namespace kuv::columnengine
