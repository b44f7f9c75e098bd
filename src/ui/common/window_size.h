#pragma once
// Each top-level window opens at the size the user last gave it, kept with
// the shared window position in the settings (see LoadWindowSize).
// Usage: RememberWindowSize(*window, settings) once, before showing it; the
// window needs its object name ("frmDeal", ...).

#include <QWidget>

#include "common/settings_store.h"

namespace swisspairs::ui {

// Resizes `window` to its saved size, kept within its screen's free area;
// nothing when none is saved.
void RestoreWindowSize(QWidget& window, const SettingsStore& settings);

// RestoreWindowSize, then saves the window's size whenever it is hidden or
// closed.  `settings` must outlive the window.
void RememberWindowSize(QWidget& window, SettingsStore& settings);

// For a window opened over a screen (a print grid, the text viewer, a side
// window): RememberWindowSize under the window's own object name, in the
// settings of the nearest window above it that remembers its size; nothing
// when none does.  Call once the window has its first, fitted size.
void RememberWindowSizeLikeOwner(QWidget& window);

}  // namespace swisspairs::ui
