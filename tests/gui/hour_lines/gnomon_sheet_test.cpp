// The style plate's sheet against the shadow model's dial (tests/hour_angles/
// face_model.h): its triangle has the model's style height at S, a right
// angle at F, the model's SF and the gnomon's length, at full size on
// paper, in PDF, SVG and DXF; and the drawing window's controls of the
// plate, its thickness and the button of its sheet.
#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/hour_lines/gnomon_sheet.h"
#include "gui/hour_lines/sheet_dxf.h"
#include "gui/hour_lines/sheet_print_job.h"
#include "gui/shared/number_entry.h"
#include "tests/gui/hour_lines/drawing_fixture.h"
#include "tests/hour_angles/face_model.h"
#include "tests/support/recording_canvas.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using drawing_test::ReadDxf;
using drawing_test::ReadPdfInfo;
using drawing_test::ReadWords;

double Angle(QPointF at, QPointF a, QPointF b)
{
    const QPointF u = a - at, v = b - at;
    return std::atan2(std::fabs(u.x() * v.y() - u.y() * v.x()), u.x() * v.x() + u.y() * v.y()) * 180 / M_PI;
}

double Length(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

const SheetStroke* StrokeOf(const DialSheet& sheet, SheetPen pen)
{
    const auto found = std::find_if(sheet.Strokes.begin(), sheet.Strokes.end(),
                                    [pen](const SheetStroke& s) { return s.Pen == pen; });
    return found == sheet.Strokes.end() ? nullptr : &*found;
}

bool HasText(const DialSheet& sheet, const QString& text)
{
    return std::any_of(sheet.Texts.begin(), sheet.Texts.end(), [&](const SheetText& t) { return t.Text == text; });
}

struct Dial {
    const char* Name;
    DialType Type;
    double Latitude, Declination, Inclination;
};

void PrintTo(const Dial& d, std::ostream* os) { *os << d.Name; }

const Dial Dials[] = {
    {"horizontal", DialType::Horizontal, 47.25, 0, 0},
    {"east-declining wall", DialType::Vertical, 47.25, -26, 90},
    {"west-declining reclining", DialType::Inclining, 47.25, 40, 60},
    {"southern horizontal", DialType::Horizontal, -33.9, 0, 0},
    {"steep style", DialType::Inclining, 30, 180, 45},
};

DialParameters ParametersOf(const Dial& d)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), d.Type, 7, 17);
    dial.Latitude = d.Latitude;
    dial.Declination = d.Declination;
    dial.Inclination = d.Inclination;
    return dial;
}

class GnomonPlateSheet : public ::testing::TestWithParam<Dial> {
protected:
    void SetUp() override { SetCurrentLanguage(Language::English); }
};

// The outline is the triangle S, F, tip: SF and the angle at S from the
// model's S and style, 90 degrees at F, the gnomon from F to the tip; its
// lengths and the style height written on it; the tab below SF.
TEST_P(GnomonPlateSheet, TriangleHasTheStyleHeightAtSAndTheRightAngleAtF)
{
    const DialParameters dial = ParametersOf(GetParam());
    DrawingOptions options;
    options.FaceWidth = options.FaceHeight = 3000;  // S on the face
    options.GnomonLength = 80;
    const DialDrawing drawing = BuildDialDrawing(dial, options);
    const face_model::Face f = face_model::FaceOf(dial, 80);
    const double styleHeight = std::asin(std::fabs(face_model::Dot(f.Pole, f.Normal))) * 180 / M_PI;
    const face_model::Vec s3 = f.Tip() - (f.G / face_model::Dot(f.Pole, f.Normal)) * f.Pole;
    const double sf = std::sqrt(face_model::Dot(s3, s3));

    const DialSheet sheet = BuildGnomonSheet(drawing);
    const SheetStroke* plate = StrokeOf(sheet, SheetPen::GnomonPlate);
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(plate->Points.size(), 4u);
    EXPECT_EQ(plate->Points.front(), plate->Points.back()) << "closed";
    const QPointF S = plate->Points[0], F = plate->Points[1], tip = plate->Points[2];
    EXPECT_NEAR(Length(S, F), sf, 1e-9);
    EXPECT_NEAR(Length(F, tip), 80, 1e-9);
    EXPECT_NEAR(Angle(F, S, tip), 90, 1e-9);
    EXPECT_NEAR(Angle(S, F, tip), styleHeight, 1e-9);
    EXPECT_NEAR(Length(S, tip), std::hypot(sf, 80), 1e-9);
    EXPECT_EQ(sheet.Foot, F);

    EXPECT_TRUE(HasText(sheet, QStringLiteral("style height %1°").arg(styleHeight, 0, 'f', 2)));
    EXPECT_TRUE(HasText(sheet, QStringLiteral("SF %1 mm").arg(sf, 0, 'f', 1)));
    EXPECT_TRUE(HasText(sheet, QStringLiteral("gnomon 80.0 mm")));
    EXPECT_TRUE(HasText(sheet, QStringLiteral("S")));
    // The right angle's mark stands at F, inside the triangle.
    const SheetStroke* mark = StrokeOf(sheet, SheetPen::AngleMark);
    ASSERT_NE(mark, nullptr);
    EXPECT_LT(Length(mark->Points.back(), F), 0.1 * Length(F, tip) + 1e-9);

    // The tab hangs below SF, between its ends.
    const SheetStroke* tab = StrokeOf(sheet, SheetPen::GnomonTab);
    ASSERT_NE(tab, nullptr);
    for (const QPointF& p : tab->Points) {
        EXPECT_GE(p.y(), S.y() - 1e-9);
        EXPECT_GT(p.x(), S.x());
        EXPECT_LT(p.x(), F.x());
    }
    EXPECT_GT(tab->Points[1].y() - S.y(), 4.99);
}

INSTANTIATE_TEST_SUITE_P(Dials, GnomonPlateSheet, ::testing::ValuesIn(Dials),
                         [](const ::testing::TestParamInfo<Dial>& info) {
                             std::string name = info.param.Name;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// S beyond the face's edge: the plate stands on the face only, from where
// the sub-style enters it; its end is cut square to SF under the style.
TEST(GnomonPlateSheetOffTheFace, ThePlateEndsAtTheFacesEdge)
{
    SetCurrentLanguage(Language::English);
    const DialParameters dial = ParametersOf({"", DialType::Vertical, 47.25, -26, 90});
    DrawingOptions options;  // 400 x 400 with F 50 mm below the top: S lies above the face
    options.FootCentred = false;
    options.Foot = {200, 350};
    const DialDrawing drawing = BuildDialDrawing(dial, options);
    ASSERT_FALSE(drawing.StylePointOnFace);
    const face_model::Face f = face_model::FaceOf(dial, options.GnomonLength);
    const Point2 s = face_model::StylePoint(f);
    const double sf = std::hypot(s.X, s.Y);
    // Where the segment from S to F crosses the face's top edge.
    const double top = options.FaceHeight - options.Foot.Y;
    const double k = (top - s.Y) / (0 - s.Y);
    const Point2 entry{s.X * (1 - k), top};
    const double base = std::hypot(entry.X, entry.Y);

    const DialSheet sheet = BuildGnomonSheet(drawing);
    const SheetStroke* plate = StrokeOf(sheet, SheetPen::GnomonPlate);
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(plate->Points.size(), 5u);
    const QPointF start = plate->Points[0], F = plate->Points[1], tip = plate->Points[2], cut = plate->Points[3];
    EXPECT_NEAR(Length(start, F), base, 1e-6);
    EXPECT_NEAR(Angle(start, F, cut), 90, 1e-9);
    // The cut's top lies on the style: the height the similar triangles give.
    EXPECT_NEAR(Length(start, cut), options.GnomonLength * (sf - base) / sf, 1e-6);
    EXPECT_NEAR(Angle(cut, start, tip), 90 + std::asin(std::fabs(face_model::Dot(f.Pole, f.Normal))) * 180 / M_PI,
                1e-6);
    EXPECT_FALSE(HasText(sheet, QStringLiteral("S")));
    const QString note = QStringLiteral("S lies outside the face: the plate ends at its edge, %1 mm from F, %2 mm high there")
                             .arg(base, 0, 'f', 1)
                             .arg(options.GnomonLength * (sf - base) / sf, 0, 'f', 1);
    EXPECT_TRUE(HasText(sheet, note)) << note.toStdString();
}

// No triangle for a style parallel or orthogonal to the face: the sheet
// says what to make instead.
TEST(GnomonPlateSheetWithoutTriangle, ParallelAndOrthogonalStylesAreSaidInstead)
{
    SetCurrentLanguage(Language::English);
    const std::pair<Dial, QString> cases[] = {
        {{"polar", DialType::Inclining, 47.25, 0, 47.25},
         "Style parallel to the face: no triangle. The style runs 100.0 mm above the sub-style, on supports of any shape"},
        {{"equatorial", DialType::Inclining, 47.25, 180, 42.75},
         "Style orthogonal to the face: no triangle. A rod 100.0 mm long stands at the foot F"},
    };
    for (const auto& [dial, said] : cases) {
        const DialSheet sheet = BuildGnomonSheet(BuildDialDrawing(ParametersOf(dial), DrawingOptions{}));
        EXPECT_EQ(StrokeOf(sheet, SheetPen::GnomonPlate), nullptr) << dial.Name;
        EXPECT_TRUE(HasText(sheet, said)) << dial.Name;
        EXPECT_GT(sheet.Size.width(), 100);
        // Printed, the sheet is its legend alone, on one sheet.
        const DialSheet printed = BuildGnomonSheet(BuildDialDrawing(ParametersOf(dial), DrawingOptions{}), false);
        EXPECT_EQ(SheetCount(printed, 1900, 2770), 1) << dial.Name;
        RecordingCanvas canvas(1900, 2770);
        EXPECT_TRUE(PrintSheetTiled(canvas, printed));
        EXPECT_NE(canvas.FindText(said.toStdString()), nullptr) << dial.Name;
    }
}

// The thickness shows on the plate's sheet and in the drawing's legend.
TEST(GnomonPlateSheetThickness, TheLegendsSayHowThickThePlateIs)
{
    SetCurrentLanguage(Language::English);
    const DialParameters dial = ParametersOf({"", DialType::Vertical, 47.25, -26, 90});
    DrawingOptions options;
    options.GnomonThickness = 6;
    const DialDrawing drawing = BuildDialDrawing(dial, options);
    EXPECT_TRUE(HasText(BuildGnomonSheet(drawing), "Plate 6.0 mm thick, centred on the sub-style"));
    EXPECT_TRUE(HasText(BuildDialSheet(drawing),
                        "Style plate 6.0 mm thick: each line moved 3.00 mm across the sub-style to the shadow's "
                        "outer edge; the sub-style's hour as two lines 6.0 mm apart"));
    const DialDrawing orthogonal =
        BuildDialDrawing(ParametersOf({"", DialType::Inclining, 47.25, 180, 42.75}), options);
    EXPECT_TRUE(HasText(BuildDialSheet(orthogonal), "Style orthogonal to the face: the plate thickness is not used"));
}

class GnomonControlsTest : public drawing_test::DrawingWindowTest {
protected:
    QAction* Action(const char* name) { return Find<QAction>(name); }
    QLineEdit* TextOf(NumberSpinBox* box) { return box->findChild<QLineEdit*>(); }
};

// The button stands beside the gnomon's length, the thickness below it;
// both are named and explained in both languages.
TEST_F(GnomonControlsTest, ButtonBesideTheGnomonAndThicknessBelowIt)
{
    DialDrawingWindow& window = OpenDrawing();
    QPushButton* button = Button("DrawGnomonSheet");
    auto* thickness = Find<NumberSpinBox>("DrawGnomonThickness");
    QGridLayout* grid = nullptr;
    for (QGridLayout* layout : window.findChildren<QGridLayout*>())
        if (layout->indexOf(Find<QWidget>("DrawGnomon")) >= 0)
            grid = layout;
    ASSERT_NE(grid, nullptr);
    int row = -1, column = -1, span = 0;
    grid->getItemPosition(grid->indexOf(Find<QWidget>("DrawGnomon")), &row, &column, &span, &span);
    int buttonRow = -1, thicknessRow = -1;
    grid->getItemPosition(grid->indexOf(button), &buttonRow, &column, &span, &span);
    EXPECT_EQ(buttonRow, row);
    EXPECT_EQ(column, 2);
    grid->getItemPosition(grid->indexOf(thickness), &thicknessRow, &column, &span, &span);
    EXPECT_EQ(thicknessRow, row + 1);
    EXPECT_EQ(thickness->suffix(), " mm");
    ASSERT_NE(button->menu(), nullptr);
    EXPECT_EQ(button->text(), "Gnomon to cut");
    EXPECT_FALSE(button->toolTip().isEmpty());
    EXPECT_TRUE(thickness->toolTip().contains("0 to 50 mm"));
    EXPECT_EQ(Action("DrawGnomonDxf")->text(), "Save the style plate as DXF...");
    Control<QAction>(*form, "GErman1")->trigger();
    EXPECT_EQ(button->text(), "Polstabplatte zum Ausschneiden");
    EXPECT_EQ(Find<QLabel>("DrawGnomonThicknessLabel")->text(), "Plattendicke (mm):");
    EXPECT_EQ(Action("DrawGnomonPrint")->text(), "Polstabplatte drucken...");
    Control<QAction>(*form, "English1")->trigger();
}

// A thickness typed goes to the drawing; one beyond 50 mm is refused with
// the range and the last good value stays.
TEST_F(GnomonControlsTest, ThicknessMovesTheLinesAndIsRefusedBeyondItsRange)
{
    DialDrawingWindow& window = OpenDrawing();
    auto* thickness = Find<NumberSpinBox>("DrawGnomonThickness");
    const Point2 thinStart = window.Drawing().HourLines.front().Origin;
    TextOf(thickness)->setText("7,5");
    thickness->Commit();
    EXPECT_EQ(window.Options().GnomonThickness, 7.5);
    EXPECT_EQ(window.Drawing().Gnomon.Thickness, 7.5);
    const Point2 thickStart = window.Drawing().HourLines.front().Origin;
    EXPECT_NEAR(std::hypot(thickStart.X - thinStart.X, thickStart.Y - thinStart.Y), 3.75, 1e-9);
    EXPECT_TRUE(messages.empty());

    TextOf(thickness)->setText("60");
    thickness->Commit();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("Plate thickness (mm)"), std::string::npos) << messages[0].text;
    EXPECT_NE(messages[0].text.find("from 0 to 50"), std::string::npos) << messages[0].text;
    EXPECT_EQ(window.Options().GnomonThickness, 7.5);
    EXPECT_EQ(TextOf(thickness)->text(), "7.5 mm");
}

// The plate's PDF is one page of its sheet's size, its DXF the outline at
// full size on the layer GNOMON with the tab on GNOMONTAB, from the plate's
// lower-left corner; the print takes the plate over A4 sheets.
TEST_F(GnomonControlsTest, PdfDxfSvgAndPrintOfThePlate)
{
    DialDrawingWindow& window = OpenDrawing();
    DrawingOptions options = window.Options();
    options.FaceWidth = options.FaceHeight = 1000;  // S on the face
    window.SetOptions(options);
    const DialDrawing& drawing = window.Drawing();
    ASSERT_TRUE(drawing.StylePointOnFace);
    const double sf = std::hypot(drawing.Gnomon.StylePoint.X, drawing.Gnomon.StylePoint.Y);
    const double g = options.GnomonLength;
    const DialSheet sheet = BuildGnomonSheet(drawing);

    QString caption, file;
    SetSaveFileChooser([&](QWidget*, const QString& c, const QString&, const QString&) {
        caption = c;
        return file;
    });
    file = Path("plate.pdf");
    Action("DrawGnomonPdf")->trigger();
    EXPECT_EQ(caption, "Save the style plate as PDF");
    const drawing_test::PdfInfo info = ReadPdfInfo(file);
    EXPECT_EQ(info.Pages, 1);
    EXPECT_NEAR(info.Width, sheet.Size.width(), 0.2);
    EXPECT_NEAR(info.Height, sheet.Size.height(), 0.2);
    const std::vector<double> bars = drawing_test::ScaleBarLengths(drawing_test::RenderPage(file, 1, Path("plate")));
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0], 100.0, 0.5);
    const QString sfText = QString::number(sf, 'f', 1);
    const std::vector<drawing_test::PdfWord> words = ReadWords(file);
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const auto& w) { return w.Text == sfText; }));

    file = Path("plate.dxf");
    Action("DrawGnomonDxf")->trigger();
    const drawing_test::DxfContents dxf = ReadDxf(file);
    EXPECT_NE(std::find(dxf.Layers.begin(), dxf.Layers.end(), "GNOMON"), dxf.Layers.end());
    const auto outline = std::find_if(dxf.Polylines.begin(), dxf.Polylines.end(),
                                      [](const auto& p) { return p.Layer == "GNOMON"; });
    ASSERT_NE(outline, dxf.Polylines.end());
    EXPECT_TRUE(outline->Closed);
    ASSERT_EQ(outline->Points.size(), 3u);
    const QPointF expected[] = {{0, 0}, {sf, 0}, {sf, g}};
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(Length(outline->Points[i], expected[i]), 1e-3) << i;
    const auto tab = std::find_if(dxf.Polylines.begin(), dxf.Polylines.end(),
                                  [](const auto& p) { return p.Layer == "GNOMONTAB"; });
    ASSERT_NE(tab, dxf.Polylines.end());
    for (const QPointF& p : tab->Points)
        EXPECT_LE(p.y(), 1e-9);

    file = Path("plate.svg");
    Action("DrawGnomonSvg")->trigger();
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_TRUE(xml.attributes().value("width").toString().endsWith("mm"));

    const QString printed = Path("plate_a4.pdf");
    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        return true;
    });
    Action("DrawGnomonPrint")->trigger();
    EXPECT_GE(ReadPdfInfo(printed).Pages, 1);
    const std::vector<drawing_test::PdfWord> printedWords = ReadWords(printed);
    EXPECT_TRUE(std::any_of(printedWords.begin(), printedWords.end(), [&](const auto& w) { return w.Text == sfText; }));
    EXPECT_TRUE(messages.empty());
}

} // namespace
