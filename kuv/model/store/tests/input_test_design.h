// A design for the drawing tools' tests: an editing state over a content whose chain holds input objects (test
// doubles that record the input they get), makers registered for the classes the tools create, a view with a
// recording message sink, and the keyboard's modifier keys.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/store.h"
#include "kuv/model/store/input_entry_bytes.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "platform/ui/accelerators.h"
#include "platform/ui/wnd.h"

namespace kuv::test {

// Every input object alive, so that the design frees what the tools made and the objects committed.
inline std::set<CDrawObject*>& LiveInputObjects() {
  static std::set<CDrawObject*> live;
  return live;
}

// An object as the tools see it: control points, an optional box, a last input point, a hit answer and the two
// input bytes; it records the presses, releases and keys it gets. Enter (or a press while `commitOnPress`)
// commits it: it leaves the editing state as a finished object.
class InputObject : public CDrawObject {
 public:
  explicit InputObject(INT type = INT(ObjectType::Rectangle)) {
    ObjType = type;
    LiveInputObjects().insert(this);
  }
  ~InputObject() override { LiveInputObjects().erase(this); }

  DesignPointList* GetInputList() override { return &points; }
  tagsu_dBOX* GetBounds() override { return hasBox ? &box : nullptr; }
  INT GetLastOutlinePoint(tagsu_dPOINT& point) override {
    if (!hasLast) return 1;
    point = last;
    return 0;
  }
  bool GetInputFlag() override { return inputFlag; }
  INT HitTestAt(tagDocEditState&, const tagsu_dPOINT&) override { return hit; }
  // The pick of the object under the cursor asks these: a hit object is on its outline.
  bool HitTestStitches(tagDocEditState&) override { return hit != -4; }
  bool IsCursorOnOutline(tagDocEditState&) override { return hit != -4; }
  INT GetNodeCount() override { return INT(points.GetCount()); }
  bool GetRequestData(INT request, void* data, void*) override {
    if (request == kRequestRawCursorByte) *static_cast<BYTE*>(data) = rawCursor;
    if (request == kRequestQuickInputState) *static_cast<BYTE*>(data) = quickInput;
    return request == kRequestRawCursorByte || request == kRequestQuickInputState;
  }
  bool SetRequestData(INT request, void* data, void*) override {
    if (request == kRequestRawCursorByte) rawCursor = *static_cast<BYTE*>(data);
    if (request == kRequestQuickInputState) quickInput = *static_cast<BYTE*>(data);
    return true;
  }
  void OnToolLButtonDown(tagDocEditState& ctx) override {
    presses.push_back(ctx.m_ptCursor);
    if (commitOnPress) {
      Commit(ctx);
    } else {
      ++ctx.m_nInputCount;
    }
  }
  void OnToolRButtonDown(tagDocEditState& ctx) override {
    secondaryPresses.push_back(ctx.m_ptCursor);
    ++ctx.m_nInputCount;
  }
  void OnToolLButtonUp(tagDocEditState&) override { ++releases; }
  void OnToolMouseMove(tagDocEditState& ctx) override { moves.push_back(ctx.m_ptCursor); }
  void OnToolKeyDown(tagDocEditState& ctx) override {
    keys.push_back(ctx.m_nKeyCode);
    if (ctx.m_nKeyCode == 13) Commit(ctx);
  }
  bool ApplyDirectLine(tagDocEditState&, const tagsu_dPOINT&, const tagsu_dPOINT&) override {
    ++clicksWhileSelected;
    return true;
  }

  void Commit(tagDocEditState& ctx) {
    SetModified(true);
    if (ctx.m_pCurObject == this) ctx.m_pCurObject = nullptr;
    ctx.m_nInputCount = 0;
  }
  void AddPoint(double x, double y, BYTE kind = 0) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    p.kind = kind;
    points.AddTail(p);
  }
  void SetBox(double x0, double y0, double x1, double y1) {
    hasBox = true;
    box.min.x = x0;
    box.min.y = y0;
    box.max.x = x1;
    box.max.y = y1;
  }
  void SetLast(double x, double y) {
    hasLast = true;
    last.x = x;
    last.y = y;
  }

  DesignPointList points{10};
  bool hasBox = false;
  tagsu_dBOX box{};
  bool hasLast = false;
  tagsu_dPOINT last;
  bool inputFlag = false;
  INT hit = -4;
  BYTE rawCursor = 0;
  BYTE quickInput = 0;
  bool commitOnPress = false;
  std::vector<tagsu_dPOINT> presses;
  std::vector<tagsu_dPOINT> secondaryPresses;
  std::vector<tagsu_dPOINT> moves;
  std::vector<INT> keys;
  int releases = 0;
  int clicksWhileSelected = 0;
};

// The object the last registered maker made.
inline InputObject*& LastMadeObject() {
  static InputObject* made = nullptr;
  return made;
}

inline int& MadeObjectCount() {
  static int count = 0;
  return count;
}

template <ObjectType type>
CDrawObject* MakeInputObject(tagDocEditState&) {
  ++MadeObjectCount();
  LastMadeObject() = new InputObject(INT(type));
  return LastMadeObject();
}

struct ReadoutSink : IViewNotify {
  LRESULT SendToView(CWnd&, UINT message, WPARAM wParam, LPARAM lParam) override {
    messages.emplace_back(message, wParam, lParam);
    return 0;
  }
  void RefreshViewTool(CWnd&) override { ++toolRefreshes; }
  bool GetStitchCursorSteps(CWnd&, INT& small, INT& large) override {
    if (!hasSteps) return false;
    small = smallStep;
    large = largeStep;
    return true;
  }
  // The numbers sent with message 216 and the code.
  std::vector<LPARAM> Readouts(WPARAM code) const {
    std::vector<LPARAM> numbers;
    for (const auto& [message, wParam, lParam] : messages) {
      if (message == 216 && wParam == code) numbers.push_back(lParam);
    }
    return numbers;
  }
  std::vector<std::tuple<UINT, WPARAM, LPARAM>> messages;
  int toolRefreshes = 0;
  bool hasSteps = false;
  INT smallStep = 1;
  INT largeStep = 10;
};

class InputDesign : public ::testing::Test {
 protected:
  InputDesign() {
    state.m_pView = &view;
    state.m_rcClient = RECT{0, 0, 400, 300};
    state.m_pCanvas = &content;
    state.m_pFrameRect = &frame;
    state.m_nPickTolerance = 4;
    state.m_dZoom = 1.0;
    InstallViewNotifySink(&sink);
    plat::HeadlessKeyboard().Reset();
    RegisterObjectConstructor(INT(ObjectType::Rectangle), MakeInputObject<ObjectType::Rectangle>);
    RegisterObjectConstructor(INT(ObjectType::Text), MakeInputObject<ObjectType::Text>);
    RegisterObjectConstructor(INT(ObjectType::OppositeEdge), MakeInputObject<ObjectType::OppositeEdge>);
    RegisterObjectConstructor(INT(ObjectType::CompoundFill), MakeInputObject<ObjectType::CompoundFill>);
  }
  ~InputDesign() override {
    for (const ObjectType type :
         {ObjectType::Rectangle, ObjectType::Text, ObjectType::OppositeEdge, ObjectType::CompoundFill}) {
      RegisterObjectConstructor(INT(type), nullptr);
    }
    InstallViewNotifySink(nullptr);
    plat::HeadlessKeyboard().Reset();
    for (auto& node : nodes) node->pObject = nullptr;
    state.m_pCurObject = nullptr;
    while (!LiveInputObjects().empty()) delete *LiveInputObjects().begin();
    LastMadeObject() = nullptr;
    MadeObjectCount() = 0;
  }

  // A new object at the end of the chain (drawn topmost).
  InputObject& Add(INT type = INT(ObjectType::Rectangle)) {
    auto* object = new InputObject(type);
    auto node = std::make_unique<CDrawObjectNew>();
    node->pObject = object;
    node->pPrev = content.m_pTail;
    if (content.m_pTail != nullptr) content.m_pTail->pNext = node.get();
    if (content.m_pHead == nullptr) content.m_pHead = node.get();
    content.m_pTail = node.get();
    nodes.push_back(std::move(node));
    object->SetModified(true);
    return *object;
  }
  // An object being entered with its first point at (x, y).
  InputObject& Entering(INT toolMode, INT type, double x, double y) {
    auto* object = new InputObject(type);
    object->SetLast(x, y);
    object->AddPoint(x, y);
    state.m_nInputTool = toolMode;
    state.m_pCurObject = object;
    state.m_nInputCount = 1;
    return *object;
  }
  void At(double x, double y) {
    state.m_ptCursor.x = x;
    state.m_ptCursor.y = y;
    state.m_ptRawCursor = state.m_ptCursor;
  }
  static void Hold(UINT vk, bool down) {
    MSG msg{};
    msg.message = down ? WM_KEYDOWN : WM_KEYUP;
    msg.wParam = vk;
    plat::NoteKeyMessage(msg);
  }

  CWnd view;
  ReadoutSink sink;
  CDesignContent content;
  std::vector<std::unique_ptr<CDrawObjectNew>> nodes;
  CDrawBRect frame;
  tagDocEditState state;
};

}  // namespace kuv::test
