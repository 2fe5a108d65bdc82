/*
 * Walks the table of number inputs and holds it against the enum, the input names, the start
 * inputs and the session that stores the values. EndsOf turns a range into probe values with the
 * expected answer, which are put first to the row's own range and then to a live session. The
 * session's range may be narrower than the row's, because it also depends on the other inputs. The
 * last test checks the message shown for a refused value.
 */
#include "session/number_inputs.h"

#include "session/dial_session.h"
#include "session/session_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// Values at and just past the ends of a range: (value, inside).
std::vector<std::pair<double, bool>> EndsOf(const NumberRange& range)
{
    const auto past = [](double v, double toward) { return std::nextafter(v, toward); };
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::pair<double, bool>> ends;
    switch (range.Form) {
    case NumberRange::Shape::Interval:
        // An infinite end has no value past it to try, so it gives no probes.
        if (std::isfinite(range.Low)) {
            ends.push_back({range.Low, range.LowIncluded});
            // The nearest double below the end, so a range that compared with any tolerance would
            // fail.
            ends.push_back({past(range.Low, -inf), false});
        }
        if (std::isfinite(range.High)) {
            ends.push_back({range.High, range.HighIncluded});
            ends.push_back({past(range.High, inf), false});
        }
        break;
    case NumberRange::Shape::Within:
        ends.push_back({range.Centre, true});
        // The end is a rounded sum here, so the probe keeps 1e-9 clear of it and the end itself is
        // not tried. Around 12 with a distance of 11 it would be 23.000000001.
        ends.push_back({range.Centre + range.Distance + 1e-9, false});
        ends.push_back({range.Centre - range.Distance - 1e-9, false});
        break;
    case NumberRange::Shape::AwayFrom:
        ends.push_back({range.Centre, false});
        ends.push_back({range.Centre + range.Distance + 1e-9, true});
        ends.push_back({range.Centre - range.Distance - 1e-9, true});
        break;
    }
    return ends;
}

} // namespace

TEST(NumberInputs, OneRowPerInputInItsOrder)
{
    std::set<std::string> fields;
    for (std::size_t i = 0; i < NumberInputs().size(); ++i) {
        const NumberInputRow& row = NumberInputs()[i];
        // The enum value serves as the row's index, so a row added out of the enum's order fails
        // here.
        EXPECT_EQ(static_cast<std::size_t>(row.Id), i) << row.Field;
        EXPECT_EQ(&RowOf(row.Id), &row);
        EXPECT_TRUE(fields.insert(row.Field).second) << "two rows for " << row.Field;
        EXPECT_EQ(RowOfField(row.Field), &row);
    }
    EXPECT_EQ(RowOfField("NoSuchField"), nullptr);
}

TEST(NumberInputs, EveryRowNamesItsInputAndTakesItsStartValue)
{
    const SessionInputs start = StartInputs();
    for (const NumberInputRow& row : NumberInputs()) {
        for (const Language language : {Language::German, Language::English})
            EXPECT_FALSE(InputName(row.Id, language).empty()) << row.Field;
        EXPECT_NE(InputName(row.Id, Language::German), InputName(row.Id, Language::English)) << row.Field;
        // A row without a getter has no stored input that its start value could be compared with.
        if (!row.Get)
            continue;
        // NaN stands for no start value and is not equal to itself, so it needs its own check.
        if (std::isnan(row.Start))
            EXPECT_TRUE(std::isnan(row.Get(start))) << row.Field << ": no start value";
        else
            EXPECT_EQ(row.Get(start), row.Start) << row.Field << ": the start inputs and the table agree";
        // Asks for the range as the start inputs make it, not for the row's fixed one, so the
        // start values must also fit each other.
        if (std::isfinite(row.Start))
            EXPECT_TRUE(RangeOf(row.Id, start).Contains(row.Start)) << row.Field;
    }
}

TEST(NumberInputs, EachInputAtAndJustPastTheEndsOfItsRange)
{
    for (const NumberInputRow& row : NumberInputs())
        for (const auto& [value, inside] : EndsOf(row.Range))
            EXPECT_EQ(row.Range.Contains(value), inside) << row.Field << " " << value;
}

TEST(NumberInputs, TheSessionStoresOnlyWhatTheRangeTakes)
{
    for (const NumberInputRow& row : NumberInputs()) {
        if (!row.Set)
            continue;
        for (const auto& [value, inside] : EndsOf(row.Range)) {
            // A new session for each value, since one stored earlier could move the range of the
            // next.
            DialSession session;
            session.SetFootCentred(false);
            const double before = session.Number(row.Id);
            // Read before the call, because storing a value may itself change the range. With the
            // foot off the centre, for example, the face may not become narrower than the foot's
            // place, so the answer expected is this one and not inside.
            const bool inRangeNow = session.RangeOf(row.Id).Contains(value);
            EXPECT_EQ(session.SetNumber(row.Id, value), inRangeNow) << row.Field << " " << value;
            if (inRangeNow)
                EXPECT_EQ(session.Number(row.Id), value) << row.Field;
            else if (std::isfinite(before))
                EXPECT_EQ(session.Number(row.Id), before) << row.Field << ": a refused value changes nothing";
            // Holds in one direction only: the session may refuse what the row allows, but must
            // not take what the row refuses.
            if (!inside)
                EXPECT_FALSE(inRangeNow) << row.Field << " " << value;
        }
    }
}

TEST(NumberInputs, TheMessageNamesTheFieldItsRangeAndTheValueThatStays)
{
    const NumberRange latitude = RowOf(NumberInput::Latitude).Range;
    const std::string english = RefusedInputMessage(NumberInput::Latitude, "95", CheckTypedNumber("95", latitude),
                                                    latitude, 47.25, Language::English);
    EXPECT_EQ(english, "Latitude: 95 is not allowed.\n\rAllowed: from -90 to 90.\n\rThe value stays 47.2500.");
    const NumberRange width = RowOf(NumberInput::FaceWidth).Range;
    const std::string german = RefusedInputMessage(NumberInput::FaceWidth, "12000", CheckTypedNumber("12000", width),
                                                   width, 800.5, Language::German);
    EXPECT_NE(german.find("12000 ist nicht zulässig"), std::string::npos) << german;
    EXPECT_NE(german.find("von 10 bis 10000"), std::string::npos) << german;
    EXPECT_NE(german.find("800.5"), std::string::npos) << german;
}
