// A compile-time count of a record's bases and members, for routines that name every member of a record: a
// static_assert on the count keeps a member added later from being skipped silently.
#pragma once

#include <cstddef>
#include <utility>

namespace kuv {

namespace member_count_detail {

struct AnyInitializer {
  template <class T>
  operator T() const;  // only named in unevaluated checks
};

template <class T, std::size_t... I>
constexpr bool AcceptsInitializers(std::index_sequence<I...>) {
  return requires { T{(void(I), AnyInitializer())...}; };
}

}  // namespace member_count_detail

// True when the aggregate T takes exactly N initializers in braces: its bases and members together, an array
// member counting once per element (brace elision).
template <class T, std::size_t N>
constexpr bool HasBasesAndMembers =
    member_count_detail::AcceptsInitializers<T>(std::make_index_sequence<N>()) &&
    !member_count_detail::AcceptsInitializers<T>(std::make_index_sequence<N + 1>());

}  // namespace kuv
