#include "cli/cli_run.h"

#include "cli/export_command.h"
#include "cli/fit_command.h"
#include "cli/table_command.h"
#include "cli/terminal_text.h"
#include "core/program_version.h"
#include "session/number_inputs.h"
#include "text/cli_texts.h"

namespace {

std::string Range(NumberInput input, Language language)
{
    return RangeText(RowOf(input).Range, language);
}

} // namespace

std::string HelpText(CliCommand command, Language language)
{
    std::string text;
    switch (command) {
    case CliCommand::Export: text = TextOf(CliTexts, CliExportHelp, language); break;
    case CliCommand::Table:
        text = FillIn(TextOf(CliTexts, CliTableHelp, language),
                      {Range(NumberInput::Latitude, language), Range(NumberInput::Declination, language),
                       Range(NumberInput::Inclination, language), Range(NumberInput::Longitude, language),
                       RangeText(WholeNumbers(1, 23), language)});
        break;
    case CliCommand::Fit:
        text = FillIn(TextOf(CliTexts, CliFitHelp, language),
                      {Range(NumberInput::ManyLineTime, language), Range(NumberInput::ManyLineAngle, language)});
        break;
    default: text = TextOf(CliTexts, CliHelp, language); break;
    }
    return TerminalText(text) + "\n";
}

std::string VersionText(Language language)
{
    return TerminalText(FillIn(TextOf(CliTexts, CliVersion, language), {ProgramVersion()})) + "\n";
}

int RunCommandLine(const std::vector<std::string>& arguments, Language environment, std::ostream& out,
                   std::ostream& err, const PaintedWriters& painted)
{
    const CommandLine line = ParseCommandLine(arguments, environment);
    if (!line.Error.empty()) {
        err << TerminalText(line.Error) << "\n";
        return 2;
    }
    // The texts of the outputs and messages follow the language, as the
    // window's follow its switch.
    SetCurrentLanguage(line.Lang);
    switch (line.Command) {
    case CliCommand::Version: out << VersionText(line.Lang); return 0;
    case CliCommand::Export: return RunExport(line, painted, err);
    case CliCommand::Table: return RunTable(line, out, err);
    case CliCommand::Fit: return RunFit(line, out, err);
    case CliCommand::Help:
    case CliCommand::Window: break;
    }
    out << HelpText(line.HelpOf, line.Lang);
    return 0;
}
