#pragma once
// The report on paper: the report lines laid out on the printer's pages in a
// readable font, a line too long for the page wrapped at a word boundary and
// continued under its own indentation, and on every page a footer with the
// program's name and version and "Стр. N из M".
#include <QStringList>

class QPrinter;

namespace ReportPrint {
// Font size of the sheet, in points ("Arial"). At this size every line of a
// full report with ordinary project texts fits the width of A4 and Letter.
constexpr double FontPoints = 9;
// Margins in millimetres: a wider left one for binding, the others all alike.
// Where the printer cannot print that close to the edge, its own minimum wins.
constexpr double LeftMarginMm = 20;
constexpr double MarginMm = 15;

// Prints the lines (one report line each, a blank line as an empty string) on
// the printer, whose paper size and orientation are kept. False when the
// printer could not be opened or gave up during the job.
bool Print(const QStringList &lines, QPrinter *printer);
}
