// The command line's words, its reading of a file of measured lines, its
// columns for a terminal and its files put in place together, without
// running the program.
#include "cli/aligned_columns.h"
#include "cli/cli_run.h"
#include "cli/command_line.h"
#include "cli/fit_command.h"
#include "cli/staged_files.h"
#include "cli/table_command.h"
#include "cli/terminal_text.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// The language defaults to English, so cases that expect English wording don't depend on the
// locale of the machine that runs them. The arguments leave out the program name: the first entry
// is already the command or an option.
CommandLine Parse(const Args& args, Language language = Language::English)
{
    return ParseCommandLine(args, language);
}

struct ErrorCase {
    Args Arguments;
    // The first line of the message, in English.
    std::string Message;
};

TEST(CommandLine, WrongCommandLinesNameWhatIsWrongAndWhereTheHelpIs)
{
    // No --type is given in the cases where --inclination and --declination are refused, yet the
    // message speaks of a horizontal dial: that is the kind taken when the option is absent. In
    // the --zone case "-15" is read as the value of --zone despite its leading minus, so the
    // complaint is about the missing partner and not about an unknown option.
    const ErrorCase cases[] = {
        {{"tabel"}, "gnolvane: \"tabel\" is neither a command nor an option."},
        {{"table"}, "gnolvane table: the option --latitude is needed."},
        {{"table", "--latitude"}, "gnolvane table: the option --latitude needs a value."},
        {{"table", "--latitude", "1", "--latitude", "2"}, "gnolvane table: the option --latitude is given twice."},
        {{"table", "--latitude", "48", "--type", "round"},
         "gnolvane table: --type does not take \"round\"; allowed: horizontal, vertical, inclining."},
        {{"table", "--type", "vertical", "--latitude", "48"}, "gnolvane table: the option --declination is needed."},
        {{"table", "--type", "inclining", "--latitude", "48", "--declination", "0"},
         "gnolvane table: the option --inclination is needed."},
        {{"table", "--latitude", "48", "--inclination", "30"},
         "gnolvane table: --inclination does not apply to a dial of the kind horizontal; leave the option out."},
        {{"table", "--latitude", "48", "--declination", "3"},
         "gnolvane table: --declination does not apply to a dial of the kind horizontal; leave the option out."},
        {{"table", "--latitude", "48", "--zone", "-15"},
         "gnolvane table: --longitude and --zone go together: hour lines in zone time need both."},
        {{"table", "--latitude", "48", "--format", "xml"},
         "gnolvane table: --format does not take \"xml\"; allowed: text, csv, json."},
        {{"table", "--latitude", "48", "--with-correction"}, "gnolvane table: there is no option \"--with-correction\"."},
        {{"export"}, "gnolvane export: name a dial document."},
        {{"export", "a.dial"}, "gnolvane export: name at least one file to write, such as --drawing FILE.pdf."},
        {{"export", "a.dial", "--drawing", "a.png"}, "gnolvane export: the file a.png of --drawing must end in .pdf, .svg or .dxf."},
        {{"export", "a.dial", "--gnomon", "g"}, "gnolvane export: the file g of --gnomon must end in .pdf, .svg or .dxf."},
        {{"export", "a.dial", "--table", "x.csv", "--coordinates", "./x.csv"},
         "gnolvane export: the file ./x.csv is named for two outputs."},
        // The document itself is never overwritten.
        {{"export", "a.dial", "--construction", "a.dial"}, "gnolvane export: the file a.dial is named for two outputs."},
        {{"export", "a.dial", "--table", "t.csv", "--paper", "A5"},
         "gnolvane export: --paper does not take \"A5\"; allowed: A4, A3, Letter, Legal."},
        {{"export", "a.dial", "b.dial", "--table", "t.csv"}, "gnolvane export: \"b.dial\" is one argument too many."},
        {{"fit"}, "gnolvane fit: name the file of the measured lines."},
        {{"fit", "a.csv", "--format", "csv"}, "gnolvane fit: --format does not take \"csv\"; allowed: text, json."},
        {{"--lang", "fr", "table", "--latitude", "48"}, "gnolvane: --lang does not take \"fr\"; allowed: de, en."},
        {{"table", "--latitude", "48", "--version"}, "gnolvane table: there is no option \"--version\"."},
    };
    for (const ErrorCase& c : cases) {
        // The cases have no names, so the words of the command line joined by blanks tell in a
        // failure message which one it was.
        std::string joined;
        for (const std::string& argument : c.Arguments)
            joined += argument + " ";
        SCOPED_TRACE(joined);
        const CommandLine line = Parse(c.Arguments);
        // An assertion rather than an expectation, because the lines below take the message apart
        // and have nothing to work on when it is empty.
        ASSERT_FALSE(line.Error.empty());
        // The message has two parts divided by its first line feed: what is wrong, and where the
        // help is. They are compared separately, so the table above needs to hold just the first.
        const std::size_t firstBreak = line.Error.find('\n');
        EXPECT_EQ(line.Error.substr(0, firstBreak), c.Message);
        // What stands before the first colon is also the command to ask for help. "gnolvane table:
        // the option ..." must end in "gnolvane table --help", while a mistake that isn't tied to
        // a command, such as "tabel" or --lang fr, starts with plain "gnolvane" and must point to
        // "gnolvane --help".
        const std::string command = line.Error.substr(0, line.Error.find(':'));
        EXPECT_EQ(line.Error.substr(firstBreak + 1), "\"" + command + " --help\" describes the command line.");
    }
}

TEST(CommandLine, MessagesAreInTheLanguageOfTheEnvironmentUnlessLangSaysOtherwise)
{
    // The whole message is compared here, with the German quotation marks in its second line; the
    // checks below cut the message after its telling beginning.
    EXPECT_EQ(Parse({"table"}, Language::German).Error,
              "gnolvane table: Die Option --latitude fehlt.\n„gnolvane table --help“ beschreibt die Befehlszeile.");
    // --lang counts wherever it stands, also after the mistake.
    EXPECT_EQ(Parse({"table", "--latitude", "1", "--latitude", "2", "--lang", "de"}).Error.substr(0, 46),
              "gnolvane table: Die Option --latitude steht zw");
    // The 48 bytes are exactly the length of the expected first line, so the second line is left
    // out of the comparison. The environment says German here, and --lang=en overrides it.
    EXPECT_EQ(Parse({"--lang=en", "table"}, Language::German).Error.substr(0, 48),
              "gnolvane table: the option --latitude is needed.");
}

TEST(CommandLine, CommandsTakeTheirOptionsInAnyOrder)
{
    // Both ways of giving a value are mixed, "--name value" and "--name=value", and values may
    // start with a minus. "Vertical" and "JSON" show that words from a fixed list match whatever
    // their case.
    const CommandLine table = Parse({"table", "--declination", "-12.5", "--lang=de", "--type", "Vertical",
                                     "--latitude=48,1", "--format", "JSON", "--longitude", "-11.6", "--zone", "-15"});
    ASSERT_TRUE(table.Error.empty()) << table.Error;
    EXPECT_EQ(table.Command, CliCommand::Table);
    EXPECT_EQ(table.Lang, Language::German);
    EXPECT_EQ(table.Type, DialType::Vertical);
    EXPECT_EQ(table.Format, OutputFormat::Json);
    // Numbers are kept as typed: the reader checks them when the table is made.
    const std::map<std::string, std::string> numbers = {
        {"--declination", "-12.5"}, {"--latitude", "48,1"}, {"--longitude", "-11.6"}, {"--zone", "-15"}};
    // The whole map is compared, so it must hold these four entries and no others: --type,
    // --format and --lang go to fields of their own, and a number that wasn't given has no entry.
    // "48,1" keeps its comma.
    EXPECT_EQ(table.Numbers, numbers);

    // --drawing may be repeated, unlike --latitude, because each one names a further file. The
    // document may stand between the options, and the suffix .DXF is accepted in capitals.
    const CommandLine exported =
        Parse({"export", "--drawing", "a.pdf", "south.dial", "--drawing=a.DXF", "--report", "r.pdf", "--paper", "letter"});
    ASSERT_TRUE(exported.Error.empty()) << exported.Error;
    EXPECT_EQ(exported.Document, "south.dial");
    // Outputs keep the order in which they were typed. The count must hold before the elements are
    // read by index.
    ASSERT_EQ(exported.Outputs.size(), 3u);
    EXPECT_EQ(exported.Outputs[0].Kind, ExportKind::Drawing);
    EXPECT_EQ(exported.Outputs[1].File, "a.DXF");
    EXPECT_EQ(exported.Outputs[2].Kind, ExportKind::Report);
    EXPECT_EQ(exported.PaperSize, Paper::Letter);

    // After "--" a word is no longer read as an option, which is how a file whose name starts with
    // a minus can be given.
    const CommandLine fit = Parse({"fit", "--with-correction", "--", "-lines.csv"});
    ASSERT_TRUE(fit.Error.empty()) << fit.Error;
    EXPECT_EQ(fit.LinesFile, "-lines.csv");
    EXPECT_TRUE(fit.WithCorrection);
    // No --format was given, so this is the default.
    EXPECT_EQ(fit.Format, OutputFormat::Text);
}

TEST(CommandLine, HelpWinsOverAnythingElseAndDescribesTheCommandItFollows)
{
    // Of is the command whose help is expected. Help asked for without a command gives the general
    // help, and so does a line that holds nothing but --lang. In the --bogus case the unknown
    // option would be an error by itself; --help after it must suppress that.
    const struct {
        Args Arguments;
        CliCommand Of;
    } cases[] = {
        {{"--help"}, CliCommand::Help},        {{"-h"}, CliCommand::Help},
        {{"help"}, CliCommand::Help},          {{"help", "fit"}, CliCommand::Fit},
        {{"export", "--help"}, CliCommand::Export}, {{"table", "--bogus", "--help"}, CliCommand::Table},
        {{"--help", "table"}, CliCommand::Table},   {{"--lang", "de"}, CliCommand::Help},
    };
    for (const auto& c : cases) {
        const CommandLine line = Parse(c.Arguments);
        EXPECT_TRUE(line.Error.empty()) << c.Arguments.front();
        // Command says that help is to be shown and HelpOf says for what, so "export --help" gives
        // Help and Export, never Export as the command to run.
        EXPECT_EQ(line.Command, CliCommand::Help) << c.Arguments.front();
        EXPECT_EQ(line.HelpOf, c.Of) << c.Arguments.front();
    }
    EXPECT_EQ(Parse({"--version"}).Command, CliCommand::Version);
}

TEST(CommandLine, TheWindowOpensForADocumentAndForItsOwnOptions)
{
    // A word that names a file in the working folder is a document.
    QTemporaryDir dir;
    // The temporary QFile creates an empty file and closes it at the end of the statement. Its
    // name has neither suffix nor slash, so its existence is what tells it from a mistyped
    // command.
    QFile(dir.filePath("dial")).open(QIODevice::WriteOnly);
    // The working folder belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that run later in the same program.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Command is whether the arguments are for the command line rather than the window.
    // "south.dial" counts as a document although the folder holds no such file, while the bare
    // words "tabel" and "dail" don't; "dial" does, because the file made above exists.
    const struct {
        Args Arguments;
        bool Command;
    } cases[] = {
        {{}, false},
        {{"south.dial"}, false},
        {{"/home/a/south wall"}, false},
        {{"--quit-after-start"}, false},
        {{"--quit-after-start", "south.dial"}, false},
        {{"dial"}, false},
        {{"export", "a.dial"}, true},
        {{"table"}, true},
        {{"fit"}, true},
        {{"help"}, true},
        {{"--help"}, true},
        {{"-h"}, true},
        {{"--version"}, true},
        {{"--lang", "de", "table"}, true},
        {{"--lang=de"}, true},
        // A mistyped command, rather than a document.
        {{"tabel"}, true},
        {{"dail"}, true},
    };
    // Expectations, not assertions: a failing case must not leave the test before the working
    // folder is restored.
    for (const auto& c : cases)
        EXPECT_EQ(WantsCommandLine(c.Arguments), c.Command) << (c.Arguments.empty() ? "" : c.Arguments.front());
    // Goes back before the temporary folder is removed, which happens when dir is destroyed at the
    // end of the test.
    QDir::setCurrent(working);
}

TEST(CommandLine, TheLanguageFollowsTheFirstLocaleVariableThatIsSet)
{
    // LC_ALL and LC_MESSAGES each go before LANG, and the first one set decides alone: LC_ALL "C"
    // gives English even though LANG is German. A variable set to nothing is passed over, as the
    // last case shows. Locales that aren't German, such as fr_FR, give English.
    const struct {
        std::map<std::string, std::string> Variables;
        Language Expected;
    } cases[] = {
        {{}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::German},
        {{{"LANG", "de_AT"}}, Language::German},
        {{{"LANG", "en_GB.UTF-8"}}, Language::English},
        {{{"LANG", "C"}}, Language::English},
        {{{"LANG", "fr_FR.UTF-8"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, Language::English},
        {{{"LANG", "en_US"}, {"LC_MESSAGES", "de_CH"}}, Language::German},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", ""}}, Language::German},
    };
    for (const auto& c : cases) {
        // Takes the place of the real environment, so the test neither reads nor changes the
        // variables of its own process. A variable that is absent comes back as an empty string,
        // which makes unset and empty the same to the function under test.
        const auto variable = [&](const char* name) {
            const auto found = c.Variables.find(name);
            return found == c.Variables.end() ? std::string() : found->second;
        };
        EXPECT_EQ(EnvironmentLanguage(variable), c.Expected) << c.Variables.size();
    }
}

TEST(CommandLine, TheHelpOfTableAndFitNamesTheRangesTheWindowChecks)
{
    const std::string english = HelpText(CliCommand::Table, Language::English);
    // The line feed at the end of the fragment makes sure that the range closes the line with
    // nothing after it.
    EXPECT_NE(english.find("--latitude DEG       north positive: from -90 to 90\n"), std::string::npos) << english;
    EXPECT_NE(english.find("from 0 to 180"), std::string::npos);
    EXPECT_NE(english.find("whole numbers from 1 to 23"), std::string::npos);
    const std::string german = HelpText(CliCommand::Table, Language::German);
    EXPECT_NE(german.find("Nord positiv: von -90 bis 90\n"), std::string::npos) << german;
    const std::string fit = HelpText(CliCommand::Fit, Language::English);
    EXPECT_NE(fit.find("(from 1 to 23)"), std::string::npos) << fit;
    EXPECT_NE(fit.find("(from -180 to 180)"), std::string::npos) << fit;
    // Every help is broken into lines for a terminal of 80 columns, each
    // with an example.
    for (CliCommand command : {CliCommand::Help, CliCommand::Export, CliCommand::Table, CliCommand::Fit,
                               CliCommand::Version})
        for (Language language : {Language::German, Language::English}) {
            // The version text comes from a function of its own but has to keep to the same width,
            // so it goes through the same loop.
            const std::string help =
                command == CliCommand::Version ? VersionText(language) : HelpText(command, language);
            EXPECT_EQ(help.find('\r'), std::string::npos);
            if (command != CliCommand::Version) {
                EXPECT_NE(help.find("  gnolvane "), std::string::npos);
            }
            std::size_t start = 0;
            while (start < help.size()) {
                const std::size_t end = help.find('\n', start);
                // Width is counted in characters, not bytes: a German umlaut takes two bytes in
                // UTF-8 but one column, so counting bytes would reject lines that fit.
                EXPECT_LE(CharacterCount(help.substr(start, end - start)), 80u) << help.substr(start, end - start);
                start = end + 1;
            }
        }
}

TEST(CommandLine, TerminalTextTurnsTheTablesLineBreaksIntoLineFeeds)
{
    // The pair line feed, carriage return becomes one line feed, and two pairs in a row keep their
    // empty line.
    EXPECT_EQ(TerminalText("a\n\rb\n\r\n\rc"), "a\nb\n\nc");
    // A line feed without a carriage return after it, and a carriage return without a line feed
    // before it, stay as they are.
    EXPECT_EQ(TerminalText("a\nb\r"), "a\nb\r");
}

TEST(AlignedColumns, ColumnsAreAsWideAsTheirWidestCellInCharacters)
{
    AlignedColumns columns;
    // Gaps[i] is the space between column i and column i + 1: one blank after the first column,
    // three after the second.
    columns.Gaps = {1, 3};
    columns.Right = {false, true, false};
    columns.Rows = {{"Länge", "1.5", "x"}, {"a", "-12.25", ""}, {"bb"}};
    // The first column is 5 characters wide ("Länge", although that is 6 bytes) and the second 6
    // ("-12.25"). So "1.5" gets 3 blanks of padding after the gap of 1, and "a" gets 4 before it.
    // Rows end without trailing blanks: the empty third cell adds nothing, and the row with one
    // cell stops after "bb".
    EXPECT_EQ(columns.Text(), "Länge    1.5   x\n"
                              "a     -12.25\n"
                              "bb\n");
}

// A file of measured lines, and what was read from it.
struct LinesCase {
    // Shown when a case fails, since the bytes themselves are hard to read in a message.
    const char* Name;
    std::string Bytes;
    std::vector<ManyLineRow> Expected;
};

TEST(LinesFile, RowsAreReadAsThePagesCellsReadThem)
{
    // With semicolons between the fields a comma is a decimal comma, so "9,5;-23,5" is 9.5 and
    // -23.5; without them "9,-23.5" is split at the comma. A first row of names is skipped, as are
    // blank rows. A missing or empty third field means that the line takes part, and the words for
    // yes and no are read in both languages and in either case.
    const LinesCase cases[] = {
        {"commas", "9,-23.5\n12,0\n", {{9, -23.5, true}, {12, 0, true}}},
        {"names first", "time,angle\n9,-23.5\n", {{9, -23.5, true}}},
        {"German names", "Zeit;Winkel;nutzen\n9,5;-23,5;nein\n", {{9.5, -23.5, false}}},
        {"semicolons and decimal commas", "9,5;-23,5\r\n 14,25 ; 30\r\n", {{9.5, -23.5, true}, {14.25, 30, true}}},
        {"tabs", "9\t-23.5\t0\n15\t40\t1\n", {{9, -23.5, false}, {15, 40, true}}},
        {"use words", "9,1,yes\n10,2,No\n11,3,\n12,4,JA\n",
         {{9, 1, true}, {10, 2, false}, {11, 3, true}, {12, 4, true}}},
        {"blank rows and quotes", "\n\"9\",\"-23.5\"\n   \n12,0", {{9, -23.5, true}, {12, 0, true}}},
        {"a point and a sign", "+9.,-.5\n", {{9, -0.5, true}}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const LinesReading reading = ReadLinesCsv(c.Bytes, "l.csv", Language::English);
        EXPECT_EQ(reading.Problem, "");
        // The counts must agree before the loop reads both lists with the same index.
        ASSERT_EQ(reading.Rows.size(), c.Expected.size());
        for (std::size_t i = 0; i < c.Expected.size(); ++i) {
            // Plain equality will do for these numbers: halves and quarters such as 9.5, -23.5 and
            // 14.25 are exact in binary.
            EXPECT_EQ(reading.Rows[i].Time, c.Expected[i].Time);
            EXPECT_EQ(reading.Rows[i].Angle, c.Expected[i].Angle);
            EXPECT_EQ(reading.Rows[i].Use, c.Expected[i].Use);
        }
    }
}

TEST(LinesFile, AnUnusableRowIsNamedByFileRowFieldAndWhatIsAllowed)
{
    // Rows are counted as they stand in the file, with the row of names included: the bad 25 is in
    // the second line of numbers but is reported as row 3. The messages break their lines with a
    // line feed followed by a carriage return, the form that TerminalText turns into plain line
    // feeds.
    const struct {
        std::string Bytes;
        Language Lang;
        std::string Problem;
    } cases[] = {
        {"time,angle\n9,-23.5\n25,10\n", Language::English,
         "The file l.csv, row 3: Time [h]: 25 is not allowed.\n\rAllowed: from 1 to 23."},
        {"9;-23,5\n10;9h\n", Language::German,
         "Die Datei l.csv, Zeile 2: Winkel [Grad]: „9h“ ist keine Zahl.\n\rZulässig: von -180 bis 180."},
        {"9,\n", Language::English, "The file l.csv, row 1: Angle [deg]: a number is needed.\n\rAllowed: from -180 to 180."},
        // A typo in the first row is no row of names.
        {"9.5x,10\n", Language::English,
         "The file l.csv, row 1: Time [h]: \"9.5x\" is not a number.\n\rAllowed: from 1 to 23."},
        {"9,1,2,3\n", Language::English,
         "The file l.csv, row 1, holds 4 fields; a row holds the time, the angle and, if wanted, whether the line "
         "takes part."},
        {"9\n", Language::English,
         "The file l.csv, row 1, holds 1 fields; a row holds the time, the angle and, if wanted, whether the line "
         "takes part."},
        {"9,1,maybe\n", Language::English,
         "The file l.csv, row 1: \"maybe\" does not say whether the line takes part; allowed: 1, 0, yes, no."},
        {"time,angle\n\n", Language::English, "The file l.csv holds no line."},
        {"", Language::German, "Die Datei l.csv enthält keine Linie."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bytes);
        const LinesReading reading = ReadLinesCsv(c.Bytes, "l.csv", c.Lang);
        EXPECT_EQ(reading.Problem, c.Problem);
    }
    // One row more than the fit takes. The rows are alike on purpose: repeated measurements are no
    // error to the reader.
    std::string many;
    for (int row = 0; row < 1001; ++row)
        many += "9,1\n";
    EXPECT_EQ(ReadLinesCsv(many, "l.csv", Language::English).Problem,
              "The file l.csv holds 1001 lines; the fit takes at most 1000.");
    // One row "9,1" with its line feed is 4 bytes, so this removes exactly the last one and leaves
    // 1000, the largest number that must still be accepted.
    many.resize(many.size() - 4);
    EXPECT_EQ(ReadLinesCsv(many, "l.csv", Language::English).Problem, "");
}

// A file that can't be opened gives an empty array, the same as an empty file. The tests compare
// with text that isn't empty, so a missing file still fails them.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(StagedFiles, FilesAppearTogetherAndOnlyWhenCommitted)
{
    QTemporaryDir dir;
    const std::string a = dir.filePath("a.csv").toStdString(), b = dir.filePath("b.txt").toStdString();
    // b.txt exists beforehand and a.csv doesn't, so one commit covers both replacing a file and
    // creating one.
    QFile old(dir.filePath("b.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // A mode that differs from the 0644 a new file gets under the common mask 022, so that a kept
    // mode can be told from a fresh one.
    ASSERT_EQ(chmod(b.c_str(), 0640), 0);
    {
        // The inner block ends the life of the object before the folder is examined, so whatever
        // its destructor does has been done by then.
        StagedFiles files(Language::English);
        ASSERT_TRUE(files.Write(a, "1,2\r\n"));
        ASSERT_TRUE(files.Write(b, "new"));
        // Nothing is in place before the commit; the old file stays whole.
        EXPECT_FALSE(QFile::exists(dir.filePath("a.csv")));
        EXPECT_EQ(ReadAll(dir.filePath("b.txt")), "old");
        ASSERT_TRUE(files.Commit());
    }
    EXPECT_EQ(ReadAll(dir.filePath("a.csv")), "1,2\r\n");
    EXPECT_EQ(ReadAll(dir.filePath("b.txt")), "new");
    // Staged files have names that start with a dot. Hidden files are therefore listed too, or a
    // leftover would go unnoticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"a.csv", "b.txt"}));
    // A replaced file keeps its mode, a new one gets the usual one.
    struct stat status {};
    ASSERT_EQ(stat(b.c_str(), &status), 0);
    // The mask strips the bits for the kind of file, which st_mode holds together with the
    // permissions.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    // The mask can be read with umask only by setting another one, so it is set to 0 and put back
    // at once. No file may be created between the two calls.
    const mode_t mask = umask(0);
    umask(mask);
    ASSERT_EQ(stat(a.c_str(), &status), 0);
    // With a mask of 022 this is 0644.
    EXPECT_EQ(status.st_mode & 0777, 0666u & ~mask);
}

TEST(StagedFiles, AFailureLeavesNothingHalfWritten)
{
    QTemporaryDir dir;
    const std::string kept = dir.filePath("kept.csv").toStdString();
    QFile old(QString::fromStdString(kept));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const std::string missing = dir.filePath("no/folder/x.pdf").toStdString();
    {
        StagedFiles files(Language::English);
        // The first file is staged without trouble, so the failure of the second has something to
        // undo.
        ASSERT_TRUE(files.Write(kept, "new"));
        // An empty path is how Stage reports failure; the reason is then in Problem.
        EXPECT_TRUE(files.Stage(missing).empty());
        EXPECT_EQ(files.Problem(), "The file " + missing + " cannot be written: there is no folder " +
                                       dir.filePath("no/folder").toStdString() + ".");
        // Given up without a commit.
    }
    EXPECT_EQ(ReadAll(QString::fromStdString(kept)), "old");
    // The hidden file staged for kept.csv must be gone as well, not just the old content kept.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"kept.csv"}));

    // Declared after dir and so destroyed before it: what is still staged at the end of the test
    // is dealt with while the folder exists.
    StagedFiles files(Language::German);
    EXPECT_TRUE(files.Stage(dir.path().toStdString()).empty());
    EXPECT_EQ(files.Problem(),
              "Die Datei " + dir.path().toStdString() + " kann nicht geschrieben werden: Unter dem Namen steht ein Ordner.");
    // The refusal of the folder above doesn't block the object: another target can still be
    // staged. The path returned is where the caller writes its content, to be moved to the target
    // by the commit.
    const std::string staged = files.Stage(kept);
    ASSERT_FALSE(staged.empty());
    // The staged file is hidden beside its target and keeps its suffix.
    EXPECT_EQ(QFileInfo(QString::fromStdString(staged)).absolutePath(), dir.path());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(staged)).fileName().startsWith(".kept-"));
    EXPECT_TRUE(QString::fromStdString(staged).endsWith(".csv"));
    // For callers that write the staged file themselves and find that it went wrong. The message
    // names the target, not the hidden file, and takes the place of the earlier one about the
    // folder.
    files.Failed(kept);
    EXPECT_EQ(files.Problem(), "Die Datei " + kept + " kann nicht geschrieben werden: Das Schreiben ist fehlgeschlagen.");
}

// The table's JSON gives back every number bit for bit, and what the
// page hides (a line the sun never reaches) as null.
TEST(TableJson, NumbersReadBackExactly)
{
    // Angles such as 47.3 and 61.7 have no exact binary form, so digits lost in the text would
    // show. The long span from 2 to 22 hours brings in lines that the sun never reaches.
    CommandLine line = Parse({"table", "--type", "inclining", "--latitude", "47.3", "--declination", "33.3",
                              "--inclination", "61.7", "--from", "2", "--to", "22", "--interval", "10"});
    ASSERT_TRUE(line.Error.empty()) << line.Error;
    const TableInputs read = ReadTableInputs(line);
    ASSERT_TRUE(read.Inputs) << read.Problem;
    DialSession session;
    session.Replace(*read.Inputs);
    const HourLineResult& result = session.CalculateHourLines();
    // Text that isn't valid JSON gives an empty object here, and the count of lines below then
    // fails.
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(TableJson(result, Language::English))).object();
    const QJsonArray lines = json["lines"].toArray();
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(result.Angles.Lines.size()));
    int hidden = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const HourLine& expected = result.Angles.Lines[static_cast<std::size_t>(i)];
        const QJsonObject got = lines[i].toObject();
        // A missing key reads as 0 rather than as an error, so these comparisons rely on the other
        // lines of the table, whose hours differ from 0, to notice it.
        EXPECT_EQ(got["hour"].toInt(), expected.Hour);
        EXPECT_EQ(got["minute"].toInt(), expected.Minute);
        EXPECT_EQ(got["sunReaches"].toBool(), expected.Shown);
        // The angle is compared for equality and not within a tolerance: the text must hold enough
        // digits to give back the same double.
        if (expected.Shown)
            EXPECT_EQ(got["angle"].toDouble(), expected.Angle);
        else
            EXPECT_TRUE(got["angle"].isNull());
        hidden += expected.Shown ? 0 : 1;
    }
    // Without a hidden line the branch for null would never have run, and the test would pass
    // without having checked it.
    EXPECT_GT(hidden, 0);
    EXPECT_EQ(json["dial"]["inclination"].toDouble(), 61.7);
    EXPECT_EQ(json["dial"]["intervalMinutes"].toInt(), 10);
    EXPECT_EQ(json["construction"]["styleHeight"].toDouble(), result.Angles.StyleHeight);
}

} // namespace

namespace {

// An unreadable page gives an empty string, which the test below turns into a failure of its own
// before it searches for the options.
std::string ManualPage()
{
    QFile file(GNOLVANE_MANUAL_PAGE);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Every option each command takes is read by the parser, and both its help
// (in either language) and the manual page describe it.
TEST(CommandLine, EveryOptionIsDescribedInTheHelpAndTheManualPage)
{
    const std::string manual = ManualPage();
    ASSERT_FALSE(manual.empty());
    const struct {
        CliCommand Command;
        Args Start;  // a command line the option goes into
        std::vector<std::pair<const char*, const char*>> Options;  // name, a value ("" for none)
    } commands[] = {
        {CliCommand::Export,
         {"export", "a.dial"},
         {{"--table", "t.csv"}, {"--construction", "c.txt"}, {"--report", "r.pdf"}, {"--drawing", "d.svg"},
          {"--coordinates", "k.csv"}, {"--correction", "e.pdf"}, {"--paper", "A3"}}},
        {CliCommand::Table,
         {"table", "--type", "inclining"},
         {{"--latitude", "1"}, {"--declination", "1"}, {"--inclination", "1"}, {"--from", "4"}, {"--to", "5"},
          {"--interval", "10"}, {"--format", "csv"}}},
        {CliCommand::Fit, {"fit", "l.csv"}, {{"--with-correction", ""}, {"--format", "json"}}},
    };
    for (const auto& command : commands)
        for (const auto& [name, value] : command.Options) {
            SCOPED_TRACE(name);
            // A fresh copy for each option, so that those tried before don't pile up and get
            // refused as given twice.
            Args args = command.Start;
            args.push_back(name);
            // An option without a value, such as --with-correction, must be added alone: an empty
            // argument after it would be a word of its own.
            if (*value)
                args.push_back(value);
            // --paper names no file to write, and export refuses a line without one. The other
            // export options in the table are outputs themselves and need no company.
            if (command.Command == CliCommand::Export && std::string(name) == "--paper")
                args.insert(args.end(), {"--table", "t.csv"});
            // An inclining dial needs all three angles. Those not being tried are added with the
            // value 1, and the one being tried is left out because a second one would be an error:
            // for --declination, --latitude and --inclination follow.
            if (command.Command == CliCommand::Table)
                for (const char* needed : {"--latitude", "--declination", "--inclination"})
                    if (std::string(name) != needed)
                        args.insert(args.end(), {needed, "1"});
            const CommandLine line = Parse(args);
            EXPECT_TRUE(line.Error.empty()) << line.Error;
            for (Language language : {Language::German, Language::English})
                EXPECT_NE(HelpText(command.Command, language).find(name), std::string::npos);
            std::string escaped;
            // The source of the manual page writes a hyphen as a backslash and a hyphen, so
            // --with-correction is looked up with a backslash before each of its three hyphens.
            for (char c : std::string(name))
                escaped += c == '-' ? std::string("\\-") : std::string(1, c);
            EXPECT_NE(manual.find(escaped), std::string::npos);
        }
    // --longitude and --zone go together.
    EXPECT_TRUE(Parse({"table", "--latitude", "1", "--longitude", "1", "--zone", "2"}).Error.empty());
    // These names have no hyphens apart from the leading two, so replacing those is enough to get
    // the form used in the page.
    for (const char* name : {"--longitude", "--zone", "--lang", "--help", "--version"})
        EXPECT_NE(manual.find(std::string(name).replace(0, 2, "\\-\\-")), std::string::npos) << name;
    // The overview names every command, and the manual page each one's example.
    for (const char* word : {"export", "table", "fit"}) {
        // The two blanks before the word and the one after it match an entry in the list of
        // commands, not the word inside a sentence.
        EXPECT_NE(HelpText(CliCommand::Help, Language::English).find(std::string("  ") + word + " "), std::string::npos);
        EXPECT_NE(manual.find(std::string("gnolvane ") + word + " "), std::string::npos) << word;
    }
}

} // namespace
