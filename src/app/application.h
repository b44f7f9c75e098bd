#pragma once

#include <QApplication>

namespace swisspairs::app {

// Starts the program on the running QApplication and returns its exit code.
int RunApplication(QApplication& qt_app);

}  // namespace swisspairs::app
