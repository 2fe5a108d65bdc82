// The window "Dial from a photo" as a user meets it: opened from the
// many-line page, a photo of a known dial (painted from the vector model of
// the shadow through a perspective camera) opened from a PNG file, a JPEG
// turned upright by its EXIF orientation, points typed into the table and
// clicked on the photo, Calculate, Use these lines with the page's fit and
// the fitted dial drawn back over the photo, a line with the wrong hour,
// every bad input with its message, the document, both languages and help.
#include "core/number_text.h"
#include "gui/help/help_system.h"
#include "gui/photo/photo_view.h"
#include "gui/photo/photo_window.h"
#include "gui/reconstruction/many_lines_page.h"
#include "gui/shared/file_choosers.h"
#include "help/help_contexts.h"
#include "synthetic_photo.h"
#include "tests/support/window_fixture.h"
#include "text/photo_texts.h"

#include <QAccessible>
#include <QBuffer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A dial drawn for zone time at 8.5 degrees east of its meridian, on a wall
// 12 degrees west of south, photographed from below and 30 degrees to the
// right of the wall's normal. The noon line is left out: the wrong-hour test
// gives the 11 o'clock line the hour 12, which no other line has.
const Dial Truth{40.4, 12, -8.5};
const photo::Shot Shot{12, 30, 3200};
const std::vector<double> Hours{8, 9, 10, 11, 13, 14, 15, 16};

std::string Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos ? std::string() : "\"" + part + "\" not in: " + text;
}

// Direction of a segment in the photo, degrees.
double Heading(PhotoPoint from, PhotoPoint to)
{
    return std::atan2(to.Y - from.Y, to.X - from.X) * 180 / std::numbers::pi;
}

double Turn(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

// The JPEG encoding of `image` with an EXIF block that tells a viewer to
// turn it by `orientation` (1 upright, 3 upside down, 6 and 8 a quarter turn).
QByteArray JpegWithOrientation(const QImage& image, int orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    // TIFF header (big-endian), one IFD entry: tag 0x0112 Orientation, SHORT, count 1.
    const char tiff[] = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1,
                         0, static_cast<char>(orientation), 0, 0, 0, 0, 0, 0};
    QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray(tiff, sizeof tiff);
    const int length = static_cast<int>(exif.size()) + 2;
    QByteArray segment;
    segment.append(char(0xFF)).append(char(0xE1)).append(char(length >> 8)).append(char(length & 0xFF));
    segment += exif;
    jpeg.insert(2, segment);  // right after the start of image
    return jpeg;
}

} // namespace

class PhotoWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QSettings().remove(QStringLiteral("recentDocuments"));
        WindowTest::SetUp();
        ShowPage(form->TabM5);
        QApplication::processEvents();
        SetOpenFileChooser([this](QWidget*, const QString&, const QString& filter) {
            openFilters.push_back(filter);
            return openName;
        });
        SetSaveFileChooser([this](QWidget*, const QString&, const QString&, const QString&) { return saveName; });
    }

    void TearDown() override
    {
        HtmlHelpCloseAll();
        WindowTest::TearDown();
        SetOpenFileChooser(nullptr);
        SetSaveFileChooser(nullptr);
        QSettings().remove(QStringLiteral("recentDocuments"));
    }

    PhotoWindow& Open()
    {
        Button("LsqPhoto")->click();
        QApplication::processEvents();
        return *Find<PhotoWindow>("PhotoWindow");
    }

    PhotoView* View() const { return Find<PhotoView>("PhotoView"); }
    QTableWidget* Points() const { return Find<QTableWidget>("PhotoPoints"); }
    QTableWidget* Result() const { return Find<QTableWidget>("PhotoResult"); }
    const PhotoInputs& Inputs() const { return form->Session().Inputs().Photo; }

    // Saves the photo as a PNG file and opens it with Open photo...
    QString OpenPng(const synthetic::MarkedPhoto& marked, const QString& name = QStringLiteral("dial.png"))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(marked.Image.save(path, "PNG"));
        openName = path;
        Button("PhotoOpen")->click();
        return path;
    }

    // Types a text into a cell of the table of points, as a user does.
    void Type(int row, int column, const QString& text)
    {
        QTableWidget* table = Points();
        ASSERT_LT(row, table->rowCount());
        table->item(row, column)->setText(text);
        QApplication::processEvents();
    }

    void TypePoint(const char* kind, std::optional<double> hour, PhotoPoint at)
    {
        const int row = Points()->rowCount() - 1;  // the empty last row
        Type(row, PointKindColumn, kind);
        if (hour)
            Type(row, PointHourColumn, QString::number(*hour));
        Type(row, PointXColumn, QString::number(at.X, 'f', 4));
        Type(row, PointYColumn, QString::number(at.Y, 'f', 4));
    }

    void TypeField(const char* name, const char* text)
    {
        QLineEdit* field = Field(name);
        field->setText(QString::fromUtf8(text));
        Find<PhotoWindow>("PhotoWindow")->FieldExit(field);
    }

    // Every mark of the photo typed into the table, the hours as `hours`
    // gives them (by default the true ones).
    void TypeMarks(const synthetic::MarkedPhoto& marked, std::vector<double> hours = {})
    {
        if (hours.empty())
            hours = marked.Shot.Hours;
        TypeField("PhotoRectWidth", "900");
        TypeField("PhotoRectHeight", "700");
        for (PhotoPoint corner : marked.Corners)
            TypePoint("corner", std::nullopt, corner);
        TypePoint("S", std::nullopt, marked.S);
        for (std::size_t i = 0; i < marked.Lines.size(); ++i)
            for (PhotoPoint p : marked.Lines[i])
                TypePoint("line", hours[i], p);
    }

    void Calculate()
    {
        messages.clear();
        Button("PhotoCalculate")->click();
    }

    std::string ResultCell(int row, int column) const
    {
        const QTableWidgetItem* item = Result()->item(row, column);
        return item ? item->text().toStdString() : std::string();
    }

    std::string LastMessage() const { return messages.empty() ? std::string("(no message)") : messages.back().text; }

    QTemporaryDir dir;
    QString openName, saveName;
    std::vector<QString> openFilters;
};

TEST_F(PhotoWindowTest, OpensFromTheManyLinePageWholeOnALaptopScreenWithTipsAndNames)
{
    QPushButton* photo = Button("LsqPhoto");
    EXPECT_EQ(photo->text(), "&Photo...");
    EXPECT_FALSE(photo->toolTip().isEmpty());
    EXPECT_EQ(photo->parentWidget(), Button("LsqApply")->parentWidget());
    PhotoWindow& window = Open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.parentWidget(), form->TabM5);
    EXPECT_TRUE(window.windowFlags() & Qt::Window);
    EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(window.windowTitle(), "Dial from a photo");
    EXPECT_EQ(window.property("HelpContext").toInt(), IDH_PHOTO);
    window.close();
    EXPECT_EQ(&Open(), &window) << "opened again, the same window";

    for (QAction* language : {Action("GErman1"), Action("English1")}) {
        language->trigger();
        QApplication::processEvents();
        // Within 1366 x 768 with room for a frame and a panel, and nothing cut off.
        EXPECT_LE(window.width(), 1366 - 16);
        EXPECT_LE(window.height(), 768 - 48);
        EXPECT_LE(window.minimumSizeHint().width(), 1366 - 16);
        EXPECT_LE(window.minimumSizeHint().height(), 768 - 48);
        int controls = 0;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                                 qobject_cast<QAbstractButton*>(widget) || qobject_cast<QTableWidget*>(widget) ||
                                 widget == View();
            const bool part = widget->objectName().isEmpty() || widget->objectName().startsWith("qt_");
            if (!control || part)
                continue;
            ++controls;
            const std::string name = widget->objectName().toStdString();
            EXPECT_TRUE(widget->isVisible()) << name;
            EXPECT_TRUE(QRect(QPoint(0, 0), window.size()).contains(QRect(widget->mapTo(&window, QPoint(0, 0)),
                                                                           widget->size())))
                << name << " lies outside the window";
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << name << " is cut";
            }
            EXPECT_FALSE(widget->toolTip().isEmpty()) << name;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty()) << name;
        }
        EXPECT_GE(controls, 14);
    }
    EXPECT_EQ(Field("PhotoRectWidth")->accessibleName(), "Rectangle width (mm)");
    EXPECT_EQ(Button("PhotoApply")->isEnabled(), false);
}

TEST_F(PhotoWindowTest, AJpegIsTurnedUprightByItsExifOrientation)
{
    Open();
    // A red mark in the top-left corner of a picture 60 wide and 40 high.
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            picture.setPixelColor(x, y, Qt::red);
    struct Case {
        int orientation;
        QSize shown;
        QPoint red;  // the middle of the mark as shown
    };
    const Case cases[] = {{1, {60, 40}, {5, 5}}, {3, {60, 40}, {54, 34}}, {6, {40, 60}, {34, 5}}, {8, {40, 60}, {5, 54}}};
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("turned%1.jpg").arg(c.orientation));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(JpegWithOrientation(picture, c.orientation));
        file.close();
        openName = path;
        Button("PhotoOpen")->click();
        ASSERT_TRUE(messages.empty()) << LastMessage();
        const QImage& shown = View()->Image();
        EXPECT_EQ(shown.size(), c.shown) << "orientation " << c.orientation;
        const QColor mark = shown.pixelColor(c.red);
        EXPECT_GT(mark.red(), 200) << "orientation " << c.orientation;
        EXPECT_LT(mark.green(), 80) << "orientation " << c.orientation;
        EXPECT_EQ(Inputs().Path, QFileInfo(path).absoluteFilePath().toStdString());
        EXPECT_EQ(Label("PhotoFile")->text().toStdString(),
                  QStringLiteral("turned%1.jpg  (%2 × %3 pixels)").arg(c.orientation).arg(c.shown.width()).arg(c.shown.height()).toStdString());
    }
    ASSERT_FALSE(openFilters.empty());
    EXPECT_NE(openFilters.back().indexOf("*.jpg"), -1);
    EXPECT_NE(openFilters.back().indexOf("*.png"), -1);
}

// The main road: the marks typed into the table, the lines measured within
// what the typed decimals allow of the shadow model's angles, written into
// the many-line table, the dial fitted there as it was drawn, and its lines
// drawn back over the photo along the measured ones.
TEST_F(PhotoWindowTest, TypedMarksGiveTheDialOnTheManyLinePageAndItsLinesOverThePhoto)
{
    const synthetic::MarkedPhoto marked = synthetic::Photographed(Truth, Hours, Shot);
    Open();
    OpenPng(marked);
    ASSERT_TRUE(messages.empty()) << LastMessage();
    TypeMarks(marked);
    ASSERT_TRUE(messages.empty()) << LastMessage();
    ASSERT_EQ(Inputs().Points.size(), 5 + 3 * Hours.size());
    EXPECT_EQ(Points()->rowCount(), static_cast<int>(Inputs().Points.size()) + 1) << "and the empty row";
    EXPECT_EQ(Points()->item(0, PointKindColumn)->text(), "corner");
    EXPECT_EQ(Points()->item(5, PointHourColumn)->text(), "8");

    Calculate();
    ASSERT_TRUE(messages.empty()) << LastMessage();
    ASSERT_TRUE(Button("PhotoApply")->isEnabled());
    ASSERT_EQ(Result()->rowCount(), static_cast<int>(Hours.size()));
    const PhotoMeasurement& measured = *Find<PhotoWindow>("PhotoWindow")->Measurement();
    for (std::size_t i = 0; i < Hours.size(); ++i) {
        EXPECT_NEAR(measured.Lines[i].Angle, marked.Shot.TrueAngles[i], 0.005) << Hours[i];
        EXPECT_EQ(ResultCell(static_cast<int>(i), ResultHourColumn), QString::number(Hours[i]).toStdString());
        EXPECT_EQ(ResultCell(static_cast<int>(i), ResultAngleColumn), FormatFixed(0, 2, measured.Lines[i].Angle));
        EXPECT_LT(std::stod(ResultCell(static_cast<int>(i), ResultSigmaColumn)), 0.01) << "points on their line";
    }
    EXPECT_EQ(Has(Text(Label("PhotoSNote")), "S as marked, on the wall at x 450.0 mm, y 200.0 mm"), "");
    EXPECT_EQ(View()->MeasuredLines().size(), Hours.size());
    EXPECT_TRUE(View()->DialLines().empty()) << "before the fit";

    // The start lines of the table are no lines the user typed: no question.
    Button("PhotoApply")->click();
    EXPECT_TRUE(questions.empty());
    ASSERT_TRUE(messages.empty()) << LastMessage();
    const std::vector<ManyLineRow>& table = form->Session().Inputs().ManyLines;
    ASSERT_GE(table.size(), Hours.size());
    for (std::size_t i = Hours.size(); i < table.size(); ++i)
        EXPECT_FALSE(table[i].Time || table[i].Angle) << "only empty rows after the lines";
    for (std::size_t i = 0; i < Hours.size(); ++i) {
        EXPECT_EQ(table[i].Time, Hours[i]);
        EXPECT_EQ(table[i].Angle, measured.Lines[i].Angle) << "every decimal";
        EXPECT_TRUE(table[i].Use);
    }
    EXPECT_EQ(Find<QTableWidget>("LsqLines")->item(0, LsqTimeColumn)->text().toStdString(), "8.0000");
    const std::optional<ManyLinesOutcome>& fit = form->TabM5->Outcome();
    ASSERT_TRUE(fit.has_value()) << "the page has fitted the lines";
    EXPECT_NEAR(fit->Fit.D, Truth.D, 0.01);
    EXPECT_NEAR(fit->Fit.Phi, Truth.phi, 0.01);
    EXPECT_NEAR(fit->Fit.L, Truth.L, 0.01);
    for (const LineResidual& residual : fit->Fit.Residuals)
        EXPECT_FALSE(residual.DoesNotFit);
    EXPECT_NE(Text(Label("LsqDeclination")).find("12.00"), std::string::npos) << Text(Label("LsqDeclination"));

    // The fitted dial's lines run from S along the measured lines.
    const std::vector<PhotoView::Line>& dialLines = View()->DialLines();
    ASSERT_EQ(dialLines.size(), Hours.size());
    EXPECT_TRUE(View()->DialLinesShown());
    EXPECT_TRUE(CheckBox("PhotoOverlay")->isChecked());
    for (std::size_t i = 0; i < Hours.size(); ++i) {
        EXPECT_NEAR(dialLines[i].From.X, marked.S.X, 0.05) << Hours[i];
        EXPECT_NEAR(dialLines[i].From.Y, marked.S.Y, 0.05) << Hours[i];
        const PhotoPoint last = marked.Lines[i].back();
        EXPECT_LT(Turn(Heading(dialLines[i].From, dialLines[i].To), Heading(marked.S, last)), 0.05) << Hours[i];
    }
}

// The line of 11 o'clock given the hour 12 is the one marked, on the page, in
// the window's result and on the photo, where its fitted line stands apart:
// the dial's line of 12 runs where nothing was marked.
TEST_F(PhotoWindowTest, ALineGivenTheWrongHourIsTheOneThatDoesNotFit)
{
    const synthetic::MarkedPhoto marked = synthetic::Photographed(Truth, Hours, Shot);
    std::vector<double> typed = Hours;
    const std::size_t wrong = 3;
    ASSERT_EQ(typed[wrong], 11);
    typed[wrong] = 12;
    Open();
    OpenPng(marked);
    TypeMarks(marked, typed);
    Calculate();
    ASSERT_TRUE(messages.empty()) << LastMessage();
    Button("PhotoApply")->click();
    const std::optional<ManyLinesOutcome>& fit = form->TabM5->Outcome();
    ASSERT_TRUE(fit.has_value());
    for (std::size_t i = 0; i < Hours.size(); ++i) {
        EXPECT_EQ(fit->Fit.Residuals[i].DoesNotFit, i == wrong) << typed[i];
        EXPECT_EQ(ResultCell(static_cast<int>(i), ResultNoteColumn), i == wrong ? "! does not fit" : "") << typed[i];
        EXPECT_EQ(View()->MeasuredLines()[i].DoesNotFit, i == wrong) << typed[i];
    }
    EXPECT_EQ(Text(Label("LsqNote")).find("Line 4 does not fit the others") != std::string::npos, true)
        << Text(Label("LsqNote"));
    EXPECT_NEAR(fit->Fit.D, Truth.D, 0.01) << "the dial of the other lines";
    EXPECT_NEAR(fit->Fit.Phi, Truth.phi, 0.01);

    const std::vector<PhotoView::Line>& dialLines = View()->DialLines();
    ASSERT_EQ(dialLines.size(), Hours.size());
    const PhotoPoint last = marked.Lines[wrong].back();
    EXPECT_GT(Turn(Heading(dialLines[wrong].From, dialLines[wrong].To), Heading(marked.S, last)), 3);
    // On screen: the fitted line of 12 in its colour, two thirds out from S,
    // and the photo's own plaster there without the overlay.
    View()->ShowWhole();
    const auto pixel = [&] {
        const PhotoPoint a = dialLines[wrong].From, b = dialLines[wrong].To;
        const QPointF at = View()->WidgetPointOf({a.X + (b.X - a.X) * 2 / 3, a.Y + (b.Y - a.Y) * 2 / 3});
        return View()->grab().toImage().pixelColor(at.toPoint());
    };
    const QColor drawn = pixel();
    EXPECT_LT(std::abs(drawn.blue() - PhotoView::FittedColour.blue()) + std::abs(drawn.red() - PhotoView::FittedColour.red()),
              60) << drawn.name().toStdString();
    CheckBox("PhotoOverlay")->click();
    EXPECT_FALSE(View()->DialLinesShown());
    const QColor plain = pixel();
    EXPECT_GT(plain.red(), 150) << plain.name().toStdString();
    EXPECT_GT(plain.red(), plain.blue()) << plain.name().toStdString();
}

// Clicks land on the photo point under the mouse at any zoom and after the
// photo was moved; a drag marks nothing; the kind moves on from the corners
// to S to the lines; a click of S moves it; a line point needs its hour.
TEST_F(PhotoWindowTest, ClickedPointsLandWhereTheMouseIs)
{
    const synthetic::MarkedPhoto marked = synthetic::Photographed(Truth, Hours, Shot);
    Open();
    OpenPng(marked);
    PhotoView* view = View();
    const auto click = [&](PhotoPoint p) {
        const QPoint at = view->WidgetPointOf(p).toPoint();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        // The widget's whole pixel, in photo pixels, and the tenth a click is kept to.
        return 0.5 / view->Scale() + 0.05;
    };
    const auto expectRow = [&](int row, PhotoPointKind kind, PhotoPoint p, double slack) {
        ASSERT_LT(row, static_cast<int>(Inputs().Points.size()));
        const PhotoPointRow& point = Inputs().Points[row];
        EXPECT_EQ(point.Kind, kind) << "row " << row;
        EXPECT_NEAR(*point.X, p.X, slack) << "row " << row;
        EXPECT_NEAR(*point.Y, p.Y, slack) << "row " << row;
        EXPECT_EQ(Points()->item(row, PointXColumn)->text().toDouble(), *point.X);
    };
    EXPECT_EQ(Choice("PhotoKind")->currentText(), "corner");
    for (int k = 0; k < 4; ++k) {
        // Zoomed in about the corner, so that it is marked to a fraction of a pixel.
        view->ShowWhole();
        view->ZoomBy(6, view->WidgetPointOf(marked.Corners[k]));
        expectRow(k, PhotoPointKind::Corner, marked.Corners[k], click(marked.Corners[k]));
    }
    EXPECT_EQ(Choice("PhotoKind")->currentText(), "S") << "after four corners";

    // The wheel zooms about the mouse: the point under it stays.
    view->ShowWhole();
    const QPointF under = view->WidgetPointOf(marked.S);
    const double before = view->Scale();
    QWheelEvent wheel(under, view->mapToGlobal(under), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_NEAR(view->Scale(), before * 1.25 * 1.25, 1e-9);
    EXPECT_NEAR(view->WidgetPointOf(marked.S).x(), under.x(), 1e-6);
    EXPECT_NEAR(view->WidgetPointOf(marked.S).y(), under.y(), 1e-6);
    // A drag moves the photo and marks nothing.
    const QPoint from = view->rect().center();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(view, from + QPoint(30, 10));
    QTest::mouseMove(view, from + QPoint(60, 20));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, from + QPoint(60, 20));
    EXPECT_EQ(Inputs().Points.size(), 4u);
    EXPECT_NEAR(view->WidgetPointOf(marked.S).x(), under.x() + 60, 1e-6);
    expectRow(4, PhotoPointKind::S, marked.S, click(marked.S));
    EXPECT_EQ(Choice("PhotoKind")->currentText(), "line") << "after S";
    // S clicked again moves it: one S.
    Choice("PhotoKind")->setCurrentIndex(1);
    const PhotoPoint elsewhere{marked.S.X + 40, marked.S.Y + 30};
    expectRow(4, PhotoPointKind::S, elsewhere, click(elsewhere));
    EXPECT_EQ(Inputs().Points.size(), 5u);
    Choice("PhotoKind")->setCurrentIndex(2);

    // A line point without an hour is not marked.
    click(marked.Lines[0][0]);
    EXPECT_EQ(Has(LastMessage(), "Type the hour of the line first"), "");
    EXPECT_EQ(Inputs().Points.size(), 5u);
    TypeField("PhotoHour", "8");
    messages.clear();
    const double slack = click(marked.Lines[0][0]);
    ASSERT_TRUE(messages.empty()) << LastMessage();
    expectRow(5, PhotoPointKind::LinePoint, marked.Lines[0][0], slack);
    EXPECT_EQ(Inputs().Points[5].Hour, 8.0);
    EXPECT_EQ(Points()->currentRow(), 5) << "the new point is the current row";
    // A click beside the photo marks nothing.
    view->ShowWhole();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->WidgetPointOf({-20, -20}).toPoint());
    EXPECT_EQ(Inputs().Points.size(), 6u);
}

// A user's own lines in the many-line table are replaced only when the user
// says so; the window's own lines are replaced without asking.
TEST_F(PhotoWindowTest, UseTheseLinesAsksBeforeReplacingTypedLines)
{
    const synthetic::MarkedPhoto marked = synthetic::Photographed(Truth, Hours, Shot);
    form->Session().SetManyLine(0, {7.5, -40, true});
    const std::vector<ManyLineRow> typed = form->Session().Inputs().ManyLines;
    Open();
    OpenPng(marked);
    TypeMarks(marked);
    Calculate();
    yesNoAnswer = false;
    Button("PhotoApply")->click();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].Text, "The table of many hour lines holds 3 lines that were typed. Replace them with the 8 "
                                 "lines from the photo?");
    EXPECT_EQ(questions[0].Yes, "Replace");
    EXPECT_EQ(questions[0].No, "Keep");
    ASSERT_EQ(form->Session().Inputs().ManyLines.size(), typed.size()) << "kept";
    EXPECT_EQ(form->Session().Inputs().ManyLines[0].Time, 7.5);
    EXPECT_TRUE(View()->DialLines().empty());

    yesNoAnswer = true;
    Button("PhotoApply")->click();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(form->Session().Inputs().ManyLines[Hours.size() - 1].Time, Hours.back());
    EXPECT_EQ(form->TabM5->RowCount(), static_cast<int>(Hours.size()) + 1) << "the lines and the empty row";
    EXPECT_TRUE(form->TabM5->Outcome().has_value());
    Button("PhotoApply")->click();
    EXPECT_EQ(questions.size(), 2u) << "its own lines go without asking";
}

// Each bad input through the window: its message in both languages, the
// row it names selected, and nothing lost.
TEST_F(PhotoWindowTest, EveryBadMarkHasItsMessageAndLosesNothing)
{
    const synthetic::MarkedPhoto marked = synthetic::Photographed(Truth, {9, 15}, Shot, 2);
    Open();
    OpenPng(marked);
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* english;
        const char* german;
        int row;  // selected after Calculate, -1 for none
    };
    const PhotoPoint tl = marked.Corners[0], br = marked.Corners[2];
    const auto typeAt = [this](int row, PhotoPoint p) {
        Type(row, PointXColumn, QString::number(p.X, 'f', 4));
        Type(row, PointYColumn, QString::number(p.Y, 'f', 4));
    };
    const auto deleteRow = [this](int row) {
        Points()->setCurrentCell(row, PointXColumn);
        Points()->selectRow(row);
        Button("PhotoDelete")->click();
    };
    const Case cases[] = {
        {"three corners", [&] { deleteRow(3); }, "3 corners are marked.", "3 Ecken sind markiert.", -1},
        {"three corners on one line", [&] { typeAt(1, {(tl.X + br.X) / 2, (tl.Y + br.Y) / 2}); },
         "Three corners lie on one line: the top-right corner", "Drei Ecken liegen auf einer Linie: die Ecke oben rechts",
         1},
        {"twisted corners",
         [&] {
             typeAt(1, marked.Corners[2]);
             typeAt(2, marked.Corners[1]);
         },
         "The corners are in the wrong order", "Die Ecken sind in falscher Reihenfolge", 0},
        {"a line of one point", [&] { deleteRow(8); }, "The hour line 15 h has fewer than two points",
         "Die Stundenlinie 15 h hat weniger als zwei Punkte", 7},
        {"a point outside the photo", [&] { Type(6, PointXColumn, "1500"); },
         "Outside the photo: point 2 of the hour line 9 h. Every point must lie within the photo, x from 0 to 1000 and "
         "y from 0 to 750 pixels.",
         "Außerhalb des Fotos: Punkt 2 der Stundenlinie 9 h", 6},
        {"sides a thousand times apart",
         [&] {
             TypeField("PhotoRectWidth", "0.5");
             TypeField("PhotoRectHeight", "700");
         },
         "(entered: 0.5 × 700 mm)", "(eingegeben: 0.5 × 700 mm)", -1},
        {"an incomplete row", [&] { Type(7, PointYColumn, ""); }, "Row 8 of the marked points is incomplete",
         "Zeile 8 der markierten Punkte ist unvollständig", 7},
        {"a second S", [&] { Type(2, PointKindColumn, "S"); }, "Row 5 marks a second S", "Zeile 5 markiert ein zweites S",
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The good marks, anew.
        while (!Inputs().Points.empty())
            deleteRow(0);
        TypeMarks(marked);
        Calculate();
        ASSERT_TRUE(messages.empty()) << LastMessage();
        c.change();
        ASSERT_TRUE(messages.empty()) << LastMessage();
        EXPECT_FALSE(Button("PhotoApply")->isEnabled()) << "a change takes the measurement away";
        const PhotoInputs before = Inputs();
        Calculate();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(Has(messages[0].text, c.english), "");
        EXPECT_FALSE(Button("PhotoApply")->isEnabled());
        EXPECT_EQ(Result()->rowCount(), 0);
        EXPECT_EQ(Inputs().Points, before.Points) << "nothing lost";
        EXPECT_EQ(Inputs().RectangleWidth, before.RectangleWidth);
        if (c.row >= 0) {
            EXPECT_EQ(Points()->currentRow(), c.row);
        }
        Action("GErman1")->trigger();
        Calculate();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(Has(messages[0].text, c.german), "");
        Action("English1")->trigger();
    }
}

TEST_F(PhotoWindowTest, RefusedEntriesKeepTheLastGoodValue)
{
    const synthetic::MarkedPhoto marked = synthetic::Photographed(Truth, {9, 15}, Shot, 2);
    Open();
    OpenPng(marked);
    TypeMarks(marked);
    messages.clear();
    const PhotoInputs before = Inputs();

    // A side of 0, or no number: the field's message, and the last good value.
    for (const char* typed : {"0", "-5", "abc", "2000000"}) {
        TypeField("PhotoRectWidth", typed);
        ASSERT_EQ(messages.size(), 1u) << typed;
        EXPECT_EQ(Has(messages[0].text, "Rectangle width (mm)"), "");
        EXPECT_EQ(Has(messages[0].text, "more than 0, up to 1000000"), "");
        EXPECT_EQ(Has(messages[0].text, "900"), "") << "the value that stays";
        EXPECT_EQ(Field("PhotoRectWidth")->text(), "900");
        messages.clear();
    }
    EXPECT_EQ(Inputs().RectangleWidth, 900);
    TypeField("PhotoRectHeight", "0");
    EXPECT_EQ(Has(LastMessage(), "Rectangle height (mm)"), "");
    EXPECT_EQ(Inputs().RectangleHeight, 700);

    // Cells of the table: x below 0, an hour of 25, a kind it does not know.
    messages.clear();
    const QString x = Points()->item(5, PointXColumn)->text();
    Type(5, PointXColumn, "-3");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Has(messages[0].text, "x [pixels]"), "");
    EXPECT_EQ(Has(messages[0].text, "from 0 to 100000"), "");
    EXPECT_EQ(Points()->item(5, PointXColumn)->text(), x);
    Type(5, PointHourColumn, "25");
    EXPECT_EQ(Has(LastMessage(), "from 1 to 23"), "");
    EXPECT_EQ(Points()->item(5, PointHourColumn)->text(), "9");
    Type(5, PointKindColumn, "circle");
    EXPECT_EQ(Has(LastMessage(), "\"circle\" is no kind of point. Type corner (Ecke), S or line (Linie)."), "");
    EXPECT_EQ(Points()->item(5, PointKindColumn)->text(), "line");
    EXPECT_EQ(Inputs().Points, before.Points);
    // The kind in the other language is understood and shown in this one.
    Type(0, PointKindColumn, "Ecke");
    Type(5, PointKindColumn, "LINIE");
    EXPECT_EQ(Points()->item(5, PointKindColumn)->text(), "line");
    EXPECT_EQ(Inputs().Points, before.Points);

    // A file that is no photo: its message, and the photo stays.
    messages.clear();
    const QString notAPhoto = dir.filePath("notes.jpg");
    QFile file(notAPhoto);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    openName = notAPhoto;
    Button("PhotoOpen")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(Has(messages[0].text, "The file " + notAPhoto.toStdString() + " cannot be read as a photo"), "");
    EXPECT_EQ(Inputs().Path, before.Path);
    EXPECT_EQ(View()->Image().size(), marked.Image.size());
    Calculate();
    EXPECT_TRUE(messages.empty()) << LastMessage();
}

TEST_F(PhotoWindowTest, WithoutAPhotoCalculateAsksForOne)
{
    Open();
    Type(0, PointXColumn, "10");
    Calculate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No photo is open. Open a photo first (Open photo...); the marked points are kept.");
    EXPECT_EQ(Inputs().Points.size(), 1u);
    EXPECT_EQ(Label("PhotoFile")->text(), "No photo open.");
}

// A dial document keeps the photo's path and every point; opened again with
// the photo moved away, the window names the photo, keeps the points and
// measures them once the photo is opened at its new place.
TEST_F(PhotoWindowTest, ADocumentKeepsThePhotoAndItsPointsAndAMovedPhotoIsNamed)
{
    const synthetic::MarkedPhoto marked = synthetic::Photographed(Truth, {9, 15}, Shot, 2);
    Open();
    const QString photo = OpenPng(marked, "wall.png");
    TypeMarks(marked);
    const PhotoInputs kept = Inputs();
    saveName = dir.filePath("dial.dial");
    ASSERT_TRUE(form->Documents->SaveAsClick());
    const QString moved = dir.filePath("moved.png");
    ASSERT_TRUE(QFile::rename(photo, moved));

    form->Documents->NewClick();
    EXPECT_TRUE(Inputs().Points.empty());
    EXPECT_EQ(Points()->rowCount(), 1);
    EXPECT_EQ(Label("PhotoFile")->text(), "No photo open.");
    messages.clear();
    ASSERT_TRUE(form->Documents->Open(saveName));
    QApplication::processEvents();
    EXPECT_EQ(Inputs().Path, kept.Path);
    EXPECT_EQ(Inputs().Points, kept.Points);
    EXPECT_EQ(Inputs().RectangleWidth, 900);
    EXPECT_EQ(Points()->rowCount(), static_cast<int>(kept.Points.size()) + 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The photo " + kept.Path + " cannot be found: it was moved, renamed or deleted. The "
                                "marked points are kept; open the photo at its new place with Open photo...");
    EXPECT_EQ(Label("PhotoFile")->text(), "wall.png: not found");
    Calculate();
    EXPECT_EQ(Has(LastMessage(), "cannot be found"), "");

    openName = moved;
    Button("PhotoOpen")->click();
    EXPECT_EQ(Inputs().Points, kept.Points) << "the points stay with the photo opened anew";
    Calculate();
    EXPECT_TRUE(messages.empty()) << LastMessage();
    EXPECT_TRUE(Button("PhotoApply")->isEnabled());
}

TEST_F(PhotoWindowTest, FollowsTheLanguageSwitch)
{
    const synthetic::MarkedPhoto marked = synthetic::Photographed(Truth, {9, 15}, Shot, 2);
    PhotoWindow& window = Open();
    OpenPng(marked);
    TypeMarks(marked);
    Calculate();
    Action("GErman1")->trigger();
    EXPECT_EQ(window.windowTitle(), "Zifferblatt aus einem Foto");
    EXPECT_EQ(Button("LsqPhoto")->text(), "&Foto...");
    EXPECT_EQ(Button("PhotoCalculate")->text(), "&Berechnen");
    EXPECT_EQ(Points()->item(0, PointKindColumn)->text(), "Ecke");
    EXPECT_EQ(Points()->item(4, PointKindColumn)->text(), "S");
    EXPECT_EQ(Points()->item(5, PointKindColumn)->text(), "Linie");
    EXPECT_EQ(Points()->horizontalHeaderItem(PointXColumn)->text(), "x [Pixel]");
    EXPECT_EQ(Choice("PhotoKind")->itemText(0), "Ecke");
    EXPECT_EQ(Result()->rowCount(), 2) << "the measurement stays";
    EXPECT_EQ(Has(Text(Label("PhotoSNote")), "S wie markiert"), "");
    EXPECT_EQ(Label("PhotoFile")->text(), "dial.png  (1000 × 750 Pixel)");
    Type(0, PointKindColumn, "corner");
    EXPECT_EQ(Points()->item(0, PointKindColumn)->text(), "Ecke");
    Action("English1")->trigger();
    EXPECT_EQ(Points()->item(0, PointKindColumn)->text(), "corner");
    EXPECT_EQ(Button("PhotoApply")->text(), "&Use these lines");
}

TEST_F(PhotoWindowTest, HelpShowsThePhotoPage)
{
    Open();
    Button("PhotoHelp")->click();
    EXPECT_TRUE(messages.empty()) << LastMessage();
    EXPECT_EQ(CurrentHelpTopic(), "/en/photo.html");
}
