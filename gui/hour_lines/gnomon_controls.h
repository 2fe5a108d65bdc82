// The style plate's controls of the drawing window: the plate's thickness
// beside the gnomon's length, and the button of the plate's sheet with its
// print and its three files. A part of the window of its own, so that the
// window only places it.
#pragma once

#include <QObject>

#include <functional>

class DialSession;
class NumberSpinBox;
class QAction;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
struct DialDrawing;

class GnomonControls : public QObject {
public:
    // Puts the thickness in `row` of the grid, the button beside the field
    // above it (the gnomon's length). `drawing` gives the window's drawing,
    // `overlap` the print's overlap.
    GnomonControls(QWidget* window, DialSession& session, QGridLayout* grid, int row,
                   std::function<const DialDrawing&()> drawing, std::function<double()> overlap);
    ~GnomonControls() override;

    void SetTexts();

    // The plate's sheet on the printer at full size, as the drawing's.
    void PrintClick();
    void SavePdfClick();
    void SaveSvgClick();
    void SaveDxfClick();

private:
    void ReportSaveFailed(const QString& fileName);

    QWidget* window_;
    DialSession& session_;
    int listening_ = -1;
    std::function<const DialDrawing&()> drawing_;
    std::function<double()> overlap_;
    QLabel* ThicknessLabel = nullptr;
    NumberSpinBox* Thickness = nullptr;
    QPushButton* SheetButton = nullptr;
    QAction *PrintAction = nullptr, *PdfAction = nullptr, *SvgAction = nullptr, *DxfAction = nullptr;
};
