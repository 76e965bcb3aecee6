// A design for the sewing-order, current-stitch and link tests: line-like objects with their own stitches and an
// entry and an exit link, chained in a content with its editing state.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_lines.h"
#include "kuv/model/sewing_order.h"
#include "kuv/model/sewing_parts.h"
#include "kuv/model/stitch_order.h"
#include "kuv/model/store.h"
#include "kuv/objects/adjust/link_line.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv::test {

using Points = std::vector<std::pair<double, double>>;

class LineObject : public CDrawObject {
 public:
  LineObject(INT number, const Points& points, bool withLinks = true) : withLinks_(withLinks) {
    ObjectNumber = number;
    Kind = 8;
    ObjType = 8;
    Modified = true;
    HasStitchData = !points.empty();
    for (const auto& [x, y] : points) stitches.AddTail(StitchAtPoint(x, y));
    entry.SetLinkHost(this);
    entry.SetEntryLink(1);
    exit.SetLinkHost(this);
    exit.SetEntryLink(0);
  }

  StitchPointList* GetStitchList() override { return &stitches; }
  INT GetStitchCount() override { return INT(stitches.GetCount()); }
  CLinkLine* GetEntryLink() override { return withLinks_ ? &entry : nullptr; }
  CLinkLine* GetExitLink() override { return withLinks_ ? &exit : nullptr; }
  void MarkEntryLinkOutdated(BYTE flag) override {
    if (withLinks_) entry.SetStitchesOutdated(flag);
  }
  void MarkExitLinkOutdated(BYTE flag) override {
    if (withLinks_) exit.SetStitchesOutdated(flag);
  }
  bool IsEntryLinkOutdated() override { return withLinks_ && entry.AreStitchesOutdated(); }
  bool IsExitLinkOutdated() override { return withLinks_ && exit.AreStitchesOutdated(); }
  void RefreshLinks(tagDocEditState& ctx) override { UpdateLinkEndpointsOf(*this, ctx, 0); }
  void UpdateEntryLink(tagDocEditState& ctx) override { RecalcLeadInConnectionOf(*this, ctx); }
  void UpdateExitLink(tagDocEditState& ctx) override { RecalcLeadOutConnectionOf(*this, ctx); }
  void GetStartStitch(tagSTITCH_PT& stitch) override {
    if (!stitches.IsEmpty()) stitch = stitches.GetHead();
  }
  void GetEndStitch(tagSTITCH_PT& stitch) override {
    if (!stitches.IsEmpty()) stitch = stitches.GetTail();
  }
  DesignPointList* GetOutlineList() override { return &outline; }
  void SetStitchesOutdated(BYTE outdated) override { outdated_ = outdated != 0; }
  bool AreStitchesOutdated() override { return outdated_; }
  void GenerateStitches(tagDocEditState&) override {
    ++generated;
    outdated_ = false;
  }
  INT GetColorNumber() override { return ColorNumber; }
  tagsu_dBOX* GetLineExtents() override {
    if (stitches.IsEmpty()) return nullptr;
    extents.min.x = extents.max.x = stitches.GetHead().x;
    extents.min.y = extents.max.y = stitches.GetHead().y;
    for (const tagSTITCH_PT& s : stitches) {
      extents.min.x = std::min(extents.min.x, s.x);
      extents.min.y = std::min(extents.min.y, s.y);
      extents.max.x = std::max(extents.max.x, s.x);
      extents.max.y = std::max(extents.max.y, s.y);
    }
    return &extents;
  }

  tagsu_dBOX* GetBounds() override { return GetLineExtents(); }
  void TakeBackUpCopy(tagDocEditState&) override { ++backUps; }
  bool ApplyFunctionCodes(tagDocEditState&, const FunctionCodeRecordList&, const BYTE*) override {
    ++functionCodes;
    return true;
  }

  // Gives the link stitches between two points, as a recomputation would.
  static void FillLink(CLinkLine& link, const Points& points) {
    link.SetHasStitchData(true);
    link.ClearStitches();
    for (const auto& [x, y] : points) link.GetStitchList()->AddTail(StitchAtPoint(x, y));
  }

  StitchPointList stitches;
  DesignPointList outline;
  CLinkLine entry;
  CLinkLine exit;
  tagsu_dBOX extents;
  int generated = 0;
  int backUps = 0;
  int functionCodes = 0;

 private:
  bool withLinks_;
  bool outdated_ = false;
};

// Stitches numbered by object: object n's stitch i lies at (100 n + i, n).
inline Points Numbered(INT number, int count) {
  Points points;
  for (int i = 0; i < count; ++i) points.emplace_back(100.0 * number + i, double(number));
  return points;
}

// Counts the repaints the frame is asked for.
class RecordingFrame : public CDrawBRect {
 public:
  void InvalidateBox(tagDocEditState&, const tagsu_dBOX& box, BYTE) override {
    ++repaints;
    last = box;
  }
  int repaints = 0;
  tagsu_dBOX last;
};

struct LineDesign {
  LineDesign() {
    state.m_pCanvas = &canvas;
    state.m_nNextNumber = 1;
    state.m_pFrameRect = &frame;
  }
  LineDesign(const LineDesign&) = delete;
  LineDesign& operator=(const LineDesign&) = delete;
  ~LineDesign() {
    FreeStitchOrder(canvas.m_StitchOrder);
    canvas.m_Objects.RemoveAll();
    FreeObjectChain(canvas.m_pHead);
  }

  // Appends a node at the chain's end; with a parent it is a branch sewn after the parent's stitch `index`.
  LineObject* Add(INT number, const Points& points, LineObject* parent = nullptr, INT index = 0,
                  bool withLinks = true) {
    return Adopt(new LineObject(number, points, withLinks), parent, index);
  }

  // Appends a made object the same way; the chain owns it from here.
  template <class Object>
  Object* Adopt(Object* object, LineObject* parent = nullptr, INT index = 0) {
    object->DocState = &state;
    auto* node = new CDrawObjectNew;
    node->pObject = object;
    object->ChainEntry = node;
    node->pPrev = canvas.m_pTail;
    if (canvas.m_pTail != nullptr) canvas.m_pTail->pNext = node;
    if (canvas.m_pHead == nullptr) canvas.m_pHead = node;
    canvas.m_pTail = node;
    if (parent != nullptr) {
      CDrawObjectNew* parentNode = parent->ChainEntry;
      if (parentNode->pBranches == nullptr) parentNode->pBranches = new NodeList(10);
      parentNode->pBranches->AddTail(node);
      node->nParentNo = parent->ObjectNumber;
      node->nInsertIndex = index;
    }
    canvas.m_Objects.AddTail(object);
    return object;
  }

  // The x of every stitch in sewing order, numbered 1 to the total.
  std::vector<double> SewnX() {
    std::vector<double> xs;
    tagSTITCH_PT stitch;
    for (INT n = 1; GetStitchAtGlobalIndex(canvas, n, stitch); ++n) xs.push_back(stitch.x);
    return xs;
  }

  CDesignContent canvas;
  tagDocEditState state;
  RecordingFrame frame;
};

}  // namespace kuv::test

