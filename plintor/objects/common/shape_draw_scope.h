// The pen and brush of one outline drawing of a vector shape. A free shape (role 0) with a line width above one
// pixel gets a solid pen of its own, and one with a solid fill gets a brush that fills the outline through a path;
// everything else is drawn with the context's standard outline pen. The device context is put back by Restore.
//
// Calling order: Begin; draw the figure (it forms the path when filling); EndAndFill; when SelectOwnPen answers 1
// draw it again; when SelectStandardPen answers 1 draw it again; Restore.
#pragma once

#include <functional>

#include "platform/base/types.h"
#include "platform/gfx/gdi_objects.h"

class CObject;

namespace plintor {

struct tagDRAW_CONTEXT;
struct tagOBJ_ATTR;
struct tagOBJ_HEAD;

// Fill modes of the attribute block's fill record (its sub-record: mode, then colour).
constexpr int SHAPE_FILL_NONE = 0;
constexpr int SHAPE_FILL_SOLID = 1;

class CShapeDrawScope {
 public:
  // A null attribute block or head is looked up from the shape; without either nothing is filled or drawn wide.
  CShapeDrawScope(CObject* shape, const tagOBJ_ATTR* attr, const tagOBJ_HEAD* head, int xorMode, int fillAllowed,
                  tagDRAW_CONTEXT& context);
  ~CShapeDrawScope();
  CShapeDrawScope(const CShapeDrawScope&) = delete;
  CShapeDrawScope& operator=(const CShapeDrawScope&) = delete;

  int Begin(int fillPass);
  // 1 when the path was filled.
  int EndAndFill();
  // 1 when the own wide pen was selected for a pass after the fill.
  int SelectOwnPen();
  // 1 when the standard pen was selected for one more pass.
  int SelectStandardPen();
  void Restore();

  int HasOwnPen() const { return m_ownPen.GetSafeHandle() != nullptr; }
  int HasOwnBrush() const { return m_ownBrush.GetSafeHandle() != nullptr; }

 private:
  bool FillsPath() const { return m_fillPass && HasOwnBrush(); }
  void SelectStandard();

  CObject* m_pShape;
  const tagOBJ_ATTR* m_pAttr;
  const tagOBJ_HEAD* m_pHead;
  int m_xorMode;
  int m_fillAllowed;
  tagDRAW_CONTEXT& m_context;
  CPen* m_pOldPen = nullptr;
  CGdiObject* m_pOldBrush = nullptr;
  int m_oldRop2 = -1;
  int m_fillPass = 1;
  CPen m_ownPen;
  CBrush m_ownBrush;
};

// The whole calling order: `path` draws the figure once per pass (the fill pass, then the own pen's or the
// standard pen's pass when the scope asks for them).
void DrawShapePasses(CObject* shape, const tagOBJ_ATTR* attr, const tagOBJ_HEAD* head, int xorMode, int fillAllowed,
                     tagDRAW_CONTEXT& context, const std::function<void()>& path);

}  // namespace plintor
