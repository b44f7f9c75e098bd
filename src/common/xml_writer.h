#pragma once
// A small streaming writer for the XML files the program produces: nested
// elements, attributes, text children, two-blank indentation.  Texts are
// UTF-8 and escaped on the way out.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace swisspairs {

class XmlElementWriter {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  // Starts the document with the XML declaration.
  XmlElementWriter();

  // Opens an element that gets children; close it with Close().
  void Open(std::string_view name, const Attributes& attributes = {});
  // Writes <name>text</name> on one line.
  void Element(std::string_view name, std::string_view text);
  void Element(std::string_view name, long value);
  // Closes the innermost open element.  Throws std::logic_error when none is open.
  void Close();

  // The document so far; every open element is still open.
  const std::string& text() const { return text_; }
  int depth() const { return static_cast<int>(open_.size()); }

  // &, <, >, " and ' as entities.
  static std::string Escape(std::string_view text);

 private:
  void Indent();
  std::string text_;
  std::vector<std::string> open_;
};

}  // namespace swisspairs
