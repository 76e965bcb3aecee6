// printf-style formatting with the behaviour of the 32-bit Microsoft C runtime of its era, for char16_t and char
// formats. Arguments arrive typed (variadic templates), so a CString can be passed where the runtime took a pointer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace plat {

// One argument of a format call, kept with its C++ kind so that conversions can be checked and widened.
struct FormatArg {
  enum class Kind { Signed, Unsigned, Double, WideString, NarrowString, Pointer };
  Kind kind;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0;
  const char16_t* ws = nullptr;  // null prints "(null)"
  std::size_t wsLen = 0;         // used when `ws` is not NUL-terminated (a CString's units)
  const char* ns = nullptr;
  const void* p = nullptr;
  int size = 4;  // byte width of integer arguments (1, 2, 4, 8): %x of a negative int prints 32 bits
};

// Formats with the runtime's rules: `%s` takes a string of the format's own width, `%S` one of the other width;
// `%d %i %u %x %X %o %c %C %e %E %f %g %G %p %n`-free, flags `-+ #0`, `*` widths and precisions, size prefixes
// `h l ll I64 I32 I`, three-digit exponents, exactly representable ties rounded away from zero.
// Text of the other width is converted through the ANSI code page (narrow arguments of FormatW are ANSI bytes;
// FormatA writes wide arguments as ANSI bytes). Missing arguments print nothing; unknown directives print as written.
std::u16string FormatW(std::u16string_view format, std::span<const FormatArg> args);
std::string FormatA(std::string_view format, std::span<const FormatArg> args);

template <class T>
FormatArg MakeFormatArg(const T& v);

}  // namespace plat

class CString;

namespace plat {

FormatArg MakeFormatArg(const CString& s);

template <class T>
FormatArg MakeFormatArg(const T& v) {
  FormatArg a{};
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    a.kind = FormatArg::Kind::Signed;
    a.i = v ? 1 : 0;
    a.size = 4;
  } else if constexpr (std::is_same_v<U, char16_t> || std::is_same_v<U, wchar_t>) {
    a.kind = FormatArg::Kind::Unsigned;
    a.u = std::uint64_t(v);
    a.size = 2;
  } else if constexpr (std::is_enum_v<U>) {
    a.kind = FormatArg::Kind::Signed;
    a.i = std::int64_t(v);
    a.size = sizeof(U);
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
    a.kind = FormatArg::Kind::Signed;
    a.i = v;
    a.size = int(sizeof(U));
  } else if constexpr (std::is_integral_v<U>) {
    a.kind = FormatArg::Kind::Unsigned;
    a.u = v;
    a.size = int(sizeof(U));
  } else if constexpr (std::is_floating_point_v<U>) {
    a.kind = FormatArg::Kind::Double;
    a.d = double(v);
  } else if constexpr (std::is_same_v<std::decay_t<U>, const char16_t*> || std::is_same_v<std::decay_t<U>, char16_t*>) {
    a.kind = FormatArg::Kind::WideString;
    a.ws = v;
  } else if constexpr (std::is_same_v<std::decay_t<U>, const char*> || std::is_same_v<std::decay_t<U>, char*>) {
    a.kind = FormatArg::Kind::NarrowString;
    a.ns = v;
  } else if constexpr (std::is_same_v<std::decay_t<U>, const unsigned char*> ||
                       std::is_same_v<std::decay_t<U>, unsigned char*>) {
    a.kind = FormatArg::Kind::NarrowString;  // byte buffers holding narrow text
    a.ns = reinterpret_cast<const char*>(v);
  } else if constexpr (std::is_same_v<U, std::string>) {
    a.kind = FormatArg::Kind::NarrowString;
    a.ns = v.c_str();
  } else if constexpr (std::is_same_v<U, std::u16string> || std::is_same_v<U, std::u16string_view>) {
    a.kind = FormatArg::Kind::WideString;
    a.ws = v.data();
    a.wsLen = v.size();
    if (a.wsLen == 0) a.ws = u"";
  } else if constexpr (std::is_pointer_v<U> || std::is_null_pointer_v<U>) {
    a.kind = FormatArg::Kind::Pointer;
    a.p = v;
  } else {
    static_assert(sizeof(U) == 0, "type cannot be formatted");
  }
  return a;
}

// Narrow text formatted with the arguments given directly (file writers: DXF, plotter commands).
template <class... A>
std::string FormatNarrow(const char* format, const A&... args) {
  const FormatArg list[] = {MakeFormatArg(args)..., FormatArg{}};
  return FormatA(format, std::span<const FormatArg>(list, sizeof...(A)));
}

}  // namespace plat
