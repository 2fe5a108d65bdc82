// The picture of the page "Reconstruction from Many Hour Lines": the
// measured lines drawn from their common point S over the lines of the
// fitted dial at the same times, each labelled with its time, so that a line
// that does not fit stands out.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

struct PlotLine {
    double T;          // decimal hours
    double Measured;   // degrees from the downward vertical, ccw positive
    double Fitted;     // the fitted dial's line at the same time
    bool Used;
    bool DoesNotFit;
};

class LinesPlot : public QWidget {
public:
    explicit LinesPlot(QWidget* parent = nullptr);

    void SetLines(std::vector<PlotLine> lines);
    void Clear();
    // Shown while there are no lines.
    void SetEmptyText(const QString& text);
    const std::vector<PlotLine>& Lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PlotLine> lines_;
    QString emptyText_;
};
