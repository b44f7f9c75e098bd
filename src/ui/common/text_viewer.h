#pragma once
// A read-only window that shows a text file in a fixed-width font: the
// program's viewer for the text reports and Hands.txt.

#include <QWidget>
#include <filesystem>

class QPlainTextEdit;

namespace swisspairs::ui {

class TextViewer : public QWidget {
  Q_OBJECT

 public:
  explicit TextViewer(QWidget* parent = nullptr);

  // Loads the file (Windows-1252 or UTF-8 text); false when it cannot be read.
  bool Open(const std::filesystem::path& file);
  QString text() const;
  QPlainTextEdit* editor() const { return editor_; }

 private:
  QPlainTextEdit* editor_ = nullptr;
};

}  // namespace swisspairs::ui
