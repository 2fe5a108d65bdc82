/*
 * Holds the inputs of a dial session together with the latest results calculated from them, and
 * tells listeners about changes. A setter stores its input, drops the reconstruction or fit
 * results that depended on it and then calls Tell, so a listener finds the new state already in
 * place. The calculating methods read the stored inputs and keep their result in an optional
 * member. The hour-line result is not dropped by the setters; it stays until the next calculation
 * or until Replace.
 */
#include "session/dial_session.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Compares the stored bytes, so 0.0 and -0.0 count as different, while a NaN equals a NaN with the
// same bits.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// Relies on the order of the NumberInput enumerators: each test names the last input of a group,
// and whatever follows MeasRodLength belongs to Photo. A new input must be placed inside the run
// of its own group.
InputGroup GroupOf(NumberInput input)
{
    using N = NumberInput;
    if (input <= N::Inclination)
        return InputGroup::HourLines;
    if (input <= N::ThreeLineAngle3)
        return InputGroup::MeasuredLines;
    if (input <= N::EquinoxAngle)
        return InputGroup::Equinox;
    if (input <= N::ManyLineAngle)
        return InputGroup::ManyLines;
    if (input <= N::DrawingYear)
        return InputGroup::Drawing;
    if (input <= N::MeasRodLength)
        return InputGroup::WallMeasurement;
    return InputGroup::Photo;
}

DialSession::DialSession() : inputs_(StartInputs()) {}

// The results go before Tell, so no listener can see old results beside new inputs. The change is
// reported as real even when the inputs are equal to the old ones.
void DialSession::Replace(const SessionInputs& inputs)
{
    inputs_ = inputs;
    hourLines_.reset();
    twoLines_.reset();
    threeLines_.reset();
    equinox_.reset();
    manyLines_.reset();
    Tell({InputGroup::All, std::nullopt, true});
}

// An input whose row has no getter reads as NaN.
double DialSession::Number(NumberInput input) const
{
    const NumberInputRow& row = RowOf(input);
    return row.Get ? row.Get(inputs_) : std::nan("");
}

NumberRange DialSession::RangeOf(NumberInput input) const
{
    return ::RangeOf(input, inputs_);
}

// Foot and face limit each other, so that the foot stays on the face: with the foot at X = 30 on a
// face 100 wide, X may go up to 100 and the width may not go below 30. A centred foot moves with
// the face and sets no lower limit.
NumberRange RangeOf(NumberInput input, const SessionInputs& inputs)
{
    const DrawingOptions& drawing = inputs.Drawing;
    NumberRange range = RowOf(input).Range;
    switch (input) {
    case NumberInput::FootX: range.High = drawing.FaceWidth; break;
    case NumberInput::FootY: range.High = drawing.FaceHeight; break;
    case NumberInput::FaceWidth:
        if (!drawing.FootCentred)
            range.Low = std::max(range.Low, drawing.Foot.X);
        break;
    case NumberInput::FaceHeight:
        if (!drawing.FootCentred)
            range.Low = std::max(range.Low, drawing.Foot.Y);
        break;
    default: break;
    }
    return range;
}

// A refused value changes nothing and tells nobody. An accepted one returns true even if it equals
// the old value; listeners then hear changed = false and the results are kept.
bool DialSession::SetNumber(NumberInput input, double value)
{
    const NumberInputRow& row = RowOf(input);
    if (!row.Set || !RangeOf(input).Contains(value))
        return false;
    // A centred foot follows the face; it has no place of its own to take.
    const bool foot = input == NumberInput::FootX || input == NumberInput::FootY;
    if (foot && inputs_.Drawing.FootCentred)
        return false;
    const double before = row.Get(inputs_);
    // Until a measurement has readings of its own, its clock is the winter
    // clock of the dial's zone.
    WallMeasurementInputs& wall = inputs_.Wall;
    // Must run before the new value is stored, as it compares the offset with the one the old
    // meridian gives. An offset that differs from that was chosen separately and stays.
    if (input == NumberInput::ZoneMeridian && wall.Readings.empty() && wall.UtcOffset == StartUtcOffset(before))
        wall.UtcOffset = StartUtcOffset(value);
    row.Set(inputs_, value);
    DrawingOptions& drawing = inputs_.Drawing;
    // Worked out after the store, because the number just set may be the width or height of the
    // face.
    if (drawing.FootCentred)
        drawing.Foot = FootOf(drawing);
    // February 29 of a year that has none is the 28th, as the date line shows.
    CalendarChoices& calendar = drawing.Calendar;
    // With February 29 kept, changing the year from 2024 to 2023 gives min(29, 28) = 28; changing
    // back to 2024 leaves 28.
    calendar.CustomDay =
        std::min(calendar.CustomDay, QDate(calendar.Year, calendar.CustomMonth, 1).daysInMonth());
    const bool changed = !SameBits(before, value);
    if (changed)
        InputsOfGroupChanged(GroupOf(input));
    Tell({GroupOf(input), input, changed});
    return true;
}

void DialSession::NumberChecked(NumberInput input)
{
    Tell({GroupOf(input), input, false});
}

// Call this after an input has changed and before Tell. Groups not named here drop no result.
void DialSession::InputsOfGroupChanged(InputGroup group)
{
    if (group == InputGroup::MeasuredLines || group == InputGroup::Equinox) {
        // A stored line or equinox input empties the results of all three pages.
        twoLines_.reset();
        threeLines_.reset();
        equinox_.reset();
    }
    if (group == InputGroup::ManyLines)
        manyLines_.reset();
}

void DialSession::SetDialType(DialType type)
{
    const bool changed = inputs_.Type != type;
    inputs_.Type = type;
    Tell({InputGroup::HourLines, std::nullopt, changed});
}

void DialSession::SetLongCorrection(bool on)
{
    const bool changed = inputs_.DialData.LongCorrection != on;
    inputs_.DialData.LongCorrection = on;
    Tell({InputGroup::HourLines, std::nullopt, changed});
}

void DialSession::SetStartHour(int hour)
{
    const bool changed = inputs_.StartHour != hour;
    inputs_.StartHour = std::clamp(hour, 1, 23);
    Tell({InputGroup::HourLines, std::nullopt, changed});
}

void DialSession::SetEndHour(int hour)
{
    const bool changed = inputs_.EndHour != hour;
    inputs_.EndHour = std::clamp(hour, 1, 23);
    Tell({InputGroup::HourLines, std::nullopt, changed});
}

void DialSession::SetIntervalIndex(int index)
{
    const bool changed = inputs_.DialData.IntervalIndex != index;
    // The clamp comes before the narrowing cast: 256 becomes 3, whereas the cast alone would wrap
    // it to 0.
    inputs_.DialData.IntervalIndex = static_cast<std::uint8_t>(std::clamp(index, 0, 3));
    Tell({InputGroup::HourLines, std::nullopt, changed});
}

bool DialSession::MoveNoonLineFirst()
{
    TDialData& d = inputs_.DialData;
    bool moved = false;
    if (d.T2 == 12 && std::fabs(d.A2) < 0.001) {
        std::swap(d.T1, d.T2);
        std::swap(d.A1, d.A2);
        moved = true;
    }
    if (d.T3 == 12 && std::fabs(d.A3) < 0.001) {
        std::swap(d.T1, d.T3);
        std::swap(d.A1, d.A3);
        moved = true;
    }
    if (moved)
        Tell({InputGroup::MeasuredLines, std::nullopt, true});
    return moved;
}

void DialSession::SetFootCentred(bool centred)
{
    // Works on a copy and goes through SetDrawing, so the rule for placing the foot is applied in
    // one place.
    DrawingOptions options = inputs_.Drawing;
    options.FootCentred = centred;
    SetDrawing(options);
}

void DialSession::SetCalendar(const CalendarChoices& calendar)
{
    DrawingOptions options = inputs_.Drawing;
    options.Calendar = calendar;
    SetDrawing(options);
}

void DialSession::SetDrawing(const DrawingOptions& options)
{
    DrawingOptions& drawing = inputs_.Drawing;
    drawing = options;
    const bool footOnFace = drawing.Foot.X >= 0 && drawing.Foot.X <= drawing.FaceWidth && drawing.Foot.Y >= 0 &&
                            drawing.Foot.Y <= drawing.FaceHeight;
    // The edges count as on the face. A foot beyond it loses both coordinates: on a face of 200 by
    // 100, (250, 40) becomes (100, 50), and FootCentred stays as given.
    if (drawing.FootCentred || !footOnFace)
        drawing.Foot = {drawing.FaceWidth / 2, drawing.FaceHeight / 2};
    Tell({InputGroup::Drawing, std::nullopt, true});
}

void DialSession::SetManyLines(const std::vector<ManyLineRow>& rows)
{
    inputs_.ManyLines = rows;
    InputsOfGroupChanged(InputGroup::ManyLines);
    Tell({InputGroup::ManyLines, std::nullopt, true});
}

void DialSession::SetManyLine(int row, const ManyLineRow& line)
{
    if (row < 0)
        return;
    std::vector<ManyLineRow>& lines = inputs_.ManyLines;
    // Writing past the end fills the gap with default rows: with two rows kept, row 4 makes the
    // list five long.
    if (static_cast<std::size_t>(row) >= lines.size())
        lines.resize(static_cast<std::size_t>(row) + 1);
    ManyLineRow& kept = lines[static_cast<std::size_t>(row)];
    const bool changed = kept.Time != line.Time || kept.Angle != line.Angle || kept.Use != line.Use;
    kept = line;
    if (changed)
        InputsOfGroupChanged(InputGroup::ManyLines);
    Tell({InputGroup::ManyLines, std::nullopt, changed});
}

void DialSession::SetManyLinesWithCorrection(bool on)
{
    const bool changed = inputs_.ManyLinesWithCorrection != on;
    inputs_.ManyLinesWithCorrection = on;
    if (changed)
        InputsOfGroupChanged(InputGroup::ManyLines);
    Tell({InputGroup::ManyLines, std::nullopt, changed});
}

void DialSession::SetWallMethod(ShadowMethod method)
{
    const bool changed = inputs_.Wall.Method != method;
    inputs_.Wall.Method = method;
    Tell({InputGroup::WallMeasurement, std::nullopt, changed});
}

// Once readings are stored, SetNumber no longer moves the clock offset along with the zone
// meridian.
void DialSession::SetWallReadings(const std::vector<WallReadingTexts>& readings)
{
    const bool changed = inputs_.Wall.Readings != readings;
    inputs_.Wall.Readings = readings;
    Tell({InputGroup::WallMeasurement, std::nullopt, changed});
}

void DialSession::SetPhotoPath(const std::string& path)
{
    const bool changed = inputs_.Photo.Path != path;
    inputs_.Photo.Path = path;
    Tell({InputGroup::Photo, std::nullopt, changed});
}

void DialSession::SetPhotoPoints(const std::vector<PhotoPointRow>& points)
{
    std::vector<PhotoPointRow> kept;
    for (const PhotoPointRow& point : points)
        if (point.Hour || point.X || point.Y)
            kept.push_back(point);
    // Compared after the blank rows are left out, so adding only blank rows does not count as a
    // change.
    const bool changed = inputs_.Photo.Points != kept;
    inputs_.Photo.Points = std::move(kept);
    Tell({InputGroup::Photo, std::nullopt, changed});
}

void DialSession::SetWallClockZone(const std::string& zone)
{
    const bool changed = inputs_.Wall.ClockZone != zone;
    inputs_.Wall.ClockZone = zone;
    Tell({InputGroup::WallMeasurement, std::nullopt, changed});
}

// The result is built aside and stored last, so an exception on the way leaves the previous one in
// place. The returned reference refers to the member and is valid until Replace; a new calculation
// overwrites what it shows.
const HourLineResult& DialSession::CalculateHourLines()
{
    HourLineResult result;
    result.Dial = HourLineDial();
    const FacePose pose = FacePoseOf(result.Dial);
    result.SunOn = SunOnDial(result.Dial.Latitude, pose.Declination, pose.Inclination);
    result.Angles = ComputeDialAngles(result.Dial);
    hourLines_ = std::move(result);
    return *hourLines_;
}

const LinesResult& DialSession::ReconstructTwoLines()
{
    // Cleared first because the solve may throw FloatingPointFault, and an old result must not
    // outlive that. The solve also normalises the kept lines in place: 9 h at 120 degrees becomes
    // 21 h at -60. Outcomes other than Solved are stored too.
    twoLines_.reset();
    const LinesResult result = ::ReconstructTwoLines(inputs_.DialData);
    twoLines_ = result;
    return *twoLines_;
}

const LinesResult& DialSession::ReconstructThreeLines()
{
    // Cleared first for the same reason as with two lines. All three kept lines may be turned by
    // this call.
    threeLines_.reset();
    const LinesResult result = ::ReconstructThreeLines(inputs_.DialData);
    threeLines_ = result;
    return *threeLines_;
}

const EquinoxOutcome& DialSession::ReconstructEquinox()
{
    equinox_.reset();
    EquinoxOutcome outcome;
    outcome.Result = ::ReconstructEquinox(inputs_.EquinoxData);
    // An answer that does not give its inputs back is still stored; Reproduced marks the
    // difference.
    outcome.Reproduced = outcome.Result.ok && EquinoxReproducesInputs(inputs_.EquinoxData, outcome.Result);
    equinox_ = outcome;
    return *equinox_;
}

// Leaves the inputs alone and reports the group Results, so listeners can tell this from an edited
// input.
void DialSession::ClearReconstructionResults()
{
    twoLines_.reset();
    threeLines_.reset();
    equinox_.reset();
    Tell({InputGroup::Results, std::nullopt, true});
}

ManyLinesOutcome DialSession::FitManyLines()
{
    manyLines_.reset();
    ManyLinesOutcome outcome;
    for (std::size_t row = 0; row < inputs_.ManyLines.size(); ++row) {
        const ManyLineRow& line = inputs_.ManyLines[row];
        if (line.Time && line.Angle) {
            outcome.Lines.push_back({*line.Time, *line.Angle, line.Use});
            // Remembers which table row each fitted line came from, since incomplete rows are
            // skipped: if rows 0 and 2 are filled, Rows is {0, 2}.
            outcome.Rows.push_back(static_cast<int>(row));
        }
    }
    outcome.Fit = ::FitManyLines(outcome.Lines, inputs_.ManyLinesWithCorrection);
    // Only a solved fit is kept, so the outcome is returned by value for the caller to see a
    // failure as well.
    if (outcome.Fit.Outcome == FitOutcome::Solved)
        manyLines_ = outcome;
    return outcome;
}

// Tells no listener, unlike ClearReconstructionResults.
void DialSession::ClearManyLinesResult()
{
    manyLines_.reset();
}

int DialSession::Listen(Listener listener)
{
    listeners_[nextListener_] = std::move(listener);
    // The id returned is the key just used; StopListening needs it to remove this listener.
    return nextListener_++;
}

void DialSession::StopListening(int id)
{
    listeners_.erase(id);
}

void DialSession::Tell(const SessionChange& change)
{
    // A listener may stop listening, or start others, while it hears.
    std::vector<int> ids;
    for (const auto& [id, listener] : listeners_)
        ids.push_back(id);
    // Each id is looked up again just before its call: a listener stopped during the round is
    // skipped, and one started during it first hears the next change.
    for (int id : ids) {
        const auto found = listeners_.find(id);
        if (found != listeners_.end()) {
            // Called through a copy, because a listener that stops itself erases its map entry and
            // would destroy the function while it runs.
            const Listener listener = found->second;
            listener(change);
        }
    }
}
