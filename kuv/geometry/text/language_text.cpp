#include "kuv/geometry/text/language_text.h"

#include "kuv/resources/lang.h"

namespace kuv {

CString& LoadLangText(CString& text, INT id) {
  text = GetLangText(id);
  return text;
}

}  // namespace kuv
