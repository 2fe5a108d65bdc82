/*
 * Lays out and prints the hour-line table and the one-sheet summary, writes the table as CSV and
 * wraps text to a width. An HourLineGrid turns calculated lines into cells; its reader goes into
 * an HourLineReport, from which PrintHourLineReport draws listing, table and frame. Printing and
 * CSV both take an empty cell in column 0 as the end of the table. ResultSheetLines fixes the line
 * numbers by which PrintResultSheet places the headings. Texts are measured in the canvas's
 * current font, so the font is set before anything is measured.
 */
#include "printing/reports.h"

#include "printing/construction_data.h"
#include "printing/csv.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/angles.h"
#include "core/number_text.h"

namespace {

constexpr int TitleCentreX = 900;
constexpr int TitleTop = 145;

void SetReportFont(PrintCanvas& canvas, int height)
{
    canvas.SetFont(ReportFontFamily, true, true, height);
}

// Brush, font and pen as both reports start.
void PrepareCanvas(PrintCanvas& canvas)
{
    canvas.SetBrushClear();
    SetReportFont(canvas, ReportFontHeight);
    canvas.SetPenBlack();
}

int LineStep(PrintCanvas& canvas, double factor)
{
    return RoundHalfEven(std::abs(canvas.TextHeight("123")) * factor);
}

// Leaves the body font set again, as the callers go on measuring and writing in it. The centre is
// a fixed x, not half the page width.
void DrawTitle(PrintCanvas& canvas, const std::string& title)
{
    SetReportFont(canvas, ReportTitleHeight);
    canvas.TextOut(TitleCentreX - canvas.TextWidth(title) / 2, TitleTop, title);
    SetReportFont(canvas, ReportFontHeight);
}

std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    for (int k = 0; k < times; ++k)
        repeated += text;
    return repeated;
}

std::string Value(double x) { return FormatFixed(8, 3, x); }

} // namespace

HourLineGrid::HourLineGrid() : cells_(Columns * Rows) {}

HourLineGrid::HourLineGrid(const DialAngleSet& angles, int startHour, int intervalIndex, Language language)
    : HourLineGrid()
{
    for (int group = 0; group < 4; ++group) {
        Set(3 * group, 0, GeneralText(0, language) + " [hh;mm]");
        Set(3 * group + 1, 0, GeneralText(1, language) + " [dd.dddd]");
    }
    const bool tenMinutes = LinesPerHourMinusOne(intervalIndex) == 5;
    for (const HourLine& line : angles.Lines) {
        const std::string time =
            std::to_string(line.Hour) + ":" + (line.Index == 0 ? std::string("00") : std::to_string(line.Minute));
        const std::string angle = line.Shown ? FormatFixed(9, 4, line.Angle) : "  -----  ";
        int row = line.Hour - startHour + 1;
        int column = 3 * line.Index;
        // Six lines an hour do not fit four groups, so indices 4 and 5 go to a second row, in the
        // last two groups. With startHour 5, hour 6 and index 4, row 2 * 1 + 1 = 3 becomes 4 and
        // the column is 12 - 6 = 6.
        if (tenMinutes) {
            row = 2 * (line.Hour - startHour) + 1;
            if (line.Index >= 4) {
                ++row;
                column = 3 * line.Index - 6;
                // A blank, not an empty text: an empty column 0 would end the table at this row.
                Set(0, row, " ");
            }
        }
        Set(column, row, time);
        Set(column + 1, row, angle);
    }
}

void HourLineGrid::Set(int column, int row, std::string text)
{
    // Cells outside the grid are dropped without notice, so a line beyond the last row cannot
    // write past the vector.
    if (column >= 0 && column < Columns && row >= 0 && row < Rows)
        cells_[static_cast<std::size_t>(row * Columns + column)] = std::move(text);
}

const std::string& HourLineGrid::Cell(int column, int row) const
{
    // Static, so that the reference returned for a cell outside the grid stays valid after the
    // call.
    static const std::string none;
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        return none;
    return cells_[static_cast<std::size_t>(row * Columns + column)];
}

GridCellReader HourLineGrid::Reader() const
{
    return [this](int column, int row) { return Cell(column, row); };
}

HourLineReport MakeHourLineReport(const DialParameters& dial, const std::string& sunOnText, const HourLineGrid& grid,
                                  Language language)
{
    HourLineReport report;
    report.DialTitle = GeneralText(6 + DialTypeIndex(dial.Type), language);
    report.SunOnCaption = CaptionText(SunOnCaptionTag + (language == Language::German ? 0 : 2000));
    report.SunOnText = sunOnText;
    report.ConstructionLines = BuildConstructionDataForDial(dial, language);
    report.GridCell = grid.Reader();
    report.Lang = language;
    return report;
}

TextList HourLineReportListing(const HourLineReport& report)
{
    TextList lines = report.ConstructionLines;
    const std::string sunOnLine =
        "     " + report.SunOnCaption + " " + report.SunOnText + " " + GeneralText(26, report.Lang);
    // Position 5, or the end of a shorter listing; without the limit the insert would point past
    // the end.
    const std::size_t sunOnIndex = std::min<std::size_t>(5, lines.size());
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sunOnIndex), sunOnLine);
    return lines;
}

TextList PrintHourLineReport(PrintCanvas& canvas, const HourLineReport& report)
{
    const std::string& dialTitle = report.DialTitle;
    const GridCellReader& gridCell = report.GridCell;
    const Language language = report.Lang;
    constexpr int listingX = 150, listingTop = 180;
    constexpr int tableX = 230, frameX = 215;
    const std::string timeTemplate = " hh:mm ";
    const std::string groupTemplate = timeTemplate + " dd.dddd  ";

    const TextList lines = HourLineReportListing(report);

    PrepareCanvas(canvas);
    const int h = LineStep(canvas, 1.1);
    const int w1 = canvas.TextWidth(timeTemplate);
    const int w2 = canvas.TextWidth(groupTemplate);

    DrawTitle(canvas, dialTitle);
    const int n = static_cast<int>(lines.size());

    // Line 0 names the dial, which the title already does.
    for (int k = 1; k < n; ++k)
        canvas.TextOut(listingX, listingTop + (k + 1) * h, lines[k]);

    int y1;
    if (!gridCell(0, 29).empty()) {
        canvas.TextOut(300, 250 + n * h, "Tabelle auf nächster Seite!");
        canvas.NewPage();
        DrawTitle(canvas, dialTitle);
        canvas.TextOut(listingX, 190, lines[1]);
        y1 = 250;
    } else {
        y1 = listingTop + (n + 3) * h;
    }

    const int h2 = LineStep(canvas, 1.18);
    const std::string header =
        Repeat("  " + GeneralText(0, language) + "   " + GeneralText(1, language) + "   ", 4);
    canvas.TextOut(tableX, y1, header);
    canvas.TextOut(tableX, y1 + RoundHalfEven(0.82 * h2), Repeat(groupTemplate, 4));

    // Row 1 is printed even when the grid is empty; the table ends before
    // the first row without a time in column 0.
    int r = 1;
    // Row r stands at y1 + (r + 1) * h2, below the two heading lines. The test looks one row
    // ahead, so r stays at the last row printed.
    for (;;) {
        const int y = y1 + (r + 1) * h2;
        for (int g = 0; g < 4; ++g) {
            canvas.TextOut(tableX + g * w2, y, " " + gridCell(3 * g, r));
            canvas.TextOut(tableX + g * w2 + w1, y, gridCell(3 * g + 1, r));
        }
        if (gridCell(0, r + 1).empty())
            break;
        ++r;
    }
    const int R = r + 1;

    const int xR = tableX + canvas.TextWidth(header);
    // One step below the top of the last row: with 12 rows R is 13, row 12 starts at y1 + 13 * h2
    // and the frame ends at y1 + 14 * h2.
    const int y2 = y1 + (R + 1) * h2;
    // Drawn after the text, so it needs the clear brush from PrepareCanvas; a filling brush would
    // cover the rows.
    canvas.Rectangle(frameX, y1, xR, y2);

    // A rule 1 mm above rows 1, 5, 9, ...
    for (int k = 0; k == 0 || y1 + (4 * k + 2) * h2 <= y2; ++k) {
        const int y = y1 - 10 + (4 * k + 2) * h2;
        canvas.MoveTo(frameX, y);
        canvas.LineTo(xR, y);
    }
    for (int g = 1; g <= 3; ++g) {
        canvas.MoveTo(tableX + g * w2, y1);
        canvas.LineTo(tableX + g * w2, y2);
    }

    canvas.EndJob();
    return lines;
}

std::string HourLineTableCsv(const GridCellReader& cell, int rowCount)
{
    // Drops the outer blanks, then empties a cell made of dashes alone: "  -----  " becomes empty,
    // while "-12.5" keeps its sign.
    const auto trimmed = [](std::string text) {
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            return std::string();
        const std::size_t last = text.find_last_not_of(' ');
        text = text.substr(first, last - first + 1);
        return text.find_first_not_of('-') == std::string::npos ? std::string() : text;
    };
    const auto line = [&](int row) {
        std::vector<std::string> fields;
        for (int group = 0; group < 4; ++group)
            for (int column : {3 * group, 3 * group + 1})
                fields.push_back(trimmed(cell(column, row)));
        return CsvLine(fields);
    };
    std::string csv = line(0);
    // Tests the untrimmed cell: the blank in column 0 of a second ten-minute row keeps the table
    // going, though its field is written empty.
    for (int row = 1; row < rowCount && !cell(0, row).empty(); ++row)
        csv += line(row);
    return csv;
}

TextList ResultSheetLines(const ResultSheet& sheet, Language language)
{
    constexpr std::size_t InputLines = 6;
    const auto unit = [language](ReportUnit u) {
        switch (u) {
        case ReportUnit::Hours: return GeneralText(9, language);
        case ReportUnit::Degrees: return GeneralText(1, language);
        case ReportUnit::None: break;
        }
        return std::string();
    };
    TextList lines = {sheet.Title, GeneralText(21, language)};
    for (const ReportInput& input : sheet.Inputs)
        lines.push_back(input.Caption + Value(input.Value) + unit(input.Unit));
    // Keeps the results' heading at index 8 for any number of inputs up to six: title 0, heading
    // 1, inputs 2 to 7. PrintResultSheet relies on it.
    for (std::size_t k = sheet.Inputs.size(); k < InputLines; ++k)
        lines.push_back(" ");
    lines.push_back(GeneralText(24, language));
    for (const ReportResult& result : sheet.Results)
        lines.push_back(result.Caption + result.Shown);
    return lines;
}

void PrintResultSheet(PrintCanvas& canvas, const TextList& lines)
{
    constexpr int headingX = 200, lineX = 300;

    PrepareCanvas(canvas);
    const int h = LineStep(canvas, 1.1);
    if (!lines.empty())
        DrawTitle(canvas, lines[0]);
    // Indices 1 and 8 are the two headings; 9 to 12 leave room for four results.
    for (int i = 1; i <= 12 && i < static_cast<int>(lines.size()); ++i)
        canvas.TextOut(i == 1 || i == 8 ? headingX : lineX, TitleTop + (i + 1) * h, lines[i]);
    canvas.EndJob();
}

// Words join the line until the next would make it too wide. If ten characters fit, "one two
// three" gives "one two" and "three". The caller sets the font first, as widths are measured in
// it.
TextList WrapWords(PrintCanvas& canvas, const std::string& text, int width)
{
    TextList lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t blank = text.find(' ', at);
        const std::string word = text.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
        at = blank == std::string::npos ? text.size() : blank + 1;
        const std::string longer = line.empty() ? word : line + " " + word;
        // The first word is taken whatever its width, so a wide one gets no empty line before it.
        if (!line.empty() && canvas.TextWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}
