// Zero-terminated texts converted between the wide form and the narrow form of code page 936 (GBK), as library
// files and older records keep them. The caller owns the result and frees it with delete[].
#pragma once

namespace kuv {

// A null text gives an empty one.
char16_t* GbkTextToWide(const char* text);
char* WideTextToGbk(const char16_t* text);

}  // namespace kuv
