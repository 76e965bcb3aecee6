#include "plintor/base/thread_tables.h"

#include "plintor/base/settings_profile.h"
#include "plintor/base/strings.h"

namespace plintor {

// clang-format off
tagSYSEMBTHREAD g_BasicThreadTable[kBasicThreadCount] = {
    {0, u"1", u"缺省", u"绿色", RGB(0, 255, 0), 0},
    {1, u"2", u"缺省", u"蓝色", RGB(0, 0, 255), 0},
    {2, u"3", u"缺省", u"红色", RGB(255, 0, 0), 0},
    {3, u"4", u"缺省", u"黄色", RGB(255, 255, 0), 0},
    {4, u"5", u"缺省", u"青色", RGB(0, 255, 255), 0},
    {5, u"6", u"缺省", u"洋红", RGB(255, 0, 255), 0},
    {6, u"7", u"缺省", u"深绿", RGB(0, 153, 0), 0},
    {7, u"8", u"缺省", u"深蓝", RGB(0, 0, 153), 0},
    {8, u"9", u"缺省", u"深红", RGB(153, 0, 0), 0},
    {9, u"10", u"缺省", u"橙色", RGB(255, 153, 51), 0},
    {10, u"11", u"缺省", u"紫色", RGB(153, 0, 204), 0},
    {11, u"12", u"缺省", u"褐色", RGB(153, 102, 51), 0},
    {12, u"13", u"缺省", u"白色", RGB(255, 255, 255), 0},
    {13, u"14", u"缺省", u"黑色", RGB(0, 0, 0), 0},
    {14, u"15", u"缺省", u"粉色", RGB(255, 126, 204), 0},
    {15, u"16", u"缺省", u"沙黄", RGB(255, 204, 126), 0},
    {16, u"17", u"缺省", u"青绿色", RGB(102, 255, 204), 0},
    {17, u"18", u"缺省", u"灰色", RGB(102, 102, 102), 0},
    {18, u"19", u"缺省", u"黄褐色", RGB(153, 153, 102), 0},
    {19, u"20", u"缺省", u"粉蓝", RGB(126, 126, 255), 0},
};

tagSYSEMBTHREAD g_IsacordThreadTable[kIsacordThreadCount] = {
    {0, u"0015", u"Isacord 30", u"白色", RGB(255, 255, 255), 1},
    {1, u"0010", u"Isacord 30", u"白色", RGB(255, 255, 250), 1},
    {2, u"0600", u"Isacord 30", u"黄色", RGB(255, 255, 0), 1},
    {3, u"0702", u"Isacord 30", u"中黄", RGB(255, 230, 75), 1},
    {4, u"0704", u"Isacord 30", u"深黄", RGB(245, 240, 102), 1},
    {5, u"0800", u"Isacord 30", u"橘黄", RGB(255, 245, 0), 1},
    {6, u"1355", u"Isacord 30", u"深褐色", RGB(153, 102, 51), 1},
    {7, u"1346", u"Isacord 30", u"深褐色", RGB(135, 90, 45), 1},
    {8, u"1304", u"Isacord 30", u"橙色", RGB(255, 125, 0), 1},
    {9, u"1703", u"Isacord 30", u"红色", RGB(255, 0, 0), 1},
    {10, u"1902", u"Isacord 30", u"深红", RGB(204, 0, 0), 1},
    {11, u"1913", u"Isacord 30", u"褐红色", RGB(204, 51, 0), 1},
    {12, u"1912", u"Isacord 30", u"深紫色", RGB(175, 0, 75), 1},
    {13, u"2123", u"Isacord 30", u"紫黑色", RGB(135, 0, 51), 1},
    {14, u"2241", u"Isacord 30", u"深粉紫色", RGB(204, 140, 150), 1},
    {15, u"2250", u"Isacord 30", u"粉紫色", RGB(255, 204, 215), 1},
    {16, u"3543", u"Isacord 30", u"海蓝色", RGB(51, 0, 204), 1},
    {17, u"3355", u"Isacord 30", u"海军蓝", RGB(0, 0, 102), 1},
    {18, u"3820", u"Isacord 30", u"蓝色", RGB(150, 190, 230), 1},
    {19, u"5422", u"Isacord 30", u"海绿色", RGB(60, 175, 120), 1},
    {20, u"5326", u"Isacord 30", u"叶绿色", RGB(0, 115, 80), 1},
    {21, u"0761", u"Isacord 30", u"浅灰褐色", RGB(245, 235, 204), 1},
    {22, u"1876", u"Isacord 30", u"灰绿色", RGB(125, 90, 50), 1},
    {23, u"0851", u"Isacord 30", u"金黄色", RGB(240, 204, 145), 1},
    {24, u"0124", u"Isacord 30", u"浅灰褐色", RGB(204, 204, 185), 1},
    {25, u"0111", u"Isacord 30", u"深灰色", RGB(127, 127, 127), 1},
    {26, u"0142", u"Isacord 30", u"银灰色", RGB(178, 178, 178), 1},
    {27, u"0020", u"Isacord 30", u"黑色", RGB(0, 0, 0), 1},
};
// clang-format on

namespace {

constexpr const char16_t* kSection = u"SYSEMBTHREAD_DEFAULT";
constexpr int kBrandDefaultId = 4196;

// The string-table ids of the names, in table order.
constexpr int kBasicNameIds[kBasicThreadCount] = {4182, 4181, 4184, 4197, 4198, 4230, 4231, 4232, 4233, 4199,
                                                  4200, 4223, 4234, 4180, 4227, 4235, 4229, 4188, 4228, 4236};
constexpr int kIsacordNameIds[kIsacordThreadCount] = {4234, 4234, 4237, 4238, 4186, 4239, 4240, 4241, 4199, 4184,
                                                      4242, 4243, 4244, 4245, 4246, 4247, 4248, 4249, 4181, 4250,
                                                      4251, 4252, 4253, 4254, 4252, 4255, 4256, 4180};

// Cut to the field with its terminator; the rest of the field is zeroed so the stored image is the same each time.
template <int N>
void SetText(char16_t (&field)[N], const CString& text) {
  const int length = text.GetLength() < N - 1 ? text.GetLength() : N - 1;
  const char16_t* chars = text.GetString();
  for (int i = 0; i < N; ++i) field[i] = i < length ? chars[i] : u'\0';
}

// A field's text up to its terminator; a record read from a file may fill the field without one.
template <int N>
CString GetText(const char16_t (&field)[N]) {
  int length = 0;
  while (length < N && field[length] != u'\0') ++length;
  return CString(field, length);
}

CString Key(const char16_t* name, int index) {
  CString key;
  key.Format(u"%s[%d]", name, index);
  return key;
}

}  // namespace

void SaveDefaultThreadEntry(CSettingsProfile& app, const tagSYSEMBTHREAD& thread, int index) {
  if (index > kDefaultThreadCount - 1) return;
  WriteIniInt(app, kSection, Key(u"Number", index), thread.Number);
  WriteIniInt(app, kSection, Key(u"Color", index), int(thread.Color));
  app.WriteProfileString(kSection, Key(u"Explain", index), GetText(thread.Explain));
  app.WriteProfileString(kSection, Key(u"Code", index), GetText(thread.Code));
  app.WriteProfileString(kSection, Key(u"Brand", index), GetText(thread.Brand));
  WriteIniInt(app, kSection, Key(u"SpaceType", index), thread.SpaceType);
}

void LoadDefaultThreadEntry(CSettingsProfile& app, tagSYSEMBTHREAD& thread, int index) {
  if (index > kDefaultThreadCount - 1) return;
  thread.Number = GetIniInt(app, kSection, Key(u"Number", index), thread.Number);
  thread.Color = COLORREF(GetIniInt(app, kSection, Key(u"Color", index), int(thread.Color)));
  SetText(thread.Explain, app.GetProfileString(kSection, Key(u"Explain", index), GetText(thread.Explain)));
  SetText(thread.Code, app.GetProfileString(kSection, Key(u"Code", index), GetText(thread.Code)));
  SetText(thread.Brand, app.GetProfileString(kSection, Key(u"Brand", index), GetText(thread.Brand)));
  thread.SpaceType = GetIniInt(app, kSection, Key(u"SpaceType", index), thread.SpaceType);
}

void RefreshDefaultThreadNames() {
  RefreshBasicThreadNames();
  RefreshIsacordThreadNames();
}

void RefreshBasicThreadNames() {
  const CString brand = LoadResStringPart(kBrandDefaultId, 0);
  for (int i = 0; i < kBasicThreadCount; ++i) {
    SetText(g_BasicThreadTable[i].Brand, brand);
    SetText(g_BasicThreadTable[i].Explain, LoadResStringPart(kBasicNameIds[i], 0));
  }
}

void RefreshIsacordThreadNames() {
  for (int i = 0; i < kIsacordThreadCount; ++i)
    SetText(g_IsacordThreadTable[i].Explain, LoadResStringPart(kIsacordNameIds[i], 0));
}

int NearestColorIndex(COLORREF color, const COLORREF* table, int count) {
  if (!table || count < 1) return -1;
  const auto distance = [color](COLORREF c) {
    const int r = GetRValue(c) - GetRValue(color);
    const int g = GetGValue(c) - GetGValue(color);
    const int b = GetBValue(c) - GetBValue(color);
    return r * r + g * g + b * b;
  };
  int best = 0;
  int bestDistance = distance(table[0]);
  for (int i = 1; i < count; ++i) {
    const int d = distance(table[i]);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

CString SpaceTypeLetter(int spaceType) {
  static const char16_t* const kLetters[] = {u"A", u"B", u"C", u"D"};
  return kLetters[spaceType >= 0 && spaceType <= 3 ? spaceType : 0];
}

int SpaceTypeFromLetter(const CString& letter) {
  for (int type = 0; type <= 3; ++type) {
    if (letter == SpaceTypeLetter(type)) return type;
  }
  return 0;
}

}  // namespace plintor
