#pragma once
// A small writer for the XML files the program produces: nested elements,
// attributes and text children, kept as a pugixml tree, which gives the
// two-blank indentation and the escaping when the text is asked for.  Texts
// are UTF-8.

#include <memory>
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
  ~XmlElementWriter();
  XmlElementWriter(const XmlElementWriter&) = delete;
  XmlElementWriter& operator=(const XmlElementWriter&) = delete;

  // Opens an element that gets children; close it with Close().
  void Open(std::string_view name, const Attributes& attributes = {});
  // Writes <name>text</name> on one line.
  void Element(std::string_view name, std::string_view text);
  void Element(std::string_view name, long value);
  // Closes the innermost open element.  Throws std::logic_error when none is open.
  void Close();

  // The document written so far: the declaration, then every element, one
  // to a line unless it holds only text.  Elements still open are closed in
  // the text; Open and Close may go on afterwards.
  std::string text() const;
  int depth() const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace swisspairs
