// A line-type object for the tests of the shared line routines: it embeds its line data and answers the operations
// the routines call back, recording what they asked of it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/parm/list_copies.h"

namespace kuv::test {

class LineObject : public CDrawObject {
 public:
  explicit LineObject(ObjectType type = ObjectType::Polyline, ObjectKind kind = ObjectKind::Polyline) {
    data.m_pOwner = this;
    ObjType = INT(type);
    Kind = INT(kind);
    HasStitchData = true;
    Modified = true;
  }

  tagLineObjData* GetLineData() override { return &data; }
  StitchPointList* GetStitchList() override { return &data.m_StitchList; }
  tagStitchParmSet* GetParmSet() override { return &data.m_Parm; }
  DesignPointList* GetInputList() override { return &input; }
  DesignPointList* GetOutlineList() override { return &input; }
  StitchPointList* GetReferenceStitchList() override { return reference; }
  StitchPointList* GetBaseStitchList() override { return base; }
  void CopyStitchesToReference() override {
    if (reference != nullptr) CopyStitchList(*reference, data.m_StitchList);
    ++referenceCopies;
  }
  void SetStitchesOutdated(BYTE outdated) override {
    data.m_bStitchesOutdated = outdated;
    data.m_bDisplayDirty = 1;
    outdatedCalls.push_back(outdated);
  }
  void SetHasStoredStitches(BYTE stored) override { data.m_bHasStoredStitches = stored; }
  CDrawObject* GetLinkHost() override { return host; }
  bool IsEntryLink() override { return entry; }
  void RefreshLinks(tagDocEditState&) override { ++linkRefreshes; }
  void MarkEntryLinkOutdated(BYTE) override { ++entryLinkMarks; }
  void GenerateStitches(tagDocEditState&) override { ++generations; }
  void UpdateObjectBox() override { ++boxUpdates; }
  void GetPathWithGroups(GroupIndexList& groupsOut, DesignPointList& pointsOut) override {
    CopyPointList(pointsOut, input);
    CopyGroupIndexList(groupsOut, groups);
  }
  void FillGeometryPointRecords(tagGroupParamBlock& geometry) override {
    seenFormName = geometry.m_SequinForms.m_Forms[3].m_strName;
    seenGroupCount = geometry.m_GroupInfo.GetCount();
    seenStart = geometry.m_Points[3];
    seenClosed = geometry.m_byFlags[0];
  }
  tagsu_dPOINT* GetStartPoint() override { return &start; }
  tagsu_dPOINT* GetEndPoint() override { return &end; }
  INT SetStartPoint(const tagsu_dPOINT& point) override {
    start = point;
    return 1;
  }
  INT SetEndPoint(const tagsu_dPOINT& point) override {
    end = point;
    return 1;
  }

  tagLineObjData data;
  DesignPointList input;
  GroupIndexList groups;  // ordinal form
  StitchPointList* reference = nullptr;
  StitchPointList* base = nullptr;
  CDrawObject* host = nullptr;
  bool entry = false;
  tagsu_dPOINT start;
  tagsu_dPOINT end;
  std::vector<BYTE> outdatedCalls;
  int referenceCopies = 0;
  int linkRefreshes = 0;
  int entryLinkMarks = 0;
  int generations = 0;
  int boxUpdates = 0;
  // What the last geometry record held when the point-record hook ran.
  CString seenFormName;
  INT_PTR seenGroupCount = -1;
  tagsu_dPOINT seenStart;
  BYTE seenClosed = 0;
};

inline tagSTITCH_PT Stitch(double x, double y) {
  tagSTITCH_PT s;
  s.x = x;
  s.y = y;
  return s;
}

inline void SetStitches(tagLineObjData& data, std::initializer_list<tagSTITCH_PT> stitches) {
  data.m_StitchList.RemoveAll();
  for (const tagSTITCH_PT& s : stitches) data.m_StitchList.AddTail(s);
}

inline std::vector<double> Xs(const StitchPointList& list) {
  std::vector<double> xs;
  for (const tagSTITCH_PT& s : list) xs.push_back(s.x);
  return xs;
}

inline tagGROUP_INDEX Group(INT first, INT last, BYTE closed = 0, BYTE kind = 0) {
  tagGROUP_INDEX g;
  g.first = OrdinalToSlot(first);
  g.last = OrdinalToSlot(last);
  g.flags = WORD(closed | (kind << 8));
  return g;
}

// Raises a process-wide import flag for the scope.
class ScopedFlag {
 public:
  explicit ScopedFlag(BYTE& flag) : flag_(flag) { flag_ = 1; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;
  ~ScopedFlag() { flag_ = 0; }

 private:
  BYTE& flag_;
};

}  // namespace kuv::test
