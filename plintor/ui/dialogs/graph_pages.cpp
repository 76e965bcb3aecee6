#include "plintor/ui/dialogs/graph_pages.h"

#include <mutex>

#include "platform/io/resources.h"

namespace plintor {

void RegisterGraphPageTemplates() {
  static std::once_flag once;
  std::call_once(once, [] {
    static const plat::DialogTemplate templates[] = {
        {IDD_GRAPH_OUTLINE, u"外框", {0, 0, 200, 120}, nullptr, 9, WS_CHILD | WS_CAPTION | WS_DISABLED, 0,
         {{u"BUTTON", IDC_OUTLINE_ONE_PIXEL, u"1个像素", {10, 10, 80, 12},
           DWORD(BS_AUTORADIOBUTTON) | WS_GROUP | WS_TABSTOP},
          {u"EDIT", IDC_OUTLINE_WIDTH, nullptr, {100, 28, 50, 12}, DWORD(ES_AUTOHSCROLL) | WS_TABSTOP},
          {u"BUTTON", IDC_OUTLINE_COLOR, u"颜色", {10, 50, 50, 14}, DWORD(BS_PUSHBUTTON) | WS_TABSTOP}}},
        {IDD_GRAPH_FILL, u"填充", {0, 0, 200, 120}, nullptr, 9, WS_CHILD | WS_CAPTION | WS_DISABLED, 0,
         {{u"BUTTON", IDC_FILL_NONE, u"无", {10, 10, 80, 12}, DWORD(BS_AUTORADIOBUTTON) | WS_GROUP | WS_TABSTOP},
          {u"BUTTON", IDC_FILL_STANDARD, u"标准填色:", {10, 28, 80, 12}, DWORD(BS_AUTORADIOBUTTON) | WS_TABSTOP},
          {u"BUTTON", IDC_FILL_COLOR, u"颜色", {100, 26, 50, 14}, DWORD(BS_PUSHBUTTON) | WS_TABSTOP}}},
    };
    plat::Resources::Global().Register({.dialogs = templates});
  });
}

CGraphOutlinePage::CGraphOutlinePage(double* lineWidth, uint32_t* lineColor)
    : CPropertyPage(IDD_GRAPH_OUTLINE), m_pLineWidth(lineWidth), m_pLineColor(lineColor) {
  RegisterGraphPageTemplates();
}

CGraphFillPage::CGraphFillPage(int32_t* fillRecord) : CPropertyPage(IDD_GRAPH_FILL), m_pFillRecord(fillRecord) {
  RegisterGraphPageTemplates();
}

}  // namespace plintor
