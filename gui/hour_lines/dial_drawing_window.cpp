/*
 * Shows a dial drawn to scale beside the controls for its options, and prints or exports it. The
 * options live in the session: a control writes its change there, the session calls the listener
 * set up in the constructor, and that runs ShowOptions and Refresh. Refresh builds drawing_ from
 * the dial and the options, then sheet_ from drawing_, and passes both on to the view, the shadow
 * section and the coordinates window. While the window itself fills its controls, showing_ is set
 * so that their signals are not taken for input. Printing, PDF and SVG go through OutputSheet,
 * which adds the shadow if wanted.
 */
#include "gui/hour_lines/dial_drawing_window.h"

#include "gui/hour_lines/coordinates_window.h"
#include "gui/hour_lines/shadow_section.h"
#include "gui/hour_lines/sheet_shadow.h"
#include "gui/hour_lines/gnomon_controls.h"
#include "gui/hour_lines/sheet_dxf.h"
#include "gui/hour_lines/sheet_print_job.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/controls.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_entry.h"
#include "gui/shared/window_fit.h"
#include "session/date_reader.h"
#include "session/dial_session.h"
#include "text/drawing_export_texts.h"
#include "help/help_contexts.h"
#include "printing/correction_card.h"
#include "sun/sun_year.h"
#include "text/drawing_calendar_texts.h"
#include "text/texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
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
QString Cal(int row) { return QString::fromStdString(TextOf(CalendarTexts, row)); }


// Items of a choice in the current language, keeping the chosen one.
void SetItems(QComboBox* box, std::initializer_list<int> rows)
{
    // A box that is still empty reports index -1, which becomes 0, so the first filling selects
    // the first item.
    const int current = std::max(0, box->currentIndex());
    // Clearing and refilling would otherwise emit currentIndexChanged for states that nobody
    // chose.
    const QSignalBlocker quiet(box);
    box->clear();
    int widest = 0;
    for (int row : rows) {
        box->addItem(Cal(row));
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(Cal(row)));
    }
    box->setCurrentIndex(current);
    // Wide enough for the longest item of the language shown, with the arrow.
    box->setMinimumWidth(widest + box->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24);
}

// The screen shows the sheet with its paper edge on a grey ground.
constexpr int ViewPadding = 10;

} // namespace

DialView::DialView(QWidget* parent) : QWidget(parent)
{
    setObjectName("DrawView");
    setMinimumSize(360, 360);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Keeps the pointer, not a copy, so the sheet must outlive its use here. Refresh passes the same
// address each time although the contents have changed, so the pixmap is dropped on every call and
// not only for a new pointer.
void DialView::SetSheet(const DialSheet* sheet)
{
    sheet_ = sheet;
    painted_ = QPixmap();
    update();
}

// Leaves painted_ alone, so the repaint it asks for reuses the finished sheet. The pointer is
// kept, and the shadow must stay alive until another one is set.
void DialView::SetShadow(const SheetShadow* shadow)
{
    shadow_ = shadow;
    update();
}

void DialView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels to stay sharp on scaled screens: a widget of 400 x 300
    // at ratio 1.5 gets 600 x 450.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // Catches both a resized widget and the null pixmap left by SetSheet, whose size is 0 x 0.
    if (painted_.size() != pixels) {
        painted_ = QPixmap(pixels);
        // With the ratio set on the pixmap, painting on it uses widget units, so PaintedSheet can
        // work with width() and height() directly.
        painted_.setDevicePixelRatio(ratio);
        painted_.fill(QColor(0xd8, 0xd8, 0xd8));
        painted_ = PaintedSheet(std::move(painted_));
    }
    painter.drawPixmap(0, 0, painted_);
    if (!sheet_ || sheet_->Size.isEmpty() || !shadow_)
        return;
    // Scale and offset must be worked out exactly as in PaintedSheet, or the shadow would not lie
    // on the lines beneath it. For a sheet of 200 x 100 mm in a widget of 420 x 320, the scale is
    // min(400 / 200, 300 / 100) = 2 pixels per mm, and the sheet starts at (10, 60).
    const double scale = std::min((width() - 2.0 * ViewPadding) / sheet_->Size.width(),
                                  (height() - 2.0 * ViewPadding) / sheet_->Size.height());
    if (scale <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate((width() - sheet_->Size.width() * scale) / 2, (height() - sheet_->Size.height() * scale) / 2);
    painter.scale(scale, scale);
    PaintShadow(painter, *shadow_, 1.0 / scale);
}

// Paints the white sheet centred on the ground already filled in by paintEvent. Without a sheet,
// or with no room inside the padding, the pixmap comes back unchanged, so the view shows plain
// grey.
QPixmap DialView::PaintedSheet(QPixmap pixmap) const
{
    if (!sheet_ || sheet_->Size.isEmpty())
        return pixmap;
    const double scale = std::min((width() - 2.0 * ViewPadding) / sheet_->Size.width(),
                                  (height() - 2.0 * ViewPadding) / sheet_->Size.height());
    if (scale <= 0)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate((width() - sheet_->Size.width() * scale) / 2, (height() - sheet_->Size.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.fillRect(QRectF(QPointF(0, 0), sheet_->Size), Qt::white);
    // The painter's unit is now the millimetre, so 1 / scale is the width of one widget pixel: 0.5
    // mm at 2 pixels per mm.
    PaintSheet(painter, *sheet_, 1.0 / scale);
    return pixmap;
}

DialDrawingWindow::DialDrawingWindow(DialSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session)
{
    setObjectName("DialDrawingWindow");
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QHBoxLayout(this);
    QVBoxLayout* side = ScrollingColumn(layout);
    auto* grid = new QGridLayout;
    side->addLayout(grid);
    BuildFields(grid);
    auto* calendar = new QGridLayout;
    side->addSpacing(8);
    side->addLayout(calendar);
    BuildCalendarControls(calendar);
    side->addSpacing(12);
    BuildButtons(side);
    side->addStretch();

    auto* drawingColumn = new QVBoxLayout;
    layout->addLayout(drawingColumn, 1);
    View = new DialView(this);
    drawingColumn->addWidget(View, 1);
    BuildShadowControls(drawingColumn);
    // Comes after all the builders, because it connects widgets that they create.
    Connect();

    setProperty("HelpContext", IDH_DRAWING);
    FitToScreen(this, QSize(1180, 820));
    CloseOnEscape(this);
    // The choice boxes get their items here, and ShowOptions can select an item only once it
    // exists. Both set showing_, so filling the controls writes nothing to the session.
    SetTexts();
    ShowOptions();
    // A document, New or another window may change the options.
    listening_ = session_.Listen([this](const SessionChange& change) {
        if (change.Group == InputGroup::Drawing || change.Group == InputGroup::All) {
            // ShowOptions goes first because Refresh also sets the tool tips, and the one for
            // EotCardButton depends on whether the button is enabled.
            ShowOptions();
            Refresh();
        }
    });
}

DialDrawingWindow::~DialDrawingWindow()
{
    // The listener captures this window, so it has to be removed before the window is gone. The
    // session must therefore outlive the window.
    session_.StopListening(listening_);
}

void DialDrawingWindow::BuildFields(QGridLayout* grid)
{
    // The label and the box are passed as references to the member pointers, so each call fills in
    // the members as well as placing the widgets in the grid.
    const auto field = [this, grid](const char* labelName, QLabel*& label, NumberInput input, NumberSpinBox*& box,
                                    int row) {
        label = new QLabel(this);
        label->setObjectName(labelName);
        box = new NumberSpinBox(session_, input, this);
        box->setSuffix(QStringLiteral(" mm"));
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
    };
    field("DrawWidthLabel", WidthLabel, NumberInput::FaceWidth, FaceWidth, 0);
    field("DrawHeightLabel", HeightLabel, NumberInput::FaceHeight, FaceHeight, 1);
    FootCentred = new QCheckBox(this);
    FootCentred->setObjectName("DrawFootCentred");
    grid->addWidget(FootCentred, 2, 0, 1, 2);
    field("DrawFootXLabel", FootXLabel, NumberInput::FootX, FootX, 3);
    field("DrawFootYLabel", FootYLabel, NumberInput::FootY, FootY, 4);
    field("DrawGnomonLabel", GnomonLabel, NumberInput::GnomonLength, GnomonLength, 5);
    // The controls get functions instead of values, so that they read the drawing and the overlap
    // of the moment: Refresh replaces drawing_, and the overlap may change in the session.
    Gnomon = new GnomonControls(this, session_, grid, 6, [this]() -> const DialDrawing& { return drawing_; },
                                [this] { return Options().PrintOverlap; });
}

void DialDrawingWindow::BuildShadowControls(QVBoxLayout* column)
{
    Shadow = new ShadowSection(this);
    column->addWidget(Shadow);
    // The view keeps only the address of the shadow, but SetShadow asks for a repaint even if that
    // address is the same as before.
    Shadow->OnChange([this] { View->SetShadow(&Shadow->OnSheet()); });
}

const SheetShadow& DialDrawingWindow::ShadowOnSheet() const
{
    return Shadow->OnSheet();
}

// With the scale bar, a copy of the sheet on screen will do, as Refresh lays it out with one.
// Without it, the sheet is laid out anew from drawing_.
DialSheet DialDrawingWindow::OutputSheet(bool withScaleBar) const
{
    DialSheet sheet = withScaleBar ? sheet_ : BuildDialSheet(drawing_, false);
    if (!Shadow->InPrint())
        return sheet;
    // The shadow is laid on the very sheet that goes out, not taken from the screen. It is
    // computed before the next line moves the sheet away.
    const SheetShadow shadow = Shadow->LaidOn(sheet);
    return SheetWithShadow(std::move(sheet), shadow);
}

void DialDrawingWindow::BuildButtons(QVBoxLayout* side)
{
    const auto button = [this, side](const char* name, QStyle::StandardPixmap icon) {
        QPushButton* b = MakeButton(this, name, 0, icon);
        side->addWidget(b);
        return b;
    };
    PrintButton = button("DrawPrint", QStyle::SP_FileDialogDetailedView);
    // The overlap stands directly below the print button because the column keeps the order in
    // which things are added.
    auto* overlapRow = new QHBoxLayout;
    OverlapLabel = new QLabel(this);
    OverlapLabel->setObjectName("DrawOverlapLabel");
    OverlapField = new NumberSpinBox(session_, NumberInput::PrintOverlap, this);
    OverlapField->setSuffix(QStringLiteral(" mm"));
    OverlapLabel->setBuddy(OverlapField);
    overlapRow->addWidget(OverlapLabel);
    overlapRow->addWidget(OverlapField);
    side->addLayout(overlapRow);
    PdfButton = button("DrawSavePdf", QStyle::SP_DialogSaveButton);
    SvgButton = button("DrawSaveSvg", QStyle::SP_DialogSaveButton);
    DxfButton = button("DrawSaveDxf", QStyle::SP_DialogSaveButton);
    CoordinatesButton = button("DrawCoordinates", QStyle::SP_FileDialogListView);
    EotCardButton = button("DrawEotCard", QStyle::SP_FileDialogListView);
}

void DialDrawingWindow::Connect()
{
    // One handler serves all the calendar choices: ReadChoices reads every box anyway, so it need
    // not know which one changed.
    const auto chosen = [this] {
        if (!showing_)
            Guarded([this] { ReadChoices(); });
    };
    connect(FootCentred, &QCheckBox::toggled, this, [this](bool centred) {
        if (!showing_)
            Guarded([this, centred] { session_.SetFootCentred(centred); });
    });
    for (QComboBox* box : {TimeMode, Analemma, DateLines, OldHours})
        connect(box, &QComboBox::currentIndexChanged, this, chosen);
    for (QCheckBox* box : {SummerTime, CustomDateOn})
        connect(box, &QCheckBox::toggled, this, chosen);
    // editingFinished comes with Enter or when the field loses the focus, not with every key, so a
    // half-typed date is not refused.
    connect(CustomDate, &QLineEdit::editingFinished, this, [this] {
        if (!showing_)
            Guarded([this] { CustomDateExit(); });
    });
    connect(PrintButton, &QPushButton::clicked, this, [this] { Guarded([this] { PrintClick(); }); });
    connect(PdfButton, &QPushButton::clicked, this, [this] { Guarded([this] { SavePdfClick(); }); });
    connect(SvgButton, &QPushButton::clicked, this, [this] { Guarded([this] { SaveSvgClick(); }); });
    connect(EotCardButton, &QPushButton::clicked, this, [this] { Guarded([this] { EotCardClick(); }); });
    connect(DxfButton, &QPushButton::clicked, this, [this] { Guarded([this] { SaveDxfClick(); }); });
    connect(CoordinatesButton, &QPushButton::clicked, this, [this] { Guarded([this] { CoordinatesClick(); }); });
}

void DialDrawingWindow::BuildCalendarControls(QGridLayout* grid)
{
    const auto choice = [this, grid](const char* labelName, QLabel*& label, const char* name, QComboBox*& box, int row) {
        label = new QLabel(this);
        label->setObjectName(labelName);
        box = new QComboBox(this);
        box->setObjectName(name);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
    };
    choice("DrawTimeModeLabel", TimeModeLabel, "DrawTimeMode", TimeMode, 0);
    choice("DrawAnalemmaLabel", AnalemmaLabel, "DrawAnalemma", Analemma, 1);
    SummerTime = new QCheckBox(this);
    SummerTime->setObjectName("DrawSummerTime");
    grid->addWidget(SummerTime, 2, 0, 1, 2);
    choice("DrawDateLinesLabel", DateLinesLabel, "DrawDateLines", DateLines, 3);
    CustomDateOn = new QCheckBox(this);
    CustomDateOn->setObjectName("DrawCustomDateOn");
    CustomDate = new QLineEdit(this);
    CustomDate->setObjectName("DrawCustomDate");
    grid->addWidget(CustomDateOn, 4, 0);
    grid->addWidget(CustomDate, 4, 1);
    choice("DrawOldHoursLabel", OldHoursLabel, "DrawOldHours", OldHours, 5);
    YearLabel = new QLabel(this);
    YearLabel->setObjectName("DrawYearLabel");
    Year = new NumberSpinBox(session_, NumberInput::DrawingYear, this);
    YearLabel->setBuddy(Year);
    grid->addWidget(YearLabel, 6, 0);
    grid->addWidget(Year, 6, 1);
}

// The dial is not one of the session's drawing options, so no listener call follows and the window
// has to refresh itself.
void DialDrawingWindow::SetDial(const DialParameters& dial)
{
    dial_ = dial;
    Refresh();
}

const DrawingOptions& DialDrawingWindow::Options() const
{
    return session_.Inputs().Drawing;
}

void DialDrawingWindow::SetOptions(const DrawingOptions& options)
{
    session_.SetDrawing(options);
}

// Starts from the session's current choices and replaces only what these controls show. The year
// and the custom month and day, which are entered elsewhere, keep their values.
void DialDrawingWindow::ReadChoices()
{
    CalendarChoices c = Options().Calendar;
    // The position in the list is the value of the enum, so the items in SetTexts must stand in
    // the enum's order. An index of -1, for no selection, counts as the first item.
    c.Time = static_cast<DrawingTime>(std::max(0, TimeMode->currentIndex()));
    c.Analemma = static_cast<AnalemmaPart>(std::max(0, Analemma->currentIndex()));
    c.SummerTime = SummerTime->isChecked();
    c.DateLines = static_cast<DateLineSet>(std::max(0, DateLines->currentIndex()));
    c.CustomDateOn = CustomDateOn->isChecked();
    c.OldHours = static_cast<OldHourCount>(std::max(0, OldHours->currentIndex()));
    session_.SetCalendar(c);
}

// Reads the typed day for the year of the drawing. A day that can be read goes to the session; one
// that cannot leaves the session untouched.
void DialDrawingWindow::CustomDateExit()
{
    CalendarChoices c = Options().Calendar;
    const std::string typed = CustomDate->text().toStdString();
    const std::optional<DayOfYear> day = ReadDayOfYear(typed, c.Year);
    if (!day) {
        const std::string name = FieldName(Cal(CalCustomDateOn).toStdString());
        ShowMessage(RefusedDayMessage(name, typed, c.Year), BoxCaption(BoxError), MsgIcon::Error);
        // Puts the session's day back into the field in place of the refused text.
        ShowOptions();
        return;
    }
    c.CustomMonth = day->Month;
    c.CustomDay = day->Day;
    session_.SetCalendar(c);
}

void DialDrawingWindow::ShowOptions()
{
    // Each setter below may emit a change signal. If it were handled, setting TimeMode would make
    // ReadChoices send the old contents of the boxes not yet filled, such as DateLines, back to
    // the session.
    showing_ = true;
    const DrawingOptions& options = Options();
    for (NumberSpinBox* box : {FaceWidth, FaceHeight, FootX, FootY, GnomonLength, OverlapField, Year})
        box->ShowValue();
    FootCentred->setChecked(options.FootCentred);
    // A centred foot leaves no position to enter, so both fields are greyed out but still show
    // their values.
    FootX->setEnabled(!options.FootCentred);
    FootY->setEnabled(!options.FootCentred);

    const CalendarChoices& c = options.Calendar;
    TimeMode->setCurrentIndex(static_cast<int>(c.Time));
    Analemma->setCurrentIndex(static_cast<int>(c.Analemma));
    Analemma->setEnabled(c.Time != DrawingTime::Apparent);
    SummerTime->setChecked(c.SummerTime);
    DateLines->setCurrentIndex(static_cast<int>(c.DateLines));
    CustomDateOn->setChecked(c.CustomDateOn);
    CustomDate->setText(QString::fromStdString(DayOfYearText({c.CustomMonth, c.CustomDay})));
    CustomDate->setEnabled(c.CustomDateOn);
    OldHours->setCurrentIndex(static_cast<int>(c.OldHours));
    // The correction card is offered for apparent time only; EotCardClick checks the same
    // condition.
    EotCardButton->setEnabled(c.Time == DrawingTime::Apparent);
    showing_ = false;
}

void DialDrawingWindow::SetTexts()
{
    // The former value is restored at the end instead of plain false, so a call made while
    // showing_ is already set does not switch the signals back on too early.
    const bool wasShowing = showing_;
    showing_ = true;
    // Each list follows the values of its enum, as ReadChoices and ShowOptions convert between
    // index and value by a cast. A new item has to take the same place in both.
    SetItems(TimeMode, {CalTimeApparent, CalTimeMean, CalTimeZone});
    SetItems(Analemma, {CalAnalemmaWhole, CalAnalemmaDecemberToJune, CalAnalemmaJuneToDecember});
    SetItems(DateLines, {CalDateSolstices, CalDateZodiac, CalDateMonths, CalDateNone});
    SetItems(OldHours, {CalOldNone, CalOldItalian, CalOldBabylonian});
    TimeModeLabel->setText(Cal(CalTimeLabel));
    AnalemmaLabel->setText(Cal(CalAnalemmaLabel));
    SummerTime->setText(Cal(CalSummerTime));
    DateLinesLabel->setText(Cal(CalDateLinesLabel));
    CustomDateOn->setText(Cal(CalCustomDateOn));
    OldHoursLabel->setText(Cal(CalOldHoursLabel));
    YearLabel->setText(Cal(CalYearLabel));
    OverlapLabel->setText(Cal(CalOverlapLabel));
    EotCardButton->setText(Cal(CalEotCard));
    CustomDate->setText(QString::fromStdString(
        DayOfYearText({Options().Calendar.CustomMonth, Options().Calendar.CustomDay})));
    SetToolTips();
    showing_ = wasShowing;

    setWindowTitle(Tr(DrawWindowTitle) + QStringLiteral(" – ") +
                   QString::fromStdString(GeneralText(6 + DialTypeIndex(dial_.Type))));
    WidthLabel->setText(Tr(DrawFaceWidth));
    HeightLabel->setText(Tr(DrawFaceHeight));
    FootCentred->setText(Tr(DrawFootCentred));
    FootXLabel->setText(Tr(DrawFootX));
    FootYLabel->setText(Tr(DrawFootY));
    GnomonLabel->setText(Tr(DrawGnomonLength));
    Gnomon->SetTexts();
    PrintButton->setText(Tr(DrawPrint));
    PdfButton->setText(Tr(DrawSavePdf));
    SvgButton->setText(Tr(DrawSaveSvg));
    DxfButton->setText(ExportTr(ExpSaveDxf));
    DxfButton->setToolTip(ExportTr(ExpSaveDxfTip));
    CoordinatesButton->setText(ExportTr(ExpCoordinates));
    CoordinatesButton->setToolTip(ExportTr(ExpCoordinatesTip));
}

void DialDrawingWindow::SetToolTips()
{
    const std::pair<QWidget*, int> tips[] = {
        {TimeMode, CalTipTime},        {Analemma, CalTipAnalemma},     {SummerTime, CalTipSummerTime},
        {DateLines, CalTipDateLines},  {CustomDateOn, CalTipCustomDateOn}, {CustomDate, CalTipCustomDate},
        {OldHours, CalTipOldHours},    {Year, CalTipYear},             {OverlapField, CalTipOverlap},
        {FaceWidth, CalTipWidth},      {FaceHeight, CalTipHeight},     {FootCentred, CalTipFootCentred},
        {FootX, CalTipFootX},          {FootY, CalTipFootY},           {GnomonLength, CalTipGnomon},
        {PrintButton, CalTipPrint},    {PdfButton, CalTipPdf},         {SvgButton, CalTipSvg},
    };
    for (const auto& [widget, row] : tips)
        widget->setToolTip(Cal(row));
    // While the button is disabled, a second line with CalTipEotCardOff is added to its tip. The
    // tip is therefore right only if ShowOptions has already set the button's state.
    EotCardButton->setToolTip(Cal(CalTipEotCard) + (EotCardButton->isEnabled() ? QString() : "\n" + Cal(CalTipEotCardOff)));
}

// Keeps one SunYear and replaces it only when it is needed for another year, so a change of face
// size does not compute it again. The window owns the result, and an earlier pointer is no longer
// valid after a replacement.
const SunYear* DialDrawingWindow::SunOfYear()
{
    // When the calendar does not need the sun, this may be null or belong to a year chosen
    // earlier.
    if (!NeedsSunYear(Options().Calendar))
        return sun_.get();
    if (!sun_ || sun_->Year() != Options().Calendar.Year)
        sun_ = std::make_unique<SunYear>(Options().Calendar.Year);
    return sun_.get();
}

// The steps build on each other: the sheet is laid out from the new drawing, and only then do the
// view and the shadow section get the addresses of the finished members.
void DialDrawingWindow::Refresh()
{
    SetTexts();
    drawing_ = BuildDialDrawing(dial_, Options(), SunOfYear());
    sheet_ = BuildDialSheet(drawing_);
    View->SetSheet(&sheet_);
    Shadow->SetDrawing(&drawing_, &sheet_);
    // Null until CoordinatesClick first opens the window, and again if that window has been
    // destroyed, because QPointer clears itself.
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
    const DialSheet sheet = OutputSheet(false);
    PrintSheetWithDialog(this, sheet, Options().PrintOverlap);
}

void DialDrawingWindow::EotCardClick()
{
    // The button is disabled in this case, but the method is public and can be called without it.
    if (Options().Calendar.Time != DrawingTime::Apparent)
        return;
    // A SunYear of its own, because SunOfYear may return null or another year when the drawing
    // does not need the sun.
    const SunYear sun(Options().Calendar.Year);
    const CorrectionCard card = BuildCorrectionCard(dial_, Options().Calendar, sun);
    PrintWithDialog(this, [&card](PrintCanvas& canvas) { PrintCorrectionCard(canvas, card); });
}

void DialDrawingWindow::SavePdfClick()
{
    const QString name = ChooseSaveFile(this, Tr(DrawSavePdf), Tr(DrawPdfFilter), QStringLiteral("pdf"));
    // The sheet for output is built only once a name has been chosen, and an empty name ends the
    // line without a message.
    if (!name.isEmpty() && !SaveSheetPdf(OutputSheet(true), name))
        ReportSaveFailed(name);
}

void DialDrawingWindow::SaveSvgClick()
{
    const QString name = ChooseSaveFile(this, Tr(DrawSaveSvg), Tr(DrawSvgFilter), QStringLiteral("svg"));
    if (!name.isEmpty() && !SaveSheetSvg(OutputSheet(true), name))
        ReportSaveFailed(name);
}

void DialDrawingWindow::SaveDxfClick()
{
    const QString name = ChooseSaveFile(this, ExportTr(ExpSaveDxf), ExportTr(ExpDxfFilter), QStringLiteral("dxf"));
    // Takes sheet_ directly and not through OutputSheet, so the DXF file carries the dial without
    // the shadow, even when the shadow is set to be printed.
    if (!name.isEmpty() && !SaveSheetDxf(sheet_, name))
        ReportSaveFailed(name);
}

void DialDrawingWindow::CoordinatesClick()
{
    // The window is made on first use and then reused, and as a child of this one it is deleted
    // with it. From then on Refresh passes it every new drawing.
    if (!Coordinates)
        Coordinates = new CoordinatesWindow(this);
    Coordinates->SetDrawing(drawing_);
    Coordinates->show();
    Coordinates->raise();
    Coordinates->activateWindow();
}
