// The dial session: every input of every page and window, the rules they
// keep, and the results last calculated from them. The pages and windows
// are views of it: they show what it holds and hand it the user's edits;
// it tells them what changed. No widgets; the documents, the command line
// and the tests use it as the window does.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "hour_angles/dial_angles.h"
#include "hour_angles/sun_on_dial.h"
#include "reconstruction/many_lines_fit.h"
#include "reconstruction/solves.h"
#include "session/number_inputs.h"
#include "session/session_inputs.h"

enum class InputGroup {
    HourLines,        // the hour-line page's dial, its choices and hour range
    MeasuredLines,    // T1..A3 of the two- and three-line pages
    Equinox,          // the method of equinoxes
    ManyLines,        // the many-line table and its choice
    Drawing,          // the drawing's options
    WallMeasurement,  // the wall measurement's place, clock, method and readings
    Photo,            // the photo, its rectangle and its marked points
    Results,          // the reconstruction pages' results were cleared
    All,              // every input replaced (a document, New)
};

struct SessionChange {
    InputGroup Group;
    // The number input whose value was stored or checked, when it was one.
    std::optional<NumberInput> Input;
    // False when a check ran without changing the value: views that show it
    // write it again.
    bool ValueChanged = true;
};

// What the hour-line page calculated last.
struct HourLineResult {
    DialParameters Dial;
    DialAngleSet Angles;
    SunOnDialResult SunOn;
};

struct EquinoxOutcome {
    EquinoxResult Result;
    // The answer gives the positions and the angle back; otherwise it fits
    // no dial and is marked.
    bool Reproduced = true;
};

// The many-line fit with the lines it was made from and their rows.
struct ManyLinesOutcome {
    ManyLinesFit Fit;
    std::vector<FitLine> Lines;
    std::vector<int> Rows;
};

class DialSession {
public:
    DialSession();

    const SessionInputs& Inputs() const { return inputs_; }
    // Every input replaced, the results gone; views show everything anew.
    void Replace(const SessionInputs& inputs);

    // --- Number inputs with a value of their own (not table cells) ---
    double Number(NumberInput input) const;
    // What the input accepts now: the foot within the face.
    NumberRange RangeOf(NumberInput input) const;
    // Stores the value when it lies within RangeOf (and, for the foot, when
    // it is not centred); false, storing nothing, when it does not. Listeners hear of it, with whether the value
    // changed bit for bit (a stored change of a measured line or of an
    // equinox input also clears the reconstruction results).
    bool SetNumber(NumberInput input, double value);
    // A new zone meridian moves the wall measurement's clock with it while
    // the measurement has no readings and keeps the zone's winter clock.
    // A check of the input ran and left its value: views write it again.
    void NumberChecked(NumberInput input);

    // --- The hour-line page's choices ---
    void SetDialType(DialType type);
    void SetLongCorrection(bool on);
    void SetStartHour(int hour);  // 1..23
    void SetEndHour(int hour);    // 1..23
    void SetIntervalIndex(int index);  // 0..3
    DialParameters HourLineDial() const { return ::HourLineDial(inputs_); }

    // The three-line page's noon line goes first; true when lines moved.
    bool MoveNoonLineFirst();

    // --- The drawing's options other than its numbers ---
    void SetFootCentred(bool centred);
    void SetCalendar(const CalendarChoices& calendar);
    // All options at once; a foot off the face goes to its centre.
    void SetDrawing(const DrawingOptions& options);
    // The foot as drawn: the face's centre while FootCentred.
    Point2 Foot() const { return FootOf(inputs_.Drawing); }

    // --- The many-line table ---
    void SetManyLines(const std::vector<ManyLineRow>& rows);
    void SetManyLine(int row, const ManyLineRow& line);  // a row past the end is added
    void SetManyLinesWithCorrection(bool on);

    // --- The wall measurement ---
    void SetWallMethod(ShadowMethod method);
    void SetWallReadings(const std::vector<WallReadingTexts>& readings);
    // The clock's time zone; empty for the fixed offset.
    void SetWallClockZone(const std::string& zone);

    // --- The photo ---
    void SetPhotoPath(const std::string& path);
    // The rows with a value; rows without hour, x and y are dropped.
    void SetPhotoPoints(const std::vector<PhotoPointRow>& points);

    // --- Results ---
    const HourLineResult& CalculateHourLines();
    const std::optional<HourLineResult>& HourLines() const { return hourLines_; }
    void ClearHourLines() { hourLines_.reset(); }

    // The line pages normalise the kept lines as they solve (see solves.h).
    const LinesResult& ReconstructTwoLines();
    const LinesResult& ReconstructThreeLines();
    const EquinoxOutcome& ReconstructEquinox();
    const std::optional<LinesResult>& TwoLines() const { return twoLines_; }
    const std::optional<LinesResult>& ThreeLines() const { return threeLines_; }
    const std::optional<EquinoxOutcome>& Equinox() const { return equinox_; }
    // Empties the results of the two-line, three-line and equinox pages.
    void ClearReconstructionResults();

    // The fit over the complete rows; kept only when it solved.
    ManyLinesOutcome FitManyLines();
    const std::optional<ManyLinesOutcome>& ManyLines() const { return manyLines_; }
    void ClearManyLinesResult();

    // --- Listeners ---
    using Listener = std::function<void(const SessionChange&)>;
    int Listen(Listener listener);
    void StopListening(int id);

private:
    void Tell(const SessionChange& change);
    void InputsOfGroupChanged(InputGroup group);

    SessionInputs inputs_;
    std::optional<HourLineResult> hourLines_;
    std::optional<LinesResult> twoLines_, threeLines_;
    std::optional<EquinoxOutcome> equinox_;
    std::optional<ManyLinesOutcome> manyLines_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 0;
};

// The group an input belongs to.
InputGroup GroupOf(NumberInput input);

// What the input accepts with these inputs: the foot within the face, the
// face no smaller than the foot's distance from its edges.
NumberRange RangeOf(NumberInput input, const SessionInputs& inputs);
