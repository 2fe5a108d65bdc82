// The drawing window's time and calendar choices as a user meets them: each
// redraws the dial and survives the language switch, the SVG carries the new
// curves, the print keeps its colours, joins over an overlap and places its
// legend, the correction table prints its sheet, and the language keys work
// with the drawing window in front.
#include "tests/gui/hour_lines/drawing_fixture.h"

#include "help/help_contexts.h"
#include "hour_angles/correction_table.h"
#include "printing/correction_card.h"
#include "sun/sun_year.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace drawing_test;

// Prints through the print dialog into a PDF on A4 with the given margins.
void PrintToPdf(const QString& pdf, double margin, int printable[2] = nullptr)
{
    // This only installs the runner; nothing prints until a later click calls it, so PrintToPdf
    // has to come before the click. The lambda copies its captures, but of printable it copies
    // just the pointer, so the caller's array must still exist when the print runs.
    SetPrinterDialogRunner([=](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
        if (printable) {
            // Read after size, orientation and margins are set, because the paint area follows
            // from all three: A4 with 10 mm margins leaves 190 by 277 mm.
            const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
            // Tenths of a millimetre, the unit TileSheet is given later. Rounding down keeps the
            // result from exceeding the real paint area.
            printable[0] = static_cast<int>(std::floor(area.width() * 10));
            printable[1] = static_cast<int>(std::floor(area.height() * 10));
        }
        return true;
    });
}

// A page of a PDF in colour at 254 dpi: a pixel is 0.1 mm.
QImage RenderColourPage(const QString& pdf, int page, const QString& stem)
{
    // 254 dots per inch are 10 per millimetre. With -singlefile the tool adds no page number to
    // the name, so the image is found at stem plus ".ppm".
    RunTool("pdftoppm", {"-r", "254", "-f", QString::number(page), "-l", QString::number(page), "-singlefile", pdf, stem});
    QImage image(stem + ".ppm");
    EXPECT_FALSE(image.isNull()) << "no image of page " << page;
    return image.convertToFormat(QImage::Format_RGB32);
}

bool HasText(const DialSheet& sheet, const QString& text) { return SheetTexts(sheet).contains(text); }

// Matches a case-sensitive part of a single legend line; a phrase that runs over two lines is not
// found.
bool LegendHas(const DialSheet& sheet, const QString& part)
{
    for (const LegendLine& line : sheet.Legend)
        if (line.Text.contains(part))
            return true;
    return false;
}

class DrawingCalendarTest : public DrawingWindowTest {};

// Each choice changes the drawing as it says, the legend names it, and a
// language switch keeps every choice while the texts change language.
TEST_F(DrawingCalendarTest, EachChoiceRedrawsAndSurvivesTheLanguageSwitch)
{
    DialDrawingWindow& window = OpenDrawing();
    EXPECT_FALSE(Choice("DrawAnalemma")->isEnabled()) << "apparent time has no figure-eights";
    // One step of the walk: Apply works the control as a user would, Check looks at the drawing
    // and the sheet that result.
    struct CalendarChoice {
        const char* What;
        std::function<void()> Apply;
        std::function<void(const DialDrawing&, const DialSheet&)> Check;
    };
    // The steps build on each other, so their order matters: nothing is reset in between. The year
    // step still expects August 15 from the own date, and the summer time set in the second step
    // still shows in the legend of the third.
    const CalendarChoice choices[] = {
        {"zone time",
         [&] { Choice("DrawTimeMode")->setCurrentIndex(2); },
         [&](const DialDrawing& d, const DialSheet& sheet) {
             EXPECT_EQ(d.Calendar.Time, DrawingTime::Zone);
             // In zone time the figure-eights take the place of the straight hour lines, so one
             // list empties as the other fills.
             EXPECT_TRUE(d.HourLines.empty());
             // An ASSERT inside a lambda leaves just that lambda; the loop below goes on with the
             // next choice.
             ASSERT_FALSE(d.Analemmas.empty());
             EXPECT_FALSE(d.Analemmas[0].DecemberToJune.empty() && d.Analemmas[0].JuneToDecember.empty());
             EXPECT_TRUE(Choice("DrawAnalemma")->isEnabled());
             EXPECT_FALSE(Button("DrawEotCard")->isEnabled());
             EXPECT_TRUE(LegendHas(sheet, "Hour lines in zone time: longitude -9.59°, zone meridian -15.00°"));
             EXPECT_TRUE(LegendHas(sheet, "solid from the December to the June solstice, dashed"));
         }},
        {"summer time",
         [&] { CheckBox("DrawSummerTime")->setChecked(true); },
         [&](const DialDrawing& d, const DialSheet& sheet) {
             EXPECT_TRUE(d.Calendar.SummerTime);
             // Both numbers on the whole figure-eight of noon.
             EXPECT_TRUE(HasText(sheet, "12:00"));
             EXPECT_TRUE(HasText(sheet, "13:00"));
             EXPECT_TRUE(LegendHas(sheet, "summer time (one hour later) at its summer end"));
         }},
        {"half of the figure-eights",
         [&] { Choice("DrawAnalemma")->setCurrentIndex(2); },
         [&](const DialDrawing& d, const DialSheet& sheet) {
             for (const DrawnAnalemma& a : d.Analemmas)
                 EXPECT_TRUE(a.DecemberToJune.empty());
             EXPECT_TRUE(LegendHas(sheet, "only the half from the June to the December solstice"));
             // The legend words this differently from the step before: with the winter-to-summer
             // half gone there is no pair of numbers to tell apart, so "at its summer end" is no
             // longer what is looked for.
             EXPECT_TRUE(LegendHas(sheet, "Hour numbers in summer time"));
         }},
        {"zodiac",
         [&] { Choice("DrawDateLines")->setCurrentIndex(1); },
         [&](const DialDrawing& d, const DialSheet& sheet) {
             // Twelve sign entries give seven lines, because signs with the same solar declination
             // share one: five pairs, such as Aries and Libra, and the two solstices on their own.
             EXPECT_EQ(d.DateLines.size(), 7u);
             // The line of Aries and Libra is the equinox line, so the separate one must be empty
             // or it would be drawn twice.
             EXPECT_TRUE(d.Equinox.Pieces.empty());
             EXPECT_TRUE(HasText(sheet, "Aries and Libra"));
             EXPECT_TRUE(LegendHas(sheet, "the sun entering the signs of the zodiac"));
         }},
        {"own date",
         [&] {
             CheckBox("DrawCustomDateOn")->setChecked(true);
             EnterDay(window, "Aug 15");
         },
         [&](const DialDrawing& d, const DialSheet& sheet) {
             ASSERT_FALSE(d.DateLines.empty());
             // The own date comes after the seven zodiac lines, which is why back() finds it.
             EXPECT_EQ(d.DateLines.back().Kind, DateLineKind::Custom);
             EXPECT_EQ(d.DateLines.back().Month, 8);
             EXPECT_EQ(d.DateLines.back().Day, 15);
             EXPECT_TRUE(HasText(sheet, "Aug 15"));
         }},
        {"Italian hours",
         [&] { Choice("DrawOldHours")->setCurrentIndex(1); },
         [&](const DialDrawing& d, const DialSheet& sheet) {
             ASSERT_FALSE(d.OldHours.empty());
             EXPECT_EQ(d.OldHours[0].Count, OldHourCount::Italian);
             // The number is taken from the drawing, so the test does not depend on which Italian
             // hours happen to fall on this dial.
             EXPECT_TRUE(HasText(sheet, QString::number(d.OldHours[0].Number)));
             EXPECT_TRUE(LegendHas(sheet, "Italian hours (since sunset, the sun's centre on the geometric horizon)"));
         }},
        {"year",
         [&] { Find<QDoubleSpinBox>("DrawYear")->setValue(2031); },
         [&](const DialDrawing& d, const DialSheet& sheet) {
             EXPECT_EQ(d.Calendar.Year, 2031);
             EXPECT_TRUE(LegendHas(sheet, "equation of time of 2031"));
             // A new year must leave the day and month alone. The field spells the month out,
             // while the label on the sheet has the short "Aug 15".
             EXPECT_EQ(Field("DrawCustomDate")->text(), "August 15");
         }},
        {"month starts",
         [&] { Choice("DrawDateLines")->setCurrentIndex(2); },
         [&](const DialDrawing& d, const DialSheet& sheet) {
             // Twelve month starts and the own date, still switched on from the earlier step: 12 +
             // 1 = 13. The own date stands last, so the first entry is a month start.
             EXPECT_EQ(d.DateLines.size(), 13u);
             EXPECT_EQ(d.DateLines[0].Kind, DateLineKind::MonthStart);
             EXPECT_TRUE(LegendHas(sheet, "the first day of each month in 2031"));
         }},
    };
    for (const CalendarChoice& choice : choices) {
        SCOPED_TRACE(choice.What);
        choice.Apply();
        // Lets any redraw that waits in the event queue happen before the window is compared.
        QApplication::processEvents();
        // The window's drawing is the one its options give.
        const DialDrawing fresh = BuildDialDrawing(form->Session().HourLineDial(), window.Options());
        EXPECT_EQ(fresh.Analemmas.size(), window.Drawing().Analemmas.size());
        EXPECT_EQ(fresh.DateLines.size(), window.Drawing().DateLines.size());
        choice.Check(window.Drawing(), window.Sheet());
    }

    // A copy, taken before the switch; a reference would follow the window's options and compare
    // them with themselves.
    const CalendarChoices before = window.Options().Calendar;
    const std::size_t analemmas = window.Drawing().Analemmas.size();
    Action("GErman1")->trigger();
    const CalendarChoices& after = window.Options().Calendar;
    EXPECT_EQ(after.Time, before.Time);
    EXPECT_EQ(after.Analemma, before.Analemma);
    EXPECT_EQ(after.SummerTime, before.SummerTime);
    EXPECT_EQ(after.DateLines, before.DateLines);
    // Fixed numbers tie the result to the day entered above, not just to the state before the
    // switch.
    EXPECT_EQ(after.CustomMonth, 8);
    EXPECT_EQ(after.CustomDay, 15);
    EXPECT_EQ(after.OldHours, before.OldHours);
    EXPECT_EQ(after.Year, 2031);
    EXPECT_EQ(window.Drawing().Analemmas.size(), analemmas);
    EXPECT_EQ(Choice("DrawTimeMode")->currentText(), "Zonenzeit des Ortes");
    EXPECT_EQ(Choice("DrawDateLines")->currentText(), QString::fromUtf8("Monatsanfänge"));
    EXPECT_EQ(Choice("DrawOldHours")->currentText(), "italische (seit Sonnenuntergang)");
    // German labels put the day first. The own date and the month start of March 1 are both
    // checked, since each kind of line has to change its text.
    EXPECT_TRUE(HasText(window.Sheet(), "15.8."));
    EXPECT_TRUE(HasText(window.Sheet(), "1.3."));
    EXPECT_TRUE(LegendHas(window.Sheet(), "Stundenlinien in Zonenzeit"));
    EXPECT_TRUE(Choice("DrawTimeMode")->toolTip().contains("Zeitgleichung"));
    Action("English1")->trigger();
    EXPECT_EQ(Choice("DrawTimeMode")->currentText(), "zone time of the place");
    EXPECT_TRUE(Choice("DrawTimeMode")->toolTip().contains("equation of time"));
}

// February 29 exists in leap years only; in a common year the field and
// the line both move to the 28th.
TEST_F(DrawingCalendarTest, OwnDateFollowsTheYear)
{
    DialDrawingWindow& window = OpenDrawing();
    // The leap year has to be in place before the day is entered, since February 29 does not exist
    // in every year.
    Find<QDoubleSpinBox>("DrawYear")->setValue(2028);
    CheckBox("DrawCustomDateOn")->setChecked(true);
    EnterDay(window, "29.2.");
    ASSERT_FALSE(window.Drawing().DateLines.empty());
    EXPECT_EQ(window.Drawing().DateLines.back().Day, 29);
    EXPECT_TRUE(HasText(window.Sheet(), "Feb 29"));
    // Only the year changes here; the day is not entered again, so the field, the line and its
    // label must all follow by themselves.
    Find<QDoubleSpinBox>("DrawYear")->setValue(2027);
    EXPECT_EQ(Field("DrawCustomDate")->text(), "February 28");
    ASSERT_FALSE(window.Drawing().DateLines.empty());
    EXPECT_EQ(window.Drawing().DateLines.back().Kind, DateLineKind::Custom);
    EXPECT_EQ(window.Drawing().DateLines.back().Day, 28);
    EXPECT_TRUE(HasText(window.Sheet(), "Feb 28"));
}

TEST_F(DrawingCalendarTest, SummerTimeNumbersOfStraightLines)
{
    DialDrawingWindow& window = OpenDrawing();
    // Finds the label by its pen, not by its text, since the text is what changes. Gives the last
    // text in the noon pen, or an empty string if there is none.
    const auto noonLabel = [&] {
        QString label;
        for (const SheetText& text : window.Sheet().Texts)
            if (text.Pen == SheetPen::Noon)
                label = text.Text;
        return label;
    };
    ASSERT_EQ(noonLabel(), "12:00");
    CheckBox("DrawSummerTime")->setChecked(true);
    // The noon line stays the red line of 12:00 apparent time, numbered 13.
    EXPECT_EQ(noonLabel(), "13:00");
    // Every number moves up by one hour, so "12:00" is still on the sheet but now belongs to the
    // neighbouring line.
    EXPECT_TRUE(HasText(window.Sheet(), "12:00")) << "the line of 11:00";
    EXPECT_TRUE(LegendHas(window.Sheet(), "Hour numbers in summer time (one hour later)"));
}

// The SVG carries every new kind of curve in its own colour, at the
// coordinates of the sheet, in millimetres.
TEST_F(DrawingCalendarTest, ExportedSvgCarriesTheCurves)
{
    DialDrawingWindow& window = OpenDrawing();
    // This mode draws figure-eights too, which the four analemma pens in the list below need.
    Choice("DrawTimeMode")->setCurrentIndex(1);
    Choice("DrawDateLines")->setCurrentIndex(1);
    CheckBox("DrawCustomDateOn")->setChecked(true);
    Choice("DrawOldHours")->setCurrentIndex(2);
    const QString svg = Path("calendar.svg");
    // Answers the file dialog with a fixed path. It captures svg by reference, so the string has
    // to live until the click below.
    SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return svg; });
    Button("DrawSaveSvg")->click();
    EXPECT_TRUE(messages.empty());

    // The polylines of the file by the colour of their group.
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // The stack holds the stroke colour of each open group. The empty entry at the bottom keeps
    // back() valid outside any group.
    std::vector<QString> strokes{QString()};
    std::multimap<QString, QPointF> starts;  // colour -> first point
    while (!xml.atEnd()) {
        xml.readNext();
        // Each group start pushes exactly one entry, so each group end can pop one.
        if (xml.isEndElement() && xml.name() == QStringLiteral("g"))
            strokes.pop_back();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QStringLiteral("g")) {
            const QString stroke = xml.attributes().value("stroke").toString();
            // A group without a colour of its own inherits that of the group around it, as SVG
            // does.
            strokes.push_back(stroke.isEmpty() ? strokes.back() : stroke);
        } else if (xml.name() == QStringLiteral("polyline")) {
            // Takes the first pair of the list: "12.5,3 14,5" gives "12.5,3", and from that the
            // point (12.5, 3). Skipping empty sections copes with leading spaces.
            const QString first = xml.attributes().value("points").toString().section(' ', 0, 0, QString::SectionSkipEmpty);
            starts.insert({strokes.back().toLower(), QPointF(first.section(',', 0, 0).toDouble(), first.section(',', 1, 1).toDouble())});
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    const SheetPen kinds[] = {SheetPen::AnalemmaDecemberToJune, SheetPen::AnalemmaJuneToDecember,
                              SheetPen::NoonAnalemmaDecemberToJune, SheetPen::NoonAnalemmaJuneToDecember,
                              SheetPen::ZodiacLine, SheetPen::CustomDateLine, SheetPen::BabylonianHour};
    for (SheetPen kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        int inSheet = 0, inFile = 0;
        const QString colour = StyleOf(kind).Colour.name().toLower();
        for (const SheetStroke& stroke : window.Sheet().Strokes) {
            if (stroke.Pen != kind)
                continue;
            ++inSheet;
            const auto [from, to] = starts.equal_range(colour);
            // A stroke counts as found when some polyline of its colour starts within 0.01 mm of
            // its first point; the break counts it once, however many start there.
            for (auto it = from; it != to; ++it)
                if (std::hypot(it->second.x() - stroke.Points[0].x(), it->second.y() - stroke.Points[0].y()) < 0.01) {
                    ++inFile;
                    break;
                }
        }
        // Without this a pen that drew nothing would pass the comparison below as 0 equals 0.
        EXPECT_GT(inSheet, 0);
        EXPECT_EQ(inFile, inSheet);
    }
}

// The print keeps the screen's colours: the red noon line and the blue date
// lines come out in colour, the rest of the lines black.
TEST_F(DrawingCalendarTest, PrintKeepsItsColours)
{
    DialDrawingWindow& window = OpenDrawing();
    DrawingOptions options = window.Options();
    // The face of 160 by 200 mm fits the 190 by 277 mm that 10 mm margins leave on A4.
    options.FaceWidth = 160;
    options.FaceHeight = 200;
    window.SetOptions(options);
    const QString pdf = Path("colour.pdf");
    PrintToPdf(pdf, 10);
    Button("DrawPrint")->click();
    ASSERT_GE(ReadPdfInfo(pdf).Pages, 1);
    const QImage page = RenderColourPage(pdf, 1, Path("colour"));
    int red = 0, blue = 0, black = 0;
    // Every second pixel each way: a sample stands for 0.2 by 0.2 mm, so 200 red samples are about
    // 8 square millimetres of ink.
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); x += 2) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 130 && c.green() < 80 && c.blue() < 80;
            // Green is left open here, so blues with a share of green count as well.
            blue += c.blue() > 130 && c.red() < 80;
            black += c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_GT(red, 200);
    EXPECT_GT(blue, 100);
    EXPECT_GT(black, 1000);
}

// With an overlap the neighbouring sheets print the same strip of the
// drawing, alignment crosses included.
TEST_F(DrawingCalendarTest, OverlappingSheetsShareTheirStripWithAlignmentCrosses)
{
    DialDrawingWindow& window = OpenDrawing();
    DrawingOptions options = window.Options();
    // Two sheets wide with the hour numbers beyond the face's edges.
    options.FaceWidth = 270;
    options.FaceHeight = 200;
    window.SetOptions(options);
    Find<QDoubleSpinBox>("DrawOverlap")->setValue(10);
    const double margin = 10;
    const QString pdf = Path("overlap.pdf");
    int printable[2] = {0, 0};
    PrintToPdf(pdf, margin, printable);
    Button("DrawPrint")->click();
    ASSERT_TRUE(messages.empty());

    // Repeats the tiling from the paint area the runner stored, so it must come after the click;
    // before it both numbers are still 0.
    const SheetTiling t = TileSheet(BuildDialSheet(window.Drawing(), false), printable[0], printable[1], 10);
    ASSERT_EQ(t.Columns, 2);
    EXPECT_EQ(t.Overlap, 10);
    EXPECT_EQ(ReadPdfInfo(pdf).Pages, t.Sheets());
    const QImage first = RenderPage(pdf, 1, Path("first")), second = RenderPage(pdf, 2, Path("second"));
    // Pixels of a point of the dial sheet on the page of tile (0, column).
    const auto pixel = [&](QPointF onSheet, int column) {
        const QRectF tile = t.Tile(0, column);
        return QPoint(static_cast<int>(std::lround(margin * 10 + t.Left + (onSheet.x() - tile.left()) * 10)),
                      static_cast<int>(std::lround(margin * 10 + t.Top + (onSheet.y() - tile.top()) * 10)));
    };
    // The strip starts where the second tile begins and is as wide as the overlap; Height is in
    // tenths, hence the division.
    const QRectF strip(t.Tile(0, 1).left(), t.Tile(0, 0).top(), t.Overlap, t.Height / 10.0);
    int same = 0, inked = 0;
    // Steps of 0.3 mm, kept a little inside the strip so that rounding at its edges cannot reach
    // beyond it.
    for (double y = strip.top() + 1; y < strip.bottom() - 1; y += 0.3)
        for (double x = strip.left() + 0.5; x < strip.right() - 0.5; x += 0.3) {
            const QPoint a = pixel({x, y}, 0), b = pixel({x, y}, 1);
            const bool darkA = Dark(first, a.x(), a.y()), darkB = Dark(second, b.x(), b.y());
            inked += darkA;
            same += darkA && darkB;
        }
    EXPECT_GT(inked, 200);
    // A tenth may differ, because a point can round to neighbouring pixels on the two pages and
    // thin lines then miss.
    EXPECT_GT(same, 0.9 * inked);
    // The crosses at the strip's middle, a quarter and three quarters down.
    for (double f : {0.25, 0.75}) {
        const QPointF cross(strip.center().x(), strip.top() + f * strip.height());
        for (int column : {0, 1}) {
            const QPoint p = pixel(cross, column);
            const QImage& image = column == 0 ? first : second;
            // Both arms, 3 mm each way, in bands a little wider than the line.
            int dark = 0;
            // Looks 2.5 mm along each arm, just short of its end, in bands of 7 pixels. Lines two
            // pixels wide give roughly 200 dark samples for both arms and about half that for one,
            // so a missing arm fails.
            for (int d = -25; d <= 25; ++d)
                for (int e = -3; e <= 3; ++e)
                    dark += Dark(image, p.x() + d, p.y() + e) + Dark(image, p.x() + e, p.y() + d);
            EXPECT_GT(dark, 150) << f << " " << column;
        }
    }
}

// The correction table for the dial as drawn: a sheet with every fifth day
// and its correction, in both languages; none for figure-eights.
TEST_F(DrawingCalendarTest, CorrectionTablePrintsItsSheet)
{
    DialDrawingWindow& window = OpenDrawing();
    ASSERT_TRUE(Button("DrawEotCard")->isEnabled());
    const SunYear sun(Find<QDoubleSpinBox>("DrawYear")->value());
    // The expected values come from the same dial and year as the window's, so the test holds no
    // correction figures of its own.
    const std::vector<ClockCorrection> table = CorrectionTable(window.Drawing().Dial, sun);
    struct Language {
        QAction* Item;
        const char* Title;
        QString November2;
    };
    for (const Language& language : {Language{Action("English1"), "Correction", "Nov 2"},
                                     Language{Action("GErman1"), "Zeitkorrektur", "2.11."}}) {
        language.Item->trigger();
        SCOPED_TRACE(language.Title);
        const QString pdf = Path(QString(language.Title) + ".pdf");
        // Set again on each pass, as the runner holds a copy of the path and each language prints
        // to its own file.
        PrintToPdf(pdf, 15);
        Button("DrawEotCard")->click();
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(ReadPdfInfo(pdf).Pages, 1);
        // The -layout option keeps a date and its value side by side on one line; "-" sends the
        // text to standard output.
        const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(text.contains(language.Title));
        EXPECT_TRUE(text.contains(QString::number(Find<QDoubleSpinBox>("DrawYear")->value())));
        // The row of November 2 with its value, as the table computes it.
        const ClockCorrection& november2 = table[61];
        ASSERT_EQ(november2.Month, 11);
        ASSERT_EQ(november2.Day, 2);
        const QString value = QString::fromStdString(CorrectionValueText(november2.Minutes));
        // Both parts are escaped because the dots of "2.11." would otherwise match any character;
        // the gap between the columns may be of any width.
        EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(language.November2) + "\\s+" +
                                       QRegularExpression::escape(value))
                        .match(text)
                        .hasMatch())
            << value.toStdString();
        int rows = 0;
        // Counts occurrences, not lines, since several entries can stand side by side on one line
        // of text. A year of 365 days in steps of five gives 73.
        for (const QString& line : text.split('\n'))
            rows += line.count(" min ");
        EXPECT_EQ(rows, 73);
    }
    Action("English1")->trigger();

    Choice("DrawTimeMode")->setCurrentIndex(1);
    EXPECT_FALSE(Button("DrawEotCard")->isEnabled());
    bool asked = false;
    // The assignment is also the return value: it records the call and accepts the dialog.
    SetPrinterDialogRunner([&](QWidget*, QPrinter&) { return asked = true; });
    // Calls the handler directly, because click() does nothing on a disabled button; the handler
    // itself has to refuse before it asks for a printer.
    window.EotCardClick();
    EXPECT_FALSE(asked);
}

TEST_F(DrawingCalendarTest, LegendSaysLeftAndDownInsteadOfNegativeNumbers)
{
    // The declination is entered before the window opens; it is what puts S to the left of F, as
    // the assert below confirms.
    Enter(Field("EdDekl"), 35);
    DialDrawingWindow& window = OpenDrawing();
    const Point2 s = window.Drawing().Gnomon.StylePoint;
    ASSERT_LT(s.X, 0);
    // The sign becomes a word: an X of -12.34 must read "12.3 mm to the left".
    const QString english = QString("S from F: %1 mm to the left, %2 mm up").arg(-s.X, 0, 'f', 1).arg(s.Y, 0, 'f', 1);
    EXPECT_TRUE(LegendHas(window.Sheet(), english)) << english.toStdString();
    Action("GErman1")->trigger();
    const QString german = QString("S von F aus: %1 mm nach links, %2 mm nach oben").arg(-s.X, 0, 'f', 1).arg(s.Y, 0, 'f', 1);
    EXPECT_TRUE(LegendHas(window.Sheet(), german)) << german.toStdString();
    // Neither may the signed form, such as "-12.3", be left in any line of the legend.
    for (const LegendLine& line : window.Sheet().Legend)
        EXPECT_FALSE(line.Text.contains("-" + QString::number(-s.X, 'f', 1)));

    // A horizontal dial in the north has S south of F: down the face.
    Action("English1")->trigger();
    // The drawing window stays open and is not touched; the new calculation in the main window
    // must reach its drawing.
    ChooseType(0);
    Button("BitBtnCalc")->click();
    const Point2 level = window.Drawing().Gnomon.StylePoint;
    ASSERT_LT(level.Y, 0);
    // The text to match starts after the first number, so just the distance down is compared.
    EXPECT_TRUE(LegendHas(window.Sheet(), QString("mm to the right, %1 mm down").arg(-level.Y, 0, 'f', 1)));
}

// Ctrl+D and Ctrl+E switch the language with the drawing window in front,
// also while a field of it has the focus, and leave the field as it was.
TEST_F(DrawingCalendarTest, LanguageKeysWorkWithTheDrawingWindowInFront)
{
    DialDrawingWindow& window = OpenDrawing();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    QDoubleSpinBox* width = Find<QDoubleSpinBox>("DrawWidth");
    // A focused spin box gets the keys first, so this is the case in which a shortcut could be
    // swallowed or end up as text.
    width->setFocus();
    QApplication::processEvents();
    // Shortcuts depend on the active window, so without this the key presses below would prove
    // nothing.
    ASSERT_EQ(QApplication::activeWindow(), &window);
    const QString field = width->text();

    QTest::keyClick(width, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(CurrentLanguage(), Language::German);
    EXPECT_EQ(Button("DrawPrint")->text(), "Drucken 1:1...");
    // Compared as text, so a changed number format would fail as well as a changed value.
    EXPECT_EQ(width->text(), field);
    QTest::keyClick(width, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(Button("DrawPrint")->text(), "Print 1:1...");
    EXPECT_EQ(width->text(), field);

    // And still in the main window.
    QApplication::setActiveWindow(form.get());
    form->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(CurrentLanguage(), Language::German);
    // Ends in English, the language the test switched to last in the drawing window too.
    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(CurrentLanguage(), Language::English);
}

TEST_F(DrawingCalendarTest, WindowHasTheDrawingsHelpContext)
{
    DialDrawingWindow& window = OpenDrawing();
    // A property that was never set reads as 0 and so fails here.
    EXPECT_EQ(window.property("HelpContext").toInt(), IDH_DRAWING);
    // Pins the number itself, so that renumbering the help contexts does not pass unnoticed.
    EXPECT_EQ(IDH_DRAWING, 13);
}

} // namespace
