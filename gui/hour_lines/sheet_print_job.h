// The drawing at full size on the printer of the printer dialog: the paper
// laid the way that needs fewer sheets, a question first when they are
// many, and the sheets' progress with a button that stops the print.
#pragma once

class QPrinter;
class QWidget;
struct DialSheet;

// A print of more sheets than this asks first.
inline constexpr int ManySheets = 50;

// Lays the printer's paper upright or across, whichever needs fewer sheets
// for `sheet` (as it lies on a tie), and returns the sheets the print then
// takes.
int TurnPaperForFewestSheets(QPrinter& printer, const DialSheet& sheet, double overlap);

// The printer dialog (cancelled: nothing happens), the paper turned, the
// question above ManySheets, then the sheets with their progress, whose
// button stops the print after the sheet at hand.
void PrintSheetWithDialog(QWidget* parent, const DialSheet& sheet, double overlap);
