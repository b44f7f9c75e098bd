#include "common/xml_writer.h"

#include <stdexcept>

namespace swisspairs {

XmlElementWriter::XmlElementWriter() : text_("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") {}

std::string XmlElementWriter::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

void XmlElementWriter::Indent() { text_.append(2 * open_.size(), ' '); }

void XmlElementWriter::Open(std::string_view name, const Attributes& attributes) {
  Indent();
  text_ += '<';
  text_ += name;
  for (const auto& [key, value] : attributes) {
    text_ += ' ' + key + "=\"" + Escape(value) + '"';
  }
  text_ += ">\n";
  open_.emplace_back(name);
}

void XmlElementWriter::Element(std::string_view name, std::string_view text) {
  Indent();
  text_ += '<';
  text_ += name;
  text_ += '>';
  text_ += Escape(text);
  text_ += "</";
  text_ += name;
  text_ += ">\n";
}

void XmlElementWriter::Element(std::string_view name, long value) {
  Element(name, std::to_string(value));
}

void XmlElementWriter::Close() {
  if (open_.empty()) throw std::logic_error("XmlElementWriter::Close with no open element");
  std::string name = std::move(open_.back());
  open_.pop_back();
  Indent();
  text_ += "</" + name + ">\n";
}

}  // namespace swisspairs
