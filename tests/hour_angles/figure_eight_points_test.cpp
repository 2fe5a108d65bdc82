// The coordinates of the figure-eights of mean and zone time checked
// physically: the sun's declination and equation of time from the sun
// library (ERFA) for a date and clock hour, turned into the tip's shadow
// with the independent vector model of sky_model.h, must give the listed
// point of that date; where a date line meets a figure-eight, the model's
// sun through the tip must have the line's declination.
#include "hour_angles/dial_coordinates.h"
#include "sky_model.h"
#include "sun/sun_position.h"
#include "sun/sun_year.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using sky::Deg;

constexpr int Year = 2026;
constexpr double Gnomon = 100;

struct Case {
    const char* Name;
    DialType Type;
    double Latitude, Declination, Inclination;
    double Longitude, ZoneMeridian;
    DrawingTime Time;
    bool LongCorrection;
    DateLineSet DateLines;
    AnalemmaPart Part;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

// Both hemispheres, both clocks, every set of date lines and both halves.
const Case Cases[] = {
    {"declining_wall_mean_time", DialType::Vertical, 47.25, -26, 90, -11.4, -15, DrawingTime::LocalMean, false,
     DateLineSet::SolsticesAndEquinoxes, AnalemmaPart::Whole},
    {"horizontal_zone_time_corrected", DialType::Horizontal, 47.25, 0, 0, -11.4, -15, DrawingTime::Zone, true,
     DateLineSet::Zodiac, AnalemmaPart::Whole},
    {"southern_horizontal_mean_time", DialType::Horizontal, -33.9, 0, 0, -151.2, -150, DrawingTime::LocalMean, false,
     DateLineSet::MonthStarts, AnalemmaPart::Whole},
    {"southern_north_wall_zone_time", DialType::Vertical, -33.9, 170, 90, -151.2, -150, DrawingTime::Zone, true,
     DateLineSet::SolsticesAndEquinoxes, AnalemmaPart::DecemberToJune},
    {"western_inclining_zone_time", DialType::Inclining, 40.4, 35, 60, 3.7, -15, DrawingTime::Zone, false,
     DateLineSet::MonthStarts, AnalemmaPart::JuneToDecember},
};

DialParameters DialOf(const Case& c)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), c.Type, 5, 19);
    dial.Latitude = c.Latitude;
    dial.Declination = c.Declination;
    dial.Inclination = c.Inclination;
    dial.Longitude = c.Longitude;
    dial.ZoneMeridian = c.ZoneMeridian;
    dial.LongCorrection = c.LongCorrection;
    return dial;
}

DialDrawing Draw(const Case& c, const SunYear& sun)
{
    DrawingOptions options;
    options.FaceWidth = 900;
    options.FaceHeight = 700;
    options.Foot = {450, 420};
    options.GnomonLength = Gnomon;
    options.Calendar.Time = c.Time;
    options.Calendar.Analemma = c.Part;
    options.Calendar.DateLines = c.DateLines;
    options.Calendar.Year = Year;
    return BuildDialDrawing(DialOf(c), options, &sun);
}

// The face of the dial in the vector model.
struct ModelFace {
    sky::Vec Normal, Right, Up;
};

ModelFace FaceOfModel(const DialParameters& dial)
{
    const FacePose pose = FacePoseOf(dial);
    const sky::Vec normal = sky::FaceNormal(pose.Inclination, pose.Declination);
    const sky::Vec up = -1 * sky::SteepestDown(pose.Inclination, pose.Declination);
    return {normal, sky::Cross(up, normal), up};
}

constexpr int MonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // Year has no February 29

// The day `offset` days after January 1 of Year, as a calendar date; -1 is
// the last day of the year before.
CalendarDate DateAfterNewYear(int offset)
{
    if (offset < 0)
        return {Year - 1, 12, 31 + 1 + offset};
    int year = Year, month = 1, day = 1 + offset;
    while (day > MonthLengths[month - 1]) {
        day -= MonthLengths[month - 1];
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return {year, month, day};
}

int OffsetOf(int month, int day)
{
    int offset = day - 1;
    for (int m = 1; m < month; ++m)
        offset += MonthLengths[m - 1];
    return offset;
}

// The tip's shadow at a clock hour of a date: the sun's declination and
// equation of time from ERFA, its direction and the shadow from the model.
struct ModelPoint {
    Point2 At;
    double Altitude, Facing;  // sines of the sun's altitude and of its height over the face
    double Declination;
    // The sun well above the horizon and in front of the face, or clearly not.
    bool Clear() const { return Altitude > 0.03 && Facing > 0.03; }
    bool Dark() const { return Altitude < -0.001 || Facing < -0.001; }
};

class Model {
public:
    explicit Model(const Case& c) : c_(c), dial_(DialOf(c)), face_(FaceOfModel(dial_)) {}

    ModelPoint ShadowAt(const CalendarDate& date, int hour) const
    {
        // The clock of mean time runs on the place's own meridian.
        const bool mean = c_.Time == DrawingTime::LocalMean;
        const double utcOffset = -(mean ? c_.Longitude : c_.ZoneMeridian) / 15;
        const double fromZone = mean ? 0 : c_.Longitude - c_.ZoneMeridian;
        const auto moment = MomentFromClock(date, {hour, 0, 0}, utcOffset);
        EXPECT_TRUE(moment);
        const SunState state = SunAt(*moment);
        const double hourAngle = 15 * (hour - 12) - fromZone + state.EquationOfTime;
        const sky::Vec sun = sky::Sun(c_.Latitude, hourAngle, state.Declination);
        const double facing = sky::Dot(sun, face_.Normal);
        const sky::Vec shadow = Gnomon * face_.Normal - (Gnomon / facing) * sun;
        return {{sky::Dot(shadow, face_.Right), sky::Dot(shadow, face_.Up)}, sun.u, facing, state.Declination};
    }

    // Declination of the sun whose light through the tip falls on `p`.
    double DeclinationThrough(Point2 p) const
    {
        const sky::Vec onFace = p.X * face_.Right + p.Y * face_.Up;
        const sky::Vec towardsSun = sky::Unit(Gnomon * face_.Normal - onFace);
        return std::asin(sky::Dot(towardsSun, sky::PolarAxis(c_.Latitude))) / Deg;
    }

private:
    Case c_;
    DialParameters dial_;
    ModelFace face_;
};

double Distance(Point2 a, Point2 b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

double DistanceToSegment(Point2 p, Point2 a, Point2 b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy);
}

bool WellInside(Point2 p, const FaceRect& r, double margin = 1)
{
    return p.X > r.Left + margin && p.X < r.Right - margin && p.Y > r.Bottom + margin && p.Y < r.Top - margin;
}

// The half of the figure-eight a date of the 1st or 15th lies on: the
// solstices fall after the 15th of June and of December.
bool OnDrawnHalf(AnalemmaPart part, int month)
{
    switch (part) {
    case AnalemmaPart::Whole: return true;
    case AnalemmaPart::DecemberToJune: return month <= 6;
    case AnalemmaPart::JuneToDecember: return month >= 7;
    }
    return false;
}

class FigureEightPointsTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        drawing_ = Draw(GetParam(), sun_);
        ASSERT_FALSE(drawing_.Analemmas.empty());
        coordinates_ = DialCoordinatesOf(drawing_, &sun_);
    }

    SunYear sun_{Year};
    DialDrawing drawing_{};
    DialCoordinates coordinates_{};
};

INSTANTIATE_TEST_SUITE_P(Dials, FigureEightPointsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// Every 1st and 15th whose shadow falls on the face, on the half drawn, is
// listed where the model puts the tip's shadow; a month's first may be
// given by the point of its date line instead.
TEST_P(FigureEightPointsTest, DaysOfTheMonthsAreTheTipsShadowAtTheClockHour)
{
    const Case& c = GetParam();
    const Model model(c);
    ASSERT_EQ(coordinates_.FigureEights.size(), drawing_.Analemmas.size());
    int checked = 0;
    for (std::size_t i = 0; i < drawing_.Analemmas.size(); ++i) {
        const FigureEightPoints& eight = coordinates_.FigureEights[i];
        EXPECT_EQ(eight.Hour, drawing_.Analemmas[i].Hour);
        EXPECT_EQ(eight.Noon, eight.Hour == 12);
        SCOPED_TRACE(std::to_string(eight.Hour) + ":00");
        for (int month = 1; month <= 12; ++month)
            for (int day : {1, 15}) {
                const ModelPoint expected = model.ShadowAt({Year, month, day}, eight.Hour);
                const auto listed = std::find_if(eight.Points.begin(), eight.Points.end(), [&](const FigureEightPoint& p) {
                    return p.Month == month && p.Day == day;
                });
                const bool shown = expected.Clear() && WellInside(expected.At, drawing_.Face) && OnDrawnHalf(c.Part, month);
                const bool hidden = !OnDrawnHalf(c.Part, month) || expected.Dark() ||
                                    !WellInside(expected.At, drawing_.Face, -1);
                if (shown) {
                    ASSERT_NE(listed, eight.Points.end()) << month << "-" << day;
                    // Given by a date line, the point lies hours from the clock's on the same day.
                    EXPECT_LT(Distance(listed->At, expected.At), listed->DateLine ? 1.5 : 0.01) << month << "-" << day;
                    ++checked;
                } else if (hidden) {
                    EXPECT_EQ(listed, eight.Points.end()) << month << "-" << day;
                }
            }
        for (std::size_t k = 1; k < eight.Points.size(); ++k) {
            const FigureEightPoint& a = eight.Points[k - 1];
            const FigureEightPoint& b = eight.Points[k];
            EXPECT_LE(OffsetOf(a.Month, a.Day), OffsetOf(b.Month, b.Day)) << "in the order of the dates";
        }
    }
    EXPECT_GT(checked, 40);
}

// Where a date line meets a figure-eight: on the line (the model's sun
// through the tip has its declination; a solstice's line touches the
// figure-eight's end), on the figure-eight within a day of the listed date,
// and nearer that date's point than half a day's run away.
TEST_P(FigureEightPointsTest, DateLinesMeetTheFigureEightsAtTheirDeclination)
{
    const Case& c = GetParam();
    const Model model(c);
    const std::vector<DrawingDateLine> dates = DateLinesOf(drawing_);
    ASSERT_EQ(coordinates_.DateLines.size(), dates.size());
    int checked = 0;
    for (std::size_t k = 0; k < dates.size(); ++k) {
        const DateLinePoints& line = coordinates_.DateLines[k];
        const bool extreme = std::fabs(line.Declination) > 23.3;
        for (const DateLineOnFigureEight& meeting : line.FigureEights) {
            ASSERT_LT(meeting.FigureEight, coordinates_.FigureEights.size());
            const FigureEightPoints& eight = coordinates_.FigureEights[meeting.FigureEight];
            SCOPED_TRACE(std::to_string(eight.Hour) + ":00 " + std::to_string(meeting.Month) + "-" +
                         std::to_string(meeting.Day) + " line " + std::to_string(k));
            EXPECT_TRUE(WellInside(meeting.At, drawing_.Face, -1e-6));
            EXPECT_NEAR(model.DeclinationThrough(meeting.At), line.Declination, extreme ? 0.01 : 1e-4);

            const int offset = OffsetOf(meeting.Month, meeting.Day);
            const ModelPoint before = model.ShadowAt(DateAfterNewYear(offset - 1), eight.Hour);
            const ModelPoint on = model.ShadowAt(DateAfterNewYear(offset), eight.Hour);
            const ModelPoint after = model.ShadowAt(DateAfterNewYear(offset + 1), eight.Hour);
            EXPECT_LT(std::min(DistanceToSegment(meeting.At, before.At, on.At),
                               DistanceToSegment(meeting.At, on.At, after.At)),
                      0.05);
            const double step = std::max(Distance(before.At, on.At), Distance(on.At, after.At));
            EXPECT_LE(Distance(meeting.At, on.At), 0.55 * step + 0.01);
            EXPECT_TRUE(OnDrawnHalf(c.Part, meeting.Month) || (meeting.Month == 6 || meeting.Month == 12));

            // The figure-eight lists the same point, marked with this line.
            EXPECT_TRUE(std::any_of(eight.Points.begin(), eight.Points.end(), [&](const FigureEightPoint& p) {
                return p.DateLine == k && p.Month == meeting.Month && p.Day == meeting.Day &&
                       Distance(p.At, meeting.At) == 0;
            }));
            ++checked;
        }
    }
    EXPECT_GT(checked, 10);
    std::size_t marked = 0;
    for (const FigureEightPoints& eight : coordinates_.FigureEights)
        marked += std::count_if(eight.Points.begin(), eight.Points.end(),
                                [](const FigureEightPoint& p) { return p.DateLine.has_value(); });
    EXPECT_EQ(marked, static_cast<std::size_t>(checked));
}

// Day by day through the year the model's sun passes each date line's
// declination at every clock hour: where that happens on the face, on the
// half drawn, the line's meeting with the figure-eight is listed for one of
// the two days.
TEST_P(FigureEightPointsTest, NoMeetingOfADateLineAndAFigureEightIsLeftOut)
{
    const Case& c = GetParam();
    const Model model(c);
    const int days = sun_.DayCount();
    int expected = 0;
    for (std::size_t i = 0; i < coordinates_.FigureEights.size(); ++i) {
        const int hour = coordinates_.FigureEights[i].Hour;
        std::vector<ModelPoint> year;
        for (int offset = 0; offset <= days; ++offset)
            year.push_back(model.ShadowAt(DateAfterNewYear(offset), hour));
        for (std::size_t k = 0; k < coordinates_.DateLines.size(); ++k) {
            const DateLinePoints& line = coordinates_.DateLines[k];
            if (std::fabs(line.Declination) > 23.3)
                continue;  // touching at the solstice, checked above
            for (int offset = 0; offset < days; ++offset) {
                const ModelPoint& a = year[offset];
                const ModelPoint& b = year[offset + 1];
                if ((a.Declination - line.Declination) * (b.Declination - line.Declination) > 0)
                    continue;
                const CalendarDate first = DateAfterNewYear(offset), second = DateAfterNewYear(offset + 1);
                if (!a.Clear() || !b.Clear() || !WellInside(a.At, drawing_.Face) || !WellInside(b.At, drawing_.Face) ||
                    !OnDrawnHalf(c.Part, first.Month) || !OnDrawnHalf(c.Part, second.Month) || second.Year != Year)
                    continue;
                SCOPED_TRACE(std::to_string(hour) + ":00 line " + std::to_string(k) + " after " +
                             std::to_string(first.Month) + "-" + std::to_string(first.Day));
                ++expected;
                EXPECT_TRUE(std::any_of(line.FigureEights.begin(), line.FigureEights.end(),
                                        [&](const DateLineOnFigureEight& m) {
                                            return m.FigureEight == i &&
                                                   ((m.Month == first.Month && m.Day == first.Day) ||
                                                    (m.Month == second.Month && m.Day == second.Day));
                                        }));
            }
        }
    }
    EXPECT_GT(expected, 5);
}

} // namespace
