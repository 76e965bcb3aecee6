#include "kuv/model/program_pens.h"

#include "platform/gfx/gdi_constants.h"

namespace kuv {
namespace {

constexpr COLORREF kPenColours[ProgramPens::kPenCount] = {
    0x00FFFF, 0xFF, 0xB4, 0xFF00FF, 0, 0xFFFF00, 0xFF0000, 0xFF00,
    0,        0,    0xFF0000, 0xFF00, 0xFFFFFF, 0x00FFFF, 0xFFFF00, 0xFF,
};
constexpr COLORREF kBrushColours[ProgramPens::kBrushCount] = {0xFF0000, 0xFA, 0xFF, 0xFF00FF, 0xFFFFFF, 0x00FFFF};

ProgramPens* g_pInForce = nullptr;

}  // namespace

ProgramPens::ProgramPens() {
  for (int i = 0; i < kPenCount; ++i) m_pens[i].CreatePen(PS_SOLID, 1, kPenColours[i]);
  for (int i = 0; i < kBrushCount; ++i) m_brushes[i].CreateSolidBrush(kBrushColours[i]);
  g_pInForce = this;
}

ProgramPens::~ProgramPens() {
  if (g_pInForce == this) g_pInForce = nullptr;
  for (CPen& pen : m_pens) pen.DeleteObject();
  for (CBrush& brush : m_brushes) brush.DeleteObject();
}

CPen* ProgramPens::Pen(int position) {
  return g_pInForce && position >= 1 && position <= kPenCount ? &g_pInForce->m_pens[position - 1] : nullptr;
}

CBrush* ProgramPens::Brush(int position) {
  return g_pInForce && position >= 1 && position <= kBrushCount ? &g_pInForce->m_brushes[position - 1] : nullptr;
}

}  // namespace kuv
