/*
 * Turns a year's sun data for one dial into a printable sheet, and runs the window that shows,
 * prints and saves it. LayOutSunChart does the geometry: it first fixes the plot rectangle and the
 * span of hours, because the conversions from day to x and from hour to y depend on both, then
 * adds strokes and texts to one sheet in millimetres. The window keeps that sheet as a member, and
 * its view, the printer and both file formats all draw from it. SetDrawing must therefore run
 * before there is a chart to show or save, and again when the drawing or the language changes.
 */
#include "gui/hour_lines/sun_chart_window.h"

#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/hour_lines/sheet_style.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/controls.h"
#include "gui/shared/file_choosers.h"
#include "gui/shared/messages.h"
#include "gui/shared/window_fit.h"
#include "help/help_contexts.h"
#include "text/drawing_calendar_texts.h"
#include "text/shadow_texts.h"
#include "text/texts.h"

#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString Tr(int row) { return QString::fromStdString(TextOf(ShadowTexts, row)); }
// QString::number ignores the locale, so the decimals have a point in German too.
QString Fixed2(double value) { return QString::number(value, 'f', 2); }

// The sheet fits the printable area of A4 laid across.
constexpr double SheetWidth = 267, SheetHeight = 180;
// The 30 mm above the plot hold the headings and two rows of date labels; the 40 mm below it hold
// the month axis and the rows of the key.
constexpr double PlotLeft = 17, PlotTop = 30, PlotBottom = 140;
constexpr double TitleHeight = 4.5, TextHeight = 2.6, SmallHeight = 2.1;

// Built for a single use: Build appends to out_, so a second call would draw everything twice. It
// keeps only references, so the chart and the drawing must outlive it.
class ChartLayout {
public:
    ChartLayout(const SunChart& chart, const DialDrawing& drawing) : chart_(chart), drawing_(drawing) {}

    SunChartSheet Build()
    {
        out_.DayCount = static_cast<int>(chart_.Days.size());
        out_.Plot = QRectF(PlotLeft, PlotTop, out_.DayCount * ChartDayWidth, PlotBottom - PlotTop);
        // Must come before anything that calls Y, which divides by the span of hours set here.
        HoursShown();
        DialSheet& s = out_.Sheet;
        s.Size = QSizeF(SheetWidth, SheetHeight);
        s.Face = out_.Plot;
        s.Drawn = out_.Plot;
        s.Title = Tr(ShChartSheetTitle).arg(QString::number(chart_.Year),
                                            QString::fromStdString(GeneralText(6 + DialTypeIndex(drawing_.Dial.Type))));
        // The shading goes into the stroke list first, so that a painter working through the list
        // in order puts the axes and lines over it.
        Light();
        HourAxis();
        HourLines();
        DateLines();
        MonthAxis();
        const QRectF& p = out_.Plot;
        s.Strokes.push_back({SheetPen::Face, {p.topLeft(), p.topRight(), p.bottomRight(), p.bottomLeft(), p.topLeft()}});
        Headings();
        return out_;
    }

private:
    // From the earliest light of the year to the latest, in whole hours.
    void HoursShown()
    {
        // Starting with the limits crossed lets the first span replace both. If no day has sun
        // they stay crossed, and the chart shows the full 0 to 24 hours.
        double first = 24, last = 0;
        for (const SunChartDay& day : chart_.Days)
            for (const DialTimeSpan& span : day.SunOnFace) {
                first = std::min(first, span.From);
                last = std::max(last, span.To);
            }
        if (last <= first) {
            first = 0;
            last = 24;
        }
        out_.FirstHour = std::floor(first);
        // Rounding outwards keeps all the light inside the plot: sun from 3.8 to 20.2 gives 3 to
        // 21. At least two hours are kept, so Y never divides by zero.
        out_.LastHour = std::max(std::ceil(last), out_.FirstHour + 2);
    }

    // Days count from 1, so day 1.0 is the plot's left edge and day 1.5 the middle of the first
    // column.
    double X(double dayWithFraction) const { return out_.Plot.left() + (dayWithFraction - 1) * ChartDayWidth; }
    double Y(double hours) const
    {
        const QRectF& p = out_.Plot;
        // Sheet y grows downwards, so later hours get smaller values. With 3 to 21 shown over the
        // 110 mm of the plot, hour 12 lies at 140 - 9 * 110 / 18 = 85.
        return p.bottom() - (hours - out_.FirstHour) * p.height() / (out_.LastHour - out_.FirstHour);
    }

    void Text(QPointF topLeft, double height, const QString& text, SheetPen pen = SheetPen::Legend, bool bold = false)
    {
        out_.Sheet.Texts.push_back({topLeft, height, bold, text, pen});
    }
    // Measures plain text, not bold, so use it only to place texts that are written plain.
    double Width(const QString& text, double height) const { return SheetTextWidth(text, height, false); }

    void Light()
    {
        for (const SunChartDay& day : chart_.Days) {
            // Half a day on, so that the stroke stands in the middle of the day's column and not
            // on its left edge.
            const double x = X(day.DayOfYear + 0.5);
            for (const DialTimeSpan& span : day.SunOnFace)
                out_.Sheet.Strokes.push_back({SheetPen::ChartSun, {QPointF(x, Y(span.From)), QPointF(x, Y(span.To))}});
            // Added after the same day's sun strokes and at the same x, since these spans are
            // meant to show on top of them.
            for (const DialTimeSpan& span : day.NodusOnFace)
                out_.Sheet.Strokes.push_back(
                    {SheetPen::ChartNodus, {QPointF(x, Y(span.From)), QPointF(x, Y(span.To))}});
        }
    }

    void HourAxis()
    {
        const QRectF& p = out_.Plot;
        // Both ends are whole numbers after HoursShown, so the casts lose nothing and the top and
        // bottom edges each get a tick.
        for (int h = static_cast<int>(out_.FirstHour); h <= static_cast<int>(out_.LastHour); ++h) {
            const double y = Y(h);
            out_.Sheet.Strokes.push_back({SheetPen::Tick, {QPointF(p.left() - 1.5, y), QPointF(p.left(), y)}});
            const QString label = QString::number(h) + ":00";
            // Right-aligned: the label ends 2.2 mm left of the plot, 0.7 mm beyond the end of the
            // tick, and is centred on it in height.
            Text(QPointF(p.left() - 2.2 - Width(label, TextHeight), y - TextHeight / 2), TextHeight, label);
        }
        const QString caption = Tr(ShChartHoursAxis);
        Text(QPointF(p.left() - Width(caption, TextHeight) / 2, p.top() - 2.5 * TextHeight), TextHeight, caption);
    }

    void HourLines()
    {
        const QRectF& p = out_.Plot;
        // Far below any sheet, so the first line shown gets its label.
        double lastLabel = 1e9;
        for (const SunChartHourLine& line : chart_.HourLines) {
            // Lines outside the hours of light have no place in the plot; Y would put them above
            // or below its frame.
            if (line.Hours < out_.FirstHour || line.Hours > out_.LastHour)
                continue;
            const double y = Y(line.Hours);
            out_.Sheet.Strokes.push_back(
                {line.Noon ? SheetPen::Noon : SheetPen::PartHour, {QPointF(p.left(), y), QPointF(p.right(), y)}});
            // Labels from the bottom up, none crowding the one below.
            if (lastLabel - y < SmallHeight * 1.15 && !line.Noon)
                continue;
            lastLabel = y;
            // The minutes are padded to two digits and the hour is not, as in 9:05.
            const QString label = QString::number(line.Hour) + ":" + QStringLiteral("%1").arg(line.Minute, 2, 10, QLatin1Char('0'));
            Text(QPointF(p.right() + 1, y - SmallHeight / 2), SmallHeight, label,
                 line.Noon ? SheetPen::Noon : SheetPen::Legend);
        }
    }

    static SheetPen PenOf(SunChartDateKind kind)
    {
        switch (kind) {
        case SunChartDateKind::JuneSolstice:
        case SunChartDateKind::Equinox:
        case SunChartDateKind::DecemberSolstice: return SheetPen::DateLine;
        case SunChartDateKind::SignEntry: return SheetPen::ZodiacLine;
        case SunChartDateKind::MonthStart: return SheetPen::MonthLine;
        case SunChartDateKind::Custom: return SheetPen::CustomDateLine;
        }
        // The switch has no default, so a compiler can warn about a new kind without a pen; this
        // return serves values outside the enumeration.
        return SheetPen::DateLine;
    }

    QString DayLabel(double day) const
    {
        // A moment within a day belongs to that day: 172.6 gives day 172, which is index 171. The
        // clamp keeps moments just outside the year on its first or last day. The chart needs at
        // least one day here.
        const int index = std::clamp(static_cast<int>(std::floor(day)), 1, out_.DayCount) - 1;
        const SunChartDay& d = chart_.Days[index];
        return QString::fromStdString(DateLabel(d.Month, d.Day));
    }

    void DateLines()
    {
        const QRectF& p = out_.Plot;
        // Labels above the plot in two rows, so that neighbours do not meet.
        std::vector<std::pair<double, QString>> labels;
        for (const SunChartDateLine& line : chart_.DateLines)
            for (double day : line.Days) {
                const double x = X(day);
                out_.Sheet.Strokes.push_back({PenOf(line.Kind), {QPointF(x, p.top()), QPointF(x, p.bottom())}});
                labels.emplace_back(x, DayLabel(day));
            }
        // The lines come grouped by kind, not by date. The row choice below remembers just the end
        // of the last label in each row, so it has to go from left to right.
        std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        double rowEnd[2] = {-1e9, -1e9};
        for (const auto& [x, text] : labels) {
            const double w = Width(text, SmallHeight);
            // Row 0, next to the plot, is taken if the label starts more than 0.8 mm after the
            // last one there; otherwise the label goes to row 1, 2.7 mm higher.
            const int row = x - w / 2 > rowEnd[0] + 0.8 ? 0 : 1;
            rowEnd[row] = x + w / 2;
            Text(QPointF(x - w / 2, p.top() - (row + 1) * (SmallHeight + 0.6)), SmallHeight, text);
        }
    }

    void MonthAxis()
    {
        const QRectF& p = out_.Plot;
        // Zero means that no month has begun yet, so the first day draws a tick but no name.
        int previous = 0;
        double monthStart = 1;
        // Centres the name between the month's first day and the next month's: January runs from 1
        // to 32, so its middle is 16.5.
        const auto label = [&](int month, double from, double to) {
            const QString name = QString::fromStdString(ShortMonthName(month));
            Text(QPointF(X((from + to) / 2) - Width(name, TextHeight) / 2, p.bottom() + 2), TextHeight, name);
        };
        for (const SunChartDay& d : chart_.Days) {
            if (d.Month != previous) {
                const double x = X(d.DayOfYear);
                out_.Sheet.Strokes.push_back({SheetPen::Tick, {QPointF(x, p.bottom()), QPointF(x, p.bottom() + 1.5)}});
                if (previous != 0)
                    label(previous, monthStart, d.DayOfYear);
                previous = d.Month;
                monthStart = d.DayOfYear;
            }
        }
        // No later month closes the last one, so it is labelled here, up to the day after the
        // year's end.
        if (previous != 0)
            label(previous, monthStart, out_.DayCount + 1);
        const QString caption = Tr(ShChartDaysAxis);
        Text(QPointF(p.center().x() - Width(caption, TextHeight) / 2, p.bottom() + 3 + TextHeight), TextHeight, caption);
    }

    void Headings()
    {
        DialSheet& s = out_.Sheet;
        Text(QPointF(PlotLeft, 6), TitleHeight, s.Title, SheetPen::Legend, true);
        const DialParameters& d = drawing_.Dial;
        const FacePose pose = FacePoseOf(d);
        Text(QPointF(PlotLeft, 6 + TitleHeight * 1.4), TextHeight,
             Tr(ShChartPlace).arg(Fixed2(d.Latitude), Fixed2(d.Longitude), Fixed2(pose.Declination),
                                  Fixed2(pose.Inclination)));
        const int mode = chart_.Time == DrawingTime::Apparent    ? ShChartTimeApparent
                         : chart_.Time == DrawingTime::LocalMean ? ShChartTimeMean
                                                                 : ShChartTimeZone;
        std::vector<int> rows = {mode, ShChartKeySun, ShChartKeyNodus, ShChartKeyHourLines, ShChartKeyDateLines};
        // Without sun on any day the plot would be blank, so a bold row at the head of the key
        // says why.
        bool anySun = false;
        for (const SunChartDay& day : chart_.Days)
            anySun = anySun || !day.SunOnFace.empty();
        if (!anySun)
            rows.insert(rows.begin(), ShChartNoSun);
        // The rows start at 151.8 mm and are 3.64 mm apart; even six of them end at about 172.6,
        // within the sheet's 180.
        double y = PlotBottom + 4 + 3 * TextHeight;
        for (int row : rows) {
            Text(QPointF(PlotLeft, y), TextHeight, Tr(row), SheetPen::Legend, row == ShChartNoSun);
            // The same rows also go into the sheet's own legend list, in the same order and with
            // the same emphasis.
            s.Legend.push_back({Tr(row), row == ShChartNoSun});
            y += TextHeight * 1.4;
        }
    }

    const SunChart& chart_;
    const DialDrawing& drawing_;
    SunChartSheet out_;
};

} // namespace

SunChartSheet LayOutSunChart(const SunChart& chart, const DialDrawing& drawing)
{
    return ChartLayout(chart, drawing).Build();
}

// Builds the window without captions or a chart; SetDrawing supplies both.
SunChartWindow::SunChartWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("SunChartWindow");
    // Closing the chart must not count towards Qt's quitting when the last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    View = new DialView(this);
    View->setObjectName("SunChartView");
    layout->addWidget(View, 1);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    PrintButton = MakeButton(this, "SunChartPrint", 0, QStyle::SP_FileDialogDetailedView);
    PdfButton = MakeButton(this, "SunChartSavePdf", 0, QStyle::SP_DialogSaveButton);
    SvgButton = MakeButton(this, "SunChartSaveSvg", 0, QStyle::SP_DialogSaveButton);
    for (QPushButton* b : {PrintButton, PdfButton, SvgButton})
        buttons->addWidget(b);
    buttons->addStretch();
    connect(PrintButton, &QPushButton::clicked, this, [this] { Guarded([this] { PrintClick(); }); });
    connect(PdfButton, &QPushButton::clicked, this, [this] { Guarded([this] { SavePdfClick(); }); });
    connect(SvgButton, &QPushButton::clicked, this, [this] { Guarded([this] { SaveSvgClick(); }); });
    setProperty("HelpContext", IDH_SUN_SHADOW);
    FitToScreen(this, QSize(940, 680));
    CloseOnEscape(this);
}

void SunChartWindow::SetDrawing(const DialDrawing& drawing)
{
    drawing_ = drawing;
    // The chart data is a temporary that lives until the layout is done; the sheet keeps nothing
    // that refers to it.
    chart_ = LayOutSunChart(BuildSunChart(drawing_), drawing_);
    // The view gets a pointer into this window's own chart_, which is overwritten in place, so the
    // address stays the same from one drawing to the next.
    View->SetSheet(&chart_.Sheet);
    SetTexts();
}

void SunChartWindow::SetTexts()
{
    setWindowTitle(Tr(ShChartTitle).arg(QString::fromStdString(GeneralText(6 + DialTypeIndex(drawing_.Dial.Type)))));
    PrintButton->setText(Tr(ShChartPrint));
    PdfButton->setText(Tr(ShChartPdf));
    SvgButton->setText(Tr(ShChartSvg));
}

void SunChartWindow::PrintClick()
{
    if (!RunPrinterDialog(this))
        return;
    QPrinter& printer = CurrentPrinter();
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    // Set before the job starts, because Qt does not change the page layout of a printer that is
    // already printing.
    printer.setPageOrientation(QPageLayout::Landscape);
    QtPrintCanvas canvas;
    if (StartPrintJob(printer, canvas)) {
        // The canvas counts in tenths of a millimetre, hence the factor 10. A page 2770 wide
        // leaves 50 on each side of the 2670 sheet; on a smaller page the sheet starts at the
        // edge.
        const double left = std::max(0.0, (canvas.PageWidth() - SheetWidth * 10) / 2);
        const double top = std::max(0.0, (canvas.PageHeight() - SheetHeight * 10) / 2);
        DrawSheetOnCanvas(canvas, chart_.Sheet, left, top);
        canvas.EndJob();
    }
    // The printer is shared with the program's other printing, so it gets its former orientation
    // back, even if the job did not start.
    printer.setPageOrientation(before);
}

void SunChartWindow::SavePdfClick()
{
    // The button's caption serves as the dialog's title too, without the ampersand that marks its
    // shortcut letter. An empty name ends the command without a message.
    const QString name = ChooseSaveFile(this, Tr(ShChartPdf).remove(QLatin1Char('&')), QString::fromStdString(DrawingText(DrawPdfFilter)),
                                        QStringLiteral("pdf"));
    if (!name.isEmpty() && !SaveSheetPdf(chart_.Sheet, name))
        ShowMessage(QString::fromStdString(DrawingText(DrawSaveFailed)).arg(name).toStdString(), BoxCaption(BoxError),
                    MsgIcon::Error);
}

void SunChartWindow::SaveSvgClick()
{
    const QString name = ChooseSaveFile(this, Tr(ShChartSvg).remove(QLatin1Char('&')), QString::fromStdString(DrawingText(DrawSvgFilter)),
                                        QStringLiteral("svg"));
    if (!name.isEmpty() && !SaveSheetSvg(chart_.Sheet, name))
        ShowMessage(QString::fromStdString(DrawingText(DrawSaveFailed)).arg(name).toStdString(), BoxCaption(BoxError),
                    MsgIcon::Error);
}
