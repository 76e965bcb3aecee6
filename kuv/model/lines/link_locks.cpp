// The lock stitches of link lines: a tie-in where an object starts, a tie-off where it ends.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/lines/link_codes.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/store_walks.h"

namespace kuv {
namespace {

constexpr double kSamePoint = 1e-6;
constexpr double kOffLine = 1.0;  // twice the triangle area beyond which three stitches are not in a line
constexpr double kShortestLock = 0.6;
constexpr double kMillimetre = 10.0;
constexpr double kSideShare = 0.25;  // the side offset of a standard lock is a quarter of its length
constexpr BYTE kLockRole = 2;
constexpr BYTE kColourChange = 1;
constexpr BYTE kTrimKind = 5;
constexpr int kRhinestoneKindCode = 10;
constexpr BYTE kExtensionMachine = 14;
constexpr BYTE kLockAlways = 1;
constexpr BYTE kLockAfterCut = 2;

struct Vec {
  double x;
  double y;
};

tagSTITCH_PT LockStitch(double x, double y) {
  tagSTITCH_PT s;
  s.x = x;
  s.y = y;
  s.role = kLockRole;
  return s;
}

bool AtSamePlace(const tagSTITCH_PT& a, const tagSTITCH_PT& b) { return a.x == b.x && a.y == b.y; }

// Twice the area of the triangle A, B, C.
double DoubleArea(const tagSTITCH_PT& a, const tagSTITCH_PT& b, const tagSTITCH_PT& c) {
  return std::fabs((c.y - a.y) * (c.x - b.x) - (c.y - b.y) * (c.x - a.x));
}

// The machine-14 tie-off: the host's last segment grows by the tie-off length, and the link follows its end.
void ExtendHostEnd(tagLineObjData& data, const tagStitchParmSet& parm, StitchPointList& hostList) {
  if (g_byMachineSetting != kExtensionMachine) return;
  CDrawObject* host = data.m_pOwner->GetLinkHost();
  const bool adjust = host != nullptr && host->GetObjType() == INT(ObjectType::Adjust);
  const INT_PTR needed = !adjust && parm.m_OuterLine.m_nFilterShort != 0 ? 3 : 2;
  if (hostList.GetCount() < needed) return;
  POSITION at = hostList.GetTailPosition();
  const tagSTITCH_PT last = hostList.GetPrev(at);
  const tagSTITCH_PT before = hostList.GetAt(at);
  const double length = PointDistance(before, last);
  if (length == 0) return;
  const double reach = parm.m_OuterLine.m_dEndLockLength * kMillimetre / length;
  const tagSTITCH_PT& from = adjust ? before : last;
  tagSTITCH_PT extension;
  extension.x = from.x + (last.x - before.x) * reach;
  extension.y = from.y + (last.y - before.y) * reach;
  hostList.AddTail(extension);
  if (!data.m_StitchList.IsEmpty()) {
    tagSTITCH_PT& linkEnd = data.m_StitchList.GetTail();
    linkEnd.x = extension.x;
    linkEnd.y = extension.y;
  }
}

// The lock's stitches in sewing order away from A.
std::vector<tagSTITCH_PT> LockPoints(const tagSTITCH_PT triple[3], double length, BYTE straight, bool columnObject) {
  const tagSTITCH_PT& a = triple[0];
  const double span = PointDistance(a, triple[1]);
  const Vec u{(triple[1].x - a.x) / span, (triple[1].y - a.y) / span};
  const Vec n{-u.y, u.x};  // u turned by +90 degrees
  const double side = length * kSideShare;
  auto at = [&](double along, double across, const Vec& normal) {
    return LockStitch(a.x + along * u.x + across * normal.x, a.y + along * u.y + across * normal.y);
  };
  if (straight != 0) return {at(length, 0, n), at(2 * length, 0, n), at(length, 0, n)};
  if (columnObject) {
    // The side of the path that C lies on (the +90 degree side on a tie).
    const tagSTITCH_PT& c = triple[2];
    const double turn = u.x * (c.y - a.y) - u.y * (c.x - a.x);
    const Vec toC = turn >= 0 ? n : Vec{-n.x, -n.y};
    return {at(length, 0, n), at(length, side, toC), at(0, side, toC)};
  }
  return {at(length, 0, n), at(0, side, n), at(length, side, n)};
}

bool IsColumnObject(CDrawObject& object) {
  const auto type = ObjectType(object.GetObjType());
  return type == ObjectType::OppositeEdge || type == ObjectType::DoubleEdge || type == ObjectType::CentreLine ||
         type == ObjectType::CompoundFill;
}

bool HasCut(const StitchPointList& list) {
  for (const tagSTITCH_PT& s : list) {
    if (s.funcCode == kColourChange || s.kind == kTrimKind) return true;
  }
  return false;
}

// One object's side of the locks: its parameter set and stitches.
struct LockSide {
  CDrawObject* object = nullptr;
  tagStitchParmSet* parm = nullptr;
  StitchPointList* stitches = nullptr;

  explicit LockSide(CDrawObject* o) : object(o) {
    if (o == nullptr) return;
    parm = o->GetParmSet();
    stitches = o->GetStitchList();
  }
  BYTE TieIn() const { return parm != nullptr ? parm->m_OuterLine.m_byStartLockMode : 0; }
  BYTE TieOff() const { return parm != nullptr ? parm->m_OuterLine.m_byEndLockMode : 0; }
  bool HasStitchList() const { return parm != nullptr && stitches != nullptr && !stitches->IsEmpty(); }
};

enum class Lock { HostTieIn, HostTieOff, PrevTieOff, NextTieIn };

class LinkLocks {
 public:
  LinkLocks(tagDocEditState& ctx, tagLineObjData& data, CDrawObject& host)
      : ctx_(ctx), data_(data), host_(&host), prev_(nullptr), next_(nullptr), cut_(HasCut(data.m_StitchList)) {
    if (ctx.m_pCanvas != nullptr) {
      prev_ = LockSide(GetPrevObject(host, *ctx.m_pCanvas));
      next_ = LockSide(GetNextObject(host, *ctx.m_pCanvas));
    }
  }

  // Adds the locks in turn; the first one not wanted ends the run.
  void Run(std::initializer_list<Lock> locks, bool atPositionInside) {
    for (const Lock lock : locks) {
      if (!Add(lock, atPositionInside)) return;
    }
  }

 private:
  bool Wanted(BYTE mode) const { return mode == kLockAlways || (mode == kLockAfterCut && cut_); }

  bool Add(Lock lock, bool atPositionInside) {
    switch (lock) {
      case Lock::HostTieIn:
        if (!Wanted(host_.TieIn())) return false;
        Insert(host_, nullptr, 0, kLockPlain, nullptr);
        return true;
      case Lock::HostTieOff: {
        const bool extension = host_.TieOff() == kLockExtension;
        if (!Wanted(host_.TieOff()) && !extension) return false;
        Insert(host_, &ctx_, 1, extension ? kLockExtension : kLockPlain, extension ? host_.stitches : nullptr);
        return true;
      }
      case Lock::PrevTieOff:
        if (prev_.object == nullptr || !Wanted(prev_.TieOff())) return false;
        if (atPositionInside) UpdateBookkeeping();
        Insert(prev_, &ctx_, 1, kLockPlain, nullptr);
        return true;
      case Lock::NextTieIn:
        if (next_.object == nullptr || !Wanted(next_.TieIn())) return false;
        if (atPositionInside) UpdateBookkeeping();
        Insert(next_, &ctx_, 0, kLockPlain, nullptr);
        return true;
    }
    return false;
  }

  void UpdateBookkeeping() {
    if (ctx_.m_pCanvas != nullptr && host_.object->HasStitches()) UpdateLinkBookkeeping(*ctx_.m_pCanvas, *host_.object);
  }

  void Insert(LockSide& side, tagDocEditState* ctx, BYTE atEnd, BYTE mode, StitchPointList* hostList) {
    if (!side.HasStitchList()) return;
    tagSTITCH_PT triple[3];
    PickLockDirection(*side.stitches, triple, atEnd ? 0 : 1);
    InsertLockStitches(ctx, data_, triple, atEnd, IsColumnObject(*side.object), *side.parm, mode, hostList);
  }

  tagDocEditState& ctx_;
  tagLineObjData& data_;
  LockSide host_;
  LockSide prev_;
  LockSide next_;
  const bool cut_;
};

}  // namespace

bool PickLockDirection(const StitchPointList& list, tagSTITCH_PT triple[3], BYTE fromStart) {
  POSITION at = fromStart ? list.GetHeadPosition() : list.GetTailPosition();
  auto step = [&]() -> const tagSTITCH_PT& { return fromStart ? list.GetNext(at) : list.GetPrev(at); };
  if (at == nullptr) return true;
  triple[0] = step();
  triple[1] = triple[0];
  triple[2] = triple[0];
  bool haveSecond = false;
  while (at != nullptr) {
    const tagSTITCH_PT& s = step();
    if (!haveSecond) {
      if (PointDistance(triple[0], s) >= kSamePoint) {
        triple[1] = s;
        triple[2] = s;
        haveSecond = true;
      }
    } else if (DoubleArea(triple[0], triple[1], s) > kOffLine) {
      triple[2] = s;
      break;
    }
  }
  return true;
}

// The machine setting the extension lock asks for is process-wide, so the editing state is not read.
void InsertLockStitches(tagDocEditState*, tagLineObjData& data, const tagSTITCH_PT triple[3], BYTE atEnd,
                        bool columnObject, tagStitchParmSet& parm, BYTE mode, StitchPointList* hostList) {
  if (data.m_pOwner == nullptr) return;
  if (GetStitchKindCode(&triple[0]) == kRhinestoneKindCode || GetStitchKindCode(&triple[1]) == kRhinestoneKindCode ||
      PointDistance(triple[0], triple[1]) < kSamePoint) {
    return;
  }
  tagOuterLineParm& link = parm.m_OuterLine;
  if (link.m_dStartLockLength < kShortestLock) link.m_dStartLockLength = kShortestLock;
  if (link.m_dEndLockLength < kShortestLock) link.m_dEndLockLength = kShortestLock;

  if (mode == kLockExtension) {
    if (hostList != nullptr) ExtendHostEnd(data, parm, *hostList);
  } else {
    StitchPointList& list = data.m_StitchList;
    const tagSTITCH_PT& a = triple[0];
    const double length = (atEnd ? link.m_dEndLockLength : link.m_dStartLockLength) * kMillimetre;
    const BYTE straight = atEnd ? link.m_bEndLockStraight : link.m_bStartLockStraight;
    const std::vector<tagSTITCH_PT> lock = LockPoints(triple, length, straight, columnObject);
    if (atEnd) {
      // The mirror image: the link starts at A and the lock comes before it.
      if (list.IsEmpty() || !AtSamePlace(list.GetHead(), a)) list.AddHead(a);
      for (const tagSTITCH_PT& s : lock) list.AddHead(s);
    } else {
      if (list.IsEmpty() || !AtSamePlace(list.GetTail(), a)) list.AddTail(a);
      for (const tagSTITCH_PT& s : lock) list.AddTail(s);
    }
  }
  RefreshLineStitchDisplay(data);
}

void AddLinkLockStitches(tagDocEditState& ctx, tagLineObjData& data) {
  CDrawObject* link = data.m_pOwner;
  if (link == nullptr) return;
  CDrawObject* host = link->GetLinkHost();
  if (host == nullptr) return;
  LinkLocks locks(ctx, data, *host);
  const SequencePosition position = GetObjectSequencePosition(ctx.m_pCanvas, ctx, *host);
  const bool inside = position == SequencePosition::Inside;
  using enum Lock;
  if (link->IsEntryLink()) {
    switch (position) {
      case SequencePosition::Only:
      case SequencePosition::First: locks.Run({HostTieIn}, inside); break;
      case SequencePosition::Inside: locks.Run({HostTieIn, PrevTieOff}, inside); break;
      case SequencePosition::Last:
      case SequencePosition::Between: locks.Run({HostTieOff, NextTieIn}, inside); break;
    }
    return;
  }
  switch (position) {
    case SequencePosition::Only:
    case SequencePosition::Last: locks.Run({HostTieOff}, inside); break;
    case SequencePosition::First:
    case SequencePosition::Inside:
    case SequencePosition::Between: locks.Run({HostTieOff, NextTieIn}, inside); break;
  }
}

}  // namespace kuv
