// The program's command line: which command it asks for, with which
// options, in which language, or what is wrong with it. Only the words are
// read here; the numbers go through the one reader when the command runs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/dial_parameters.h"
#include "text/texts.h"

enum class CliCommand { Window, Help, Version, Export, Table, Fit };

enum class OutputFormat { Text, Csv, Json };

// What `export` writes, an option each.
enum class ExportKind { Table, Construction, Report, Drawing, Coordinates, Gnomon, Correction };

// The paper of the printouts `export` saves as PDF.
enum class Paper { A4, A3, Letter, Legal };

struct ExportOutput {
    ExportKind Kind;
    std::string File;
};

struct CommandLine {
    CliCommand Command = CliCommand::Window;
    Language Lang = Language::English;
    // Help: the command it describes (Help for the overview).
    CliCommand HelpOf = CliCommand::Help;

    // export
    std::string Document;
    std::vector<ExportOutput> Outputs;
    Paper PaperSize = Paper::A4;

    // table: the numbers as typed, by option ("--latitude"), and the kind
    DialType Type = DialType::Horizontal;
    std::map<std::string, std::string> Numbers;

    // fit
    std::string LinesFile;
    bool WithCorrection = false;

    OutputFormat Format = OutputFormat::Text;

    // A wrong command line: what is wrong, in Lang (exit status 2).
    std::string Error;
};

// Whether the arguments (the program's name left out) ask for a command
// rather than the window: a command word or one of the command line's own
// options comes first, or a word that is no file and looks like no document
// (a mistyped command). `gnolvane FILE.dial` and the window's options open
// the window.
bool WantsCommandLine(const std::vector<std::string>& arguments);

// German where the first of LC_ALL, LC_MESSAGES and LANG that is set starts
// with "de", else English. `variable` reads the environment ("" when unset).
Language EnvironmentLanguage(const std::function<std::string(const char*)>& variable);

// Reads the arguments (the program's name left out); `--lang` overrides the
// environment's language.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, Language environment);

// The word a command is called by: "export", "table", "fit"; "" for the others.
std::string CommandWord(CliCommand command);

// The files of `export` with the suffix that chooses the format.
bool IsPaintedByFormat(ExportKind kind);
