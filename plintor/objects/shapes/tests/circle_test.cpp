#include "plintor/objects/shapes/circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "platform/gfx/recording_dc.h"
#include "platform/io/file.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/matrix.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/curves/arc3.h"
#include "plintor/objects/curves/polygon.h"
#include "plintor/objects/curves/tests/draw_fixture.h"
#include "plintor/objects/group.h"
#include "plintor/stitch/design_stats.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/point_edit_dispatch.h"
#include "plintor/stitch/stitchposition.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;
using Points = std::vector<CPoint>;

struct Node3 {
  int x;
  int y;
  int type;
  bool operator==(const Node3&) const = default;
};

std::vector<STITCHPOSITION> g_written;
void Record(CObject*, const STITCHPOSITION* records, int count) { g_written.assign(records, records + count); }

// A circle at (x, y) with its start angle and direction.
class Circle : public CCircle {
 public:
  Circle(int x, int y, double r, double start, int clockwise) : CCircle(x, y, r) {
    SetClockwise(clockwise);
    SetStartAngle(start);
  }
};

class CircleTest : public test::DrawTest {
 protected:
  CircleTest() { g_pfnWritePointRecordsHook = &Record; }
  ~CircleTest() override {
    g_pFrameWorkBuffer = nullptr;
    g_pfnWritePointRecordsHook = nullptr;
  }

  std::vector<Node3> Nodes(const CCurvePoint* nodes, int count) {
    std::vector<Node3> out;
    for (int i = 0; i < count; ++i) out.push_back({nodes[i].x, nodes[i].y, nodes[i].byType});
    return out;
  }

  std::vector<Node3> Flat(const CCircle& c, int* count = nullptr, int* closed = nullptr) {
    CWorkMemPool pool(m_memory.data(), static_cast<int>(m_memory.size()), nullptr);
    int n = 0;
    int cl = 0;
    const CCurvePoint* nodes = c.GetFlatPoints(pool, n, cl);
    if (count) *count = n;
    if (closed) *closed = cl;
    return nodes ? Nodes(nodes, n) : std::vector<Node3>{};
  }

  static std::vector<Node3> Nodes(const CCurve& curve) {
    std::vector<Node3> out;
    for (const CCurvePoint& p : curve.m_points) out.push_back({p.x, p.y, p.byType});
    return out;
  }

  static tagHIT_TARGET Target(int mode, double handW2 = 5.0) {
    tagHIT_TARGET t{};
    t.m_hit.m_nMode = mode;
    t.m_hit.m_dDistance = -1.0;
    t.m_hit.m_dHandW2 = handW2;
    t.m_hit.m_dHitW2 = handW2;
    return t;
  }

  static tagHIT_TARGET HandlePick(CObject* object, int index) {
    tagHIT_TARGET pick{};
    pick.m_pTarget = object;
    pick.m_nPartKind = 1;
    pick.m_nIndex = index;
    return pick;
  }

  std::vector<STITCHPOSITION> Write(CCircle& c) {
    g_written.clear();
    CWorkMemPool pool(m_memory.data(), static_cast<int>(m_memory.size()), nullptr);
    int blocks = 0, records = 0, files = 0;
    c.WriteStitchPoints(&pool, nullptr, &blocks, &records, &files, 0);
    return g_written;
  }
};

// ---- geometry ----

TEST_F(CircleTest, CentreAndPointSetRadiusAndAStartAngleThatMakesThePointTheStart) {
  struct Case {
    int px, py;
    double angle;
  };
  for (const Case k : {Case{100, 0, 0.0}, Case{0, 100, 90.0}, Case{-100, 0, 180.0}, Case{0, -100, 270.0}}) {
    CCircle c;
    c.SetFromCentreAndPoint(0, 0, k.px, k.py);
    EXPECT_DOUBLE_EQ(c.m_dRadius, 100.0);
    EXPECT_NEAR(c.m_dStartAngle, k.angle, 1e-9) << k.px << "," << k.py;
    EXPECT_EQ(CPoint(c.m_ptHandles[kCircleStartHandle]), CPoint(k.px, k.py));
    EXPECT_EQ(CRect(c.m_head.m_rcBound), CRect(-100, -100, 100, 100));
  }
  CCircle same;
  same.SetFromCentreAndPoint(5, 5, 5, 5);
  EXPECT_EQ(same.m_dRadius, 0.0);
  EXPECT_EQ(same.m_dStartAngle, 0.0);

  // A new circle starts at 180 degrees, left of the centre.
  const CCircle fresh(10, 20, 30.0);
  EXPECT_EQ(fresh.m_dStartAngle, 180.0);
  EXPECT_EQ(CPoint(fresh.m_ptHandles[kCircleStartHandle]), CPoint(-20, 20));
  EXPECT_EQ(Points(std::begin(fresh.m_ptHandles), std::begin(fresh.m_ptHandles) + 4),
            (Points{{10, -10}, {40, 20}, {10, 50}, {-20, 20}}));

  // The rubber band moves only centre and radius.
  CCircle band(0, 0, 10.0);
  band.SetCentreAndRadius(50, 50, 50, 80);
  EXPECT_EQ(band.m_dRadius, 30.0);
  EXPECT_EQ(CPoint(band.m_ptHandles[1]), CPoint(10, 0));
  EXPECT_EQ(CRect(band.m_head.m_rcBound), CRect(-10, -10, 10, 10));

  RECT out{};
  band.SetRadius(-5.0, &out);
  EXPECT_EQ(band.m_dRadius, 0.0);
  EXPECT_EQ(band.GetLength(), 0.0);

  // The template gives radius, direction, start angle, link line and attributes, not the centre.
  CCircle tmpl(300, 300, 42.0);
  tmpl.m_bClockwise = 0;
  tmpl.m_dStartAngle = 45.0;
  tmpl.m_byLinkLine = 1;
  tmpl.m_attr.m_crLine = RGB(1, 2, 3);
  const CCircle made(&tmpl);
  EXPECT_EQ(CPoint(made.m_ptCentre), CPoint(0, 0));
  EXPECT_EQ(made.m_dRadius, 42.0);
  EXPECT_EQ(made.m_bClockwise, 0);
  EXPECT_EQ(made.m_dStartAngle, 45.0);
  EXPECT_EQ(made.m_byLinkLine, 1);
  EXPECT_EQ(made.m_attr.m_crLine, RGB(1, 2, 3));
}

TEST_F(CircleTest, TransformsKeepACircleAndTakeTheXScale) {
  struct Case {
    double r, sx, sy, expected;
  };
  for (const Case k : {Case{100, 2, 1, 200}, Case{100, 1, 3, 300}, Case{100, 2, 3, 200}, Case{100.4, 1, 3, 100}}) {
    CCircle c(0, 0, k.r);
    tagMATRIX3 m;
    SetScaleMatrix(m, k.sx, k.sy);
    c.Transform(m, 0, 0, 0);
    EXPECT_DOUBLE_EQ(c.m_dRadius, k.expected) << k.r << " " << k.sx << " " << k.sy;
    EXPECT_EQ(c.m_bClockwise, 1);
  }

  // A mirror turns the direction round and mirrors the start point.
  Circle mirrored(100, 0, 50.0, 30.0, 1);
  const POINT start = mirrored.m_ptHandles[kCircleStartHandle];
  tagMATRIX3 mx;
  SetMirrorXMatrix(mx, 0.0);
  mirrored.Transform(mx, 0, 0, 0);
  EXPECT_EQ(mirrored.m_bClockwise, 0);
  EXPECT_EQ(CPoint(mirrored.m_ptCentre), CPoint(-100, 0));
  EXPECT_NEAR(mirrored.m_ptHandles[kCircleStartHandle].x, -start.x, 1);
  EXPECT_NEAR(mirrored.m_ptHandles[kCircleStartHandle].y, start.y, 1);

  // A rotation keeps the direction and turns the start angle with it (90 degrees counter-clockwise on screen).
  Circle turned(0, 0, 100.0, 0.0, 1);
  tagMATRIX3 rot;
  SetRotateMatrixInt(rot, std::asin(1.0), 0, 0);
  turned.Transform(rot, 0, 0, 0);
  EXPECT_EQ(turned.m_bClockwise, 1);
  EXPECT_NEAR(turned.m_dStartAngle, 270.0, 1e-6);

  // A translation only moves, reference point included; the reference arguments are not used.
  Circle moved(10, 10, 20.0, 45.0, 0);
  const POINT ref = moved.m_head.m_ptCenter;
  tagMATRIX3 t;
  SetTranslateMatrix(t, 7.0, -3.0);
  moved.Transform(t, 999, 999, 1);
  EXPECT_EQ(CPoint(moved.m_ptCentre), CPoint(17, 7));
  EXPECT_EQ(CPoint(moved.m_head.m_ptCenter), CPoint(ref.x + 7, ref.y - 3));
  EXPECT_EQ(moved.m_dStartAngle, 45.0);
  EXPECT_EQ(moved.m_bClockwise, 0);
  EXPECT_EQ(CRect(moved.m_head.m_rcBound), CRect(-3, -13, 37, 27));
}

// ---- point lists and conversions ----

TEST_F(CircleTest, PointListsRunFromTheStartPointInTheCircleDirection) {
  int count = 0, closed = 0;
  EXPECT_EQ(Flat(Circle(50, 50, 40.0, 90.0, 0), &count, &closed),
            (std::vector<Node3>{{50, 90, 0}, {90, 50, 2}, {50, 10, 0}, {10, 50, 2}, {50, 90, 0}}));
  EXPECT_EQ(count, 5);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Flat(Circle(0, 0, 100.0, 0.0, 1)),
            (std::vector<Node3>{{100, 0, 0}, {0, 100, 2}, {-100, 0, 0}, {0, -100, 2}, {100, 0, 0}}));
  EXPECT_EQ(Flat(Circle(0, 0, 100.0, 270.0, 0)),
            (std::vector<Node3>{{0, -100, 0}, {-100, 0, 2}, {0, 100, 0}, {100, 0, 2}, {0, -100, 0}}));

  const Circle c(50, 50, 40.0, 90.0, 0);
  CWorkMemPool pool(m_memory.data(), static_cast<int>(m_memory.size()), nullptr);
  int c1 = 0, c2 = 0, cl1 = 1, cl2 = 1;
  const CCurvePoint* sides = c.GetSidePoints(pool, c1, c2, cl1, cl2);
  ASSERT_TRUE(sides);
  EXPECT_EQ(Nodes(sides, 6),
            (std::vector<Node3>{{50, 90, 0}, {90, 50, 2}, {50, 10, 0}, {50, 90, 0}, {10, 50, 2}, {50, 10, 0}}));
  EXPECT_EQ(c1 + c2 + cl1 + cl2, 6);
  POINT p[4];
  c.GetSideEndPoints(&p[0], &p[1], &p[2], &p[3]);
  EXPECT_EQ(Points(p, p + 4), (Points{{50, 90}, {50, 10}, {50, 90}, {50, 10}}));
  c.GetEndPoints(&p[0], &p[1]);
  EXPECT_EQ(Points(p, p + 2), (Points{{50, 90}, {50, 90}}));

  CCurve* first = nullptr;
  CCurve* second = nullptr;
  ASSERT_EQ(c.GetEdgeCurves(&first, &second), 1);
  const std::unique_ptr<CCurve> a(first), b(second);
  EXPECT_EQ(Nodes(*b), (std::vector<Node3>{{50, 90, 0}, {10, 50, 2}, {50, 10, 0}}));
  EXPECT_EQ(b->m_head.m_nKind, 4);
  EXPECT_EQ(b->m_byClosed, 0);

  const std::unique_ptr<CCurve> flat(c.CreateFlatCurve());
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->m_head.m_nKind, 4);
  EXPECT_EQ(flat->m_byClosed, 1);
  EXPECT_EQ(Nodes(*flat),
            (std::vector<Node3>{{50, 90, 0}, {90, 50, 2}, {50, 10, 0}, {10, 50, 2}, {50, 90, 0}}));
  EXPECT_EQ(CRect(flat->m_head.m_rcBound), CRect(c.m_head.m_rcBound));

  // Below one unit of radius there are no points anywhere.
  const CCircle tiny(7, 8, 0.5);
  EXPECT_TRUE(Flat(tiny, &count).empty());
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(tiny.GetSidePoints(pool, c1, c2, cl1, cl2));
  EXPECT_FALSE(std::unique_ptr<CCurve>(tiny.CreateFlatCurve()));
  EXPECT_EQ(tiny.GetEdgeCurves(&first, &second), 0);
  EXPECT_FALSE(first || second);
  tiny.GetSideEndPoints(&p[0], &p[1], &p[2], &p[3]);
  EXPECT_EQ(Points(p, p + 4), (Points(4, CPoint(7, 8))));
  EXPECT_FALSE(std::unique_ptr<CPolygon>(tiny.CreatePolygon(0.0)));
}

TEST_F(CircleTest, StarPolygonHasAVertexEveryStepAndRefusesAStepThatNeverEnds) {
  struct Case {
    double r;
    int sides;
  };
  for (const Case k : {Case{500.0, 31}, Case{50.0, 5}}) {
    const std::unique_ptr<CPolygon> polygon(Circle(0, 0, k.r, 0.0, 1).CreatePolygon(1.0));
    ASSERT_TRUE(polygon);
    EXPECT_EQ(polygon->m_nSides, k.sides) << k.r;
    EXPECT_EQ(polygon->m_nStarMode, POLYGON_MODE_STAR);
  }
  const Circle c(0, 0, 500.0, 0.0, 1);
  for (double step : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(std::unique_ptr<CPolygon>(c.CreatePolygon(step))) << step;
}

TEST_F(CircleTest, DivideMakesArcsFromTheStartPointInTheCircleColour) {
  Circle c(0, 0, 1000.0, 0.0, 1);
  c.SetColor(RGB(9, 8, 7), 12);
  const auto arcs = [](CGroup& g) {
    std::vector<std::vector<Node3>> out;
    for (POSITION pos = g.m_members.GetHeadPosition(); pos;) {
      auto* arc = static_cast<CArc3*>(g.m_members.GetNext(pos));
      EXPECT_EQ(arc->m_attr.m_crLine, RGB(9, 8, 7));
      EXPECT_EQ(arc->m_attr.m_nColorIndex, 12);
      out.push_back(Nodes(*arc));
    }
    return out;
  };
  const std::unique_ptr<CGroup> split(c.Divide(0.25));
  ASSERT_TRUE(split);
  EXPECT_EQ(arcs(*split), (std::vector<std::vector<Node3>>{{{1000, 0, 0}, {707, 707, 2}, {0, 1000, 0}},
                                                          {{0, 1000, 0}, {-707, -707, 2}, {1000, 0, 0}}}));
  for (double x : {4.0, 4.7}) {
    const std::unique_ptr<CObject> quarters(DivideObjectByKind(&c, x));
    ASSERT_TRUE(quarters) << x;
    const auto pieces = arcs(*static_cast<CGroup*>(quarters.get()));
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0], (std::vector<Node3>{{1000, 0, 0}, {707, 707, 2}, {0, 1000, 0}}));
    EXPECT_EQ(pieces[3].back(), (Node3{1000, 0, 0}));
  }
  for (double x : {1.5, 1.0, 0.0, -2.0, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(std::unique_ptr<CGroup>(c.Divide(x))) << x;
  EXPECT_FALSE(std::unique_ptr<CGroup>(CCircle(0, 0, 0.5).Divide(4.0)));
}

TEST_F(CircleTest, StitchRecordsAreTheFiveNodesInTheClampedColourThenTheLinkLine) {
  Circle c(0, 0, 100.0, 0.0, 1);
  struct Case {
    int index;
    BYTE needle;
  };
  for (const Case k : {Case{205, 199}, Case{-7, 0}}) {
    c.m_attr.m_nColorIndex = k.index;
    const std::vector<STITCHPOSITION> records = Write(c);
    ASSERT_EQ(records.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(records[i].byNeedle, k.needle) << k.index;
    EXPECT_EQ(records[1].byKind, 252);
    EXPECT_EQ(records.back().byCode, 120);
  }
  c.m_byLinkLine = 1;
  EXPECT_EQ(Write(c).back().byCode, 121);
  EXPECT_EQ(Write(c).back().x, 100);
  c.m_byLinkLine = 3;
  EXPECT_EQ(Write(c).size(), 5u);
  CCircle tiny(0, 0, 0.5);
  EXPECT_TRUE(Write(tiny).empty());
}

// ---- storage ----

TEST_F(CircleTest, StoresVersionTwoLoadsOlderVersionsAndStopsAtOthers) {
  Circle c(-40, 300, 12.5, 33.0, 0);
  c.m_byLinkLine = 1;
  const Bytes bytes = Stored([&](CArchive& ar) { c.Serialize(ar); });
  EXPECT_EQ(At<int>(bytes, 0), 2);
  EXPECT_EQ(bytes.back(), 1);
  CCircle back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), bytes.size());
  EXPECT_EQ(CPoint(back.m_ptCentre), CPoint(-40, 300));
  EXPECT_EQ(back.m_dRadius, 12.5);
  EXPECT_EQ(back.m_bClockwise, 0);
  EXPECT_EQ(back.m_dStartAngle, 33.0);
  EXPECT_EQ(back.m_byLinkLine, 1);
  EXPECT_EQ(Points(std::begin(back.m_ptHandles), std::end(back.m_ptHandles)),
            Points(std::begin(c.m_ptHandles), std::end(c.m_ptHandles)));

  // Version 1 lacks the link byte, version 0 also direction and start angle: the new circle's values.
  Bytes v1(bytes.begin(), bytes.end() - 1);
  Put(v1, 0, 1);
  Bytes v0(bytes.begin(), bytes.end() - 13);
  Put(v0, 0, 0);
  Circle one(0, 0, 1.0, 10.0, 0);
  one.m_byLinkLine = 1;
  EXPECT_EQ(Loaded(v1, [&](CArchive& ar) { one.Serialize(ar); }), v1.size());
  EXPECT_EQ(one.m_byLinkLine, 0);
  EXPECT_EQ(one.m_dStartAngle, 33.0);
  Circle zero(0, 0, 1.0, 10.0, 0);
  EXPECT_EQ(Loaded(v0, [&](CArchive& ar) { zero.Serialize(ar); }), v0.size());
  EXPECT_EQ(zero.m_bClockwise, 1);
  EXPECT_EQ(zero.m_dStartAngle, 180.0);
  EXPECT_EQ(CPoint(zero.m_ptHandles[kCircleStartHandle]), CPoint(-53, 300));
  EXPECT_EQ(Stored([&](CArchive& ar) { zero.Serialize(ar); }).size(), bytes.size());

  Bytes future = bytes;
  Put(future, 0, 3);
  CCircle refused;
  ExpectUnknownVersion(future, [&](CArchive& ar) { refused.Serialize(ar); }, u"CCircle", 3);
}

TEST_F(CircleTest, ALoadedRadiusBeyondTheCoordinateRangeSaturatesTheHandles) {
  Circle c(1700000000, -1700000000, 2147483647.0, 270.0, 0);
  const Bytes bytes = Stored([&](CArchive& ar) { c.Serialize(ar); });
  CCircle back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); }), bytes.size());
  EXPECT_EQ(CPoint(back.m_ptHandles[1]), CPoint(INT_MAX, -1700000000));
  EXPECT_EQ(CPoint(back.m_ptHandles[3]), CPoint(-447483647, -1700000000));
  EXPECT_EQ(CPoint(back.m_ptHandles[0]), CPoint(1700000000, INT_MIN));
  EXPECT_EQ(CPoint(back.m_ptHandles[kCircleStartHandle]), CPoint(back.m_ptHandles[0]));
}

TEST_F(CircleTest, ByteStreamStoresTheNegatedYAndReadsItAsStored) {
  CCircle c(-40, 300, 12.5);
  std::vector<BYTE> block(64);
  CWorkMemPool pool(block.data(), static_cast<int>(block.size()), nullptr);
  ASSERT_EQ(c.WriteToStream(pool), 1);
  const std::vector<BYTE> expected = {0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x29, 0x40, 0xD8, 0xFF, 0xFF, 0xFF,
                                      0xD4, 0xFE, 0xFF, 0xFF};
  EXPECT_EQ(std::vector<BYTE>(block.begin(), block.begin() + 20), expected);
  EXPECT_EQ(pool.GetLowPtr(), block.data() + 20);

  CMemFile file;
  file.Write(block.data() + 4, 16);
  file.SeekToBegin();
  CCircle back;
  ASSERT_EQ(back.ReadFromStream(file), 1);
  EXPECT_EQ(CPoint(back.m_ptCentre), CPoint(-40, -300));
  EXPECT_EQ(back.m_dRadius, 12.5);
  EXPECT_EQ(CRect(back.m_head.m_rcBound), CRect(-53, -313, -27, -287));

  CCircle tiny(0, 0, 0.5);
  EXPECT_EQ(tiny.WriteToStream(pool), 0);
  CMemFile shortFile;
  shortFile.Write(block.data() + 4, 12);
  shortFile.SeekToBegin();
  CCircle kept(1, 2, 3.0);
  EXPECT_EQ(kept.ReadFromStream(shortFile), 0);
  EXPECT_EQ(CPoint(kept.m_ptCentre), CPoint(1, 2));
  EXPECT_EQ(kept.m_dRadius, 3.0);
}

// ---- picks and drags ----

TEST_F(CircleTest, HandlePickTestsTheStartHandleFirstAndOutlinePickModeTwoAlwaysHits) {
  Circle c(0, 0, 100.0, 0.0, 1);  // the start handle lies on handle 1
  int kind = -1;
  tagHIT_TARGET t = Target(0);
  EXPECT_EQ(c.HitTestLine(98, 2, &kind, nullptr, &t, -1), 0);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(t.m_nPartKind, 1);
  EXPECT_EQ(t.m_nIndex, kCircleStartHandle);
  t = Target(0);
  EXPECT_EQ(c.HitTestLine(0, 103, &kind, nullptr, &t, -1), 0);
  EXPECT_EQ(t.m_nIndex, 2);

  // Mode 0 near the outline but no handle: an outline hit within the tolerance.
  t = Target(0);
  EXPECT_EQ(c.HitTestLine(71, 72, &kind, nullptr, &t, -1), 0);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(t.m_nPartKind, 3);
  t = Target(0);
  EXPECT_EQ(c.HitTestLine(30, 30, &kind, nullptr, &t, -1), -1);
  EXPECT_EQ(kind, 0);

  // Mode 2 hits the outline whatever the distance and reports the nearest circle point.
  t = Target(2);
  EXPECT_EQ(c.HitTestLine(300, 0, &kind, nullptr, &t, -1), 0);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(CPoint(t.m_hit.m_ptHit), CPoint(100, 0));
  EXPECT_DOUBLE_EQ(t.m_hit.m_dDistance, 200.0);
  t = Target(2);
  c.HitTestLine(0, -10, &kind, nullptr, &t, -1);
  EXPECT_EQ(CPoint(t.m_hit.m_ptHit), CPoint(0, -100));
  // The every-role bit keeps the outline untested.
  t = Target(2);
  EXPECT_EQ(c.HitTestLine(300, 0, &kind, nullptr, &t, ROLE_HIT_ALL | ROLE_HIT_MAIN), -1);

  // Mode 3: the nearer of centre and start point.
  t = Target(3);
  EXPECT_EQ(c.HitTestLine(10, 0, &kind, nullptr, &t, -1), 0);
  EXPECT_EQ(CPoint(t.m_hit.m_ptHit), CPoint(0, 0));
  EXPECT_EQ(t.m_nIndex, kCircleStartHandle);
}

TEST_F(CircleTest, InsideClickHitsThroughTheFrameBuffer) {
  Circle c(0, 0, 100.0, 0.0, 1);
  tagOBJ_HIT pick{};
  pick.m_nMode = PICK_INSIDE_ONLY;
  pick.m_target = Target(0);
  RECT out{};
  EXPECT_EQ(c.HitTestAt(10, 10, &out, SELECT_TEST_ONLY, &pick), 0);  // no buffer installed
  g_pFrameWorkBuffer = &m_buffer;
  EXPECT_EQ(c.HitTestAt(10, 10, &out, SELECT_SET, &pick), 1);
  EXPECT_EQ(c.m_nSelected, 1);
  EXPECT_EQ(CRect(out), CRect(-100, -100, 100, 100));
  EXPECT_EQ(c.HitTestAt(95, 95, &out, SELECT_TEST_ONLY, &pick), 0);
  // Pick kind 2 falls back to the inside test.
  pick.m_nMode = 2;
  EXPECT_EQ(c.HitTestAt(20, -30, &out, SELECT_TEST_ONLY, &pick), 1);

  // The crossing selection through the circle's polyline.
  CCurve line;
  test::Fill(line, {{-200, 0}, {200, 0}});
  line.m_pWorkOwner = &m_buffer;
  line.RecalcShape(1);
  const int crossing = 1;
  EXPECT_EQ(c.HitTestObject(&line, &crossing, &out, SELECT_TEST_ONLY), 1);
  EXPECT_EQ(c.HitTestInRect(RECT{-100, -100, 101, 101}, &out, SELECT_TEST_ONLY), 1);
}

TEST_F(CircleTest, OneHandleIsSelectedAtATimeAndDragsChangeRadiusOrStartAngle) {
  Circle c(0, 0, 100.0, 90.0, 1);
  c.SetEditMode(1);
  plat::RecordingDC dc;
  // Handles 1 (100, 0) and 2 (0, 100) lie in the rectangle: mode 0 selects the first only.
  c.SelectPointsIn(&Into(dc), RECT{-10, -10, 110, 110}, 0);
  EXPECT_EQ(std::vector<int>(std::begin(c.m_bHandleSelected), std::end(c.m_bHandleSelected)),
            (std::vector<int>{0, 1, 0, 0, 0}));
  tagHIT_TARGET three = HandlePick(&c, 3);
  EXPECT_EQ(c.SetPointSelected(&Into(dc), &three, 0), 1);
  EXPECT_EQ(c.SetPointSelected(&Into(dc), &three, 1), 0);
  EXPECT_EQ(std::vector<int>(std::begin(c.m_bHandleSelected), std::end(c.m_bHandleSelected)),
            (std::vector<int>{0, 0, 0, 1, 0}));

  // A quadrant drag that changes the radius by less than 0.01 draws nothing.
  dc.ClearRecords();
  EXPECT_EQ(c.MovePoints(&Into(dc), &three, -100, 0, -100, 0), 0);
  EXPECT_TRUE(dc.Records().empty());
  EXPECT_EQ(c.MovePoints(&Into(dc), &three, -100, 0, -120, 0), 1);
  EXPECT_DOUBLE_EQ(c.m_dRadius, 120.0);

  // The start handle: only the marks are redrawn.
  tagHIT_TARGET start = HandlePick(&c, kCircleStartHandle);
  c.SetPointSelected(&Into(dc), &start, 0);
  dc.ClearRecords();
  EXPECT_EQ(c.MovePoints(&Into(dc), &start, 0, 120, 120, 0), 1);
  EXPECT_NEAR(c.m_dStartAngle, 0.0, 1e-9);
  EXPECT_EQ(dc.Count("Ellipse"), 0);
  EXPECT_GT(dc.Count("Rectangle") + dc.Count("Polygon"), 0);
  EXPECT_EQ(c.MovePoints(&Into(dc), &start, 0, 120, 120, 0), 0);

  // Dragging the outline moves the whole circle; the bounds wait for the end of the drag.
  tagHIT_TARGET outline{};
  outline.m_pTarget = &c;
  outline.m_nPartKind = 3;
  EXPECT_EQ(BeginDragPointsByKind(POINT{0, 0}, &c, &outline, 0, 0), 1);
  EXPECT_TRUE(CRect(c.m_head.m_rcBound).IsRectEmpty());
  EXPECT_EQ(MoveSelectedPointsByKind(&Into(dc), &c, &outline, 0, 0, 10, 5), 1);
  EndDragPointsByKind(&Into(dc), &c, &outline, 0, 0);
  EXPECT_EQ(CRect(c.m_head.m_rcBound), CRect(-110, -115, 130, 125));

  EXPECT_EQ(DeleteSelectedPointsByKind(nullptr, &c, nullptr), 1);
  c.ClearPointSelection(1);
  EXPECT_EQ(c.DeleteSelectedPoints(nullptr), 0);
}

TEST_F(CircleTest, DrawingFillsThroughAPathAndShowsTheCentreDot) {
  Circle c(100, 100, 50.0, 0.0, 1);
  c.m_attr.m_nSubRecord[0] = 1;
  c.m_attr.m_nSubRecord[1] = static_cast<int>(RGB(0, 0, 255));
  g_SysParaGraph.iDrawCircleMode = 1;
  plat::RecordingDC dc;
  EXPECT_EQ(c.DrawOutline(&Into(dc)), 1);
  EXPECT_EQ(dc.Count("FillPath"), 1);
  EXPECT_EQ(dc.Count("Ellipse"), 3);  // the path, the outline pass and the centre dot
  EXPECT_EQ(CPoint(dc.Last("Ellipse")->device[0]), CPoint(98, 98));
  g_SysParaGraph.iDrawCircleMode = 0;
  plat::RecordingDC plain;
  c.DrawOutline(&Into(plain));
  EXPECT_EQ(plain.Count("Ellipse"), 2);
  // The marks stay out of the library build, the outline does not.
  g_bLibraryBuild = 1;
  plat::RecordingDC lib;
  c.DrawNodes(&Into(lib));
  EXPECT_TRUE(lib.Records().empty());
  EXPECT_EQ(c.DrawOutline(&Into(lib)), 1);
}

TEST_F(CircleTest, KindDispatchReachesTheCircle) {
  Circle c(0, 0, 100.0, 0.0, 1);
  EXPECT_EQ(GetObjectKind(&c), 15);
  const std::unique_ptr<CObject> clone(CloneObjectByKind(&c));
  ASSERT_TRUE(clone);
  EXPECT_EQ(static_cast<CCircle*>(clone.get())->m_dRadius, 100.0);
  RECT bounds{};
  tagMATRIX3 m;
  SetTranslateMatrix(m, 10.0, 0.0);
  EXPECT_EQ(TransformObjectByKind(&c, m, bounds, 0, 0, nullptr, 0, nullptr), 1);
  EXPECT_EQ(CRect(bounds), CRect(-90, -100, 110, 100));
  CWorkMemPool pool(m_memory.data(), static_cast<int>(m_memory.size()), nullptr);
  int a = 0, b = 0, ca = 0, cb = 0;
  EXPECT_TRUE(SplitObjectSides(&c, pool, a, b, ca, cb));
  EXPECT_EQ(a + b, 6);
  int count = 0, closed = 0;
  EXPECT_TRUE(GetObjectFlatPoints(&c, pool, count, closed, 2.0));
  EXPECT_EQ(count, 5);
  EXPECT_TRUE(std::unique_ptr<CCurve>(CreateFlatCurveByKind(&c)));

  tagDESIGN_STATS stats;
  CCircle(0, 0, 0.5).AddStatistics(&stats);
  EXPECT_EQ(stats.nShapeKind[STATS_CIRCLE], 1);
  EXPECT_EQ(stats.nShapePoints, 5);
}

}  // namespace
}  // namespace plintor
