#include "hour_angles/sun_on_dial.h"

#include "core/dial_parameters.h"
#include "sky_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(HalfDayArc, Cases)
{
    struct Case {
        double b, delta, limit, arc;
    };
    const Case cases[] = {
        {47.25, 23.45, 89.9, 117.986},   // sunset of the longest day
        {47.25, -23.45, 89.9, 62.014},   // of the shortest
        {-47.25, -23.45, 89.9, 117.986}, // southern summer
        {47.25, 0, 89.9, 90},
        {0, 23.45, 89.9, 90},
        {70, 23.45, 89.9, 180},          // never sets
        {70, -23.45, 89.9, 0},           // never rises
        {70, 23.45, 70, 180},            // at the limit
        // At or beyond the limit: by the sides of b and delta.
        {89.9, 10, 89.9, 180},
        {89.9, -10, 89.9, 0},
        {90, 0, 89.9, 90},
        {-90, 10, 89.9, 0},
        {-90, -10, 89.9, 180},
        {-89.95, 0, 89.9, 90},
        {75, -5, 70, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HalfDayArc(c.b, c.delta, c.limit), c.arc, 5e-4) << c.b << " " << c.delta << " " << c.limit;
}

TEST(DialNormal, AgreesWithTheNormalVector)
{
    for (double latitude = -85; latitude <= 85; latitude += 17)
        for (double D = -180; D <= 180; D += 22.5)
            for (double z = 5; z <= 175; z += 17) {
                const sky::Vec n = sky::FaceNormal(z, D);
                const double poleHeight = std::asin(sky::Dot(n, sky::PolarAxis(latitude))) / sky::Deg;
                const double hourAngle = std::atan2(sky::Dot(n, sky::EquatorPoint(latitude, 90)),
                                                    sky::Dot(n, sky::EquatorPoint(latitude, 0))) / sky::Deg;
                const DialNormalDirection normal = DialNormal(latitude, D, z);
                SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(D) + " " + std::to_string(z));
                EXPECT_NEAR(normal.PoleHeight, poleHeight, 1e-9);
                if (std::fabs(poleHeight) < 89.99) {
                    EXPECT_NEAR(sky::Wrap180(normal.HourAngle - hourAngle), 0, 1e-9);
                }
            }
}

TEST(DialNormal, ZeroIsMovedWest)
{
    // A level face: its normal lies in the meridian, hour angle 0.5e-10.
    const DialNormalDirection level = DialNormal(47.25, 0, 0);
    EXPECT_NEAR(level.PoleHeight, 47.25, 1e-12);
    EXPECT_EQ(level.HourAngle, 0.5e-10);
    // A wall facing west holds the polar axis: pole height 0, moved off it.
    const DialNormalDirection west = DialNormal(48, 90, 90);
    EXPECT_GT(west.PoleHeight, 0);
    EXPECT_LT(west.PoleHeight, 1e-9);
    EXPECT_NEAR(west.HourAngle, 90, 1e-9);
    const DialNormalDirection south = DialNormal(47.25, 0, 90);
    EXPECT_NEAR(south.PoleHeight, -42.75, 1e-12);
    EXPECT_EQ(south.HourAngle, 0.5e-10);
}

TEST(SunPeriodsText, BothFormsAndTheEmptyState)
{
    EXPECT_EQ(SunPeriodsText({}), " ----");
    EXPECT_EQ(SunPeriodsText({{-90, 90}}), "  6:00 -  18:00");
    EXPECT_EQ(SunPeriodsText({{-180, 180}}), "  0:00 -  24:00");
    EXPECT_EQ(SunPeriodsText({{-118.75, -67}, {67, 118.75}}), "  4:05 -  7:32;  16:28 - 19:55");
    EXPECT_EQ(SunPeriodsText({{-120, -112}, {100, 150}}), "  4:00 -  4:32;  18:40 - 22:00");
}

// The periods of sun on typical faces, and the cases where the envelope of
// the year is easy to get wrong.
TEST(SunOnDial, Texts)
{
    struct Case {
        const char* name;
        double phi, D, z;
        const char* text;
    };
    const Case cases[] = {
        {"horizontal", 47.25, 0, 0, "  4:08 -  19:52"},
        {"south wall", 47.25, 0, 90, "  6:00 -  18:00"},
        {"start-up dial", 47.25, -26, 90, "  4:41 -  16:41"},
        {"west wall", 48, 90, 90, " 12:00 -  19:55"},
        {"east wall", 48, -90, 90, "  4:05 -  12:00"},
        {"north wall", 48, 180, 90, "  4:05 -  7:32;  16:28 - 19:55"},
        {"south wall, southern hemisphere", -30, 0, 90, "  5:02 -  9:15;  14:45 - 18:58"},
        {"north wall, southern hemisphere", -30, 180, 90, "  6:00 -  18:00"},
        {"horizontal at the equator", 0, 0, 0, "  6:00 -  18:00"},
        {"horizontal at 66", 66, 0, 0, "  0:52 -  23:08"},
        {"horizontal at 70", 70, 0, 0, "  0:00 -  24:00"},
        {"horizontal at -70", -70, 0, 0, "  0:00 -  24:00"},
        {"horizontal at the north pole", 90, 0, 0, "  0:00 -  24:00"},
        {"horizontal at the south pole", -90, 0, 0, "  0:00 -  24:00"},
        {"wall at the north pole", 90, 0, 90, "  6:00 -  18:00"},
        {"north wall with midnight sun", 80, 180, 90, "  0:00 -  6:18;  17:42 - 24:00"},
        // A day with the sun on the face's side all day is lit from sunrise
        // to sunset, and periods that meet are one.
        {"north wall at 20", 20, 180, 90, "  5:24 -  18:36"},
        // Days without sun take no part; the face lies in the equator plane.
        {"downward equator face", 40, 0, 130, "  6:00 -  18:00"},
        // The second period ends at its own latest end, not the first's.
        {"downward face, two periods", 16.27, -2.75, 168.83, "  5:57 -  6:54;  17:10 - 17:57"},
        // No sun on any day.
        {"downward level face", 47.25, 0, 180, " ----"},
        {"downward level face at the equator", 0, 0, 180, " ----"},
        {"downward level face at the north pole", 90, 0, 180, " ----"},
        {"downward level face at the south pole", -90, 0, 180, " ----"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SunOnDial(c.phi, c.D, c.z).Text, c.text) << c.name;
    }
}

// The yearly envelope found by brute force over the same 939 days: at each
// hour angle (in steps of 0.01 degrees) the sun must be above the horizon
// and in front of the face on one of these days.
std::vector<SunPeriod> EnvelopeByBruteForce(double phi, double D, double z)
{
    std::vector<double> tangents;
    for (int i = 0; i < 939; ++i)
        tangents.push_back(std::tan((23.45 - 0.05 * i) * sky::Deg));
    std::sort(tangents.begin(), tangents.end());

    constexpr int steps = 36000;  // hour angles -180 .. 180 in steps of 0.01
    static const std::vector<std::pair<double, double>> cosSin = [] {
        std::vector<std::pair<double, double>> table;
        for (int i = 0; i <= steps; ++i)
            table.emplace_back(std::cos((-180 + 0.01 * i) * sky::Deg), std::sin((-180 + 0.01 * i) * sky::Deg));
        return table;
    }();

    const sky::Vec normal = sky::FaceNormal(z, D);
    const sky::Vec axis = sky::PolarAxis(phi);
    const sky::Vec noon = sky::EquatorPoint(phi, 0), six = sky::EquatorPoint(phi, 90);
    constexpr double margin = 1e-12;
    auto lit = [&](int i) {
        const sky::Vec e = cosSin[i].first * noon + cosSin[i].second * six;
        double lo = -1e300, hi = 1e300;
        for (auto [a, b] : {std::pair{sky::Dot(sky::Up, axis), sky::Dot(sky::Up, e)},
                            std::pair{sky::Dot(normal, axis), sky::Dot(normal, e)}}) {
            if (a > 0)
                lo = std::max(lo, (margin - b) / a);
            else if (a < 0)
                hi = std::min(hi, (margin - b) / a);
            else if (b <= margin)
                return false;
        }
        const auto it = std::upper_bound(tangents.begin(), tangents.end(), lo);
        return it != tangents.end() && *it < hi;
    };

    std::vector<SunPeriod> runs;
    bool inside = false;
    for (int i = 0; i <= steps; ++i) {
        const double H = -180 + 0.01 * i;
        if (lit(i)) {
            if (!inside)
                runs.push_back({H, H});
            runs.back().End = H;
            inside = true;
        } else {
            inside = false;
        }
    }
    // Gaps shorter than a minute of time are no gaps.
    std::vector<SunPeriod> periods;
    for (const SunPeriod& run : runs) {
        if (!periods.empty() && run.Start - periods.back().End < 0.25)
            periods.back().End = run.End;
        else
            periods.push_back(run);
    }
    return periods;
}

// Minutes of the day of "hh:mm".
std::vector<int> ClockMinutes(const std::string& text)
{
    std::vector<int> minutes;
    int h = 0, m = 0, used = 0;
    for (const char* p = text.c_str(); std::sscanf(p, " %d:%d%n", &h, &m, &used) == 2;) {
        minutes.push_back(h * 60 + m);
        p += used;
        while (*p == ' ' || *p == '-' || *p == ';')
            ++p;
    }
    return minutes;
}

TEST(SunOnDial, AgreesWithTheBruteForceEnvelope)
{
    const double latitudes[] = {-90, -75, -66.6, -50, -30, -16.27, 0, 10, 20, 35, 47.25, 60, 68, 80, 89.95, 90};
    const double declinations[] = {-180, -135, -90, -45, -26, -2.75, 0, 30, 90, 120, 180};
    const double inclinations[] = {0, 20, 45, 60, 90, 120, 130, 150, 168.83, 180};
    int failures = 0;
    int twoPeriods = 0, none = 0;
    for (double phi : latitudes)
        for (double D : declinations)
            for (double z : inclinations) {
                const std::vector<SunPeriod> expected = EnvelopeByBruteForce(phi, D, z);
                const std::vector<SunPeriod> actual = SunOnDialPeriods(phi, D, z);
                const std::string shownText = SunOnDial(phi, D, z).Text;
                // At the ends of the envelope single days of the sweep light
                // slivers narrower than the brute force's step; a quarter of a
                // degree is one minute of time.
                bool same = expected.size() == actual.size();
                for (std::size_t i = 0; same && i < actual.size(); ++i)
                    same = std::fabs(actual[i].Start - expected[i].Start) < 0.25 &&
                           std::fabs(actual[i].End - expected[i].End) < 0.25;
                // The text shows the periods rounded to the minute.
                const std::vector<int> shown = ClockMinutes(shownText);
                same = same && shown.size() == 2 * actual.size();
                for (std::size_t i = 0; same && i < actual.size(); ++i) {
                    const double start = 720 + actual[i].Start * 4, end = 720 + actual[i].End * 4;
                    same = std::fabs(shown[2 * i] - start) <= 0.5 + 1e-9 && std::fabs(shown[2 * i + 1] - end) <= 0.5 + 1e-9;
                }
                if (expected.empty())
                    same = same && shownText == " ----";
                twoPeriods += expected.size() == 2;
                none += expected.empty();
                if (!same && ++failures <= 20) {
                    std::string found = " periods";
                    for (const SunPeriod& p : actual)
                        found += " [" + std::to_string(p.Start) + ", " + std::to_string(p.End) + "]";
                    found += ", brute force";
                    for (const SunPeriod& p : expected)
                        found += " [" + std::to_string(p.Start) + ", " + std::to_string(p.End) + "]";
                    ADD_FAILURE() << phi << " " << D << " " << z << ": \"" << shownText << "\"" << found;
                }
            }
    EXPECT_EQ(failures, 0);
    // The grid holds every kind of answer.
    EXPECT_GT(twoPeriods, 20);
    EXPECT_GT(none, 10);
}

} // namespace
