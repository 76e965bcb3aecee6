#include "kuv/cad/dxf_aci_colors.h"

#include <algorithm>
#include <iterator>

namespace kuv {

namespace {

struct AciEntry {
  COLORREF color;  // 0x00BBGGRR
  const char* index;
};

// Sorted by colour for the binary search.
constexpr AciEntry kAciTable[] = {
    {0x00008B, "12"},  {0x0000FF, "1"},   {0x0045FF, "20"},  {0x008CFF, "45"},  {0x00A5FF, "40"},
    {0x00D7FF, "31"},  {0x00FC7C, "70"},  {0x00FF00, "3"},   {0x00FFFF, "2"},   {0x13458B, "249"},
    {0x2A2AA5, "244"}, {0x2D52A0, "24"},  {0x2F6B55, "65"},  {0x32CD32, "82"},  {0x32CD9A, "62"},
    {0x3F85CD, "42"},  {0x4F4F2F, "117"}, {0x507FFF, "11"},  {0x578B2E, "104"}, {0x60A4F4, "31"},
    {0x696969, "252"}, {0x6BB7BD, "53"},  {0x701919, "166"}, {0x7A96E9, "21"},  {0x7AA0FF, "233"},
    {0x7FFF00, "110"}, {0x800080, "202"}, {0x808000, "134"}, {0x82004B, "192"}, {0x87B8DE, "41"},
    {0x8B3D48, "194"}, {0x8CB4D2, "23"},  {0x8CE6F0, "51"},  {0x8F8FBC, "13"},  {0x8FBC8F, "83"},
    {0x9314FF, "240"}, {0x9370DB, "231"}, {0xA09E5F, "133"}, {0xA9A9A9, "253"}, {0xAACD66, "132"},
    {0xB3DEF5, "52"},  {0xB469FF, "221"}, {0xB48246, "143"}, {0xCBC0FF, "241"}, {0xCCD148, "130"},
    {0xD1CE00, "140"}, {0xD355BA, "22"},  {0xD4FF7F, "121"}, {0xD670DA, "201"}, {0xDB7093, "190"},
    {0xDCDCDC, "254"}, {0xDCF5F5, "120"}, {0xDDA0DD, "200"}, {0xDEC4B0, "151"}, {0xE16941, "160"},
    {0xE1E4FF, "211"}, {0xEBCE87, "141"}, {0xFF0000, "5"},   {0xFF00FF, "6"},   {0xFF901E, "150"},
    {0xFFFF00, "4"},   {0xFFFFE0, "161"}, {0xFFFFFF, "7"},
};

static_assert(std::is_sorted(std::begin(kAciTable), std::end(kAciTable),
                             [](const AciEntry& a, const AciEntry& b) { return a.color < b.color; }));

}  // namespace

std::string ColorToAciText(COLORREF color) {
  const auto it = std::lower_bound(std::begin(kAciTable), std::end(kAciTable), color,
                                   [](const AciEntry& entry, COLORREF c) { return entry.color < c; });
  if (it != std::end(kAciTable) && it->color == color) return it->index;
  return "250";
}

}  // namespace kuv
