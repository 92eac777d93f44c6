/*
 * Loads a fixed set of mail files through the codec and indexes them by number, passing over those
 * that do not decode completely.
 */
#include "protocol/config/mail_templates.h"

#include "base/text.h"
#include "protocol/codec.h"
#include "protocol/config/configs.h"

namespace protocol {
namespace {

// `configPath` adds the folder and the ending: the first becomes
// "data/config_js/mail/award_mail50001.js".
constexpr std::array kFiles = {"mail/award_mail50001", "mail/notice_mail40001", "mail/notice_mail40002"};

struct TemplateFile {
  int id = 0;
  std::string type;
  std::string txt_describe;
  std::optional<std::int64_t> _gold;
  std::optional<int> _cue;
  std::optional<int> _icon;
  PROTOCOL_FIELDS(id, type, txt_describe, _gold, _cue, _icon);
};

/// The number may also be written as a text.
struct QuotedId {
  std::string id;
  PROTOCOL_FIELDS(id);
};

}  // namespace

MailTemplates loadMailTemplates(const std::function<std::string(const std::string& path)>& readFile) {
  MailTemplates templates;
  for (const char* name : kFiles) {
    const std::string text = readFile(configPath(name));
    const auto file = fromJson<TemplateFile>(text);
    // `id`, `type` and `txt_describe` are required; the optionals may be absent or false.
    if (!file) continue;
    const int id = base::parseNumber<int>(fromJson<QuotedId>(text).value_or(QuotedId{}).id).value_or(file->id);
    // A later file with the same number replaces the earlier one. `rmb` is not set, so these
    // awards bring no gems.
    templates[id] = {.txt_describe = file->txt_describe,
                     .isAward = file->type == "award",
                     .award = {.gold = file->_gold, .cue = file->_cue, .icon = file->_icon}};
  }
  return templates;
}

}  // namespace protocol
