#include "kuv/resources/print_header.h"

#include <array>
#include <utility>

#include "kuv/resources/option_files.h"
#include "kuv/resources/shared_lock.h"
#include "platform/base/parse.h"

namespace kuv {
namespace {

constexpr const char16_t* kSection = u"PrintPara";
constexpr const char16_t* kThicknessKey = u"strThickFu";

// The eight texts with their keys, in file order.
template <class Header>
auto HeaderTexts(Header& h) {
  return std::array<std::pair<const char16_t*, decltype(&h.m_strDesignName)>, 8>{{
      {u"strDesName", &h.m_strDesignName},
      {u"strDesPart", &h.m_strDesignPart},
      {u"strCompany", &h.m_strCompany},
      {u"strAddress", &h.m_strAddress},
      {u"strTel", &h.m_strTelephone},
      {u"strWeb", &h.m_strWeb},
      {u"strLogo", &h.m_strLogo},
      {u"strMachine", &h.m_strMachine},
  }};
}

}  // namespace

int LoadPrintHeader(tagPrintHeader& header) {
  const CString path = OptionFilePath(kPrintHeaderFile);
  if (!CanOpenForReading(path)) return -1;
  for (auto& [key, text] : HeaderTexts(header)) *text = ReadProfileText(kSection, key, path);
  header.m_dThickness = _wtof(ReadProfileText(kSection, kThicknessKey, path));
  return 0;
}

int SavePrintHeader(const tagPrintHeader& header) {
  const CString path = OptionFilePath(kPrintHeaderFile);
  if (!CanOpenForReading(path)) return -1;
  for (const auto& [key, text] : HeaderTexts(header)) WriteProfileText(kSection, key, path, *text);
  CString thickness;
  thickness.Format(u"%.2f", header.m_dThickness);
  WriteProfileText(kSection, kThicknessKey, path, thickness);
  return 0;
}

}  // namespace kuv
