/*
 * Decodes, folds and encodes one code point at a time, each giving exactly one: "ß" stays "ß", not
 * "ss".
 */
#include "server/store/case_folding.h"

#include <unicode/uchar.h>

#include "base/utf8.h"

namespace server {

std::string foldCase(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  while (!text.empty()) {
    folded += base::utf8::encode(
        static_cast<char32_t>(u_foldCase(static_cast<UChar32>(base::utf8::take(text)), U_FOLD_CASE_DEFAULT)));
  }
  return folded;
}

}  // namespace server
