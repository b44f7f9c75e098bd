/*
 * Builds an XML document as a pugixml tree behind a private struct. The constructor adds the
 * declaration. Open appends an element under the innermost open one and pushes it onto a stack, so
 * later elements nest inside it. Element appends a leaf holding one text child, and Close pops the
 * stack. The tree is whole at every moment, so text() can serialize it at any point with two-blank
 * indentation, whatever is still open.
 */
#include "common/xml_writer.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

namespace swisspairs {

struct XmlElementWriter::Tree {
  pugi::xml_document document;
  std::vector<pugi::xml_node> open;  // innermost last

  // With nothing open, the document node is the parent, so top-level elements land after the
  // declaration.
  pugi::xml_node Current() { return open.empty() ? pugi::xml_node(document) : open.back(); }
  pugi::xml_node Append(std::string_view name) {
    return Current().append_child(std::string(name).c_str());
  }
};

XmlElementWriter::XmlElementWriter() : tree_(std::make_unique<Tree>()) {
  pugi::xml_node declaration = tree_->document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
}

XmlElementWriter::~XmlElementWriter() = default;

void XmlElementWriter::Open(std::string_view name, const Attributes& attributes) {
  pugi::xml_node node = tree_->Append(name);
  for (const auto& [key, value] : attributes) {
    node.append_attribute(key.c_str()) = value.c_str();
  }
  tree_->open.push_back(node);
}

void XmlElementWriter::Element(std::string_view name, std::string_view text) {
  tree_->Append(name).append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

void XmlElementWriter::Element(std::string_view name, long value) {
  Element(name, std::to_string(value));
}

void XmlElementWriter::Close() {
  // Popping only forgets the node as a parent; the element and its children stay in the tree.
  if (tree_->open.empty()) throw std::logic_error("XmlElementWriter::Close with no open element");
  tree_->open.pop_back();
}

std::string XmlElementWriter::text() const {
  std::ostringstream out;
  tree_->document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return std::move(out).str();
}

int XmlElementWriter::depth() const { return static_cast<int>(tree_->open.size()); }

}  // namespace swisspairs
