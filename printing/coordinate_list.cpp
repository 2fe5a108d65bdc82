/*
 * Turns the points of a drawn dial into a table of texts and millimetres, then writes that table
 * as CSV or lays it out on printed sheets. The table is built once, with title, notes, headings
 * and rows in one language, and both outputs read it, so they show the same figures. Rows of one
 * line follow each other under the same name, which the printed form relies on to show the name
 * once. Printing measures the texts first, since the column edges and the number of sheets must be
 * known before the first sheet is drawn.
 */
#include "printing/coordinate_list.h"

#include "text/drawing_calendar_texts.h"

#include "core/dial_parameters.h"
#include "core/number_text.h"
#include "printing/csv.h"
#include "printing/reports.h"
#include "text/drawing_export_texts.h"
#include "text/gnomon_sheet_texts.h"

#include <algorithm>
#include <cmath>

namespace {

// With one decimal, -0.04 is formatted as "-0.0", which holds nothing but a sign, zeros and a
// point, and becomes "0.0"; -0.4 keeps its sign because of the 4.
std::string Fixed(int decimals, double value)
{
    std::string text = FormatFixed(0, decimals, value);
    // A value that rounds to zero has no sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string Export(int row, Language language) { return TextOf(ExportTexts, row, language); }

// A clock hour as the hour lines are named: "9:00".
std::string HourLabel(int hour) { return std::to_string(hour) + ":00"; }

std::string DateLineName(const DateLinePoints& line, Language language)
{
    switch (line.Season) {
    case SeasonLine::JuneSolstice: return DrawingText(DrawJuneLabel, language);
    case SeasonLine::Equinox: return DrawingText(DrawEquinoxLabel, language);
    case SeasonLine::DecemberSolstice: return DrawingText(DrawDecemberLabel, language);
    case SeasonLine::Calendar: break;
    }
    return CalendarLineLabel(line.Calendar, language);
}

std::string StartText(LineEnd end, Language language)
{
    switch (end) {
    case LineEnd::AtStylePoint: return Export(ExpStartAtS, language);
    case LineEnd::NearStylePoint: return Export(ExpStartNearS, language);
    case LineEnd::FaceEdge: return Export(ExpStartAtEdge, language);
    case LineEnd::DateLine: return Export(ExpStartOnDateLine, language);
    }
    return {};
}

std::string EndText(LineEnd end, Language language)
{
    return Export(end == LineEnd::DateLine ? ExpEndOnDateLine : ExpEndAtEdge, language);
}

// Which time the lines show, as the drawing's legend says it.
std::string TimeNote(const DialDrawing& d, Language language)
{
    const DialParameters& dial = d.Dial;
    const std::string year = std::to_string(d.Calendar.Year);
    switch (d.Calendar.Time) {
    case DrawingTime::Apparent: break;
    case DrawingTime::LocalMean:
        return FillIn(TextOf(CalendarTexts, CalLegendMeanTime, language), {Fixed(2, dial.Longitude), year});
    case DrawingTime::Zone:
        return FillIn(TextOf(CalendarTexts, CalLegendZoneTime, language),
                      {Fixed(2, dial.Longitude), Fixed(2, dial.ZoneMeridian), year});
    }
    // Apparent time is the case that leaves the switch to get here; only then does the longitude
    // correction decide the wording.
    return dial.LongCorrection
               ? FillIn(DrawingText(DrawZoneTime, language), {Fixed(2, dial.Longitude), Fixed(2, dial.ZoneMeridian)})
               : DrawingText(DrawApparentTime, language);
}

// The dial, the face, the gnomon and the axes, as the drawing's legend
// gives them.
TextList Notes(const DialDrawing& d, Language language)
{
    const DialParameters& dial = d.Dial;
    const GnomonGeometry& g = d.Gnomon;
    const FacePose pose = FacePoseOf(dial);
    const auto text = [language](int row, std::initializer_list<std::string> values) {
        return FillIn(DrawingText(row, language), values);
    };
    TextList notes = {
        text(DrawSiteLine, {Fixed(2, dial.Latitude), Fixed(2, pose.Declination), Fixed(2, pose.Inclination)}),
        TimeNote(d, language),
        text(DrawFaceLine, {Fixed(1, d.FaceWidth), Fixed(1, d.FaceHeight), Fixed(1, d.Foot.X), Fixed(1, d.Foot.Y)}),
        text(DrawGnomonLine, {Fixed(1, g.Length)}),
    };
    // The points of a thick plate's lines are those of its edges.
    if (g.Thickness > 0)
        notes.push_back(FillIn(TextOf(GnomonTexts, GnoDrawingThick, language), {Fixed(1, g.Thickness), Fixed(2, g.Thickness / 2)}));
    // A style in the face or at a right angle to it has its own sentence; the angle is printed
    // only for the cases in between, as a magnitude.
    if (g.StyleParallel)
        notes.push_back(DrawingText(DrawStyleParallel, language));
    else if (g.StyleOrthogonal)
        notes.push_back(DrawingText(DrawStyleOrthogonal, language));
    else
        notes.push_back(text(DrawStyleLine, {Fixed(2, std::fabs(g.StyleHeight))}));
    notes.push_back(Export(ExpAxes, language));
    if (d.Calendar.Time != DrawingTime::Apparent) {
        // Indexed by the value of Analemma, so the rows must stand in the order of that enum, and
        // a new value needs a row here.
        const int rows[] = {ExpEightsWhole, ExpEightsDecemberToJune, ExpEightsJuneToDecember};
        notes.push_back(Export(rows[static_cast<int>(d.Calendar.Analemma)], language));
    }
    if (d.HourLines.empty() && d.Analemmas.empty())
        notes.push_back(DrawingText(DrawNoLines, language));
    return notes;
}

// The font stays on the canvas until the next call and widths are measured in it, so each
// measurement must follow the UseFont with which its text will be drawn.
void UseFont(PrintCanvas& canvas, int height, bool bold) { canvas.SetFont(ReportFontFamily, bold, true, height); }

// Left edges of the two text columns and right edges of the two number
// columns.
struct ColumnEdges {
    int Line, Point, XRight, YRight;
};

// Headings are measured bold and cells regular, as they are printed later. Both number columns get
// the width of the widest number or number heading. With a margin of 50, a gap of 30 and widths of
// 300, 200 and 90, Point is 50 + 300 + 30 = 380, XRight is 380 + 200 + 30 + 90 = 700 and YRight is
// 700 + 30 + 90 = 820.
ColumnEdges MeasureColumns(PrintCanvas& canvas, const CoordinateList& list)
{
    int line = 0, point = 0, number = 0;
    UseFont(canvas, CoordinateTextHeight, true);
    line = canvas.TextWidth(list.Columns[0]);
    point = canvas.TextWidth(list.Columns[1]);
    number = std::max(canvas.TextWidth(list.Columns[2]), canvas.TextWidth(list.Columns[3]));
    UseFont(canvas, CoordinateTextHeight, false);
    for (const CoordinateRow& row : list.Rows) {
        line = std::max(line, canvas.TextWidth(row.Line));
        point = std::max(point, canvas.TextWidth(row.Point));
        number = std::max({number, canvas.TextWidth(CoordinateText(row.X)), canvas.TextWidth(CoordinateText(row.Y))});
    }
    ColumnEdges edges;
    edges.Line = CoordinateMargin;
    edges.Point = edges.Line + line + CoordinateColumnGap;
    edges.XRight = edges.Point + point + CoordinateColumnGap + number;
    edges.YRight = edges.XRight + CoordinateColumnGap + number;
    return edges;
}

void TextRightAligned(PrintCanvas& canvas, int right, int y, const std::string& text)
{
    canvas.TextOut(right - canvas.TextWidth(text), y, text);
}

} // namespace

std::string CalendarLineLabel(const DrawnDateLine& line, Language language)
{
    switch (line.Kind) {
    case DateLineKind::SignEntry:
        // The sun passes a declination twice a year, entering two different signs, except at the
        // extremes, where both are the same sign and one name is enough.
        if (line.FirstSign == line.SecondSign)
            return SignName(line.FirstSign, language);
        return FillIn(TextOf(CalendarTexts, CalSignPair, language),
                      {SignName(line.FirstSign, language), SignName(line.SecondSign, language)});
    case DateLineKind::MonthStart:
    case DateLineKind::Custom: return DateLabel(line.Month, line.Day, language);
    }
    return {};
}

std::string CoordinateText(double mm) { return Fixed(1, mm); }

CoordinateList BuildCoordinateList(const DialDrawing& d, Language language, const SunYear* sun)
{
    CoordinateList list;
    list.Title = FillIn(Export(ExpListTitle, language), {GeneralText(6 + DialTypeIndex(d.Dial.Type), language)});
    list.Notes = Notes(d, language);
    list.Columns = {Export(ExpColumnLine, language), Export(ExpColumnPoint, language), Export(ExpColumnX, language),
                    Export(ExpColumnY, language)};
    list.PageNumber = Export(ExpPageNumber, language);

    const DialCoordinates c = DialCoordinatesOf(d, sun);
    if (c.HasStylePoint)
        list.Rows.push_back({Export(ExpStylePoint, language),
                             Export(c.StylePointOnFace ? ExpStylePointWhere : ExpStylePointOutside, language),
                             c.StylePoint.X, c.StylePoint.Y});
    // Entry i of the coordinates belongs to hour line i of the drawing, which supplies the label.
    // Each line gives two rows, start and end, under the same name.
    for (std::size_t i = 0; i < c.HourLines.size(); ++i) {
        const HourLinePoints& line = c.HourLines[i];
        const std::string name = FillIn(Export(ExpHourLine, language), {d.HourLines[i].Label});
        list.Rows.push_back({name, StartText(line.StartsAt, language), line.Start.X, line.Start.Y});
        list.Rows.push_back({name, EndText(line.EndsAt, language), line.End.X, line.End.Y});
    }
    for (const FigureEightPoints& eight : c.FigureEights) {
        const std::string name = FillIn(Export(ExpFigureEight, language), {HourLabel(eight.Hour)});
        for (const FigureEightPoint& point : eight.Points) {
            const std::string date = DateLabel(point.Month, point.Day, language);
            // point.DateLine is empty when the point lies on no date line; otherwise it is an
            // index into c.DateLines, and the row names that line beside the date.
            const std::string what =
                point.DateLine ? FillIn(Export(ExpDateOnDateLine, language),
                                        {date, DateLineName(c.DateLines[*point.DateLine], language)})
                               : date;
            list.Rows.push_back({name, what, point.At.X, point.At.Y});
        }
    }
    for (const DateLinePoints& date : c.DateLines) {
        const std::string name = FillIn(Export(ExpDateLine, language), {DateLineName(date, language)});
        // The indices of the two kinds of crossing lead into different lists: HourLine into the
        // drawing's hour lines, FigureEight into the figure-eights of the coordinates.
        for (const DateLineCrossing& crossing : date.Crossings)
            list.Rows.push_back({name, FillIn(Export(ExpOnHourLine, language), {d.HourLines[crossing.HourLine].Label}),
                                 crossing.At.X, crossing.At.Y});
        for (const DateLineOnFigureEight& crossing : date.FigureEights)
            list.Rows.push_back({name,
                                 FillIn(Export(ExpOnFigureEight, language),
                                        {HourLabel(c.FigureEights[crossing.FigureEight].Hour),
                                         DateLabel(crossing.Month, crossing.Day, language)}),
                                 crossing.At.X, crossing.At.Y});
    }
    return list;
}

// Unlike the printed table, each row repeats its line's name, so that it can be read, sorted or
// filtered by itself; the title and the notes are left out.
std::string CoordinateCsv(const CoordinateList& list)
{
    std::string csv = CsvLine({list.Columns[0], list.Columns[1], list.Columns[2], list.Columns[3]});
    for (const CoordinateRow& row : list.Rows)
        csv += CsvLine({row.Line, row.Point, CoordinateText(row.X), CoordinateText(row.Y)});
    return csv;
}

void PrintCoordinateList(PrintCanvas& canvas, const CoordinateList& list)
{
    canvas.SetBrushClear();
    canvas.SetPenBlack();
    const ColumnEdges columns = MeasureColumns(canvas, list);
    UseFont(canvas, CoordinateTextHeight, false);
    // Line spacing, a quarter more than the text: a height of 40 gives 50. Multiplying first keeps
    // the integer division from dropping more than a fraction.
    const int step = canvas.TextHeight("Ag") * 5 / 4;
    TextList notes;
    // Wrapping comes before the layout, because a long note takes several lines and each of them
    // pushes the first table down.
    for (const std::string& note : list.Notes)
        for (std::string& line : WrapWords(canvas, note, canvas.PageWidth() - 2 * CoordinateMargin))
            notes.push_back(std::move(line));

    // Below the title: the notes on the first sheet, then the headings and
    // the rows down to the bottom margin.
    const int tableTop = CoordinateMargin + CoordinateTitleHeight * 2;
    // The one added is the blank line after the notes, for which the drawing below takes a step of
    // its own; the two must agree. Six note lines at a step of 50 put the table 350 lower.
    const int firstTableTop = tableTop + static_cast<int>(notes.size() + 1) * step;
    const int bottom = canvas.PageHeight() - CoordinateMargin;
    // Less the headings' line and a blank one above the sheet's number.
    const auto rowsBelow = [&](int top) { return std::max(1, (bottom - top) / step - 2); };
    const int rows = static_cast<int>(list.Rows.size());
    // A height of 2000 at a step of 50 holds 40 lines, less 2, so 38 rows. The minimum of 1 keeps
    // the next line from dividing by zero and lets each sheet take at least one row.
    const int firstRows = rowsBelow(firstTableTop), otherRows = rowsBelow(tableTop);
    // Rounds the remaining rows up to whole sheets: 100 rows with 30 on the first sheet and 45 on
    // the others give 1 + (70 + 44) / 45 = 3. An empty list still gets one sheet.
    const int pages = rows <= firstRows ? 1 : 1 + (rows - firstRows + otherRows - 1) / otherRows;

    int next = 0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            canvas.NewPage();
        UseFont(canvas, CoordinateTitleHeight, true);
        canvas.TextOut(canvas.PageWidth() / 2 - canvas.TextWidth(list.Title) / 2, CoordinateMargin, list.Title);

        UseFont(canvas, CoordinateTextHeight, false);
        int y = tableTop;
        if (page == 0) {
            for (const std::string& note : notes) {
                canvas.TextOut(CoordinateMargin, y, note);
                y += step;
            }
            y += step;
        }
        UseFont(canvas, CoordinateTextHeight, true);
        canvas.TextOut(columns.Line, y, list.Columns[0]);
        canvas.TextOut(columns.Point, y, list.Columns[1]);
        TextRightAligned(canvas, columns.XRight, y, list.Columns[2]);
        TextRightAligned(canvas, columns.YRight, y, list.Columns[3]);
        // Halfway into the free space below the headings: a step of 50 and a text height of 40 put
        // the rule at y + 45, clear of the headings and the first row.
        const int rule = y + step - (step - CoordinateTextHeight) / 2;
        canvas.MoveTo(columns.Line, rule);
        canvas.LineTo(columns.YRight, rule);
        y += step;

        UseFont(canvas, CoordinateTextHeight, false);
        const int last = std::min(rows, next + (page == 0 ? firstRows : otherRows));
        for (int r = next; r < last; ++r, y += step) {
            // The test of r == next comes first below, so the row before is not looked up when r
            // is 0.
            const CoordinateRow& row = list.Rows[r];
            // A line's name stands once over its points, and again atop a sheet.
            if (r == next || row.Line != list.Rows[r - 1].Line)
                canvas.TextOut(columns.Line, y, row.Line);
            canvas.TextOut(columns.Point, y, row.Point);
            TextRightAligned(canvas, columns.XRight, y, CoordinateText(row.X));
            TextRightAligned(canvas, columns.YRight, y, CoordinateText(row.Y));
        }
        next = last;

        const std::string number = FillIn(list.PageNumber, {std::to_string(page + 1), std::to_string(pages)});
        TextRightAligned(canvas, canvas.PageWidth() - CoordinateMargin, bottom, number);
    }
    canvas.EndJob();
}
