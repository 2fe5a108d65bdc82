/*
 * Checks the list of coordinates for laying out a dial on its face, from the rows built out of a
 * drawing to their CSV text and their printed sheets. Most tests build a drawing, take its points
 * from DialCoordinatesOf as the reference and compare the list's rows with them by position, so
 * the order of rows matters: the style point, then hour lines or figure-eights, then date lines.
 * Tests of CSV quoting and page layout use made-up lists instead, whose row numbers can be read
 * back from their texts. Printing goes to a recording canvas, whose stored operations are searched
 * for text, position and page.
 */
#include "printing/coordinate_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/dial_parameters.h"
#include "core/number_text.h"
#include "tests/support/recording_canvas.h"

namespace {

// The start-up dial of the hour-line page (a vertical wall declining 26
// degrees east) on a 600 mm face, every half hour, or whole hours only
// from 9 to 15.
DialDrawing StartUpDrawing(bool fewLines = false)
{
    // Everything but the interval and, for the short form, the hours comes from the defaults. The
    // short form exists for the printing test that needs all rows to fit on one sheet.
    DialParameters dial = MakeDialParameters(DefaultDialData(), DefaultDialType, DefaultStartHour, DefaultEndHour);
    dial.IntervalIndex = fewLines ? 0 : 1;
    if (fewLines) {
        dial.StartHour = 9;
        dial.EndHour = 15;
    }
    DrawingOptions options;
    options.FaceWidth = 600;
    options.FaceHeight = 600;
    return BuildDialDrawing(dial, options);
}

// A list of `rows` points whose names change every fourth row.
CoordinateList SyntheticList(int rows)
{
    CoordinateList list;
    list.Title = "Title";
    list.Notes = {"First note", "Second note"};
    list.Columns = {"Line", "Point", "x (mm)", "y (mm)"};
    list.PageNumber = "Page %1 of %2";
    for (int r = 0; r < rows; ++r)
        list.Rows.push_back({"Line " + std::to_string(r / 4), "point " + std::to_string(r), r * 1.5, -r * 10.25});
    return list;
}

// Splits at CR LF and drops the line ends. The text must end with one, and that last line end does
// not produce an extra empty line. Quotes are not looked at, so a quoted field holding a line
// break would be cut in two.
std::vector<std::string> SplitCsvLines(const std::string& csv)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < csv.size()) {
        const std::size_t end = csv.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        // Leaving the loop is needed as well as the failed expectation: npos + 2 wraps round to 1,
        // and the search would start over and never finish.
        if (end == std::string::npos)
            break;
        lines.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(CoordinateList, NamesEveryPointInBothLanguages)
{
    const DialDrawing drawing = StartUpDrawing();
    const DialCoordinates c = DialCoordinatesOf(drawing);
    std::size_t crossings = 0;
    for (const DateLinePoints& date : c.DateLines)
        crossings += date.Crossings.size();
    // Without a crossing the row checked as the first date line below would not exist.
    ASSERT_GT(crossings, 0u);

    for (const Language language : {Language::English, Language::German}) {
        const bool german = language == Language::German;
        SCOPED_TRACE(german ? "German" : "English");
        const CoordinateList list = BuildCoordinateList(drawing, language);
        EXPECT_EQ(list.Title, german ? "Vertikale Sonnenuhr – Koordinaten zum Anreißen"
                                     : "Vertical Sundial – coordinates for laying out");
        EXPECT_EQ(list.Columns[0], german ? "Linie" : "Line");
        EXPECT_EQ(list.Columns[2], "x (mm)");
        // One row for S, two for each hour line and one for each crossing. The assertion stops the
        // test before the fixed indexes below could run past the end.
        ASSERT_EQ(list.Rows.size(), 1 + 2 * c.HourLines.size() + crossings);

        EXPECT_EQ(list.Rows[0].Line, german ? "Polstabpunkt S" : "Style point S");
        // Compared exactly: the rows carry the drawing's full values, and rounding to a tenth
        // comes only with CoordinateText.
        EXPECT_EQ(list.Rows[0].X, c.StylePoint.X);
        EXPECT_EQ(list.Rows[0].Y, c.StylePoint.Y);
        for (std::size_t i = 0; i < c.HourLines.size(); ++i) {
            // Row 0 is S, so line i has its start at 1 + 2i and its end at 2 + 2i: the third line,
            // i = 2, takes rows 5 and 6. Its label is read from the drawing at the same index,
            // which relies on both lists having one order.
            const CoordinateRow& start = list.Rows[1 + 2 * i];
            const CoordinateRow& end = list.Rows[2 + 2 * i];
            const std::string name = (german ? "Stundenlinie " : "Hour line ") + drawing.HourLines[i].Label;
            EXPECT_EQ(start.Line, name);
            EXPECT_EQ(end.Line, name);
            EXPECT_EQ(start.X, c.HourLines[i].Start.X);
            EXPECT_EQ(end.Y, c.HourLines[i].End.Y);
        }
        const CoordinateRow& firstDate = list.Rows[1 + 2 * c.HourLines.size()];
        EXPECT_EQ(firstDate.Line, german ? "Datumslinie 21.6." : "Date line Jun 21");
        // rfind with position 0 can match only at the very beginning, so this tests for a prefix;
        // the hour that follows is left open.
        EXPECT_EQ(firstDate.Point.rfind(german ? "auf der Stundenlinie " : "on the hour line ", 0), 0u)
            << firstDate.Point;
        // The notes say where the values are measured from.
        EXPECT_NE(std::find(list.Notes.begin(), list.Notes.end(),
                            german ? "Alle Maße in mm vom Fußpunkt F: x nach rechts, y nach oben, von vorn auf die "
                                     "Fläche gesehen (negativ: nach links, nach unten)"
                                   : "All values in mm from the foot F: x to the right, y up, as seen facing the "
                                     "dial (negative: to the left, down)"),
                  list.Notes.end());
    }
}

TEST(CoordinateList, EndsOfHourLinesSayWhatTheyAre)
{
    const DialDrawing drawing = StartUpDrawing();
    const DialCoordinates c = DialCoordinatesOf(drawing);
    const CoordinateList list = BuildCoordinateList(drawing, Language::English);
    // FaceEdge and DateLine occur in both maps with different words, so the text depends on which
    // end is described. A kind missing from a map makes at() throw, which fails the test instead
    // of passing it over.
    const std::map<LineEnd, std::string> starts = {{LineEnd::AtStylePoint, "start at S"},
                                                   {LineEnd::NearStylePoint, "start near S"},
                                                   {LineEnd::FaceEdge, "start at the face's edge"},
                                                   {LineEnd::DateLine, "start on the first date line"}};
    const std::map<LineEnd, std::string> ends = {{LineEnd::FaceEdge, "end at the face's edge"},
                                                 {LineEnd::DateLine, "end on the last date line"}};
    // Collects the texts met, because the loop alone would also pass if all the lines started and
    // ended in the same way.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < c.HourLines.size(); ++i) {
        EXPECT_EQ(list.Rows[1 + 2 * i].Point, starts.at(c.HourLines[i].StartsAt));
        EXPECT_EQ(list.Rows[2 + 2 * i].Point, ends.at(c.HourLines[i].EndsAt));
        seen.insert(list.Rows[1 + 2 * i].Point);
        seen.insert(list.Rows[2 + 2 * i].Point);
    }
    // Half-hour lines start near S, and some lines run out of the face.
    EXPECT_EQ(seen.count("start near S"), 1u);
    EXPECT_EQ(seen.count("start at S"), 1u);
    EXPECT_EQ(seen.count("end at the face's edge"), 1u);
    EXPECT_EQ(seen.count("end on the last date line"), 1u);
}

TEST(CoordinateList, ParallelStyleHasNoPointS)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), DefaultDialType, DefaultStartHour, DefaultEndHour);
    // With the style parallel to the wall there is no point where it meets the face, so the first
    // row is already an hour line and the row indexes of the other tests, which count from S, do
    // not apply.
    dial.Declination = -90;  // a wall facing due east
    const CoordinateList list = BuildCoordinateList(BuildDialDrawing(dial, DrawingOptions{}), Language::English);
    ASSERT_FALSE(list.Rows.empty());
    EXPECT_EQ(list.Rows[0].Line.rfind("Hour line ", 0), 0u);
    EXPECT_NE(std::find(list.Notes.begin(), list.Notes.end(),
                        "Style through the gnomon's tip, parallel to the face (style height 0°)"),
              list.Notes.end());
}

// The window showed only S in mean and zone time and said that the sun
// reaches the face at none of the table's hours.
TEST(CoordinateList, MeanAndZoneTimeListTheFigureEightsAndWhereTheDateLinesMeetThem)
{
    // The notes are compared whole, so they pin the longitude and zone meridian at two decimals
    // and the year set in the options.
    struct Clock {
        DrawingTime Time;
        const char* English;
        const char* German;
    };
    const Clock clocks[] = {
        {DrawingTime::LocalMean,
         "Hour lines in local mean time (longitude -9.59°): figure-eights with the equation of time of 2026",
         "Stundenlinien in mittlerer Ortszeit (geogr. Länge -9.59°): Achterschleifen mit der Zeitgleichung von 2026"},
        {DrawingTime::Zone,
         "Hour lines in zone time: longitude -9.59°, zone meridian -15.00°, figure-eights with the equation of time "
         "of 2026",
         "Stundenlinien in Zonenzeit: geogr. Länge -9.59°, Zonenmeridian -15.00°, Achterschleifen mit der "
         "Zeitgleichung von 2026"},
    };
    for (const Clock& clock : clocks) {
        DialParameters dial = MakeDialParameters(DefaultDialData(), DefaultDialType, DefaultStartHour, DefaultEndHour);
        DrawingOptions options;
        options.FaceWidth = 600;
        options.FaceHeight = 600;
        options.Calendar.Time = clock.Time;
        options.Calendar.Year = 2026;
        const DialDrawing drawing = BuildDialDrawing(dial, options);
        const DialCoordinates c = DialCoordinatesOf(drawing);
        // Both counts must be above zero, or the row loops further down would have nothing to
        // compare.
        ASSERT_FALSE(c.FigureEights.empty());
        std::size_t points = 0, meetings = 0;
        for (const FigureEightPoints& eight : c.FigureEights)
            points += eight.Points.size();
        for (const DateLinePoints& date : c.DateLines)
            meetings += date.FigureEights.size();
        ASSERT_GT(meetings, 0u);

        for (const Language language : {Language::English, Language::German}) {
            const bool german = language == Language::German;
            SCOPED_TRACE(german ? "German" : "English");
            const CoordinateList list = BuildCoordinateList(drawing, language);
            EXPECT_NE(std::find(list.Notes.begin(), list.Notes.end(), german ? clock.German : clock.English),
                      list.Notes.end());
            for (const std::string& note : list.Notes) {
                EXPECT_EQ(note.find(german ? "zu keiner Stunde" : "at none of"), std::string::npos) << note;
                EXPECT_EQ(note.find(german ? "wahrer Ortszeit" : "apparent time"), std::string::npos) << note;
            }
            // In these clock times the figure-eights replace the hour lines: S, then every point
            // of every eight, then every meeting of a date line with an eight. No rows for starts
            // and ends of lines are left.
            ASSERT_EQ(list.Rows.size(), 1 + points + meetings);
            EXPECT_EQ(list.Rows[0].Line, german ? "Polstabpunkt S" : "Style point S");

            // One index runs through both pairs of loops without being reset, so rows in another
            // order, or a row too many between the groups, would shift everything after it.
            std::size_t r = 1;
            for (const FigureEightPoints& eight : c.FigureEights)
                for (const FigureEightPoint& point : eight.Points) {
                    const CoordinateRow& row = list.Rows[r++];
                    EXPECT_EQ(row.Line, (german ? "Achterschleife " : "Figure-eight ") + std::to_string(eight.Hour) + ":00");
                    EXPECT_EQ(row.X, point.At.X);
                    EXPECT_EQ(row.Y, point.At.Y);
                }
            for (const DateLinePoints& date : c.DateLines)
                for (const DateLineOnFigureEight& meeting : date.FigureEights) {
                    const CoordinateRow& row = list.Rows[r++];
                    EXPECT_EQ(row.Line.rfind(german ? "Datumslinie " : "Date line ", 0), 0u) << row.Line;
                    EXPECT_EQ(row.X, meeting.At.X);
                    EXPECT_EQ(row.Y, meeting.At.Y);
                }
            // A day of a month, the equinox line on a figure-eight and the
            // figure-eight on the line, each with its date.
            const auto has = [&](const std::string& line, const std::string& point) {
                return std::any_of(list.Rows.begin(), list.Rows.end(),
                                   [&](const CoordinateRow& row) { return row.Line == line && row.Point == point; });
            };
            // A meeting appears twice, once under the figure-eight and once under the date line.
            // The equinox line stands for two dates, Mar 20 and Sep 23, and the eight passes it at
            // a different point of the year for each, so the text has to give the single date too.
            EXPECT_TRUE(has(german ? "Achterschleife 9:00" : "Figure-eight 9:00", german ? "15.1." : "Jan 15"));
            EXPECT_TRUE(has(german ? "Achterschleife 9:00" : "Figure-eight 9:00",
                            german ? "20.3. auf der Datumslinie 20.3./23.9." : "Mar 20 on the date line Mar 20/Sep 23"));
            EXPECT_TRUE(has(german ? "Datumslinie 20.3./23.9." : "Date line Mar 20/Sep 23",
                            german ? "auf der Achterschleife 9:00, 20.3." : "on the figure-eight 9:00, Mar 20"));

            // Saved and printed whole.
            EXPECT_EQ(SplitCsvLines(CoordinateCsv(list)).size(), list.Rows.size() + 1);
            RecordingCanvas canvas;
            PrintCoordinateList(canvas, list);
            // Gathers the printed point column. Texts at the left margin and the column's heading
            // are dropped, and of the rest only those equal to some row's point are kept. The
            // result must match the rows in number and order, over however many sheets.
            std::vector<std::string> printed;
            for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::TextOut))
                if (op.X1 > CoordinateMargin && op.Text != list.Columns[1] &&
                    std::any_of(list.Rows.begin(), list.Rows.end(), [&](const CoordinateRow& row) { return row.Point == op.Text; }))
                    printed.push_back(op.Text);
            ASSERT_EQ(printed.size(), list.Rows.size());
            for (std::size_t i = 0; i < printed.size(); ++i)
                EXPECT_EQ(printed[i], list.Rows[i].Point);
        }
    }
}

TEST(CoordinateList, CoordinateTexts)
{
    // One decimal is kept. -0.04 rounds to zero and loses its sign, while -0.06 becomes -0.1, and
    // 9999.96 carries over into a fifth digit before the point.
    const std::pair<double, const char*> cases[] = {
        {0, "0.0"},       {-0.04, "0.0"},     {0.04, "0.0"},         {-0.06, "-0.1"},
        {12.34, "12.3"},  {12.36, "12.4"},    {-1234.56, "-1234.6"}, {9999.96, "10000.0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CoordinateText(value), text) << value;
}

TEST(CoordinateList, CsvHasAHeaderRowAndOneRowPerPoint)
{
    const DialDrawing drawing = StartUpDrawing();
    for (const Language language : {Language::English, Language::German}) {
        const CoordinateList list = BuildCoordinateList(drawing, language);
        const std::vector<std::string> lines = SplitCsvLines(CoordinateCsv(list));
        ASSERT_EQ(lines.size(), list.Rows.size() + 1);
        // The headings are translated, but the comma between fields and the decimal point are the
        // same in German.
        EXPECT_EQ(lines[0], language == Language::German ? "Linie,Punkt,x (mm),y (mm)" : "Line,Point,x (mm),y (mm)");
        for (std::size_t r = 0; r < list.Rows.size(); ++r) {
            const CoordinateRow& row = list.Rows[r];
            // The expected line is joined without quotes, which holds as long as no name or point
            // in this drawing contains a comma or a quote.
            EXPECT_EQ(lines[r + 1],
                      row.Line + "," + row.Point + "," + CoordinateText(row.X) + "," + CoordinateText(row.Y));
            // The numbers read back to the tenth of a millimetre.
            std::istringstream fields(lines[r + 1].substr(lines[r + 1].find(',', row.Line.size() + 1) + 1));
            // The stream starts behind the second comma. For a line named "Style point S", 13
            // characters long, the search begins at 14, past the comma after the name, and finds
            // the one after the point's text, leaving "x,y".
            double x = 0, y = 0;
            char comma = 0;
            fields >> x >> comma >> y;
            // Rounding to one decimal moves a value by at most 0.05; the 1e-9 allows for binary
            // fractions.
            EXPECT_NEAR(x, row.X, 0.05 + 1e-9);
            EXPECT_NEAR(y, row.Y, 0.05 + 1e-9);
        }
    }
}

TEST(CoordinateList, CsvQuotesFieldsWithCommasAndQuotes)
{
    CoordinateList list = SyntheticList(0);
    list.Columns[0] = "Line, name";
    // The comma forces quotes round the first field, and in the second the inner quotes are
    // doubled. The header follows the same rule, as "Line, name" shows.
    list.Rows.push_back({"Date line Mar 20, Sep 23", "at \"9:00\"", 1, 2});
    // -3.25 is exactly halfway between two tenths and must become -3.3, away from zero; rounding
    // halves to even would give -3.2. The ß has to reach the file as its two UTF-8 bytes.
    list.Rows.push_back({"plain", "Fußpunkt", -3.25, 0});
    const std::vector<std::string> lines = SplitCsvLines(CoordinateCsv(list));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "\"Line, name\",Point,x (mm),y (mm)");
    EXPECT_EQ(lines[1], "\"Date line Mar 20, Sep 23\",\"at \"\"9:00\"\"\",1.0,2.0");
    EXPECT_EQ(lines[2], "plain,Fu\xC3\x9Fpunkt,-3.3,0.0");
}

// Texts of one sheet by their text.
std::vector<CanvasOp> TextsOnPage(const RecordingCanvas& canvas, int page)
{
    std::vector<CanvasOp> texts;
    // Pages count from 0, and the texts keep the order in which they were drawn.
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::TextOut))
        if (op.Page == page)
            texts.push_back(op);
    return texts;
}

TEST(CoordinateList, PrintedOnOneSheetWithAlignedColumns)
{
    const CoordinateList list = BuildCoordinateList(StartUpDrawing(true), Language::English);
    RecordingCanvas canvas;
    PrintCoordinateList(canvas, list);
    ASSERT_EQ(canvas.OpsOf(CanvasOpKind::EndJob).size(), 1u);
    ASSERT_TRUE(canvas.OpsOf(CanvasOpKind::NewPage).empty()) << list.Rows.size() << " rows";

    const CanvasOp* title = canvas.FindText(list.Title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Height, CoordinateTitleHeight);
    // The tests take every character to be 0.6 of the text height wide and count code points, not
    // bytes, so that "–" or "°" counts once. Half that width added to the left edge must give the
    // middle of the page, with 1 unit for rounding to whole positions.
    EXPECT_NEAR(title->X1 + CodePointCount(list.Title) * 0.6 * title->Height / 2, canvas.PageWidth() / 2, 1);
    const CanvasOp* footer = canvas.FindText("Page 1 of 1");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->Y1, canvas.PageHeight() - CoordinateMargin);

    // Every note and row is printed, in order, inside the margins; numbers
    // share their column's right edge.
    const CanvasOp* heading = canvas.FindText("x (mm)");
    const CanvasOp* headingY = canvas.FindText("y (mm)");
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(headingY, nullptr);
    // The right edge of the heading is the right edge of its column. At a height of 30, for
    // example, the six characters of "x (mm)" would be 6 * 6 * 30 / 10 = 108 units wide.
    const int xRight = heading->X1 + CodePointCount("x (mm)") * 6 * heading->Height / 10;
    const int yRight = headingY->X1 + CodePointCount("y (mm)") * 6 * headingY->Height / 10;
    // Texts such as "start at S" occur in many rows. Taking only a match below the previous row
    // finds each row's own text and proves that the rows run downwards in order.
    int lastY = heading->Y1;
    for (const CoordinateRow& row : list.Rows) {
        const std::string x = CoordinateText(row.X), y = CoordinateText(row.Y);
        const auto texts = canvas.OpsOf(CanvasOpKind::TextOut);
        const auto point = std::find_if(texts.begin(), texts.end(), [&](const CanvasOp& op) {
            return op.Text == row.Point && op.Y1 > lastY;
        });
        ASSERT_NE(point, texts.end()) << row.Line << " " << row.Point;
        // Looks for a number at the height of the row's point text, so a number printed on another
        // line does not count.
        const auto at = [&](const std::string& text) {
            return std::find_if(texts.begin(), texts.end(),
                                [&](const CanvasOp& op) { return op.Text == text && op.Y1 == point->Y1; });
        };
        ASSERT_NE(at(x), texts.end());
        ASSERT_NE(at(y), texts.end());
        EXPECT_EQ(at(x)->X1 + CodePointCount(x) * 0.6 * at(x)->Height, xRight);
        EXPECT_EQ(at(y)->X1 + CodePointCount(y) * 0.6 * at(y)->Height, yRight);
        // The x value has to begin to the right of the point's text, or a long description would
        // run into the number.
        EXPECT_GT(at(x)->X1, point->X1 + CodePointCount(row.Point) * 0.6 * point->Height);
        lastY = point->Y1;
    }
    // A blank line between the last row and the sheet's number.
    EXPECT_LE(lastY + 2 * CoordinateTextHeight, footer->Y1);
    for (const CanvasOp& text : canvas.OpsOf(CanvasOpKind::TextOut)) {
        EXPECT_GE(text.X1, CoordinateMargin) << text.Text;
        EXPECT_LE(text.X1 + CodePointCount(text.Text) * 0.6 * text.Height, canvas.PageWidth() - CoordinateMargin + 1)
            << text.Text;
    }
    // A rule under the headings.
    ASSERT_EQ(canvas.OpsOf(CanvasOpKind::LineTo).size(), 1u);
    // The rule is level, lies below the headings' text and ends flush with the y column.
    const CanvasOp rule = canvas.OpsOf(CanvasOpKind::LineTo)[0];
    EXPECT_EQ(rule.Y1, rule.Y2);
    EXPECT_GT(rule.Y1, heading->Y1 + CoordinateTextHeight);
    EXPECT_EQ(rule.X2, yRight);
}

TEST(CoordinateList, LongListsRunOverSheetsWithTitleHeadingsAndNumbers)
{
    const CoordinateList list = SyntheticList(150);
    RecordingCanvas canvas(2100, 1480);  // A5 landscape's height: fewer rows per sheet
    PrintCoordinateList(canvas, list);
    // The first sheet has no NewPage of its own, hence the 1. At least four sheets are asked for
    // so that sheets with one both before and after them are tested as well.
    const int pages = static_cast<int>(canvas.OpsOf(CanvasOpKind::NewPage).size()) + 1;
    ASSERT_GE(pages, 4);
    std::vector<std::string> printedPoints;
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        const std::vector<CanvasOp> texts = TextsOnPage(canvas, page);
        const auto has = [&](const std::string& text) {
            return std::count_if(texts.begin(), texts.end(), [&](const CanvasOp& op) { return op.Text == text; });
        };
        EXPECT_EQ(has("Title"), 1);
        EXPECT_EQ(has("y (mm)"), 1);
        EXPECT_EQ(has("Page " + std::to_string(page + 1) + " of " + std::to_string(pages)), 1);
        // Title, headings and number are repeated on each sheet, but the notes are printed on the
        // first one only.
        EXPECT_EQ(has("First note"), page == 0 ? 1 : 0);
        bool firstRow = true;
        for (const CanvasOp& op : texts) {
            EXPECT_LE(op.Y1, canvas.PageHeight() - CoordinateMargin) << op.Text;
            // The capital P keeps the heading "Point" out, and the prefix is 6 characters long, so
            // the rest of the text is the row's index.
            if (op.Text.rfind("point ", 0) != 0)
                continue;
            printedPoints.push_back(op.Text);
            const int r = std::stoi(op.Text.substr(6));
            // A line's name stands beside its first point and atop each sheet.
            const bool named = std::any_of(texts.begin(), texts.end(), [&](const CanvasOp& name) {
                return name.Y1 == op.Y1 && name.Text == list.Rows[r].Line;
            });
            // Row 5, for instance, has no name beside it in the middle of a sheet, since 5 % 4 is
            // 1, but does get one if it opens a sheet.
            EXPECT_EQ(named, firstRow || r % 4 == 0) << op.Text;
            firstRow = false;
        }
    }
    // Taken over all sheets, no row may be lost or printed twice where one sheet ends and the next
    // begins.
    ASSERT_EQ(printedPoints.size(), list.Rows.size());
    for (std::size_t r = 0; r < list.Rows.size(); ++r)
        EXPECT_EQ(printedPoints[r], list.Rows[r].Point);
}

TEST(CoordinateList, LongNotesAreBrokenToFitThePage)
{
    CoordinateList list = SyntheticList(3);
    const std::string note = "Hour lines in zone time: longitude 9.59°, zone meridian -15.00° (without the equation "
                             "of time) and some more words to fill the line";
    list.Notes = {note};
    RecordingCanvas canvas(1000, 2970);
    PrintCoordinateList(canvas, list);
    const CanvasOp* heading = canvas.FindText("Point");
    ASSERT_NE(heading, nullptr);
    std::string joined;
    int lines = 0;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::TextOut)) {
        // Keeps what lies between the title, at the top margin, and the column headings, which
        // leaves just the pieces of the note.
        if (op.Y1 <= CoordinateMargin || op.Y1 >= heading->Y1)
            continue;
        EXPECT_LE(op.X1 + CodePointCount(op.Text) * 0.6 * op.Height, 1000 - CoordinateMargin) << op.Text;
        // Putting one blank between the pieces must restore the note exactly, so a break may fall
        // only at a blank and may drop nothing else.
        joined += (joined.empty() ? "" : " ") + op.Text;
        ++lines;
    }
    EXPECT_GE(lines, 3);
    EXPECT_EQ(joined, note);
}

} // namespace
