/*
 * Calculates an hour-line table from command line options alone and prints it as text, CSV or
 * JSON. ReadTableInputs puts the typed values into a DialSession, which supplies the ranges and
 * the values of options not given, and returns its inputs or a problem. RunTable loads these
 * inputs into a session of its own, calculates once and hands the result to one of the three
 * formatters. Text and CSV are both laid out from an HourLineGrid, while JSON reads the calculated
 * lines directly.
 */
#include "cli/table_command.h"

#include "cli/aligned_columns.h"
#include "cli/terminal_text.h"
#include "core/program_version.h"
#include "documents/dial_parts.h"
#include "printing/reports.h"
#include "session/number_reader.h"
#include "session/result_texts.h"
#include "text/document_texts.h"
#include "text/input_texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <iterator>

namespace {

struct NumberOption {
    const char* Name;
    NumberInput Input;
};

// The options are read in this order and not in that of the command line, so with two bad numbers
// the one listed first here is reported.
const NumberOption NumberOptions[] = {
    {"--latitude", NumberInput::Latitude},   {"--declination", NumberInput::Declination},
    {"--inclination", NumberInput::Inclination}, {"--longitude", NumberInput::Longitude},
    {"--zone", NumberInput::ZoneMeridian},
};

// The interval's choices, in the order of the page's list.
constexpr int IntervalMinutes[] = {60, 30, 15, 10};

std::string OptionProblem(const char* option, const std::string& message)
{
    return "gnolvane table " + std::string(option) + ": " + message;
}

// A whole hour of the page's lists, 1 .. 23.
std::optional<int> ReadHour(const CommandLine& line, const char* option, int fieldText, std::string& problem)
{
    const auto typed = line.Numbers.find(option);
    // No value together with an untouched problem means that the option was not given; a refused
    // value also returns nothing but fills problem.
    if (typed == line.Numbers.end())
        return std::nullopt;
    const NumberRange range = WholeNumbers(1, 23);
    const NumberCheck check = CheckTypedNumber(typed->second, range);
    if (check.Accepted())
        return static_cast<int>(check.Value);
    problem = OptionProblem(option, RefusedNumberMessage(FieldName(TextOf(DocumentTexts, fieldText, line.Lang)),
                                                         typed->second, check, range, "", line.Lang));
    return std::nullopt;
}

// Returns the place in IntervalMinutes and not the minutes: "30" gives 1. As with the hours, no
// value means either not given or refused, and problem tells which.
std::optional<int> ReadInterval(const CommandLine& line, std::string& problem)
{
    const auto typed = line.Numbers.find("--interval");
    if (typed == line.Numbers.end())
        return std::nullopt;
    // The range alone is not enough: 20 lies within 10 to 60 and is accepted here, but it is not
    // in the list and is refused below.
    const NumberCheck check = CheckTypedNumber(typed->second, WholeNumbers(10, 60));
    const auto found = std::find(std::begin(IntervalMinutes), std::end(IntervalMinutes), check.Value);
    if (check.Accepted() && found != std::end(IntervalMinutes))
        return static_cast<int>(found - std::begin(IntervalMinutes));
    const std::string name = FieldName(TextOf(DocumentTexts, DocFieldInterval, line.Lang));
    // A number that passed the range check but is not in the list, such as 20, falls to the last
    // case and gets the out-of-range message, which names the four choices.
    const int row = check.Verdict == NumberVerdict::Empty        ? InMsgEmpty
                    : check.Verdict == NumberVerdict::NotANumber ? InMsgNotANumber
                                                                 : InMsgOutOfRange;
    // A number is shown in the program's own form, and other input as it was typed.
    const std::string shown = row == InMsgOutOfRange && ReadTypedNumber(typed->second).Kind == TypedKind::Number
                                  ? NumberText(check.Value)
                                  : typed->second;
    problem = OptionProblem("--interval",
                            FillIn(TextOf(InputTexts, row, line.Lang), {name, shown, "60, 30, 15, 10"}));
    return std::nullopt;
}

QJsonValue Number(double value) { return QJsonValue(value); }
// Writes null for a value that does not apply, so the key is still there and no number passes for
// a result.
QJsonValue NumberOrNull(bool present, double value) { return present ? QJsonValue(value) : QJsonValue(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

QJsonArray TextArray(const std::vector<std::string>& texts)
{
    QJsonArray array;
    for (const std::string& text : texts)
        array.append(Q(text));
    return array;
}

// Holds only what bears on the dial: no declination for a horizontal one, an inclination only for
// an inclining one, and the two meridian values only with the longitude correction. A reader must
// expect these keys to be absent, not null.
QJsonObject DialObject(const DialParameters& dial)
{
    QJsonObject object;
    object.insert("type", Q(DialTypeChoices[static_cast<std::size_t>(DialTypeIndex(dial.Type))]));
    object.insert("latitude", Number(dial.Latitude));
    if (dial.Type != DialType::Horizontal)
        object.insert("declination", Number(dial.Declination));
    if (dial.Type == DialType::Inclining)
        object.insert("inclination", Number(dial.Inclination));
    object.insert("longitudeCorrection", dial.LongCorrection);
    if (dial.LongCorrection) {
        object.insert("longitude", Number(dial.Longitude));
        object.insert("zoneMeridian", Number(dial.ZoneMeridian));
    }
    object.insert("firstHour", dial.StartHour);
    object.insert("lastHour", dial.EndHour);
    object.insert("intervalMinutes", IntervalMinutes[dial.IntervalIndex]);
    return object;
}

// The full hour is written out because the number 0 would give a single digit, "10:0" in place of
// "10:00".
std::string LineTime(const HourLine& line)
{
    return std::to_string(line.Hour) + ":" + (line.Index == 0 ? std::string("00") : std::to_string(line.Minute));
}

} // namespace

// Inputs is set only at the very end, so its absence is the sign of a refusal, and Problem then
// holds the message.
TableInputs ReadTableInputs(const CommandLine& line)
{
    DialSession session;
    // The type goes in first, so the session already knows it when it is asked for ranges and
    // given numbers below.
    session.SetDialType(line.Type);
    TableInputs read;
    for (const NumberOption& option : NumberOptions) {
        const auto typed = line.Numbers.find(option.Name);
        if (typed == line.Numbers.end())
            continue;
        const NumberRange range = session.RangeOf(option.Input);
        const NumberCheck check = CheckTypedNumber(typed->second, range);
        // A number must pass twice, once against the range and once when the session takes it.
        // Either refusal ends the reading.
        if (!check.Accepted() || !session.SetNumber(option.Input, check.Value)) {
            read.Problem = OptionProblem(
                option.Name, RefusedInputMessage(option.Input, typed->second, check, range, std::nullopt, line.Lang));
            return read;
        }
    }
    // Giving a longitude is what turns the correction on; a zone meridian alone is stored but
    // leaves it off.
    session.SetLongCorrection(line.Numbers.count("--longitude") > 0);
    // All three are read before one of them is set, and they share one problem text that is tested
    // once afterwards.
    const std::optional<int> first = ReadHour(line, "--from", DocFieldFirstHour, read.Problem);
    const std::optional<int> last = ReadHour(line, "--to", DocFieldLastHour, read.Problem);
    const std::optional<int> interval = ReadInterval(line, read.Problem);
    if (!read.Problem.empty())
        return read;
    // An option that was not given leaves the session's own value in place.
    if (first)
        session.SetStartHour(*first);
    if (last)
        session.SetEndHour(*last);
    if (interval)
        session.SetIntervalIndex(*interval);
    read.Inputs = session.Inputs();
    return read;
}

std::string TableText(const HourLineResult& result, Language language)
{
    const HourLineGrid grid(result.Angles, result.Dial.StartHour, result.Dial.IntervalIndex, language);
    std::string text = GeneralText(6 + DialTypeIndex(result.Dial.Type), language) + "\n";
    // The same step of 2000 between the German captions and the others as on the fit page.
    text += CaptionText(SunOnCaptionTag + (language == Language::German ? 0 : 2000)) + " " +
            SunOnDialShown(result, language) + "\n";
    for (const std::string& line : HourLineMemoLines(result, language))
        text += line + "\n";
    text += "\n";

    // The groups of the grid that hold a line, and its rows up to the first
    // without a time, where the printout and the CSV end the table too.
    int groups = 1;
    // Each group takes three grid columns, of which the first two are printed, so group 2 uses
    // columns 6 and 7. Row 1 is the first below the headings; if it is empty, the group holds no
    // line. The first group is kept even then.
    for (int group = 1; group < 4; ++group)
        if (!grid.Cell(3 * group, 1).empty())
            groups = group + 1;
    AlignedColumns columns;
    // Within a group the gap is 2 and between groups it is 4, so two groups give the gaps 2, 4, 2
    // for their four columns.
    for (int group = 0; group < groups; ++group) {
        if (group > 0)
            columns.Gaps.push_back(4);
        columns.Gaps.push_back(2);
    }
    // Row 0 with the headings is printed in any case. The end of the table is judged by the first
    // group alone, and the other groups' cells may be empty in the rows before it.
    for (int row = 0; row < HourLineGrid::Rows && (row == 0 || !grid.Cell(0, row).empty()); ++row) {
        std::vector<std::string> cells;
        for (int group = 0; group < groups; ++group) {
            cells.push_back(grid.Cell(3 * group, row));
            cells.push_back(grid.Cell(3 * group + 1, row));
        }
        columns.Rows.push_back(cells);
    }
    return text + columns.Text();
}

// Uses the same grid and the same function as the table output of the export command, so both give
// the same CSV for the same result.
std::string TableCsv(const HourLineResult& result, Language language)
{
    const HourLineGrid grid(result.Angles, result.Dial.StartHour, result.Dial.IntervalIndex, language);
    return HourLineTableCsv(grid.Reader(), HourLineGrid::Rows);
}

std::string TableJson(const HourLineResult& result, Language language)
{
    const DialAngleSet& angles = result.Angles;
    QJsonObject table;
    table.insert("program", QStringLiteral("Gnolvane"));
    table.insert("version", QString::fromLatin1(ProgramVersion()));
    table.insert("dial", DialObject(result.Dial));

    QJsonArray periods;
    for (const SunPeriod& period : result.SunOn.Periods)
        periods.append(QJsonObject{{"startHourAngle", period.Start}, {"endHourAngle", period.End}});
    table.insert("sunOnDial", QJsonObject{{"periods", periods}, {"text", Q(result.SunOn.Text)}});

    QJsonObject construction;
    // Both substyle values depend on the one flag HasSubstyle, so they are null together or given
    // together.
    construction.insert("substyleAngle", NumberOrNull(angles.HasSubstyle, angles.SubstyleAngle));
    construction.insert("styleHeight", Number(angles.StyleHeight));
    construction.insert("substyleHourAngle", NumberOrNull(angles.HasSubstyle, angles.SubstyleHourAngle));
    construction.insert("noonLineAngle",
                        NumberOrNull(result.Dial.Type != DialType::Horizontal, angles.NoonLineAngle));
    construction.insert("shown", TextArray(HourLineMemoLines(result, language)));
    table.insert("construction", construction);

    QJsonArray lines;
    // Lines that the sun does not reach are listed as well, with sunReaches false and a null
    // angle, so a gap in the day stays visible.
    for (const HourLine& line : angles.Lines)
        lines.append(QJsonObject{{"time", Q(LineTime(line))},
                                 {"hour", line.Hour},
                                 {"minute", line.Minute},
                                 {"hourAngle", line.HourAngle},
                                 {"sunReaches", line.Shown},
                                 {"angle", NumberOrNull(line.Shown, line.Angle)}});
    table.insert("lines", lines);
    return QJsonDocument(table).toJson(QJsonDocument::Indented).toStdString();
}

int RunTable(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    const TableInputs read = ReadTableInputs(line);
    // A refusal goes to err alone and leaves out empty, which matters when the output is piped
    // into a file or a program.
    if (!read.Inputs) {
        err << TerminalText(read.Problem) << "\n";
        return 1;
    }
    DialSession session;
    session.Replace(*read.Inputs);
    const HourLineResult& result = session.CalculateHourLines();
    switch (line.Format) {
    case OutputFormat::Text: out << TableText(result, line.Lang); break;
    case OutputFormat::Csv: out << TableCsv(result, line.Lang); break;
    case OutputFormat::Json: out << TableJson(result, line.Lang); break;
    }
    return 0;
}
