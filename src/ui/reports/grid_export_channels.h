#pragma once
// Makes a grid print window the grid export window: its files go to the
// reports folder in the HTML settings' colours and open as the reports do
// ("Text File" in the text viewer at the grid's font size, "Web Table" and
// "Web Text" in the browser, the rest in their associated programs).

#include "common/data_folder.h"
#include "common/settings_store.h"

namespace swisspairs::ui {

class GridWindow;

// `settings` must outlive the window.
void EnableGridExport(GridWindow& window, const SettingsStore& settings, const DataPaths& paths);

}  // namespace swisspairs::ui
