/*
 * Reads a dial document, calculates its dial once and makes the requested outputs from that one
 * calculation. RunExport first refuses a document without usable inputs, then a calendar that does
 * not suit the correction card, and only then lets Export write. The constructor of Export fills
 * the session, result, grid, sun and drawing that the outputs share, so they agree with one
 * another. Text outputs are written as bytes, painted ones by a writer that gets the name of a
 * staged file, and the staged files are renamed onto their targets after the last output has
 * succeeded.
 */
#include "cli/export_command.h"

#include "cli/dial_file.h"
#include "cli/staged_files.h"
#include "cli/terminal_text.h"
#include "printing/coordinate_list.h"
#include "printing/correction_card.h"
#include "printing/reports.h"
#include "session/dial_session.h"
#include "sun/sun_year.h"
#include "text/cli_texts.h"
#include "text/drawing_calendar_texts.h"

#include <filesystem>
#include <memory>

namespace {

// The suffix is compared in lower case, so "Dial.SVG" gives Svg; a name with another suffix, or
// with none, gives Pdf.
DrawingFormat FormatOf(const std::string& file)
{
    std::string suffix = std::filesystem::path(file).extension().string();
    for (char& c : suffix)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return suffix == ".svg" ? DrawingFormat::Svg : suffix == ".dxf" ? DrawingFormat::Dxf : DrawingFormat::Pdf;
}

bool Wants(const CommandLine& line, std::initializer_list<ExportKind> kinds)
{
    for (const ExportOutput& output : line.Outputs)
        for (ExportKind kind : kinds)
            if (output.Kind == kind)
                return true;
    return false;
}

// Returns the exit status 1, so that a caller can print its message and leave in one statement.
int Refuse(std::ostream& err, const std::string& message)
{
    err << TerminalText(message) << "\n";
    return 1;
}

// Everything the outputs are made of, calculated once.
class Export {
public:
    Export(const CommandLine& line, const SessionInputs& inputs, const PaintedWriters& painted)
        : line_(line), painted_(painted), files_(line.Lang)
    {
        // The inputs must be in the session before anything else here: the calculation and
        // Calendar() both read them from it.
        session_.Replace(inputs);
        result_ = session_.CalculateHourLines();
        grid_ = HourLineGrid(result_.Angles, result_.Dial.StartHour, result_.Dial.IntervalIndex, line.Lang);
        // The sun of the drawing's year, when the drawing needs it, as the
        // window keeps it.
        const CalendarChoices& calendar = Calendar();
        // The correction card needs the sun's year even when the calendar of the drawing does not.
        if (NeedsSunYear(calendar) || Wants(line, {ExportKind::Correction}))
            sun_ = std::make_unique<SunYear>(calendar.Year);
        // These three outputs share one drawing; without them drawing_ stays value-initialized and
        // is not read.
        if (Wants(line, {ExportKind::Drawing, ExportKind::Coordinates, ExportKind::Gnomon}))
            drawing_ = BuildDialDrawing(result_.Dial, session_.Inputs().Drawing,
                                        NeedsSunYear(calendar) ? sun_.get() : nullptr);
    }

    // Why the outputs cannot be made from this document; empty when they can.
    std::string Problem() const
    {
        const CalendarChoices& calendar = Calendar();
        // The card is made for apparent time only. One such conflict refuses the whole export, the
        // other outputs included, before a file is staged.
        if (Wants(line_, {ExportKind::Correction}) && calendar.Time != DrawingTime::Apparent) {
            const int time = calendar.Time == DrawingTime::LocalMean ? CalTimeMean : CalTimeZone;
            return FillIn(TextOf(CliTexts, CliCorrectionApparentOnly),
                          {line_.Document, TextOf(CalendarTexts, time)});
        }
        return {};
    }

    // Writes every output to its staged file; false, with the problem, at
    // the first that fails.
    bool Write()
    {
        // Nothing reaches a target inside this loop; leaving it early leaves the staged files to
        // the destructor of files_.
        for (const ExportOutput& output : line_.Outputs)
            if (!WriteOne(output))
                return false;
        return files_.Commit();
    }

    const std::string& WriteProblem() const { return files_.Problem(); }

private:
    const CalendarChoices& Calendar() const { return session_.Inputs().Drawing.Calendar; }

    bool WriteOne(const ExportOutput& output)
    {
        switch (output.Kind) {
        case ExportKind::Table:
            return files_.Write(output.File, HourLineTableCsv(grid_.Reader(), HourLineGrid::Rows));
        case ExportKind::Construction: return files_.Write(output.File, ConstructionText());
        case ExportKind::Coordinates:
            return files_.Write(output.File, CoordinateCsv(BuildCoordinateList(drawing_, line_.Lang, sun_.get())));
        // The format comes from the target's name, while the writer gets the staged name as its
        // file.
        case ExportKind::Drawing: return Painted(output.File, [&](const std::string& file) {
                return painted_.Drawing(drawing_, FormatOf(output.File), file);
            });
        case ExportKind::Gnomon: return Painted(output.File, [&](const std::string& file) {
                return painted_.Gnomon(drawing_, FormatOf(output.File), file);
            });
        case ExportKind::Report: {
            const HourLineReport report = Report();
            return Painted(output.File, [&](const std::string& file) {
                return painted_.Printout([&](PrintCanvas& canvas) { PrintHourLineReport(canvas, report); },
                                         line_.PaperSize, file);
            });
        }
        case ExportKind::Correction: {
            // sun_ is not null here, because the constructor makes it whenever a correction card
            // is among the outputs.
            const CorrectionCard card = BuildCorrectionCard(result_.Dial, Calendar(), *sun_, line_.Lang);
            return Painted(output.File, [&](const std::string& file) {
                return painted_.Printout([&](PrintCanvas& canvas) { PrintCorrectionCard(canvas, card); },
                                         line_.PaperSize, file);
            });
        }
        }
        return false;
    }

    // Stage records its own problem when it fails. A writer returns only false, so its failure is
    // recorded here, under the target's name and not the temporary one.
    template <typename Writer>
    bool Painted(const std::string& target, const Writer& write)
    {
        const std::string staged = files_.Stage(target);
        if (staged.empty())
            return false;
        if (write(staged))
            return true;
        files_.Failed(target);
        return false;
    }

    HourLineReport Report() const { return MakeHourLineReport(result_.Dial, result_.SunOn.Text, grid_, line_.Lang); }

    // The listing the printout prints above the table, a line each.
    std::string ConstructionText() const
    {
        std::string text;
        for (const std::string& line : HourLineReportListing(Report()))
            text += line + "\n";
        return text;
    }

    // Both references must outlive this object, which copies neither the command line nor the
    // writers.
    const CommandLine& line_;
    const PaintedWriters& painted_;
    DialSession session_;
    HourLineResult result_;
    HourLineGrid grid_;
    std::unique_ptr<SunYear> sun_;
    DialDrawing drawing_{};
    StagedFiles files_;
};

} // namespace

int RunExport(const CommandLine& line, const PaintedWriters& painted, std::ostream& err)
{
    const DialFileReading reading = ReadDialForExport(line.Document);
    if (!reading.Inputs) {
        // Several messages are joined with line breaks between them and none at the end, since
        // Refuse adds the last one.
        std::string messages;
        for (const std::string& message : reading.Messages)
            messages += (messages.empty() ? "" : "\n") + message;
        return Refuse(err, messages);
    }
    Export exported(line, *reading.Inputs, painted);
    if (const std::string problem = exported.Problem(); !problem.empty())
        return Refuse(err, problem + "\n" + TextOf(CliTexts, CliNothingWritten, line.Lang));
    if (!exported.Write())
        return Refuse(err, exported.WriteProblem() + "\n" + TextOf(CliTexts, CliNothingWritten, line.Lang));
    return 0;
}
