// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/resources/lang.h"
#include "kuv/resources/sequin_form_library.h"

namespace kuv {

// Stand-in: an empty library.
int LockedListSequinForms(const CString&, CStringList&) { return -1; }

// Stand-in: no form has the name.
int LockedReadSequinForm(const CString&, const CString&, BYTE*& buffer, INT& length) {
  buffer = nullptr;
  length = 0;
  return -2;
}

// Stand-in: no id has a text yet.
const TCHAR* GetLangString(UINT) { return nullptr; }

}  // namespace kuv
