#include "report/ReportPrint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One report line laid out for the page: its leading blanks become the
// indentation of every printed line it takes, the rest is wrapped to the
// width that remains.
struct Paragraph
{
    std::unique_ptr<QTextLayout> layout; // none for a blank line
    qreal indent = 0;

    int PrintedLines() const { return layout ? layout->lineCount() : 1; }
};

// A printed line on a page: which line of which paragraph, and its top.
struct Placed
{
    const Paragraph *paragraph;
    int line;
    qreal top;
};

using Page = std::vector<Placed>;

QFont SheetFont(QPrinter *printer)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(ReportPrint::FontPoints);
    return QFont(font, printer);
}

// The sheet's margins, or the printer's own minimum where that is larger.
void SetMargins(QPrinter *printer)
{
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF margins(qMax(ReportPrint::LeftMarginMm, least.left()), qMax(ReportPrint::MarginMm, least.top()),
                            qMax(ReportPrint::MarginMm, least.right()), qMax(ReportPrint::MarginMm, least.bottom()));
    printer->setFullPage(false);
    printer->setPageMargins(margins, QPageLayout::Millimeter);
}

Paragraph LayOut(const QString &line, const QFont &font, QPrinter *printer, qreal width, qreal lineSpacing)
{
    Paragraph p;
    qsizetype blanks = 0;
    while (blanks < line.size() && line.at(blanks) == QLatin1Char(' '))
        ++blanks;
    if (blanks == line.size())
        return p;

    // However many blanks a line starts with, half the width stays for its text.
    p.indent = qMin(QFontMetricsF(font, printer).horizontalAdvance(line.left(blanks)), width / 2);
    p.layout = std::make_unique<QTextLayout>(line.mid(blanks), font, printer);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    p.layout->setTextOption(option);
    p.layout->setCacheEnabled(true);
    p.layout->beginLayout();
    qreal y = 0;
    for (QTextLine l = p.layout->createLine(); l.isValid(); l = p.layout->createLine()) {
        l.setLineWidth(width - p.indent);
        l.setPosition(QPointF(0, y));
        y += lineSpacing;
    }
    p.layout->endLayout();
    return p;
}

// Fills pages of `rows` printed lines each. A report line that wraps stays on
// one page when it fits there. Blank lines neither start a page nor stand at
// the top of a following one.
std::vector<Page> Paginate(const std::vector<Paragraph> &paragraphs, int rows, qreal lineSpacing)
{
    std::vector<Page> pages(1);
    int row = 0;
    for (const Paragraph &p : paragraphs) {
        const int n = p.PrintedLines();
        if (!p.layout) {
            if (row < rows && (row > 0 || pages.size() == 1))
                pages.back().push_back({&p, 0, row++ * lineSpacing});
            continue;
        }
        if (row > 0 && row + n > rows && n <= rows)
            row = rows;
        for (int i = 0; i < n; ++i) {
            if (row == rows) {
                pages.emplace_back();
                row = 0;
            }
            pages.back().push_back({&p, i, row++ * lineSpacing});
        }
    }
    return pages;
}

} // namespace

bool ReportPrint::Print(const QStringList &lines, QPrinter *printer)
{
    SetMargins(printer);
    const QFont font = SheetFont(printer);
    const qreal lineSpacing = QFontMetricsF(font, printer).lineSpacing();
    const QRectF area(QPointF(0, 0), printer->pageRect(QPrinter::DevicePixel).size());

    std::vector<Paragraph> paragraphs;
    paragraphs.reserve(lines.size());
    for (const QString &line : lines)
        paragraphs.push_back(LayOut(line, font, printer, area.width(), lineSpacing));

    // The footer takes the last two printed lines: a rule, then its text.
    const int rows = qMax(1, int(std::floor(area.height() / lineSpacing)) - 2);
    const std::vector<Page> pages = Paginate(paragraphs, rows, lineSpacing);

    const QString program = (QCoreApplication::applicationName() + QLatin1Char(' ')
                             + QCoreApplication::applicationVersion()).trimmed();
    const QRectF footer(area.left(), area.bottom() - lineSpacing, area.width(), lineSpacing);
    const qreal ruleY = footer.top() - lineSpacing / 2;

    QPainter painter;
    if (!painter.begin(printer))
        return false;
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, printer->resolution() / 144.0)); // rule of half a point
    for (std::size_t n = 0; n < pages.size(); ++n) {
        if (n > 0 && !printer->newPage()) {
            painter.end();
            return false;
        }
        for (const Placed &placed : pages[n]) {
            if (!placed.paragraph->layout)
                continue;
            const QTextLine line = placed.paragraph->layout->lineAt(placed.line);
            line.draw(&painter, QPointF(placed.paragraph->indent, placed.top - line.y()));
        }
        painter.drawLine(QPointF(area.left(), ruleY), QPointF(area.right(), ruleY));
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, program);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Стр. %1 из %2").arg(n + 1).arg(pages.size()));
    }
    return painter.end();
}
