/*
 * Turns the table's photo points into the corner, S and hour-line marks that the reconstruction
 * measures, and turns the problems found in them back into table rows and sentences. MarksOfRows
 * notes the row of each mark as it makes it, so the row lists run parallel to the mark lists;
 * RowOfProblem relies on this to translate the indices in a PhotoProblem. The naming functions
 * need the same marks in which the problem was found, because they look up hours, photo size and
 * rectangle sides there. Nothing is kept between calls.
 */
#include "session/photo_marks.h"

#include "session/number_reader.h"
#include "text/photo_texts.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Photo(int row, Language language)
{
    return TextOf(PhotoTexts, row, language);
}

std::string RowNumber(int row)
{
    return std::to_string(row + 1);
}

// Trims both ends, then lowers byte by byte. The unsigned char parameters matter: a negative char
// passed to isspace or tolower is undefined behaviour. The base() of the reverse search is the
// position just after the last character that is not blank, so erasing from there removes only
// trailing blanks.
std::string Lowered(std::string text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// An hour is demanded of line points only; a corner or S without one is complete.
bool Complete(const PhotoPointRow& row)
{
    return row.X && row.Y && (row.Kind != PhotoPointKind::LinePoint || row.Hour);
}

} // namespace

PhotoMarksOfRows MarksOfRows(const PhotoInputs& inputs, PhotoSize photo, Language language)
{
    PhotoMarksOfRows out;
    PhotoMarks& marks = out.Marks;
    marks.Photo = photo;
    marks.Rectangle.Width = inputs.RectangleWidth;
    marks.Rectangle.Height = inputs.RectangleHeight;
    // Returns a copy of out as it stands, so the marks of earlier rows are still in it: callers
    // have to look at Problem before using Marks. Row 0 is named "1" in the message but stays 0 in
    // ProblemRow.
    const auto fail = [&](int textRow, int row) {
        out.Problem = FillIn(Photo(textRow, language), {RowNumber(row)});
        out.ProblemRow = row;
        return out;
    };
    for (int row = 0; row < static_cast<int>(inputs.Points.size()); ++row) {
        const PhotoPointRow& point = inputs.Points[row];
        // Must come before the switch and the point below, which dereference the optional cells.
        if (!Complete(point))
            return fail(PhotoMsgIncompleteRow, row);
        const PhotoPoint at{*point.X, *point.Y};
        switch (point.Kind) {
        case PhotoPointKind::Corner:
            marks.Rectangle.Corners.push_back(at);
            out.CornerRows.push_back(row);
            break;
        case PhotoPointKind::S:
            if (marks.S)
                return fail(PhotoMsgSecondS, row);
            marks.S = at;
            out.SRow = row;
            break;
        case PhotoPointKind::LinePoint: {
            // Hours are compared exactly, so 9 and 9.25 are two lines. Rows with the hours 9, 10,
            // 9 give two lines and LineRows {{0, 2}, {1}}.
            const auto line = std::find_if(marks.Lines.begin(), marks.Lines.end(),
                                           [&](const MarkedHourLine& l) { return l.Hour == *point.Hour; });
            // Taken before push_back, which may invalidate the iterator. When the hour is new, the
            // index equals the old size, which is where the new line lands.
            const std::size_t index = static_cast<std::size_t>(line - marks.Lines.begin());
            if (line == marks.Lines.end()) {
                marks.Lines.push_back({*point.Hour, {}, true});
                // Lines and LineRows must grow together, or the index would address different
                // lines in the two.
                out.LineRows.emplace_back();
            }
            marks.Lines[index].Points.push_back(at);
            out.LineRows[index].push_back(row);
            break;
        }
        }
    }
    return out;
}

int RowOfProblem(const PhotoMarksOfRows& marks, const PhotoProblem& problem)
{
    const MarkedPointRef& point = problem.Point;
    // Guards both ends, so an index that does not belong to these rows gives -1 instead of a read
    // outside the list.
    const auto at = [](const std::vector<int>& rows, int index) {
        return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : -1;
    };
    switch (problem.Error) {
    case PhotoError::PointOutsidePhoto:
    case PhotoError::PointOffWall:
    case PhotoError::CornersOnOneLine:
        if (point.Kind == PhotoPointKind::Corner)
            return at(marks.CornerRows, point.Index);
        if (point.Kind == PhotoPointKind::S)
            return marks.SRow;
        return point.Line >= 0 && point.Line < static_cast<int>(marks.LineRows.size())
                   ? at(marks.LineRows[point.Line], point.Index)
                   : -1;
    // These problems concern a whole line, so the row of its first point stands for it.
    case PhotoError::LineTooFewPoints:
    case PhotoError::LinePointsTogether:
    case PhotoError::LineOnBothSidesOfS:
        return problem.Line >= 0 && problem.Line < static_cast<int>(marks.LineRows.size())
                   ? at(marks.LineRows[problem.Line], 0)
                   : -1;
    // The order of all the corners is at fault here, so the first corner's row stands for the
    // rectangle.
    case PhotoError::CornersTwisted:
    case PhotoError::CornersMirrored:
    case PhotoError::CornersRotated:
        return at(marks.CornerRows, 0);
    // The remaining errors, such as a wrong corner count or a missing line, belong to no single
    // row.
    default:
        return -1;
    }
}

std::string PointKindText(PhotoPointKind kind, Language language)
{
    switch (kind) {
    case PhotoPointKind::Corner: return Photo(PhotoKindCorner, language);
    case PhotoPointKind::S: return Photo(PhotoKindS, language);
    case PhotoPointKind::LinePoint: break;
    }
    return Photo(PhotoKindLine, language);
}

// Compares with the very texts PointKindText shows, so the accepted words follow the text table.
// Both languages are tried whatever the current one is.
std::optional<PhotoPointKind> PointKindOfText(const std::string& typed)
{
    const std::string text = Lowered(typed);
    for (PhotoPointKind kind : {PhotoPointKind::Corner, PhotoPointKind::S, PhotoPointKind::LinePoint})
        for (Language language : {Language::German, Language::English})
            if (text == Lowered(PointKindText(kind, language)))
                return kind;
    return std::nullopt;
}

std::string PointName(const MarkedPointRef& point, const PhotoMarks& marks, Language language)
{
    switch (point.Kind) {
    // Needs the four corner texts to stand one after another in the order of the corners: index 2
    // takes the third text. The clamp keeps any other index within these four.
    case PhotoPointKind::Corner: return Photo(PhotoCornerTopLeft + std::clamp(point.Index, 0, 3), language);
    case PhotoPointKind::S: return Photo(PhotoPointS, language);
    case PhotoPointKind::LinePoint: break;
    }
    // A line index outside the marks is named with "?" as its hour. The point's number counts from
    // 1, so index 1 is point 2.
    const bool known = point.Line >= 0 && point.Line < static_cast<int>(marks.Lines.size());
    const std::string hour = known ? NumberText(marks.Lines[point.Line].Hour) : "?";
    return FillIn(Photo(PhotoPointOnLine, language), {std::to_string(point.Index + 1), hour});
}

std::string PhotoProblemText(const PhotoProblem& problem, const PhotoMarks& marks, Language language)
{
    // Formatted before the switch because several line problems share it; the other cases ignore
    // it.
    const std::string hour = NumberText(problem.Hour);
    const auto text = [language](int row) { return Photo(row, language); };
    switch (problem.Error) {
    case PhotoError::None: break;
    case PhotoError::CornerCount: return FillIn(text(PhotoMsgCornerCount), {std::to_string(problem.Count)});
    case PhotoError::PointOutsidePhoto:
        return FillIn(text(PhotoMsgOutsidePhoto), {PointName(problem.Point, marks, language),
                                                   std::to_string(marks.Photo.Width),
                                                   std::to_string(marks.Photo.Height)});
    case PhotoError::RectangleSize:
        return FillIn(text(PhotoMsgRectangleSize), {NumberText(marks.Rectangle.Width), NumberText(marks.Rectangle.Height),
                                                    NumberText(MaxRectangleSide), NumberText(MaxSideRatio)});
    case PhotoError::CornersOnOneLine:
        return FillIn(text(PhotoMsgCornersOnOneLine), {PointName(problem.Point, marks, language)});
    case PhotoError::CornersTwisted: return text(PhotoMsgCornersTwisted);
    case PhotoError::CornersMirrored: return text(PhotoMsgCornersMirrored);
    case PhotoError::CornersRotated: return text(PhotoMsgCornersRotated);
    case PhotoError::PointOffWall: return FillIn(text(PhotoMsgOffWall), {PointName(problem.Point, marks, language)});
    case PhotoError::NoLines: return text(PhotoMsgNoLines);
    case PhotoError::LineTooFewPoints: return FillIn(text(PhotoMsgLineTooFewPoints), {hour});
    case PhotoError::LinePointsTogether:
        return FillIn(text(PhotoMsgLinePointsTogether), {hour, NumberText(SamePointPixels)});
    case PhotoError::LinesMeetNowhere: return text(PhotoMsgLinesMeetNowhere);
    case PhotoError::LineOnBothSidesOfS: return FillIn(text(PhotoMsgLineOnBothSidesOfS), {hour});
    }
    // Reached for None, which has no message and gives an empty string.
    return {};
}
