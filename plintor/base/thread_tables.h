// Threads as the library knows them: the thread record, the two built-in thread tables whose names follow the
// string table, the user's default table of 200 threads in section SYSEMBTHREAD_DEFAULT of the settings file, the
// nearest colour of a colour table and the letters of the space types.
#pragma once

#include <cstdint>

#include "platform/base/cstring.h"
#include "platform/base/types.h"
#include "platform/io/wire.h"

namespace plintor {

class CSettingsProfile;

constexpr int kThreadCodeChars = 16;  // the terminator included
constexpr int kThreadBrandChars = 32;
constexpr int kThreadExplainChars = 64;

// One thread; the design file's thread list stores the same 236-byte image.
struct tagSYSEMBTHREAD {
  int32_t Number = 0;
  char16_t Code[kThreadCodeChars] = {};  // the maker's code
  char16_t Brand[kThreadBrandChars] = {};
  char16_t Explain[kThreadExplainChars] = {};  // descriptive name
  COLORREF Color = 0;                          // red in the low byte
  int32_t SpaceType = 0;                       // 0..3, shown as "A".."D"

  bool operator==(const tagSYSEMBTHREAD&) const = default;
};

constexpr int kBasicThreadCount = 20;
constexpr int kIsacordThreadCount = 28;
constexpr int kDefaultThreadCount = 200;  // entries of section SYSEMBTHREAD_DEFAULT

// Twenty plain colours of brand "缺省", codes "1".."20"; twenty-eight threads of brand "Isacord 30".
extern tagSYSEMBTHREAD g_BasicThreadTable[kBasicThreadCount];
extern tagSYSEMBTHREAD g_IsacordThreadTable[kIsacordThreadCount];

// Keys "Number[i]", "Color[i]", "Explain[i]", "Code[i]", "Brand[i]", "SpaceType[i]" of section
// SYSEMBTHREAD_DEFAULT; nothing for an index above 199. The texts are written whatever the application's state,
// the ints only once it is initialised.
void SaveDefaultThreadEntry(CSettingsProfile& app, const tagSYSEMBTHREAD& thread, int index);
// The same keys, each with the thread's value as default; texts longer than their field are cut to it.
void LoadDefaultThreadEntry(CSettingsProfile& app, tagSYSEMBTHREAD& thread, int index);

// The built-in tables' brand and names from the string table (empty where the table has no text).
void RefreshDefaultThreadNames();
void RefreshBasicThreadNames();
void RefreshIsacordThreadNames();

// The index of the table colour nearest to `color` (sum of squared component differences; the first of equally
// near ones); -1 without a table or for a count below 1.
int NearestColorIndex(COLORREF color, const COLORREF* table, int count);

// "A".."D" for space types 0..3, "A" for any other.
CString SpaceTypeLetter(int spaceType);
// 0..3 for exactly "A".."D", 0 for any other text.
int SpaceTypeFromLetter(const CString& letter);

}  // namespace plintor

template <>
struct plat::WireTraits<plintor::tagSYSEMBTHREAD>
    : plat::wire::Layout<plintor::tagSYSEMBTHREAD, 236, plat::wire::Field<&plintor::tagSYSEMBTHREAD::Number, 0>,
                         plat::wire::Field<&plintor::tagSYSEMBTHREAD::Code, 4>,
                         plat::wire::Field<&plintor::tagSYSEMBTHREAD::Brand, 36>,
                         plat::wire::Field<&plintor::tagSYSEMBTHREAD::Explain, 100>,
                         plat::wire::Field<&plintor::tagSYSEMBTHREAD::Color, 228>,
                         plat::wire::Field<&plintor::tagSYSEMBTHREAD::SpaceType, 232>> {};
