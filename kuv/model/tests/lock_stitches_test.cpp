// Lock stitch runs at the ends of a stitch list, and their undo step: the counts the redo records take back exactly.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kuv/model/globals.h"
#include "kuv/model/lock_stitches.h"
#include "kuv/model/tests/undo_test_util.h"
#include "kuv/model/undo_content_records.h"

namespace kuv {
namespace {

using test::UndoDesign;
using test::UndoObject;

// Stitches along x every 10 units, each with its own kind and function code so that copies show.
StitchPointList Line(int count) {
  StitchPointList list(10);
  for (int i = 0; i < count; ++i) {
    tagSTITCH_PT s = StitchPointAt(10.0 * i, 0.0);
    s.kind = BYTE(i + 1);
    s.funcCode = BYTE(i + 1);
    s.angle = 100.0 + i;
    list.AddTail(s);
  }
  return list;
}

std::vector<double> Xs(const StitchPointList& list) {
  std::vector<double> xs;
  for (const tagSTITCH_PT& s : list) xs.push_back(s.x);
  return xs;
}

std::vector<INT> Marks(const StitchPointList& list) {
  std::vector<INT> marks;
  for (const tagSTITCH_PT& s : list) marks.push_back(s.value);
  return marks;
}

bool SameStitches(const StitchPointList& a, const StitchPointList& b) {
  if (a.GetCount() != b.GetCount()) return false;
  POSITION at = b.GetHeadPosition();
  for (const tagSTITCH_PT& s : a) {
    const tagSTITCH_PT& t = b.GetNext(at);
    if (s.x != t.x || s.y != t.y || s.kind != t.kind || s.funcCode != t.funcCode || s.value != t.value ||
        s.angle != t.angle) {
      return false;
    }
  }
  return true;
}

// Restores the program-wide repeat counts a test changes.
struct RepeatCounts {
  RepeatCounts(INT end, INT start) {
    g_nEndLockRepeat = end;
    g_nStartLockRepeat = start;
  }
  ~RepeatCounts() {
    g_nEndLockRepeat = 1;
    g_nStartLockRepeat = 1;
  }
};

TEST(LockStitches, RepeatModeAtTheEndCopiesTheStitchesBeforeTheLastWithTheLockMark) {
  StitchPointList list = Line(5);
  INT start = -1;
  INT end = -1;
  EXPECT_EQ(InsertLockStitches(&list, 0, 2, start, end, 0.0, 0.0), 3);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 3);
  // Copies of stitches N-2, N-3, N-2 before the last one.
  EXPECT_EQ(Xs(list), (std::vector<double>{0, 10, 20, 30, 30, 20, 30, 40}));
  EXPECT_EQ(Marks(list), (std::vector<INT>{0, 0, 0, 0, 1, 1, 1, 0}));
  POSITION at = list.FindIndex(4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list.GetNext(at).kind, 0);

  // A run longer than the list goes back no further than the first stitch.
  StitchPointList shortList = Line(3);
  EXPECT_EQ(InsertLockStitches(&shortList, 0, 5, start, end, 0.0, 0.0), 3);
  EXPECT_EQ(Xs(shortList), (std::vector<double>{0, 10, 10, 0, 10, 20}));
}

TEST(LockStitches, LengthModeAtTheEndPlacesStitchesOutAndBackDriftingWithEachRepeat) {
  struct Case {
    INT count;
    INT repeats;
    std::vector<double> inserted;  // x of the inserted stitches; the last stitch lies at 40, the one before at 30
  };
  const Case cases[] = {
      {3, 1, {37, 34, 31, 34, 37}},
      // The second run uses the distances 0 .. n-1 and n-2 .. 0.
      {2, 2, {37, 34, 37, 40, 37, 40}},
  };
  for (const Case& c : cases) {
    RepeatCounts counts(c.repeats, 1);
    StitchPointList list = Line(5);
    INT start = 0;
    INT end = 0;
    InsertLockStitches(&list, 0, c.count, start, end, 0.0, 0.3);
    std::vector<double> xs = Xs(list);
    ASSERT_EQ(xs.size(), 5 + c.inserted.size());
    EXPECT_EQ(xs.back(), 40);
    for (size_t i = 0; i < c.inserted.size(); ++i) EXPECT_NEAR(xs[4 + i], c.inserted[i], 1e-4) << c.count;
    EXPECT_EQ(end, INT(c.inserted.size()));
  }
}

TEST(LockStitches, LengthModeAtTheStartGoesOutTowardsTheSecondStitchAndBackToACopyOfTheFirst) {
  StitchPointList list = Line(3);
  INT start = 0;
  INT end = 0;
  EXPECT_EQ(InsertLockStitches(&list, 2, 0, start, end, 0.3, 0.0), 4);
  const std::vector<double> xs = Xs(list);
  const std::vector<double> expected{0, 3, 6, 3, 0, 10, 20};
  ASSERT_EQ(xs.size(), expected.size());
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4);
  POSITION at = list.FindIndex(1);
  const tagSTITCH_PT placed = list.GetNext(at);
  EXPECT_EQ(placed.value, 1);
  EXPECT_EQ(placed.angle, 101.0);  // the second stitch's
  EXPECT_EQ(list.GetAt(list.FindIndex(4)).kind, 0);  // the copy of the first
}

TEST(LockStitches, RepeatModeAtTheStartClampsTheCountAndLeavesAOneStitchListAlone) {
  // Five asked of three stitches: the run starts at the last stitch there is.
  StitchPointList list = Line(3);
  INT start = 0;
  INT end = 0;
  EXPECT_EQ(InsertLockStitches(&list, 5, 0, start, end, 0.0, 0.0), 2);
  EXPECT_EQ(Xs(list), (std::vector<double>{20, 10, 0, 10, 20}));
  EXPECT_EQ(Marks(list), (std::vector<INT>{1, 1, 0, 0, 0}));
  // The object now starts with its old stitch 2 as it was; the copies lose their codes.
  POSITION at = list.GetHeadPosition();
  EXPECT_EQ(list.GetNext(at).funcCode, 3);
  while (at != nullptr) EXPECT_EQ(list.GetNext(at).funcCode, 0);

  StitchPointList single = Line(1);
  EXPECT_EQ(InsertLockStitches(&single, 3, 3, start, end, 0.0, 0.0), 0);
  EXPECT_EQ(Xs(single), std::vector<double>{0});
  EXPECT_EQ(InsertLockStitches(nullptr, 3, 3, start, end, 0.0, 0.0), 0);
}

// An object's list after a redo of the record, as the lock command leaves it.
struct LockDesign : UndoDesign {
  explicit LockDesign(INT kind) {
    objects = Build(2);
    for (UndoObject* object : objects) {
      object->Kind = kind;
      object->stitches.RemoveAll();
      object->stitches.AddTail(&original);
    }
    state.m_nStitchCount = 2 * INT(original.GetCount());
  }
  tagLockStitchRecord* Record(INT start, INT end) {
    auto* record = new tagLockStitchRecord;
    record->nStartRequested = start;
    record->nEndRequested = end;
    for (INT i = 0; i < 2; ++i) record->Objects.Add(tagHuiZhenInfo{i, 0, 0, nullptr});
    return record;
  }
  StitchPointList original = Line(6);
  std::vector<UndoObject*> objects;
};

TEST(LockStitches, UndoTakesBackExactlyWhatTheRedoInsertedInEveryMode) {
  struct Case {
    double startLength;
    double endLength;
    INT startRepeats;
  };
  // Length mode, repeat mode (whose start run replaces stitches), and repeated runs of either.
  const Case cases[] = {{0.3, 0.5, 1}, {0.0, 0.0, 1}, {0.0, 0.0, 2}, {0.4, 0.0, 2}};
  for (const Case& c : cases) {
    RepeatCounts counts(2, c.startRepeats);
    LockDesign d(8);
    d.state.m_dStartLockLength = c.startLength;
    d.state.m_dEndLockLength = c.endLength;
    tagLockStitchRecord* record = d.Record(3, 2);
    UndoRedoLockStitches(d.canvas, d.state, *record, 0);
    EXPECT_EQ(d.state.m_nLockStitchChange, 10);
    const INT grown = INT(d.objects[0]->stitches.GetCount()) - 6;
    EXPECT_EQ(record->Objects[0].nStartCount + record->Objects[0].nEndCount, grown);
    EXPECT_EQ(d.state.m_nStitchCount, 12 + 2 * grown);
    StitchPointList locked(10);
    locked.AddTail(&d.objects[0]->stitches);
    UndoRedoLockStitches(d.canvas, d.state, *record, 1);
    for (UndoObject* object : d.objects) EXPECT_TRUE(SameStitches(object->stitches, d.original)) << c.startLength;
    EXPECT_EQ(d.state.m_nStitchCount, 12);
    UndoRedoLockStitches(d.canvas, d.state, *record, 0);
    EXPECT_TRUE(SameStitches(d.objects[0]->stitches, locked));

    // The same through the undo store.
    d.File(0, kUndoLockStitches, record);
    ASSERT_TRUE(d.store.Undo(d.state, false));
    for (UndoObject* object : d.objects) EXPECT_TRUE(SameStitches(object->stitches, d.original)) << c.startLength;
    ASSERT_TRUE(d.store.Redo(d.state, false));
    EXPECT_TRUE(SameStitches(d.objects[0]->stitches, locked));
    ASSERT_TRUE(d.store.Undo(d.state, false));
    EXPECT_TRUE(SameStitches(d.objects[0]->stitches, d.original));
  }
}

TEST(LockStitches, FillsAndColumnsRepeatStitchesOnRedoWhateverTheLengths) {
  for (const INT kind : {5, 7, 16, 8}) {
    LockDesign d(kind);
    d.state.m_dStartLockLength = 0.3;
    d.state.m_dEndLockLength = 0.3;
    std::unique_ptr<tagLockStitchRecord> record(d.Record(0, 2));
    UndoRedoLockStitches(d.canvas, d.state, *record, 0);
    const std::vector<double> xs = Xs(d.objects[0]->stitches);
    if (kind == 8) {
      EXPECT_NEAR(xs[5], 47, 1e-4);  // placed 3 units from the last stitch
    } else {
      EXPECT_EQ(xs, (std::vector<double>{0, 10, 20, 30, 40, 40, 30, 40, 50})) << kind;
    }
  }
}

TEST(LockStitches, RecordsNamingNoObjectOrAShortListAreSkipped) {
  LockDesign d(8);
  d.objects[1]->stitches.RemoveAll();
  d.objects[1]->stitches.AddTail(StitchPointAt(1, 1));
  std::unique_ptr<tagLockStitchRecord> record(d.Record(2, 2));
  record->Objects.Add(tagHuiZhenInfo{9, 0, 0, nullptr});
  UndoRedoLockStitches(d.canvas, d.state, *record, 0);
  EXPECT_EQ(d.objects[1]->stitches.GetCount(), 1);
  EXPECT_EQ(record->Objects[1].nEndCount, 0);
  EXPECT_GT(record->Objects[0].nEndCount, 0);
}

}  // namespace
}  // namespace kuv
