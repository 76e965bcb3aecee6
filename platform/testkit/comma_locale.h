// A process locale whose decimal separator is a comma, for tests that prove number text ignores the locale.
#pragma once

#include <string>

namespace plat::test {

// Switches LC_ALL to German (decimal comma) for its lifetime, compiling the locale into a private folder when the
// system has none installed. Active() is false when neither works (the locale sources are missing).
class DecimalCommaLocale {
 public:
  DecimalCommaLocale();
  ~DecimalCommaLocale();
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
  bool Active() const { return m_active; }

 private:
  std::string m_previous;
  bool m_active = false;
};

}  // namespace plat::test
