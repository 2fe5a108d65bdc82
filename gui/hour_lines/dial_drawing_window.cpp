#include "gui/hour_lines/dial_drawing_window.h"

#include "gui/hour_lines/coordinates_window.h"
#include "gui/hour_lines/sheet_dxf.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/messages.h"
#include "text/drawing_export_texts.h"
#include "text/texts.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Tr(int row) { return QString::fromStdString(DrawingText(row)); }
QString ExportTr(int row) { return QString::fromStdString(TextOf(ExportTexts, row)); }

// The screen shows the sheet with its paper edge on a grey ground.
constexpr int ViewPadding = 10;

} // namespace

DialView::DialView(QWidget* parent) : QWidget(parent)
{
    setObjectName("DrawView");
    setMinimumSize(360, 360);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DialView::SetSheet(const DialSheet* sheet)
{
    sheet_ = sheet;
    update();
}

void DialView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xd8, 0xd8, 0xd8));
    if (!sheet_ || sheet_->Size.isEmpty())
        return;
    const double scale = std::min((width() - 2.0 * ViewPadding) / sheet_->Size.width(),
                                  (height() - 2.0 * ViewPadding) / sheet_->Size.height());
    if (scale <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate((width() - sheet_->Size.width() * scale) / 2, (height() - sheet_->Size.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.fillRect(QRectF(QPointF(0, 0), sheet_->Size), Qt::white);
    PaintSheet(painter, *sheet_, 1.0 / scale);
}

DialDrawingWindow::DialDrawingWindow(QWidget* parent, const DrawingOptions& options)
    : QWidget(parent, Qt::Window), options_(options)
{
    setObjectName("DialDrawingWindow");
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    layout->addLayout(side);
    auto* grid = new QGridLayout;
    side->addLayout(grid);

    const auto field = [this, grid](const char* labelName, QLabel*& label, const char* name, QDoubleSpinBox*& box,
                                    double min, double max, int row) {
        label = new QLabel(this);
        label->setObjectName(labelName);
        box = new QDoubleSpinBox(this);
        box->setObjectName(name);
        box->setRange(min, max);
        box->setDecimals(1);
        box->setSuffix(QStringLiteral(" mm"));
        // Redraw once a number is complete, not at every digit typed.
        box->setKeyboardTracking(false);
        box->setAlignment(Qt::AlignRight);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
    };
    field("DrawWidthLabel", WidthLabel, "DrawWidth", FaceWidth, MinFaceSize, MaxFaceSize, 0);
    field("DrawHeightLabel", HeightLabel, "DrawHeight", FaceHeight, MinFaceSize, MaxFaceSize, 1);
    FootCentred = new QCheckBox(this);
    FootCentred->setObjectName("DrawFootCentred");
    grid->addWidget(FootCentred, 2, 0, 1, 2);
    field("DrawFootXLabel", FootXLabel, "DrawFootX", FootX, 0, MaxFaceSize, 3);
    field("DrawFootYLabel", FootYLabel, "DrawFootY", FootY, 0, MaxFaceSize, 4);
    field("DrawGnomonLabel", GnomonLabel, "DrawGnomon", GnomonLength, MinGnomonLength, MaxGnomonLength, 5);

    side->addSpacing(12);
    const auto button = [this, side](const char* name, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setIcon(style()->standardIcon(icon));
        b->setMinimumHeight(30);
        side->addWidget(b);
        return b;
    };
    PrintButton = button("DrawPrint", QStyle::SP_FileDialogDetailedView);
    PdfButton = button("DrawSavePdf", QStyle::SP_DialogSaveButton);
    SvgButton = button("DrawSaveSvg", QStyle::SP_DialogSaveButton);
    DxfButton = button("DrawSaveDxf", QStyle::SP_DialogSaveButton);
    CoordinatesButton = button("DrawCoordinates", QStyle::SP_FileDialogListView);
    side->addStretch();

    View = new DialView(this);
    layout->addWidget(View, 1);

    for (QDoubleSpinBox* box : {FaceWidth, FaceHeight, FootX, FootY, GnomonLength})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!showing_) {
                ReadInputs();
                Refresh();
                emit OptionsChanged();
            }
        });
    connect(FootCentred, &QCheckBox::toggled, this, [this] {
        if (!showing_) {
            ReadInputs();
            Refresh();
            emit OptionsChanged();
        }
    });
    connect(PrintButton, &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(PdfButton, &QPushButton::clicked, this, [this] { SavePdfClick(); });
    connect(SvgButton, &QPushButton::clicked, this, [this] { SaveSvgClick(); });
    connect(DxfButton, &QPushButton::clicked, this, [this] { Guarded([this] { SaveDxfClick(); }); });
    connect(CoordinatesButton, &QPushButton::clicked, this, [this] { Guarded([this] { CoordinatesClick(); }); });

    resize(1100, 780);
    ShowOptions();
}

void DialDrawingWindow::SetDial(const DialParameters& dial)
{
    dial_ = dial;
    Refresh();
}

void DialDrawingWindow::SetOptions(const DrawingOptions& options)
{
    options_ = options;
    if (options_.FootCentred)
        options_.Foot = {options_.FaceWidth / 2, options_.FaceHeight / 2};
    ShowOptions();
    Refresh();
}

void DialDrawingWindow::ReadInputs()
{
    options_.FaceWidth = FaceWidth->value();
    options_.FaceHeight = FaceHeight->value();
    options_.FootCentred = FootCentred->isChecked();
    options_.GnomonLength = GnomonLength->value();
    if (options_.FootCentred)
        options_.Foot = {options_.FaceWidth / 2, options_.FaceHeight / 2};
    else
        options_.Foot = {std::min(FootX->value(), options_.FaceWidth), std::min(FootY->value(), options_.FaceHeight)};
    ShowOptions();
}

void DialDrawingWindow::ShowOptions()
{
    showing_ = true;
    FaceWidth->setValue(options_.FaceWidth);
    FaceHeight->setValue(options_.FaceHeight);
    FootCentred->setChecked(options_.FootCentred);
    // The foot stays on the face.
    FootX->setMaximum(options_.FaceWidth);
    FootY->setMaximum(options_.FaceHeight);
    FootX->setValue(options_.Foot.X);
    FootY->setValue(options_.Foot.Y);
    FootX->setEnabled(!options_.FootCentred);
    FootY->setEnabled(!options_.FootCentred);
    GnomonLength->setValue(options_.GnomonLength);
    showing_ = false;
}

void DialDrawingWindow::SetTexts()
{
    setWindowTitle(Tr(DrawWindowTitle) + QStringLiteral(" – ") +
                   QString::fromStdString(GeneralText(6 + DialTypeIndex(dial_.Type))));
    WidthLabel->setText(Tr(DrawFaceWidth));
    HeightLabel->setText(Tr(DrawFaceHeight));
    FootCentred->setText(Tr(DrawFootCentred));
    FootXLabel->setText(Tr(DrawFootX));
    FootYLabel->setText(Tr(DrawFootY));
    GnomonLabel->setText(Tr(DrawGnomonLength));
    PrintButton->setText(Tr(DrawPrint));
    PdfButton->setText(Tr(DrawSavePdf));
    SvgButton->setText(Tr(DrawSaveSvg));
    DxfButton->setText(ExportTr(ExpSaveDxf));
    DxfButton->setToolTip(ExportTr(ExpSaveDxfTip));
    CoordinatesButton->setText(ExportTr(ExpCoordinates));
    CoordinatesButton->setToolTip(ExportTr(ExpCoordinatesTip));
}

void DialDrawingWindow::Refresh()
{
    SetTexts();
    drawing_ = BuildDialDrawing(dial_, options_);
    sheet_ = BuildDialSheet(drawing_);
    View->SetSheet(&sheet_);
    if (Coordinates)
        Coordinates->SetDrawing(drawing_);
}

void DialDrawingWindow::ReportSaveFailed(const QString& fileName)
{
    ShowMessage(Tr(DrawSaveFailed).arg(fileName).toStdString(), BoxCaption(BoxError), MsgIcon::Error);
}

void DialDrawingWindow::PrintClick()
{
    // The printed sheets carry a scale bar each instead of the legend's.
    const DialSheet sheet = BuildDialSheet(drawing_, false);
    PrintWithDialog(this, [&sheet](PrintCanvas& canvas) { PrintSheetTiled(canvas, sheet); });
}

void DialDrawingWindow::SavePdfClick()
{
    const QString name = ChooseSaveFile(this, Tr(DrawSavePdf), Tr(DrawPdfFilter), QStringLiteral("pdf"));
    if (!name.isEmpty() && !SaveSheetPdf(sheet_, name))
        ReportSaveFailed(name);
}

void DialDrawingWindow::SaveSvgClick()
{
    const QString name = ChooseSaveFile(this, Tr(DrawSaveSvg), Tr(DrawSvgFilter), QStringLiteral("svg"));
    if (!name.isEmpty() && !SaveSheetSvg(sheet_, name))
        ReportSaveFailed(name);
}

void DialDrawingWindow::SaveDxfClick()
{
    const QString name = ChooseSaveFile(this, ExportTr(ExpSaveDxf), ExportTr(ExpDxfFilter), QStringLiteral("dxf"));
    if (!name.isEmpty() && !SaveSheetDxf(sheet_, name))
        ReportSaveFailed(name);
}

void DialDrawingWindow::CoordinatesClick()
{
    if (!Coordinates)
        Coordinates = new CoordinatesWindow(this);
    Coordinates->SetDrawing(drawing_);
    Coordinates->show();
    Coordinates->raise();
    Coordinates->activateWindow();
}
