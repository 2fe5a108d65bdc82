/*
 * Fills a window with a grid of one row per whole hour and a closing row of largest errors, taken
 * from a PrecisionTable. The constructor lays out empty widgets; the texts and numbers come with
 * SetDial, which keeps the dial, calculates its table and goes on to Relabel. Relabel writes the
 * title, intro, note and headings and ends in ShowTable, which fills the cells. A change of
 * language can so repeat the display from the stored table without a new calculation.
 */
#include "gui/hour_lines/precision_window.h"

#include "core/number_text.h"
#include "gui/shared/widgets.h"
#include "gui/shared/window_fit.h"
#include "help/help_contexts.h"
#include "text/precision_texts.h"
#include "text/value_texts.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The order is that of the grid from left to right, and the headings array in Relabel follows it;
// ColumnCount comes last so that it equals the number of columns.
enum Column { LineColumn, LatitudeColumn, DeclinationColumn, InclinationColumn, DrawingColumn, ColumnCount };

QString Tr(int row)
{
    return QString::fromStdString(TextOf(PrecisionTexts, row));
}

// An hour that is not shown passes NaN on in place of its number, so that whatever the table holds
// for it does not reach the cell.
QString Minutes(bool shown, double minutes)
{
    return QString::fromStdString(MinutesText(8, 2, shown ? minutes : std::nan("")));
}

QString LargestError(double degrees)
{
    return QString::fromStdString(ToleranceText(degrees));
}

} // namespace

PrecisionWindow::PrecisionWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("PrecisionWindow");
    setProperty("HelpContext", IDH_PRECISION);
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QVBoxLayout(this);
    PrecisionIntro = new QLabel(this);
    PrecisionIntro->setObjectName("PrecisionIntro");
    PrecisionIntro->setWordWrap(true);
    layout->addWidget(PrecisionIntro);

    PrecisionGrid = new StringGrid(ColumnCount, 2, this);
    PrecisionGrid->setObjectName("PrecisionGrid");
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    PrecisionGrid->setFont(fixed);
    PrecisionGrid->setStyleSheet(QStringLiteral("QTableWidget { background: #ffffe1; }"));
    // The hours of a whole day and the last row fit without scrolling.
    PrecisionGrid->verticalHeader()->setDefaultSectionSize(QFontMetrics(fixed).height() + 6);
    PrecisionGrid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    PrecisionGrid->horizontalHeader()->setFixedHeight(QFontMetrics(font()).lineSpacing() * 2 + 8);
    PrecisionGrid->horizontalHeader()->setStretchLastSection(true);
    PrecisionGrid->setColumnWidth(LineColumn, 190);
    for (int column = LatitudeColumn; column < ColumnCount; ++column)
        PrecisionGrid->setColumnWidth(column, 105);
    layout->addWidget(PrecisionGrid, 1);

    PrecisionNote = new QLabel(this);
    PrecisionNote->setObjectName("PrecisionNote");
    PrecisionNote->setWordWrap(true);
    layout->addWidget(PrecisionNote);
    FitToScreen(this, QSize(640, 660));
    CloseOnEscape(this);
}

// The table has to be calculated before Relabel, which chooses the intro by ParallelLines and
// fills the grid from it.
void PrecisionWindow::SetDial(const DialParameters& dial)
{
    dial_ = dial;
    table_ = ComputePrecision(dial_);
    Relabel();
}

void PrecisionWindow::Relabel()
{
    setWindowTitle(QString::fromStdString(
        FillIn(TextOf(PrecisionTexts, PrecWindowTitle), {GeneralText(6 + DialTypeIndex(dial_.Type))})));
    PrecisionIntro->setText(table_.ParallelLines ? Tr(PrecParallel) : Tr(PrecIntro));
    PrecisionNote->setText(Tr(PrecNote));
    const int headings[ColumnCount] = {PrecColumnLine, PrecColumnLatitude, PrecColumnDeclination,
                                       PrecColumnInclination, PrecColumnDrawing};
    for (int column = 0; column < ColumnCount; ++column)
        PrecisionGrid->SetCell(column, 0, Tr(headings[column]));
    ShowTable();
}

void PrecisionWindow::ShowTable()
{
    // Hidden columns are still filled below; a later dial that uses the angle brings its column
    // back.
    PrecisionGrid->setColumnHidden(DeclinationColumn, !table_.UsesDeclination);
    PrecisionGrid->setColumnHidden(InclinationColumn, !table_.UsesInclination);
    const int rows = static_cast<int>(table_.Hours.size());
    // SetCell counts the headings as row 0, while setRowCount counts the rows under them. With 24
    // hours the grid gets 25 rows, the hours go to cells 1 to 24 and the largest errors to cell
    // 25. clearContents leaves the headings that Relabel has just written.
    PrecisionGrid->clearContents();
    PrecisionGrid->setRowCount(rows + 1);
    for (int k = 0; k < rows; ++k) {
        const HourPrecision& hour = table_.Hours[k];
        PrecisionGrid->SetCell(LineColumn, k + 1, QString::fromStdString(FormatFixed(2, 0, hour.Hour) + ":00"));
        PrecisionGrid->SetCell(LatitudeColumn, k + 1, Minutes(hour.Shown, hour.PerLatitude));
        PrecisionGrid->SetCell(DeclinationColumn, k + 1, Minutes(hour.Shown, hour.PerDeclination));
        PrecisionGrid->SetCell(InclinationColumn, k + 1, Minutes(hour.Shown, hour.PerInclination));
        PrecisionGrid->SetCell(DrawingColumn, k + 1, Minutes(hour.Shown, hour.PerDrawing));
    }
    const int last = rows + 1;
    PrecisionGrid->SetCell(LineColumn, last, Tr(PrecLargestRow));
    PrecisionGrid->SetCell(LatitudeColumn, last, LargestError(table_.LargestLatitudeError));
    PrecisionGrid->SetCell(DeclinationColumn, last, LargestError(table_.LargestDeclinationError));
    PrecisionGrid->SetCell(InclinationColumn, last, LargestError(table_.LargestInclinationError));
    PrecisionGrid->SetCell(DrawingColumn, last, LargestError(table_.LargestDrawingError));
}
