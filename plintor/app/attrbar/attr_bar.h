// The attribute bar: a tool bar whose slots hold the controls of the current shape's panel. Declared so far with
// what the shape panels call of it.
#pragma once

#include <vector>

#include "platform/ui/tool_bar.h"

class CBitmap;
class CButton;
class CStatic;

namespace plintor {

class CEditEx;
class CSpinEx;

// Item modes of LoadItemBitmap.
constexpr int ITEM_BITMAP_PICTURE = 0;
constexpr int ITEM_BITMAP_BUTTON = 1;

class CAttrBar : public CToolBar {
 public:
  // `frame` is the main frame the bar is docked in (not owned).
  explicit CAttrBar(CWnd* frame = nullptr);

  // The bar's window in the frame, made once; FALSE when it cannot be made.
  BOOL CreateInFrame();
  // Docks or floats the bar again at its recorded place and shows it.
  void RestoreInFrame();
  // With a window: the frame records the bar's placement and takes it out.
  void RemoveFromFrame();
  // The caption becomes string 2071 followed by ": " and the text of `stringId`.
  void SetBarTitle(UINT stringId);
  // Loads bitmap `bitmapId` into `bitmap` and makes it the image of the bar's control `controlId` (mode 1 a
  // button, 0 a picture static).
  BOOL LoadItemBitmap(UINT bitmapId, UINT controlId, int mode, CBitmap& bitmap);
  // The label of string `labelId` (a colon added when it has none) in slot `slot`, `labelWidth` wide, and the
  // drop-down list in the next slot, `listWidth` wide and `listHeight` tall when dropped; `slot` moves past both.
  BOOL AddLabelledControl(int& slot, int labelWidth, int listWidth, int listHeight, CStatic& label, UINT labelId,
                          CWnd& list, UINT listId);
  // The label as above, then the field showing `value` with its spin as buddy in the next slot, `editWidth` wide.
  BOOL AddLabelledEdit(int& slot, double value, int labelWidth, int editWidth, CStatic& label, UINT labelId,
                       CEditEx& edit, UINT editId, CSpinEx& spin, UINT spinId);

  // A check box showing `value` in slot `slot`: `width` wide, or as wide as its text plus 18 with `measure`; `slot`
  // moves past it.
  BOOL AddCheckBoxRow(int& slot, int value, int width, int height, const char16_t* text, CButton& button, UINT id,
                      int measure);

  // The slot's width: it becomes a separator that wide (a place for controls), keeping its command id.
  void SetSlotWidth(int slot, int width);
  CRect SlotRect(int slot) const;

  CWnd* m_pFrame;

  // What was asked of the frame and the bitmaps, in order (kept until the frame is built).
  struct ItemBitmap {
    UINT bitmapId;
    UINT controlId;
    int mode;
  };
  std::vector<ItemBitmap> m_itemBitmaps;
  int m_nRestored = 0;
  int m_nRemoved = 0;
};

// The text of a bar label from the string table, a colon added when it has none.
CString LabelText(UINT id);

}  // namespace plintor
