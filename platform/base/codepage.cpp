// UTF-8/UTF-16 by hand (hot path, exact replacement rules); ANSI code pages through glibc's iconv.
#include "platform/base/codepage.h"

#include <iconv.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/base/exceptions.h"

namespace plat {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr int kUtf8CodePage = 65001;

std::atomic<int> g_ansiCodePage{936};

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += char16_t(cp);
  } else {
    cp -= 0x10000;
    out += char16_t(0xD800 + (cp >> 10));
    out += char16_t(0xDC00 + (cp & 0x3FF));
  }
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

int Resolve(int codePage) { return codePage == 0 ? g_ansiCodePage.load(std::memory_order_relaxed) : codePage; }

bool IsAscii(std::string_view bytes) {
  for (unsigned char c : bytes)
    if (c >= 0x80) return false;
  return true;
}

bool IsAscii(std::u16string_view text) {
  for (char16_t c : text)
    if (c >= 0x80) return false;
  return true;
}

// iconv descriptors are not thread-safe and costly to open, so each thread keeps the last pair it used.
class Converter {
 public:
  ~Converter() { Close(); }

  // Descriptor for `codePage` in the given direction; throws CNotSupportedException for an unknown code page.
  iconv_t Get(int codePage, bool toUnicode) {
    if (codePage != m_codePage) {
      Close();
      const std::string name = "CP" + std::to_string(codePage);
      m_toUnicode = iconv_open("UTF-16LE", name.c_str());
      m_fromUnicode = iconv_open(name.c_str(), "UTF-16LE");
      if (m_toUnicode == Invalid() || m_fromUnicode == Invalid()) {
        Close();
        throw CNotSupportedException();
      }
      m_codePage = codePage;
    }
    iconv_t cd = toUnicode ? m_toUnicode : m_fromUnicode;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // reset shift state
    return cd;
  }

 private:
  static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }
  void Close() {
    if (m_toUnicode != Invalid()) iconv_close(m_toUnicode);
    if (m_fromUnicode != Invalid()) iconv_close(m_fromUnicode);
    m_toUnicode = m_fromUnicode = Invalid();
    m_codePage = -1;
  }

  int m_codePage = -1;
  iconv_t m_toUnicode = Invalid();
  iconv_t m_fromUnicode = Invalid();
};

thread_local Converter t_converter;

std::string IconvToAnsi(std::u16string_view text, int codePage) {
  iconv_t cd = t_converter.Get(codePage, false);
  std::string out;
  out.resize(text.size() * 2 + 8);
  // iconv wants UTF-16LE bytes; char16_t is little-endian on every target we build for.
  char* in = reinterpret_cast<char*>(const_cast<char16_t*>(text.data()));
  std::size_t inLeft = text.size() * 2;
  char* dst = out.data();
  std::size_t dstLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &dst, &dstLeft) != std::size_t(-1)) break;
    if (errno == E2BIG) {
      const std::size_t used = std::size_t(dst - out.data());
      out.resize(out.size() * 2);
      dst = out.data() + used;
      dstLeft = out.size() - used;
      continue;
    }
    // Unmappable or lone surrogate: one '?' for the character, then carry on with the rest.
    const char16_t* unit = reinterpret_cast<const char16_t*>(in);
    std::size_t skip = 1;
    if (inLeft >= 4 && IsHighSurrogate(unit[0]) && IsLowSurrogate(unit[1])) skip = 2;
    in += skip * 2;
    inLeft -= skip * 2;
    if (dstLeft == 0) {
      const std::size_t used = std::size_t(dst - out.data());
      out.resize(out.size() * 2);
      dst = out.data() + used;
      dstLeft = out.size() - used;
    }
    *dst++ = '?';
    --dstLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(std::size_t(dst - out.data()));
  return out;
}

std::u16string IconvFromAnsi(std::string_view bytes, int codePage) {
  iconv_t cd = t_converter.Get(codePage, true);
  std::u16string out;
  out.resize(bytes.size() + 4);
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* dst = reinterpret_cast<char*>(out.data());
  std::size_t dstLeft = out.size() * 2;
  auto grow = [&] {
    const std::size_t used = std::size_t(dst - reinterpret_cast<char*>(out.data()));
    out.resize(out.size() * 2);
    dst = reinterpret_cast<char*>(out.data()) + used;
    dstLeft = out.size() * 2 - used;
  };
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &dst, &dstLeft) != std::size_t(-1)) break;
    if (errno == E2BIG) {
      grow();
      continue;
    }
    // A byte sequence that does not decode: a lead byte takes its trail byte with it into one '?'.
    std::size_t skip = 1;
    if (inLeft >= 2 && IsDBCSLeadByte(static_cast<unsigned char>(in[0]), codePage)) {
      const unsigned char trail = static_cast<unsigned char>(in[1]);
      if (trail >= 0x40 && trail != 0x7F && trail != 0xFF) skip = 2;
    }
    in += skip;
    inLeft -= skip;
    if (dstLeft < 2) grow();
    const char16_t q = u'?';
    std::memcpy(dst, &q, 2);
    dst += 2;
    dstLeft -= 2;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(std::size_t(dst - reinterpret_cast<char*>(out.data())) / 2);
  return out;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* end = p + utf8.size();
  while (p < end) {
    const unsigned char b = *p;
    if (b < 0x80) {
      out += char16_t(b);
      ++p;
      continue;
    }
    // Expected length and the allowed range of the second byte (which rules out overlongs and surrogates).
    int need = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp = 0;
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1, cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need = 2, cp = b & 0x0F;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      need = 3, cp = b & 0x07;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      out += kReplacement;
      ++p;
      continue;
    }
    ++p;
    bool ok = true;
    for (int i = 0; i < need; ++i) {
      if (p >= end || *p < lo || *p > hi) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (*p & 0x3F);
      ++p;
      lo = 0x80, hi = 0xBF;
    }
    // A truncated sequence is one replacement; the byte that broke it starts afresh.
    if (ok)
      AppendUtf16(out, cp);
    else
      out += kReplacement;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() + utf16.size() / 2);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t u = utf16[i];
    if (IsHighSurrogate(u) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

int GetAnsiCodePage() { return g_ansiCodePage.load(std::memory_order_relaxed); }

void SetAnsiCodePage(int codePage) { g_ansiCodePage.store(codePage == 0 ? 936 : codePage, std::memory_order_relaxed); }

std::string ToAnsi(std::u16string_view text, int codePage) {
  codePage = Resolve(codePage);
  if (IsAscii(text)) return std::string(text.begin(), text.end());
  if (codePage == kUtf8CodePage) return Utf16ToUtf8(text);
  return IconvToAnsi(text, codePage);
}

std::u16string FromAnsi(std::string_view bytes, int codePage) {
  codePage = Resolve(codePage);
  if (IsAscii(bytes)) return std::u16string(bytes.begin(), bytes.end());
  if (codePage == kUtf8CodePage) return Utf8ToUtf16(bytes);
  return IconvFromAnsi(bytes, codePage);
}

bool IsDBCSLeadByte(unsigned char b, int codePage) {
  switch (Resolve(codePage)) {
    case 932:
      return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950:
      return b >= 0x81 && b <= 0xFE;
    default:
      return false;
  }
}

}  // namespace plat
