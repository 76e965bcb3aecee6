// The small routines the undo replay and the join commands call: the stitch order tree brought into a replayed
// range's order, the nearest point pair between lists, the stored ends of the two-rail columns, and emptying a
// stroke library entry.
#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/order_replay.h"
#include "kuv/model/stitch_order.h"
#include "kuv/model/stored_end_points.h"
#include "kuv/model/stroke_library_entry.h"
#include "kuv/model/undo_order_records.h"

namespace kuv {
namespace {

// An object keeping its start and end twice, as the two-rail columns do.
class EndsObject : public CDrawObject {
 public:
  explicit EndsObject(INT kind) { Kind = kind; }
  INT SetStartPoint(const tagsu_dPOINT& p) override {
    start[0] = start[1] = p;
    return 1;
  }
  INT SetEndPoint(const tagsu_dPOINT& p) override {
    end[0] = end[1] = p;
    return 1;
  }
  tagsu_dPOINT* GetStartPoint() override { return &start[0]; }
  tagsu_dPOINT* GetEndPoint() override { return &end[0]; }
  bool HitTestStitches(tagDocEditState& ctx) override { return ctx.m_ptCursor.x >= 0; }
  tagsu_dPOINT start[2];
  tagsu_dPOINT end[2];
};

tagsu_dPOINT Point(double x, double y, BYTE mark = 0, BYTE kind = 0, BYTE extra = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.mark = mark;
  p.kind = kind;
  p.extra = extra;
  return p;
}

DesignPointList List(std::vector<std::pair<double, double>> points) {
  DesignPointList list(10);
  for (auto [x, y] : points) list.AddTail(Point(x, y));
  return list;
}

TEST(StoredEndPoints, OnlyTheTwoRailColumnsTakeThePointInBothPlaces) {
  for (INT kind : {3, 7, 16}) {
    EndsObject object(kind);
    object.start[0].extra = object.start[1].extra = 9;
    const tagsu_dPOINT p = Point(5, 6, 1, 2, 7);
    EXPECT_EQ(SetStoredStartPoint(&object, &p), &object);
    SetStoredEndPoint(&object, &p);
    const bool takes = kind != 3;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(object.start[i].x == 5 && object.start[i].kind == 2 && object.start[i].mark == 1, takes) << kind;
      EXPECT_EQ(object.end[i].y == 6, takes) << kind;
      EXPECT_EQ(object.start[i].extra, 9) << kind;  // only x, y and the two attribute bytes are copied
    }
  }
}

TEST(NearestPointPair, KeepsTheFirstOfEqualPairsAndCarriesTheBestOverCalls) {
  DesignPointList a = List({{0, 0}, {10, 0}});
  DesignPointList b = List({{0, 5}, {10, 5}, {10, -5}});
  double best = 0;  // ignored while the tag is -1
  INT tag = -1;
  tagsu_dPOINT* outA = nullptr;
  tagsu_dPOINT* outB = nullptr;
  FindNearestPointPair(a, &best, &tag, b, &outA, &outB, 1);
  EXPECT_EQ(tag, 1);
  EXPECT_EQ(best, 25);
  EXPECT_EQ(outA, &a.GetHead());
  EXPECT_EQ(outB, &b.GetHead());

  // A second pair of lists: an equal distance keeps the first winner, a smaller one replaces it.
  DesignPointList c = List({{50, 50}});
  DesignPointList d = List({{50, 55}});
  FindNearestPointPair(c, &best, &tag, d, &outA, &outB, 2);
  EXPECT_EQ(tag, 1);
  DesignPointList e = List({{50, 54}});
  FindNearestPointPair(c, &best, &tag, e, &outA, &outB, 3);
  EXPECT_EQ(tag, 3);
  EXPECT_EQ(best, 16);
  EXPECT_EQ(outB, &e.GetHead());
}

TEST(NearestPointPair, OnStitchesOnlyPointsOnTheObjectCountAndTheCursorStaysAtTheLast) {
  EndsObject object(8);  // its stitches are where x >= 0
  tagDocEditState state;
  DesignPointList a = List({{0, 0}});
  DesignPointList b = List({{-1, 0}, {4, 0}, {-2, 7}});
  double best = 0;
  INT tag = -1;
  tagsu_dPOINT* outA = nullptr;
  tagsu_dPOINT* outB = nullptr;
  FindNearestPointPairOnStitches(a, &object, &state, b, &tag, &best, &outA, &outB, 4);
  EXPECT_EQ(tag, 4);
  EXPECT_EQ(best, 16);
  EXPECT_EQ(outB->x, 4);
  EXPECT_EQ(state.m_ptCursor.x, -2);
  EXPECT_EQ(state.m_ptCursor.y, 7);
}

TEST(StrokeLibEntry, ClearingDeletesTheOutlinesAndKeepsTheCode) {
  tagStrokeLibEntry entry;
  entry.nCharCode = 0x41;
  entry.FirstOutlines.Add(new tagFontObject);
  entry.FirstOutlines.Add(nullptr);
  entry.SecondOutlines.Add(new tagFontObject);
  ClearStrokeLibEntry(&entry);
  EXPECT_EQ(entry.FirstOutlines.GetSize(), 0);
  EXPECT_EQ(entry.SecondOutlines.GetSize(), 0);
  EXPECT_EQ(entry.nCharCode, 0x41);
  ClearStrokeLibEntry(nullptr);
}

// Objects 1 to 4 in the list; every object but 3 has a top-level node, 3 sits inside 2 at an insertion point.
struct RangeTree {
  RangeTree() {
    for (INT n = 1; n <= 4; ++n) {
      auto* object = new CDrawObject;
      object->ObjectNumber = n;
      canvas.m_Objects.AddTail(object);
      if (n == 3) continue;
      auto* node = new CStitch;
      node->nObjectNo = n;
      canvas.m_StitchOrder.AddTail(node);
    }
    auto* point = new CStitch;
    auto* nested = new CStitch;
    nested->nObjectNo = 3;
    point->Sequence.AddTail(nested);
    canvas.m_StitchOrder.GetAt(canvas.m_StitchOrder.FindIndex(1))->InsertPoints.AddTail(point);
  }
  ~RangeTree() {
    FreeStitchOrder(canvas.m_StitchOrder);
    for (CObject* object : canvas.m_Objects) delete object;
    canvas.m_Objects.RemoveAll();
  }
  std::vector<INT> Top() {
    std::vector<INT> order;
    for (CStitch* node : canvas.m_StitchOrder) order.push_back(node->nObjectNo);
    return order;
  }
  CDesignContent canvas;
};

void SetPart(tagRangeOrderPart& part, std::vector<long> numbers) {
  for (long n : numbers) {
    part.Numbers.Add(n);
    part.StartPoints.Add(tagsu_dPOINT{});
  }
}

TEST(ReplayRangeStitchOrder, MovesTheNamedEntriesInOrderAndSkipsNumbersWithoutATopLevelEntry) {
  struct Case {
    INT first;
    BYTE undo;
    std::vector<INT> expected;
  };
  const Case cases[] = {
      {0, 1, {4, 1, 2}},  // first position 0: to the front, in the part's order
      {1, 1, {1, 4, 2}},  // after the entry of object 1 (list position 0)
      {2, 0, {2, 1, 4}},  // the redo part, after the entry of object 2
      {3, 1, {4, 1, 2}},  // object 3 before the range has no top-level entry: to the front
  };
  for (const Case& c : cases) {
    RangeTree t;
    tagRangeOrderRecord record;
    record.nFirst = c.first;
    SetPart(record.Undo, {4, 3, 1});
    SetPart(record.Redo, {1, 9});
    ReplayRangeStitchOrder(record, &t.canvas, c.undo);
    EXPECT_EQ(t.Top(), c.expected) << c.first;
  }
}

TEST(RefreshAfterStitchListMap, DoesNothingWithoutAView) {
  tagDocEditState state;
  CDesignContent canvas;
  state.m_pCanvas = &canvas;
  state.m_nStitchCount = 5;
  RefreshAfterStitchListMap(&state, &canvas);
  EXPECT_EQ(state.m_nStitchCount, 5);
}

}  // namespace
}  // namespace kuv
