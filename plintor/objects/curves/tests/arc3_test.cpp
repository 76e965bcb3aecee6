#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/gfx/recording_dc.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"
#include "plintor/objects/curves/arc3.h"
#include "plintor/objects/curves/tests/draw_fixture.h"
#include "plintor/objects/group.h"

namespace plintor::test {
namespace {

using plat::test::Loaded;
using plat::test::Stored;

double Dist(POINT a, POINT b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

// The half circle (0,0) (1000,1000) (2000,0) about (1000,0).
constexpr Node kHalfStart{0, 0};
constexpr Node kHalfMiddle{1000, 1000, NODE_ARC};
constexpr Node kHalfEnd{2000, 0};

class ArcTest : public DrawTest {};

// ---- input ----

TEST_F(ArcTest, AddPointTypesFollowThePosition) {
  CArc3 arc;
  for (int i = 0; i < 5; ++i) arc.AddPoint(i * 100, 0, NODE_CUBIC, 7);
  EXPECT_EQ(TypesOf(arc), (std::vector<BYTE>{0, 2, 0, 2, 0}));
  arc.AddPoint(600, 0, NODE_STRAIGHT, 0);
  EXPECT_EQ(arc.m_points.GetTail().byType, NODE_ARC);
  EXPECT_EQ(arc.m_points.GetTail().byFlags, 0);
}

TEST_F(ArcTest, FinishArcCompletesAnEvenList) {
  CArc3 arc;
  // As the view leaves it: the rubber-band point dropped and the new last point made an end point.
  Make(arc, {{0, 0}, {100, 100, NODE_ARC}, {200, 0}, {300, 50}});
  arc.FinishArc();
  EXPECT_EQ(TypesOf(arc), (std::vector<BYTE>{0, 2, 0, 2, 0}));
  EXPECT_EQ(PointsOf(arc)[3], CPoint(300, 50));
  EXPECT_EQ(PointsOf(arc)[4], CPoint(300, 50));

  // A chain whose last arc is complete stays as it is, even with an even count.
  CArc3 chain;
  Make(chain, {{0, 0}, {100, 0}, {200, 100, NODE_ARC}, {300, 0}});
  chain.FinishArc();
  EXPECT_EQ(TypesOf(chain), (std::vector<BYTE>{0, 0, 2, 0}));
}

TEST_F(ArcTest, SegmentEndsFollowTheArcStructure) {
  CArc3 arc;
  Fill(arc, {{0, 0}, {100, 100, NODE_ARC}, {200, 0}, {300, 50, NODE_ARC}});
  POSITION start = nullptr, end = nullptr;
  ASSERT_EQ(arc.FindSegmentEnds(arc.m_points.FindIndex(2), start, end), 1);
  EXPECT_EQ(start, arc.m_points.FindIndex(0));
  EXPECT_EQ(end, arc.m_points.FindIndex(3));
  ASSERT_EQ(arc.FindSegmentEnds(arc.m_points.FindIndex(1), start, end), 1);
  EXPECT_EQ(start, arc.m_points.FindIndex(0));
  EXPECT_EQ(end, arc.m_points.FindIndex(2));
  CArc3 empty;
  EXPECT_EQ(empty.FindSegmentEnds(nullptr, start, end), 0);
}

TEST_F(ArcTest, TangentArcPointIsInsertedAndFollowsTheEnd) {
  CArc3 arc;
  Fill(arc, {kHalfStart, kHalfMiddle, kHalfEnd, {4000, 0, NODE_ARC}});
  ASSERT_EQ(arc.InsertTangentArcPoint(nullptr, 0), 1);
  ASSERT_EQ(TypesOf(arc), (std::vector<BYTE>{0, 2, 0, 2, 0}));
  EXPECT_EQ(arc.m_points.GetAt(arc.m_points.FindIndex(2)).byFlags & 1, 1);
  // The arc through (2000,0) and (4000,0) that leaves (2000,0) upwards, as the half circle arrives there.
  const CPoint inserted = PointsOf(arc)[3];
  EXPECT_NEAR(inserted.x, 3000, 2);
  EXPECT_NEAR(inserted.y, -1000, 2);

  arc.ReplaceLastPoint(6000, 0, NODE_ARC, 0);
  EXPECT_EQ(arc.m_points.GetTail().byType, NODE_STRAIGHT);
  ASSERT_EQ(arc.UpdateTangentArcPoint(nullptr, 0), 1);
  EXPECT_NEAR(PointsOf(arc)[3].x, 4000, 2);
  EXPECT_NEAR(PointsOf(arc)[3].y, -2000, 2);

  CArc3 odd;
  Fill(odd, {kHalfStart, kHalfMiddle, kHalfEnd});
  EXPECT_EQ(odd.InsertTangentArcPoint(nullptr, 0), 0);
}

// ---- arc types ----

// The middle points' sides of the line y = 0: +1 below, -1 above.
std::vector<int> BumpSides(const CArc3& arc) {
  std::vector<int> sides;
  for (const CCurvePoint& p : arc.m_points)
    if (p.byType == NODE_ARC) sides.push_back(p.y > 0 ? 1 : p.y < 0 ? -1 : 0);
  return sides;
}

TEST_F(ArcTest, TypesClampTheirRecordsAndKeepThem) {
  struct Case {
    int type;
    double length, ratio;
    double wantLength, wantRatio;
  };
  for (const Case& c : {Case{ARC_S_LINE, 10, 0.4, 10, 0.25}, Case{ARC_WAVE, 10, 0.7, 10, 0.5},
                        Case{ARC_WAVE, 0.05, 0.2, 0.1, 0.2}}) {
    CArc3 arc;
    Make(arc, {{0, 0}, {4000, 0}});
    arc.m_nArcType = c.type;
    tagARC_LINE_PARA& para = c.type == ARC_S_LINE ? arc.m_SLinePara : arc.m_WavePara;
    para.dLength = c.length;
    para.dRatio = c.ratio;
    arc.FinishArc();
    EXPECT_EQ(arc.m_nArcType, ARC_PLAIN);
    EXPECT_DOUBLE_EQ(para.dLength, c.wantLength);
    EXPECT_DOUBLE_EQ(para.dRatio, c.wantRatio);
  }
}

TEST_F(ArcTest, WaveAndSLineBumpsChangeSidesWithForward) {
  for (int type : {ARC_WAVE, ARC_S_LINE}) {
    std::vector<int> sides[2];
    for (int forward : {0, 1}) {
      CArc3 arc;
      Make(arc, {{0, 0}, {10000, 0}});
      arc.m_nArcType = type;
      tagARC_LINE_PARA& para = type == ARC_S_LINE ? arc.m_SLinePara : arc.m_WavePara;
      para.dLength = 10;
      para.nForward = forward;
      arc.FinishArc();
      // Ten pieces of 10 mm, both ends kept.
      EXPECT_EQ(arc.m_points.GetHead().x, 0);
      EXPECT_EQ(arc.m_points.GetTail().x, 10000);
      EXPECT_EQ(arc.m_points.GetCount(), type == ARC_WAVE ? 21 : 41);
      sides[forward] = BumpSides(arc);
    }
    ASSERT_EQ(sides[0].size(), sides[1].size());
    for (std::size_t i = 0; i < sides[0].size(); ++i) {
      EXPECT_NE(sides[0][i], 0);
      EXPECT_EQ(sides[0][i], -sides[1][i]) << "type " << type << " bump " << i;
    }
    if (type == ARC_WAVE) {
      for (int s : sides[1]) EXPECT_EQ(s, sides[1][0]);
    } else {
      EXPECT_EQ(sides[1][1], -sides[1][0]);
    }
  }
}

TEST_F(ArcTest, ArchInsertsTheApexOnlyOnTwoPoints) {
  CArc3 two;
  Make(two, {{0, 0}, {2000, 0, NODE_ARC}});
  two.m_nArcType = ARC_ARCH;
  two.m_ArchPara.dRatio = 0;
  two.FinishArc();
  EXPECT_EQ(TypesOf(two), (std::vector<BYTE>{0, 2, 0}));
  EXPECT_EQ(PointsOf(two)[1], CPoint(1000, 0));

  CArc3 raised;
  Make(raised, {{0, 0}, {2000, 0}});
  raised.m_nArcType = ARC_ARCH;
  raised.m_ArchPara.dRatio = 0.25;
  raised.FinishArc();
  EXPECT_NEAR(std::abs(PointsOf(raised)[1].y), 500, 1);

  CArc3 three;
  Make(three, {kHalfStart, kHalfMiddle, kHalfEnd});
  three.m_nArcType = ARC_ARCH;
  three.FinishArc();
  EXPECT_EQ(PointsOf(three), (std::vector<CPoint>{{0, 0}, {1000, 1000}, {2000, 0}}));
  EXPECT_EQ(three.m_nArcType, ARC_PLAIN);
}

TEST_F(ArcTest, FailedSamplingOnlyResetsTheType) {
  CArc3 arc;  // no work buffer: the running-stitch generator cannot flatten it
  Fill(arc, {kHalfStart, kHalfMiddle, kHalfEnd});
  arc.m_nArcType = ARC_WAVE;
  arc.FinishArc();
  EXPECT_EQ(PointsOf(arc), (std::vector<CPoint>{{0, 0}, {1000, 1000}, {2000, 0}}));
  EXPECT_EQ(arc.m_nArcType, ARC_PLAIN);
}

// ---- storage and copies ----

TEST_F(ArcTest, ArchiveKeepsTypeAndRecordsAfterTheCurvePart) {
  CArc3 arc;
  Make(arc, {kHalfStart, kHalfMiddle, kHalfEnd});
  arc.m_nArcType = ARC_WAVE;
  arc.m_WavePara = tagARC_LINE_PARA{3.5, 0.4, 0};
  const Bytes bytes = Stored([&](CArchive& ar) { arc.Serialize(ar); });
  const Bytes curvePart = Stored([&](CArchive& ar) { arc.SerializeCurvePart(ar); });
  ASSERT_EQ(bytes.size(), curvePart.size() + 68);
  std::size_t at = curvePart.size();
  EXPECT_EQ(At<int32_t>(bytes, at), 0);
  EXPECT_EQ(At<int32_t>(bytes, at + 4), ARC_WAVE);
  const tagARC_LINE_PARA want[3] = {arc.m_SLinePara, arc.m_WavePara, arc.m_ArchPara};
  for (int i = 0; i < 3; ++i) {
    const std::size_t rec = at + 8 + 20 * i;
    EXPECT_EQ(At<double>(bytes, rec), want[i].dLength);
    EXPECT_EQ(At<double>(bytes, rec + 8), want[i].dRatio);
    EXPECT_EQ(At<int32_t>(bytes, rec + 16), want[i].nForward);
  }

  CArc3 back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), bytes.size());
  EXPECT_EQ(PointsOf(back), PointsOf(arc));
  EXPECT_EQ(back.m_nArcType, ARC_WAVE);
  EXPECT_EQ(back.m_WavePara.dLength, 3.5);
  EXPECT_EQ(back.m_WavePara.dRatio, 0.4);
  EXPECT_EQ(back.m_WavePara.nForward, 0);

  Bytes newer = bytes;
  Put<int32_t>(newer, at, 1);
  CArc3 refused;
  ExpectUnknownVersion(newer, [&](CArchive& ar) { refused.Serialize(ar); }, u"CArc3", 1);
}

TEST_F(ArcTest, AttributeCopyComparesTheCurrentTypeRecord) {
  CArc3 a, b;
  a.m_nArcType = b.m_nArcType = ARC_S_LINE;
  b.m_SLinePara.dLength = 4;
  b.m_SLinePara.dRatio = 0.1;
  EXPECT_EQ(a.CopyAttributesFrom(&b), 1);
  EXPECT_EQ(a.m_SLinePara.dLength, 4);
  EXPECT_EQ(a.m_SLinePara.dRatio, 0.1);

  // Plain arcs compare no record: only the curve part is copied.
  CArc3 plain, other;
  other.m_WavePara.dLength = 9;
  other.m_attr.m_crLine = RGB(1, 2, 3);
  plain.CopyAttributesFrom(&other);
  EXPECT_EQ(plain.m_attr.m_crLine, RGB(1, 2, 3));
  EXPECT_EQ(plain.m_WavePara.dLength, 5.0);

  std::unique_ptr<CArc3> clone(b.Clone());
  EXPECT_EQ(clone->m_nArcType, ARC_S_LINE);
  EXPECT_EQ(clone->m_SLinePara.dLength, 4);
}

// ---- division ----

std::vector<CArc3*> Pieces(CGroup* group) {
  std::vector<CArc3*> out;
  for (CObject* m : group->m_members) out.push_back(DYNAMIC_DOWNCAST(CArc3, m));
  return out;
}

TEST_F(ArcTest, HalfCutGivesTwoArcsMeetingOnTheCircle) {
  CArc3 arc;
  Make(arc, {kHalfStart, kHalfMiddle, kHalfEnd});
  arc.m_attr.m_crLine = RGB(9, 8, 7);
  arc.m_attr.m_nColorIndex = 5;
  std::unique_ptr<CGroup> group(arc.Divide(0.5));
  ASSERT_TRUE(group);
  const auto pieces = Pieces(group.get());
  ASSERT_EQ(pieces.size(), 2u);
  for (CArc3* piece : pieces) {
    ASSERT_TRUE(piece);
    EXPECT_EQ(TypesOf(*piece), (std::vector<BYTE>{0, 2, 0}));
    EXPECT_EQ(piece->m_attr.m_crLine, RGB(9, 8, 7));
    EXPECT_EQ(piece->m_attr.m_nColorIndex, 5);
  }
  const CPoint shared = PointsOf(*pieces[0])[2];
  EXPECT_EQ(shared, PointsOf(*pieces[1])[0]);
  EXPECT_NEAR(Dist(shared, POINT{1000, 0}), 1000, 1.5);
  EXPECT_NEAR(shared.x, 1000, 2);
  EXPECT_EQ(PointsOf(arc), (std::vector<CPoint>{{0, 0}, {1000, 1000}, {2000, 0}}));
}

TEST_F(ArcTest, DivideRefusesFractionsWithoutACut) {
  CArc3 arc;
  Make(arc, {kHalfStart, kHalfMiddle, kHalfEnd});
  for (double x : {1.0, 0.0, -1.0, 1.5, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()})
    EXPECT_EQ(arc.Divide(x), nullptr) << x;
}

TEST_F(ArcTest, DivideIntoEqualPieces) {
  CArc3 arc;
  Make(arc, {kHalfStart, kHalfMiddle, kHalfEnd, {3000, 0}, {4000, 1000, NODE_ARC}, {5000, 0}});
  std::unique_ptr<CGroup> group(arc.Divide(3.7));
  ASSERT_TRUE(group);
  const auto pieces = Pieces(group.get());
  ASSERT_EQ(pieces.size(), 3u);
  const double third = arc.GetLength() / 3;
  for (CArc3* piece : pieces) {
    EXPECT_NEAR(piece->GetLength(), third, 1.0);
    // Middle points never follow each other.
    const std::vector<BYTE> types = TypesOf(*piece);
    for (std::size_t i = 1; i < types.size(); ++i) EXPECT_FALSE(types[i] == NODE_ARC && types[i - 1] == NODE_ARC);
  }
}

TEST_F(ArcTest, CutsNearASegmentEndMoveToIt) {
  struct Case {
    double T;
    int wantX;
  };
  // Segments (0,0)-(1000,0) and (1000,0)-(2000,0); length 2000.
  for (const Case& c : {Case{1001, 1000}, Case{999, 1000}, Case{990, 990}, Case{1010, 1010}}) {
    CArc3 arc;
    Make(arc, {{0, 0}, {1000, 0}, {2000, 0}});
    std::unique_ptr<CGroup> group(arc.Divide(c.T / 2000));
    ASSERT_TRUE(group) << c.T;
    const auto pieces = Pieces(group.get());
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(PointsOf(*pieces[0]).back(), CPoint(c.wantX, 0)) << c.T;
    EXPECT_EQ(PointsOf(*pieces[1]).front(), CPoint(c.wantX, 0)) << c.T;
  }
}

// ---- drawing ----

TEST_F(ArcTest, ArcsAreDrawnByTheDevice) {
  CArc3 arc;
  Make(arc, {kHalfStart, kHalfMiddle, kHalfEnd});
  plat::RecordingDC dc;
  arc.DrawPath(&Into(dc), arc.m_points.GetHeadPosition(), arc.m_points.GetTailPosition());
  ASSERT_EQ(dc.Count("Arc"), 1);
  const plat::DrawRecord* call = dc.Last("Arc");
  ASSERT_GE(call->device.size(), 2u);
  // The box of the circle about (1000, 0) with radius 1000.
  EXPECT_EQ(CPoint(call->device[0]), CPoint(0, -1000));
  EXPECT_EQ(CPoint(call->device[1]), CPoint(2000, 1000));
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(2000, 0));
}

TEST_F(ArcTest, DrawingFallsBackToLines) {
  struct Case {
    std::vector<Node> nodes;
    CPoint end;
  };
  const Case cases[] = {
      {{{0, 0}, {100, 0, NODE_ARC}, {200, 0}}, CPoint(200, 0)},                   // collinear
      {{{0, 0}, {20000, 10, NODE_ARC}, {40000, 0}}, CPoint(40000, 0)},            // circle too large
      {{{0, 0}, {100, 100, NODE_ARC}, {200, 0}, {300, 80, NODE_ARC}}, CPoint(300, 80)},  // unfinished
  };
  for (const Case& c : cases) {
    CArc3 arc;
    for (const Node& n : c.nodes) arc.m_points.AddTail(CCurvePoint(n.x, n.y, n.type, 0));
    plat::RecordingDC dc;
    arc.DrawPath(&Into(dc), arc.m_points.GetHeadPosition(), arc.m_points.GetTailPosition());
    EXPECT_EQ(dc.Count("Arc"), &c == &cases[2] ? 1 : 0);
    ASSERT_TRUE(dc.Last("LineTo"));
    EXPECT_EQ(dc.GetCurrentPosition(), c.end);
    EXPECT_EQ(CPoint(dc.Last("LineTo")->device.back()), c.end);
  }
}

}  // namespace
}  // namespace plintor::test
