// The sun on the face through the year: a chart with the days of the year
// across and the dial's time up, shaded where the sun reaches the face and
// darker where the nodus's shadow falls on it, with the times of the drawn
// hour lines and the days of the drawn date lines; printed on one landscape
// sheet and saved as PDF or SVG like the drawing.
#pragma once

#include "gui/hour_lines/dial_sheet.h"
#include "hour_angles/sun_chart.h"

#include <QRectF>
#include <QWidget>

class DialView;
class QPushButton;

// The chart laid out on a sheet in millimetres (dial_sheet.h): a day is a
// column ChartDayWidth wide, day 1 at Plot's left edge; the hours run up
// from FirstHour at Plot's bottom to LastHour at its top.
struct SunChartSheet {
    DialSheet Sheet;
    QRectF Plot;
    double FirstHour = 0, LastHour = 24;
    int DayCount = 365;
};

// The chart in the current language; `drawing` names the dial and its place.
SunChartSheet LayOutSunChart(const SunChart& chart, const DialDrawing& drawing);

class SunChartWindow : public QWidget {
public:
    explicit SunChartWindow(QWidget* parent);

    // The chart of this drawing from now on, in the current language.
    void SetDrawing(const DialDrawing& drawing);
    const SunChartSheet& Chart() const { return chart_; }

    // The printer dialog, then the chart on one sheet laid across.
    void PrintClick();
    void SavePdfClick();
    void SaveSvgClick();

private:
    void SetTexts();

    DialDrawing drawing_{};
    SunChartSheet chart_;
    DialView* View = nullptr;
    QPushButton *PrintButton = nullptr, *PdfButton = nullptr, *SvgButton = nullptr;
};
