/*
 * Turns a survey of shadow readings and its evaluation into display texts and a printed sheet.
 * PrintWallMeasureReport builds the table from ColumnsFor and CellsOf, pads it in AlignedLines,
 * chooses one font height for table, site lines and results, and hands the lines to a SheetWriter
 * in print order. The writer keeps the position on the page, breaks sheets and collects the
 * printed lines until Finish ends the job. Columns are aligned by counting characters, so the
 * layout needs a fixed-pitch font.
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

// Gives "?" for NaN and infinity. With two decimals -0.004 scales to 0.4, rounds to 0 and is
// printed without its sign; -0.006 scales to 0.6, rounds to 1 and keeps it.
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

// Equal shadows: both marks with their times.
std::vector<Column> ColumnsFor(ShadowMethod method, bool clockColumn, Language language)
{
    // The order must match CellsOf cell by cell, because AlignedLines pairs them by index. A rod
    // survey with the clock column has 11 in both: number, date, time, x, y, clock, azimuth,
    // altitude, declination, lean, note.
    std::vector<Column> columns = {{Tr(MeasPrintNumber, language), true}, {Tr(MeasPrintDate, language), false}};
    if (method == ShadowMethod::EqualShadows) {
        for (int row : {MeasPrintTime1, MeasPrintX1, MeasPrintY1, MeasPrintTime2, MeasPrintX2, MeasPrintY2})
            columns.push_back({Tr(row, language), row != MeasPrintTime1 && row != MeasPrintTime2});
    } else {
        columns.push_back({Tr(MeasPrintTime, language), false});
    }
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
    case ShadowMethod::EqualShadows:
        break;
    }
    if (clockColumn)
        columns.push_back({Tr(MeasPrintClock, language), false});
    if (method == ShadowMethod::EqualShadows)
        columns.push_back({Tr(MeasPrintCorrection, language), true});
    else
        for (int row : {MeasPrintAzimuth, MeasPrintAltitude})
            columns.push_back({Tr(row, language), true});
    columns.push_back({Tr(MeasPrintDeclination, language), true});
    if (method == ShadowMethod::Rod)
        columns.push_back({Tr(MeasPrintLean, language), true});
    columns.push_back({Tr(MeasPrintNote, language), false});
    return columns;
}

// A value other than 0 and 1 is shown as a number, so that a wrong entry stays visible in the
// table.
std::string LightEventText(double value, Language language)
{
    if (value == 0)
        return Tr(MeasPrintFirstLight, language);
    if (value == 1)
        return Tr(MeasPrintLastLight, language);
    return Decimals(value, 2);
}

// A result that is missing gives an empty cell rather than none, since leaving it out would shift
// the cells after it under the wrong headings.
std::vector<std::string> CellsOf(int number, const ShadowReading& reading, const ReadingResult& result,
                                 ShadowMethod method, bool clockColumn, Language language)
{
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
    case ShadowMethod::EqualShadows:
        cells.push_back(Decimals(reading.Value1, 1));
        cells.push_back(Decimals(reading.Value2, 1));
        cells.push_back(reading.SecondTime);
        cells.push_back(Decimals(reading.Value3, 1));
        cells.push_back(Decimals(reading.Value4, 1));
        break;
    }
    if (clockColumn)
        cells.push_back(reading.UtcOffset ? UtcOffsetText(*reading.UtcOffset) : "");
    if (method == ShadowMethod::EqualShadows) {
        cells.push_back(optional(result.MeridianCorrection));
    } else {
        cells.push_back(result.Sun ? TwoDecimals(result.Sun->Azimuth) : "");
        cells.push_back(result.Sun ? TwoDecimals(result.Sun->RefractedAltitude) : "");
    }
    cells.push_back(optional(result.Declination));
    if (method == ShadowMethod::Rod)
        cells.push_back(optional(result.Lean));
    cells.push_back(ReadingNoteText(result, language));
    return cells;
}

// Characters of a UTF-8 text: the columns of a fixed-pitch line.
int CodePointCount(const std::string& text)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "ä" is the two bytes C3
    // A4 and counts once. With size() a text with umlauts would get too few blanks.
    return static_cast<int>(std::count_if(text.begin(), text.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Padded(const std::string& text, int width, bool right)
{
    // A text wider than the column gets no blanks; without the limit a negative count would become
    // a huge size.
    const int missing = std::max(0, width - CodePointCount(text));
    const std::string blanks(static_cast<std::size_t>(missing), ' ');
    return right ? blanks + text : text + blanks;
}

// Rows of cells as lines of aligned columns two blanks apart.
TextList AlignedLines(const std::vector<Column>& columns, const std::vector<std::vector<std::string>>& rows)
{
    // Each column is as wide as its widest text, heading included. A row must not have more cells
    // than there are columns, as widths is indexed by cell.
    std::vector<int> widths;
    for (const Column& column : columns)
        widths.push_back(CodePointCount(column.Heading));
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], CodePointCount(row[c]));
    // At width 5 a number "12.5" becomes " 12.5" and a text "abc" becomes "abc  ". In a line of
    // blanks find_last_not_of gives npos, npos + 1 is 0, and the whole text is erased.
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
// Shrinking stops here even if a line is then still too wide for the margins.
constexpr int SmallestFont = 16;

void SetBodyFont(PrintCanvas& canvas, int height)
{
    canvas.SetFont(ReportFontFamily, true, true, height);
}

// The largest font height up to the report's own at which every line fits
// between the margins.
int FittingFontHeight(PrintCanvas& canvas, const TextList& lines)
{
    // Measuring changes the canvas font, so it has to be set again before writing; SheetWriter
    // does so through DrawTitle.
    const int room = canvas.PageWidth() - 2 * LeftX;
    const auto widest = [&](int height) {
        SetBodyFont(canvas, height);
        int width = 0;
        for (const std::string& line : lines)
            width = std::max(width, canvas.TextWidth(line));
        return width;
    };
    // With 1800 units of room and 2400 needed at height 40, the estimate below is 40 * 1800 / 2400
    // = 30. With 6000 needed it would be 12, which is raised to 16.
    const int full = widest(ReportFontHeight);
    if (full <= room)
        return ReportFontHeight;
    // A fixed-pitch line grows with its font; the estimate is checked downward.
    int height = std::max(SmallestFont, ReportFontHeight * room / full);
    // Widths need not shrink in exact proportion to the height, so each candidate is measured.
    while (height > SmallestFont && widest(height) > room)
        --height;
    return height;
}

// A title wider than the page starts at its left edge instead of outside it. The body font is set
// last, since the writer measures and writes in it next.
void DrawTitle(PrintCanvas& canvas, const std::string& title, int bodyHeight)
{
    canvas.SetFont(ReportFontFamily, true, true, ReportTitleHeight);
    canvas.TextOut(std::max(0, (canvas.PageWidth() - canvas.TextWidth(title)) / 2), TitleY, title);
    SetBodyFont(canvas, bodyHeight);
}

// Writes lines from top to bottom, starting a new sheet (with the title and
// the table's headings again) when the next line would cross the bottom margin.
class SheetWriter {
public:
    // Starts the first sheet at once. The title is drawn before the line step is measured, because
    // DrawTitle leaves the body font set; a text height of 40 gives a step of 50.
    SheetWriter(PrintCanvas& canvas, std::string title, int fontHeight)
        : canvas_(canvas), title_(std::move(title)), fontHeight_(fontHeight)
    {
        canvas_.SetBrushClear();
        canvas_.SetPenBlack();
        DrawTitle(canvas_, title_, fontHeight_);
        printed_.push_back(title_);
        step_ = static_cast<int>(std::lround(std::abs(canvas_.TextHeight("123")) * 1.25));
        y_ = TitleY + 2 * ReportTitleHeight;
    }

    void Line(const std::string& text)
    {
        // Not checked again on the new sheet, so a line is written once however short the page is.
        if (y_ + step_ > canvas_.PageHeight() - BottomMargin)
            NextSheet();
        canvas_.TextOut(LeftX, y_, text);
        printed_.push_back(text);
        y_ += step_;
    }
    // May move past the bottom margin; the next Line notices it and turns the sheet.
    void Gap() { y_ += step_ / 2; }
    // Just under the line written last, as wide as `widthOf`.
    void Rule(const std::string& widthOf)
    {
        // y_ already stands at the next line, hence the small step back up: 5 units with a step of
        // 50.
        const int y = y_ - step_ / 10;
        canvas_.MoveTo(LeftX, y);
        canvas_.LineTo(LeftX + canvas_.TextWidth(widthOf), y);
    }
    // Prints nothing now; an empty heading switches the repetition off.
    void RepeatOnNewSheet(std::string heading) { heading_ = std::move(heading); }

    TextList Finish()
    {
        canvas_.EndJob();
        return printed_;
    }

private:
    // Writes the heading directly and not through Line, which could call NextSheet again on a very
    // short page. The title is redrawn but not added to printed_ a second time, while a repeated
    // heading is.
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

std::string SiteLine(const ShadowSurvey& survey, const std::string& zone, Language language)
{
    const std::string latitude = Decimals(survey.Latitude, 4), longitude = Decimals(survey.Longitude, 4);
    if (!zone.empty())
        return FillIn(Tr(MeasPrintSiteZone, language), {latitude, longitude, zone});
    return FillIn(Tr(MeasPrintSite, language), {latitude, longitude, Decimals(survey.UtcOffset, 2)});
}

// A reading with a clock offset of its own shows it in a column.
bool HasClockColumn(const ShadowSurvey& survey)
{
    // One such reading is enough for the column; readings without an offset then have an empty
    // cell there.
    return std::any_of(survey.Readings.begin(), survey.Readings.end(),
                       [](const ShadowReading& reading) { return reading.UtcOffset.has_value(); });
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
    // Without readings the bare value is returned, so that no count of used readings out of zero
    // appears.
    if (measurement.Readings.empty())
        return value;
    return FillIn(Tr(MeasReadingsUsed, language), {value, std::to_string(measurement.UsedCount),
                                                   std::to_string(measurement.Readings.size())});
}

// Empty without a lean. The inclination is the lean added to 90 degrees, so 1.25 gives 91.25.
std::string LeanResultText(const WallMeasurement& measurement, Language language)
{
    if (!measurement.Lean)
        return {};
    const double lean = *measurement.Lean;
    const std::string value = MeasuredValueText(lean, measurement.LeanSpread, language);
    const std::string inclination = TwoDecimals(90 + lean);
    // The wording follows the rounded value, to agree with the figure shown: 0.004 gives 0
    // hundredths and MeasLeanNone beside "0.00", -0.006 gives -1 and MeasLeanBack beside "-0.01".
    const int hundredths = static_cast<int>(std::lround(lean * 100));
    const int row = hundredths > 0 ? MeasLeanOutward : (hundredths < 0 ? MeasLeanBack : MeasLeanNone);
    return FillIn(Tr(row, language), {value, inclination});
}

// An error takes precedence: the outlier flag is looked at only for a reading without one.
std::string ReadingNoteText(const ReadingResult& reading, Language language)
{
    switch (reading.Error) {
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
    case ReadingError::OneTimeOnly: return Tr(MeasNoteOneTimeOnly, language);
    case ReadingError::MarkAwayFromWall: return Tr(MeasNoteAwayFromWall, language);
    case ReadingError::MarksOffCircle: return Tr(MeasNoteOffCircle, language);
    case ReadingError::MarksBeyondSunsPath: return Tr(MeasNoteBeyondPath, language);
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new error lacks its text.
    return {};
}

std::string MethodName(ShadowMethod method, Language language)
{
    switch (method) {
    case ShadowMethod::Board: return Tr(MeasMethodBoard, language);
    case ShadowMethod::Rod: return Tr(MeasMethodRod, language);
    case ShadowMethod::FirstOrLastLight: return Tr(MeasMethodLight, language);
    case ShadowMethod::EqualShadows: return Tr(MeasMethodEqual, language);
    }
    return {};
}

std::string UtcOffsetText(double hours)
{
    if (!std::isfinite(hours))
        return "UTC?";
    // Rounded to whole seconds before splitting, so no part can come out as 60. 5.5 hours are
    // 19800 seconds, that is 5 hours and 330 % 60 = 30 minutes, "UTC+5:30". A negative offset that
    // rounds to zero seconds is shown with a plus.
    const long seconds = std::lround(std::fabs(hours) * 3600);
    std::string text = std::string("UTC") + (hours < 0 && seconds > 0 ? "-" : "+") + std::to_string(seconds / 3600);
    const long minutes = seconds / 60 % 60, rest = seconds % 60;
    const auto twoDigits = [](long value) { return (value < 10 ? ":0" : ":") + std::to_string(value); };
    // Minutes are written as soon as there are seconds, or 1 hour and 9 seconds would read
    // "UTC+1:09" instead of "UTC+1:00:09".
    if (minutes != 0 || rest != 0)
        text += twoDigits(minutes);
    if (rest != 0)
        text += twoDigits(rest);
    return text;
}

std::string ReadingsHintText(const ReadingsHint& hint, Language language)
{
    const std::string spread = TwoDecimals(hint.Spread);
    if (hint.Kind == HintKind::SwappedDates)
        return FillIn(Tr(MeasHintSwappedDates, language), {spread, hint.SwappedDate, hint.TypedDate});
    // With a given offset of 1, a hint of 2 takes the summer-time text, 0 the standard-time text
    // and 5.5 this general one, which also serves when no offset is given. The comparison is
    // exact, so a rounding difference ends here too.
    int row = MeasHintOtherOffset;
    if (hint.GivenOffset && hint.UtcOffset == *hint.GivenOffset + 1)
        row = MeasHintSummerTime;
    else if (hint.GivenOffset && hint.UtcOffset == *hint.GivenOffset - 1)
        row = MeasHintStandardTime;
    return FillIn(Tr(row, language), {spread, UtcOffsetText(hint.UtcOffset)});
}

TextList PrintWallMeasureReport(PrintCanvas& canvas, const WallMeasureReport& report)
{
    const ShadowSurvey& survey = report.Survey;
    const WallMeasurement& measurement = report.Measurement;
    const Language language = report.Lang;

    const bool clockColumn = HasClockColumn(survey);
    std::vector<std::vector<std::string>> rows;
    // Readings and results belong together by index; the loop stops at the shorter list. A reading
    // without an entry in Numbers gets its position, counted from 1.
    for (std::size_t i = 0; i < survey.Readings.size() && i < measurement.Readings.size(); ++i) {
        const int number = i < report.Numbers.size() ? report.Numbers[i] : static_cast<int>(i) + 1;
        rows.push_back(
            CellsOf(number, survey.Readings[i], measurement.Readings[i], survey.Method, clockColumn, language));
    }
    const TextList table = AlignedLines(ColumnsFor(survey.Method, clockColumn, language), rows);

    TextList before = {SiteLine(survey, report.ClockZone, language), MethodLine(survey, language)};
    TextList after = {Tr(MeasDeclinationCaption, language) + " " + DeclinationResultText(measurement, language)};
    if (measurement.Lean)
        after.push_back(Tr(MeasLeanCaption, language) + " " + LeanResultText(measurement, language));
    if (measurement.Hint)
        after.push_back(Tr(MeasHintCaption, language) + " " + ReadingsHintText(*measurement.Hint, language));
    after.push_back(Tr(survey.Method == ShadowMethod::EqualShadows ? MeasPrintEqualConventions : MeasPrintConventions,
                       language));

    // The font is chosen for all these lines together, before anything is drawn, since the writer
    // keeps one body height for the whole job.
    TextList everything = before;
    everything.insert(everything.end(), table.begin(), table.end());
    everything.insert(everything.end(), after.begin(), after.end());
    SheetWriter sheet(canvas, Tr(MeasPrintTitle, language), FittingFontHeight(canvas, everything));

    for (const std::string& line : before)
        sheet.Line(line);
    sheet.Gap();
    sheet.Line(table.front());
    sheet.Rule(table.front());
    // Set only after the heading has been written: were it set before, a sheet turned by that very
    // line would show the heading twice.
    sheet.RepeatOnNewSheet(table.front());
    for (std::size_t i = 1; i < table.size(); ++i)
        sheet.Line(table[i]);
    // The lines below the table are not readings, so a new sheet there starts without the table's
    // heading.
    sheet.RepeatOnNewSheet({});
    sheet.Gap();
    for (const std::string& line : after)
        sheet.Line(line);
    return sheet.Finish();
}
