// The table of marked points made into the photo's marks, and every
// problem of the marks as its message names it and as the row it points at,
// through the reconstruction's own checks.
#include "session/photo_marks.h"

#include "session/dial_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using K = PhotoPointKind;

// Corners and S carry no hour; a line point needs one, because the hour alone tells which line it
// belongs to.
PhotoPointRow Corner(double x, double y) { return {K::Corner, std::nullopt, x, y}; }
PhotoPointRow S(double x, double y) { return {K::S, std::nullopt, x, y}; }
PhotoPointRow Line(double hour, double x, double y) { return {K::LinePoint, hour, x, y}; }

constexpr PhotoSize Photo{1000, 800};

// A wall photographed square on, 1 pixel a millimetre: the rectangle from
// (100, 100) to (900, 700), S at (500, 200), the noon line plumb down and the
// 9 o'clock line 30 degrees to the left of it.
PhotoInputs SquareOn()
{
    // 800 mm and 600 mm on 800 and 600 pixels, so an angle in the photo is the same angle on the
    // wall and the expected results can be read off directly.
    PhotoInputs in;
    in.RectangleWidth = 800;
    in.RectangleHeight = 600;
    // acos(-1) is pi. The angle is negative because the line leans to the left of plumb.
    const double a = -30 * std::acos(-1.0) / 180;
    // Rows 0 to 3 are the corners, clockwise from the top left, row 4 is S, and rows 5 to 8
    // alternate between the two lines, so points must be gathered by hour and not by being
    // neighbours. Y grows downward: the first 9 o'clock point is at about (450, 286.6), the second
    // at about (350, 459.8). The tests below change rows by these indices.
    in.Points = {Corner(100, 100), Corner(900, 100), Corner(900, 700), Corner(100, 700), S(500, 200),
                 Line(12, 500, 300),  Line(9, 500 + 100 * std::sin(a), 200 + 100 * std::cos(a)),
                 Line(12, 500, 600),  Line(9, 500 + 300 * std::sin(a), 200 + 300 * std::cos(a))};
    return in;
}

} // namespace

TEST(PhotoMarks, RowsMakeCornersInOrderSAndLinesByTheirHour)
{
    PhotoInputs in = SquareOn();
    in.Points[0].Hour = 7;  // a corner's hour is kept, and read for no line
    const PhotoMarksOfRows made = MarksOfRows(in, Photo);
    ASSERT_TRUE(made.Problem.empty()) << made.Problem;
    const PhotoMarks& marks = made.Marks;
    EXPECT_EQ(marks.Photo.Width, 1000);
    EXPECT_EQ(marks.Rectangle.Width, 800);
    EXPECT_EQ(marks.Rectangle.Height, 600);
    ASSERT_EQ(marks.Rectangle.Corners.size(), 4u);
    EXPECT_EQ(marks.Rectangle.Corners[1].X, 900);
    EXPECT_EQ(marks.Rectangle.Corners[3].Y, 700);
    ASSERT_TRUE(marks.S.has_value());
    EXPECT_EQ(marks.S->X, 500);
    ASSERT_EQ(marks.Lines.size(), 2u) << "the 7 of a corner makes no line";
    EXPECT_EQ(marks.Lines[0].Hour, 12);
    EXPECT_EQ(marks.Lines[1].Hour, 9);
    // For each line the table rows its points came from, in step with marks.Lines: 12 h from rows
    // 5 and 7, 9 h from rows 6 and 8. A problem found later in a mark is led back to its row
    // through these lists.
    EXPECT_EQ(made.LineRows, (std::vector<std::vector<int>>{{5, 7}, {6, 8}}));
    EXPECT_EQ(made.CornerRows, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(made.SRow, 4);

    const PhotoMeasurement measured = MeasurePhoto(marks);
    ASSERT_EQ(measured.Problem.Error, PhotoError::None);
    // The tolerance leaves room for rounding on the way from the photo to the wall.
    EXPECT_NEAR(measured.Lines[0].Angle, 0, 1e-9);
    EXPECT_NEAR(measured.Lines[1].Angle, -30, 1e-9);
}

TEST(PhotoMarks, AnIncompleteRowOrASecondSIsNamedByItsRow)
{
    struct Case {
        std::function<void(PhotoInputs&)> change;
        int row;
        const char* english;
    };
    // The row field counts from 0 and the message from 1, so the cleared X in row 2 is reported as
    // row 3. The square-on table fills rows 0 to 8, which puts the added S at row 9, named as row
    // 10.
    const Case cases[] = {
        {[](PhotoInputs& in) { in.Points[2].X.reset(); }, 2, "Row 3 of the marked points is incomplete"},
        {[](PhotoInputs& in) { in.Points[4].Y.reset(); }, 4, "Row 5 of the marked points is incomplete"},
        {[](PhotoInputs& in) { in.Points[6].Hour.reset(); }, 6, "Row 7 of the marked points is incomplete"},
        {[](PhotoInputs& in) { in.Points.push_back(S(10, 10)); }, 9, "Row 10 marks a second S"},
    };
    for (const Case& c : cases) {
        PhotoInputs in = SquareOn();
        c.change(in);
        const PhotoMarksOfRows made = MarksOfRows(in, Photo, Language::English);
        EXPECT_EQ(made.ProblemRow, c.row) << c.english;
        // Position 0 means the message must begin with this text, not merely contain it.
        EXPECT_EQ(made.Problem.find(c.english), 0u) << made.Problem;
        const std::string german = MarksOfRows(in, Photo, Language::German).Problem;
        EXPECT_NE(german.find("Zeile " + std::to_string(c.row + 1)), std::string::npos) << german;
    }
}

TEST(PhotoMarks, KindsAreReadInEitherLanguageAndAnyCase)
{
    // Blanks around the word and its case do not matter, but the whole word must match: "lines"
    // and "S1" are no kinds.
    const std::pair<const char*, std::optional<PhotoPointKind>> cases[] = {
        {"corner", K::Corner}, {" Ecke ", K::Corner}, {"CORNER", K::Corner}, {"s", K::S},      {"S", K::S},
        {"line", K::LinePoint}, {"Linie", K::LinePoint}, {"circle", std::nullopt}, {"", std::nullopt},
        {"lines", std::nullopt}, {"S1", std::nullopt},
    };
    for (const auto& [typed, kind] : cases)
        EXPECT_EQ(PointKindOfText(typed), kind) << '"' << typed << '"';
    // The text shown for a kind must read back as that kind in both languages, or a cell filled by
    // the program could not be read again.
    for (K kind : {K::Corner, K::S, K::LinePoint})
        for (Language language : {Language::German, Language::English})
            EXPECT_EQ(PointKindOfText(PointKindText(kind, language)), kind);
}

// Each problem of the reconstruction's checks, as the window reports it:
// the message with the point's name and numbers, and the row it points at.
TEST(PhotoMarks, EveryProblemOfTheMarksHasItsMessageAndRow)
{
    struct Case {
        const char* name;
        std::function<void(PhotoInputs&)> change;
        PhotoError error;
        std::vector<const char*> parts;  // of the English message
        // -1 where the problem belongs to no single row, such as a wrong number of corners or a
        // table without lines.
        int row;
    };
    // Each case spoils the sound table in one way. The sides 800 and 0.5 are 1600 to 1, past the
    // 1000 times allowed. The corner moved to (500, 400) is the middle of the diagonal from (100,
    // 100) to (900, 700), so three corners fall on one line. Swapping neighbouring corners makes
    // the outline cross itself, swapping opposite ones reverses its direction, and rotating the
    // four keeps the direction but starts at the wrong corner.
    const Case cases[] = {
        {"three corners", [](PhotoInputs& in) { in.Points.erase(in.Points.begin() + 3); }, PhotoError::CornerCount,
         {"3 corners are marked", "exactly four"}, -1},
        {"corner outside", [](PhotoInputs& in) { in.Points[1].X = 1000.5; }, PhotoError::PointOutsidePhoto,
         {"Outside the photo: the top-right corner", "x from 0 to 1000 and y from 0 to 800"}, 1},
        {"line point outside", [](PhotoInputs& in) { in.Points[8].Y = 801; }, PhotoError::PointOutsidePhoto,
         {"Outside the photo: point 2 of the hour line 9 h"}, 8},
        {"rectangle's sides", [](PhotoInputs& in) { in.RectangleHeight = 0.5; }, PhotoError::RectangleSize,
         {"entered: 800 × 0.5 mm", "at most 1000000 mm", "1000 times"}, -1},
        {"three corners on one line", [](PhotoInputs& in) { in.Points[1] = Corner(500, 400); },
         PhotoError::CornersOnOneLine, {"Three corners lie on one line: the top-right corner"}, 1},
        {"twisted", [](PhotoInputs& in) { std::swap(in.Points[1], in.Points[2]); }, PhotoError::CornersTwisted,
         {"wrong order", "crosses over"}, 0},
        {"mirrored", [](PhotoInputs& in) { std::swap(in.Points[1], in.Points[3]); }, PhotoError::CornersMirrored,
         {"counterclockwise", "mirror image"}, 0},
        {"rotated",
         [](PhotoInputs& in) { std::rotate(in.Points.begin(), in.Points.begin() + 1, in.Points.begin() + 4); },
         PhotoError::CornersRotated, {"not the top-left one"}, 0},
        {"S beyond the horizon",
         [](PhotoInputs& in) {
             // The top edge shrinks to 200 pixels at y 300 over a bottom edge of 800 at y 700, so
             // the two sides run together at x 500 and y about 166.7. That height is the wall's
             // horizon in the photo, and S at y 100 lies beyond it, where no point of the wall can
             // appear.
             in.Points[0] = Corner(400, 300);
             in.Points[1] = Corner(600, 300);
             in.Points[4] = S(500, 100);
         },
         PhotoError::PointOffWall, {"Not on the wall: the meeting point S"}, 4},
        {"no lines", [](PhotoInputs& in) { in.Points.resize(5); }, PhotoError::NoLines, {"No hour line is marked"},
         -1},
        {"a line of one point", [](PhotoInputs& in) { in.Points.erase(in.Points.begin() + 8); },
         PhotoError::LineTooFewPoints, {"The hour line 9 h has fewer than two points"}, 6},
        {"points together", [](PhotoInputs& in) { in.Points[8] = Line(9, *in.Points[6].X + 0.3, *in.Points[6].Y); },
         PhotoError::LinePointsTogether, {"The points of the hour line 9 h lie on top of each other", "less than 1 pixel"},
         6},
        {"parallel lines, no S",
         [](PhotoInputs& in) {
             // Erasing S moves the later rows up by one, so the 9 o'clock points are now rows 5
             // and 7. Both are put at x 300, plumb like the noon line at x 500, which leaves the
             // lines no crossing to take as S.
             in.Points.erase(in.Points.begin() + 4);
             in.Points[5] = Line(9, 300, 300);
             in.Points[7] = Line(9, 300, 600);
         },
         PhotoError::LinesMeetNowhere, {"meet nowhere"}, -1},
        {"both sides of S", [](PhotoInputs& in) { in.Points[5].Y = 120; }, PhotoError::LineOnBothSidesOfS,
         {"The points of the hour line 12 h lie on both sides of S"}, 5},
    };
    for (const Case& c : cases) {
        PhotoInputs in = SquareOn();
        c.change(in);
        const PhotoMarksOfRows made = MarksOfRows(in, Photo);
        // These tables are complete row by row, so making the marks must succeed; the fault has to
        // come from MeasurePhoto.
        ASSERT_TRUE(made.Problem.empty()) << c.name << ": " << made.Problem;
        const PhotoMeasurement measured = MeasurePhoto(made.Marks);
        ASSERT_EQ(measured.Problem.Error, c.error) << c.name;
        const std::string english = PhotoProblemText(measured.Problem, made.Marks, Language::English);
        for (const char* part : c.parts)
            EXPECT_NE(english.find(part), std::string::npos) << c.name << ": \"" << part << "\" in " << english;
        const std::string german = PhotoProblemText(measured.Problem, made.Marks, Language::German);
        EXPECT_FALSE(german.empty());
        EXPECT_NE(german, english) << c.name;
        // A percent sign left in the text would be a placeholder that was not filled in.
        EXPECT_EQ(german.find('%'), std::string::npos) << c.name << ": " << german;
        EXPECT_EQ(english.find('%'), std::string::npos) << c.name << ": " << english;
        // Point 2 of the 9 h line, for instance, is the second entry of that line's rows, which is
        // row 8.
        EXPECT_EQ(RowOfProblem(made, measured.Problem), c.row) << c.name;
    }
}

TEST(PhotoMarks, TheSessionKeepsThePointsWithAValueAndTellsOfAChange)
{
    DialSession session;
    std::vector<SessionChange> heard;
    session.Listen([&](const SessionChange& change) { heard.push_back(change); });
    // An hour and an x but no y: a row still being typed, which the session must keep although it
    // makes no complete mark.
    const PhotoPointRow halfTyped{K::LinePoint, 9.0, 5.0, std::nullopt};
    // The middle row has a kind and no value at all, so it is the one dropped.
    const std::vector<PhotoPointRow> typed = {Corner(1, 2), {K::S, std::nullopt, std::nullopt, std::nullopt},
                                              halfTyped};
    session.SetPhotoPoints(typed);
    EXPECT_EQ(session.Inputs().Photo.Points, (std::vector<PhotoPointRow>{Corner(1, 2), halfTyped}));
    // Handing back the stored points is told again, but as no change of value.
    session.SetPhotoPoints(session.Inputs().Photo.Points);
    session.SetPhotoPath("/a/b.jpg");
    ASSERT_EQ(heard.size(), 3u);
    for (const SessionChange& change : heard)
        EXPECT_EQ(change.Group, InputGroup::Photo);
    EXPECT_TRUE(heard[0].ValueChanged);
    EXPECT_FALSE(heard[1].ValueChanged);
    EXPECT_TRUE(heard[2].ValueChanged);
    EXPECT_TRUE(session.SetNumber(NumberInput::PhotoRectWidth, 812.5));
    EXPECT_FALSE(session.SetNumber(NumberInput::PhotoRectHeight, 0)) << "a side of 0 is refused";
    // The start height, untouched by the refused 0. The refusal is not told either, so the last
    // change heard is the one of the width.
    EXPECT_EQ(session.Inputs().Photo.RectangleHeight, 1000);
    EXPECT_EQ(heard.back().Group, InputGroup::Photo);
}
