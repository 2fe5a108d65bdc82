// Pictures of the window "Dial from a photo" as a user sees it, in both
// languages: a photo of a known dial (painted from the shadow model through
// a perspective camera), its points marked by a hand off by up to a pixel,
// one line given the wrong hour, after Calculate and Use these lines; the
// many-line page with the fit; the whole screen. Prints the measured lines
// and the fit. Run under a display or xvfb-run:
//   photo_shots <folder>
#include "gui/photo/photo_view.h"
#include "gui/photo/photo_window.h"
#include "gui/shared/file_choosers.h"
#include "gui/shared/messages.h"
#include "synthetic_photo.h"
#include "tests/support/window_parts.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSettings>

#include <cstdio>

namespace {

// Pending layout and repaint events run first, so the picture shows the current state.
// QWidget::grab renders the widget itself, so it does not matter whether another window covers it.
void Save(QWidget& window, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + ".png");
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// Takes the screen as it is, with overlapping windows and frames. What should be seen must lie on
// top, so main raises the photo window before calling this.
void SaveScreen(const QString& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + ".png");
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s\n", qPrintable(path));
}

void Type(QTableWidget& table, int column, const QString& text)
{
    // Writes to whichever row is last at that moment. Once a text has gone in, the table may have
    // grown, and a second call would land in the next row.
    table.item(table.rowCount() - 1, column)->setText(text);
}

void TypePoint(QTableWidget& table, const char* kind, double hour, PhotoPoint p, int& rowsTyped)
{
    // The row number is taken before the kind is typed, because that may append a new row; the
    // other cells must go into the same one. Hour 0 stands for a point without an hour, as for the
    // corners and S, and leaves that cell alone.
    const int row = table.rowCount() - 1;
    Type(table, PointKindColumn, kind);
    if (hour > 0)
        table.item(row, PointHourColumn)->setText(QString::number(hour));
    table.item(row, PointXColumn)->setText(QString::number(p.X, 'f', 1));
    table.item(row, PointYColumn)->setText(QString::number(p.Y, 'f', 1));
    ++rowsTyped;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    // Set before the form is built, since QSettings uses the path for objects created later. Where
    // Qt's native format is a file, this keeps the run apart from the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    // Messages and questions go to the console, as a modal box would stop a run nobody attends.
    // Each question is answered with yes.
    SetMessageDisplay([](const std::string& text, const std::string&, MsgIcon) {
        std::printf("message: %s\n", text.c_str());
    });
    SetQuestionDisplay([](const Question& question) {
        std::printf("question: %s\n", question.Text.c_str());
        return true;
    });

    // The dial of the help's worked example.
    const Dial truth{47.99, -12.5, 7.15};
    const std::vector<double> hours{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    // Lines[i] of the result holds the marked points of hours[i]; the typing loop below relies on
    // this order.
    const synthetic::MarkedPhoto marked = synthetic::Photographed(truth, hours, {10, -25, 3200}, 3, 1.0, 7);
    const QString photo = QDir(folder).filePath("south wall.png");
    marked.Image.save(photo);
    // The picture is already on disk, so the click on PhotoOpen loads it without a file dialog.
    SetOpenFileChooser([photo](QWidget*, const QString&, const QString&) { return photo; });

    TForm1 form;
    form.show();
    QApplication::processEvents();
    QTabWidget* pages = Control<QTabWidget>(form, "PanB3");
    pages->setCurrentWidget(form.TabM5);
    Control<QPushButton>(form, "LsqPhoto")->click();
    PhotoWindow& window = *Control<PhotoWindow>(form, "PhotoWindow");
    window.move(40, 30);
    Save(window, folder, "photo_empty_en");
    Control<QPushButton>(window, "PhotoOpen")->click();

    const auto field = [&window](const char* name, const char* text) {
        QLineEdit* edit = Control<QLineEdit>(window, name);
        edit->setText(text);
        window.FieldExit(edit);
    };
    field("PhotoRectWidth", "900");
    field("PhotoRectHeight", "700");
    QTableWidget& table = *Control<QTableWidget>(window, "PhotoPoints");
    int rows = 0;
    for (PhotoPoint corner : marked.Corners)
        TypePoint(table, "corner", 0, corner, rows);
    TypePoint(table, "S", 0, marked.S, rows);
    // The line of 15 h is typed as 16.5, the one wrong hour. As the other hours are whole numbers,
    // 16.5 identifies its rows later, both in the printed list and when the hour is mended.
    for (std::size_t i = 0; i < marked.Lines.size(); ++i)
        for (PhotoPoint p : marked.Lines[i])
            TypePoint(table, "line", hours[i] == 15 ? 16.5 : hours[i], p, rows);
    QApplication::processEvents();
    Save(window, folder, "photo_marked_en");

    Control<QPushButton>(window, "PhotoCalculate")->click();
    if (const auto& m = window.Measurement()) {
        // For the line typed as 16.5 the true angle prints as 0.0: the marked points belong to 15
        // h, so the shadow angle at 16.5 h would be no fair comparison.
        for (const MeasuredPhotoLine& line : m->Lines)
            std::printf("line %5.2f h: angle %8.3f +- %.3f deg, true %8.3f\n", line.Hour, line.Angle,
                        line.SigmaDegrees, line.Hour == 16.5 ? 0.0 : photo::ShadowAngle(truth, line.Hour));
        std::printf("S on the wall: %.1f %.1f mm\n", m->S.X, m->S.Y);
    }
    // Hands the measured lines to the many-line page, whose Outcome then holds the fit. This must
    // follow Calculate, which produces the lines.
    Control<QPushButton>(window, "PhotoApply")->click();
    if (const auto& outcome = form.TabM5->Outcome()) {
        const ManyLinesFit& fit = outcome->Fit;
        std::printf("fit: D %.3f +- %.3f, phi %.3f +- %.3f, L %.3f +- %.3f, rms %.3f deg\n", fit.D, fit.SigmaD,
                    fit.Phi, fit.SigmaPhi, fit.L, fit.SigmaL, fit.RmsDegrees);
        // Residuals and Lines run in parallel, so one index gives a line's hour and its deviation.
        for (std::size_t i = 0; i < fit.Residuals.size(); ++i)
            std::printf("  %5.2f h residual %8.3f deg %s%s\n", outcome->Lines[i].T, fit.Residuals[i].Degrees,
                        fit.Residuals[i].DoesNotFit ? "does not fit" : "", fit.Residuals[i].LeftOut ? ", left out" : "");
    }
    window.raise();
    Save(window, folder, "photo_fitted_en");
    SaveScreen(folder, "screen_en");
    Save(form, folder, "many_lines_en");

    // Nothing is calculated again; the German pictures show the same fit with the texts switched.
    Control<QAction>(form, "GErman1")->trigger();
    Save(window, folder, "photo_fitted_de");
    Save(form, folder, "many_lines_de");
    window.raise();
    SaveScreen(folder, "screen_de");
    // Window and frame sizes beside the available screen area show whether the window fits, title
    // bar included.
    std::printf("window %d x %d at %d, %d; frame %d x %d; screen %d x %d\n", window.width(), window.height(), window.x(),
                window.y(), window.frameGeometry().width(), window.frameGeometry().height(),
                window.screen()->availableGeometry().width(), window.screen()->availableGeometry().height());

    // The wrong hour mended in the table: the fit of all eleven lines.
    Control<QAction>(form, "English1")->trigger();
    // Several points share the wrong hour, so the loop goes through the whole table instead of
    // stopping at the first match. QString::number wrote the hour as "16.5", which makes the text
    // comparison exact.
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, PointHourColumn)->text() == "16.5")
            table.item(row, PointHourColumn)->setText("15");
    // Changing the table is not enough for the page: the lines are measured again and then handed
    // over again before the new fit is read.
    Control<QPushButton>(window, "PhotoCalculate")->click();
    Control<QPushButton>(window, "PhotoApply")->click();
    if (const auto& outcome = form.TabM5->Outcome()) {
        const ManyLinesFit& fit = outcome->Fit;
        std::printf("mended: D %.3f +- %.3f, phi %.3f +- %.3f, L %.3f +- %.3f, rms %.3f deg\n", fit.D, fit.SigmaD,
                    fit.Phi, fit.SigmaPhi, fit.L, fit.SigmaL, fit.RmsDegrees);
    }
    // Prints the labels as the user reads them, to be held against the raw numbers of the fit
    // printed above.
    for (const char* label : {"LsqDeclination", "LsqLatitude", "LsqCorrection", "LsqRms"})
        std::printf("%s: %s\n", label, qPrintable(Control<QLabel>(form, label)->text()));
    std::printf("%s\n", qPrintable(Control<QLabel>(window, "PhotoFitNote")->text()));
    Save(window, folder, "photo_mended_en");
    SetOpenFileChooser(nullptr);
    return 0;
}
