#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/globals.h"
#include "kuv/model/lines/link_codes.h"
#include "kuv/model/lines/tests/link_test_design.h"

namespace kuv {
namespace {

using test::LinkDesign;
using test::SetStitches;
using test::Stitch;

struct Pt2 {
  double x;
  double y;
  int role;
  bool operator==(const Pt2&) const = default;
};

void PrintTo(const Pt2& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << " r" << p.role << ")"; }

std::vector<Pt2> PointsOf(const StitchPointList& list) {
  std::vector<Pt2> points;
  for (const tagSTITCH_PT& s : list) points.push_back({s.x, s.y, s.role});
  return points;
}

void SetLocks(tagStitchParmSet& set, BYTE tieIn, BYTE tieOff, double length, BYTE straight) {
  tagOuterLineParm& p = set.m_OuterLine;
  p.m_byStartLockMode = tieIn;
  p.m_byEndLockMode = tieOff;
  p.m_dStartLockLength = length;
  p.m_dEndLockLength = length;
  p.m_bStartLockStraight = straight;
  p.m_bEndLockStraight = straight;
}

TEST(PickLockDirection, SkipsCoincidentStitchesAndStitchesInLineFromEitherEnd) {
  StitchPointList list;
  for (const tagSTITCH_PT& s : {Stitch(0, 0), Stitch(0, 0), Stitch(0, 30), Stitch(0, 60), Stitch(40, 60)}) {
    list.AddTail(s);
  }
  tagSTITCH_PT t[3];
  EXPECT_TRUE(PickLockDirection(list, t, 1));
  EXPECT_EQ((std::vector<double>{t[0].y, t[1].y, t[2].x}), (std::vector<double>{0, 30, 40}));
  PickLockDirection(list, t, 0);
  EXPECT_EQ((std::vector<double>{t[0].x, t[1].x, t[2].y}), (std::vector<double>{40, 0, 30}));

  // Where the list runs out, the last stitch found repeats.
  StitchPointList line;
  for (const tagSTITCH_PT& s : {Stitch(5, 5), Stitch(5, 5), Stitch(9, 5)}) line.AddTail(s);
  PickLockDirection(line, t, 1);
  EXPECT_EQ((std::vector<double>{t[0].x, t[1].x, t[2].x}), (std::vector<double>{5, 9, 9}));
  StitchPointList one;
  one.AddTail(Stitch(3, 4));
  PickLockDirection(one, t, 0);
  EXPECT_EQ((std::vector<double>{t[0].x, t[1].x, t[2].x}), (std::vector<double>{3, 3, 3}));
}

class LockStitches : public ::testing::Test {
 protected:
  LockStitches() {
    link.data.m_pOwner = &link;
    triple[0] = Stitch(0, 0);
    triple[1] = Stitch(0, 30);
    triple[2] = Stitch(-40, 30);  // C to the left of the path (the +90 degree side is -x here)
  }

  std::vector<Pt2> Insert(BYTE atEnd, bool column, BYTE straight) {
    SetLocks(parm, 1, 1, 1.0, straight);
    InsertLockStitches(nullptr, link.data, triple, atEnd, column, parm, kLockPlain, nullptr);
    return PointsOf(link.data.m_StitchList);
  }

  test::LineObject link{ObjectType::None, ObjectKind::None};
  tagStitchParmSet parm;
  tagSTITCH_PT triple[3];
};

TEST_F(LockStitches, AStraightTieInGoesForwardAndBackAlongThePathAfterTheLinksEnd) {
  SetStitches(link.data, {Stitch(-100, 0), Stitch(0, 0)});
  EXPECT_EQ(Insert(0, false, 1), (std::vector<Pt2>{{-100, 0, 0}, {0, 0, 0}, {0, 10, 2}, {0, 20, 2}, {0, 10, 2}}));
}

TEST_F(LockStitches, TheLinkIsLedToAFirstAndTheStandardLockStepsAside) {
  SetStitches(link.data, {Stitch(-100, 0)});
  // n is u = (0, 1) turned by +90 degrees: (-1, 0); Q is a quarter of the 10 units.
  EXPECT_EQ(Insert(0, false, 0),
            (std::vector<Pt2>{{-100, 0, 0}, {0, 0, 0}, {0, 10, 2}, {-2.5, 0, 2}, {-2.5, 10, 2}}));
}

TEST_F(LockStitches, AColumnLockStepsToTheSideOfTheThirdStitch) {
  triple[2] = Stitch(40, 30);  // now to the right
  EXPECT_EQ(Insert(0, true, 0), (std::vector<Pt2>{{0, 0, 0}, {0, 10, 2}, {2.5, 10, 2}, {2.5, 0, 2}}));
}

TEST_F(LockStitches, ATieOffIsTheMirrorImageBeforeTheLinksStart) {
  SetStitches(link.data, {Stitch(0, 0), Stitch(100, 0)});
  EXPECT_EQ(Insert(1, false, 0),
            (std::vector<Pt2>{{-2.5, 10, 2}, {-2.5, 0, 2}, {0, 10, 2}, {0, 0, 0}, {100, 0, 0}}));
}

TEST_F(LockStitches, ShortLengthsAreRaisedButARhinestoneOrPointLikeTripleGetsNoLock) {
  SetLocks(parm, 1, 1, 0.3, 1);
  InsertLockStitches(nullptr, link.data, triple, 0, false, parm, kLockPlain, nullptr);
  EXPECT_EQ(parm.m_OuterLine.m_dStartLockLength, 0.6);
  EXPECT_EQ(parm.m_OuterLine.m_dEndLockLength, 0.6);
  EXPECT_EQ(link.data.m_StitchList.GetCount(), 4);  // A and three stitches 6 units apart
  EXPECT_EQ(link.data.m_StitchList.GetTail().y, 6);

  for (const int refused : {0, 1, 2}) {
    tagSTITCH_PT t[3] = {triple[0], triple[1], triple[2]};
    if (refused < 2) {
      t[refused].kind = 2;  // a rhinestone drop: kind code 10
    } else {
      t[1] = t[0];
    }
    SetLocks(parm, 1, 1, 0.3, 1);
    link.data.m_StitchList.RemoveAll();
    InsertLockStitches(nullptr, link.data, t, 0, false, parm, kLockPlain, nullptr);
    EXPECT_TRUE(link.data.m_StitchList.IsEmpty()) << refused;
    EXPECT_EQ(parm.m_OuterLine.m_dStartLockLength, 0.3) << refused;
  }
}

TEST(LinkLocks, TheOnlyObjectsEntryLinkTiesInAlongItsFirstDistinctStitch) {
  LinkDesign design(1);
  SetStitches(design[0].data, {Stitch(0, 0), Stitch(0, 0), Stitch(0, 30), Stitch(40, 30)});
  SetLocks(design[0].data.m_Parm, 1, 0, 1.0, 1);
  test::LineObject& link = design.LinkOf(0, true);
  SetStitches(link.data, {Stitch(-100, 0), Stitch(0, 0)});
  AddLinkLockStitches(design.ctx, link.data);
  EXPECT_EQ(PointsOf(link.data.m_StitchList),
            (std::vector<Pt2>{{-100, 0, 0}, {0, 0, 0}, {0, 10, 2}, {0, 20, 2}, {0, 10, 2}}));
}

TEST(LinkLocks, LocksAfterACutOnlyWhenTheLinkCutsAndAnUnwantedLockEndsTheRun) {
  // The exit link of the first of two objects: the host's tie-off, then the next object's tie-in.
  struct Case {
    BYTE hostTieOff;
    BYTE nextTieIn;
    BYTE linkKind;
    int added;
  };
  const Case cases[] = {{1, 1, 0, 6}, {2, 2, 0, 0}, {2, 2, 5, 6}, {0, 1, 0, 0}, {1, 0, 0, 3}};
  for (const Case& c : cases) {
    LinkDesign design(2);
    SetLocks(design[0].data.m_Parm, 0, c.hostTieOff, 1.0, 1);
    SetLocks(design[1].data.m_Parm, c.nextTieIn, 0, 1.0, 1);
    test::LineObject& link = design.LinkOf(0, false);
    tagSTITCH_PT start = Stitch(50, 0);
    start.kind = c.linkKind;
    SetStitches(link.data, {start, Stitch(100, 0)});
    AddLinkLockStitches(design.ctx, link.data);
    EXPECT_EQ(link.data.m_StitchList.GetCount() - 2, c.added)
        << int(c.hostTieOff) << int(c.nextTieIn) << " kind " << int(c.linkKind);
  }
}

TEST(LinkLocks, TheExtensionTieOffLengthensTheHostOnMachine14Only) {
  for (const BYTE machine : {BYTE(0), BYTE(14)}) {
    g_byMachineSetting = machine;
    LinkDesign design(1);
    SetStitches(design[0].data, {Stitch(0, 0), Stitch(10, 0), Stitch(20, 0)});
    SetLocks(design[0].data.m_Parm, 0, kLockExtension, 1.0, 0);
    test::LineObject& link = design.LinkOf(0, false);
    SetStitches(link.data, {Stitch(20, 0), Stitch(90, 0)});
    AddLinkLockStitches(design.ctx, link.data);
    const std::vector<double> host = test::Xs(design[0].data.m_StitchList);
    const std::vector<double> linked = test::Xs(link.data.m_StitchList);
    if (machine == 14) {
      EXPECT_EQ(host, (std::vector<double>{0, 10, 20, 30}));
      EXPECT_EQ(linked, (std::vector<double>{20, 30}));
    } else {
      EXPECT_EQ(host.size(), 3u);
      EXPECT_EQ(linked, (std::vector<double>{20, 90}));
    }
  }
  g_byMachineSetting = 0;
}

}  // namespace
}  // namespace kuv
