/*
 * Turns the sheet's values into an ordered list of text lines, then draws that list with page
 * breaks. Layout is the one source of the lines and their order, both for the drawing and for the
 * list handed back, so the two agree. Columns are aligned by padding with blanks, which works only
 * while the report font gives every character the same width.
 */
#include "printing/many_lines_report.h"

#include "core/angles.h"
#include "core/number_text.h"
#include "text/many_lines_texts.h"

#include <cmath>
#include <cstdlib>

namespace {

// The places of the other result sheets.
constexpr int TitleCentreX = 900;
constexpr int TitleTop = 145;
constexpr int HeadingX = 200;
constexpr int LineX = 300;
constexpr int BottomMargin = 100;

struct PrintedLine {
    std::string Text;
    bool Heading;
};

// Counts bytes. A text already at or over the width is kept whole, so it pushes the rest of the
// row to the right instead of losing digits.
std::string PadLeft(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Column widths of the table in characters: with the mark the widest row
// stays within 60 characters, 144 mm of the report font from 30 mm on.
constexpr std::size_t TimeWidth = 9, AngleWidth = 14, UseWidth = 7, DegreesWidth = 13, MinutesWidth = 13;
// The mark of a line that does not fit; the notes say what it means.
constexpr const char* DoesNotFitMark = "  !";

std::string ColumnHeading(Language language)
{
    const auto text = [language](int row) { return TextOf(ManyLinesTexts, row, language); };
    return PadLeft(text(ManyColumnTime), TimeWidth) + PadLeft(text(ManyColumnAngle), AngleWidth) +
           PadLeft(text(ManyColumnUse), UseWidth) + PadLeft(text(ManyColumnResidualDegrees), DegreesWidth) +
           PadLeft(text(ManyColumnResidualMinutes), MinutesWidth);
}

// The five columns take 9 + 14 + 7 + 13 + 13 = 56 characters and the mark 3 more, 59 in all. A row
// without a fit ends after the use column.
std::string RowText(const ManyLinesRow& row, Language language)
{
    std::string line = PadLeft(FormatFixed(8, 4, row.T), TimeWidth) + PadLeft(FormatFixed(9, 4, row.A), AngleWidth) +
                       PadLeft(TextOf(ManyLinesTexts, row.Used ? ManyYes : ManyNo, language), UseWidth);
    if (row.Fitted) {
        line += PadLeft(FormatFixed(8, 3, row.ResidualDegrees), DegreesWidth) +
                PadLeft(std::isfinite(row.ResidualMinutes) ? FormatFixed(8, 1, row.ResidualMinutes) : "-----",
                        MinutesWidth);
        if (row.DoesNotFit)
            line += DoesNotFitMark;
    }
    return line;
}

std::vector<PrintedLine> Layout(const ManyLinesSheet& sheet, Language language)
{
    std::vector<PrintedLine> lines{{sheet.Title, true}, {GeneralText(21, language), true},
                                   {ColumnHeading(language), false}};
    for (const ManyLinesRow& row : sheet.Rows)
        lines.push_back({RowText(row, language), false});
    lines.push_back({" ", false});
    lines.push_back({GeneralText(24, language), true});
    for (const ReportResult& result : sheet.Results)
        lines.push_back({result.Caption + result.Shown, false});
    for (const std::string& note : sheet.Notes)
        lines.push_back({note, false});
    return lines;
}

void SetReportFont(PrintCanvas& canvas, int height)
{
    canvas.SetFont(ReportFontFamily, true, true, height);
}

void DrawTitle(PrintCanvas& canvas, const std::string& title)
{
    SetReportFont(canvas, ReportTitleHeight);
    canvas.TextOut(TitleCentreX - canvas.TextWidth(title) / 2, TitleTop, title);
    // Back to the text font, since the lines that follow are drawn without setting one.
    SetReportFont(canvas, ReportFontHeight);
}

} // namespace

TextList ManyLinesSheetLines(const ManyLinesSheet& sheet, Language language)
{
    TextList texts;
    for (const PrintedLine& line : Layout(sheet, language))
        texts.push_back(line.Text);
    return texts;
}

TextList PrintManyLinesSheet(PrintCanvas& canvas, const ManyLinesSheet& sheet, Language language)
{
    const std::vector<PrintedLine> lines = Layout(sheet, language);
    canvas.SetBrushClear();
    SetReportFont(canvas, ReportFontHeight);
    canvas.SetPenBlack();
    const int h = RoundHalfEven(std::abs(canvas.TextHeight("123")) * 1.1);

    DrawTitle(canvas, lines[0].Text);
    int row = 2;  // below the title, as on the other sheets
    for (std::size_t i = 1; i < lines.size(); ++i, ++row) {
        // The lower edge of the line is tested: with h = 44 on a page 2970 high, row 60 ends at
        // 2829 and fits, while row 61 would end at 2873, past the limit of 2870.
        if (TitleTop + (row + 1) * h > canvas.PageHeight() - BottomMargin) {
            canvas.NewPage();
            DrawTitle(canvas, lines[0].Text);
            row = 2;
        }
        canvas.TextOut(lines[i].Heading ? HeadingX : LineX, TitleTop + row * h, lines[i].Text);
    }
    canvas.EndJob();
    // Laid out afresh, so the title stands in it once, however many sheets repeat it.
    return ManyLinesSheetLines(sheet, language);
}
