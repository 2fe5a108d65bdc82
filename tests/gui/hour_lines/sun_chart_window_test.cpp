// The chart of the sun on the face through the year as the window draws
// it: its shaded columns read back in the chart's own axes against the
// core's spans, against the periods the hour-line page reports, and at the
// solstices and equinoxes against the independent sun of face_model.h.
#include "tests/gui/hour_lines/drawing_fixture.h"

#include "gui/hour_lines/sheet_style.h"
#include "gui/hour_lines/sun_chart_window.h"
#include "hour_angles/sun_chart.h"
#include "tests/hour_angles/face_model.h"

#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

using namespace drawing_test;

constexpr double Minute = 1.0 / 60;

struct ChartPlane {
    const char* Name;
    int Type;
    double Latitude, Declination, Inclination, Longitude;
};

const ChartPlane Planes[] = {
    {"south_east_wall", 1, 47.25, -26, 90, -11.4},
    {"north_east_wall", 1, 47.25, -135, 90, -11.4},
    {"horizontal", 0, 47.25, 0, 0, -11.4},
    {"southern_north_wall", 1, -33.9, 165, 90, -151.2},
};

// A day's shaded spans as drawn: the columns of one pen read back in hours.
struct DrawnSpan {
    double From, To;
};

class SunChartWindowTest : public DrawingWindowTest {
protected:
    SunChartWindow& OpenChart(const ChartPlane& p)
    {
        const std::pair<const char*, double> fields[] = {
            {"EdLat", p.Latitude}, {"EdLong", p.Longitude}, {"EdDekl", p.Declination}, {"EdInkl", p.Inclination}};
        for (const auto& [name, value] : fields)
            Enter(Field(name), value);
        ChooseType(p.Type);
        DialDrawingWindow& window = OpenDrawing();
        DrawingOptions options = window.Options();
        options.FaceWidth = 600;
        options.FaceHeight = 450;
        options.Calendar.Year = 2026;
        window.SetOptions(options);
        Button("DrawSunChart")->click();
        return *Find<SunChartWindow>("SunChartWindow");
    }

    // Day of the year -> its spans, from the strokes of `pen` in the
    // chart's coordinates: a column ChartDayWidth wide per day from the
    // plot's left edge, the hours linear from the bottom up.
    static std::map<int, std::vector<DrawnSpan>> Columns(const SunChartSheet& chart, SheetPen pen)
    {
        std::map<int, std::vector<DrawnSpan>> days;
        const QRectF& plot = chart.Plot;
        const double perHour = plot.height() / (chart.LastHour - chart.FirstHour);
        for (const SheetStroke& s : chart.Sheet.Strokes) {
            if (s.Pen != pen)
                continue;
            EXPECT_EQ(s.Points.size(), 2u);
            EXPECT_DOUBLE_EQ(s.Points[0].x(), s.Points[1].x());
            const int day = static_cast<int>(std::floor((s.Points[0].x() - plot.left()) / ChartDayWidth)) + 1;
            double from = chart.FirstHour + (plot.bottom() - s.Points[0].y()) / perHour;
            double to = chart.FirstHour + (plot.bottom() - s.Points[1].y()) / perHour;
            days[day].push_back({std::min(from, to), std::max(from, to)});
        }
        for (auto& [day, spans] : days)
            std::sort(spans.begin(), spans.end(), [](const DrawnSpan& a, const DrawnSpan& b) { return a.From < b.From; });
        return days;
    }
};

// Every column as drawn is the core's span of that day, for the sun on the
// face and for the nodus's shadow on it, and the chart's plot holds them.
TEST_F(SunChartWindowTest, ShadedColumnsAreTheDaysSpans)
{
    for (const ChartPlane& p : Planes) {
        SCOPED_TRACE(p.Name);
        SunChartWindow& window = OpenChart(p);
        const SunChartSheet& chart = window.Chart();
        const SunChart core = BuildSunChart(DrawingWindow()->Drawing());
        ASSERT_EQ(chart.DayCount, 365);
        const auto sun = Columns(chart, SheetPen::ChartSun);
        const auto nodus = Columns(chart, SheetPen::ChartNodus);
        int compared = 0;
        for (const SunChartDay& day : core.Days) {
            const auto check = [&](const std::map<int, std::vector<DrawnSpan>>& drawn,
                                   const std::vector<DialTimeSpan>& spans) {
                const auto found = drawn.find(day.DayOfYear);
                const std::size_t count = found == drawn.end() ? 0 : found->second.size();
                ASSERT_EQ(count, spans.size()) << "day " << day.DayOfYear;
                for (std::size_t i = 0; i < spans.size(); ++i) {
                    EXPECT_NEAR(found->second[i].From, spans[i].From, 1e-6);
                    EXPECT_NEAR(found->second[i].To, spans[i].To, 1e-6);
                    EXPECT_GE(found->second[i].From, chart.FirstHour);
                    EXPECT_LE(found->second[i].To, chart.LastHour);
                    ++compared;
                }
            };
            check(sun, day.SunOnFace);
            check(nodus, day.NodusOnFace);
        }
        EXPECT_GT(compared, 300);
        window.close();
        DrawingWindow()->close();
    }
}

// The shaded area over the year spans the periods of sun on the face that
// the hour-line page reports (to its minute), and on the solstices and
// equinoxes each drawn edge is where the independent sun's light turns.
TEST_F(SunChartWindowTest, EdgesAgreeWithTheHourLinePageAndTheIndependentSun)
{
    for (const ChartPlane& p : Planes) {
        SCOPED_TRACE(p.Name);
        SunChartWindow& window = OpenChart(p);
        const auto sun = Columns(window.Chart(), SheetPen::ChartSun);

        // The page: "hh:mm - hh:mm" or two such periods.
        const QString page = Label("Lvon")->text();
        std::vector<double> pageEdges;
        for (const QRegularExpressionMatch& m : QRegularExpression(R"((\d+):(\d\d))").globalMatch(page))
            pageEdges.push_back(m.captured(1).toInt() + m.captured(2).toInt() * Minute);
        ASSERT_FALSE(pageEdges.empty()) << page.toStdString();
        double first = 24, last = 0;
        for (const auto& [day, spans] : sun)
            for (const DrawnSpan& s : spans) {
                first = std::min(first, s.From);
                last = std::max(last, s.To);
            }
        EXPECT_NEAR(first, pageEdges.front(), 1.5 * Minute) << page.toStdString();
        EXPECT_NEAR(last, pageEdges.back(), 1.5 * Minute) << page.toStdString();

        const DialParameters& dial = DrawingWindow()->Drawing().Dial;
        const face_model::Face face = face_model::FaceOf(dial, 100);
        const auto light = [&](double utc) {
            const sky::Vec s = face_model::SunAt(utc, dial.Latitude, dial.Longitude);
            return std::min(s.u, sky::Dot(s, face.Normal));
        };
        const auto apparentHours = [&](double utc) {
            const double whole = std::floor(utc - 0.5) + 0.5;
            const SunInSky sky = SunSeenFrom(SunAt(MomentFromUtc(whole, utc - whole)), dial.Latitude, dial.Longitude);
            const double h = 12 + sky.HourAngle / 15;
            return h - 24 * std::floor(h / 24);
        };
        int compared = 0;
        for (const auto& [month, day] : {std::pair{3, 20}, {6, 21}, {9, 23}, {12, 21}}) {
            const int dayOfYear = QDate(2026, month, day).dayOfYear();
            // The model's turns over the apparent day, from its local midnight.
            const double start = *UtcJulianDate({2026, month, day}, {0, 0, 0}) + dial.Longitude / 15 / 24;
            std::vector<double> turns;
            const double step = 1.0 / 1440;
            for (double t = start + step; t < start + 1; t += step)
                if ((light(t - step) > 0) != (light(t) > 0)) {
                    double lo = t - step, hi = t;
                    for (int i = 0; i < 30; ++i)
                        (((light((lo + hi) / 2) > 0) == (light(lo) > 0)) ? lo : hi) = (lo + hi) / 2;
                    turns.push_back(apparentHours(lo));
                }
            const auto found = sun.find(dayOfYear);
            std::vector<double> edges;
            if (found != sun.end())
                for (const DrawnSpan& s : found->second) {
                    if (s.From > 1e-9)
                        edges.push_back(s.From);
                    if (s.To < 24 - 1e-9)
                        edges.push_back(s.To);
                }
            ASSERT_EQ(edges.size(), turns.size()) << month << "-" << day;
            std::sort(turns.begin(), turns.end());
            std::sort(edges.begin(), edges.end());
            for (std::size_t i = 0; i < edges.size(); ++i) {
                EXPECT_NEAR(edges[i], turns[i], 3.0 / 3600) << month << "-" << day;
                ++compared;
            }
        }
        EXPECT_GE(compared, 4);
        window.close();
        DrawingWindow()->close();
    }
}

// A north-east wall gets the sun only in the mornings: for hours in summer,
// and in winter only for the hour after sunrise, while the sun rising in the
// south-east grazes the wall.
TEST_F(SunChartWindowTest, NorthEastWallIsLitOnlyOnMorningsAndLongestInSummer)
{
    SunChartWindow& window = OpenChart(Planes[1]);
    const auto sun = Columns(window.Chart(), SheetPen::ChartSun);
    const auto hours = [&](int day) {
        double sum = 0;
        if (sun.count(day))
            for (const DrawnSpan& s : sun.at(day))
                sum += s.To - s.From;
        return sum;
    };
    EXPECT_GT(hours(172), 4);
    for (int day : {1, 30, 330, 355})
        EXPECT_LT(hours(day), hours(172) / 4) << day;
    for (const auto& [day, spans] : sun)
        for (const DrawnSpan& s : spans)
            EXPECT_LT(s.To, 12.0) << day;
}

TEST_F(SunChartWindowTest, SavedAsPdfAndSvgAndInBothLanguages)
{
    SunChartWindow& window = OpenChart(Planes[0]);
    EXPECT_TRUE(window.windowTitle().startsWith("Sun on the face through the year"));
    SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString& filter) {
        return Path(filter.contains("svg", Qt::CaseInsensitive) ? "chart.svg" : "chart.pdf");
    });
    window.SavePdfClick();
    window.SaveSvgClick();
    const PdfInfo info = ReadPdfInfo(Path("chart.pdf"));
    EXPECT_EQ(info.Pages, 1);
    EXPECT_NEAR(info.Width, window.Chart().Sheet.Size.width(), 0.5);
    EXPECT_NEAR(info.Height, window.Chart().Sheet.Size.height(), 0.5);
    const QString words = RunTool("pdftotext", {Path("chart.pdf"), "-"});
    EXPECT_TRUE(words.contains("Day of the year"));
    EXPECT_TRUE(words.contains("Jun 21"));
    EXPECT_TRUE(QFileInfo(Path("chart.svg")).size() > 0);

    Action("GErman1")->trigger();
    EXPECT_TRUE(window.windowTitle().startsWith("Sonne auf der Fläche im Jahr"));
    EXPECT_TRUE(SheetTexts(window.Chart().Sheet).contains("Tag des Jahres"));
    EXPECT_TRUE(SheetTexts(window.Chart().Sheet).contains("21.6."));
}

} // namespace
