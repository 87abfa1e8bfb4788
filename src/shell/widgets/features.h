#pragma once
// Each subsystem connects the main window's buttons and menu items it serves.

namespace tarvel {

class MainWindow;

void installGoodsLookups(MainWindow *w);      // К1, Комманда2, Комманда3, Command1
void installTechnicalLookups(MainWindow *w);  // Command6, Command7, Command5
void installDirectories(MainWindow *w);       // Command10, Command9, vkg, tk, rv
void installConverters(MainWindow *w);        // kv, Command3
void installHelpAndAbout(MainWindow *w);      // S1, S2
void installCharts(MainWindow *w);            // rs, UPZN, vh

} // namespace tarvel
