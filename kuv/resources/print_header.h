// The header texts of the print sheet, kept in printPara.opt, or printPara_En.opt for the interface languages
// that use the English sheet (section "PrintPara").
#pragma once

#include "platform/base/cstring.h"

namespace kuv {

struct tagPrintHeader {
  CString m_strDesignName;  // "strDesName"
  CString m_strDesignPart;  // "strDesPart"
  CString m_strCompany;     // "strCompany"
  CString m_strAddress;     // "strAddress"
  CString m_strTelephone;   // "strTel"
  CString m_strWeb;         // "strWeb"
  CString m_strLogo;        // "strLogo": the logo picture's path
  CString m_strMachine;     // "strMachine"
  double m_dThickness = 0.0;  // "strThickFu", stored with two decimals
};

// 0, or -1 (record unchanged) when the file does not open. Texts come back cut to 298 characters.
int LoadPrintHeader(tagPrintHeader& header);
// 0, or -1 (nothing written) when the file does not open.
int SavePrintHeader(const tagPrintHeader& header);

}  // namespace kuv
