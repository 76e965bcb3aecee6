// Text encodings at the boundaries: UTF-8 (sources, Linux paths), UTF-16 (text inside the program) and the ANSI
// code page of narrow text in files (936, GBK, unless set otherwise).
#pragma once

#include <string>
#include <string_view>

namespace plat {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// The ANSI code page used by ToAnsi/FromAnsi; 936 unless changed (process-wide).
int GetAnsiCodePage();
void SetAnsiCodePage(int codePage);

// UTF-16 to the ANSI code page: characters the code page lacks become '?' as the platform's default did.
std::string ToAnsi(std::u16string_view text, int codePage = 0);
// The ANSI code page to UTF-16; a byte sequence that does not decode becomes '?'.
std::u16string FromAnsi(std::string_view bytes, int codePage = 0);
// True when `b` starts a two-byte character in the code page (0x81..0xFE in 936).
bool IsDBCSLeadByte(unsigned char b, int codePage = 0);

}  // namespace plat
