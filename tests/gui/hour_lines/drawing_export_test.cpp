// The drawing window's ways out for workshops, as a user meets them: the
// DXF file, read back here with dxflib's reader, and the coordinates window
// with its printout and CSV file. Other readers of the DXF file are tried by
// dxf_readback.py (ezdxf) and dxf_librecad.py (LibreCAD).
#include "gui/hour_lines/coordinates_window.h"
#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/hour_lines/dial_sheet.h"
#include "gui/hour_lines/sheet_dxf.h"
#include "gui/printing/qt_print_canvas.h"
#include "tests/gui/hour_lines/drawing_fixture.h"
#include "tests/support/window_fixture.h"
#include "text/drawing_export_texts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using drawing_test::DxfContents;
using drawing_test::ReadDxf;

// The drawing window's fixture, with the coordinates window and a file
// dialog that remembers what it was asked.
class DrawingExportTest : public drawing_test::DrawingWindowTest {
protected:
    // Hides the fixture's Enter, which only sets the text and runs the field's exit handler. The
    // added click on the calculation button makes the page recalculate, so windows that are
    // already open can be checked right after the call.
    void Enter(QLineEdit* field, double value)
    {
        DrawingWindowTest::Enter(field, value);
        Button("BitBtnCalc")->click();
    }

    // Needs OpenDrawing first, since the button pressed here sits in the drawing window. The
    // result of Find is dereferenced unchecked. Pending events are run first so that the window is
    // fully shown when the caller looks at it.
    CoordinatesWindow& OpenCoordinates()
    {
        Button("DrawCoordinates")->click();
        QApplication::processEvents();
        return *Find<CoordinatesWindow>("CoordinatesWindow");
    }

    // Answers the file dialog with `name` and remembers what it was asked.
    void AnswerFileDialog(const QString& name)
    {
        // Takes `name` by copy, because the chooser runs later, when the button is clicked. It
        // also keeps `this`, which is why the fixture's TearDown has to remove the chooser again.
        // A null `name` plays the user cancelling.
        SetSaveFileChooser([this, name](QWidget* parent, const QString& caption, const QString& suggested,
                                        const QString& filter) {
            asked_ = {parent, caption, suggested, filter};
            return name;
        });
    }

    // Holds the latest question only: each call of the chooser overwrites it. The chooser fills it
    // by position, so the order of the members must stay parent, caption, suggested name, filter.
    // Parent stays null until a dialog has been asked for.
    struct Asked {
        QWidget* Parent = nullptr;
        QString Caption, Suggested, Filter;
    } asked_;
};

// Compares by straight distance, not per axis: points 3 apart in x and 4 in y are 5 apart. The
// limit itself still counts as near, and a NaN coordinate never does.
bool Near(QPointF a, QPointF b, double tolerance = 1e-9) { return std::hypot(a.x() - b.x(), a.y() - b.y()) <= tolerance; }

// Stands beside a function of the same name and signature in drawing_test; only the names listed
// in the using lines above are brought in, and adding that one would clash with this. A failure is
// recorded but does not stop the test, which goes on with an empty string.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false when the program could not be started, so the exit code is only
    // read from a process that has ended.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed";
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(DrawingExportTest, DxfAndCoordinatesButtonsFollowTheSvgButtonInBothLanguages)
{
    OpenDrawing();
    const QPushButton* dxf = Button("DrawSaveDxf");
    const QPushButton* coordinates = Button("DrawCoordinates");
    // Widget y grows downwards, so a greater y means further down: SVG, then DXF, then
    // coordinates.
    EXPECT_EQ(dxf->x(), Button("DrawSaveSvg")->x());
    EXPECT_GT(dxf->y(), Button("DrawSaveSvg")->y());
    EXPECT_GT(coordinates->y(), dxf->y());

    // The tooltips name the unit.
    const struct {
        const QPushButton* Button;
        const char *English, *German, *EnglishUnit, *GermanUnit;
    } buttons[] = {{dxf, "Save as DXF...", "Als DXF speichern...", "millimetres", "Millimetern"},
                   {coordinates, "Coordinates...", "Koordinaten...", "mm", "mm"}};
    for (const auto& b : buttons) {
        EXPECT_EQ(b.Button->text(), b.English);
        EXPECT_TRUE(b.Button->toolTip().contains(b.EnglishUnit)) << b.Button->toolTip().toStdString();
        // Kept from before the language switch. The coordinates button has "mm" in both languages,
        // so the unit check alone would pass with an untranslated tooltip; the comparison with
        // this copy would not.
        const QString englishTip = b.Button->toolTip();
        Action("GErman1")->trigger();
        EXPECT_EQ(b.Button->text(), b.German);
        EXPECT_TRUE(b.Button->toolTip().contains(b.GermanUnit)) << b.Button->toolTip().toStdString();
        EXPECT_NE(b.Button->toolTip(), englishTip);
        // Back to English, because the next button's checks begin with its English texts.
        Action("English1")->trigger();
    }
}

TEST_F(DrawingExportTest, DxfHoldsTheSheetInMillimetresFromTheFacesLowerLeftCorner)
{
    Enter(Field("EdDekl"), 35);
    DialDrawingWindow& window = OpenDrawing();
    // Changes a copy and hands it back whole, so the other options keep their values. The sides
    // are unequal on purpose: with a square face, swapped axes would go unnoticed in the corner
    // and extent checks below.
    DrawingOptions options = window.Options();
    options.FaceWidth = 520;
    options.FaceHeight = 310;
    window.SetOptions(options);
    AnswerFileDialog(Path("dial"));  // the suffix is added
    Button("DrawSaveDxf")->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(asked_.Parent, &window);
    EXPECT_EQ(asked_.Caption, "Save as DXF");
    EXPECT_EQ(asked_.Suggested, "sundial.dxf");
    EXPECT_EQ(asked_.Filter, "DXF files (*.dxf)");

    const DxfContents dxf = ReadDxf(Path("dial.dxf"));
    // In the DXF header the value 4 means millimetres. If the variable is absent, at() throws and
    // the test fails.
    EXPECT_EQ(dxf.Ints.at("$INSUNITS"), 4);
    for (const char* layer : {"FACE", "HOURLINES", "NOONLINE", "SUBSTYLE", "DATELINES", "MARKERS", "LABELS", "LEGEND"})
        EXPECT_NE(std::find(dxf.Layers.begin(), dxf.Layers.end(), layer), dxf.Layers.end()) << layer;

    // Every line of the sheet, in its order, on its layer, y turned up.
    const DialSheet& sheet = window.Sheet();
    // The sheet's y runs down and the file's runs up, so a sheet point (x, y) becomes (x - left,
    // bottom - y). With a face from (40, 30) to (560, 340), the sheet's (40, 340) becomes (0, 0)
    // and (560, 30) becomes (520, 310).
    const QRectF face = sheet.Face;
    // Has to stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(dxf.Polylines.size(), sheet.Strokes.size());
    for (std::size_t i = 0; i < sheet.Strokes.size(); ++i) {
        const SheetStroke& stroke = sheet.Strokes[i];
        const DxfContents::Polyline& line = dxf.Polylines[i];
        EXPECT_EQ(line.Layer, DxfLayersOf(stroke.Pen).Lines);
        // A stroke that returns to its start is expected as a closed polyline without the repeated
        // point: A B C D A, five points, becomes four vertices and the closed flag. A line there
        // and back, A B A, has only three points and stays open.
        const bool closed = stroke.Points.size() > 3 && stroke.Points.front() == stroke.Points.back();
        EXPECT_EQ(line.Closed, closed);
        ASSERT_EQ(line.Points.size() + (closed ? 1 : 0), stroke.Points.size());
        for (std::size_t k = 0; k < line.Points.size(); ++k) {
            const QPointF p = stroke.Points[k];
            EXPECT_TRUE(Near(line.Points[k], QPointF(p.x() - face.left(), face.bottom() - p.y())));
        }
        // Negative line weights in DXF defer to the layer, the block or a default, so this asks
        // for a width set on the line itself.
        EXPECT_GE(line.LineWeight, 0);
    }
    // The face outline: a closed contour from (0, 0) to (520, 310).
    const auto outline = std::find_if(dxf.Polylines.begin(), dxf.Polylines.end(),
                                      [](const DxfContents::Polyline& p) { return p.Layer == "FACE"; });
    ASSERT_NE(outline, dxf.Polylines.end());
    EXPECT_TRUE(outline->Closed);
    // Each corner may be any vertex of the outline; neither the starting corner nor the direction
    // is fixed.
    for (const QPointF corner : {QPointF(0, 0), QPointF(520, 0), QPointF(520, 310), QPointF(0, 310)})
        EXPECT_TRUE(std::any_of(outline->Points.begin(), outline->Points.end(),
                                [&](QPointF p) { return Near(p, corner); }));

    // Texts on their layers, on their baseline inside their cell, as high as
    // the capitals of the cell's font.
    ASSERT_EQ(dxf.Texts.size(), sheet.Texts.size());
    // Finds the first text with exactly this content, or the end iterator, so each use must rule
    // out the end before it reads the layer.
    const auto textOn = [&](const std::string& content) {
        return std::find_if(dxf.Texts.begin(), dxf.Texts.end(),
                            [&](const DxfContents::Text& t) { return t.Content == content; });
    };
    for (std::size_t i = 0; i < sheet.Texts.size(); ++i) {
        const SheetText& text = sheet.Texts[i];
        const DxfContents::Text& written = dxf.Texts[i];
        EXPECT_EQ(written.Layer, DxfLayersOf(text.Pen).Texts);
        EXPECT_EQ(written.Style, text.Bold ? "SheetBold" : "Sheet");
        EXPECT_NEAR(written.At.x(), text.TopLeft.x() - face.left(), 1e-9);
        // The top edge of the cell in the file's upward y. For a text 5 mm high with its top at
        // 100, the baseline must lie between 95 and 97.5 and the written height between 3 and 4,
        // since DXF measures capitals and not the whole cell.
        const double cellTop = face.bottom() - text.TopLeft.y();
        EXPECT_LT(written.At.y(), cellTop - 0.5 * text.Height);
        EXPECT_GT(written.At.y(), cellTop - text.Height);
        EXPECT_GT(written.Height, 0.6 * text.Height);
        EXPECT_LT(written.Height, 0.8 * text.Height);
    }
    ASSERT_NE(textOn("12:00"), dxf.Texts.end());
    EXPECT_EQ(textOn("12:00")->Layer, "LABELS");
    ASSERT_NE(textOn("F"), dxf.Texts.end());
    EXPECT_EQ(textOn("F")->Layer, "MARKERS");

    // The header's extents are the drawing's: every vertex and every text's
    // cell inside, each side reached by one of them.
    ASSERT_TRUE(dxf.Points.count("$EXTMIN") && dxf.Points.count("$EXTMAX"));
    const QPointF low = dxf.Points.at("$EXTMIN"), high = dxf.Points.at("$EXTMAX");
    // Starts beyond any real coordinate, so the first point added replaces all four limits.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    const auto add = [&](QPointF p) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    };
    for (const DxfContents::Polyline& line : dxf.Polylines)
        for (const QPointF& p : line.Points)
            add(p);
    for (const SheetText& text : sheet.Texts) {
        // The file gives a text's position and height but no width, so the cell is measured from
        // the sheet and then converted. The vertices above need no conversion, as they were read
        // from the file.
        const QRectF cell(text.TopLeft, QSizeF(SheetTextWidth(text.Text, text.Height, text.Bold), text.Height));
        add(QPointF(cell.left() - face.left(), face.bottom() - cell.bottom()));
        add(QPointF(cell.right() - face.left(), face.bottom() - cell.top()));
    }
    EXPECT_NEAR(low.x(), minX, 1e-6);
    EXPECT_NEAR(low.y(), minY, 1e-6);
    EXPECT_NEAR(high.x(), maxX, 1e-6);
    EXPECT_NEAR(high.y(), maxY, 1e-6);
    // Strictly larger than the face in both directions: some of the drawing lies outside it, and
    // extents taken from the face alone would fail.
    EXPECT_GT(high.x() - low.x(), 520);
    EXPECT_GT(high.y() - low.y(), 310);
    // Letters beyond ASCII are written as \U+XXXX.
    const auto site = std::find_if(dxf.Texts.begin(), dxf.Texts.end(), [](const DxfContents::Text& t) {
        // rfind with position 0 tests for a prefix, as the rest of the line is not checked here.
        // The doubled backslash is a single one in the file, and 00B0 is the degree sign.
        return t.Content.rfind("Latitude 47.25\\U+00B0", 0) == 0;
    });
    ASSERT_NE(site, dxf.Texts.end());
    EXPECT_EQ(site->Layer, "LEGEND");
    // Establishes that the sheet's own title holds the real dash, U+2013, so the next lookup shows
    // how the export wrote that same character.
    ASSERT_EQ(sheet.Title, "Vertical Sundial – full-size drawing");
    ASSERT_NE(textOn("Vertical Sundial \\U+2013 full-size drawing"), dxf.Texts.end());
    EXPECT_EQ(textOn("Vertical Sundial \\U+2013 full-size drawing")->Layer, "LEGEND");
}

TEST_F(DrawingExportTest, EveryKindOfLineHasALayerOfTheFile)
{
    std::vector<std::string> names;
    for (const DxfLayer& layer : DxfLayers())
        names.push_back(layer.Name);
    // Written out by hand, so a newly added pen is only covered once it is listed here. Both of a
    // pen's layers are checked, the one for lines and the one for texts.
    const SheetPen pens[] = {SheetPen::Face,   SheetPen::Hour,   SheetPen::PartHour, SheetPen::Noon,
                             SheetPen::Substyle, SheetPen::DateLine, SheetPen::Marker, SheetPen::ScaleBar,
                             SheetPen::Tick,   SheetPen::Legend,   SheetPen::Leader, SheetPen::GnomonPlate,
                             SheetPen::GnomonTab, SheetPen::AngleMark};
    for (const SheetPen pen : pens) {
        const DxfPenLayers layers = DxfLayersOf(pen);
        EXPECT_NE(std::find(names.begin(), names.end(), layers.Lines), names.end()) << layers.Lines;
        EXPECT_NE(std::find(names.begin(), names.end(), layers.Texts), names.end()) << layers.Texts;
    }
}

TEST_F(DrawingExportTest, CoordinatesWindowListsThePointsAndFollowsThePageAndTheLanguage)
{
    DialDrawingWindow& drawing = OpenDrawing();
    CoordinatesWindow& window = OpenCoordinates();
    EXPECT_EQ(window.parentWidget(), &drawing);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Coordinates for laying out – Vertical Sundial");

    const QTableWidget* table = Find<QTableWidget>("CoordTable");
    // Builds the list afresh from the drawing as it is now and compares it with the table cell by
    // cell, so one call after each change shows whether the open window has followed. The ASSERT
    // leaves only this lambda, not the test.
    const auto expectShown = [&](Language language) {
        const CoordinateList list = BuildCoordinateList(drawing.Drawing(), language);
        ASSERT_EQ(table->rowCount(), static_cast<int>(list.Rows.size()));
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(table->horizontalHeaderItem(c)->text().toStdString(), list.Columns[c]);
        for (int r = 0; r < table->rowCount(); ++r) {
            EXPECT_EQ(table->item(r, 0)->text().toStdString(), list.Rows[r].Line);
            EXPECT_EQ(table->item(r, 1)->text().toStdString(), list.Rows[r].Point);
            EXPECT_EQ(table->item(r, 2)->text().toStdString(), CoordinateText(list.Rows[r].X));
            EXPECT_EQ(table->item(r, 3)->text().toStdString(), CoordinateText(list.Rows[r].Y));
        }
        EXPECT_TRUE(Label("CoordNotes")->text().contains(QString::fromStdString(list.Notes.back())));
    };
    expectShown(Language::English);
    EXPECT_EQ(table->item(0, 0)->text(), "Style point S");
    const QString before = table->item(0, 2)->text();

    // A recalculation of the page moves S.
    Enter(Field("EdDekl"), 40);
    // Needed besides expectShown, which would also pass if neither the drawing nor the table had
    // reacted to the new value.
    EXPECT_NE(table->item(0, 2)->text(), before);
    expectShown(Language::English);
    // So does a change of the face.
    DrawingOptions options = drawing.Options();
    options.GnomonLength = 150;
    drawing.SetOptions(options);
    expectShown(Language::English);

    Action("GErman1")->trigger();
    expectShown(Language::German);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Linie");
    EXPECT_EQ(window.windowTitle(), "Koordinaten zum Anreißen – Vertikale Sonnenuhr");
    EXPECT_EQ(Button("CoordSaveCsv")->text(), "Als CSV speichern...");
    EXPECT_FALSE(Button("CoordSaveCsv")->toolTip().isEmpty());
    EXPECT_FALSE(Button("CoordPrint")->toolTip().isEmpty());

    // Pressing the button again brings back the same window.
    window.close();
    Button("DrawCoordinates")->click();
    // The same address means that closing only hid the window. The reference `window` is used
    // after close(), so it relies on the window not being deleted then.
    EXPECT_EQ(Find<CoordinatesWindow>("CoordinatesWindow"), &window);
    EXPECT_TRUE(window.isVisible());
}

// In mean time the window showed S alone and said the sun reached the face
// at none of the table's hours.
TEST_F(DrawingExportTest, CoordinatesWindowListsTheFigureEightsOfMeanTime)
{
    DialDrawingWindow& drawing = OpenDrawing();
    CoordinatesWindow& window = OpenCoordinates();
    Choice("DrawTimeMode")->setCurrentIndex(1);  // local mean time
    // Without figure-eights in the drawing, the checks on the notes and rows below would say
    // nothing about them.
    ASSERT_FALSE(drawing.Drawing().Analemmas.empty());
    EXPECT_FALSE(Label("CoordNotes")->text().contains("none of the table's hours"));
    EXPECT_TRUE(Label("CoordNotes")->text().contains("local mean time"));
    const CoordinateList list = BuildCoordinateList(drawing.Drawing(), Language::English);
    ASSERT_EQ(Find<QTableWidget>("CoordTable")->rowCount(), static_cast<int>(list.Rows.size()));
    EXPECT_GT(Find<QTableWidget>("CoordTable")->rowCount(), 100);
    // Two dates in each of twelve months give at most 24 points for one figure-eight; more than 12
    // shows that it is listed more often than once a month.
    int noonPoints = 0;
    for (int r = 0; r < Find<QTableWidget>("CoordTable")->rowCount(); ++r)
        noonPoints += Find<QTableWidget>("CoordTable")->item(r, 0)->text() == "Figure-eight 12:00";
    EXPECT_GT(noonPoints, 12) << "the noon figure-eight on the 1st and 15th of the months";
}

TEST_F(DrawingExportTest, CoordinatesAreSavedAsCsv)
{
    OpenDrawing();
    CoordinatesWindow& window = OpenCoordinates();
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german);
        (german ? Action("GErman1") : Action("English1"))->trigger();
        // A name for each language, so the second pass cannot read the first one's file. It
        // carries no suffix, yet the file is opened with ".csv": the window has to add it.
        const QString name = Path(german ? "punkte" : "points");
        AnswerFileDialog(name);
        Button("CoordSaveCsv")->click();
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(asked_.Parent, &window);
        EXPECT_EQ(asked_.Caption, german ? "Als CSV speichern" : "Save as CSV");
        EXPECT_EQ(asked_.Suggested, "sundial.csv");
        EXPECT_EQ(asked_.Filter, german ? "CSV-Dateien (*.csv)" : "CSV files (*.csv)");

        QFile file(name + ".csv");
        // Opened without the Text flag, so the \r\n line ends arrive unchanged for the comparisons
        // below.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_EQ(content.toStdString(), CoordinateCsv(window.List()));
        EXPECT_TRUE(content.startsWith(german ? "Linie,Punkt,x (mm),y (mm)\r\n" : "Line,Point,x (mm),y (mm)\r\n"));
        // One line end for the header and one for each row: 100 rows give 101, so the last row is
        // terminated too.
        EXPECT_EQ(content.count("\r\n"), static_cast<int>(window.List().Rows.size()) + 1);
    }
}

TEST_F(DrawingExportTest, CsvCancelSavesNothingAndAFailureIsReported)
{
    OpenDrawing();
    CoordinatesWindow& window = OpenCoordinates();
    AnswerFileDialog(QString());
    Button("CoordSaveCsv")->click();
    // Shows that the dialog was really asked; otherwise a button that did nothing would pass as a
    // cancelled save.
    EXPECT_EQ(asked_.Parent, &window);
    EXPECT_TRUE(messages.empty());

    for (const bool german : {false, true}) {
        (german ? Action("GErman1") : Action("English1"))->trigger();
        messages.clear();
        // The folders do not exist, so the file cannot be created. The name already has its
        // suffix, and the message must quote it exactly as chosen, with no second suffix.
        const QString missing = Path("missing/folder/points.csv");
        AnswerFileDialog(missing);
        Button("CoordSaveCsv")->click();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].icon, MsgIcon::Error);
        EXPECT_EQ(messages[0].text, german ? "Die Datei " + missing.toStdString() + " konnte nicht geschrieben werden!"
                                           : "Could not write the file " + missing.toStdString() + "!");
        EXPECT_FALSE(QFile::exists(missing));
    }
}

TEST_F(DrawingExportTest, CoordinatesArePrintedAfterThePrinterDialog)
{
    OpenDrawing();
    CoordinatesWindow& window = OpenCoordinates();
    const QString cancelled = Path("cancelled.pdf");
    // Sets up a PDF file before refusing, so that printing in spite of the cancel would leave a
    // file to be found.
    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(cancelled);
        return false;
    });
    Button("CoordPrint")->click();
    EXPECT_FALSE(QFile::exists(cancelled));

    const QString pdf = Path("points.pdf");
    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    Button("CoordPrint")->click();
    EXPECT_TRUE(messages.empty());
    // The "-" sends the text to standard output, and -layout keeps the columns of a row side by
    // side.
    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    const CoordinateList& list = window.List();
    EXPECT_TRUE(text.contains("Style point S"));
    EXPECT_TRUE(text.contains("Vertical Sundial – coordinates for laying out"));
    // The last row is printed, on the last sheet.
    const CoordinateRow& last = list.Rows.back();
    const QString lastRow = QString::fromStdString(last.Point);
    EXPECT_TRUE(text.contains(lastRow)) << lastRow.toStdString();
    // pdftotext ends each page with a form feed, so their number is the number of pages.
    const int pages = text.count(QChar('\f'));
    EXPECT_GE(pages, 2) << "the start-up dial's list fills more than one sheet";
    // arg() replaces both %1 with the same number, so for three pages this looks for "Page 3 of
    // 3", the footing of the last sheet.
    EXPECT_TRUE(text.contains(QString("Page %1 of %1").arg(pages)));
}

} // namespace
