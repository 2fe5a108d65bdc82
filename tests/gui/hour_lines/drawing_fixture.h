// What the tests of the drawing window share: the window of the program on
// its hour-line page with a folder for files, readers of the PDF files it
// prints (pdfinfo, pdftoppm and pdftotext of poppler-utils) and of the DXF
// files it saves (dxflib's reader).
#pragma once

#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/hour_lines/dial_sheet.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/controls.h"
#include "tests/support/window_fixture.h"
#include "text/texts.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace drawing_test {


inline constexpr double MmPerPoint = 25.4 / 72.0;

// The window of the program on its hour-line page, and a folder for files.
class DrawingWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        WindowTest::SetUp();
        ShowPage(form->TabM4);
        messages.clear();
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        SetPrinterDialogRunner(nullptr);
        SetSaveFileChooser(nullptr);
    }

    // Types a value into a field of the page and leaves it, as a user does.
    void Enter(QLineEdit* field, double value)
    {
        field->setText(QString::number(value));
        form->TabM4->EdExit4(field);
    }

    void ChooseType(int index)
    {
        Find<RadioGroup>("Rg4")->SetItemIndex(index);
        form->TabM4->Rg4Click();
    }

    DialDrawingWindow& OpenDrawing()
    {
        Button("BitBtnCalc")->click();
        Button("BitBtnDraw")->click();
        QApplication::processEvents();
        return *Find<DialDrawingWindow>("DialDrawingWindow");
    }

    // Types the day of the own date line and leaves the field.
    void EnterDay(DialDrawingWindow& window, const QString& text)
    {
        Field("DrawCustomDate")->setText(text);
        window.CustomDateExit();
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

inline QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfInfo {
    int Pages = 0;
    double Width = 0, Height = 0;  // mm, of the first page
};

inline PdfInfo ReadPdfInfo(const QString& pdf)
{
    const QString text = RunTool("pdfinfo", {pdf});
    PdfInfo info;
    const QRegularExpressionMatch pages = QRegularExpression(R"(Pages:\s+(\d+))").match(text);
    const QRegularExpressionMatch size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(text);
    if (pages.hasMatch())
        info.Pages = pages.captured(1).toInt();
    if (size.hasMatch()) {
        info.Width = size.captured(1).toDouble() * MmPerPoint;
        info.Height = size.captured(2).toDouble() * MmPerPoint;
    }
    return info;
}

// One page of a PDF at 254 dpi: a pixel is 0.1 mm.
inline QImage RenderPage(const QString& pdf, int page, const QString& stem)
{
    RunTool("pdftoppm", {"-gray", "-r", "254", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                         pdf, stem});
    QImage image(stem + ".pgm");
    EXPECT_FALSE(image.isNull()) << "no image of page " << page << " of " << pdf.toStdString();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

inline bool Dark(const QImage& image, int x, int y) { return image.constScanLine(y)[x] < 128; }

// Thick horizontal bars: runs of dark pixels at least 50 mm long that repeat
// over at least 1 mm of rows. Their lengths in mm; thin lines (the face's
// edges, 0.5 mm) and text do not count.
inline std::vector<double> ScaleBarLengths(const QImage& image)
{
    struct Run {
        int From, To;
    };
    std::vector<std::vector<Run>> rows(image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width();) {
            if (!Dark(image, x, y)) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < image.width() && Dark(image, x, y))
                ++x;
            if (x - from >= 500)
                rows[y].push_back({from, x - 1});
        }
    std::vector<double> bars;
    std::vector<bool> used(image.height());
    for (int y = 0; y < image.height(); ++y)
        for (const Run& run : rows[y]) {
            if (used[y])
                continue;
            int last = y;
            std::vector<int> lengths{run.To - run.From + 1};
            for (int next = y + 1; next < image.height(); ++next) {
                const auto same = std::find_if(rows[next].begin(), rows[next].end(), [&](const Run& r) {
                    return std::abs(r.From - run.From) <= 2 && std::abs(r.To - run.To) <= 2;
                });
                if (same == rows[next].end())
                    break;
                lengths.push_back(same->To - same->From + 1);
                last = next;
            }
            if (last - y + 1 >= 10) {
                for (int k = y; k <= last; ++k)
                    used[k] = true;
                std::sort(lengths.begin(), lengths.end());
                bars.push_back(lengths[lengths.size() / 2] / 10.0);
            }
        }
    return bars;
}

// Centres (x, 0.1 mm) of the vertical lines that run at least `minRun`
// pixels, from left to right.
inline std::vector<double> VerticalLines(const QImage& image, int minRun)
{
    std::vector<double> centres;
    int first = -1;
    for (int x = 0; x <= image.width(); ++x) {
        bool longRun = false;
        if (x < image.width()) {
            int run = 0;
            for (int y = 0; y < image.height() && !longRun; ++y) {
                run = Dark(image, x, y) ? run + 1 : 0;
                longRun = run >= minRun;
            }
        }
        if (longRun && first < 0)
            first = x;
        if (!longRun && first >= 0) {
            centres.push_back((first + x - 1) / 2.0);
            first = -1;
        }
    }
    return centres;
}

inline QStringList SheetTexts(const DialSheet& sheet)
{
    QStringList texts;
    for (const SheetText& text : sheet.Texts)
        texts << text.Text;
    return texts;
}

inline std::vector<std::string> HourLabels(const DialDrawing& drawing)
{
    std::vector<std::string> labels;
    for (const DrawnHourLine& line : drawing.HourLines)
        labels.push_back(line.Label);
    return labels;
}

struct PdfWord {
    int Page;  // 1 for the first sheet
    QRectF Box;  // mm from the sheet's top-left corner
    QString Text;
};

inline std::vector<PdfWord> ReadWords(const QString& pdf)
{
    const QString xml = RunTool("pdftotext", {"-bbox", pdf, "-"});
    std::vector<PdfWord> words;
    int page = 0;
    static const QRegularExpression wordTag(
        R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re");
    for (const QString& line : xml.split('\n')) {
        if (line.contains("<page "))
            ++page;
        else if (const auto w = wordTag.match(line); w.hasMatch())
            words.push_back({page,
                             QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()) * MmPerPoint,
                                    QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()) * MmPerPoint),
                             w.captured(5)
                                 .replace("&#39;", "'")
                                 .replace("&apos;", "'")
                                 .replace("&quot;", "\"")
                                 .replace("&lt;", "<")
                                 .replace("&gt;", ">")
                                 .replace("&amp;", "&")});
    }
    return words;
}

// What dxflib's reader finds in a file.
class DxfContents : public DL_CreationAdapter {
public:
    struct Polyline {
        std::string Layer;
        bool Closed;
        int LineWeight;
        std::vector<QPointF> Points;
    };
    struct Text {
        std::string Layer, Style, Content;
        QPointF At;
        double Height;
    };

    void setVariableInt(const std::string& key, int value, int) override { Ints[key] = value; }
    void setVariableVector(const std::string& key, double x, double y, double, int) override { Points[key] = {x, y}; }
    void addLayer(const DL_LayerData& data) override { Layers.push_back(data.name); }
    void addPolyline(const DL_PolylineData& data) override
    {
        Polylines.push_back({getAttributes().getLayer(), (data.flags & 1) != 0, getAttributes().getWidth(), {}});
    }
    void addVertex(const DL_VertexData& data) override { Polylines.back().Points.emplace_back(data.x, data.y); }
    void addText(const DL_TextData& data) override
    {
        Texts.push_back({getAttributes().getLayer(), data.style, data.text, QPointF(data.ipx, data.ipy), data.height});
    }

    std::map<std::string, int> Ints;
    std::map<std::string, QPointF> Points;  // the header's points, such as $EXTMIN
    std::vector<std::string> Layers;
    std::vector<Polyline> Polylines;
    std::vector<Text> Texts;
};

inline DxfContents ReadDxf(const QString& fileName)
{
    DxfContents contents;
    DL_Dxf dxf;
    EXPECT_TRUE(dxf.in(fileName.toStdString(), &contents)) << fileName.toStdString();
    return contents;
}

} // namespace drawing_test
