// Numbers typed into edit controls read the way the dialogs always read them: at most the first 49 characters of
// the text count, a leading '-' makes the number negative, and the digits are the leading run of '0' to '9' and ':'
// (the conversion itself stops at the first character that is not a decimal digit, so ':' ends the number).
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// The whole number of the text (0 for an empty text, a lone '-' or no digits), also stored in `value`.
INT ParseSignedNumberText(const CString& text, INT& value);
// The same without a result.
void ParseSignedNumberTextTo(const CString& text, INT& value);

// The decimal number of the text: the integer part, then up to nine digits after the first '.'. A leading '-' is
// removed from the caller's text and makes the value negative.
void ParseDecimalText(CString& text, double& value);
void ParseDecimalTextToFloat(CString& text, float& value);

}  // namespace kuv
