/*
 * Turns a grid window into an export window. It loads the HTML style once and builds one shared
 * desktop output bound to the window. It then gives the window the reports folder, the table,
 * column and row colours, and a callback that sends each exported file to a viewer chosen by the
 * caption of the button that wrote it.
 */
#include "ui/reports/grid_export_channels.h"

#include <QTableView>
#include <memory>

#include "reports/printer_settings.h"
#include "ui/common/grid_window.h"
#include "ui/reports/qt_report_output.h"

namespace swisspairs::ui {

void EnableGridExport(GridWindow& window, const SettingsStore& settings, const DataPaths& paths) {
  const HtmlStyle style = LoadHtmlStyle(settings);
  auto output = std::make_shared<QtReportOutput>(&window, settings);
  GridWindow* w = &window;
  window.EnableExport(paths.Reports(), {style.table_colour, style.column_colour, style.row_colour},
                      [output, w](const QString& button, const std::filesystem::path& file) {
                        // The shared pointer keeps the output alive for as long as the window
                        // holds a copy of this callback.
                        if (button == QStringLiteral("Text File")) {
                          output->OpenTextViewer(file, w->view()->font().pointSize());
                        } else if (button == QStringLiteral("Web Table") || button == QStringLiteral("Web Text")) {
                          output->OpenBrowser(file);
                        } else {
                          output->OpenAssociated(file);
                        }
                      });
}

}  // namespace swisspairs::ui
