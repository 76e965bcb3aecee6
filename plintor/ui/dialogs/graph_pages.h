// The outline and fill pages that most shape property sheets add after their own page. Each is bound to fields of
// the edited object's attribute block and writes them back at OK; an unbound page writes nothing.
#pragma once

#include <cstdint>

#include "platform/ui/property_sheet.h"

namespace plintor {

constexpr UINT IDD_GRAPH_OUTLINE = 384;
constexpr UINT IDD_GRAPH_FILL = 383;
constexpr int IDC_OUTLINE_ONE_PIXEL = 1621;
constexpr int IDC_OUTLINE_WIDTH = 1269;
constexpr int IDC_OUTLINE_COLOR = 1623;
constexpr int IDC_FILL_NONE = 1618;
constexpr int IDC_FILL_STANDARD = 1619;
constexpr int IDC_FILL_COLOR = 1620;

class CGraphOutlinePage : public CPropertyPage {
 public:
  // Bound to the line-width double and the line colour (either may be null: unbound).
  explicit CGraphOutlinePage(double* lineWidth = nullptr, uint32_t* lineColor = nullptr);
  void OnOK() override;

  double* m_pLineWidth;
  uint32_t* m_pLineColor;
};

class CGraphFillPage : public CPropertyPage {
 public:
  // Bound to the 8-byte fill record: the fill mode and the fill colour (null: unbound).
  explicit CGraphFillPage(int32_t* fillRecord = nullptr);
  void OnOK() override;

  int32_t* m_pFillRecord;
};

// Registers the two pages' templates (once); their constructors do it too.
void RegisterGraphPageTemplates();

}  // namespace plintor
