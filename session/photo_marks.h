// The marked points of the photo as the reconstruction takes them: the rows
// of the session's table made into corners, S and hour lines, the names of
// the points and the messages of marks that cannot be measured.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reconstruction/photo_rectification.h"
#include "session/session_inputs.h"
#include "text/texts.h"

struct PhotoMarksOfRows {
    PhotoMarks Marks;
    // The message when the rows make no marks (a row lacks a value it
    // needs, or there is a second S), with that row; empty otherwise.
    std::string Problem;
    int ProblemRow = -1;
    // The row of each mark, for pointing at the one a problem names.
    std::vector<int> CornerRows;
    int SRow = -1;
    std::vector<std::vector<int>> LineRows;  // per line, the row of each point
};

// The corners in the order of their rows; the line points grouped by their
// hour into lines, in the order each hour first appears.
PhotoMarksOfRows MarksOfRows(const PhotoInputs& inputs, PhotoSize photo, Language language = CurrentLanguage());

// The row of the point that a problem of MeasurePhoto names (the first
// point of the line for a problem of a whole line); -1 when it names none.
int RowOfProblem(const PhotoMarksOfRows& marks, const PhotoProblem& problem);

// The kind as the table shows it, and the kind of a typed text: "corner",
// "S", "line" in either language, in any case; nothing for other texts.
std::string PointKindText(PhotoPointKind kind, Language language = CurrentLanguage());
std::optional<PhotoPointKind> PointKindOfText(const std::string& typed);

// The name of a marked point in a message: "the top-left corner", "point 2
// of the hour line 9 h".
std::string PointName(const MarkedPointRef& point, const PhotoMarks& marks, Language language = CurrentLanguage());

// The message of a problem of MeasurePhoto (an Error other than None).
std::string PhotoProblemText(const PhotoProblem& problem, const PhotoMarks& marks,
                             Language language = CurrentLanguage());
