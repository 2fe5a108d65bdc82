// The printer back end against real PDF files: positions are read back with
// pdftotext -bbox, lines by rendering the page at 254 dpi (one pixel per
// page unit) with pdftoppm.
#include "gui/printing/qt_print_canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "gui/shared/messages.h"
#include "core/dial_parameters.h"
#include "printing/construction_data.h"
#include "printing/reports.h"
#include "tests/printing/fake_grid.h"

namespace {

// PDF lengths are in points of 1/72 inch. An A4 sheet 595 points wide comes out as 595 * 25.4 / 72
// = 209.9 mm.
constexpr double MmPerPoint = 25.4 / 72.0;

// Positions count from the corner of the sheet, not of the printable area, so a test has to add
// the margins to a canvas position before comparing.
struct PdfWord {
    int Page;  // 0 for the first sheet
    double XMin, YMin, XMax, YMax;  // mm from the top-left corner of the sheet
    std::string Text;
};

struct PdfPage {
    double Width, Height;  // mm
};

// Runs a tool to its end and returns its standard output. A tool that does not start, takes longer
// than 30 seconds, crashes or returns a non-zero code adds a test failure and gives an empty
// string; the caller carries on, so its own checks may fail as well.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Goes through the tool's output line by line. A page tag moves the page counter on, and each word
// found afterwards takes that number; starting at -1 makes the first sheet 0. The caller's page
// list, if given, is appended to and not cleared. Of the XML entities, &amp; alone is turned back
// into its character.
std::vector<PdfWord> ReadWords(const QString& pdf, std::vector<PdfPage>* pages = nullptr)
{
    const QString xml = RunTool("pdftotext", {"-bbox", pdf, "-"});
    std::vector<PdfWord> words;
    int page = -1;
    static const QRegularExpression pageTag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression wordTag(
        R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re");
    for (const QString& line : xml.split('\n')) {
        if (const auto m = pageTag.match(line); m.hasMatch()) {
            ++page;
            if (pages)
                pages->push_back({m.captured(1).toDouble() * MmPerPoint,
                                  m.captured(2).toDouble() * MmPerPoint});
        } else if (const auto w = wordTag.match(line); w.hasMatch()) {
            words.push_back({page, w.captured(1).toDouble() * MmPerPoint,
                             w.captured(2).toDouble() * MmPerPoint,
                             w.captured(3).toDouble() * MmPerPoint,
                             w.captured(4).toDouble() * MmPerPoint,
                             w.captured(5).replace("&amp;", "&").toStdString()});
        }
    }
    return words;
}

// Matches whole words as pdftotext splits them, case included. A printed text with spaces has to
// be looked up by one of its words, and "3:00" does not match "13:00".
std::vector<PdfWord> Find(const std::vector<PdfWord>& words, const std::string& text)
{
    std::vector<PdfWord> found;
    for (const PdfWord& w : words)
        if (w.Text == text)
            found.push_back(w);
    return found;
}

// A grey image of one page, one byte per pixel, 0 black.
struct GreyPage {
    int Width = 0, Height = 0;
    QByteArray Pixels;
    // The cast matters where char is signed: white, 255, would otherwise read as -1 and pass for
    // darker than black. The position is not checked, so a caller must keep the point and its
    // search radius on the page.
    int At(int x, int y) const { return static_cast<unsigned char>(Pixels[y * Width + x]); }
    // Darkest pixel within `radius` of (x, y).
    int DarkestNear(int x, int y, int radius) const
    {
        int darkest = 255;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                darkest = std::min(darkest, At(x + dx, y + dy));
        return darkest;
    }
};

// The tool adds ".pgm" to the stem itself, so the stem is passed without an ending. If the file
// cannot be opened, the test gets a failure and an empty page of size 0 by 0.
GreyPage RenderFirstPage(const QString& pdf, const QString& stem)
{
    RunTool("pdftoppm", {"-gray", "-r", "254", "-f", "1", "-l", "1", "-singlefile", pdf, stem});
    QFile file(stem + ".pgm");
    GreyPage page;
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no image of " << pdf.toStdString();
        return page;
    }
    // P5 header: magic, width, height, maximum, each followed by white space.
    QList<QByteArray> fields;
    // Each field ends at one white-space character, which is consumed with it; further white space
    // gives empty fields, which are dropped. After the fourth field the file therefore stands on
    // the first pixel, and readAll below returns the pixels alone.
    while (fields.size() < 4) {
        QByteArray field;
        char c;
        while (file.getChar(&c) && !QChar(c).isSpace())
            field += c;
        if (!field.isEmpty())
            fields.push_back(field);
    }
    page.Width = fields[1].toInt();
    page.Height = fields[2].toInt();
    page.Pixels = file.readAll();
    EXPECT_EQ(page.Pixels.size(), page.Width * page.Height);
    return page;
}

struct Sheet {
    const char* Name;
    QPageSize::PageSizeId Size;
    QPageLayout::Orientation Orientation;
    double Left, Top;  // margins in mm
};

// The right and bottom margins are fixed at 10 mm. With 12 mm on the left, portrait A4 leaves 210
// - 12 - 10 = 188 mm to print on, which is 1880 page units.
void UsePdf(QPrinter& printer, const QString& file, const Sheet& sheet)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(sheet.Size));
    printer.setPageOrientation(sheet.Orientation);
    printer.setPageMargins(QMarginsF(sheet.Left, sheet.Top, 10, 10), QPageLayout::Millimeter);
}

// The left and top margins differ, so a canvas that mixed up the two axes would miss the expected
// positions.
const Sheet A4{"A4", QPageSize::A4, QPageLayout::Portrait, 12, 8};

// Collects the messages shown during a test in messages_ instead of displaying them, and gives
// each test a temporary folder for its PDF files, which goes away with the fixture.
class QtPrintCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        SetCurrentLanguage(Language::English);
        // The lambda holds this, so the previous display has to be put back in TearDown, before
        // the fixture is destroyed.
        previousDisplay_ = SetMessageDisplay(
            [this](const std::string& text, const std::string& caption, MsgIcon icon) {
                messages_.push_back({text, caption, icon});
            });
    }
    void TearDown() override
    {
        SetMessageDisplay(previousDisplay_);
        // The runners set by the tests capture local variables by reference and must not outlive
        // the test that set them.
        SetPrinterDialogRunner(nullptr);
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    struct Message {
        std::string Text, Caption;
        MsgIcon Icon;
    };
    std::vector<Message> messages_;

private:
    QTemporaryDir dir_;
    MessageDisplay previousDisplay_;
};

TEST_F(QtPrintCanvasTest, TextLandsWhereThePageSystemPutsIt)
{
    const Sheet sheets[] = {
        A4,
        {"A4 landscape", QPageSize::A4, QPageLayout::Landscape, 20, 15},
        {"Letter", QPageSize::Letter, QPageLayout::Portrait, 6.35, 6.35},
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.Name);
        const QString pdf = Path(QString(sheet.Name) + ".pdf");
        QPrinter printer(QPrinter::HighResolution);
        UsePdf(printer, pdf, sheet);
        QtPrintCanvas canvas;
        ASSERT_TRUE(StartPrintJob(printer, canvas));
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        // The canvas measures in tenths of a millimetre, hence the factor 10; the tolerance of one
        // unit leaves room for rounding.
        EXPECT_NEAR(canvas.PageWidth(), area.width() * 10, 1);
        EXPECT_NEAR(canvas.PageHeight(), area.height() * 10, 1);

        canvas.SetBrushClear();
        canvas.SetFont("MS Serif", true, true, 40);
        canvas.SetPenBlack();
        canvas.TextOut(0, 0, "Origin");
        canvas.TextOut(1000, 500, "Probe");
        canvas.SetFont("MS Serif", true, true, 48);
        canvas.TextOut(1000, 1000, "Tall");
        canvas.SetFont("MS Serif", true, true, 40);
        canvas.NewPage();
        // No font is set after NewPage, so this text also shows that the font carries over to the
        // second sheet.
        canvas.TextOut(1000, 500, "Again");
        canvas.EndJob();

        std::vector<PdfPage> pages;
        const auto words = ReadWords(pdf, &pages);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0].Width > pages[0].Height, sheet.Orientation == QPageLayout::Landscape);

        // The widths follow from a fixed pitch of 0.6 times the font height: height 40 gives 24
        // units or 2.4 mm a character, height 48 gives 2.88 mm. "Probe" is thus 5 * 2.4 = 12 mm
        // wide, and its canvas position (1000, 500) lies 100 mm across and 50 mm down.
        const struct {
            const char* Text;
            int Page;
            double X, Y, Cell, Width;  // mm from the printable area's corner
        } expected[] = {
            {"Origin", 0, 0, 0, 4.0, 6 * 2.4},
            {"Probe", 0, 100, 50, 4.0, 5 * 2.4},
            {"Tall", 0, 100, 100, 4.8, 4 * 2.88},
            {"Again", 1, 100, 50, 4.0, 5 * 2.4},
        };
        for (const auto& e : expected) {
            SCOPED_TRACE(e.Text);
            const auto found = Find(words, e.Text);
            ASSERT_EQ(found.size(), 1u);
            const PdfWord& w = found[0];
            EXPECT_EQ(w.Page, e.Page);
            EXPECT_NEAR(w.XMin, sheet.Left + e.X, 0.5);
            EXPECT_NEAR(w.YMin, sheet.Top + e.Y, 0.5);
            EXPECT_NEAR(w.YMax - w.YMin, e.Cell, 0.1);
            EXPECT_NEAR(w.XMax - w.XMin, e.Width, 0.3);
        }
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(QtPrintCanvasTest, ReportFontHasOneWidthAndTheCellAsHeight)
{
    QtPrintCanvas canvas;
    canvas.SetFont("MS Serif", true, true, 40);
    EXPECT_EQ(canvas.TextHeight("123"), 40);
    // Spaces count like letters: 7 characters of 24 units make 168, and the 17 characters of the
    // next text make 408.
    EXPECT_EQ(canvas.TextWidth(" hh:mm "), 168);
    EXPECT_EQ(canvas.TextWidth(" hh:mm  dd.dddd  "), 408);
    EXPECT_EQ(canvas.TextWidth("iiiii"), canvas.TextWidth("MMMMM"));
    EXPECT_EQ(canvas.TextWidth("  Zeit    Grad   "), canvas.TextWidth("  Time    deg    "));
    // The text has 9 bytes in UTF-8 but 8 characters, and the width must follow the characters.
    // The literal is split because the "c" after \xA4 would otherwise be read as another hex
    // digit.
    EXPECT_EQ(canvas.TextWidth("n\xC3\xA4" "chster"), 8 * 24);
    canvas.SetFont("MS Serif", true, true, 48);
    EXPECT_EQ(canvas.TextHeight("123"), 48);
    // 16 characters of 28.8 units are 460.8, rounded once for the whole text. Rounding each
    // character to 29 first would give 464.
    EXPECT_EQ(canvas.TextWidth("Vertical Sundial"), 461);
}

TEST_F(QtPrintCanvasTest, LinesAndFramesLandWhereDrawn)
{
    const QString pdf = Path("lines.pdf");
    QPrinter printer(QPrinter::HighResolution);
    UsePdf(printer, pdf, A4);
    QtPrintCanvas canvas;
    ASSERT_TRUE(StartPrintJob(printer, canvas));
    canvas.SetBrushClear();
    canvas.SetPenBlack();
    canvas.MoveTo(300, 300);
    canvas.LineTo(1800, 300);
    canvas.Rectangle(500, 600, 1500, 1200);
    canvas.EndJob();

    const GreyPage page = RenderFirstPage(pdf, Path("lines"));
    // A4 is 210 mm wide, and 254 dpi is 10 pixels to the millimetre. If this does not hold, the
    // pixel positions below mean nothing, so the test stops here.
    ASSERT_EQ(page.Width, 2100);
    const int ox = 120, oy = 80;  // the margins in pixels of 0.1 mm
    // The horizontal line, and nothing 1 mm above or below it.
    EXPECT_LT(page.DarkestNear(ox + 1000, oy + 300, 1), 128);
    // Paper must be brighter than 200 and ink darker than 128; the gap between the two limits
    // keeps half-covered edge pixels from deciding a check.
    EXPECT_GT(page.DarkestNear(ox + 1000, oy + 290, 1), 200);
    EXPECT_GT(page.DarkestNear(ox + 1000, oy + 310, 1), 200);
    // It ends at x = 1800.
    EXPECT_GT(page.DarkestNear(ox + 1810, oy + 300, 1), 200);
    // The outline of the rectangle on all four sides, and a clear inside.
    EXPECT_LT(page.DarkestNear(ox + 500, oy + 900, 1), 128);
    EXPECT_LT(page.DarkestNear(ox + 1500, oy + 900, 1), 128);
    EXPECT_LT(page.DarkestNear(ox + 1000, oy + 600, 1), 128);
    EXPECT_LT(page.DarkestNear(ox + 1000, oy + 1200, 1), 128);
    EXPECT_GT(page.DarkestNear(ox + 1000, oy + 900, 5), 200);
    EXPECT_GT(page.DarkestNear(ox + 490, oy + 900, 1), 200);
}

// Colour reaches the page for the lines and texts that ask for it, and
// only for those: a new font and the two-argument SetLine are black again,
// so that the printed reports stay black.
TEST_F(QtPrintCanvasTest, ColourGoesOnlyWhereItIsAskedFor)
{
    const QString pdf = Path("colour.pdf");
    QPrinter printer(QPrinter::HighResolution);
    UsePdf(printer, pdf, A4);
    QtPrintCanvas canvas;
    ASSERT_TRUE(StartPrintJob(printer, canvas));
    canvas.SetBrushClear();
    canvas.SetLine(10, LineDash::Solid, InkColour{200, 0, 0});
    canvas.Polyline({{300, 300}, {1800, 300}});
    // The same width and dash without a colour: the red of the call before must not carry over to
    // the next line.
    canvas.SetLine(10, LineDash::Solid);
    canvas.Polyline({{300, 500}, {1800, 500}});
    canvas.SetFont("MS Serif", true, true, 80);
    canvas.SetTextColour(InkColour{0, 0, 220});
    canvas.TextOut(300, 700, "MMMM");
    // Setting the same font again is what takes the blue away; the text below is otherwise drawn
    // like the one above.
    canvas.SetFont("MS Serif", true, true, 80);
    canvas.TextOut(300, 900, "MMMM");
    canvas.EndJob();

    // Without -gray the tool writes a colour image, and its ending is .ppm instead of .pgm.
    RunTool("pdftoppm", {"-r", "254", "-f", "1", "-l", "1", "-singlefile", pdf, Path("colour")});
    const QImage page(Path("colour.ppm"));
    ASSERT_FALSE(page.isNull());
    const int ox = 120, oy = 80;
    // The most saturated pixel of a small box, as the colour seen there.
    const auto inkNear = [&](int x, int y, int radius) {
        QColor best = Qt::white;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const QColor c = page.pixelColor(ox + x + dx, oy + y + dy);
                if (c.lightness() < best.lightness())
                    best = c;
            }
        return best;
    };
    const QColor red = inkNear(1000, 300, 2), black = inkNear(1000, 500, 2);
    EXPECT_GT(red.red(), 150);
    EXPECT_LT(red.green(), 60);
    EXPECT_LT(black.red(), 60);
    EXPECT_LT(black.green(), 60);
    // At font height 80 a character is 48 units wide, so the box from 320 to 380 spans parts of
    // the first two letters and is sure to meet a stroke.
    const QColor blue = inkNear(350, 740, 30), blackText = inkNear(350, 940, 30);
    EXPECT_GT(blue.blue(), 150);
    EXPECT_LT(blue.red(), 60);
    EXPECT_LT(blackText.blue(), 60);
    EXPECT_LT(blackText.red(), 60);
}

TEST_F(QtPrintCanvasTest, PrinterThatCannotStartShowsOneWarning)
{
    // 2 is English and 1 is German here, as the expected texts show. The messages are cleared in
    // each round so that the count of one holds for each language.
    for (const int lang : {2, 1}) {
        SCOPED_TRACE(lang);
        SetCurrentLanguage(static_cast<Language>(lang));
        messages_.clear();
        // The folders in this path do not exist, so the PDF file cannot be opened and the job
        // fails to start.
        const QString pdf = Path("missing/folder/out.pdf");
        QPrinter printer(QPrinter::HighResolution);
        UsePdf(printer, pdf, A4);
        QtPrintCanvas canvas;
        EXPECT_FALSE(StartPrintJob(printer, canvas));
        EXPECT_FALSE(canvas.IsActive());
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].Icon, MsgIcon::Warning);
        if (lang == 2) {
            EXPECT_EQ(messages_[0].Text, "Could not configure printer! (Not ready)");
            EXPECT_EQ(messages_[0].Caption, "Gnolvane - Warning!");
        } else {
            EXPECT_EQ(messages_[0].Text,
                      "Der Drucker ist nicht betriebsbereit! Daher nicht konfiguriert!");
            EXPECT_EQ(messages_[0].Caption, "Gnolvane  -  Warnung!");
        }
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_F(QtPrintCanvasTest, CancelledDialogPrintsNothingAndSaysNothing)
{
    const QString pdf = Path("cancelled.pdf");
    int dialogs = 0, draws = 0;
    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        ++dialogs;
        // The runner names an output file before it refuses, so a job started in spite of the
        // refusal would leave a file for the last check to find.
        UsePdf(printer, pdf, A4);
        return false;
    });
    PrintWithDialog(nullptr, [&](PrintCanvas&) { ++draws; });
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(QtPrintCanvasTest, PrinterChoiceIsKeptForLaterJobs)
{
    const QString pdf = Path("kept.pdf");
    QPrinter* seen = nullptr;
    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        // Keeps the address of the printer handed to the dialog, to show that it is the shared
        // CurrentPrinter() and not a copy whose settings would be lost.
        seen = &printer;
        UsePdf(printer, pdf, {"A4 landscape", QPageSize::A4, QPageLayout::Landscape, 12, 8});
        return true;
    });
    EXPECT_TRUE(RunPrinterDialog(nullptr));
    EXPECT_EQ(seen, &CurrentPrinter());

    // The next job's dialog is confirmed unchanged.
    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        seen = &printer;
        return true;
    });
    int draws = 0;
    PrintWithDialog(nullptr, [&](PrintCanvas& canvas) {
        ++draws;
        canvas.SetFont("MS Serif", true, true, 40);
        canvas.TextOut(1000, 500, "Kept");
    });
    EXPECT_EQ(seen, &CurrentPrinter());
    EXPECT_EQ(draws, 1);
    std::vector<PdfPage> pages;
    const auto words = ReadWords(pdf, &pages);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(pages[0].Width, pages[0].Height);
    ASSERT_EQ(Find(words, "Kept").size(), 1u);
    // The left margin of 12 mm plus 1000 units, or 100 mm, gives 112.
    EXPECT_NEAR(Find(words, "Kept")[0].XMin, 112, 0.5);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(QtPrintCanvasTest, HourLineReportOnTwoSheets)
{
    const QString pdf = Path("report.pdf");
    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        UsePdf(printer, pdf, A4);
        return true;
    });
    const FakeGrid grid = FakeGrid::HourTable(3, 23, 3);
    HourLineReport report;
    report.DialTitle = "Vertical Sundial";
    report.SunOnCaption = "Sun above Sundial Plane :";
    report.SunOnText = " 4:41 - 16:41";
    report.ConstructionLines = BuildConstructionDataForDial(
        MakeDialParameters(DefaultDialData(), DefaultDialType, DefaultStartHour, DefaultEndHour), Language::English);
    report.GridCell = grid.Reader();
    report.Lang = Language::English;
    // The report ends the job itself; the print command must cope.
    PrintWithDialog(nullptr, [&](PrintCanvas& canvas) { PrintHourLineReport(canvas, report); });
    EXPECT_TRUE(messages_.empty());

    std::vector<PdfPage> pages;
    const auto words = ReadWords(pdf, &pages);
    ASSERT_EQ(pages.size(), 2u);
    const double left = A4.Left, top = A4.Top;

    // The title on both sheets at the same place: x = 900 - 461 / 2, y = 145.
    const auto titles = Find(words, "Vertical");
    ASSERT_EQ(titles.size(), 2u);
    for (const PdfWord& title : titles) {
        // In whole numbers 461 / 2 is 230, so the title starts at 900 - 230 = 670 units, or 67.0
        // mm.
        EXPECT_NEAR(title.XMin, left + 67.0, 0.5);
        EXPECT_NEAR(title.YMin, top + 14.5, 0.5);
        EXPECT_NEAR(title.YMax - title.YMin, 4.8, 0.1);
    }
    EXPECT_EQ(titles[0].Page, 0);
    EXPECT_EQ(titles[1].Page, 1);

    // The note 7 mm below the last listing line of the first sheet.
    const auto note = Find(words, "Tabelle");
    ASSERT_EQ(note.size(), 1u);
    EXPECT_EQ(note[0].Page, 0);
    EXPECT_NEAR(note[0].XMin, left + 30.0, 0.5);
    EXPECT_NEAR(note[0].YMin, top + 95.4, 0.5);

    // The table header on the second sheet at y = 250, its groups 408 apart,
    // and the first row two steps of 47 lower.
    std::vector<PdfWord> headers;
    // Words on the first sheet are left out, so that the count of four stands for the groups of
    // the table alone.
    for (const PdfWord& w : Find(words, "Time"))
        if (w.Page == 1)
            headers.push_back(w);
    ASSERT_EQ(headers.size(), 4u);
    for (int g = 0; g < 4; ++g) {
        // The term 2 * 24 is the two blanks before the word in the header text. For the last
        // group, g = 3, the place is 230 + 1224 + 48 = 1502 units, or 150.2 mm from the margin.
        EXPECT_NEAR(headers[g].XMin, left + (230 + g * 408 + 2 * 24) / 10.0, 0.5);
        EXPECT_NEAR(headers[g].YMin, top + 25.0, 0.5);
    }
    const auto first = Find(words, "3:00");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Page, 1);
    // One leading blank here, against two in the header, so the time starts at 254 units; its row
    // lies at 250 + 94 = 344 units.
    EXPECT_NEAR(first[0].XMin, left + (230 + 24) / 10.0, 0.5);
    EXPECT_NEAR(first[0].YMin, top + (250 + 2 * 47) / 10.0, 0.5);

    // Nothing runs off the sheet.
    for (const PdfWord& w : words) {
        EXPECT_GE(w.XMin, 0) << w.Text;
        EXPECT_LE(w.XMax, pages[w.Page].Width) << w.Text;
        EXPECT_LE(w.YMax, pages[w.Page].Height) << w.Text;
    }
}

} // namespace
