#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/codec.h"
#include "protocol/frame.h"

namespace protocol {

/// The frame that carries `record` under `cmd`.
[[nodiscard]] std::string pack(std::string_view cmd, std::optional<std::int64_t> seqid,
                               const ListsFields auto& record) {
  JsonWriter writer;
  writer.beginObject();
  writer.key("cmd");
  writer.text(cmd);
  if (seqid) {
    writer.key("seqid");
    writer.integer(*seqid);
  }
  encodeMembers(writer, record);
  writer.endObject();
  return frame(writer.take());
}

template <class Request>
[[nodiscard]] std::string packRequest(std::int64_t seqid, const Request& request) {
  return pack(Request::kCommand, seqid, request);
}

[[nodiscard]] std::string packReply(std::int64_t seqid, const std::derived_from<Reply> auto& reply) {
  return pack(kResponseCommand, seqid, reply);
}

template <class Push>
[[nodiscard]] std::string packPush(const Push& push) {
  return pack(Push::kCommand, std::nullopt, push);
}

/// Reads a reply as leniently as it can be read; one that is of no use becomes the failure kUnusableReply.
template <std::derived_from<Reply> Answer>
[[nodiscard]] Answer unpackReply(JsonView fields) {
  return decodeAs<Answer>(fields, Fit::Partial).value_or(failure<Answer>(kUnusableReply));
}

}  // namespace protocol
