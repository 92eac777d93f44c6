/*
 * Turns an XML property list into a Plist tree. parseXmlPlist checks the encoding, the root and
 * the DOCTYPE, then passes the root's one child to valueOf. That recurses through arrayOf and
 * dictionaryOf for containers and makes strings, numbers or booleans of the leaves. Recursion is
 * bounded by the depth that parseXml accepts.
 */
#include "engine/framework/formats/xml_plist.h"

#include <stdexcept>

#include "engine/framework/formats/number_text.h"
#include "engine/framework/formats/xml.h"

namespace kivo {
namespace {

constexpr std::string_view kStandardDtd = "http://www.apple.com/DTDs/PropertyList-1.0.dtd";

Plist valueOf(const XmlElement& element);

[[noreturn]] void failEmpty(const XmlElement& element) {
  throw std::runtime_error("Empty field for type " + element.name);
}

const std::string& requiredText(const XmlElement& element) {
  if (element.text.empty()) failEmpty(element);
  return element.text;
}

Plist numberOf(const XmlElement& element) {
  const std::optional<double> number = parseFiniteNumber(element.text);
  // Text that is not a number, such as "12a", ends here too, with the message of an empty field.
  // Integers pass through a double, which holds them exactly up to 2^53.
  if (!number) failEmpty(element);
  return Plist(*number);
}

Plist arrayOf(const XmlElement& element) {
  Plist::Array values;
  values.reserve(element.children.size());
  for (const XmlElement& child : element.children) values.push_back(valueOf(child));
  return Plist(std::move(values));
}

Plist dictionaryOf(const XmlElement& element) {
  Plist::Dictionary entries;
  const std::vector<XmlElement>& children = element.children;
  for (std::size_t i = 0; i < children.size(); i += 2) {
    // The second test catches a key without a value: with three children, i = 2 gives i + 1 == 3.
    if (children[i].name != "key" || i + 1 == children.size()) {
      throw std::runtime_error("Plist: keys and values of a dictionary do not alternate");
    }
    // Of two entries with one key the first stays.
    entries.emplace(requiredText(children[i]), valueOf(children[i + 1]));
  }
  return Plist(std::move(entries));
}

Plist valueOf(const XmlElement& element) {
  const std::string& name = element.name;
  if (name == "dict") return dictionaryOf(element);
  if (name == "array") return arrayOf(element);
  // Containers have returned by now, so this refuses children of leaves. Below, an empty string is
  // a value, while an empty key or date throws.
  if (!element.children.empty()) throw std::runtime_error("Plist: unexpected element inside " + name);
  if (name == "string") return Plist(element.text);
  if (name == "key" || name == "date") return Plist(requiredText(element));
  if (name == "integer" || name == "real") return numberOf(element);
  if (name == "true" || name == "false") return Plist(name == "true");
  throw std::runtime_error("Plist: unsupported element " + name);
}

}  // namespace

Plist parseXmlPlist(std::string_view document) {
  const XmlDocument xml = parseXml(document);
  // Judged before the root's name, so a foreign encoding throws even where the root would give
  // null. A declaration without an encoding passes.
  if (xml.encoding && *xml.encoding != "UTF-8") throw std::runtime_error("plist was not encoded as UTF-8");
  if (xml.root.name != "plist") return {};
  if (!xml.hasDeclaration || xml.doctypeRoot != "plist" || xml.doctypeSystemId != kStandardDtd) {
    throw std::runtime_error("Plist: the XML declaration or the standard DOCTYPE is missing");
  }
  if (xml.root.children.size() != 1) throw std::runtime_error("Plist: exactly one value was expected");
  return valueOf(xml.root.children.front());
}

}  // namespace kivo
