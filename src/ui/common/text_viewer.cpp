#include "ui/common/text_viewer.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>

#include "common/text_codec.h"

namespace swisspairs::ui {

namespace {

bool IsUtf8(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUtf8() ==
         QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

TextViewer::TextViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  editor_ = new QPlainTextEdit(this);
  editor_->setReadOnly(true);
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  resize(900, 640);
}

bool TextViewer::Open(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string bytes = buffer.str();
  if (!IsUtf8(bytes)) bytes = Cp1252ToUtf8(bytes);
  editor_->setPlainText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
  setWindowTitle(QString::fromStdString(file.filename().string()));
  return true;
}

QString TextViewer::text() const { return editor_->toPlainText(); }

}  // namespace swisspairs::ui
