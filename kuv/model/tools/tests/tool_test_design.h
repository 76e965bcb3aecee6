// A design for the selection tool's tests: objects with boxes in a chain, a scripted selection frame, guide
// lines, a recording DC, a view window with a recording message sink, and the keyboard's modifier keys.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store.h"
#include "kuv/model/tools/draw_select.h"
#include "kuv/model/tools/guide_lines.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "platform/gfx/recording_dc.h"
#include "platform/ui/accelerators.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/wnd.h"

namespace kuv::test {

// The selection frame as the tool sees it: a hit code set by the test, the click flag, its bounds and reference
// point, and a log of the drag operations the tool asked of it.
class ScriptedFrame : public CDrawBRect {
 public:
  INT HitTestFrame(tagDocEditState&) override { return hitCode; }
  void SetClickFlag(BYTE flag) override { click = flag; }
  bool IsClickFlagSet() override { return click != 0; }
  void StartShape(tagDocEditState&) override { calls.push_back("start"); }
  void DragStep(tagDocEditState&) override { calls.push_back("follow"); }
  void AddPoint(tagDocEditState&) override { calls.push_back("finish"); }
  void RecomputeFrameHandles() override { calls.push_back("reset"); }
  void RemoveLastPoint(tagDocEditState&) override { calls.push_back("back-step"); }
  tagsu_dBOX* GetBounds() override { return &bounds; }
  void ClearBounds() override { bounds = tagsu_dBOX{}; }
  void UniteBounds(const tagsu_dBOX* box) override {
    if (box != nullptr) UnionDoubleBoxes(bounds, *box, bounds);
  }
  void GetFrameReferencePoint(tagsu_dPOINT& point) override { point = reference; }

  INT hitCode = -4;
  BYTE click = 0;
  tagsu_dBOX bounds{};
  tagsu_dPOINT reference;
  std::vector<std::string> calls;
};

// A design object with a box that counts the drag steps offered to it.
class BoxObject : public CDrawObject {
 public:
  BoxObject(double x0, double y0, double x1, double y1) {
    box.min.x = x0;
    box.min.y = y0;
    box.max.x = x1;
    box.max.y = y1;
    ObjType = 1;
    Modified = true;
  }
  tagsu_dBOX* GetLineExtents() override { return &box; }
  void StartShape(tagDocEditState&) override { ++dragStarts; }
  void MoveDrag(tagDocEditState&) override { ++moveDrags; }
  void ScaleDrag(tagDocEditState&) override { ++scaleDrags; }
  void NudgeDrag(tagDocEditState& ctx) override { nudgedAt.push_back(ctx.m_ptCursor); }
  void CommitHandleTransform(tagDocEditState&) override { ++transforms; }

  tagsu_dBOX box{};
  int dragStarts = 0;
  int moveDrags = 0;
  int scaleDrags = 0;
  int transforms = 0;
  std::vector<tagsu_dPOINT> nudgedAt;
};

struct RecordingViewSink : IViewNotify {
  LRESULT SendToView(CWnd&, UINT message, WPARAM, LPARAM lParam) override {
    messages.push_back({message, lParam});
    return 0;
  }
  void UpdateCommandStates(CWnd&) override { ++commandUpdates; }
  std::vector<std::pair<UINT, LPARAM>> messages;
  int commandUpdates = 0;
};

class ToolDesign : public ::testing::Test {
 protected:
  ToolDesign() {
    frameWnd.CreateEx(0, nullptr, u"frame", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0);
    view.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &frameWnd, 59648);
    state.m_pView = &view;
    state.m_pCurDC = &dc;
    state.m_rcClient = RECT{0, 0, 400, 300};
    state.m_pCanvas = &content;
    state.m_pFrameRect = &frame;
    state.m_pCanvasGuide = &guides;
    state.m_bCursorInView = 1;
    InstallViewNotifySink(&sink);
    plat::HeadlessKeyboard().Reset();
  }
  ~ToolDesign() override {
    InstallViewNotifySink(nullptr);
    ClipCursor(nullptr);
    plat::HeadlessKeyboard().Reset();
    for (auto& node : nodes) node->pObject = nullptr;
  }

  BoxObject& Add(double x0, double y0, double x1, double y1) {
    objects.push_back(std::make_unique<BoxObject>(x0, y0, x1, y1));
    auto node = std::make_unique<CDrawObjectNew>();
    node->pObject = objects.back().get();
    node->pPrev = content.m_pTail;
    if (content.m_pTail != nullptr) content.m_pTail->pNext = node.get();
    if (content.m_pHead == nullptr) content.m_pHead = node.get();
    content.m_pTail = node.get();
    nodes.push_back(std::move(node));
    return *objects.back();
  }

  void At(double x, double y) {
    state.m_ptCursor.x = x;
    state.m_ptCursor.y = y;
    state.m_ptCursorPixel = POINT{LONG(x * state.m_dZoom), LONG(y * state.m_dZoom)};
  }
  void Press() {
    state.m_ptPressDevice = state.m_ptCursorPixel;
    state.m_bLButtonDown = 1;
    tool.OnToolLButtonDown(state);
  }
  void Release() {
    state.m_bLButtonDown = 0;
    tool.OnToolLButtonUp(state);
  }
  void Move() { tool.OnToolMouseMove(state); }
  void Key(INT code) {
    state.m_nKeyCode = code;
    tool.OnToolKeyDown(state);
  }
  void KeyUp(INT code) {
    state.m_nKeyCode = code;
    tool.OnToolKeyUp(state);
  }
  // The user holds (or lets go of) a key, as the input layer reports it.
  static void Hold(UINT vk, bool down) {
    MSG msg{};
    msg.message = down ? WM_KEYDOWN : WM_KEYUP;
    msg.wParam = vk;
    plat::NoteKeyMessage(msg);
  }
  static bool CursorConfined() {
    RECT clip;
    return plat::CursorService::Confinement(clip);
  }
  std::vector<bool> Selection() const {
    std::vector<bool> selected;
    for (const auto& object : objects) selected.push_back(object->IsSelected());
    return selected;
  }

  CWnd frameWnd;
  CWnd view;
  RecordingViewSink sink;
  plat::RecordingDC dc;
  CDesignContent content;
  std::vector<std::unique_ptr<CDrawObjectNew>> nodes;
  std::vector<std::unique_ptr<BoxObject>> objects;
  ScriptedFrame frame;
  CGuideLine guides;
  CDrawSelect tool;
  tagDocEditState state;
};

}  // namespace kuv::test
