/*
 * Reads measured hour lines from a CSV file, has a DialSession fit a dial to them and prints the
 * result as aligned text or JSON. RunFit leads the way: ReadLinesFile loads the bytes,
 * ReadLinesCsv checks them row by row, and the accepted rows go into the session before the fit. A
 * reading is usable only while its Problem is empty, because rows accepted before a bad one stay
 * in it. FitText and FitJson take their wording from the same FitResultTexts, so both formats show
 * the same rounded results, and JSON adds the plain numbers.
 */
#include "cli/fit_command.h"

#include "cli/aligned_columns.h"
#include "cli/terminal_text.h"
#include "core/number_text.h"
#include "core/program_version.h"
#include "documents/dial_parts.h"
#include "session/number_reader.h"
#include "session/result_texts.h"
#include "text/cli_texts.h"
#include "text/document_texts.h"
#include "text/many_lines_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Strips blanks, tabs and the carriage return of a Windows line end, then one pair of enclosing
// quotes. Text inside the quotes keeps its own blanks, as it is not trimmed again.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    std::string trimmed = text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
    // The length check keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"')
        trimmed = trimmed.substr(1, trimmed.size() - 2);
    return trimmed;
}

std::vector<std::string> Fields(const std::string& row)
{
    // The separator is chosen for each row by itself: a semicolon wins over a tab, and a tab over
    // a comma. So "10,5;23,25" gives the two fields "10,5" and "23,25", with their commas left for
    // the number reader.
    const char separator = row.find(';') != std::string::npos    ? ';'
                           : row.find('\t') != std::string::npos ? '\t'
                                                                 : ',';
    std::vector<std::string> fields;
    std::size_t start = 0;
    // The last field is added before the loop ends, so the result has at least one field, and a
    // separator at the end of the row gives an empty last field: "10,20," has three.
    for (;;) {
        const std::size_t end = row.find(separator, start);
        fields.push_back(Trimmed(row.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

// A row counts as column names when none of its fields reads as a number and its first field
// begins with a letter. A damaged data row such as "?,?" therefore does not pass as names and is
// reported later.
bool IsColumnNames(const std::vector<std::string>& fields)
{
    for (const std::string& field : fields)
        if (ReadTypedNumber(field).Kind == TypedKind::Number)
            return false;
    // An empty first field gives the zero character, which fails the tests below.
    const char first = fields.front().empty() ? '\0' : fields.front().front();
    // The high bit marks a byte of a multi-byte UTF-8 character, so a name that begins with an
    // umlaut is accepted too.
    return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') ||
           (static_cast<unsigned char>(first) & 0x80);
}

// Reads the English and German words for yes and no in either case. An empty field means yes,
// which is also how a row without a third field is read; an unknown word gives no value, and the
// caller refuses the row.
std::optional<bool> UseOf(const std::string& field)
{
    std::string word;
    for (char c : field)
        word += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (const char* yes : {"", "1", "yes", "ja", "true", "y", "j"})
        if (word == yes)
            return true;
    for (const char* no : {"0", "no", "nein", "false", "n"})
        if (word == no)
            return false;
    return std::nullopt;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// JSON has no form for infinity or NaN, so such a value is written as null.
QJsonValue Minutes(double minutes) { return std::isfinite(minutes) ? QJsonValue(minutes) : QJsonValue(); }

// The sigma key is present in either case and holds null without a spread, so a reader of the JSON
// finds the same keys each time.
QJsonObject Spread(double value, double sigma, bool hasSpread)
{
    return QJsonObject{{"value", value}, {"sigma", hasSpread ? QJsonValue(sigma) : QJsonValue()}};
}

// These words are part of the JSON format and do not follow the chosen language.
std::string OutcomeWord(FitOutcome outcome)
{
    switch (outcome) {
    case FitOutcome::Solved: return "solved";
    case FitOutcome::TooFewLines: return "tooFewLines";
    case FitOutcome::NoDial: return "noDial";
    case FitOutcome::Undetermined: return "undetermined";
    }
    return {};
}

// The page's message for a fit that gives no dial.
std::string FailureText(const ManyLinesFit& fit, Language language)
{
    switch (fit.Outcome) {
    case FitOutcome::TooFewLines:
        return FillIn(TextOf(ManyLinesTexts, ManyTooFewLines, language), {std::to_string(fit.Unknowns)});
    case FitOutcome::NoDial: return GeneralText(27, language);
    case FitOutcome::Undetermined: return TextOf(ManyLinesTexts, ManyUndetermined, language);
    // A solved fit has no failure text; RunFit asks for one only after another outcome.
    case FitOutcome::Solved: break;
    }
    return {};
}

// The captions of the page's result labels, by their tags.
std::string ResultCaption(int tag, Language language)
{
    // The captions in the other language lie 2000 above the German ones: tag 50 is read as 50 in
    // German and as 2050 otherwise.
    return CaptionText(tag + (language == Language::German ? 0 : 2000));
}
constexpr int DeclinationTag = 50, CorrectionTag = 51, LatitudeTag = 52;

} // namespace

// Stops at the first bad row and names it in Problem. The checks that need the whole table, no
// line or too many, come after the loop.
LinesReading ReadLinesCsv(const std::string& bytes, const std::string& fileName, Language language)
{
    LinesReading reading;
    const auto cli = [language](int row) { return TextOf(CliTexts, row, language); };
    std::size_t start = 0;
    int rowNumber = 0;
    bool firstRow = true;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        const std::string row = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Without a final line break the last row runs to the end of the bytes, and start is set
        // there to end the loop.
        start = end == std::string::npos ? bytes.size() : end + 1;
        // Blank rows and the column names are counted too, so the number in a message is the row's
        // place in the file.
        ++rowNumber;
        if (Trimmed(row).empty())
            continue;
        const std::vector<std::string> fields = Fields(row);
        // Only the first row that is not blank may hold column names; blank rows above it do not
        // use up this chance. A later row of words is checked as data and refused.
        const bool names = firstRow && IsColumnNames(fields);
        firstRow = false;
        if (names)
            continue;
        const std::string where = std::to_string(rowNumber);
        // Decimal commas in a comma-separated row show up here: "10,5,23,25" splits into four
        // fields and is refused with that count.
        if (fields.size() < 2 || fields.size() > 3) {
            reading.Problem = FillIn(cli(CliLinesFields), {fileName, where, std::to_string(fields.size())});
            return reading;
        }
        ManyLineRow line;
        for (int column = 0; column < 2; ++column) {
            const NumberInput input = column == 0 ? NumberInput::ManyLineTime : NumberInput::ManyLineAngle;
            // The range comes from the same table of inputs as that of the page's cell, and it is
            // passed to the message too, so the limits named are the ones applied.
            const NumberRange range = RowOf(input).Range;
            const NumberCheck check = CheckTypedNumber(fields[static_cast<std::size_t>(column)], range);
            if (!check.Accepted()) {
                reading.Problem =
                    FillIn(cli(CliLinesRow), {fileName, where,
                                              RefusedInputMessage(input, fields[static_cast<std::size_t>(column)],
                                                                  check, range, std::nullopt, language)});
                return reading;
            }
            (column == 0 ? line.Time : line.Angle) = check.Value;
        }
        // A missing third field is read as an empty one, which means that the line takes part. The
        // message below can use fields[2], because an empty word is never refused.
        const std::optional<bool> use = UseOf(fields.size() > 2 ? fields[2] : "");
        if (!use) {
            reading.Problem = FillIn(cli(CliLinesUse), {fileName, where, fields[2]});
            return reading;
        }
        line.Use = *use;
        reading.Rows.push_back(line);
    }
    // Reached with no rows when the file is empty or holds only blank rows and column names.
    if (reading.Rows.empty())
        reading.Problem = FillIn(cli(CliLinesNone), {fileName});
    // The page's table takes as many lines as a document keeps.
    if (static_cast<int>(reading.Rows.size()) > MaxDocumentRows)
        reading.Problem = FillIn(cli(CliLinesTooMany), {fileName, std::to_string(reading.Rows.size()),
                                                        std::to_string(MaxDocumentRows)});
    return reading;
}

LinesReading ReadLinesFile(const std::string& fileName, Language language)
{
    QFile file(Q(fileName));
    // The isFile test turns away folders and names that do not exist before an attempt to open
    // them.
    if (!QFileInfo(Q(fileName)).isFile() || !file.open(QIODevice::ReadOnly))
        return {{}, FillIn(TextOf(DocumentTexts, DocCannotRead, language), {fileName})};
    // Far more than the most lines the table takes; the rest is not read.
    return ReadLinesCsv(file.read(MaxDocumentBytes).toStdString(), fileName, language);
}

std::string FitText(const ManyLinesOutcome& outcome, Language language)
{
    const ManyLinesFit& fit = outcome.Fit;
    const ManyLinesFitTexts texts = FitResultTexts(outcome, language);
    const auto many = [language](int row) { return TextOf(ManyLinesTexts, row, language); };
    std::string text = many(ManyTitle) + "\n";
    AlignedColumns results;
    // One gap for two columns: the caption with its colon, then the value.
    results.Gaps = {1};
    results.Rows = {{FieldName(ResultCaption(DeclinationTag, language)) + " :", texts.Declination},
                    {FieldName(ResultCaption(LatitudeTag, language)) + " :", texts.Latitude},
                    {FieldName(ResultCaption(CorrectionTag, language)) + " :", texts.Correction},
                    {FieldName(many(ManyRmsCaption)) + " :", texts.Rms}};
    text += results.Text() + "\n";

    AlignedColumns lines;
    // Seven columns have six gaps between them. The two columns of words, use and note, are
    // aligned to the left and the numbers to the right.
    lines.Gaps = {2, 2, 2, 2, 2, 2};
    lines.Right = {true, true, true, false, true, true, false};
    lines.Rows.push_back({TextOf(CliTexts, CliLinesColumnLine, language), many(ManyColumnTime),
                          many(ManyColumnAngle), many(ManyColumnUse), many(ManyColumnResidualDegrees),
                          many(ManyColumnResidualMinutes), many(ManyColumnNote)});
    // Lines, Rows and Fit.Residuals run in parallel: index i means the same measured line in all
    // three.
    for (std::size_t i = 0; i < outcome.Lines.size(); ++i) {
        const FitLine& line = outcome.Lines[i];
        const LineResidual& residual = fit.Residuals[i];
        lines.Rows.push_back({std::to_string(outcome.Rows[i] + 1), FormatFixed(8, 4, line.T),
                              FormatFixed(8, 4, line.A), many(line.Used ? ManyYes : ManyNo),
                              ResidualDegreesText(residual), ResidualMinutesText(residual),
                              residual.DoesNotFit ? many(ManyDoesNotFit) : ""});
    }
    text += lines.Text() + "\n";
    for (const std::string& note : texts.Notes)
        text += note + "\n";
    return text + texts.Mirror + "\n";
}

std::string FitJson(const ManyLinesOutcome& outcome, Language language)
{
    const ManyLinesFit& fit = outcome.Fit;
    const ManyLinesFitTexts texts = FitResultTexts(outcome, language);
    QJsonObject object;
    object.insert("program", QStringLiteral("Gnolvane"));
    object.insert("version", QString::fromLatin1(ProgramVersion()));
    object.insert("outcome", Q(OutcomeWord(fit.Outcome)));
    object.insert("withCorrection", fit.WithCorrection);
    object.insert("usedLines", fit.UsedLines);
    object.insert("linesInDial", fit.LinesInDial);
    object.insert("declination", Spread(fit.D, fit.SigmaD, fit.HasSpread));
    object.insert("latitude", Spread(fit.Phi, fit.SigmaPhi, fit.HasSpread));
    // Without the correction among the unknowns the whole object is null, unlike a missing spread,
    // which makes only its sigma null.
    object.insert("correction", fit.WithCorrection ? QJsonValue(Spread(fit.L, fit.SigmaL, fit.HasSpread)) : QJsonValue());
    object.insert("hasSpread", fit.HasSpread);
    object.insert("poorlyDetermined", fit.PoorlyDetermined);
    object.insert("rms", QJsonObject{{"degrees", fit.RmsDegrees}, {"minutes", Minutes(fit.RmsMinutes)}});
    // The covariance is a square with one row for each unknown, 3 by 3 with the correction and 2
    // by 2 without. It keeps that shape without a spread, when its cells are null.
    const int unknowns = fit.WithCorrection ? 3 : 2;
    QJsonArray covariance;
    for (int i = 0; i < unknowns; ++i) {
        QJsonArray row;
        for (int k = 0; k < unknowns; ++k)
            row.append(fit.HasSpread ? QJsonValue(fit.Covariance[i][k]) : QJsonValue());
        covariance.append(row);
    }
    object.insert("covariance", covariance);
    // The mirrored solution has both signs turned: latitude 50 with declination 10 gives latitude
    // -50 with declination -10.
    object.insert("mirror", QJsonObject{{"latitude", -fit.Phi}, {"declination", -fit.D}});

    QJsonArray lines;
    for (std::size_t i = 0; i < outcome.Lines.size(); ++i) {
        const FitLine& line = outcome.Lines[i];
        const LineResidual& residual = fit.Residuals[i];
        lines.append(QJsonObject{{"line", outcome.Rows[i] + 1},
                                 {"time", line.T},
                                 {"angle", line.A},
                                 {"used", line.Used},
                                 {"residualDegrees", residual.Degrees},
                                 {"residualMinutes", Minutes(residual.Minutes)},
                                 {"doesNotFit", residual.DoesNotFit},
                                 {"leftOut", residual.LeftOut}});
    }
    object.insert("lines", lines);

    QJsonArray notes;
    for (const std::string& note : texts.Notes)
        notes.append(Q(note));
    // The texts as the page words them stand apart from the numbers, so a program can read the
    // numbers without parsing a language.
    object.insert("shown", QJsonObject{{"declination", Q(texts.Declination)},
                                       {"latitude", Q(texts.Latitude)},
                                       {"correction", Q(texts.Correction)},
                                       {"rms", Q(texts.Rms)},
                                       {"notes", notes},
                                       {"mirror", Q(texts.Mirror)}});
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

int RunFit(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    const LinesReading reading = ReadLinesFile(line.LinesFile, line.Lang);
    // Problem is tested, not Rows, since a refused file may have left some rows behind.
    if (!reading.Problem.empty()) {
        err << TerminalText(reading.Problem) << "\n";
        return 1;
    }
    DialSession session;
    // The rows and the choice about the correction must both be in the session before
    // FitManyLines, which takes no arguments.
    session.SetManyLines(reading.Rows);
    session.SetManyLinesWithCorrection(line.WithCorrection);
    const ManyLinesOutcome outcome = session.FitManyLines();
    // A fit without a dial prints nothing on out, so a program reading that stream gets either a
    // full result or none.
    if (outcome.Fit.Outcome != FitOutcome::Solved) {
        err << "gnolvane fit " << line.LinesFile << ": " << TerminalText(FailureText(outcome.Fit, line.Lang)) << "\n";
        return 1;
    }
    out << (line.Format == OutputFormat::Json ? FitJson(outcome, line.Lang) : FitText(outcome, line.Lang));
    return 0;
}
