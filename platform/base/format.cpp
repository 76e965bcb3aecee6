// The printf engine of the 32-bit Microsoft C runtime, for char16_t and char formats. Numbers never go through the
// process locale: digits come from std::to_chars, which is locale-free and exact.
#include "platform/base/format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/base/codepage.h"

namespace plat {
namespace {

struct Options {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alt = false;
  bool zero = false;
  int width = 0;
  int precision = -1;  // -1: not given
  int intBits = 32;    // h: 16, hh: 8, ll and I64: 64; everything else is 32 bits as in the 32-bit build
  int charWidth = 0;   // h: narrow (-1), l or w: wide (+1), else the conversion decides
};

// Exact decimal digits of a finite, non-negative double: value = 0.d1 d2 d3 ... x 10^point. `digits` carries no
// leading zeros; it is empty for zero.
struct Decimal {
  std::string digits;
  int point = 0;
};

Decimal ExactDecimal(double x) {
  Decimal d;
  if (x == 0) return d;
  // x = m * 2^e with m odd: its exact expansion has -e fractional digits (none when e >= 0).
  int exponent = 0;
  const double fraction = std::frexp(x, &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int e = exponent - 53 + std::countr_zero(mantissa);
  const int fractionDigits = e < 0 ? -e : 0;
  char buf[1500];  // 309 integer digits + 1074 fractional digits at most
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, fractionDigits);
  const std::string_view text(buf, std::size_t(res.ptr - buf));
  const std::size_t dot = text.find('.');
  const std::string_view intPart = text.substr(0, dot);
  d.digits.reserve(text.size());
  d.digits.append(intPart);
  if (dot != std::string_view::npos) d.digits.append(text.substr(dot + 1));
  d.point = int(intPart.size());
  const std::size_t firstNonZero = d.digits.find_first_not_of('0');
  d.digits.erase(0, firstNonZero);
  d.point -= int(firstNonZero);
  const std::size_t lastNonZero = d.digits.find_last_not_of('0');
  d.digits.erase(lastNonZero + 1);
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero: the digits are exact, so a first dropped digit of
// 5 or more always rounds up, ties included.
void RoundTo(Decimal& d, int keep) {
  if (keep >= int(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[std::size_t(keep)] >= '5';
  d.digits.resize(std::size_t(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[std::size_t(i)] == '9') d.digits[std::size_t(i--)] = '0';
    if (i >= 0) {
      ++d.digits[std::size_t(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  const std::size_t lastNonZero = d.digits.find_last_not_of('0');
  d.digits.erase(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);
}

char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < int(d.digits.size()) ? d.digits[std::size_t(index)] : '0';
}

void AppendFixed(std::string& out, const Decimal& d, int precision, bool alt) {
  if (d.digits.empty() || d.point <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < d.point; ++i) out += DigitAt(d, i);
  }
  if (precision > 0 || alt) out += '.';
  for (int j = 0; j < precision; ++j) out += DigitAt(d, d.point + j);
}

void AppendExponent(std::string& out, int exponent, bool upper) {
  out += upper ? 'E' : 'e';
  out += exponent < 0 ? '-' : '+';
  exponent = std::abs(exponent);
  out += char('0' + exponent / 100);
  out += char('0' + exponent / 10 % 10);
  out += char('0' + exponent % 10);
}

void AppendScientific(std::string& out, const Decimal& d, int precision, bool alt, bool upper) {
  out += DigitAt(d, 0);
  if (precision > 0 || alt) out += '.';
  for (int j = 1; j <= precision; ++j) out += DigitAt(d, j);
  AppendExponent(out, d.digits.empty() ? 0 : d.point - 1, upper);
}

void StripTrailingZeros(std::string& out, std::size_t from) {
  const std::size_t dot = out.find('.', from);
  if (dot == std::string::npos) return;
  std::size_t end = out.size();
  while (end > dot + 1 && out[end - 1] == '0') --end;
  if (end == dot + 1) --end;
  out.erase(end);
}

// The runtime spelled infinities and NaNs as a mantissa "1.#INF" and pushed them through its digit rounding, so
// precisions below the text's length give "1.#J" and the like.
void AppendSpecial(std::string& out, double x, char conv, int precision, bool alt) {
  std::string tail;
  if (std::isinf(x)) {
    tail = "#INF";
  } else {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const std::uint64_t payload = bits & 0x000FFFFFFFFFFFFFull;
    const bool quiet = (bits & 0x0008000000000000ull) != 0;
    if (std::signbit(x) && payload == 0x0008000000000000ull)
      tail = "#IND";  // the x87 "indefinite" that 0/0 produces
    else
      tail = quiet ? "#QNAN" : "#SNAN";
  }
  const bool g = conv == 'g' || conv == 'G';
  int digits = precision < 0 ? 6 : precision;
  if (g) digits = std::max(digits, 1) - 1;
  if (digits >= int(tail.size())) {
    tail.append(std::size_t(digits) - tail.size(), '0');
  } else {
    const bool up = tail[std::size_t(digits)] >= '5';
    tail.resize(std::size_t(digits));
    if (up && digits > 0) ++tail.back();
  }
  const std::size_t start = out.size();
  out += '1';
  if (!tail.empty() || alt) out += '.';
  out += tail;
  if (g && !alt) StripTrailingZeros(out, start);
  if (conv == 'e' || conv == 'E') AppendExponent(out, 0, conv == 'E');
}

// Digits of a floating conversion without its sign.
std::string FloatBody(double x, char conv, const Options& opt) {
  std::string out;
  if (!std::isfinite(x)) {
    AppendSpecial(out, x, conv, opt.precision, opt.alt);
    return out;
  }
  const bool upper = conv == 'E' || conv == 'G';
  int precision = opt.precision < 0 ? 6 : opt.precision;
  Decimal d = ExactDecimal(std::fabs(x));
  switch (conv) {
    case 'f':
      RoundTo(d, d.point + precision);
      AppendFixed(out, d, precision, opt.alt);
      break;
    case 'e':
    case 'E':
      RoundTo(d, precision + 1);
      AppendScientific(out, d, precision, opt.alt, upper);
      break;
    default: {  // g, G
      if (precision == 0) precision = 1;
      RoundTo(d, precision);
      const int exponent = d.digits.empty() ? 0 : d.point - 1;
      if (exponent < -4 || exponent >= precision) {
        AppendScientific(out, d, precision - 1, opt.alt, upper);
        if (!opt.alt) {
          const std::size_t e = out.find(upper ? 'E' : 'e');
          std::string exp = out.substr(e);
          out.erase(e);
          StripTrailingZeros(out, 0);
          out += exp;
        }
      } else {
        AppendFixed(out, d, precision - 1 - exponent, opt.alt);
        if (!opt.alt) StripTrailingZeros(out, 0);
      }
      break;
    }
  }
  return out;
}

std::uint64_t RawBits(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::Signed:
      return std::uint64_t(a.i);
    case FormatArg::Kind::Unsigned:
      return a.u;
    case FormatArg::Kind::Double: {
      // A double where an integer was asked for: its value, saturated, rather than its bit pattern.
      if (std::isnan(a.d)) return 0;
      if (a.d >= 9223372036854775807.0) return std::uint64_t(INT64_MAX);
      if (a.d <= -9223372036854775808.0) return std::uint64_t(INT64_MIN);
      return std::uint64_t(std::int64_t(a.d));
    }
    case FormatArg::Kind::WideString:
      return std::uint64_t(reinterpret_cast<std::uintptr_t>(a.ws));
    case FormatArg::Kind::NarrowString:
      return std::uint64_t(reinterpret_cast<std::uintptr_t>(a.ns));
    case FormatArg::Kind::Pointer:
      return std::uint64_t(reinterpret_cast<std::uintptr_t>(a.p));
  }
  return 0;
}

double DoubleOf(const FormatArg& a) {
  switch (a.kind) {
    case FormatArg::Kind::Signed:
      return double(a.i);
    case FormatArg::Kind::Unsigned:
      return double(a.u);
    case FormatArg::Kind::Double:
      return a.d;
    default:
      return 0;
  }
}

int IntOf(const FormatArg& a) {
  if (a.kind == FormatArg::Kind::Double) return int(std::clamp(a.d, double(INT_MIN), double(INT_MAX)));
  return int(std::int32_t(std::uint32_t(RawBits(a))));
}

std::string UnsignedDigits(std::uint64_t v, int base, bool upper) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, base);
  std::string s(buf, res.ptr);
  if (upper) std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' ? char(c - 32) : c; });
  return s;
}

// Narrow text in a wide format is in the ANSI code page; wide text in a narrow format goes to it.
void Convert(std::u16string& out, std::string_view narrow) { out = FromAnsi(narrow); }
void Convert(std::string& out, std::u16string_view wide) { out = ToAnsi(wide); }

template <class CharT>
class Engine {
 public:
  using String = std::basic_string<CharT>;
  using View = std::basic_string_view<CharT>;
  static constexpr bool kWide = sizeof(CharT) == 2;

  Engine(View format, std::span<const FormatArg> args) : m_format(format), m_args(args) {
    m_out.reserve(format.size() + 16);
  }

  String Run() {
    std::size_t i = 0;
    const std::size_t n = m_format.size();
    while (i < n) {
      const std::size_t pct = m_format.find(CharT('%'), i);
      if (pct == View::npos) {
        m_out.append(m_format.substr(i));
        break;
      }
      m_out.append(m_format.substr(i, pct - i));
      i = Directive(pct);
    }
    return std::move(m_out);
  }

 private:
  const FormatArg* NextArg() { return m_next < m_args.size() ? &m_args[m_next++] : nullptr; }

  CharT At(std::size_t i) const { return i < m_format.size() ? m_format[i] : CharT(0); }

  // Parses and prints the directive starting at `pct`; answers the index after it.
  std::size_t Directive(std::size_t pct) {
    std::size_t i = pct + 1;
    if (At(i) == CharT('%')) {
      m_out += CharT('%');
      return i + 1;
    }
    Options opt;
    for (;; ++i) {
      const CharT c = At(i);
      if (c == CharT('-')) opt.left = true;
      else if (c == CharT('+')) opt.plus = true;
      else if (c == CharT(' ')) opt.space = true;
      else if (c == CharT('#')) opt.alt = true;
      else if (c == CharT('0')) opt.zero = true;
      else break;
    }
    if (At(i) == CharT('*')) {
      ++i;
      if (const FormatArg* a = NextArg()) {
        opt.width = IntOf(*a);
        if (opt.width < 0) {
          opt.left = true;
          opt.width = opt.width == INT_MIN ? INT_MAX : -opt.width;
        }
      }
    } else {
      opt.width = Number(i);
    }
    if (At(i) == CharT('.')) {
      ++i;
      if (At(i) == CharT('*')) {
        ++i;
        const FormatArg* a = NextArg();
        opt.precision = a ? IntOf(*a) : -1;
        if (opt.precision < 0) opt.precision = -1;
      } else {
        opt.precision = Number(i);
      }
    }
    ParseSize(i, opt);
    if (i >= m_format.size()) return i;  // a dangling '%' prints nothing
    const CharT conv = m_format[i];
    ++i;
    switch (conv) {
      case CharT('d'):
      case CharT('i'):
      case CharT('u'):
      case CharT('x'):
      case CharT('X'):
      case CharT('o'):
        if (const FormatArg* a = NextArg()) Integer(*a, char(conv), opt);
        break;
      case CharT('p'):
        if (const FormatArg* a = NextArg()) Pointer(*a, opt);
        break;
      case CharT('e'):
      case CharT('E'):
      case CharT('f'):
      case CharT('g'):
      case CharT('G'):
        if (const FormatArg* a = NextArg()) Float(DoubleOf(*a), char(conv), opt);
        break;
      case CharT('c'):
      case CharT('C'):
        if (const FormatArg* a = NextArg()) Char(*a, conv == CharT('c'), opt);
        break;
      case CharT('s'):
      case CharT('S'):
        if (const FormatArg* a = NextArg()) Text(*a, opt);
        break;
      default:
        m_out.append(m_format.substr(pct, i - pct));  // unknown: printed as written
        break;
    }
    return i;
  }

  int Number(std::size_t& i) const {
    int v = 0;
    while (At(i) >= CharT('0') && At(i) <= CharT('9')) {
      v = std::min(v * 10 + int(At(i) - CharT('0')), 1 << 20);
      ++i;
    }
    return v;
  }

  void ParseSize(std::size_t& i, Options& opt) const {
    const CharT c = At(i);
    if (c == CharT('h')) {
      ++i;
      opt.intBits = 16;
      opt.charWidth = -1;
      if (At(i) == CharT('h')) {
        ++i;
        opt.intBits = 8;
      }
    } else if (c == CharT('l')) {
      ++i;
      opt.charWidth = 1;
      if (At(i) == CharT('l')) {
        ++i;
        opt.intBits = 64;
      }
    } else if (c == CharT('w')) {
      ++i;
      opt.charWidth = 1;
    } else if (c == CharT('L')) {
      ++i;
    } else if (c == CharT('I')) {
      ++i;
      if (At(i) == CharT('6') && At(i + 1) == CharT('4')) {
        i += 2;
        opt.intBits = 64;
      } else if (At(i) == CharT('3') && At(i + 1) == CharT('2')) {
        i += 2;
      }
    }
  }

  void Pad(CharT c, int n) {
    if (n > 0) m_out.append(std::size_t(n), c);
  }

  // Width handling common to every conversion; like the runtime, '0' pads strings and characters too.
  void Emit(std::string_view prefix, View body, const Options& opt) {
    const int pad = opt.width - int(prefix.size() + body.size());
    if (!opt.left && !opt.zero) Pad(CharT(' '), pad);
    for (char c : prefix) m_out += CharT(c);
    if (!opt.left && opt.zero) Pad(CharT('0'), pad);
    m_out.append(body);
    if (opt.left) Pad(CharT(' '), pad);
  }

  void EmitAscii(std::string_view prefix, std::string_view body, const Options& opt) {
    if constexpr (kWide) {
      const String wide(body.begin(), body.end());
      Emit(prefix, wide, opt);
    } else {
      Emit(prefix, body, opt);
    }
  }

  void Integer(const FormatArg& a, char conv, Options opt) {
    const bool isSigned = conv == 'd' || conv == 'i';
    const int bits = opt.intBits;
    std::uint64_t raw = RawBits(a);
    if (a.kind == FormatArg::Kind::Double && bits < 64) {
      const double lo = isSigned ? -std::ldexp(1.0, bits - 1) : 0.0;
      const double hi = isSigned ? std::ldexp(1.0, bits - 1) - 1 : std::ldexp(1.0, bits) - 1;
      const double v = std::isnan(a.d) ? 0.0 : std::clamp(std::trunc(a.d), lo, hi);
      raw = isSigned ? std::uint64_t(std::int64_t(v)) : std::uint64_t(v);
    }
    const std::uint64_t mask = bits == 64 ? ~0ull : (1ull << bits) - 1;
    std::string prefix;
    std::uint64_t magnitude = raw & mask;
    if (isSigned) {
      const int shift = 64 - bits;
      const std::int64_t v = std::int64_t(raw << shift) >> shift;
      if (v < 0) {
        prefix = "-";
        magnitude = 0 - std::uint64_t(v);
      } else if (opt.plus) {
        prefix = "+";
      } else if (opt.space) {
        prefix = " ";
      }
    }
    const int base = conv == 'o' ? 8 : (conv == 'x' || conv == 'X') ? 16 : 10;
    std::string body;
    if (!(magnitude == 0 && opt.precision == 0)) body = UnsignedDigits(magnitude, base, conv == 'X');
    if (opt.precision >= 0) {
      opt.zero = false;
      if (int(body.size()) < opt.precision) body.insert(0, std::size_t(opt.precision) - body.size(), '0');
    }
    if (opt.alt) {
      if (base == 8 && (body.empty() || body[0] != '0')) body.insert(0, 1, '0');
      if (base == 16 && magnitude != 0) prefix = conv == 'X' ? "0X" : "0x";
    }
    EmitAscii(prefix, body, opt);
  }

  void Pointer(const FormatArg& a, const Options& opt) {
    const std::uint64_t v = RawBits(a);
    std::string body = UnsignedDigits(v, 16, true);
    if (body.size() < 8) body.insert(0, 8 - body.size(), '0');
    EmitAscii(opt.alt ? "0X" : "", body, opt);
  }

  void Float(double x, char conv, const Options& opt) {
    const char* sign = std::signbit(x) ? "-" : opt.plus ? "+" : opt.space ? " " : "";
    EmitAscii(sign, FloatBody(x, conv, opt), opt);
  }

  void Char(const FormatArg& a, bool ownWidth, const Options& opt) {
    bool wide = opt.charWidth != 0 ? opt.charWidth > 0 : (ownWidth == kWide);
    // A char16_t argument is a wide character whatever the directive says.
    if (a.kind == FormatArg::Kind::Unsigned && a.size == 2) wide = true;
    const std::uint64_t v = RawBits(a);
    String body;
    if (wide) {
      const char16_t unit = char16_t(v & 0xFFFF);
      if constexpr (kWide) body.assign(1, unit);
      else Convert(body, std::u16string_view(&unit, 1));
    } else {
      const char byte = char(v & 0xFF);
      if constexpr (kWide) Convert(body, std::string_view(&byte, 1));
      else body.assign(1, byte);
    }
    Emit("", body, opt);
  }

  template <class T>
  static std::basic_string_view<T> Bounded(const T* s, std::size_t known, int precision) {
    std::size_t limit = precision >= 0 ? std::size_t(precision) : SIZE_MAX;
    if (known) limit = std::min(limit, known);
    std::size_t n = 0;
    while (n < limit && s[n]) ++n;  // stops at an embedded NUL as the runtime did
    return {s, n};
  }

  void Text(const FormatArg& a, const Options& opt) {
    String converted;
    View body;
    switch (a.kind) {
      case FormatArg::Kind::WideString:
        if (!a.ws) {
          body = Null();
        } else if constexpr (kWide) {
          body = Bounded(a.ws, a.wsLen, opt.precision);
        } else {
          Convert(converted, Bounded(a.ws, a.wsLen, -1));
          body = Truncated(converted, opt.precision);
        }
        break;
      case FormatArg::Kind::NarrowString:
        if (!a.ns) {
          body = Null();
        } else if constexpr (kWide) {
          Convert(converted, Bounded(a.ns, 0, -1));
          body = Truncated(converted, opt.precision);
        } else {
          body = Bounded(a.ns, 0, opt.precision);
        }
        break;
      case FormatArg::Kind::Pointer:
        if (!a.p) {
          body = Null();
          break;
        }
        Pointer(a, opt);
        return;
      case FormatArg::Kind::Double: {
        Options number;
        const std::string digits = FloatBody(a.d, 'g', number);
        converted.assign(digits.begin(), digits.end());
        if (std::signbit(a.d)) converted.insert(converted.begin(), CharT('-'));
        body = converted;
        break;
      }
      default: {
        const bool negative = a.kind == FormatArg::Kind::Signed && a.i < 0;
        const std::string digits =
            UnsignedDigits(negative ? 0 - std::uint64_t(a.i) : RawBits(a), 10, false);
        if (negative) converted += CharT('-');
        converted.append(digits.begin(), digits.end());
        body = converted;
        break;
      }
    }
    if (opt.precision >= 0 && body.size() > std::size_t(opt.precision)) body = body.substr(0, std::size_t(opt.precision));
    Emit("", body, opt);
  }

  static View Null() {
    if constexpr (kWide) return u"(null)";
    else return "(null)";
  }

  // Cuts converted text to `precision` units without leaving half of a double-byte character behind.
  static View Truncated(const String& s, int precision) {
    if (precision < 0 || s.size() <= std::size_t(precision)) return s;
    if constexpr (kWide) {
      return View(s).substr(0, std::size_t(precision));
    } else {
      std::size_t n = 0;
      while (n < s.size()) {
        const std::size_t step = IsDBCSLeadByte(static_cast<unsigned char>(s[n])) ? 2 : 1;
        if (n + step > std::size_t(precision)) break;
        n += step;
      }
      return View(s).substr(0, n);
    }
  }

  View m_format;
  std::span<const FormatArg> m_args;
  std::size_t m_next = 0;
  String m_out;
};

}  // namespace

std::u16string FormatW(std::u16string_view format, std::span<const FormatArg> args) {
  return Engine<char16_t>(format, args).Run();
}

std::string FormatA(std::string_view format, std::span<const FormatArg> args) {
  return Engine<char>(format, args).Run();
}

}  // namespace plat
