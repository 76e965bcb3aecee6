#include "plintor/ui/widgets/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace plintor {

CString FormatSignificantDecimals(double value, int significant, int decimals) {
  significant = std::clamp(significant, 1, 17);
  decimals = std::max(decimals, 0);
  if (!std::isfinite(value)) value = 0;

  // d.ddd...e±x: the rounded digits and where the point goes among them.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, significant - 1);
  const std::string scientific(buffer, result.ptr);
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (std::size_t i = 0; i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  const int point = std::stoi(scientific.substr(e + 1)) + 1;

  std::string text = value < 0 ? "-" : "";
  if (point <= 0) text += '0';
  for (int i = 0; i < point; ++i) text += i < significant ? digits[std::size_t(i)] : '0';
  std::string fraction;
  for (int i = point; i < point + decimals && i < significant; ++i) fraction += i < 0 ? '0' : digits[std::size_t(i)];
  if (!fraction.empty()) text += '.' + fraction;
  return CString::FromUtf8(text);
}

}  // namespace plintor
