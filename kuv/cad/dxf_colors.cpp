#include "kuv/cad/dxf_colors.h"

#include <string_view>

namespace kuv {

namespace {

struct NumberedColor {
  std::u16string_view number;
  COLORREF color;
};

constexpr NumberedColor kColors[] = {
    {u"1", RGB(255, 0, 0)},       {u"2", RGB(255, 255, 0)},     {u"3", RGB(0, 255, 0)},
    {u"4", RGB(0, 255, 255)},     {u"5", RGB(0, 0, 255)},       {u"6", RGB(255, 0, 255)},
    {u"7", RGB(0, 0, 0)},         {u"11", RGB(255, 127, 127)},  {u"30", RGB(255, 127, 0)},
    {u"40", RGB(255, 191, 0)},    {u"62", RGB(124, 165, 0)},    {u"81", RGB(159, 255, 127)},
    {u"130", RGB(0, 165, 165)},   {u"141", RGB(127, 223, 255)}, {u"151", RGB(127, 191, 255)},
    {u"181", RGB(159, 127, 255)}, {u"221", RGB(255, 127, 233)},
};

}  // namespace

COLORREF ColorOfNumber(const CString& colorText) {
  for (const NumberedColor& entry : kColors) {
    if (colorText.view() == entry.number) return entry.color;
  }
  return RGB(0, 0, 0);
}

COLORREF LayerColor(const CReadDxfData& readData, const CString& layerName) {
  for (const CLayerInfor& layer : readData.m_LayerList) {
    if (layer.m_strName.view() == layerName.view()) return ColorOfNumber(layer.m_strColor);
  }
  return RGB(0, 0, 0);
}

}  // namespace kuv
