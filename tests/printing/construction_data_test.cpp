/*
 * Checks the text listing that describes a sundial's construction, in English and German. Small
 * helpers rebuild the expected English lines, and the fixture feeds a dial type and angles to the
 * builder and keeps the result in ReportLines, which a later build overwrites. One table of dials
 * is compared as whole listings, while several other tests pick lines by index and so depend on
 * the order title, latitude, longitude, face angles, style, shadow, blank line, notes. The rest
 * covers the poles, rounding near a right angle, the longitude correction and the entry that
 * starts from stored dial data.
 */
#include "printing/construction_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dial_parameters.h"

namespace {

const std::string Deg = " deg ";
// The literal is split before "clock" because a hex escape takes in every hex digit that follows:
// unsplit, the c would be read as part of \xB4. The German texts split "S\xC3\xBC" "d" for the
// same reason.
const std::string Clock = " o\xC2\xB4" "clock";  // " o´clock"

// Pads on the left to width bytes; a text already that long comes back whole. The size test must
// come first, since width - text.size() is unsigned and would wrap for a longer text. "-9.59" at
// width 31 gets 26 blanks.
std::string PadLeft(const std::string& text, std::size_t width)
{
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// English lines, built from the printed texts of the listing.
std::string LatitudeLine(const std::string& v) { return "     Latitude     :" + PadLeft(v, 31) + " " + Deg; }
std::string LongitudeLine(const std::string& v) { return "     Longitude    :" + PadLeft(v, 31) + " " + Deg; }
// The four angle lines share a field of 8, so "-26.00" is preceded by two blanks. The blank added
// here and the one opening Deg put two blanks before the unit, and Deg leaves one at the end of
// the line.
std::string DeclinationLine(const std::string& v)
{
    return "     Declination of dial (in degrees)    :" + PadLeft(v, 8) + " " + Deg;
}
std::string InclinationLine(const std::string& v)
{
    return "     Inclination of dial (in degrees)    :" + PadLeft(v, 8) + " " + Deg;
}
std::string AngleLine(const std::string& v)
{
    return "     Angle from dial face to pole style  :" + PadLeft(v, 8) + " " + Deg;
}
std::string DirectionLine(const std::string& v)
{
    return "     Direction of sub-style in S         :" + PadLeft(v, 8) + " " + Deg;
}
// A time with " o´clock", or "none" alone for a face without a sub-style.
std::string ShadowLine(const std::string& time)
{
    // The time is right-aligned in 6 places: "9:46" gets two blanks, "14:14" one. Only the exact
    // text "none" drops the clock suffix.
    return "     Shadow falls on sub-style at        :  " + PadLeft(time, 6) + (time == "none" ? "" : Clock);
}
const std::string ParallelLine = "     Polar-pointing style parallel to face";
const std::string OrthogonalLine = "     Polar-pointing style orthogonal to dial face";

// Compared byte for byte with the listing, including the blank at the end of the first line, so a
// change of wording has to be made here and in the builder together.
const std::vector<std::string> CommonNotes = {
    "*  The angle of the sub-style is measured counterclockwise from the ",
    "   vertical line through the intersection point of the hour-lines.",
    "*  If the angle between dial face and polar-pointing style is negative,",
    "   the style points to the South pole (seen from the face along the style).",
};
const std::vector<std::string> HorizontalNotes = {
    "*  Angles are measured for Northern latitudes from North, for Souhtern ",
    "   latitudes from South. Counterclockwise is positive.",
};
const std::vector<std::string> OtherNotes = {
    "*  All angles are measured from vertical direction down. Positive",
    "   direction of the angles is counterclockwise!",
};

// Any letter other than h and v gives an inclining dial, so a mistyped type in a table would not
// be reported here.
DialType TypeOf(char type)
{
    return type == 'h' ? DialType::Horizontal : (type == 'v' ? DialType::Vertical : DialType::Inclining);
}

// The listing of a dial of type DialType whose longitude correction, zone
// meridian and longitude come from DialData, in English unless a test
// says otherwise.
class ConstructionDataTest : public ::testing::Test {
protected:
    // Inside the fixture the char member DialType hides the enum, which is why TypeOf stands
    // outside the class, and the :: is needed because this method hides the free function it
    // calls. The longitude is the argument lambda; DialData.Longitude has no effect on this path.
    void BuildConstructionData(double G, double phi, double D, double i, double lambda)
    {
        ReportLines = ::BuildConstructionData(
            {TypeOf(DialType), G, phi, D, i, lambda, DialData.LongCorrection, DialData.ZoneMeridian}, language);
    }
    // Takes the angles from DialData by way of MakeDialParameters instead of from arguments. It
    // writes to the same ReportLines, so a listing needed for comparison has to be copied first.
    void BuildConstructionDataForDial()
    {
        ReportLines = ::BuildConstructionDataForDial(MakeDialParameters(DialData, TypeOf(DialType), 3, 23), language);
    }

    char DialType = 'v';
    TDialData DialData = DefaultDialData();
    Language language = Language::English;
    TextList ReportLines;
};

// One dial and what its listing must hold; an empty angle means the
// orthogonal line stands in place of the angle and direction lines.
struct ListingCase {
    const char* Name;
    char Type;
    // Serve twice: as input to the builder and, printed with two decimals, as the expected
    // latitude, declination and inclination texts.
    double Phi, D, I;
    // Adds the parallel line before the angle and direction lines, which stay in the listing with
    // an angle of 0.00.
    bool Parallel;
    const char* Angle;
    const char* Direction;
    const char* Shadow;
};

// Puts the lines together in printed order. Declination and inclination are left out for a
// horizontal dial, so dText and iText are ignored there. The longitude is fixed at -9.59, which
// callers must also pass to the builder.
std::vector<std::string> ExpectedListing(const ListingCase& c, const char* phiText,
                                         const char* dText, const char* iText)
{
    std::vector<std::string> lines;
    lines.push_back(c.Type == 'v' ? "Vertical Sundial"
                    : c.Type == 'h' ? "Horizontal Sundial"
                                    : "Inclining Sundial");
    lines.push_back(LatitudeLine(phiText));
    lines.push_back(LongitudeLine("-9.59"));
    if (c.Type != 'h') {
        lines.push_back(DeclinationLine(dText));
        lines.push_back(InclinationLine(iText));
    }
    if (c.Parallel)
        lines.push_back(ParallelLine);
    if (std::string(c.Angle).empty()) {
        lines.push_back(OrthogonalLine);
    } else {
        lines.push_back(AngleLine(c.Angle));
        lines.push_back(DirectionLine(c.Direction));
    }
    lines.push_back(ShadowLine(c.Shadow));
    lines.push_back(" ");
    lines.insert(lines.end(), CommonNotes.begin(), CommonNotes.end());
    const auto& own = c.Type == 'h' ? HorizontalNotes : OtherNotes;
    lines.insert(lines.end(), own.begin(), own.end());
    return lines;
}

std::string Two(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

TEST_F(ConstructionDataTest, ListingOfEachDialAndCase)
{
    // The special inclinations follow from the latitude. With D = 0 the style lies in the face at
    // I = phi (47.25) and is orthogonal to it at I = 90 + phi (137.25). With D = 180 the two
    // become 180 - phi (132.75) and 90 - phi (42.75).
    const ListingCase cases[] = {
        {"vertical, declining east", 'v', 47.25, -26, 90, false, "-37.60", "-22.06", "9:46"},
        {"vertical, declining west", 'v', 47.25, 26, 90, false, "-37.60", "22.06", "14:14"},
        {"inclining", 'i', 47.25, -26, 57.2, false, "-6.61", "-17.43", "10:33"},
        {"vertical facing east", 'v', 47.25, -90, 90, true, "0.00", "-42.75", "6:00"},
        {"vertical facing west", 'v', 47.25, 90, 90, true, "0.00", "-137.25", "18:00"},
        // The style orthogonal to the face has no sub-style, so no hour of it.
        {"style orthogonal to the face", 'i', 47.25, 0, 137.25, false, "", "", "none"},
        {"horizontal", 'h', 47.25, 0, 0, false, "47.25", "-180.00", "12:00"},
        // The sub-style of a wall facing due south runs down through the
        // foot of the gnomon, that of a wall facing due north up. The north
        // wall faces the sun of midnight: its shadow is on the sub-style at
        // 0:00, and 12:00 is the hour at which the sun stands behind it.
        {"vertical facing south", 'v', 47.25, 0, 90, false, "-42.75", "0.00", "12:00"},
        {"vertical facing north", 'v', 47.25, 180, 90, false, "42.75", "-180.00", "0:00"},
        {"vertical facing north, D = -180", 'v', 47.25, -180, 90, false, "42.75", "-180.00",
         "0:00"},
        {"horizontal south of the equator", 'h', -33.9, 0, 0, false, "-33.90", "0.00", "12:00"},
        // South of the equator a wall facing south looks away from the noon sun.
        {"vertical facing south, south of the equator", 'v', -33.9, 0, 90, false, "-56.10",
         "-180.00", "0:00"},
        // Style in the face with no declination: S is the foot itself.
        {"polar dial", 'i', 47.25, 0, 47.25, true, "0.00", "-180.00", "12:00"},
        {"polar dial facing north", 'i', 47.25, 180, 132.75, true, "0.00", "0.00", "0:00"},
        {"orthogonal, latitude 45", 'i', 45, 0, 135, false, "", "", "none"},
        {"orthogonal, facing north", 'i', 47.25, 180, 42.75, false, "", "", "none"},
        // Normals more than six hours from the meridian: the afternoon or
        // morning hour, not the one twelve hours away (the sun reaches these
        // faces 12:18-19:52, 4:08-11:24, 11:24-19:52 and in the afternoon).
        {"wall declining 100 deg", 'v', 47.25, 100, 90, false, "6.77", "-137.69", "18:30"},
        {"wall declining -110 deg", 'v', 47.25, -110, 90, false, "13.42", "139.02", "5:00"},
        {"face proclined to 120 deg", 'i', 47.25, 70, 120, false, "-34.63", "50.82", "18:34"},
        {"southern wall declining 80 deg", 'v', -33.9, 80, 90, false, "-8.29", "124.31", "18:22"},
    };
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DialType = c.Type;
        BuildConstructionData(400, c.Phi, c.D, c.I, -9.59);
        // Comparing whole lists also catches an added, missing or misplaced line. The strings
        // returned by Two live until the end of this statement, and ExpectedListing copies their
        // text, so no pointer outlasts its string.
        EXPECT_EQ(ReportLines,
                  ExpectedListing(c, Two(c.Phi).c_str(), Two(c.D).c_str(), Two(c.I).c_str()));
    }
}

TEST_F(ConstructionDataTest, UsualListingLengths)
{
    // The usual 15 lines are title, latitude, longitude, two face angles, angle, direction,
    // shadow, blank and six notes. A horizontal dial lacks the face angles (13), a parallel style
    // adds a line (16), and an orthogonal one has one line in place of two (14).
    const struct {
        char Type;
        double D, I;
        std::size_t Lines;
    } cases[] = {{'h', 0, 0, 13}, {'v', -26, 90, 15}, {'i', -26, 57.2, 15},
                 {'v', -90, 90, 16}, {'i', 0, 137.25, 14}};
    for (const auto& c : cases) {
        DialType = c.Type;
        BuildConstructionData(400, 47.25, c.D, c.I, -9.59);
        EXPECT_EQ(ReportLines.size(), c.Lines) << c.Type << " " << c.D << " " << c.I;
    }
}

// Two builds in a row must give 13 lines, not 26: nothing may be carried over from one call to the
// next.
TEST_F(ConstructionDataTest, RebuildsFromNothing)
{
    ReportLines = {"left over"};
    DialType = 'h';
    BuildConstructionData(400, 47.25, 0, 0, -9.59);
    BuildConstructionData(400, 47.25, 0, 0, -9.59);
    EXPECT_EQ(ReportLines.size(), 13u);
    EXPECT_EQ(ReportLines.front(), "Horizontal Sundial");
}

TEST_F(ConstructionDataTest, LongitudeCorrectionLine)
{
    DialType = 'v';
    DialData.LongCorrection = true;
    DialData.ZoneMeridian = -15;
    DialData.Longitude = -9.59;
    BuildConstructionData(400, 47.25, -26, 90, -9.59);
    // Still 15 lines, because the correction takes the place of the blank line at index 8. Its
    // value is (-15 + 9.59) degrees at 4 minutes each: -21.64 minutes, or -21:38.
    ASSERT_EQ(ReportLines.size(), 15u);
    EXPECT_EQ(ReportLines[8], "     Longitude correction of sundial     :  -21:38 mm:ss");
}

TEST_F(ConstructionDataTest, PoleIsComputedJustOffItInItsOwnHemisphere)
{
    const struct {
        char Type;
        double D, I;
    } dials[] = {{'h', 0, 0}, {'v', -26, 90}, {'i', 30, 57.2}, {'v', 0, 90}};
    // 89.9996 lies nearer the pole than 89.999 and is drawn back as well, so the rule covers a
    // small range and not just exactly 90. The shown latitude stays 90.00.
    const struct {
        double Pole, Replacement;
        const char* Shown;
    } poles[] = {{90, 89.999, "90.00"}, {89.9996, 89.999, "90.00"},
                 {-90, -89.999, "-90.00"}, {-89.9996, -89.999, "-90.00"}};
    for (const auto& d : dials) {
        for (const auto& p : poles) {
            SCOPED_TRACE(std::string(1, d.Type) + " " + Two(d.D) + " at " + Two(p.Pole));
            DialType = d.Type;
            BuildConstructionData(400, p.Replacement, d.D, d.I, -9.59);
            // A copy, because the next build replaces ReportLines. Apart from the latitude line
            // the two listings must agree fully.
            TextList expected = ReportLines;
            expected[1] = LatitudeLine(p.Shown);
            BuildConstructionData(400, p.Pole, d.D, d.I, -9.59);
            EXPECT_EQ(ReportLines, expected);
        }
    }
    // The hemisphere shows: a horizontal dial at the south pole has its
    // style pointing down to the south pole, its sub-style running north.
    DialType = 'h';
    BuildConstructionData(400, -90, 0, 0, -9.59);
    // Without the two face angle lines of other dials, the angle stands at index 3 and the
    // direction at 4.
    EXPECT_EQ(ReportLines[3], AngleLine("-90.00"));
    EXPECT_EQ(ReportLines[4], DirectionLine("0.00"));
    BuildConstructionData(400, 90, 0, 0, -9.59);
    EXPECT_EQ(ReportLines[3], AngleLine("90.00"));
    EXPECT_EQ(ReportLines[4], DirectionLine("-180.00"));
}

TEST_F(ConstructionDataTest, RoundingJustPastARightAngleIsARightAngle)
{
    // With a long enough gnomon these near-orthogonal styles meet the face
    // away from the foot, and -K cos(phi) rounds to just beyond +-1.
    const struct {
        // The inclinations are 90 + phi for D = 0 and 90 - phi for D = 180, as for the orthogonal
        // dials of the big table. Here 15 lines are expected instead of 14, so the angle line must
        // be printed with a full right angle.
        double Phi, D, I;
        const char* Angle;
    } cases[] = {{0.2, 0, 90.2, "-90.00"}, {1.8, 0, 91.8, "-90.00"},
                 {0.2, 180, 89.8, "90.00"}, {2.0, 180, 88.0, "90.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Two(c.Phi) + " " + Two(c.D) + " " + Two(c.I));
        DialType = 'i';
        BuildConstructionData(1e16, c.Phi, c.D, c.I, 0);
        ASSERT_EQ(ReportLines.size(), 15u);
        EXPECT_EQ(ReportLines[5], AngleLine(c.Angle));
        // An inverse sine or cosine of a value just beyond 1 is NaN and would be printed as "nan"
        // or "-nan"; the search finds both.
        for (const std::string& line : ReportLines)
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    }
}

TEST_F(ConstructionDataTest, GermanListing)
{
    language = Language::German;
    DialType = 'v';
    BuildConstructionData(400, 47.25, -26, 90, -9.59);
    // Written out in full, since the line helpers above produce English only.
    const std::vector<std::string> expected = {
        "Vertikale Sonnenuhr",
        "     Geogr. Breite:" + PadLeft("47.25", 31) + "  Grad",
        "     Gogr. Laenge :" + PadLeft("-9.59", 31) + "  Grad",
        "     Deklination der Uhr (S\xC3\xBC" "d-Abweichung):  -26.00  Grad",
        "     Neigung der Uhrenebene (in Grad)    :   90.00  Grad",
        "     Winkel zw. Substilare und Polstab   :  -37.60  Grad",
        "     Richtung der Substilare in S        :  -22.06  Grad",
        "     Stdwinkel f. Schatten auf Substilare:    9:46 Uhr",
        " ",
        "*  Die Richtung der Substilare wird im Schnittpunkt der Stundenlinien",
        "   von der unten gerichteten y-Achse, im Gegenuhrzeigersinn angegeben.",
        "*  Ein negativer Winkel zwischen Substilare und Polstab bedeutet, dass",
        "   der vom Ursprung zur Gnomonspitze gerichtete Polstab zum S\xC3\xBC" "dpol zeigt.",
        "*  Alle Winkel werden ausgehend vom Lot durch den Schnittpunkt der",
        "   Stundenlinien gemessen. Winkel im Gegenuhrzeigersinn sind positiv.",
    };
    EXPECT_EQ(ReportLines, expected);

    DialType = 'h';
    BuildConstructionData(400, 47.25, 0, 0, -9.59);
    ASSERT_EQ(ReportLines.size(), 13u);
    EXPECT_EQ(ReportLines[0], "Horizontale Sonnenuhr");
    EXPECT_EQ(ReportLines[11],
              "*  Die Winkel werden f\xC3\xBCr n\xC3\xB6rdl. Breiten von Norden aus, f\xC3\xBCr s\xC3\xBC" "dl. Breiten");
    EXPECT_EQ(ReportLines[12],
              "   von S\xC3\xBC" "den aus gemessen. Winkel im Gegenuhrzeigersinn sind positiv.");

    DialType = 'i';
    // The face is that of the vertical dial facing east, yet the title says inclining: it follows
    // the type, not the angles.
    BuildConstructionData(400, 47.25, -90, 90, -9.59);
    EXPECT_EQ(ReportLines[0], "Inklinierende Sonnenuhr");
    EXPECT_EQ(ReportLines[5], "     Polstab parallel zur Sonnenuhr!");

    BuildConstructionData(400, 47.25, 0, 137.25, -9.59);
    EXPECT_EQ(ReportLines[5], "     Polstab rechtwinklig zum Zifferblatt, Substilare ist P(0/0)");
    // With no direction line the shadow moves up to index 6, and "keine" stands without "Uhr".
    EXPECT_EQ(ReportLines[6], "     Stdwinkel f. Schatten auf Substilare:   keine");

    DialData.LongCorrection = true;
    BuildConstructionData(400, 47.25, -26, 90, -9.59);
    // The zone meridian is not set here, so the same -21:38 relies on the default one lying 5.41
    // degrees from -9.59.
    EXPECT_EQ(ReportLines[8], "     Laengengradkorrektur der Sonnenuhr  :  -21:38 mm:ss");
}

TEST_F(ConstructionDataTest, ForDialPassesTheFaceOfEachType)
{
    DialData.Latitude = 47.25;
    DialData.Longitude = -9.59;
    // Both angles are stored for every type, but a horizontal dial must be listed as 0 and 0, and
    // a vertical one must keep the declination and take 90 instead of 57.2.
    DialData.Declination = -26;
    DialData.Inclination = 57.2;
    const struct {
        char Type;
        double D, I;
    } cases[] = {{'h', 0, 0}, {'v', -26, 90}, {'i', -26, 57.2}};
    for (const auto& c : cases) {
        DialType = c.Type;
        BuildConstructionData(400, 47.25, c.D, c.I, -9.59);
        const TextList direct = ReportLines;
        BuildConstructionDataForDial();
        EXPECT_EQ(ReportLines, direct) << c.Type;
    }
}

} // namespace
