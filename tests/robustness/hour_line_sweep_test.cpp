// Every dial type over a grid of the whole input ranges, through the real
// window's calculation and through the computations alone.
#include "tests/support/window_fixture.h"

#include "core/checked_math.h"
#include "core/number_text.h"
#include "hour_angles/dial_angles.h"
#include "hour_angles/sun_on_dial.h"
#include "printing/construction_data.h"

#include <QCheckBox>

#include <sstream>

namespace {

// Compares the whole text with the three fault texts, so a fault text with words added before or
// after it counts as an unexpected message.
bool IsFaultText(const std::string& text)
{
    return text == DivisionByZeroText || text == InvalidOperationText || text == OverflowText;
}

// Looks at one blank-separated word at a time. "nan" counts anywhere in a word, which also catches
// "-nan(ind)", while infinity must be the whole word, so that prose such as "information" passes.
bool TextIsFinite(const std::string& text)
{
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // Lower case first, so that "NaN" and "INF" match too. The cast to unsigned char is needed
        // because tolower is undefined for negative values, which the bytes of a UTF-8 degree sign
        // have where char is signed.
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (word.find("nan") != std::string::npos || word == "inf" || word == "-inf" || word == "infinity")
            return false;
    }
    return true;
}

// Sites for the longitude correction: the default and both ends of the range.
struct Site {
    double longitude, zone;
};
// Longitude and zone meridian lie 5.41, 360, 360 and 7.5 degrees apart; the two middle pairs
// differ in opposite directions.
constexpr Site Sites[] = {{-9.59, -15}, {180, -180}, {-180, 180}, {7.5, 0}};

} // namespace

class HourLineSweep : public WindowTest {
protected:
    void Put(QLineEdit* field, double value)
    {
        // Width 8 and four decimals: -9.59 becomes " -9.5900". The sweep's values have at most two
        // decimals, so the text carries them without rounding.
        field->setText(QString::fromStdString(FormatFixed(8, 4, value)));
    }

    // Sets the dial through the stored state and the fields the calculation
    // re-reads, then calculates as the button does.
    void Calculate(char type, bool correction, double latitude, double declination, double inclination,
                   const Site& site)
    {
        DialSession& session = form->Session();
        // The letter's position in "hvi" is the type's index: h gives 0, v gives 1, i gives 2.
        // Another letter would give npos, so callers must pass one of these three.
        session.SetDialType(DialTypeFromIndex(static_cast<int>(std::string("hvi").find(type))));
        session.SetLongCorrection(correction);
        session.SetNumber(NumberInput::Latitude, latitude);
        session.SetNumber(NumberInput::Declination, declination);
        session.SetNumber(NumberInput::Inclination, inclination);
        session.SetNumber(NumberInput::Longitude, site.longitude);
        session.SetNumber(NumberInput::ZoneMeridian, site.zone);
        // The fields get the same numbers as the session; a text left over from the case before
        // would otherwise be read in place of the new value.
        Put(Field("EdLat"), latitude);
        Put(Field("EdDekl"), declination);
        Put(Field("EdInkl"), inclination);
        Put(Field("EdLong"), site.longitude);
        Put(Field("EdZon"), site.zone);
        messages.clear();
        Guarded([this] { form->TabM4->BitBtnCalculate(); });
    }
};

// Walks 13 latitudes and 25 declinations, with 13 inclinations for type i and 2 for h and v: 5525
// cases without correction and as many with it, 11050 in all. One window serves the whole grid, so
// a case also starts from what the previous one left behind.
TEST_F(HourLineSweep, EveryDialTypeOverTheWholeRangeShowsOnlyNumbers)
{
    ShowPage(form->TabM4);
    // The widest table: every hour, every 10 minutes.
    form->Session().SetStartHour(1);
    form->Session().SetEndHour(23);
    form->Session().SetIntervalIndex(3);
    int cases = 0, faults = 0, site = 0;
    for (char type : {'h', 'v', 'i'}) {
        for (bool correction : {false, true}) {
            for (int latitude = -90; latitude <= 90; latitude += 15) {
                for (int declination = -180; declination <= 180; declination += 15) {
                    const int inclinationStep = type == 'i' ? 15 : 180;
                    for (int inclination = 0; inclination <= 180; inclination += inclinationStep) {
                        // The site moves on with every case. 13 inclinations leave a remainder of
                        // 1 when divided by 4, so for type i the same inclination meets the next
                        // site at the next declination.
                        Calculate(type, correction, latitude, declination, inclination, Sites[site++ % 4]);
                        ++cases;
                        const std::string where = std::string("type ") + type + (correction ? " corrected" : "") +
                                                  " lat " + std::to_string(latitude) + " decl " +
                                                  std::to_string(declination) + " incl " +
                                                  std::to_string(inclination);
                        // A floating-point fault is an allowed end of a case, but the checks below
                        // still apply to the window and the state it leaves.
                        for (const RecordedMessage& message : messages) {
                            ASSERT_TRUE(IsFaultText(message.text)) << where << ": unexpected message " << message.text;
                            ++faults;
                        }
                        const QString shown = FirstNonFinite();
                        ASSERT_TRUE(shown.isEmpty()) << where << " shows \"" << shown.toStdString() << "\"";
                        const std::string state = StateOutOfRange(form->Session().Inputs());
                        ASSERT_TRUE(state.empty()) << where << ": " << state;
                        if (messages.empty()) {
                            // A finished calculation fills the table.
                            ASSERT_FALSE(AngleTable()->Cell(0, 1).isEmpty()) << where;
                            ASSERT_TRUE(Action("PrintResult1")->isEnabled()) << where;
                        }
                    }
                }
            }
        }
    }
    RecordProperty("cases", cases);
    RecordProperty("faults", faults);
    EXPECT_GT(cases, 4000);
}

// The computations alone on a finer grid: every value finite, every text
// free of NaN and infinity, the angles within their documented ranges.
TEST(HourLineComputationSweep, FineGridGivesFiniteAnglesAndTexts)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), DefaultDialType, 1, 23);
    dial.IntervalIndex = 3;
    int cases = 0;
    for (char type : {'h', 'v', 'i'}) {
        dial.Type = DialTypeFromIndex(static_cast<int>(std::string("hvi").find(type)));
        for (bool correction : {false, true}) {
            dial.LongCorrection = correction;
            // The corrected runs put longitude and zone 359.5 degrees apart, almost a full turn;
            // the uncorrected ones keep 5.41.
            dial.Longitude = correction ? -179.5 : -9.59;
            dial.ZoneMeridian = correction ? 180 : -15;
            for (double latitude = -90; latitude <= 90; latitude += 10) {
                for (double declination = -180; declination <= 180; declination += 10) {
                    const double inclinationStep = type == 'i' ? 10 : 180;
                    for (double inclination = 0; inclination <= 180; inclination += inclinationStep) {
                        dial.Latitude = latitude;
                        dial.Declination = declination;
                        dial.Inclination = inclination;
                        ++cases;
                        const std::string where = std::string("type ") + type + " lat " + std::to_string(latitude) +
                                                  " decl " + std::to_string(declination) + " incl " +
                                                  std::to_string(inclination);
                        const DialAngleSet angles = ComputeDialAngles(dial);
                        for (double v : {angles.HourAngleLimit, angles.SubstyleHourAngle, angles.StyleHeight,
                                         angles.SubstyleAngle, angles.NoonLineAngle})
                            ASSERT_TRUE(std::isfinite(v)) << where;
                        for (const HourLine& line : angles.Lines) {
                            ASSERT_TRUE(std::isfinite(line.Angle) && std::isfinite(line.HourAngle)) << where;
                            ASSERT_LE(std::abs(line.Angle), 180.0) << where;
                        }

                        const double plane = type == 'h' ? 0 : declination;
                        // SunOnDial takes the plane as angles instead of a type, so type h becomes
                        // 0 and 0, type v keeps its declination at tilt 90, and type i passes
                        // both. With type v, declination 30 and inclination 180 the call gets 30
                        // and 90: the grid's inclination reaches it only for type i.
                        const double tilt = type == 'h' ? 0 : (type == 'v' ? 90 : inclination);
                        const std::string sunOn = SunOnDial(latitude, plane, tilt).Text;
                        ASSERT_TRUE(TextIsFinite(sunOn)) << where << ": " << sunOn;

                        // The construction data computes by formulas of its own; guarded
                        // at the poles and where the style meets the face, it neither
                        // faults nor shows a non-finite number.
                        for (const std::string& line : BuildConstructionDataForDial(dial, Language::English))
                            ASSERT_TRUE(TextIsFinite(line)) << where << ": " << line;
                    }
                }
            }
        }
    }
    // 703 pairs of latitude and declination, with 2, 2 and 19 inclinations for h, v and i, make
    // 16169 cases, doubled by the correction to 32338.
    EXPECT_GT(cases, 20000);
}
