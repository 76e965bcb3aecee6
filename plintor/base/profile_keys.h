// Tables of settings-file keys bound to the fields of a parameter record, so that a section is written and read
// by walking one list in its stored order.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "plintor/base/settings_profile.h"

namespace plintor {

template <class Record>
struct ProfileIntKey {
  const char16_t* key;
  int32_t Record::*field;
};

template <class Record>
struct ProfileDoubleKey {
  const char16_t* key;
  double Record::*field;
};

// A key of a section whose ints and doubles alternate: it names one of the two fields.
template <class Record>
struct ProfileKey {
  const char16_t* key;
  int32_t Record::*intField;
  double Record::*doubleField;
};

constexpr int kProfileDecimals = 6;

template <class Record>
void WriteKeys(CSettingsProfile& app, const char16_t* section, const Record& rec,
               std::type_identity_t<std::span<const ProfileIntKey<Record>>> keys) {
  for (const auto& k : keys) WriteIniInt(app, section, k.key, rec.*k.field);
}

// Each key with the value in memory as its default.
template <class Record>
void ReadKeys(CSettingsProfile& app, const char16_t* section, Record& rec,
              std::type_identity_t<std::span<const ProfileIntKey<Record>>> keys) {
  for (const auto& k : keys) rec.*k.field = GetIniInt(app, section, k.key, rec.*k.field);
}

template <class Record>
void WriteKeys(CSettingsProfile& app, const char16_t* section, const Record& rec,
               std::type_identity_t<std::span<const ProfileDoubleKey<Record>>> keys) {
  for (const auto& k : keys) WriteIniDouble(app, section, k.key, rec.*k.field, kProfileDecimals);
}

template <class Record>
void ReadKeys(CSettingsProfile& app, const char16_t* section, Record& rec,
              std::type_identity_t<std::span<const ProfileDoubleKey<Record>>> keys) {
  for (const auto& k : keys) rec.*k.field = GetIniDouble(app, section, k.key, rec.*k.field, kProfileDecimals);
}

template <class Record>
void WriteKeys(CSettingsProfile& app, const char16_t* section, const Record& rec,
               std::type_identity_t<std::span<const ProfileKey<Record>>> keys) {
  for (const auto& k : keys) {
    if (k.intField) {
      WriteIniInt(app, section, k.key, rec.*k.intField);
    } else {
      WriteIniDouble(app, section, k.key, rec.*k.doubleField, kProfileDecimals);
    }
  }
}

template <class Record>
void ReadKeys(CSettingsProfile& app, const char16_t* section, Record& rec,
              std::type_identity_t<std::span<const ProfileKey<Record>>> keys) {
  for (const auto& k : keys) {
    if (k.intField) {
      rec.*k.intField = GetIniInt(app, section, k.key, rec.*k.intField);
    } else {
      rec.*k.doubleField = GetIniDouble(app, section, k.key, rec.*k.doubleField, kProfileDecimals);
    }
  }
}

}  // namespace plintor
