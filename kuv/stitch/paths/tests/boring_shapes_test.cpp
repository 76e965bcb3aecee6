#include "kuv/stitch/paths/boring_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/paths/boring_area_fills.h"
#include "kuv/stitch/paths/boring_points.h"

namespace kuv {
namespace {

DesignPointList Points(std::initializer_list<std::pair<double, double>> points) {
  DesignPointList list;
  for (auto [x, y] : points) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    list.AddTail(p);
  }
  return list;
}

DesignPointList EllipseInput() {
  DesignPointList input = Points({{0, 50}, {100, 0}, {200, 50}});
  POSITION at = input.GetHeadPosition();
  input.GetNext(at).kind = kPointEllipse;
  input.GetNext(at).kind = kPointEllipseBox;
  return input;
}

class BoringShapes : public ::testing::Test {
 protected:
  tagStitchParamBlock parm;
  tagEffectParamBlock settings;
  tagDocEditState state;
  tagChongKongLineParm boring;
  ShapeArray ownShapes;
  StitchPointList out;

  void SetUp() override {
    state.m_pBoringParm = &boring;
    state.m_pBoringShapes = &ownShapes;
  }
  void TearDown() override { FreeShapeArray(ownShapes); }

  void Generate(ToolSubtype subtype, DesignPointList input) {
    out.RemoveAll();
    state.m_bySubtype = BYTE(subtype);
    GenerateStitchesSubtype7To10(parm, out, &state, input, settings);
  }
  std::vector<tagSTITCH_PT> Stitches() const {
    std::vector<tagSTITCH_PT> v;
    for (const tagSTITCH_PT& s : out) v.push_back(s);
    return v;
  }
  size_t BoringCount() const {
    size_t n = 0;
    for (const tagSTITCH_PT& s : out) n += s.kind == kBoringPointKind ? 1 : 0;
    return n;
  }
  void AddLibraryShape(INT type) {
    auto shape = std::make_unique<tagPointListParam>();
    shape->m_nType = type;
    state.m_BoringShapeLibrary.Add(shape.release());
  }
};

TEST_F(BoringShapes, TheGridIsASerpentineOverTheTwoSides) {
  boring.m_byStitchMode = 3;
  AddLibraryShape(4);
  state.m_nBoringShapeIndex = 0;
  Generate(ToolSubtype::BoringRectangle, Points({{0, 0}, {200, 0}, {200, 100}, {0, 100}}));
  const auto v = Stitches();
  ASSERT_EQ(v.size(), 28u);  // N = 3, O = 6: 4 rows of 7
  for (const tagSTITCH_PT& s : v) {
    EXPECT_EQ(s.kind, kBoringPointKind);
    EXPECT_EQ(s.formMask, 4);
  }
  for (size_t row = 0; row < 4; ++row) {
    const double first = v[row * 7].x, last = v[row * 7 + 6].x;
    EXPECT_NEAR(first, row % 2 ? 200 : 0, 1e-3) << row;
    EXPECT_NEAR(last, row % 2 ? 0 : 200, 1e-3) << row;
    EXPECT_NEAR(v[row * 7].y, row * 100.0 / 3, 1e-3);
  }

  Generate(ToolSubtype::BoringRhombus, Points({{0, 0}, {100, 0}, {100, 40}, {0, 40}}));
  EXPECT_TRUE(out.IsEmpty());  // one row spacing only

  boring.m_dGridColumnSpacing = 0.05;  // used as 0.1 mm
  Generate(ToolSubtype::BoringRectangle, Points({{0, 0}, {200, 0}, {200, 100}, {0, 100}}));
  EXPECT_EQ(out.GetCount(), 4 * 201);
}

TEST_F(BoringShapes, RingFillsStopAndDropTheirClosingPoints) {
  boring.m_byStitchMode = 3;
  boring.m_dPolygonBox[2] = 200;
  boring.m_dPolygonBox[3] = 100;
  boring.m_nPolygonSides = 5;
  const DesignPointList five = Points({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  const DesignPointList square = Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  const struct {
    ToolSubtype subtype;
    DesignPointList input;
    size_t rings;
  } cases[] = {{ToolSubtype::BoringEllipse, EllipseInput(), 2},
               {ToolSubtype::BoringPolygon, five, 2},
               {ToolSubtype::BoringIrregularPolygon, square, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.subtype));
    boring.m_bKeepClosingPoint = 1;
    Generate(c.subtype, c.input);
    const size_t kept = size_t(out.GetCount());
    boring.m_bKeepClosingPoint = 0;
    Generate(c.subtype, c.input);
    EXPECT_GT(kept, 4 * c.rings);
    EXPECT_EQ(kept - size_t(out.GetCount()), c.rings);
  }

  boring.m_nPolygonSides = 2;
  Generate(ToolSubtype::BoringPolygon, five);
  EXPECT_TRUE(out.IsEmpty());

  // A negative spacing: no ring in the ellipse (the inset box would only grow).
  boring.m_dRingSpacingX = -3;
  Generate(ToolSubtype::BoringEllipse, EllipseInput());
  EXPECT_TRUE(out.IsEmpty());
}

TEST_F(BoringShapes, TheIrregularPolygonsRingsLieInsideOrOutside) {
  boring.m_byStitchMode = 3;
  const DesignPointList square = Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  for (double spacing : {1.0, -1.0}) {
    boring.m_dRingSpacingX = spacing;
    Generate(ToolSubtype::BoringIrregularPolygon, square);
    ASSERT_FALSE(out.IsEmpty());
    double minX = 1e9, maxX = -1e9;
    for (const tagSTITCH_PT& s : out) {
      minX = std::min(minX, s.x);
      maxX = std::max(maxX, s.x);
    }
    EXPECT_NEAR(minX, spacing > 0 ? 10 : -10, 1e-6) << spacing;
    EXPECT_NEAR(maxX, spacing > 0 ? 90 : 110, 1e-6) << spacing;
  }
}

TEST_F(BoringShapes, TheEllipseWithoutPartsPerSegmentHasNoRingPoints) {
  boring.m_byStitchMode = 0;
  boring.m_nSegmentCount = 0;
  Generate(ToolSubtype::BoringEllipse, EllipseInput());
  ASSERT_EQ(out.GetCount(), 1);
  EXPECT_EQ(out.GetHead().kind, 0);
}

TEST_F(BoringShapes, OutlineWalkJumpsOverStepsLongerThanAStitch) {
  boring.m_byStitchMode = 0;
  boring.m_nSegmentCount = 0;
  Generate(ToolSubtype::BoringRectangle, Points({{0, 0}, {300, 0}}));
  const auto v = Stitches();
  ASSERT_GE(v.size(), 5u);
  const struct {
    double x;
    BYTE kind, jump;
  } expected[] = {{0, 0, 0}, {121, 0, 1}, {122, kBoringPointKind, 0}, {243, 0, 1}, {300, kBoringPointKind, 0}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(v[i].x, expected[i].x, 1e-3);
    EXPECT_EQ(v[i].kind, expected[i].kind);
    EXPECT_EQ(v[i].subCode, expected[i].jump);
  }

  Generate(ToolSubtype::BoringRectangle, Points({{0, 0}, {100, 0}}));
  ASSERT_GE(out.GetCount(), 2);
  EXPECT_EQ(BoringCount(), 0u);
  EXPECT_NEAR(Stitches()[1].x, 100, 1e-9);
  EXPECT_EQ(Stitches()[1].subCode, 0);

  Generate(ToolSubtype::BoringRectangle, Points({{5, 5}}));
  ASSERT_EQ(out.GetCount(), 1);
  EXPECT_EQ(out.GetHead().kind, 0);
}

TEST_F(BoringShapes, AnObjectKeepsTheShapeItWasFirstGeneratedWith) {
  boring.m_byStitchMode = 0;
  boring.m_nSegmentCount = 0;
  AddLibraryShape(5);
  AddLibraryShape(9);
  state.m_nBoringShapeIndex = 0;
  Generate(ToolSubtype::BoringRectangle, Points({{0, 0}, {300, 0}}));
  ASSERT_EQ(ownShapes.GetSize(), 1);
  EXPECT_EQ(Stitches()[2].formMask, 5);
  state.m_nBoringShapeIndex = 1;
  Generate(ToolSubtype::BoringRectangle, Points({{0, 0}, {300, 0}}));
  EXPECT_EQ(Stitches()[2].formMask, 5);
  EXPECT_EQ(ownShapes.GetSize(), 1);
}

TEST(BoringEdges, StepsThatAreNoLengthPlaceNothing) {
  for (double bad : {0.0, -3.0, std::nan("")}) {
    StitchPointList out;
    AppendBoringEdge(out, StitchPointAt(0, 0), StitchPointAt(300, 0), bad, 121, 1, true, 0);
    AppendBoringEdge(out, StitchPointAt(0, 0), StitchPointAt(300, 0), 122, bad, 1, true, 0);
    EXPECT_TRUE(out.IsEmpty()) << bad;
  }
}

}  // namespace
}  // namespace kuv
