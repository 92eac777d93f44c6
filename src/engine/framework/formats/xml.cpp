/*
 * Turns XML text into a tree with Expat. parseXml hands over the whole text in one call, and
 * Expat's events go to TreeBuilder, which keeps the elements still open on a stack. An element
 * that closes moves into its parent's children, or becomes the root once the stack is empty. The
 * handlers find the builder through Expat's user data, so it has to stay at one address until
 * XML_Parse returns.
 */
#include "engine/framework/formats/xml.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <stdexcept>

#include <expat.h>
#include <fmt/format.h>

#include "base/text.h"

namespace kivo {
namespace {

constexpr std::size_t kMaxDepth = 256;

/// Grows a document from Expat's events. It stops the parser where it would throw: the caller is C.
class TreeBuilder {
 public:
  explicit TreeBuilder(XML_Parser parser) : parser_(parser) {
    XML_SetUserData(parser, this);
    XML_SetXmlDeclHandler(parser, onDeclaration);
    XML_SetStartDoctypeDeclHandler(parser, onDoctype);
    XML_SetElementHandler(parser, onStart, onEnd);
    XML_SetCharacterDataHandler(parser, onText);
  }

  XmlDocument document;
  bool tooDeep = false;

 private:
  static TreeBuilder& self(void* user) { return *static_cast<TreeBuilder*>(user); }

  static void onDeclaration(void* user, const char* /*version*/, const char* encoding, int /*standalone*/) {
    self(user).document.hasDeclaration = true;
    if (encoding != nullptr) self(user).document.encoding = encoding;
  }

  static void onDoctype(void* user, const char* root, const char* systemId, const char* /*publicId*/, int /*subset*/) {
    self(user).document.doctypeRoot = root;
    if (systemId != nullptr) self(user).document.doctypeSystemId = systemId;
  }

  static void onStart(void* user, const char* name, const char** attributes) {
    TreeBuilder& builder = self(user);
    XmlElement& element = builder.open_.emplace_back();
    element.name = name;
    for (; *attributes != nullptr; attributes += 2) element.attributes.emplace_back(attributes[0], attributes[1]);
    if (builder.open_.size() > kMaxDepth) {
      builder.tooDeep = true;
      // The stop is final and makes XML_Parse fail; `tooDeep` then tells it from a syntax error.
      // The element was pushed first because Expat may still report the end of an empty one, and
      // onEnd has to find it on the stack.
      XML_StopParser(builder.parser_, XML_FALSE);
    }
  }

  static void onEnd(void* user, const char* /*name*/) {
    TreeBuilder& builder = self(user);
    XmlElement element = std::move(builder.open_.back());
    builder.open_.pop_back();
    // Trimmed only at the end because Expat may deliver text in pieces. Text on both sides of a
    // child is joined: "x" before it and "y" after it give "xy".
    element.text = std::string(base::trim(element.text));
    if (builder.open_.empty()) {
      builder.document.root = std::move(element);
    } else {
      builder.open_.back().children.push_back(std::move(element));
    }
  }

  static void onText(void* user, const char* text, int length) {
    self(user).open_.back().text.append(text, static_cast<std::size_t>(length));
  }

  XML_Parser parser_;
  std::vector<XmlElement> open_;
};

}  // namespace

std::optional<std::string_view> XmlElement::attribute(std::string_view attributeName) const {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  // The first match wins: XML lets `ID` and `id` stand side by side. The view returned points into
  // this element.
  for (const auto& [key, value] : attributes) {
    if (std::ranges::equal(key, attributeName, sameLetter)) return value;
  }
  return std::nullopt;
}

XmlDocument parseXml(std::string_view text) {
  if (text.size() > INT_MAX) throw std::runtime_error("XML: the document is too large");
  // The encoding is fixed here so that a reader can judge the declared one itself.
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"), XML_ParserFree);
  if (!parser) throw std::bad_alloc();
  TreeBuilder builder(parser.get());
  // XML_TRUE marks the text as complete, so an empty document or an unclosed element fails here.
  if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) != XML_STATUS_OK) {
    const char* reason = builder.tooDeep ? "nested too deeply" : XML_ErrorString(XML_GetErrorCode(parser.get()));
    throw std::runtime_error(fmt::format("XML line {}: {}", XML_GetCurrentLineNumber(parser.get()), reason));
  }
  return std::move(builder.document);
}

}  // namespace kivo
