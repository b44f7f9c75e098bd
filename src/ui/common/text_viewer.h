#pragma once
// A read-only window that shows a text file in a fixed-width font: the
// program's viewer for the text reports and Hands.txt.

#include <QWidget>
#include <filesystem>

class QFileSystemWatcher;
class QPlainTextEdit;

namespace swisspairs::ui {

class TextViewer : public QWidget {
  Q_OBJECT

 public:
  explicit TextViewer(QWidget* parent = nullptr);

  // Loads the file (Windows-1252 or UTF-8 text); false when it cannot be read.
  // The window then follows the file: when a report is written again (even
  // as a new file renamed over the old one) it shows the new text.
  bool Open(const std::filesystem::path& file);
  // The viewer's font, e.g. the reports' "NotePadFont" and "NotePadFontSize".
  void SetFont(const QString& family, int point_size);
  QString text() const;
  QPlainTextEdit* editor() const { return editor_; }

 private:
  void Reload();

  QPlainTextEdit* editor_ = nullptr;
  QFileSystemWatcher* watcher_ = nullptr;
  std::filesystem::path file_;
};

}  // namespace swisspairs::ui
