// Colours between RGB and hue, lightness and saturation on the 0 to 240 scale of the colour dialog (hue 0 red,
// 80 green, 160 blue), and two colours combined channel by channel.
#pragma once

#include <span>

#include "platform/base/types.h"

namespace kuv {

// From red, green and blue bytes (in this order).
void RgbToHls(std::span<const BYTE, 3> rgb, BYTE& hue, BYTE& saturation, BYTE& lightness);

// `colour` becomes red + green * 256 + blue * 65536.
void HlsToRgb(BYTE hue, BYTE lightness, BYTE saturation, COLORREF& colour);

// One channel of HlsToRgb from the two lightness bounds and the hue as a fraction (brought into 0 to 1 first).
void HueToRgbChannel(double m1, double m2, double hue, BYTE& channel);

// (NOT a) XOR b per channel, red in the low byte: a colour combined with itself gives white.
COLORREF InvertXorColours(std::span<const BYTE, 3> a, std::span<const BYTE, 3> b);

}  // namespace kuv
