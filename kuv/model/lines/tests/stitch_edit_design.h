// Line objects in a content chain for the stitch editing tests: each object records the link marks and the
// stitch previews asked of it, and the design's current stitch can be put on any of its stitches.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/lines/line_stitch_copies.h"
#include "kuv/model/lines/tests/line_test_object.h"
#include "kuv/model/store.h"
#include "kuv/objects/adjust/link_line.h"

namespace kuv::test {

class EditedLine : public LineObject {
 public:
  EditedLine() {
    ObjType = INT(ObjectType::Adjust);
    entryLink.SetLinkHost(this);
    entryLink.SetEntryLink(1);
    exitLink.SetLinkHost(this);
    exitLink.SetEntryLink(0);
  }
  void MarkEntryLinkOutdated(BYTE) override { ++entryMarks; }
  void MarkExitLinkOutdated(BYTE) override { ++exitMarks; }
  void SaveStitchListCopy() override { kuv::SaveStitchListCopy(data); }
  void GetMoveOffset(double& dx, double& dy) override {
    dx = move.x;
    dy = move.y;
  }
  void DrawStitches(tagDocEditState&, const tagsu_dPOINT* offset) override {
    previews.emplace_back(offset != nullptr ? offset->x : 0, offset != nullptr ? offset->y : 0);
  }
  CLinkLine* GetEntryLink() override { return withLinks ? &entryLink : nullptr; }
  CLinkLine* GetExitLink() override { return withLinks ? &exitLink : nullptr; }

  int entryMarks = 0;
  int exitMarks = 0;
  tagsu_dPOINT move;
  std::vector<std::pair<double, double>> previews;  // the offsets DrawStitches was called with
  bool withLinks = false;
  CLinkLine entryLink;
  CLinkLine exitLink;
};

// `count` objects in one chain, none with stitches yet.
struct EditDesign {
  explicit EditDesign(int count) : entries(count) {
    for (int i = 0; i < count; ++i) {
      objects.push_back(std::make_unique<EditedLine>());
      objects.back()->ObjectNumber = i + 1;
      entries[i].pObject = objects.back().get();
      if (i > 0) {
        entries[i].pPrev = &entries[i - 1];
        entries[i - 1].pNext = &entries[i];
      }
    }
    content.m_pHead = &entries.front();
    content.m_pTail = &entries.back();
    ctx.m_pCanvas = &content;
  }
  EditDesign(const EditDesign&) = delete;
  EditDesign& operator=(const EditDesign&) = delete;
  ~EditDesign() {
    content.m_pHead = content.m_pTail = nullptr;
    content.m_pCurStitchObj = nullptr;
  }

  EditedLine& operator[](int i) { return *objects[i]; }

  // Puts the design's current stitch on stitch `index` of object i, numbered `number`, of `total` stitches.
  void SetCursor(int i, INT index, INT number, INT total) {
    content.m_pCurStitchObj = objects[i].get();
    content.m_nCurStitchPart = 1;
    content.m_nCurStitch = index;
    ctx.m_nCurStitch = number;
    ctx.m_nStitchCount = total;
  }

  std::vector<std::unique_ptr<EditedLine>> objects;
  std::vector<CDrawObjectNew> entries;
  CDesignContent content;
  tagDocEditState ctx;
};

// The automatic jump record that divides a run into pieces of at most `length` millimetres.
inline void SetJumpRecord(tagLineObjData& data, double length) {
  data.m_Parm.m_pAutoJump = std::make_unique<tagAutoJumpParm>();
  data.m_Parm.m_pAutoJump->m_dMaxLength = length;
  data.m_Parm.m_pAutoJump->m_dJumpLength = length;
}

inline tagSTITCH_PT Marked(double x, double y) {
  tagSTITCH_PT s = Stitch(x, y);
  s.mark = 1;
  return s;
}

inline std::vector<int> SubCodes(const StitchPointList& list) {
  std::vector<int> codes;
  for (const tagSTITCH_PT& s : list) codes.push_back(s.subCode);
  return codes;
}

}  // namespace kuv::test
