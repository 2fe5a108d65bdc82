/*
 * Puts the style plate's thickness field and its sheet button into the drawing window's grid and
 * carries out the button's four menu entries. The field works on the session's gnomon thickness,
 * and a session listener shows the value again when another part of the program changes it. The
 * drawing and the overlap come through two callbacks that are called at the click, so each print
 * or file starts from what the window holds at that moment. Each entry builds a fresh sheet and
 * hands it to the printer or to one of the savers.
 */
#include "gui/hour_lines/gnomon_controls.h"

#include "gui/hour_lines/gnomon_sheet.h"
#include "gui/hour_lines/sheet_print_job.h"
#include "gui/shared/controls.h"
#include "gui/shared/file_choosers.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_entry.h"
#include "session/dial_session.h"
#include "text/drawing_export_texts.h"
#include "text/gnomon_sheet_texts.h"
#include "text/texts.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

QString Gno(int row) { return QString::fromStdString(TextOf(GnomonTexts, row)); }
QString Tr(int row) { return QString::fromStdString(DrawingText(row)); }
QString ExportTr(int row) { return QString::fromStdString(TextOf(ExportTexts, row)); }

} // namespace

GnomonControls::GnomonControls(QWidget* window, DialSession& session, QGridLayout* grid, int row,
                               std::function<const DialDrawing&()> drawing, std::function<double()> overlap)
    : QObject(window), window_(window), session_(session), drawing_(std::move(drawing)), overlap_(std::move(overlap))
{
    // Created first: it follows the gnomon's length in the tab order.
    SheetButton = MakeButton(window, "DrawGnomonSheet", 0, QStyle::SP_FileDialogDetailedView);
    auto* menu = new QMenu(SheetButton);
    menu->setObjectName("DrawGnomonSheetMenu");
    // Each entry runs its handler inside Guarded, and the menu is the connection's context object,
    // so the connection ends when the menu is destroyed.
    const auto action = [menu](const char* name, auto handler) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, menu, [handler] { Guarded(handler); });
        return a;
    };
    PrintAction = action("DrawGnomonPrint", [this] { PrintClick(); });
    PdfAction = action("DrawGnomonPdf", [this] { SavePdfClick(); });
    SvgAction = action("DrawGnomonSvg", [this] { SaveSvgClick(); });
    DxfAction = action("DrawGnomonDxf", [this] { SaveDxfClick(); });
    SheetButton->setMenu(menu);
    // The button goes one row up, so row must be at least 1.
    grid->addWidget(SheetButton, row - 1, 2);

    ThicknessLabel = new QLabel(window);
    ThicknessLabel->setObjectName("DrawGnomonThicknessLabel");
    Thickness = new NumberSpinBox(session_, NumberInput::GnomonThickness, window);
    Thickness->setSuffix(QStringLiteral(" mm"));
    ThicknessLabel->setBuddy(Thickness);
    grid->addWidget(ThicknessLabel, row, 0);
    grid->addWidget(Thickness, row, 1);


    Thickness->ShowValue();
    // A document, New or another window may change it.
    listening_ = session_.Listen([this](const SessionChange& change) {
        // Changes of other input groups leave the field alone; All covers those that replace the
        // inputs as a whole.
        if (change.Group == InputGroup::Drawing || change.Group == InputGroup::All)
            Thickness->ShowValue();
    });
    SetTexts();
}

GnomonControls::~GnomonControls()
{
    // The listener captures this, so it has to be removed before the object is gone. The session
    // is held by reference and must therefore outlive these controls.
    session_.StopListening(listening_);
}

void GnomonControls::SetTexts()
{
    ThicknessLabel->setText(Gno(GnoThicknessLabel));
    Thickness->setToolTip(Gno(GnoThicknessTip));
    SheetButton->setText(Gno(GnoSheetButton));
    SheetButton->setToolTip(Gno(GnoSheetTip));
    PrintAction->setText(Gno(GnoPrint));
    PdfAction->setText(Gno(GnoSavePdf));
    SvgAction->setText(Gno(GnoSaveSvg));
    DxfAction->setText(Gno(GnoSaveDxf));
}

void GnomonControls::ReportSaveFailed(const QString& fileName)
{
    ShowMessage(Tr(DrawSaveFailed).arg(fileName).toStdString(), BoxCaption(BoxError), MsgIcon::Error);
}

void GnomonControls::PrintClick()
{
    // The printed sheets carry a scale bar each instead of the legend's.
    PrintSheetWithDialog(window_, BuildGnomonSheet(drawing_(), false), overlap_());
}

void GnomonControls::SavePdfClick()
{
    const QString name = ChooseSaveFile(window_, Gno(GnoSavePdf), Tr(DrawPdfFilter), QStringLiteral("pdf"));
    // An empty name ends the click without a message. The sheet is built only once a name is
    // there, and ReportSaveFailed speaks only when the saver returns false. The SVG and DXF clicks
    // follow the same pattern.
    if (!name.isEmpty() && !SaveGnomonPdf(BuildGnomonSheet(drawing_()), name))
        ReportSaveFailed(name);
}

void GnomonControls::SaveSvgClick()
{
    const QString name = ChooseSaveFile(window_, Gno(GnoSaveSvg), Tr(DrawSvgFilter), QStringLiteral("svg"));
    if (!name.isEmpty() && !SaveGnomonSvg(BuildGnomonSheet(drawing_()), name))
        ReportSaveFailed(name);
}

void GnomonControls::SaveDxfClick()
{
    const QString name = ChooseSaveFile(window_, Gno(GnoSaveDxf), ExportTr(ExpDxfFilter), QStringLiteral("dxf"));
    if (!name.isEmpty() && !SaveGnomonDxf(BuildGnomonSheet(drawing_()), name))
        ReportSaveFailed(name);
}
