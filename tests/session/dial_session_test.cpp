/*
 * Drives a session through its setters and compares the return value, the stored inputs, the
 * changes its listeners heard and the results it keeps with what should follow. Tests that watch
 * notifications register their listener before the change they look at, since a change has been
 * told by the time the setter returns. Each test builds its own session, so no input, result or
 * listener passes from one to the next.
 */
#include "session/dial_session.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Heard {
    std::vector<SessionChange> changes;
};

// The lambda holds a reference to heard, so heard must stay alive and in place while the session
// can still tell of changes. The listener's number is dropped here, so a test using this helper
// cannot stop listening.
Heard& Listening(DialSession& session, Heard& heard)
{
    session.Listen([&heard](const SessionChange& change) { heard.changes.push_back(change); });
    return heard;
}

} // namespace

TEST(DialSession, StartsWithTheExampleDial)
{
    const DialSession session;
    const SessionInputs& in = session.Inputs();
    EXPECT_EQ(in.DialData.Latitude, 47.25);
    EXPECT_EQ(in.DialData.Declination, -26);
    EXPECT_EQ(in.Type, DialType::Vertical);
    ASSERT_EQ(in.ManyLines.size(), 3u) << "the three lines of the three-line page";
    EXPECT_EQ(*in.ManyLines[2].Angle, 4.9703);
    EXPECT_EQ(in.Wall.Latitude, 47.25);
    EXPECT_EQ(in.Wall.UtcOffset, 1) << "the winter clock of the zone meridian -15";
}

TEST(DialSession, StoresAValueInItsRangeAndTellsWhetherItChanged)
{
    DialSession session;
    Heard heard;
    Listening(session, heard);
    EXPECT_FALSE(session.SetNumber(NumberInput::Latitude, 95));
    EXPECT_EQ(session.Inputs().DialData.Latitude, 47.25);
    EXPECT_TRUE(heard.changes.empty()) << "nothing stored, nothing told";

    EXPECT_TRUE(session.SetNumber(NumberInput::Latitude, 50.5));
    // The same value again is accepted and told a second time. The return value says that the
    // number was in range, and only ValueChanged says whether it differs from the one before.
    EXPECT_TRUE(session.SetNumber(NumberInput::Latitude, 50.5));
    ASSERT_EQ(heard.changes.size(), 2u);
    EXPECT_EQ(heard.changes[0].Group, InputGroup::HourLines);
    EXPECT_EQ(heard.changes[0].Input, NumberInput::Latitude);
    EXPECT_TRUE(heard.changes[0].ValueChanged);
    EXPECT_FALSE(heard.changes[1].ValueChanged);
    // Storing -0.0 first replaces the 50.5, so the next call goes from -0.0 to 0.0, which the ==
    // operator would call equal.
    EXPECT_TRUE(session.SetNumber(NumberInput::Latitude, -0.0));
    EXPECT_TRUE(session.SetNumber(NumberInput::Latitude, 0.0));
    EXPECT_TRUE(heard.changes.back().ValueChanged) << "-0 and 0 are told apart, bit for bit";
}

TEST(DialSession, AChangedLineOrEquinoxInputEmptiesTheReconstructionResults)
{
    DialSession session;
    session.ReconstructTwoLines();
    session.ReconstructEquinox();
    ASSERT_TRUE(session.TwoLines().has_value());
    session.SetNumber(NumberInput::TwoLineTime1, session.Inputs().DialData.T1);
    EXPECT_TRUE(session.TwoLines().has_value()) << "the same value changes nothing";
    // One equinox input drops both results, the one of the two lines included, although no line
    // input changed.
    session.SetNumber(NumberInput::EquinoxLength3, 5);
    EXPECT_FALSE(session.TwoLines().has_value());
    EXPECT_FALSE(session.Equinox().has_value());

    session.FitManyLines();
    ASSERT_TRUE(session.ManyLines().has_value());
    session.SetNumber(NumberInput::Latitude, 40);
    EXPECT_TRUE(session.ManyLines().has_value()) << "the dial's inputs do not touch the fit";
    session.SetManyLinesWithCorrection(false);
    EXPECT_FALSE(session.ManyLines().has_value());
}

TEST(DialSession, TheFootStaysOnTheFace)
{
    DialSession session;
    EXPECT_FALSE(session.SetNumber(NumberInput::FootX, 500)) << "the face is 400 wide";
    // Off the centre, the foot limits the face from below: with the foot at 350 a width of 300 is
    // refused and exactly 350 is still taken.
    session.SetFootCentred(false);
    EXPECT_TRUE(session.SetNumber(NumberInput::FootX, 350));
    EXPECT_FALSE(session.SetNumber(NumberInput::FaceWidth, 300)) << "a narrower face would lose the foot";
    EXPECT_EQ(session.Inputs().Drawing.FaceWidth, 400);
    EXPECT_TRUE(session.SetNumber(NumberInput::FaceWidth, 350));
    // Centred again, the 350 no longer holds the width back: 100 is accepted and the foot goes to
    // 100 / 2 = 50.
    session.SetFootCentred(true);
    EXPECT_TRUE(session.SetNumber(NumberInput::FaceWidth, 100));
    EXPECT_EQ(session.Foot().X, 50) << "a centred foot follows the face";
}

TEST(DialSession, TheNoonLineGoesFirst)
{
    DialSession session;
    session.SetNumber(NumberInput::ThreeLineTime3, 12);
    session.SetNumber(NumberInput::ThreeLineAngle3, 0);
    // A copy, because the move rewrites the session's own DialData and a reference would show the
    // new order.
    const TDialData before = session.Inputs().DialData;
    EXPECT_TRUE(session.MoveNoonLineFirst());
    const TDialData& after = session.Inputs().DialData;
    EXPECT_EQ(after.T1, 12);
    EXPECT_EQ(after.A1, 0);
    EXPECT_EQ(after.T3, before.T1);
    EXPECT_EQ(after.A3, before.A1);
    EXPECT_FALSE(session.MoveNoonLineFirst());
}

TEST(DialSession, TheHourLinesOfTheDialAsTheInputsStand)
{
    DialSession session;
    session.SetNumber(NumberInput::Declination, 30);
    const HourLineResult& result = session.CalculateHourLines();
    EXPECT_EQ(result.Dial.Declination, 30);
    const DialAngleSet direct = ComputeDialAngles(session.HourLineDial());
    ASSERT_EQ(result.Angles.Lines.size(), direct.Lines.size());
    for (std::size_t i = 0; i < direct.Lines.size(); ++i)
        EXPECT_EQ(result.Angles.Lines[i].Angle, direct.Lines[i].Angle);
}

TEST(DialSession, AListenerMayStopListeningWhileItHears)
{
    DialSession session;
    int heard = 0;
    int first = 0;
    // The number is captured by reference because it is known only once Listen has returned. The
    // first change reaches both listeners (2), the second only the remaining one (1), which makes
    // 3; removing a listener in mid-round must not skip the one after it.
    first = session.Listen([&](const SessionChange&) {
        ++heard;
        session.StopListening(first);
    });
    session.Listen([&](const SessionChange&) { ++heard; });
    session.SetNumber(NumberInput::Latitude, 10);
    session.SetNumber(NumberInput::Latitude, 11);
    EXPECT_EQ(heard, 3);
}

TEST(DialSession, ReplaceTellsEveryViewAndDropsTheResults)
{
    DialSession session;
    session.CalculateHourLines();
    Heard heard;
    Listening(session, heard);
    SessionInputs inputs = StartInputs();
    inputs.DialData.Latitude = -33.9;
    session.Replace(inputs);
    EXPECT_EQ(session.Inputs().DialData.Latitude, -33.9);
    EXPECT_FALSE(session.HourLines().has_value());
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_EQ(heard.changes[0].Group, InputGroup::All);
}
