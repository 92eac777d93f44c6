#pragma once

#include <functional>
#include <map>
#include <string>

#include "protocol/config/gift.h"

namespace protocol {

struct MailTemplate {
  std::string txt_describe;
  /// An award is claimed, and a notice only read.
  bool isAward = false;
  Gift award;
};

/// By number.
using MailTemplates = std::map<int, MailTemplate>;

/// `readFile` gets a path below the root of the resources and gives the file's text. Unusable files are left out.
[[nodiscard]] MailTemplates loadMailTemplates(const std::function<std::string(const std::string& path)>& readFile);

}  // namespace protocol
