// The built program on its command line, run as a process with a clean
// environment (no DISPLAY, no QT_QPA_PLATFORM), against the window of the
// same program: every file `gnolvane export` writes equals the file the
// window writes from the same document, `table` and `fit` print what the
// pages show for the same inputs, and what cannot be used is refused with
// its exit status and message, leaving no file behind.
#include "tests/support/window_fixture.h"

#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/file_choosers.h"
#include "core/number_text.h"
#include "reconstruction/many_lines_fit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Result of one program run. Gnolvane() hands it back with Status still -1 when the program
// crashed, did not start or ran out of time, so a check against exit status 0, 1 or 2 fails as
// well.
struct ProgramRun {
    int Status = -1;
    std::string Out, Err;
};

// A file that cannot be opened gives the same empty bytes as an empty file. Two missing files
// therefore compare equal, and a caller comparing two results has to check first that one of them
// holds something.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a helper program and returns its standard output. Unlike the runs in Gnolvane(), it
// inherits the environment of the test, so the helper is found on the test's own PATH. A failure
// is recorded without stopping the caller, which goes on with whatever was printed.
QByteArray Tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started, so a missing
    // helper is reported here. The limit is two minutes, in milliseconds.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString() << " failed";
    return process.readAllStandardOutput();
}

// Two PDF files show the same: the same pages with the same text where it
// stands, rendered to the same pixels. (The bytes differ in the moment
// they were made and in the order Qt writes the fonts, which follows its
// hashing, seeded anew in every process.)
void ExpectSamePdf(const QString& made, const QString& expected, const QString& scratch)
{
    // The final "-" sends the text to standard output, where Tool() picks it up; -layout keeps
    // words at their place on the page, so text that has moved shows as a difference.
    EXPECT_EQ(Tool("pdftotext", {"-layout", made, "-"}), Tool("pdftotext", {"-layout", expected, "-"}));
    // Renders a PDF into one grey image per page in the scratch folder and loads them in page
    // order. At 50 dots per inch an A4 page of 210 x 297 mm becomes about 413 x 585 pixels, small
    // enough to compare quickly.
    const auto pages = [&](const QString& pdf, const QString& stem) {
        Tool("pdftoppm", {"-r", "50", "-gray", pdf, scratch + "/" + stem});
        std::vector<QImage> images;
        // pdftoppm appends the page number to the stem, padded with zeros to one width, so the
        // order by name is the order of the pages.
        for (const QString& page : QDir(scratch).entryList({stem + "-*.pgm"}, QDir::Files, QDir::Name)) {
            images.push_back(QImage(scratch + "/" + page));
            // The image is already in memory. If its file stayed, a later call with the same stem
            // would pick it up: after a document of three pages, one of two pages would seem to
            // have three.
            QFile::remove(scratch + "/" + page);
        }
        return images;
    };
    const std::vector<QImage> madePages = pages(made, "made"), expectedPages = pages(expected, "expected");
    // Without this check two documents that both failed to render would count as equal, with no
    // page compared. An ASSERT here leaves just this function; the calling test goes on with its
    // next file.
    ASSERT_FALSE(expectedPages.empty());
    ASSERT_EQ(madePages.size(), expectedPages.size());
    for (std::size_t page = 0; page < madePages.size(); ++page)
        EXPECT_TRUE(madePages[page] == expectedPages[page]) << "page " << page + 1;
}

// Splits at line feeds. The feed at the end of the text opens no further line, while blank lines
// in between are kept: "a\n\nb\n" gives "a", "" and "b". An empty text gives an empty list, on
// which front() must not be called.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Without a further line feed the rest of the text is the last line; the next statement
        // then sets start to the end of the text, which stops the loop.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Compares whole lines, not parts of them, so additional words or different spacing count as a
// mismatch. An empty `line` is found only where the text has a blank line.
bool HasLine(const std::string& text, const std::string& line)
{
    for (const std::string& each : Lines(text))
        if (each == line)
            return true;
    return false;
}

// Without blanks: the cells of a row however the columns are aligned.
std::string Compact(std::string text)
{
    // Only the blank character is removed. "1 23" and "12 3" become the same, so a match proves
    // the characters and their order but not where one column ends and the next begins.
    std::erase(text, ' ');
    return text;
}

// With single blanks between words, none at the ends.
std::string Simplified(const std::string& text)
{
    return QString::fromStdString(text).simplified().toStdString();
}

// Like HasLine(), but runs of blanks on either side count as one and those at the ends as none. It
// serves lines whose label and value are padded differently on the page and in the printout.
bool HasSimplifiedLine(const std::string& text, const std::string& line)
{
    for (const std::string& each : Lines(text))
        if (Simplified(each) == Simplified(line))
            return true;
    return false;
}

// Puts the window of WindowTest and the built program side by side on one temporary folder, dir_.
// Documents and outputs of both go there, and it is also the program's home and working folder, so
// Files() shows what a run left directly in it.
class CliProgramTest : public WindowTest {
protected:
    void SetUp() override
    {
        // With GNOLVANE_KEEP_TEST_FILES set to a non-empty value, dir_ remains after the test for
        // a look at its files. scratch_ is deleted either way.
        dir_.setAutoRemove(qEnvironmentVariableIsEmpty("GNOLVANE_KEEP_TEST_FILES"));
        ASSERT_TRUE(dir_.isValid());
        WindowTest::SetUp();
    }

    // The two hooks are set through free functions and so outlast the fixture. They are cleared
    // here so that a file name chosen by one test is not used by the next.
    void TearDown() override
    {
        WindowTest::TearDown();
        SetPrinterDialogRunner(nullptr);
        SetSaveFileChooser(nullptr);
    }

    // Builds a name and creates nothing. The refusal test depends on this: Path("no/folder/d.pdf")
    // must name a folder that does not exist.
    QString Path(const QString& name) const { return dir_.filePath(name); }
    std::string PathText(const QString& name) const { return Path(name).toStdString(); }

    // Replaces a file of the same name and returns its full path, so a call can stand directly in
    // an argument list. The file is closed when the function ends, before the caller can start a
    // program that reads it.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return Path(name);
    }

    // Hidden files are included so that a leftover whose name begins with a dot is noticed too.
    // Subfolders are not listed. The fixed order by name lets two lists be compared with ==.
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The program with nothing of a desktop in its environment: no display,
    // no platform, no runtime folder, a home of its own.
    ProgramRun Gnolvane(const QStringList& arguments, const QString& lang = "C.UTF-8") const
    {
        // A QProcessEnvironment made this way starts empty, and the process gets just what is
        // inserted below, whatever desktop the tests themselves run on.
        QProcessEnvironment environment;
        environment.insert("PATH", "/usr/bin:/bin");
        environment.insert("HOME", dir_.path());
        // An empty `lang` leaves LANG unset, which is not the same as setting it to an empty text;
        // one of the help cases runs the program in that state.
        if (!lang.isEmpty())
            environment.insert("LANG", lang);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_.path());
        process.start(GNOLVANE_PROGRAM, arguments);
        ProgramRun run;
        // After a crash exitCode() has no meaning, so the run is returned with its -1. QProcess
        // collects both output channels while it waits, so a long table or JSON text does not
        // block the program on a full pipe.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "gnolvane " << arguments.join(' ').toStdString() << " did not end";
            return run;
        }
        run.Status = process.exitCode();
        run.Out = process.readAllStandardOutput().toStdString();
        run.Err = process.readAllStandardError().toStdString();
        return run;
    }

    // --- The window, as a user saves and prints from it ---
    void SaveFromWindow(const std::function<void()>& command, const QString& file)
    {
        // Stands in for the file dialog and answers with the given name. The name is captured by
        // value because the hook stays set after this function has returned.
        SetSaveFileChooser([file](QWidget*, const QString&, const QString&, const QString&) { return file; });
        command();
        QApplication::processEvents();
    }

    void PrintFromWindow(QPushButton* button, const QString& file)
    {
        SetPrinterDialogRunner([file](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        });
        button->click();
        QApplication::processEvents();
    }

    // Setting the text from code does not send the signals of a user finishing an edit, so the
    // page's exit handler is called directly. It is the handler of TabM4, which makes this helper
    // suitable for the fields of that page.
    void Enter(const char* field, const QString& text)
    {
        Field(field)->setText(text);
        form->TabM4->EdExit4(Field(field));
    }

    // scratch_ holds the rendered PDF pages apart from dir_, where they would otherwise turn up in
    // Files() and among the outputs.
    QTemporaryDir dir_, scratch_;
};

// A dial document of the window's format with these two parts.
QByteArray Document(const std::string& hourLines, const std::string& drawing)
{
    // Joins the texts without parsing or checking them, so a test can put in a value that must be
    // refused, such as a latitude of 95. Each part has to be a complete JSON value; a drawing
    // without settings is "{}".
    return QByteArray::fromStdString(R"({"format": "gnolvane-dial", "version": 1, "parts": {"hourLines": )" +
                                     hourLines + R"(, "drawing": )" + drawing + "}}");
}

// One document for the export comparison. Name becomes part of the file names, so it must differ
// from case to case, and one name is also looked for in the test itself.
struct DialCase {
    const char* Name;
    QByteArray Bytes;
    // Has to agree with "time" in Bytes. A correction table requested for a document in local mean
    // time ends the program with status 1, as the refusal test shows, and then no export of that
    // case would be compared.
    bool ApparentTime;  // the correction table belongs to it
    // Chooses the language on both sides: the window's menu action and the LANG of the program.
    bool German;
};

// The order matters: other tests take [1] as a valid document in apparent time and [3] as the one
// in local mean time. New cases therefore belong at the end, and the last one decides which
// language the export test leaves behind.
std::vector<DialCase> DialCases()
{
    return {
        {"horizontal",
         Document(R"({"dialType": "horizontal", "latitude": 52.52, "longitude": -13.4, "zoneMeridian": -15,
                      "longitudeCorrection": false, "firstHour": 4, "lastHour": 20, "intervalMinutes": 30})",
                  R"({"faceWidth": 300, "faceHeight": 300, "footCentred": true, "gnomonLength": 80,
                      "time": "apparent", "dateLines": "solsticesAndEquinoxes", "year": 2026})"),
         true, false},
        {"vertical_zone_time",
         Document(R"({"dialType": "vertical", "latitude": 48.1, "declination": -12.5, "longitude": -11.6,
                      "zoneMeridian": -15, "longitudeCorrection": true, "firstHour": 5, "lastHour": 20,
                      "intervalMinutes": 60})",
                  R"({"faceWidth": 500, "faceHeight": 400, "footCentred": true, "gnomonLength": 120,
                      "time": "apparent", "dateLines": "monthStarts", "ownDateOn": true, "ownDateMonth": 8,
                      "ownDateDay": 15, "summerTime": true, "year": 2025})"),
         true, false},
        {"inclining",
         Document(R"({"dialType": "inclining", "latitude": 47.25, "declination": 20, "inclination": 60,
                      "longitudeCorrection": false, "firstHour": 3, "lastHour": 21, "intervalMinutes": 15})",
                  R"({"faceWidth": 400, "faceHeight": 300, "footCentred": false, "footX": 150, "footY": 100,
                      "gnomonLength": 90, "time": "apparent", "dateLines": "zodiac", "oldHours": "italian",
                      "year": 2024})"),
         true, true},
        {"mean_time_figure_eights",
         Document(R"({"dialType": "vertical", "latitude": 50, "declination": 10, "longitude": -8, "zoneMeridian": -15,
                      "longitudeCorrection": false, "firstHour": 6, "lastHour": 18, "intervalMinutes": 60})",
                  R"({"faceWidth": 600, "faceHeight": 450, "footCentred": true, "gnomonLength": 120,
                      "time": "localMean", "figureEights": "whole", "summerTime": true, "dateLines": "zodiac",
                      "year": 2026})"),
         false, true},
    };
}

// Each export is the file the window writes from the same document: the
// CSV, SVG and DXF files byte for byte, the PDF files but for the moment
// they were made, the construction data as the printout's listing.
TEST_F(CliProgramTest, EveryExportEqualsWhatTheWindowWritesFromTheSameDocument)
{
    for (const DialCase& dial : DialCases()) {
        SCOPED_TRACE(dial.Name);
        const QString name = dial.Name;
        const QString document = Write(name + ".dial", dial.Bytes);
        Action(dial.German ? "GErman1" : "English1")->trigger();
        // Drops what was recorded before this document, so that the checks after opening and after
        // the last save speak of this dial alone.
        messages.clear();
        ASSERT_TRUE(form->Documents->Open(document));
        ASSERT_TRUE(messages.empty()) << messages.front().text;

        // The window.
        const QString w = "window_" + name;
        SaveFromWindow([this] { Action("SaveCsv1")->trigger(); }, Path(w + ".csv"));
        PrintFromWindow(Button("BitBtnDruck"), Path(w + "_report.pdf"));
        // Taken straight after the report is printed, while it still belongs to that printout; it
        // is compared with the --construction file further down.
        const TextList listing = form->TabM4->ReportLines;
        // The drawing has to be opened before its save buttons, the gnomon actions and the
        // coordinates are used below.
        Button("BitBtnDraw")->click();
        QApplication::processEvents();
        for (const char* suffix : {"pdf", "svg", "dxf"}) {
            // The suffix is wrapped in a QString because == between two plain char pointers would
            // compare addresses, not letters.
            const char* button = QString(suffix) == "pdf" ? "DrawSavePdf" : QString(suffix) == "svg" ? "DrawSaveSvg"
                                                                                                 : "DrawSaveDxf";
            SaveFromWindow([this, button] { Button(button)->click(); }, Path(w + "." + suffix));
        }
        for (const char* suffix : {"pdf", "svg", "dxf"}) {
            // Builds the action's name from the suffix: for "pdf" the upper-case first letter "P"
            // and the rest "df" give "DrawGnomonPdf".
            const QByteArray action = "DrawGnomon" + QByteArray(suffix).toUpper().left(1) + QByteArray(suffix).mid(1);
            SaveFromWindow([this, action] { Action(action.constData())->trigger(); },
                           Path(w + "_gnomon." + suffix));
        }
        Button("DrawCoordinates")->click();
        QApplication::processEvents();
        SaveFromWindow([this] { Button("CoordSaveCsv")->click(); }, Path(w + "_coordinates.csv"));
        if (dial.ApparentTime)
            PrintFromWindow(Button("DrawEotCard"), Path(w + "_correction.pdf"));
        // No save or print since the document was opened may have raised a message; otherwise the
        // comparison below would run against files the window had complained about.
        EXPECT_TRUE(messages.empty());

        // The command line, in the language of its environment.
        const QString c = "cli_" + name;
        QStringList arguments = {"export",          document,
                                 "--table",         Path(c + ".csv"),
                                 "--report",        Path(c + "_report.pdf"),
                                 "--construction",  Path(c + ".txt"),
                                 "--coordinates",   Path(c + "_coordinates.csv")};
        // --drawing and --gnomon are given three times each, so one run of the program writes all
        // the formats of a document.
        for (const char* suffix : {"pdf", "svg", "dxf"})
            arguments << "--drawing" << Path(c + "." + suffix) << "--gnomon" << Path(c + "_gnomon." + suffix);
        if (dial.ApparentTime)
            arguments << "--correction" << Path(c + "_correction.pdf");
        const ProgramRun run = Gnolvane(arguments, dial.German ? "de_DE.UTF-8" : "en_GB.UTF-8");
        ASSERT_EQ(run.Status, 0) << run.Err;
        // A successful export prints nothing, neither a message nor a warning.
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Out, "");

        for (const QString file : {".csv", ".svg", ".dxf", "_coordinates.csv", "_gnomon.svg", "_gnomon.dxf"}) {
            const QByteArray fromWindow = ReadAll(Path(w + file));
            // Checked before the comparison because ReadAll() gives empty bytes for a missing
            // file, and two missing files would pass as equal.
            ASSERT_FALSE(fromWindow.isEmpty()) << file.toStdString();
            EXPECT_TRUE(ReadAll(Path(c + file)) == fromWindow) << file.toStdString();
        }
        QStringList pdfs = {".pdf", "_report.pdf", "_gnomon.pdf"};
        if (dial.ApparentTime)
            pdfs << "_correction.pdf";
        for (const QString& file : pdfs) {
            SCOPED_TRACE(file.toStdString());
            ASSERT_TRUE(QFile::exists(Path(w + file)));
            ExpectSamePdf(Path(c + file), Path(w + file), scratch_.path());
        }
        // Every line of the listing, the last one included, ends with a line feed, as in the file.
        std::string printed;
        for (const std::string& line : listing)
            printed += line + "\n";
        EXPECT_EQ(ReadAll(Path(c + ".txt")).toStdString(), printed);

        // What sets the documents apart reached the files.
        const std::string svg = ReadAll(Path(c + ".svg")).toStdString();
        // Equality alone would also hold if both sides had ignored the language, so a word of the
        // expected language is looked for in the output.
        EXPECT_NE(svg.find(dial.German ? "Sonnenuhr" : "Sundial"), std::string::npos);
        const std::string gnomon = ReadAll(Path(c + "_gnomon.svg")).toStdString();
        EXPECT_NE(gnomon.find(dial.German ? "Polstabplatte 1:1" : "style plate at full size"), std::string::npos);
        if (dial.Name == std::string("mean_time_figure_eights")) {
            EXPECT_NE(svg.find("Zeitgleichung"), std::string::npos);
        }
        // Closes the drawing of this dial before the next document is opened, so the next round
        // opens its own.
        if (DrawingWindow())
            DrawingWindow()->close();
    }
    // The last case runs in German, so the window is put back to English here.
    Action("English1")->trigger();
}

// The page's table, memo and hours of sun for dials typed into the page
// are what `table` prints for the same options, in each format.
TEST_F(CliProgramTest, TableGivesThePagesResultsForTheSameInputs)
{
    // The same dial described twice: Options for the program, the other members for the page.
    // Whatever Options leaves out must be entered here as the value `table` assumes by itself; the
    // case with just a latitude therefore has the hours 3 to 23 and the interval index 2.
    struct TableCase {
        int Type;
        QStringList Options;
        std::vector<std::pair<const char*, QString>> Fields;  // typed into the page
        // True in the case that gives --longitude and --zone. `table` has no separate switch for
        // it here, and the JSON check at the end of the loop confirms that it follows from those
        // options.
        bool Correction;
        // Interval is a position in the list 60, 30, 15, 10: the case with --interval 60 has 0, 30
        // has 1 and 10 has 3. Index 2, for the case without the option, is thus 15 minutes.
        int First, Last, Interval;  // hours and the index of the interval's list
    };
    const TableCase cases[] = {
        {0, {"--latitude", "52,5"}, {{"EdLat", "52,5"}}, false, 3, 23, 2},
        {1,
         {"--type", "vertical", "--latitude", "48.1", "--declination", "-12.5", "--longitude", "-11.6", "--zone", "-15",
          "--from", "5", "--to", "20", "--interval", "60"},
         {{"EdLat", "48.1"}, {"EdDekl", "-12.5"}, {"EdLong", "-11.6"}, {"EdZon", "-15"}},
         true, 5, 20, 0},
        {2,
         {"--type", "inclining", "--latitude", "-33.9", "--declination", "150", "--inclination", "120", "--from", "1",
          "--to", "23", "--interval", "10"},
         {{"EdLat", "-33.9"}, {"EdDekl", "150"}, {"EdInkl", "120"}},
         false, 1, 23, 3},
        {1, {"--type", "vertical", "--latitude", "47.25", "--declination", "90", "--interval", "30"},
         {{"EdLat", "47.25"}, {"EdDekl", "90"}}, false, 3, 23, 1},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        // The page.
        Find<RadioGroup>("Rg4")->SetItemIndex(c.Type);
        // Values set from code are followed by a direct call of the page's handler, here for the
        // dial type and below for the fields and the lists.
        form->TabM4->Rg4Click();
        CheckBox("ChBLKorr")->setChecked(c.Correction);
        for (const auto& [field, text] : c.Fields)
            Enter(field, text);
        // The hour lists begin with 1, so hour 5 is index 4 and hour 20 is index 19. The interval
        // is already an index and is passed on unchanged.
        for (const auto& [box, index] : {std::pair{"cStart", c.First - 1}, std::pair{"cEnd", c.Last - 1},
                                         std::pair{"cLinPst", c.Interval}}) {
            Choice(box)->setCurrentIndex(index);
            form->TabM4->cLinPstClick(Choice(box));
        }
        Button("BitBtnCalc")->click();
        ASSERT_TRUE(messages.empty()) << messages.front().text;
        // c refers to an element of the array, so the difference of the addresses is its index, 0
        // to 3, and gives each case a file of its own. A loop over copies would make this
        // subtraction meaningless.
        const QString pageCsv = Path(QString("page_%1.csv").arg(&c - cases));
        SaveFromWindow([this] { Action("SaveCsv1")->trigger(); }, pageCsv);

        // As text: the dial's name, the hours of sun with their caption, the memo, the grid.
        const ProgramRun text = Gnolvane(QStringList{"table"} + c.Options);
        ASSERT_EQ(text.Status, 0) << text.Err;
        EXPECT_EQ(text.Err, "");
        EXPECT_EQ(Lines(text.Out).front(), Text(Label("lUhrtyp2")));
        // The label holds only the value; the caption in front of it is what the program adds in
        // its text form.
        EXPECT_TRUE(HasLine(text.Out, "Sun above Sundial Plane : " + Text(Label("Lvon")))) << text.Out;
        for (const QString& memo : Find<QPlainTextEdit>("Memo1")->toPlainText().split('\n'))
            EXPECT_TRUE(HasLine(text.Out, memo.toStdString())) << memo.toStdString();
        // The printed lines without blanks, so that a row is found whatever widths the program
        // gives its columns.
        std::set<std::string> printed;
        for (const std::string& line : Lines(text.Out))
            printed.insert(Compact(line));
        int rows = 0;
        // Row 0 is the heading. The first row with an empty time cell ends the filled part of the
        // grid.
        for (int row = 1; row < AngleTable()->RowCount() && !Cell(0, row).empty(); ++row, ++rows) {
            std::string cells;
            // The grid has four groups side by side, each with the time in its first column and
            // the angle in its second: 0 and 1, 3 and 4, 6 and 7, 9 and 10. The third column of a
            // group is not compared.
            for (int column : {0, 1, 3, 4, 6, 7, 9, 10})
                cells += Cell(column, row);
            EXPECT_EQ(printed.count(Compact(cells)), 1u) << "row " << row << ": " << cells;
        }
        // Guards against a loop that met an empty grid and so compared nothing.
        EXPECT_GT(rows, 10);

        // As CSV: the window's file.
        const ProgramRun csv = Gnolvane(QStringList{"table"} + c.Options + QStringList{"--format", "csv"});
        ASSERT_EQ(csv.Status, 0) << csv.Err;
        EXPECT_EQ(csv.Out, ReadAll(pageCsv).toStdString());

        // As JSON, read back: every cell of the page from the numbers.
        const ProgramRun json = Gnolvane(QStringList{"table"} + c.Options + QStringList{"--format", "json"});
        ASSERT_EQ(json.Status, 0) << json.Err;
        QJsonParseError error;
        const QJsonObject table = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out), &error).object();
        // A text that fails to parse gives an empty object, whose missing members read as "" or 0.
        // Stopping here reports the broken JSON itself and not a series of wrong values.
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json.Out;
        EXPECT_EQ(table["sunOnDial"]["text"].toString().toStdString() + "   (local app. time)", Text(Label("Lvon")));
        // The page spreads the lines over four groups in a row, while the JSON lists them in one
        // sequence. Both are collected as pairs of time and angle and sorted, so the order does
        // not matter, yet a line that is missing or doubled on one side still shows.
        std::vector<std::pair<std::string, std::string>> pageCells, jsonCells;
        for (int row = 1; row < AngleTable()->RowCount(); ++row)
            for (int group = 0; group < 4; ++group)
                if (!Cell(3 * group, row).empty() && Cell(3 * group, row) != " ")
                    pageCells.emplace_back(Cell(3 * group, row), Cell(3 * group + 1, row));
        for (const QJsonValue& line : table["lines"].toArray()) {
            const QJsonObject l = line.toObject();
            // An hour line without an angle is null in the JSON and five dashes in a field of nine
            // characters on the page. The other angles are formatted to the page's four decimals,
            // so the numbers must carry at least that precision.
            jsonCells.emplace_back(l["time"].toString().toStdString(),
                                   l["angle"].isNull() ? "  -----  " : FormatFixed(9, 4, l["angle"].toDouble()));
        }
        std::sort(pageCells.begin(), pageCells.end());
        std::sort(jsonCells.begin(), jsonCells.end());
        EXPECT_EQ(jsonCells, pageCells);
        const QJsonObject dial = table["dial"].toObject();
        EXPECT_EQ(dial["longitudeCorrection"].toBool(), c.Correction);
        EXPECT_EQ(dial["firstHour"].toInt(), c.First);
        EXPECT_EQ(dial["lastHour"].toInt(), c.Last);
    }
}

// Lines of a vertical dial at latitude 50, deviation -20, drawn for a zone
// `correction` degrees west of its meridian; the fourth read 3 degrees off.
std::vector<std::pair<double, double>> MeasuredLines(double correction)
{
    // Makes nine lines, at 7, 8.25 and so on up to 17; the step 1.25 is exact in binary, so the
    // loop does reach 17. The list's size is read before the line is added, so size 3 marks the
    // fourth line, at 10.75, whose angle is put 3 degrees off.
    std::vector<std::pair<double, double>> lines;
    for (double t = 7; t <= 17; t += 1.25)
        lines.push_back({t, ModelLineAngle(t, -20, 50, correction) + (lines.size() == 3 ? 3.0 : 0.0)});
    return lines;
}

// The many-line page's results, notes and residuals for lines typed into
// it are what `fit` prints for the same lines.
TEST_F(CliProgramTest, FitGivesTheManyLinePagesResultsForTheSameLines)
{
    for (bool withCorrection : {true, false}) {
        SCOPED_TRACE(withCorrection);
        // Without the correction fitted, the lines are of a dial without one.
        const double correction = withCorrection ? -7 : 0;
        const std::vector<std::pair<double, double>> measured = MeasuredLines(correction);
        std::vector<ManyLineRow> rows;
        std::string csv = "time;angle;use\n";
        for (std::size_t i = 0; i < measured.size(); ++i) {
            // The last line takes no part.
            const bool used = i + 1 < measured.size();
            rows.push_back({measured[i].first, measured[i].second, used});
            // Decimal commas, as a German spreadsheet writes them.
            csv += QString::number(measured[i].first, 'g', 17).replace('.', ',').toStdString() + ";" +
                   QString::number(measured[i].second, 'g', 17).replace('.', ',').toStdString() + ";" +
                   (used ? "ja" : "nein") + "\n";
        }
        // The numbers were written with 17 significant digits, which bring a double back
        // unchanged. The program thus fits exactly the values the page has, and the results can be
        // compared for equality below. The semicolon separates the columns because the comma is
        // the decimal sign. The second round overwrites the file.
        const QString file = Write("lines.csv", QByteArray::fromStdString(csv));
        ShowPage(form->TabM5);
        // The lines go into the session directly, with the same use flags as in the file: eight
        // take part, the ninth does not.
        form->Session().SetManyLines(rows);
        CheckBox("LsqWithCorrection")->setChecked(withCorrection);
        messages.clear();
        form->TabM5->LsqCalculateClick();
        ASSERT_TRUE(messages.empty()) << messages.front().text;

        QStringList arguments = {"fit", file};
        if (withCorrection)
            arguments << "--with-correction";
        const ProgramRun text = Gnolvane(arguments);
        ASSERT_EQ(text.Status, 0) << text.Err;
        EXPECT_EQ(text.Err, "");
        EXPECT_TRUE(HasSimplifiedLine(text.Out, "Wall deviation : " + Text(Label("LsqDeclination")))) << text.Out;
        EXPECT_TRUE(HasSimplifiedLine(text.Out, "Latitude of Sundial : " + Text(Label("LsqLatitude")))) << text.Out;
        EXPECT_TRUE(HasSimplifiedLine(text.Out, "Longitude Correction : " + Text(Label("LsqCorrection"))))
            << text.Out;
        for (const QString& note : Label("LsqNote")->text().split('\n'))
            EXPECT_TRUE(HasLine(text.Out, note.toStdString())) << note.toStdString();
        EXPECT_TRUE(HasLine(text.Out, Text(Label("LsqMirror"))));
        // Each line's residuals and mark, as the page's table shows them.
        const QTableWidget* table = Find<QTableWidget>("LsqLines");
        // Counts the rows whose last column holds a mark, to be compared with the one line that
        // was put off.
        int marked = 0;
        for (std::size_t i = 0; i < measured.size(); ++i) {
            std::string expected = std::to_string(i + 1);
            for (int column : {0, 1, 2, 3, 4, 5}) {
                // Time and angle are formatted from the input and the use flag is written as yes
                // or no; the residual columns and the mark are read from the page's table. With
                // blanks removed, these follow the row number to form the line expected in the
                // printout.
                const QString cell = column == 2 ? (rows[i].Use ? "yes" : "no")
                                     : column < 2
                                         ? QString::fromStdString(FormatFixed(8, 4, column == 0 ? *rows[i].Time
                                                                                               : *rows[i].Angle))
                                         : table->item(static_cast<int>(i), column)->text();
                expected += cell.simplified().remove(' ').toStdString();
            }
            marked += table->item(static_cast<int>(i), 5)->text().isEmpty() ? 0 : 1;
            bool found = false;
            for (const std::string& line : Lines(text.Out))
                found = found || Compact(line) == expected;
            EXPECT_TRUE(found) << expected << "\n" << text.Out;
        }
        // One mark in all: the line put 3 degrees off is found and no good line is suspected along
        // with it.
        EXPECT_EQ(marked, 1);

        const ProgramRun json = Gnolvane(arguments + QStringList{"--format", "json"});
        ASSERT_EQ(json.Status, 0) << json.Err;
        QJsonParseError error;
        const QJsonObject fit = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << json.Out;
        const ManyLinesOutcome& page = *form->TabM5->Outcome();
        // Exact equality of doubles is intended: both sides compute from identical input, and the
        // JSON has to write enough digits to restore the value.
        EXPECT_EQ(fit["declination"]["value"].toDouble(), page.Fit.D);
        EXPECT_EQ(fit["latitude"]["sigma"].toDouble(), page.Fit.SigmaPhi);
        // A correction that was not fitted is null in the JSON, not 0, which would look like a
        // result.
        EXPECT_EQ(fit["correction"].isNull(), !withCorrection);
        EXPECT_EQ(fit["shown"]["latitude"].toString(), Label("LsqLatitude")->text());
        EXPECT_EQ(fit["shown"]["rms"].toString(), Label("LsqRms")->text());
        const QJsonArray lines = fit["lines"].toArray();
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(measured.size()));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QJsonObject line = lines[i].toObject();
            EXPECT_EQ(line["time"].toDouble(), measured[static_cast<std::size_t>(i)].first);
            // Residuals exist for all lines, also for the ninth, which takes no part in the fit.
            EXPECT_EQ(line["residualDegrees"].toDouble(), page.Fit.Residuals[static_cast<std::size_t>(i)].Degrees);
            // Index 3 is the fourth line, the one MeasuredLines() puts off.
            EXPECT_EQ(line["doesNotFit"].toBool(), i == 3);
            EXPECT_EQ(line["used"].toBool(), i + 1 < lines.size());
        }
        // The fitted dial is the one the lines were drawn for.
        EXPECT_NEAR(fit["declination"]["value"].toDouble(), -20, 0.01);
        // This tolerance also tests that the bad line does not pull the result along: 3 degrees
        // spread evenly over the eight used lines would be nearly 0.4 degree, far more than 0.01.
        EXPECT_NEAR(fit["latitude"]["value"].toDouble(), 50, 0.01);
        if (withCorrection) {
            EXPECT_NEAR(fit["correction"]["value"].toDouble(), correction, 0.01);
        }
    }
}

TEST_F(CliProgramTest, HelpAndVersionSpeakTheLanguageOfTheEnvironment)
{
    // The cases show the order of precedence: --lang wins over LANG whether it stands before or
    // after --help, de_AT counts as German like de_DE, and with C or no LANG at all the program
    // speaks English.
    const struct {
        QStringList Arguments;
        QString Lang;
        const char* Begins;
    } cases[] = {
        {{"--help"}, "en_US.UTF-8", "Usage: gnolvane [FILE.dial]\n"},
        {{"--help"}, "de_DE.UTF-8", "Aufruf: gnolvane [DATEI.dial]\n"},
        {{"--help"}, "", "Usage: gnolvane [FILE.dial]\n"},
        {{"-h", "--lang", "de"}, "en_US.UTF-8", "Aufruf: gnolvane [DATEI.dial]\n"},
        {{"--lang", "en", "--help"}, "de_DE.UTF-8", "Usage: gnolvane [FILE.dial]\n"},
        {{"export", "--help"}, "de_AT.UTF-8", "Aufruf: gnolvane export DOKUMENT.dial AUSGABE...\n"},
        {{"help", "table"}, "C", "Usage: gnolvane table --latitude DEG [OPTIONS]\n"},
        {{"fit", "--help"}, "C", "Usage: gnolvane fit LINES.csv [--with-correction] [--format text|json]\n"},
        {{"--version"}, "C", "Gnolvane 1.08: calculation and drawing of plane sundials\n"},
        {{"--version"}, "de_DE.UTF-8", "Gnolvane 1.08: Berechnung und Zeichnung ebener Sonnenuhren\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString() + " " + c.Lang.toStdString());
        const ProgramRun run = Gnolvane(c.Arguments, c.Lang);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        // Compares just the beginning, so the rest of a help text may change without touching the
        // test. An output shorter than expected makes substr return what there is, and the
        // comparison fails normally.
        EXPECT_EQ(run.Out.substr(0, std::string(c.Begins).size()), c.Begins);
    }
}

// A document, a number or a file that cannot be used ends the program with
// status 1 and a message naming the file, the field and what is allowed; a
// wrong command line with 2. No file is left behind, and a file that was
// there stays whole.
TEST_F(CliProgramTest, WhatCannotBeUsedIsRefusedAndNothingIsWritten)
{
    const QString good = Write("good.dial", DialCases()[1].Bytes);
    // An existing file that most of the export cases name as a target. Its four letters show
    // afterwards whether a refused run has touched it.
    const QString kept = Write("kept.csv", "kept");
    const std::string keptName = kept.toStdString();
    // The Write() calls in the list run while the array is built, so all the input documents exist
    // before the first program run. Where two outputs are named and the second cannot be written,
    // the kept file stands first: the program has to check its targets before it writes to one of
    // them.
    const struct {
        QStringList Arguments;
        int Status;
        // The whole error output, with its final line feed. In the damaged document the text
        // breaks off after 52 bytes, inside the still open "parts" object, hence the byte number
        // in its message.
        std::string Err;
    } cases[] = {
        {{"export", Write("damaged.dial", "{\"format\": \"gnolvane-dial\", \"version\": 1, \"parts\": {"), "--table", kept},
         1,
         "The file " + PathText("damaged.dial") +
             " is damaged or not a dial document: from byte 52 on it is not valid JSON.\n"},
        {{"export", Write("newer.dial", R"({"format": "gnolvane-dial", "version": 7, "parts": {}})"), "--table", kept},
         1,
         "The file " + PathText("newer.dial") +
             " was written by a newer version of Gnolvane (format 7); this version reads format 1 and older.\n"},
        {{"export", Write("no_dial.dial", R"({"format": "gnolvane-dial", "version": 1, "parts": {"drawing": {}}})"),
          "--table", kept},
         1,
         "The document " + PathText("no_dial.dial") + " holds no dial: it has no part \"hourLines\".\n"},
        {{"export", Write("latitude.dial", Document(R"({"dialType": "vertical", "latitude": 95})", "{}")), "--table",
          kept},
         1,
         "The document " + PathText("latitude.dial") +
             " gives 95 for \"Latitude\"; allowed is from -90 to 90. The start value 47.2500 stays.\n"
             "The document " +
             PathText("latitude.dial") + " cannot be used as it is; nothing was written.\n"},
        {{"export", Write("face.dial", Document(R"({"latitude": 50})", R"({"faceWidth": 5})")), "--drawing",
          Path("face.svg")},
         1,
         "The document " + PathText("face.dial") +
             " gives 5 for \"Face width (mm)\"; allowed is from 10 to 10000. The start value 400 stays.\n"
             "The document " +
             PathText("face.dial") + " cannot be used as it is; nothing was written.\n"},
        {{"export", Path("missing.dial"), "--table", kept}, 1, "The file " + PathText("missing.dial") + " cannot be read.\n"},
        {{"export", good, "--table", kept, "--drawing", Path("no/folder/d.pdf")},
         1,
         "The file " + PathText("no/folder/d.pdf") + " cannot be written: there is no folder " + PathText("no/folder") +
             ".\nNothing was written.\n"},
        {{"export", good, "--table", kept, "--drawing", "/proc/dial.svg"},
         1,
         "The file /proc/dial.svg cannot be written: the folder /proc does not allow writing.\nNothing was written.\n"},
        {{"export", good, "--coordinates", kept, "--table", dir_.path()},
         1,
         "The file " + dir_.path().toStdString() + " cannot be written: a folder has that name.\nNothing was written.\n"},
        {{"export", Write("mean.dial", DialCases()[3].Bytes), "--table", kept, "--correction", Path("card.pdf")},
         1,
         "The correction table belongs to a drawing in local apparent time; the document " + PathText("mean.dial") +
             " draws in \"local mean time\".\nNothing was written.\n"},
        {{"table", "--latitude", "95"}, 1, "gnolvane table --latitude: Latitude: 95 is not allowed.\nAllowed: from -90 to 90.\n"},
        {{"table", "--latitude", "48", "--type", "vertical", "--declination", "1.234,5"},
         1,
         "gnolvane table --declination: Sundial declination: \"1.234,5\" is not a number.\nAllowed: from -180 to 180.\n"},
        {{"table", "--latitude", "48", "--to", "24"},
         1,
         "gnolvane table --to: Last hour line: 24 is not allowed.\nAllowed: whole numbers from 1 to 23.\n"},
        {{"table", "--latitude", "48", "--interval", "20"},
         1,
         "gnolvane table --interval: Time interval: 20 is not allowed.\nAllowed: 60, 30, 15, 10.\n"},
        {{"fit", Write("bad_lines.csv", "9,-23\n25,4\n")},
         1,
         "The file " + PathText("bad_lines.csv") + ", row 2: Time [h]: 25 is not allowed.\nAllowed: from 1 to 23.\n"},
        {{"fit", Write("one_line.csv", "9,-23\n"), "--with-correction"},
         1,
         "gnolvane fit " + PathText("one_line.csv") + ": Too few lines in use! At least 3 are needed.\n"},
        {{"export", good}, 2, "gnolvane export: name at least one file to write, such as --drawing FILE.pdf.\n"
                                 "\"gnolvane export --help\" describes the command line.\n"},
        {{"tabel", "--latitude", "48"}, 2, "gnolvane: \"tabel\" is neither a command nor an option.\n"
                                           "\"gnolvane --help\" describes the command line.\n"},
    };
    const QStringList before = Files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        // Listed directly before the run, so that whatever differs afterwards is the work of this
        // run.
        const QStringList present = Files();
        const ProgramRun run = Gnolvane(c.Arguments);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Err, c.Err);
        EXPECT_EQ(run.Out, "");
        // Nothing new but the documents the case wrote for itself; the
        // kept file whole.
        EXPECT_EQ(Files(), present);
        EXPECT_EQ(ReadAll(kept), "kept");
    }
    // /proc lies outside dir_, so Files() would not show a file there. It takes no new files even
    // from root, so this refusal does not depend on the user running the tests.
    EXPECT_FALSE(QFile::exists("/proc/dial.svg"));
    EXPECT_GE(Files().size(), before.size());

    // German, from the environment.
    const ProgramRun german = Gnolvane({"export", Path("missing.dial"), "--table", kept}, "de_DE.UTF-8");
    EXPECT_EQ(german.Status, 1);
    EXPECT_EQ(german.Err, "Die Datei " + PathText("missing.dial") + " kann nicht gelesen werden.\n");

    // The same files written where they can be replace the kept one.
    const ProgramRun written = Gnolvane({"export", good, "--table", kept});
    // The counterpart to the refusals: the same kept file can be written, so it was not a lack of
    // permission that preserved it above. The start of the table's heading shows that its old
    // content is gone.
    EXPECT_EQ(written.Status, 0) << written.Err;
    EXPECT_TRUE(ReadAll(kept).startsWith("Time [hh;mm],"));
}

// On a server: no display, no platform, no runtime folder, no home.
TEST_F(CliProgramTest, RunsWithoutADisplay)
{
    // The program is started here without Gnolvane(), which puts PATH and HOME into the
    // environment.
    const QString document = Write("south.dial", DialCases()[3].Bytes);
    // The environment is empty indeed.
    QProcess env;
    env.setProcessEnvironment(QProcessEnvironment());
    // env prints the variables it was given and is started by its full path because there is no
    // PATH. Its empty output proves that an empty QProcessEnvironment hands on nothing, not the
    // environment of the test.
    env.start("/usr/bin/env", {});
    ASSERT_TRUE(env.waitForFinished(10000));
    ASSERT_EQ(env.readAllStandardOutput(), "");

    QProcess process;
    process.setProcessEnvironment(QProcessEnvironment());
    // The outputs below are relative names, so the working folder decides where they land.
    process.setWorkingDirectory(dir_.path());
    process.start(GNOLVANE_PROGRAM, {"export", document, "--drawing", "south.pdf", "--drawing", "south.dxf",
                                     "--report", "report.pdf", "--coordinates", "points.csv"});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    // A missing file has size 0 for QFileInfo, so this covers both an output that was not written
    // and one that is nearly empty.
    for (const char* file : {"south.pdf", "south.dxf", "report.pdf", "points.csv"})
        EXPECT_GT(QFileInfo(Path(file)).size(), 1000) << file;
    // The opening characters of a PDF file, showing that the format follows the name's suffix
    // without a display too.
    EXPECT_TRUE(ReadAll(Path("south.pdf")).startsWith("%PDF-"));
}

} // namespace
