/*
 * Builds property list markup from the inside out. The functions return finished markup as
 * strings, which the containers join and document wraps in the header and root element. Escaping
 * is therefore done once, where plain text enters: in text and for the keys of dict.
 */
#include "package/plist.h"

#include "source/values.h"
#include "source/xml.h"

namespace assets::plist {

std::string text(std::string_view value) { return "<string>" + escapeXml(value) + "</string>"; }

// Whole numbers are written as <real> too.
std::string number(double value) { return "<real>" + numberText(value) + "</real>"; }

std::string boolean(bool value) { return value ? "<true/>" : "<false/>"; }

std::string numbers(const std::vector<double>& values) {
  std::vector<std::string> items;
  items.reserve(values.size());
  for (const double value : values) items.push_back(number(value));
  return array(items);
}

std::string array(const std::vector<std::string>& items) {
  std::string markup = "<array>";
  for (const std::string& item : items) markup += item;
  return markup + "</array>";
}

std::string dict(const std::vector<Entry>& entries) {
  std::string markup = "<dict>\n";
  // The entries keep the order they are given in. The value is already markup, and escaping it
  // here would destroy its tags.
  for (const Entry& entry : entries) markup += "<key>" + escapeXml(entry.key) + "</key>" + entry.markup + "\n";
  return markup + "</dict>";
}

std::string document(const std::string& root) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n" +
         root + "\n</plist>\n";
}

}  // namespace assets::plist
