/*
 * Shows a file read-only in a fixed-pitch, unwrapped editor and keeps it current. Open reads and
 * decodes the file, remembers it in file_, and watches both the file and its folder. Each change
 * signal calls Reload, which rereads file_ and replaces the text only when it differs, keeping the
 * scroll position.
 */
#include "ui/common/text_viewer.h"

#include <QFileSystemWatcher>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>

#include "common/text_codec.h"
#include "ui/common/window_size.h"

namespace swisspairs::ui {

namespace {

// Decoding then re-encoding gives back the same bytes only for valid UTF-8, because invalid
// sequences become replacement characters; anything else is read as Windows-1252.
bool IsUtf8(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toUtf8() ==
         QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

TextViewer::TextViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("TextViewer"));
  editor_ = new QPlainTextEdit(this);
  editor_->setReadOnly(true);
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(editor_);
  resize(900, 640);
  // Runs after the 900x640 default, so a size saved in an owner's settings overrides it.
  RememberWindowSizeLikeOwner(*this);
  watcher_ = new QFileSystemWatcher(this);
  // A file renamed over the watched one drops it from the watch, so the
  // folder is watched too.
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Reload(); });
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { Reload(); });
}

void TextViewer::SetFont(const QString& family, int point_size) {
  QFont font(family);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  // A zero or negative size keeps the font's default point size.
  if (point_size > 0) font.setPointSize(point_size);
  editor_->setFont(font);
}

void TextViewer::Reload() {
  if (file_.empty()) return;
  std::error_code ec;
  // A file that is missing, even briefly while being replaced, leaves the shown text as it is.
  if (!std::filesystem::exists(file_, ec)) return;
  const int scroll = editor_->verticalScrollBar() ? editor_->verticalScrollBar()->value() : 0;
  const QString before = editor_->toPlainText();
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string bytes = buffer.str();
  if (!IsUtf8(bytes)) bytes = Cp1252ToUtf8(bytes);
  const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  // Folder changes fire for any file in the folder, so an unchanged text is left alone rather than
  // reset.
  if (text != before) {
    editor_->setPlainText(text);
    editor_->verticalScrollBar()->setValue(scroll);
  }
  const QString path = QString::fromStdString(file_.string());
  // A file renamed over the old one drops out of the watch list, so it is added back once it
  // exists again.
  if (!watcher_->files().contains(path)) watcher_->addPath(path);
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
  // Clears the previous file and folder before watching the new ones, so only one file is
  // followed.
  if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
  file_ = file;
  watcher_->addPath(QString::fromStdString(file.string()));
  const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  watcher_->addPath(QString::fromStdString(folder.string()));
  return true;
}

QString TextViewer::text() const { return editor_->toPlainText(); }

}  // namespace swisspairs::ui
