#include "cli/command_line.h"

#include "text/cli_texts.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

namespace {

struct ExportOption {
    const char* Name;
    ExportKind Kind;
};

const ExportOption ExportOptions[] = {
    {"--table", ExportKind::Table},
    {"--construction", ExportKind::Construction},
    {"--report", ExportKind::Report},
    {"--drawing", ExportKind::Drawing},
    {"--coordinates", ExportKind::Coordinates},
    {"--gnomon", ExportKind::Gnomon},
    {"--correction", ExportKind::Correction},
};

// The options of `table` that take a number, in the order of the help.
const char* const TableNumbers[] = {"--latitude", "--declination", "--inclination", "--longitude",
                                    "--zone",     "--from",        "--to",          "--interval"};

struct Choice {
    const char* Word;
    int Value;
};

const std::vector<Choice> TypeChoices = {{"horizontal", int(DialType::Horizontal)},
                                         {"vertical", int(DialType::Vertical)},
                                         {"inclining", int(DialType::Inclining)}};
const std::vector<Choice> PaperChoices = {
    {"A4", int(Paper::A4)}, {"A3", int(Paper::A3)}, {"Letter", int(Paper::Letter)}, {"Legal", int(Paper::Legal)}};
const std::vector<Choice> LanguageChoices = {{"de", int(Language::German)}, {"en", int(Language::English)}};

std::vector<Choice> FormatChoices(CliCommand command)
{
    if (command == CliCommand::Table)
        return {{"text", int(OutputFormat::Text)}, {"csv", int(OutputFormat::Csv)}, {"json", int(OutputFormat::Json)}};
    return {{"text", int(OutputFormat::Text)}, {"json", int(OutputFormat::Json)}};
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::optional<int> Chosen(const std::vector<Choice>& choices, const std::string& word)
{
    for (const Choice& choice : choices)
        if (Lower(word) == Lower(choice.Word))
            return choice.Value;
    return std::nullopt;
}

std::string ChoiceList(const std::vector<Choice>& choices)
{
    std::string list;
    for (const Choice& choice : choices)
        list += (list.empty() ? "" : ", ") + std::string(choice.Word);
    return list;
}

CliCommand CommandOfWord(const std::string& word)
{
    if (word == "export")
        return CliCommand::Export;
    if (word == "table")
        return CliCommand::Table;
    if (word == "fit")
        return CliCommand::Fit;
    if (word == "help")
        return CliCommand::Help;
    return CliCommand::Window;
}

bool IsOwnOption(const std::string& argument)
{
    return argument == "--help" || argument == "-h" || argument == "--version" || argument == "--lang" ||
           argument.rfind("--lang=", 0) == 0;
}

std::string Suffix(const std::string& file)
{
    return Lower(std::filesystem::path(file).extension().string());
}

std::string SamePlace(const std::string& file)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return (error ? std::filesystem::path(file) : absolute).lexically_normal().string();
}

// Reading the arguments of one command line.
class Parser {
public:
    Parser(const std::vector<std::string>& arguments, Language language) : arguments_(arguments)
    {
        line_.Lang = language;
    }

    CommandLine Parse()
    {
        ReadLanguageAndHelp();
        for (next_ = 0; next_ < arguments_.size() && line_.Error.empty(); ++next_)
            Read(arguments_[next_]);
        if (help_) {
            const CliCommand of = line_.Command == CliCommand::Help || line_.Command == CliCommand::Window
                                      ? line_.HelpOf
                                      : line_.Command;
            line_.Command = CliCommand::Help;
            line_.HelpOf = of;
            line_.Error.clear();
            return line_;
        }
        if (line_.Error.empty())
            Check();
        if (!line_.Error.empty())
            line_.Error += "\n" + FillIn(Text(CliSeeHelp), {Prefix()});
        return line_;
    }

private:
    std::string Text(int row) const { return TextOf(CliTexts, row, line_.Lang); }
    // "gnolvane table" or "gnolvane", as the messages begin.
    std::string Prefix() const
    {
        const std::string word = CommandWord(line_.Command);
        return word.empty() ? "gnolvane" : "gnolvane " + word;
    }

    void Fail(int row, std::initializer_list<std::string> values)
    {
        if (line_.Error.empty())
            line_.Error = FillIn(Text(row), values);
    }

    void FailAt(int row, const std::string& what, const std::string& more = {}, const std::string& last = {})
    {
        Fail(row, {Prefix(), what, more, last});
    }

    // --lang is read first, so that every message is in its language, and
    // --help, which wins over anything wrong.
    void ReadLanguageAndHelp()
    {
        bool languageRead = false;
        for (std::size_t i = 0; i < arguments_.size(); ++i) {
            const std::string& argument = arguments_[i];
            if (argument == "--")
                return;
            if (argument == "--help" || argument == "-h")
                help_ = true;
            std::optional<std::string> value;
            if (argument == "--lang" && i + 1 < arguments_.size())
                value = arguments_[i + 1];
            else if (argument.rfind("--lang=", 0) == 0)
                value = argument.substr(7);
            if (!value || languageRead)
                continue;
            languageRead = true;
            if (const std::optional<int> chosen = Chosen(LanguageChoices, *value))
                line_.Lang = static_cast<Language>(*chosen);
        }
    }

    void Read(const std::string& argument)
    {
        if (argument == "--" && !endOfOptions_) {
            endOfOptions_ = true;
            return;
        }
        if (!endOfOptions_ && argument.size() > 1 && argument[0] == '-') {
            Option(argument);
            return;
        }
        if (!commandRead_) {
            commandRead_ = true;
            line_.Command = CommandOfWord(argument);
            if (line_.Command == CliCommand::Window)
                Fail(CliUnknownCommand, {argument});
            return;
        }
        Positional(argument);
    }

    void Positional(const std::string& argument)
    {
        switch (line_.Command) {
        case CliCommand::Help:
            if (line_.HelpOf == CliCommand::Help && CommandOfWord(argument) != CliCommand::Window &&
                CommandOfWord(argument) != CliCommand::Help) {
                line_.HelpOf = CommandOfWord(argument);
                return;
            }
            break;
        case CliCommand::Export:
            if (line_.Document.empty()) {
                line_.Document = argument;
                return;
            }
            break;
        case CliCommand::Fit:
            if (line_.LinesFile.empty()) {
                line_.LinesFile = argument;
                return;
            }
            break;
        default: break;
        }
        FailAt(CliExtraArgument, argument);
    }

    // The option's value: after "=" or the next argument, whatever it holds
    // ("--declination -12.5").
    std::optional<std::string> Value(const std::string& name, const std::optional<std::string>& attached)
    {
        if (attached)
            return attached;
        if (next_ + 1 < arguments_.size())
            return arguments_[++next_];
        FailAt(CliMissingValue, name);
        return std::nullopt;
    }

    bool Once(const std::string& name)
    {
        if (seen_.insert(name).second)
            return true;
        FailAt(CliRepeatedOption, name);
        return false;
    }

    template <typename T>
    void Choose(const std::string& name, const std::string& word, const std::vector<Choice>& choices, T& into)
    {
        if (const std::optional<int> chosen = Chosen(choices, word))
            into = static_cast<T>(*chosen);
        else
            FailAt(CliBadChoice, name, word, ChoiceList(choices));
    }

    void Option(const std::string& argument)
    {
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const std::optional<std::string> attached =
            equals == std::string::npos ? std::nullopt : std::optional<std::string>(argument.substr(equals + 1));
        if (name == "--help" || name == "-h") {
            help_ = true;
            return;
        }
        if (name == "--version" && !commandRead_) {
            commandRead_ = true;
            line_.Command = CliCommand::Version;
            return;
        }
        if (name == "--lang") {
            if (const std::optional<std::string> value = Value(name, attached); value && Once(name))
                Choose(name, *value, LanguageChoices, line_.Lang);
            return;
        }
        if (CommandOption(name, attached))
            return;
        FailAt(CliUnknownOption, argument.substr(0, equals));
    }

    bool CommandOption(const std::string& name, const std::optional<std::string>& attached)
    {
        switch (line_.Command) {
        case CliCommand::Export: return ExportOption(name, attached);
        case CliCommand::Table: return TableOption(name, attached);
        case CliCommand::Fit: return FitOption(name, attached);
        default: return false;
        }
    }

    bool ExportOption(const std::string& name, const std::optional<std::string>& attached)
    {
        for (const ::ExportOption& option : ExportOptions)
            if (name == option.Name) {
                if (const std::optional<std::string> file = Value(name, attached))
                    line_.Outputs.push_back({option.Kind, *file});
                return true;
            }
        if (name != "--paper")
            return false;
        if (const std::optional<std::string> value = Value(name, attached); value && Once(name))
            Choose(name, *value, PaperChoices, line_.PaperSize);
        return true;
    }

    bool TableOption(const std::string& name, const std::optional<std::string>& attached)
    {
        const bool number = std::find(std::begin(TableNumbers), std::end(TableNumbers), name) != std::end(TableNumbers);
        if (!number && name != "--type" && name != "--format")
            return false;
        const std::optional<std::string> value = Value(name, attached);
        if (!value || !Once(name))
            return true;
        if (number)
            line_.Numbers[name] = *value;
        else if (name == "--type")
            Choose(name, *value, TypeChoices, line_.Type);
        else
            Choose(name, *value, FormatChoices(CliCommand::Table), line_.Format);
        return true;
    }

    bool FitOption(const std::string& name, const std::optional<std::string>& attached)
    {
        if (name == "--with-correction" && !attached) {
            if (Once(name))
                line_.WithCorrection = true;
            return true;
        }
        if (name != "--format")
            return false;
        if (const std::optional<std::string> value = Value(name, attached); value && Once(name))
            Choose(name, *value, FormatChoices(CliCommand::Fit), line_.Format);
        return true;
    }

    // What a command needs besides its words.
    void Check()
    {
        switch (line_.Command) {
        case CliCommand::Export: CheckExport(); break;
        case CliCommand::Table: CheckTable(); break;
        case CliCommand::Fit:
            if (line_.LinesFile.empty())
                Fail(CliMissingLines, {});
            break;
        case CliCommand::Window: line_.Command = CliCommand::Help; break;  // only --lang
        default: break;
        }
    }

    void CheckExport()
    {
        if (line_.Document.empty()) {
            Fail(CliMissingDocument, {});
            return;
        }
        if (line_.Outputs.empty()) {
            Fail(CliNoOutput, {});
            return;
        }
        std::set<std::string> places = {SamePlace(line_.Document)};
        for (const ExportOutput& output : line_.Outputs) {
            const std::string suffix = Suffix(output.File);
            const char* option = "";
            for (const ::ExportOption& known : ExportOptions)
                if (known.Kind == output.Kind)
                    option = known.Name;
            if (IsPaintedByFormat(output.Kind) && suffix != ".pdf" && suffix != ".svg" && suffix != ".dxf")
                Fail(CliDrawingSuffix, {output.File, option});
            if (!places.insert(SamePlace(output.File)).second)
                Fail(CliSameFileTwice, {output.File});
        }
    }

    void CheckTable()
    {
        const auto given = [this](const char* name) { return line_.Numbers.count(name) > 0; };
        const std::string kind = TypeChoices[static_cast<std::size_t>(DialTypeIndex(line_.Type))].Word;
        if (!given("--latitude"))
            FailAt(CliMissingOption, "--latitude");
        if (line_.Type == DialType::Horizontal && given("--declination"))
            FailAt(CliNotForType, "--declination", kind);
        if (line_.Type != DialType::Horizontal && !given("--declination"))
            FailAt(CliMissingOption, "--declination");
        if (line_.Type != DialType::Inclining && given("--inclination"))
            FailAt(CliNotForType, "--inclination", kind);
        if (line_.Type == DialType::Inclining && !given("--inclination"))
            FailAt(CliMissingOption, "--inclination");
        if (given("--longitude") != given("--zone"))
            FailAt(CliLongitudeWithZone, "");
    }

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    CommandLine line_;
    bool commandRead_ = false;
    bool endOfOptions_ = false;
    bool help_ = false;
    std::set<std::string> seen_;
};

} // namespace

bool WantsCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    const std::string& first = arguments.front();
    if (CommandOfWord(first) != CliCommand::Window || IsOwnOption(first))
        return true;
    // A word that names no file, with neither a folder nor a suffix, is a
    // command mistyped rather than a document ("gnolvane tabel").
    std::error_code error;
    return !first.empty() && first[0] != '-' && first.find_first_of("./") == std::string::npos &&
           !std::filesystem::exists(first, error);
}

Language EnvironmentLanguage(const std::function<std::string(const char*)>& variable)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = variable(name);
        if (!value.empty())
            return value.rfind("de", 0) == 0 ? Language::German : Language::English;
    }
    return Language::English;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, Language environment)
{
    return Parser(arguments, environment).Parse();
}

std::string CommandWord(CliCommand command)
{
    switch (command) {
    case CliCommand::Export: return "export";
    case CliCommand::Table: return "table";
    case CliCommand::Fit: return "fit";
    default: return {};
    }
}

bool IsPaintedByFormat(ExportKind kind)
{
    return kind == ExportKind::Drawing || kind == ExportKind::Gnomon;
}
