/*
 * Turns a wall survey and its evaluated readings into a printed sheet and into the result texts.
 * PrintWallMeasureReport builds the texts first: ColumnsFor and CellsOf give headings and cells,
 * and AlignedLines pads them into text lines. Only then is the font chosen, because its height
 * depends on the widest line, and SheetWriter writes the lines from top to bottom with page
 * breaks. CellsOf and ColumnsFor have to stay in step, as cells and headings are matched by index
 * alone. The alignment rests on one width for all characters.
 */
#include "printing/wall_measure_report.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/number_text.h"
#include "printing/reports.h"
#include "text/wall_measure_texts.h"

namespace {

std::string Tr(int row, Language language) { return TextOf(WallMeasureTexts, row, language); }

// A value that is not finite becomes a question mark instead of reaching FormatFixed. With two
// decimals -0.004 is scaled to 0.4, rounds to 0 and shows as 0.00, while -0.006 rounds to 1 and
// keeps its sign.
std::string Decimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return "?";
    const double scale = std::pow(10.0, decimals);
    // A value that rounds to zero is shown without its sign.
    if (std::round(std::fabs(value) * scale) == 0)
        value = 0;
    return FormatFixed(0, decimals, value);
}

// --- The table of readings, one text line per row in a fixed-pitch font ---

struct Column {
    std::string Heading;
    bool Numbers;  // right-aligned
};

// Board and light readings get 8 columns, rod readings 10. CellsOf has to push its cells in this
// same order, so a new column needs a change in both.
std::vector<Column> ColumnsFor(ShadowMethod method, Language language)
{
    std::vector<Column> columns = {{Tr(MeasPrintNumber, language), true},
                                   {Tr(MeasPrintDate, language), false},
                                   {Tr(MeasPrintTime, language), false}};
    switch (method) {
    case ShadowMethod::Board:
        columns.push_back({Tr(MeasPrintBeta, language), true});
        break;
    case ShadowMethod::Rod:
        columns.push_back({Tr(MeasPrintX, language), true});
        columns.push_back({Tr(MeasPrintY, language), true});
        break;
    case ShadowMethod::FirstOrLastLight:
        columns.push_back({Tr(MeasPrintLight, language), false});
        break;
    }
    for (int row : {MeasPrintAzimuth, MeasPrintAltitude, MeasPrintDeclination})
        columns.push_back({Tr(row, language), true});
    if (method == ShadowMethod::Rod)
        columns.push_back({Tr(MeasPrintLean, language), true});
    columns.push_back({Tr(MeasPrintNote, language), false});
    return columns;
}

// 0 and 1 stand for the first and the last light. Another value is shown as the number it is, so
// the row still tells what was entered.
std::string LightEventText(double value, Language language)
{
    if (value == 0)
        return Tr(MeasPrintFirstLight, language);
    if (value == 1)
        return Tr(MeasPrintLastLight, language);
    return Decimals(value, 2);
}

std::vector<std::string> CellsOf(int number, const ShadowReading& reading, const ReadingResult& result,
                                 ShadowMethod method, Language language)
{
    // A missing value becomes an empty cell, not a skipped one, so the cells after it keep their
    // columns.
    const auto optional = [](const std::optional<double>& value) { return value ? TwoDecimals(*value) : ""; };
    std::vector<std::string> cells = {std::to_string(number), reading.Date, reading.Time};
    switch (method) {
    case ShadowMethod::Board:
        cells.push_back(TwoDecimals(reading.Value1));
        break;
    case ShadowMethod::Rod:
        cells.push_back(Decimals(reading.Value1, 1));
        cells.push_back(Decimals(reading.Value2, 1));
        break;
    case ShadowMethod::FirstOrLastLight:
        cells.push_back(LightEventText(reading.Value1, language));
        break;
    }
    cells.push_back(result.Sun ? TwoDecimals(result.Sun->Azimuth) : "");
    cells.push_back(result.Sun ? TwoDecimals(result.Sun->RefractedAltitude) : "");
    cells.push_back(optional(result.Declination));
    if (method == ShadowMethod::Rod)
        cells.push_back(optional(result.Lean));
    cells.push_back(ReadingNoteText(result, language));
    return cells;
}

// Characters of a UTF-8 text: the columns of a fixed-pitch line.
int CodePointCount(const std::string& text)
{
    // Bytes of the form 10xxxxxx continue a character and are left out: ü is stored as C3 BC and
    // counts once.
    return static_cast<int>(std::count_if(text.begin(), text.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Padded(const std::string& text, int width, bool right)
{
    // Held at 0 or above, since a negative count would turn into a huge size_t; a text wider than
    // the column is left uncut.
    const int missing = std::max(0, width - CodePointCount(text));
    const std::string blanks(static_cast<std::size_t>(missing), ' ');
    return right ? blanks + text : text + blanks;
}

// Rows of cells as lines of aligned columns two blanks apart.
TextList AlignedLines(const std::vector<Column>& columns, const std::vector<std::vector<std::string>>& rows)
{
    // Each column starts at its heading's width and grows to its widest cell. A row may hold no
    // more cells than there are columns, because c indexes widths directly.
    std::vector<int> widths;
    for (const Column& column : columns)
        widths.push_back(CodePointCount(column.Heading));
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], CodePointCount(row[c]));
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            text += Padded(cells[c], widths[c], columns[c].Numbers);
            if (c + 1 < cells.size())
                text += "  ";
        }
        // Trailing blanks of the last column would only widen the line.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    std::vector<std::string> headings;
    for (const Column& column : columns)
        headings.push_back(column.Heading);
    TextList lines = {line(headings)};
    for (const auto& row : rows)
        lines.push_back(line(row));
    return lines;
}

// --- The sheet ---

constexpr int LeftX = 150;
constexpr int TitleY = 145;
constexpr int BottomMargin = 100;
constexpr int SmallestFont = 16;

void SetBodyFont(PrintCanvas& canvas, int height)
{
    canvas.SetFont(ReportFontFamily, true, true, height);
}

// The largest font height up to the report's own at which every line fits
// between the margins.
int FittingFontHeight(PrintCanvas& canvas, const TextList& lines)
{
    const int room = canvas.PageWidth() - 2 * LeftX;
    // Leaves the canvas set to the font it measured, so whoever draws next has to set the font
    // again, as SheetWriter's constructor does through DrawTitle.
    const auto widest = [&](int height) {
        SetBodyFont(canvas, height);
        int width = 0;
        for (const std::string& line : lines)
            width = std::max(width, canvas.TextWidth(line));
        return width;
    };
    const int full = widest(ReportFontHeight);
    if (full <= room)
        return ReportFontHeight;
    // A fixed-pitch line grows with its font; the estimate is checked downward.
    int height = std::max(SmallestFont, ReportFontHeight * room / full);
    // With 1700 units of room and a full width of 2000 the estimate is 40 * 1700 / 2000 = 34.
    // Widths need not shrink exactly with the height, so it is measured and lowered step by step,
    // down to 16 at the least.
    while (height > SmallestFont && widest(height) > room)
        --height;
    return height;
}

void DrawTitle(PrintCanvas& canvas, const std::string& title, int bodyHeight)
{
    canvas.SetFont(ReportFontFamily, true, true, ReportTitleHeight);
    // Measured in the title's own font, so the body font is set back only afterwards. A title
    // wider than the page starts at 0.
    canvas.TextOut(std::max(0, (canvas.PageWidth() - canvas.TextWidth(title)) / 2), TitleY, title);
    SetBodyFont(canvas, bodyHeight);
}

// Writes lines from top to bottom, starting a new sheet (with the title and
// the table's headings again) when the next line would cross the bottom margin.
class SheetWriter {
public:
    SheetWriter(PrintCanvas& canvas, std::string title, int fontHeight)
        : canvas_(canvas), title_(std::move(title)), fontHeight_(fontHeight)
    {
        canvas_.SetBrushClear();
        canvas_.SetPenBlack();
        DrawTitle(canvas_, title_, fontHeight_);
        printed_.push_back(title_);
        // Measured after DrawTitle, which leaves the body font set; before it, the step would
        // belong to another font. A text height of 40 gives a step of 50, and writing starts at
        // 145 + 2 * 48 = 241.
        step_ = static_cast<int>(std::lround(std::abs(canvas_.TextHeight("123")) * 1.25));
        y_ = TitleY + 2 * ReportTitleHeight;
    }

    void Line(const std::string& text)
    {
        // The line's lower edge is tested: with a step of 50 and a page 2970 high, a line at y_ =
        // 2820 still fits and one at 2821 goes to the next sheet.
        if (y_ + step_ > canvas_.PageHeight() - BottomMargin)
            NextSheet();
        canvas_.TextOut(LeftX, y_, text);
        printed_.push_back(text);
        y_ += step_;
    }
    void Gap() { y_ += step_ / 2; }
    // Just under the line written last, as wide as `widthOf`.
    void Rule(const std::string& widthOf)
    {
        // y_ already stands at the next line, so the rule lies a tenth of a step above that: 5
        // units for a step of 50.
        const int y = y_ - step_ / 10;
        canvas_.MoveTo(LeftX, y);
        canvas_.LineTo(LeftX + canvas_.TextWidth(widthOf), y);
    }
    // To be called only after the heading itself has been written, otherwise a sheet break at that
    // moment would print it twice. An empty text ends the repetition.
    void RepeatOnNewSheet(std::string heading) { heading_ = std::move(heading); }

    TextList Finish()
    {
        canvas_.EndJob();
        return printed_;
    }

private:
    // Draws the heading directly instead of through Line, which could call back here. The repeated
    // heading is recorded in printed_, the repeated title is not.
    void NextSheet()
    {
        canvas_.NewPage();
        DrawTitle(canvas_, title_, fontHeight_);
        y_ = TitleY + 2 * ReportTitleHeight;
        if (!heading_.empty()) {
            canvas_.TextOut(LeftX, y_, heading_);
            printed_.push_back(heading_);
            y_ += step_;
            Rule(heading_);
        }
    }

    PrintCanvas& canvas_;
    std::string title_;
    int fontHeight_;
    int step_ = 0;
    int y_ = 0;
    std::string heading_;
    TextList printed_;
};

std::string SiteLine(const ShadowSurvey& survey, Language language)
{
    return FillIn(Tr(MeasPrintSite, language), {Decimals(survey.Latitude, 4), Decimals(survey.Longitude, 4),
                                                Decimals(survey.UtcOffset, 2)});
}

std::string MethodLine(const ShadowSurvey& survey, Language language)
{
    const std::string method = MethodName(survey.Method, language);
    if (survey.Method == ShadowMethod::Rod)
        return FillIn(Tr(MeasPrintRodLength, language), {method, Decimals(survey.RodLength, 1)});
    return FillIn(Tr(MeasPrintMethod, language), {method});
}

} // namespace

std::string TwoDecimals(double value)
{
    return Decimals(value, 2);
}

std::string MeasuredValueText(double mean, std::optional<double> spread, Language language)
{
    if (spread)
        return FillIn(Tr(MeasValueWithSpread, language), {TwoDecimals(mean), TwoDecimals(*spread)});
    return FillIn(Tr(MeasValueAlone, language), {TwoDecimals(mean)});
}

std::string DeclinationResultText(const WallMeasurement& measurement, Language language)
{
    const std::string value = measurement.Declination
                                  ? MeasuredValueText(*measurement.Declination, measurement.DeclinationSpread, language)
                                  : Tr(MeasNoResult, language);
    // The counts of used and total readings are added only when there are readings to count.
    if (measurement.Readings.empty())
        return value;
    return FillIn(Tr(MeasReadingsUsed, language), {value, std::to_string(measurement.UsedCount),
                                                   std::to_string(measurement.Readings.size())});
}

std::string LeanResultText(const WallMeasurement& measurement, Language language)
{
    if (!measurement.Lean)
        return {};
    const double lean = *measurement.Lean;
    const std::string value = MeasuredValueText(lean, measurement.LeanSpread, language);
    const std::string inclination = TwoDecimals(90 + lean);
    // The wording follows the rounded value, so it agrees with the digits shown: a lean of 0.004
    // gives 0 hundredths and the text for no lean, while 0.30 gives 30 and the outward text with
    // an inclination of 90.30.
    const int hundredths = static_cast<int>(std::lround(lean * 100));
    const int row = hundredths > 0 ? MeasLeanOutward : (hundredths < 0 ? MeasLeanBack : MeasLeanNone);
    return FillIn(Tr(row, language), {value, inclination});
}

std::string ReadingNoteText(const ReadingResult& reading, Language language)
{
    switch (reading.Error) {
    // An outlier is named only for a reading without an error; otherwise the error's own note is
    // shown.
    case ReadingError::None: return reading.Outlier ? Tr(MeasNoteOutlier, language) : std::string();
    case ReadingError::Place: return Tr(MeasNotePlace, language);
    case ReadingError::UtcOffset: return Tr(MeasNoteUtcOffset, language);
    case ReadingError::Date: return Tr(MeasNoteDate, language);
    case ReadingError::Time: return Tr(MeasNoteTime, language);
    case ReadingError::Value: return Tr(MeasNoteValue, language);
    case ReadingError::BoardAngle: return Tr(MeasNoteBoardAngle, language);
    case ReadingError::RodLength: return Tr(MeasNoteRodLength, language);
    case ReadingError::LightEvent: return Tr(MeasNoteLightEvent, language);
    case ReadingError::SunBelowHorizon: return Tr(MeasNoteSunBelow, language);
    case ReadingError::ShadowOutOfReach: return Tr(MeasNoteOutOfReach, language);
    case ReadingError::SunBehindWall: return Tr(MeasNoteBehindWall, language);
    }
    return {};
}

std::string MethodName(ShadowMethod method, Language language)
{
    switch (method) {
    case ShadowMethod::Board: return Tr(MeasMethodBoard, language);
    case ShadowMethod::Rod: return Tr(MeasMethodRod, language);
    case ShadowMethod::FirstOrLastLight: return Tr(MeasMethodLight, language);
    }
    return {};
}

TextList PrintWallMeasureReport(PrintCanvas& canvas, const WallMeasureReport& report)
{
    const ShadowSurvey& survey = report.Survey;
    const WallMeasurement& measurement = report.Measurement;
    const Language language = report.Lang;

    std::vector<std::vector<std::string>> rows;
    // Stops at the end of the shorter list, because reading and result are paired by index.
    for (std::size_t i = 0; i < survey.Readings.size() && i < measurement.Readings.size(); ++i) {
        const int number = i < report.Numbers.size() ? report.Numbers[i] : static_cast<int>(i) + 1;
        rows.push_back(CellsOf(number, survey.Readings[i], measurement.Readings[i], survey.Method, language));
    }
    const TextList table = AlignedLines(ColumnsFor(survey.Method, language), rows);

    TextList before = {SiteLine(survey, language), MethodLine(survey, language)};
    TextList after = {Tr(MeasDeclinationCaption, language) + " " + DeclinationResultText(measurement, language)};
    if (measurement.Lean)
        after.push_back(Tr(MeasLeanCaption, language) + " " + LeanResultText(measurement, language));
    after.push_back(Tr(MeasPrintConventions, language));

    // One font height serves the whole sheet, so the widest line of all three parts, the closing
    // conventions included, decides it.
    TextList everything = before;
    everything.insert(everything.end(), table.begin(), table.end());
    everything.insert(everything.end(), after.begin(), after.end());
    SheetWriter sheet(canvas, Tr(MeasPrintTitle, language), FittingFontHeight(canvas, everything));

    for (const std::string& line : before)
        sheet.Line(line);
    sheet.Gap();
    sheet.Line(table.front());
    sheet.Rule(table.front());
    sheet.RepeatOnNewSheet(table.front());
    for (std::size_t i = 1; i < table.size(); ++i)
        sheet.Line(table[i]);
    // Cleared so that results running onto a new sheet do not stand under the table's headings.
    sheet.RepeatOnNewSheet({});
    sheet.Gap();
    for (const std::string& line : after)
        sheet.Line(line);
    return sheet.Finish();
}
