// The dial in the sun as the drawing window shows it: the shadow's marks on
// the sheet, in sheet millimetres, against the independent vector model of
// tests/hour_angles/face_model.h with ERFA's sun; the time written beside
// the shadow against the drawn line it lies on; the check by the clock from
// readings of a wall that stands off its drawn declination; no shadow before
// the first light; the played day and year; the shadow in the saved files
// only when asked; refused entries. Everything through the window's fields.
#include "tests/gui/hour_lines/drawing_fixture.h"

#include "gui/hour_lines/shadow_section.h"
#include "gui/hour_lines/sheet_shadow.h"
#include "gui/hour_lines/sheet_style.h"
#include "sun/date_time_text.h"
#include "tests/hour_angles/face_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace drawing_test;

constexpr double G = 100;
constexpr double Tolerance = 0.1;  // mm on the sheet
constexpr double SecondsPerDay = 86400;

struct Plane {
    const char* Name;
    int Type;  // item of the dial-type group
    double Latitude, Declination, Inclination, Longitude, ZoneMeridian;
    Point2 Foot;  // from the face's lower-left corner
};

const Plane Planes[] = {
    {"horizontal", 0, 47.25, 0, 0, -11.4, -15, {300, 120}},
    {"vertical_declining", 1, 47.25, -26, 90, -11.4, -15, {300, 380}},
    {"north_wall", 1, 48, 180, 90, -11.4, -15, {300, 100}},
    {"inclining", 2, 47.25, 15, 57.2, -11.4, -15, {300, 300}},
    {"southern_horizontal", 0, -33.9, 0, 0, -151.2, -150, {300, 330}},
    {"southern_vertical", 1, -33.9, 20, 90, -151.2, -150, {300, 380}},
};

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// "hh:mm:ss" of a moment `hours` after midnight.
QString ClockText(double hours)
{
    const int seconds = static_cast<int>(std::lround(hours * 3600));
    return QString::number(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

class ShadowWindowTest : public DrawingWindowTest {
protected:
    DialDrawingWindow& OpenPlane(const Plane& p, DrawingTime time = DrawingTime::Apparent)
    {
        const std::pair<const char*, double> fields[] = {{"EdLat", p.Latitude},     {"EdLong", p.Longitude},
                                                         {"EdZon", p.ZoneMeridian}, {"EdDekl", p.Declination},
                                                         {"EdInkl", p.Inclination}};
        for (const auto& [name, value] : fields)
            Enter(Field(name), value);
        ChooseType(p.Type);
        DialDrawingWindow& window = OpenDrawing();
        DrawingOptions options = window.Options();
        options.FaceWidth = 600;
        options.FaceHeight = 450;
        options.FootCentred = false;
        options.Foot = p.Foot;
        options.GnomonLength = G;
        options.Calendar.Time = time;
        options.Calendar.Year = 2026;
        window.SetOptions(options);
        CheckBox("DrawShadowOn")->setChecked(true);
        plane_ = p;
        face_ = face_model::FaceOf(window.Drawing().Dial, G);
        return window;
    }

    void Type(const char* name, const QString& text)
    {
        Field(name)->setText(text);
        emit Field(name)->editingFinished();
    }

    void Zone(const QString& text)
    {
        Choice("DrawShadowZone")->setEditText(text);
        emit Choice("DrawShadowZone")->lineEdit()->editingFinished();
    }

    // Date, clock time and a fixed offset typed; the moment as UTC Julian date.
    double Moment(int month, int day, double clockHours, double offset)
    {
        Zone(QString::number(offset));
        Type("DrawShadowDate", QStringLiteral("2026-%1-%2").arg(TwoDigits(month), TwoDigits(day)));
        Type("DrawShadowTime", ClockText(clockHours));
        const double seconds = std::lround(clockHours * 3600);
        return *UtcJulianDate({2026, month, day}, {0, 0, 0}) + (seconds / 3600 - offset) / 24;
    }

    sky::Vec Sun(double utc) const { return face_model::SunAt(utc, plane_.Latitude, plane_.Longitude); }

    // A sheet point back on the face, mm from the foot, Y up.
    Point2 OnFace(QPointF p, const DialSheet& sheet) const
    {
        return {p.x() - sheet.Foot.x(), sheet.Foot.y() - p.y()};
    }

    static std::vector<const SheetStroke*> StrokesOf(const SheetShadow& shadow, SheetPen pen)
    {
        std::vector<const SheetStroke*> found;
        for (const SheetStroke& s : shadow.Strokes)
            if (s.Pen == pen)
                found.push_back(&s);
        return found;
    }

    // The centre of the nodus's ring: the mean of its points without the closing one.
    static std::optional<QPointF> RingCentre(const SheetShadow& shadow)
    {
        for (const SheetStroke* s : StrokesOf(shadow, SheetPen::Nodus))
            if (s->Points.size() > 10) {
                QPointF sum;
                for (std::size_t i = 0; i + 1 < s->Points.size(); ++i)
                    sum += s->Points[i];
                return sum / static_cast<double>(s->Points.size() - 1);
            }
        return std::nullopt;
    }

    static QStringList Texts(const SheetShadow& shadow)
    {
        QStringList texts;
        for (const SheetText& t : shadow.Texts)
            texts << t.Text;
        return texts;
    }

    Plane plane_{};
    face_model::Face face_{};
};

bool Inside(Point2 p, const FaceRect& r, double margin)
{
    return p.X > r.Left + margin && p.X < r.Right - margin && p.Y > r.Bottom + margin && p.Y < r.Top - margin;
}

// The nodus's ring and the style's shadow as drawn, at moments over the
// year, on several planes in both hemispheres, where the model puts them.
TEST_F(ShadowWindowTest, DrawnNodusAndStyleShadowLieWhereTheModelCastsThem)
{
    const int dates[][2] = {{1, 15}, {3, 20}, {5, 3}, {6, 21}, {8, 10}, {10, 25}, {12, 21}};
    int allNodi = 0;
    for (const Plane& p : Planes) {
        SCOPED_TRACE(p.Name);
        DialDrawingWindow& window = OpenPlane(p);
        const double offset = std::round(-p.Longitude / 15);
        int nodiSeen = 0, shadowsSeen = 0;
        for (const auto& date : dates)
            for (double clock = 5.5; clock < 20; clock += 1.75) {
                SCOPED_TRACE(QStringLiteral("%1-%2 %3").arg(date[0]).arg(date[1]).arg(clock).toStdString());
                const double utc = Moment(date[0], date[1], clock, offset);
                const SheetShadow& shadow = window.ShadowOnSheet();
                const DialSheet& sheet = window.Sheet();
                const sky::Vec sun = Sun(utc);
                if (!face_model::Lit(face_, sun)) {
                    EXPECT_FALSE(shadow.Lit);
                    EXPECT_TRUE(StrokesOf(shadow, SheetPen::Shadow).empty());
                    EXPECT_FALSE(RingCentre(shadow));
                    continue;
                }
                ASSERT_TRUE(shadow.Lit);
                const Point2 nodus = face_model::Nodus(face_, sun);
                if (Inside(nodus, window.Drawing().Face, 0.5)) {
                    const std::optional<QPointF> ring = RingCentre(shadow);
                    ASSERT_TRUE(ring);
                    EXPECT_LT(face_model::Distance(OnFace(*ring, sheet), nodus), Tolerance);
                    ++nodiSeen;
                } else if (!Inside(nodus, window.Drawing().Face, -0.5)) {
                    EXPECT_FALSE(RingCentre(shadow));
                }
                const face_model::ShadowLine line = face_model::StyleShadow(face_, sun);
                for (const SheetStroke* stroke : StrokesOf(shadow, SheetPen::Shadow)) {
                    ASSERT_EQ(stroke->Points.size(), 2u);
                    const Point2 from = OnFace(stroke->Points[0], sheet), to = OnFace(stroke->Points[1], sheet);
                    EXPECT_LT(face_model::DistanceToLine(from, line), Tolerance);
                    EXPECT_LT(face_model::DistanceToLine(to, line), Tolerance);
                    // Away from S, on the side the shadow falls.
                    const Point2 way = face_model::Minus(to, from);
                    EXPECT_GT(way.X * line.Direction.X + way.Y * line.Direction.Y, 0);
                    ++shadowsSeen;
                }
            }
        EXPECT_GE(nodiSeen, 2);
        EXPECT_GE(shadowsSeen, 4);
        allNodi += nodiSeen;
    }
    EXPECT_GT(allNodi, 60);
}

// The moment, found by the model, at which the style's shadow runs along a
// drawn line: the time beside it is that line's.
TEST_F(ShadowWindowTest, TimeBesideTheShadowIsThatOfTheApparentLineItLiesOn)
{
    for (const Plane& p : {Planes[0], Planes[1], Planes[5]}) {
        SCOPED_TRACE(p.Name);
        DialDrawingWindow& window = OpenPlane(p);
        const double offset = std::round(-p.Longitude / 15);
        int checked = 0;
        for (const DrawnHourLine& drawn : window.Drawing().HourLines) {
            if (drawn.Minute != 0 || drawn.Hour % 2 != 0)
                continue;
            SCOPED_TRACE(drawn.Label);
            const Point2 along = face_model::Minus(drawn.To, drawn.From);
            const int month = p.Latitude < 0 ? 12 : 5;
            const double midnight = *UtcJulianDate({2026, month, 3}, {0, 0, 0}) - offset / 24;
            // The shadow's direction turns through the line's once in the day.
            const auto across = [&](double hours) {
                const sky::Vec sun = Sun(midnight + hours / 24);
                if (!face_model::Lit(face_, sun))
                    return std::nan("");
                const face_model::ShadowLine line = face_model::StyleShadow(face_, sun);
                if (line.Direction.X * along.X + line.Direction.Y * along.Y <= 0)
                    return std::nan("");
                return face_model::Cross2(line.Direction, along);
            };
            std::optional<double> found;
            for (double h = 0; h < 24 && !found; h += 1.0 / 60) {
                const double a = across(h), b = across(h + 1.0 / 60);
                if (std::isfinite(a) && std::isfinite(b) && (a < 0) != (b < 0)) {
                    double lo = h, hi = h + 1.0 / 60;
                    for (int i = 0; i < 40; ++i)
                        (((across((lo + hi) / 2) < 0) == (a < 0)) ? lo : hi) = (lo + hi) / 2;
                    found = (lo + hi) / 2;
                }
            }
            if (!found)
                continue;
            Moment(month, 3, *found, offset);
            const SheetShadow& shadow = window.ShadowOnSheet();
            ASSERT_TRUE(shadow.Lit);
            EXPECT_TRUE(Texts(shadow).contains(QString::fromStdString(drawn.Label) + " apparent time"))
                << Texts(shadow).join(" | ").toStdString();
            const int minutes = static_cast<int>(std::lround(*found * 60));
            EXPECT_TRUE(Texts(shadow).contains(QStringLiteral("clock %1:%2").arg(minutes / 60).arg(TwoDigits(minutes % 60))));
            // The drawn shadow lies along the drawn line.
            for (const SheetStroke* stroke : StrokesOf(shadow, SheetPen::Shadow)) {
                const face_model::ShadowLine drawnLine{drawn.From, {along.X / std::hypot(along.X, along.Y),
                                                                    along.Y / std::hypot(along.X, along.Y)}};
                EXPECT_LT(face_model::DistanceToLine(OnFace(stroke->Points[1], window.Sheet()), drawnLine), Tolerance);
            }
            ++checked;
        }
        EXPECT_GE(checked, 3);
    }
}

// In mean and zone time the nodus crosses the figure-eight of hour h at h
// o'clock of that time: found by the model on the drawn curve, the time
// beside it reads h:00.
TEST_F(ShadowWindowTest, TimeBesideTheNodusIsThatOfTheFigureEightItLiesOn)
{
    struct Case {
        DrawingTime Time;
        const char* Mode;
    };
    for (const Case c : {Case{DrawingTime::LocalMean, "mean time"}, Case{DrawingTime::Zone, "zone time"}}) {
        SCOPED_TRACE(c.Mode);
        DialDrawingWindow& window = OpenPlane(Planes[1], c.Time);
        const double offset = 2;
        int checked = 0;
        for (const DrawnAnalemma& eight : window.Drawing().Analemmas) {
            // 3 May lies on the half from December to June; the other half
            // passes the same declination in August, at another time.
            const std::vector<Polyline>& pieces = eight.DecemberToJune;
            const auto distance = [&](Point2 p) {
                double best = 1e9;
                for (const Polyline& piece : pieces)
                    for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
                        const Point2 a = piece[i], b = piece[i + 1];
                        const Point2 ab = face_model::Minus(b, a), ap = face_model::Minus(p, a);
                        const double t = std::clamp((ap.X * ab.X + ap.Y * ab.Y) / (ab.X * ab.X + ab.Y * ab.Y), 0.0, 1.0);
                        best = std::min(best, std::hypot(ap.X - t * ab.X, ap.Y - t * ab.Y));
                    }
                return best;
            };
            // The moment of the day whose model nodus comes nearest to the curve.
            const double midnight = *UtcJulianDate({2026, 5, 3}, {0, 0, 0}) - offset / 24;
            double bestHours = -1, bestDistance = 1e9;
            for (double h = 0; h < 24; h += 10.0 / 3600) {
                const sky::Vec sun = Sun(midnight + h / 24);
                if (!face_model::Lit(face_, sun))
                    continue;
                const Point2 n = face_model::Nodus(face_, sun);
                if (!Inside(n, window.Drawing().Face, 1))
                    continue;
                const double d = distance(n);
                if (d < bestDistance) {
                    bestDistance = d;
                    bestHours = h;
                }
            }
            if (bestDistance > 0.5)
                continue;
            SCOPED_TRACE(eight.Hour);
            Moment(5, 3, bestHours, offset);
            const SheetShadow& shadow = window.ShadowOnSheet();
            ASSERT_TRUE(shadow.NodusShown);
            EXPECT_LT(distance(OnFace(*RingCentre(shadow), window.Sheet())), Tolerance);
            EXPECT_TRUE(Texts(shadow).contains(QStringLiteral("%1:00 %2").arg(eight.Hour).arg(c.Mode)))
                << Texts(shadow).join(" | ").toStdString();
            ++checked;
        }
        EXPECT_GE(checked, 4);
    }
}

// A wall that stands 2 degrees off the declination it was drawn for: the
// moments at which the style's shadow lies on the drawn lines, by the model
// of a style through the drawn S pointing at the pole, typed as clock
// readings, give the 2 degrees back.
TEST_F(ShadowWindowTest, ReadingsOfAWallTwoDegreesOffGiveTheTwoDegreesBack)
{
    const Plane drawnPlane = Planes[1];
    DialDrawingWindow& window = OpenPlane(drawnPlane);
    const face_model::Face truth = face_model::FaceOf(drawnPlane.Declination + 2, 90, drawnPlane.Latitude, G);
    const double pn = sky::Dot(truth.Pole, truth.Normal);
    Zone("Europe/Berlin");
    const struct {
        int Month, Day, Hour;
    } readings[] = {{5, 3, 8}, {5, 3, 11}, {5, 3, 13}, {8, 20, 10}, {8, 20, 14}};
    QComboBox* lineChoice = Choice("DrawCheckLine");
    int typed = 0;
    for (const auto& r : readings) {
        const auto drawn = std::find_if(window.Drawing().HourLines.begin(), window.Drawing().HourLines.end(),
                                        [&](const DrawnHourLine& l) { return l.Hour == r.Hour && l.Minute == 0; });
        ASSERT_NE(drawn, window.Drawing().HourLines.end());
        const Point2 along = face_model::Minus(drawn->To, drawn->From);
        const double offset = 2;  // Central European summer time
        const double midnight = *UtcJulianDate({2026, r.Month, r.Day}, {0, 0, 0}) - offset / 24;
        const auto across = [&](double hours) {
            const sky::Vec sun = face_model::SunAt(midnight + hours / 24, drawnPlane.Latitude, drawnPlane.Longitude);
            const sky::Vec way = (pn > 0 ? 1.0 : -1.0) * (truth.Pole - (pn / sky::Dot(sun, truth.Normal)) * sun);
            const Point2 d = truth.OnFace(way);
            return face_model::Cross2(d, along) / std::hypot(d.X, d.Y);
        };
        // Near the line's hour of apparent time, plus the clock's lead.
        double lo = r.Hour + 0.2, hi = r.Hour + 1.8;
        ASSERT_NE(across(lo) < 0, across(hi) < 0) << r.Hour;
        for (int i = 0; i < 50; ++i)
            (((across((lo + hi) / 2) < 0) == (across(lo) < 0)) ? lo : hi) = (lo + hi) / 2;
        Type("DrawShadowDate", QStringLiteral("2026-%1-%2").arg(TwoDigits(r.Month), TwoDigits(r.Day)));
        lineChoice->setCurrentIndex(lineChoice->findText(QString::fromStdString(drawn->Label)));
        Field("DrawCheckTime")->setText(ClockText(lo));
        Button("DrawCheckAdd")->click();
        ++typed;
    }
    EXPECT_TRUE(messages.empty());
    const QString result = Find<QPlainTextEdit>("DrawCheckResult")->toPlainText();
    EXPECT_EQ(result.count("min fast") + result.count("min slow"), typed) << result.toStdString();
    const QRegularExpressionMatch declination =
        QRegularExpression(R"(Wall's declination off by ([+-]?\d+\.\d+))").match(result);
    ASSERT_TRUE(declination.hasMatch()) << result.toStdString();
    EXPECT_NEAR(declination.captured(1).toDouble(), 2.0, 0.02);
    const QRegularExpressionMatch both = QRegularExpression(R"(Both: declination ([+-]?\d+\.\d+).*style ([+-]?\d+\.\d+))").match(result);
    ASSERT_TRUE(both.hasMatch()) << result.toStdString();
    EXPECT_NEAR(both.captured(1).toDouble(), 2.0, 0.05);
    EXPECT_NEAR(both.captured(2).toDouble(), 0.0, 0.05);

    Button("DrawCheckClear")->click();
    EXPECT_TRUE(Find<QPlainTextEdit>("DrawCheckResult")->toPlainText().isEmpty());
}

// The first light by the model, scanned in steps of ten seconds: before it
// no moment shows a shadow, after it one does, and the slider starts there.
TEST_F(ShadowWindowTest, NoShadowBeforeTheFirstLightOnTheFace)
{
    const struct {
        const Plane& Where;
        int Month, Day;
    } cases[] = {{Planes[2], 6, 21}, {Planes[1], 12, 21}, {Planes[0], 3, 20}, {Planes[5], 9, 1}, {Planes[3], 2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Where.Name);
        DialDrawingWindow& window = OpenPlane(c.Where);
        const double offset = std::round(-c.Where.Longitude / 15);
        const double midnight = *UtcJulianDate({2026, c.Month, c.Day}, {0, 0, 0}) - offset / 24;
        double first = -1;
        for (double h = 0; h < 24; h += 10.0 / 3600)
            if (face_model::Lit(face_, Sun(midnight + h / 24))) {
                first = h;
                break;
            }
        ASSERT_GT(first, 0);
        for (double before : {30.0 / 3600, 5.0 / 60, 1.0, first - 0.01}) {
            Moment(c.Month, c.Day, first - before, offset);
            EXPECT_FALSE(window.ShadowOnSheet().Lit) << before;
            EXPECT_TRUE(window.ShadowOnSheet().Strokes.empty()) << before;
            EXPECT_TRUE(Label("DrawShadowState")->text().contains("no shadow"));
        }
        Moment(c.Month, c.Day, first + 30.0 / 3600, offset);
        EXPECT_TRUE(window.ShadowOnSheet().Lit);
        Find<QSlider>("DrawShadowSlider")->setValue(1);
        Find<QSlider>("DrawShadowSlider")->setValue(0);
        const std::optional<ClockTime> shown = ParseClockTime(Field("DrawShadowTime")->text().toStdString());
        ASSERT_TRUE(shown);
        EXPECT_NEAR(shown->Hour + shown->Minute / 60.0 + shown->Second / 3600, first, 12.0 / 3600);
    }
}

// A north wall in December: the sun never reaches it, and the window says so.
TEST_F(ShadowWindowTest, ADayWithoutSunOnTheFaceIsSaid)
{
    DialDrawingWindow& window = OpenPlane(Planes[2]);
    Moment(12, 21, 12, 1);
    EXPECT_FALSE(window.ShadowOnSheet().Lit);
    EXPECT_TRUE(Label("DrawShadowState")->text().contains("does not reach the face on this day"));
    EXPECT_FALSE(Find<QSlider>("DrawShadowSlider")->isEnabled());
}

// The day plays from the first light to the last and stops; the year at
// the hour of zone time draws the nodus's figure-eight, the drawn one.
TEST_F(ShadowWindowTest, PlayedDayRunsThroughTheLightAndTheYearDrawsTheFigureEight)
{
    DialDrawingWindow& window = OpenPlane(Planes[1], DrawingTime::Zone);
    auto& section = *Find<ShadowSection>("DrawShadowSection");
    Moment(5, 3, 12, 1);
    section.PlayClick();
    EXPECT_TRUE(section.Playing());
    double previous = -1;
    int steps = 0;
    while (section.Playing() && steps < 1000) {
        section.PlayStep();
        const std::optional<ClockTime> t = ParseClockTime(Field("DrawShadowTime")->text().toStdString());
        ASSERT_TRUE(t);
        const double hours = t->Hour + t->Minute / 60.0 + t->Second / 3600;
        EXPECT_GE(hours, previous);
        previous = hours;
        ++steps;
    }
    EXPECT_FALSE(section.Playing());
    EXPECT_GT(steps, 200);
    EXPECT_LT(steps, 300);  // about ten seconds of 40 ms frames

    // Winter time all year round: the clock's 11:00 is the zone's.
    CheckBox("DrawShadowPlayYear")->setChecked(true);
    Moment(1, 1, 11, 1);
    section.PlayClick();
    while (section.Playing())
        section.PlayStep();
    EXPECT_EQ(Field("DrawShadowDate")->text(), "2027-01-01");
    const auto eight = std::find_if(window.Drawing().Analemmas.begin(), window.Drawing().Analemmas.end(),
                                    [](const DrawnAnalemma& a) { return a.Hour == 11; });
    ASSERT_NE(eight, window.Drawing().Analemmas.end());
    std::vector<Point2> curve;
    for (const auto* half : {&eight->DecemberToJune, &eight->JuneToDecember})
        for (const Polyline& piece : *half)
            curve.insert(curve.end(), piece.begin(), piece.end());
    int points = 0;
    for (const SheetStroke& stroke : window.ShadowOnSheet().Strokes) {
        if (stroke.Pen != SheetPen::NodusTrack)
            continue;
        for (const QPointF& p : stroke.Points) {
            const Point2 onFace = OnFace(p, window.Sheet());
            double nearest = 1e9;
            for (const Point2& q : curve)
                nearest = std::min(nearest, face_model::Distance(onFace, q));
            EXPECT_LT(nearest, 1.0);  // the curve's points lie a day apart
            ++points;
        }
    }
    EXPECT_GT(points, 300);
}

// The time beside the shadow goes into the PDF and SVG only when asked.
TEST_F(ShadowWindowTest, ShadowInTheSavedFilesOnlyWhenAsked)
{
    DialDrawingWindow& window = OpenPlane(Planes[1]);
    Moment(5, 3, 10.5, 2);
    ASSERT_TRUE(window.ShadowOnSheet().Lit);
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        CheckBox("DrawShadowPrint")->setChecked(asked);
        const QString pdf = Path(asked ? "with.pdf" : "without.pdf");
        const QString svg = Path(asked ? "with.svg" : "without.svg");
        SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString& filter) {
            return filter.contains("svg", Qt::CaseInsensitive) ? svg : pdf;
        });
        window.SavePdfClick();
        window.SaveSvgClick();
        const QString words = RunTool("pdftotext", {pdf, "-"});
        EXPECT_EQ(words.contains("clock 10:30"), asked);
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()).contains("clock 10:30"), asked);
    }
}

TEST_F(ShadowWindowTest, RefusedEntriesNameTheFieldAndKeepTheValue)
{
    OpenPlane(Planes[1]);
    Moment(5, 3, 10.5, 2);
    const struct {
        const char* Field;
        const char* Typed;
        const char* Named;
        const char* Kept;
    } cases[] = {
        {"DrawShadowDate", "2026-02-30", "Date", "2026-05-03"},
        {"DrawShadowDate", "3.5.2026", "Date", "2026-05-03"},
        {"DrawShadowTime", "25:00", "Clock time", "10:30"},
        {"DrawCheckTime", "16h24", "Clock time of the reading", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        messages.clear();
        if (std::string(c.Field) == "DrawCheckTime") {
            Field(c.Field)->setText(c.Typed);
            Button("DrawCheckAdd")->click();
        } else {
            Type(c.Field, c.Typed);
            EXPECT_EQ(Field(c.Field)->text(), c.Kept);
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text.rfind(std::string(c.Named) + ": \"" + c.Typed + "\"", 0), 0u) << messages[0].text;
    }
    messages.clear();
    Zone("Mars/Olympus");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("from -14 to 14"), std::string::npos);
    EXPECT_EQ(Choice("DrawShadowZone")->currentText(), "2");
    messages.clear();
    Zone(" 5,5 ");  // a comma is the decimal point
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(Label("DrawShadowState")->text().contains("Sun on the face"));
    EXPECT_EQ(Choice("DrawShadowZone")->currentText(), "5.5");

    Action("GErman1")->trigger();
    messages.clear();
    Type("DrawShadowTime", "9 Uhr");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.rfind("Uhrzeit: \"9 Uhr\" ist keine Uhrzeit", 0), 0u) << messages[0].text;
}

} // namespace
