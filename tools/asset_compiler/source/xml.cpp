/*
 * Builds a tree of elements from XML with expat, and escapes text for writing XML. The parser's
 * callbacks share a TreeBuilder, whose stack holds the elements still open: a start tag pushes
 * one, text goes to the innermost, and an end tag moves the finished element into its parent. A
 * text run is a child with an empty tag.
 */
#include "source/xml.h"

#include <memory>

#include <expat.h>

#include "base/text.h"

namespace assets {
namespace {

struct TreeBuilder {
  XML_Parser parser;
  const std::string& file;
  // The bottom entry is a nameless holder for the root, so that even the root has a parent when it
  // closes.
  std::vector<Element> open;

  [[nodiscard]] Element blank() const {
    Element element;
    element.place = {file, static_cast<int>(XML_GetCurrentLineNumber(parser))};
    return element;
  }
};

void onStart(void* data, const char* tag, const char** attributes) {
  auto& builder = *static_cast<TreeBuilder*>(data);
  Element& element = builder.open.emplace_back(builder.blank());
  element.tag = tag;
  // Expat passes names and values alternately, ended by a null pointer.
  for (; *attributes != nullptr; attributes += 2) element.attributes.push_back({attributes[0], attributes[1]});
}

void onEnd(void* data, const char* /*tag*/) {
  auto& open = static_cast<TreeBuilder*>(data)->open;
  Element element = std::move(open.back());
  open.pop_back();
  // Blank runs can be judged only here, since a run may still grow until its parent closes or
  // another child starts.
  if (element.tag != "text" && element.tag != "tspan") {
    std::erase_if(element.children,
                  [](const Element& child) { return child.tag.empty() && base::trim(child.text).empty(); });
  }
  open.back().children.push_back(std::move(element));
}

void onText(void* data, const char* text, int length) {
  auto& builder = *static_cast<TreeBuilder*>(data);
  auto& siblings = builder.open.back().children;
  // Expat may deliver one run in several calls, so text extends a preceding text child instead of
  // starting another.
  if (siblings.empty() || !siblings.back().tag.empty()) siblings.push_back(builder.blank());
  siblings.back().text.append(text, static_cast<size_t>(length));
}

}  // namespace

Element parseXml(std::string_view document, const std::string& file) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
  TreeBuilder builder{parser.get(), file, {Element{}}};
  XML_SetUserData(parser.get(), &builder);
  XML_SetElementHandler(parser.get(), onStart, onEnd);
  XML_SetCharacterDataHandler(parser.get(), onText);
  if (XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) != XML_STATUS_OK) {
    throw SourceError(builder.blank().place, XML_ErrorString(XML_GetErrorCode(parser.get())));
  }
  // A successful parse guarantees a root element, so the holder has a child to take.
  return std::move(builder.open.front().children.front());
}

// Apostrophes pass unchanged, so an attribute value escaped here must stand in double quotes.
std::string escapeXml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace assets
