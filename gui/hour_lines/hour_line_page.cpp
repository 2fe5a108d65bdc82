/*
 * Shows the page on which a sundial's type, place, plane and hour range are entered and its hour
 * line table is calculated, printed, drawn and saved. The session holds the inputs and the result;
 * the widgets only mirror them. A change goes from its handler into the session and, if it altered
 * something, through BitBtnCalculate to CalculateAndShow, which fills the table and passes the
 * dial on to the drawing and precision windows. Widgets are made late, so methods call EnsureBuilt
 * or test IsBuilt before touching them. Outputs use the session's last result and do nothing
 * without one.
 */
#include "gui/hour_lines/hour_line_page.h"

#include "core/number_text.h"
#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/hour_lines/precision_window.h"
#include "gui/measure/wall_measure_window.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/controls.h"
#include "gui/shared/file_choosers.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/widgets.h"
#include "help/help_contexts.h"
#include "printing/reports.h"
#include "session/dial_session.h"
#include "session/result_texts.h"
#include "text/document_texts.h"
#include "text/drawing_export_texts.h"
#include "text/precision_texts.h"
#include "text/texts.h"
#include "text/value_texts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

// Pixel widths, one for each table column; BuildControls indexes this by column, so it needs at
// least HourLineGrid::Columns entries.
const int GridColumnWidths[] = {84, 84, 3, 84, 84, 3, 84, 84, 2, 84, 84};

} // namespace

// Only the CSV action is made here, as it is needed before the page has widgets. All the other
// controls wait for Build.
HourLinePage::HourLinePage(const PageServices& services, QWidget* parent)
    : PageWidget(services, "TabM4", 42, IDH_HOUR_LINE_ANGLES, parent), services_(services),
      session_(services.Session)
{
    // In the File menu from the start; the table's context menu has it too.
    SaveCsv1 = new QAction(this);
    SaveCsv1->setObjectName("SaveCsv1");
    // Labelled by Relabel, also where it stands in the File menu.
    SaveCsv1->setProperty("OwnText", true);
    // Disabled until CalculateAndShow has a table to save; ShowNoResult disables it again.
    SaveCsv1->setEnabled(false);
    connect(SaveCsv1, &QAction::triggered, this, [this] { Guarded([this] { SaveTableCsvClick(); }); });
    RelabelSaveCsv();
}

// The order counts: the controls must exist before their fields are registered, measured and
// filled.
void HourLinePage::Build()
{
    BuildControls();
    // Registering the five number fields routes their edits to EdExit4, which checks, stores and
    // recalculates.
    for (QLineEdit* edit : {EdLat, EdLong, EdZon, EdDekl, EdInkl})
        services_.Fields.Add(edit, [this](QLineEdit* field) { EdExit4(field); });
    // Sizes from the fonts' metrics.
    Memo1->setFixedHeight(QFontMetrics(Memo1->font()).lineSpacing() * 4 + 14);
    QHeaderView* header = StrGrWinkel->horizontalHeader();
    // Two text lines high, because the headings are set to wrap.
    header->setFixedHeight(QFontMetrics(header->font()).lineSpacing() * 2 + 8);
    StrGrWinkel->verticalHeader()->setDefaultSectionSize(QFontMetrics(StrGrWinkel->font()).height() + 6);
    ShowStartValues();
    ShowInputs();
}


HourLinePage::~HourLinePage() = default;

int HourLinePage::HelpContext() const
{
    return IDH_HOUR_LINE_ANGLES;
}

// The action is renamed even when the page has no widgets yet, since the File menu shows it from
// the start. Rg4Click is reused to write the dial's name in the new language; the type stays the
// same, so it does not recalculate.
void HourLinePage::Relabel()
{
    RelabelSaveCsv();
    if (!IsBuilt())
        return;
    BitBtnPrecision->setText(Text(TextOf(PrecisionTexts, PrecButton)));
    BitBtnPrecision->setToolTip(Text(TextOf(PrecisionTexts, PrecButtonTip)));
    // The kind of dial shown by name.
    Rg4Click();
}

void HourLinePage::RelabelSaveCsv()
{
    SaveCsv1->setText(Text(TextOf(DocumentTexts, DocSaveCsv)));
    SaveCsv1->setToolTip(Text(TextOf(DocumentTexts, DocCsvTip)));
}

void HourLinePage::BuildControls()
{
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    Pan4 = MakePanel(this, "Pan4");
    Pan4->setProperty("HelpContext", IDH_HOUR_LINE_ANGLES);
    pageLayout->addWidget(Pan4);
    auto* layout = new QVBoxLayout(Pan4);

    // Dial type, plane and site.
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    Rg4 = Named(new RadioGroup(Pan4), "Rg4", 40);
    Rg4->setTitle(QStringLiteral("  Type of sundial  "));
    Rg4->SetItems({"Horizontal Sundial", "Vertical Sundial", "Inclining Sundial"});
    top->addWidget(Rg4, 0, Qt::AlignTop);

    auto* typeColumn = new QVBoxLayout;
    top->addLayout(typeColumn);
    lUhrtyp = MakeLabel(Pan4, "lUhrtyp", 24);
    lUhrtyp2 = MakeLabel(Pan4, "lUhrtyp2", 28);
    QFont typeFont = lUhrtyp2->font();
    typeFont.setBold(true);
    typeFont.setPixelSize(18);
    lUhrtyp2->setFont(typeFont);
    ChBLKorr = Named(new QCheckBox(Pan4), "ChBLKorr", 34);
    ChBLKorr->setChecked(true);
    typeColumn->addWidget(lUhrtyp2);
    typeColumn->addWidget(lUhrtyp);
    typeColumn->addSpacing(6);
    typeColumn->addWidget(ChBLKorr);
    // Longitude and zone meridian share one frame so that they can be shown and hidden together
    // with the correction check box.
    PLang2 = Named(new QFrame(Pan4), "PLang2");
    auto* longitudeGrid = new QGridLayout(PLang2);
    longitudeGrid->setContentsMargins(0, 0, 0, 0);
    Label49 = MakeLabel(PLang2, "Label49", 31);
    EdLong = MakeNumberField(PLang2, "EdLong");
    Label48 = MakeLabel(PLang2, "Label48", 32);
    EdZon = MakeNumberField(PLang2, "EdZon");
    Label50 = MakeLabel(PLang2, "Label50", 33);
    longitudeGrid->addWidget(Label49, 0, 0);
    longitudeGrid->addWidget(EdLong, 0, 1);
    longitudeGrid->addWidget(Label48, 1, 0);
    longitudeGrid->addWidget(EdZon, 1, 1);
    longitudeGrid->addWidget(Label50, 2, 0, 1, 2);
    typeColumn->addWidget(PLang2);
    typeColumn->addStretch();
    top->addSpacing(12);

    auto* planeGrid = new QGridLayout;
    top->addLayout(planeGrid);
    Label42 = MakeLabel(Pan4, "Label42", 30);
    EdLat = MakeNumberField(Pan4, "EdLat");
    Label43 = MakeLabel(Pan4, "Label43", 38);
    EdDekl = MakeNumberField(Pan4, "EdDekl");
    Label44 = MakeLabel(Pan4, "Label44", 39);
    EdInkl = MakeNumberField(Pan4, "EdInkl");
    Label43->setBuddy(EdDekl);
    Label44->setBuddy(EdInkl);
    planeGrid->addWidget(Label42, 0, 0);
    planeGrid->addWidget(EdLat, 0, 1);
    planeGrid->addWidget(Label43, 1, 0);
    planeGrid->addWidget(EdDekl, 1, 1);
    planeGrid->addWidget(Label44, 2, 0);
    planeGrid->addWidget(EdInkl, 2, 1);
    BitBtnMeasure = new WallMeasureButton(Pan4);
    planeGrid->addWidget(BitBtnMeasure, 1, 2);
    planeGrid->setRowStretch(3, 1);
    top->addSpacing(12);

    auto* buttons = new QVBoxLayout;
    top->addLayout(buttons);
    BitBtnCalc = MakeButton(Pan4, "BitBtnCalc", 1, QStyle::SP_DialogApplyButton);
    BitBtnDruck = MakeButton(Pan4, "BitBtnDruck", 3, QStyle::SP_FileDialogDetailedView);
    BitBtnDraw = MakeButton(Pan4, "BitBtnDraw", 4, QStyle::SP_FileDialogContentsView);
    // Like printing, the drawing waits for a calculation, so that it always
    // shows the dial of the table on the page.
    BitBtnDraw->setEnabled(false);
    BitBtnPrecision = MakeButton(Pan4, "BitBtnPrecision", 0, QStyle::SP_MessageBoxInformation);
    BitBtnPrecision->setEnabled(false);
    buttons->addWidget(BitBtnCalc);
    auto* printRow = new QHBoxLayout;
    printRow->addWidget(BitBtnDruck);
    printRow->addWidget(BitBtnPrecision);
    buttons->addLayout(printRow);
    buttons->addWidget(BitBtnDraw);
    buttons->addStretch();
    top->addStretch();

    // Sun on the dial and construction values.
    auto* sunRow = new QHBoxLayout;
    layout->addLayout(sunRow);
    LSunOn = MakeLabel(Pan4, "LSunOn", SunOnCaptionTag);
    // The dashes stand for "no result"; ShowNoResult puts the same text back.
    Lvon = MakeLabel(Pan4, "Lvon", 0, QStringLiteral(" ----"));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Lvon->setFont(fixed);
    sunRow->addWidget(LSunOn);
    sunRow->addWidget(Lvon, 1);
    Memo1 = Named(new QPlainTextEdit(Pan4), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFont(fixed);
    // Click focus keeps the read-only memo out of the Tab order while its text can still be
    // selected with the mouse and copied.
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo1);

    // Hour range and the table.
    auto* tableRow = new QHBoxLayout;
    layout->addLayout(tableRow, 1);
    Panel9 = MakePanel(Pan4, "Panel9");
    auto* range = new QVBoxLayout(Panel9);
    Label51 = MakeLabel(Panel9, "Label51", 35);
    cStart = Named(new QComboBox(Panel9), "cStart");
    Label52 = MakeLabel(Panel9, "Label52", 36);
    cEnd = Named(new QComboBox(Panel9), "cEnd");
    Label38 = MakeLabel(Panel9, "Label38", 37);
    cLinPst = Named(new QComboBox(Panel9), "cLinPst");
    // The position in this list is the session's interval index, so the order must not change on
    // its own.
    cLinPst->addItems({"60 min", "30 min", "15 min", "10 min"});
    Label56 = MakeLabel(Panel9, "Label56", 36);
    Label56->hide();
    for (QWidget* widget : std::initializer_list<QWidget*>{Label51, cStart, Label52, cEnd, Label38, cLinPst, Label56})
        range->addWidget(widget);
    range->addStretch();
    Panel9->setFixedWidth(200);
    tableRow->addWidget(Panel9);

    StrGrWinkel = Named(new StringGrid(HourLineGrid::Columns, HourLineGrid::Rows, Pan4), "StrGrWinkel");
    StrGrWinkel->setFont(fixed);
    QFont headingFont = font();
    headingFont.setPixelSize(11);
    StrGrWinkel->horizontalHeader()->setFont(headingFont);
    // Headings wrap onto two lines so that they fit the designed column widths.
    StrGrWinkel->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    StrGrWinkel->setStyleSheet(QStringLiteral("QTableWidget { background: #ffffe1; }"));
    for (int column = 0; column < HourLineGrid::Columns; ++column)
        StrGrWinkel->setColumnWidth(column, GridColumnWidths[column]);
    // The columns take 680 pixels (eight of 84 plus 3, 3 and 2), which leaves 73 for what stands
    // beside them. Adjust this together with GridColumnWidths.
    StrGrWinkel->setMaximumWidth(753);
    StrGrWinkel->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(StrGrWinkel);
    copy->setObjectName("GridCopy");
    SetTag(copy, 5);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut acts only while the table itself has the focus, so Copy in the number fields or
    // the memo is not taken over.
    copy->setShortcutContext(Qt::WidgetShortcut);
    StrGrWinkel->addAction(copy);
    connect(copy, &QAction::triggered, StrGrWinkel, &StringGrid::CopySelection);
    // This is the same action object as in the File menu, so its text and enabled state are right
    // in both places.
    StrGrWinkel->addAction(SaveCsv1);
    tableRow->addWidget(StrGrWinkel, 1);

    setTabOrder(Rg4, ChBLKorr);
    setTabOrder(ChBLKorr, EdLat);
    setTabOrder(EdLat, EdLong);
    setTabOrder(EdLong, EdZon);
    setTabOrder(EdZon, cStart);
    setTabOrder(cStart, cEnd);
    setTabOrder(cEnd, cLinPst);
    setTabOrder(cLinPst, EdDekl);
    setTabOrder(EdDekl, BitBtnMeasure);
    setTabOrder(BitBtnMeasure, EdInkl);
    setTabOrder(EdInkl, BitBtnCalc);
    setTabOrder(BitBtnCalc, BitBtnDruck);
    setTabOrder(BitBtnDruck, BitBtnDraw);
    setTabOrder(BitBtnDraw, BitBtnPrecision);

    // Connected last, so the values set while building do not run any handler.
    connect(BitBtnCalc, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtnCalculate(); }); });
    connect(BitBtnDruck, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtnDruckClick(); }); });
    connect(BitBtnDraw, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtnDrawClick(); }); });
    connect(BitBtnMeasure, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtnMeasureClick(); }); });
    connect(BitBtnPrecision, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtnPrecisionClick(); }); });
    connect(Rg4, &RadioGroup::Clicked, this, [this] { Guarded([this] { Rg4Click(); }); });
    // toggled also fires when code changes the box, so ChBLKorrClick has to compare with the
    // session before it recalculates.
    connect(ChBLKorr, &QCheckBox::toggled, this, [this] { Guarded([this] { ChBLKorrClick(); }); });
    // activated fires only on a user's choice, so setting an index from code does not start a
    // calculation.
    for (QComboBox* box : {cStart, cEnd, cLinPst})
        connect(box, &QComboBox::activated, this, [this, box] { Guarded([this, box] { cLinPstClick(box); }); });
}

// Fills the fields from the session in the layout of a fresh window and disables printing. Nothing
// is calculated, and the function can run again, as the hour lists are cleared before they are
// refilled.
void HourLinePage::ShowStartValues()
{
    EnsureBuilt();
    const TDialData& d = session_.Inputs().DialData;
    for (QComboBox* box : {cStart, cEnd}) {
        box->clear();
        // The entries run from 1:00 to 23:00, so an index is the hour minus 1: hour 6 stands at
        // index 5. cLinPstClick relies on the same shift.
        for (int hour = 1; hour <= 23; ++hour)
            box->addItem(Text(FormatFixed(2, 0, hour) + ":00"));
    }
    // The formats of the window's start; after a check a field shows its own.
    EdInkl->setText(Text(FormatFixed(7, 2, d.Inclination)));
    EdDekl->setText(Text(FormatFixed(7, 2, d.Declination)));
    EdLong->setText(Text(FormatFixed(8, 3, d.Longitude)));
    EdZon->setText(Text(FormatFixed(8, 3, d.ZoneMeridian)));
    EdLat->setText(Text(FormatFixed(8, 3, d.Latitude)));

    ShowDialType();
    lUhrtyp2->setText(Text(GeneralText(6 + DialTypeIndex(session_.Inputs().Type))));
    cStart->setCurrentIndex(session_.Inputs().StartHour - 1);
    cEnd->setCurrentIndex(session_.Inputs().EndHour - 1);
    cLinPst->setCurrentIndex(d.IntervalIndex);
    BitBtnDruck->setEnabled(false);
}

// The row of each field is found by the widget's object name, which gives the format and the
// session's number. The pointer is used unchecked, so these five names must be known to
// RowOfField.
void HourLinePage::ShowPlaceAndPlane()
{
    for (QLineEdit* field : {EdLat, EdLong, EdZon, EdDekl, EdInkl}) {
        const NumberInputRow& row = *RowOfField(field->objectName().toStdString());
        field->setText(Text(FormatFixed(row.Width, row.Decimals, session_.Number(row.Id))));
    }
}

// Brings the whole page in line with inputs that were replaced in the session. With calculate the
// result is worked out at once; without it the page goes back to its empty state.
void HourLinePage::ShowSessionInputs(bool calculate)
{
    EnsureBuilt();
    const SessionInputs& in = session_.Inputs();
    // A document shows its dial as checked fields do; New as the window starts.
    if (calculate)
        ShowPlaceAndPlane();
    else
        ShowStartValues();
    cStart->setCurrentIndex(in.StartHour - 1);
    cEnd->setCurrentIndex(in.EndHour - 1);
    cLinPst->setCurrentIndex(in.DialData.IntervalIndex);
    // If this changes the box, ChBLKorrClick runs but finds the session already holding the value
    // and does not calculate.
    ChBLKorr->setChecked(in.DialData.LongCorrection);
    // Set here as well, because an unchanged check box sends no signal.
    PLang2->setVisible(in.DialData.LongCorrection);
    ShowDialType();
    // The radio group already shows the session's type, so this only refreshes the name and the
    // field colours.
    Rg4Click();
    // The measurement of a document opens with the button, as before.
    if (MeasureWindow)
        MeasureWindow->hide();
    // The session's inputs were checked as they were read: no field is re-read.
    if (calculate)
        CalculateAndShow();
    else
        ShowNoResult();
}

void HourLinePage::ShowDialType()
{
    Rg4->SetItemIndex(DialTypeIndex(session_.Inputs().Type));
}

// Nothing is read from the number fields here: their handlers have already stored what was
// accepted. Only the radio group is brought back to the session's type.
void HourLinePage::ReadInputs()
{
    if (IsBuilt())
        ShowDialType();
}

void HourLinePage::ShowInputs()
{
    if (IsBuilt())
        ChBLKorr->setChecked(session_.Inputs().DialData.LongCorrection);
}

// Judged by a table cell that ShowTable fills and ShowNoResult empties, not by the session.
bool HourLinePage::HasResult() const
{
    return IsBuilt() && !StrGrWinkel->Cell(1, 1).isEmpty();
}

// Reports fields whose text cannot be read or lies outside its range, but neither stores nor
// corrects anything. The loop goes on after a bad field, so several messages may follow each
// other, and the focus is last asked for the last bad one.
void HourLinePage::CheckDialFields()
{
    // Fields not made yet show the session's values, which were checked.
    if (!IsBuilt())
        return;
    std::vector<QLineEdit*> fields = {EdLat};
    // Longitude and zone meridian are hidden without the correction and are then not checked.
    if (session_.Inputs().DialData.LongCorrection)
        fields.insert(fields.end(), {EdLong, EdZon});
    fields.insert(fields.end(), {EdDekl, EdInkl});
    for (QLineEdit* field : fields) {
        const NumberInputRow& row = *RowOfField(field->objectName().toStdString());
        double value = 0;
        bool failed = false;
        services_.Fields.ReadEditValue(field, value, failed);
        if ((failed || !row.Range.Contains(value)) && services_.MessagesEnabled) {
            ShowMessage(GeneralText(20), BoxCaption(BoxError), MsgIcon::Error);
            services_.Fields.FocusEdit(field);
        }
    }
}

// The way in for the button and for changed inputs: the page's inputs are read first, then
// calculated. ShowSessionInputs skips the reading and calls CalculateAndShow directly.
void HourLinePage::BitBtnCalculate()
{
    EnsureBuilt();
    services_.ReadPageInputs();
    CalculateAndShow();
}

// The calculation has to come before the two Show calls, which take the result from the session
// without a null check. Buttons are enabled only after the table is filled.
void HourLinePage::CalculateAndShow()
{
    ChBLKorr->setChecked(session_.Inputs().DialData.LongCorrection);
    const HourLineResult& result = session_.CalculateHourLines();
    Lvon->setText(Text(SunOnDialShown(result)));
    PLang2->setVisible(ChBLKorr->isChecked());
    ShowConstructionValues();
    ShowTable();

    for (QPushButton* button : {BitBtnDruck, BitBtnDraw, BitBtnPrecision})
        button->setEnabled(true);
    SaveCsv1->setEnabled(true);
    services_.ResultShown();
    // Windows opened earlier are kept and get the new dial here, so they stay in step with the
    // table.
    if (DrawingWindow)
        DrawingWindow->SetDial(result.Dial);
    if (PrecisionWin)
        PrecisionWin->SetDial(result.Dial);
}

// The session's result is dropped even if the page has no widgets yet; the rest only clears what
// is on display.
void HourLinePage::ShowNoResult()
{
    session_.ClearHourLines();
    if (!IsBuilt())
        return;
    // QTableWidget keeps its header texts in clearContents, so row 0 is emptied separately below.
    StrGrWinkel->clearContents();
    for (int column = 0; column < HourLineGrid::Columns; ++column)
        StrGrWinkel->SetCell(column, 0, QString());
    Memo1->clear();
    Lvon->setText(QStringLiteral(" ----"));
    for (QWidget* control : std::initializer_list<QWidget*>{BitBtnDruck, BitBtnDraw})
        control->setEnabled(false);
    SaveCsv1->setEnabled(false);
    // The window is closed but the pointer stays, and BitBtnDrawClick shows the same window again
    // with a new dial.
    if (DrawingWindow)
        DrawingWindow->close();
}

// Needs a result in the session; CalculateAndShow calls this right after calculating.
void HourLinePage::ShowConstructionValues()
{
    QStringList memo;
    for (const std::string& line : HourLineMemoLines(*session_.HourLines()))
        memo << Text(line);
    Memo1->setPlainText(memo.join('\n'));
}

void HourLinePage::ShowTable()
{
    const HourLineResult& result = *session_.HourLines();
    // The grid turns the angles into cell texts in the current language, so a row's hour depends
    // on the start hour and interval of the calculated dial, not on the combo boxes.
    const HourLineGrid grid(result.Angles, result.Dial.StartHour, result.Dial.IntervalIndex, CurrentLanguage());
    for (int row = 0; row < StrGrWinkel->RowCount(); ++row)
        for (int column = 0; column < HourLineGrid::Columns; ++column)
            StrGrWinkel->SetCell(column, row, Text(grid.Cell(column, row)));
}

// Takes over one edited number field: read, check against the row's range, store, show again, and
// calculate if it was accepted. Other code also calls it after setting a field's text, so measured
// and transferred values pass the same check as typed ones.
void HourLinePage::EdExit4(QLineEdit* field)
{
    EnsureBuilt();
    const NumberInputRow* row = RowOfField(field->objectName().toStdString());
    if (!row)
        return;
    double value = 0;
    bool failed = false;
    // Kept for the comparison below. A stored latitude of 48.13743 is shown as 48.137; if that
    // text is left untouched, the session keeps all five decimals instead of the shortened value.
    const std::string typed = field->text().toStdString();
    services_.Fields.ReadEditValue(field, value, failed);
    // A field that still shows its value keeps it, with all its decimals.
    if (!failed && TextShowsValue(typed, session_.Number(row->Id)))
        value = session_.Number(row->Id);
    const bool accepted = !failed && row->Range.Contains(value);
    if (!accepted) {
        // With messages switched off a bad entry is replaced without a word by the line after this
        // block.
        if (services_.MessagesEnabled) {
            ShowMessage(GeneralText(20) + row->PageRangeText + " !", BoxCaption(BoxError), MsgIcon::Error);
            services_.Fields.FocusEdit(field);
        }
    } else {
        session_.SetNumber(row->Id, value);
    }
    // Written from the session in both cases: an accepted value gets its standard format, and a
    // rejected one gives way to the last value stored.
    field->setText(Text(FormatFixed(row->Width, row->Decimals, session_.Number(row->Id))));
    if (accepted)
        BitBtnCalculate();
}

// Also called by Relabel, ShowSessionInputs and the measuring and transfer code, so it must stay
// harmless when nothing changed: it calculates only if the type differs from before.
void HourLinePage::Rg4Click()
{
    EnsureBuilt();
    const DialType previous = session_.Inputs().Type;
    session_.SetDialType(DialTypeFromIndex(Rg4->ItemIndex()));
    const DialType type = session_.Inputs().Type;
    lUhrtyp2->setText(Text(GeneralText(6 + DialTypeIndex(type))));
    if (type != previous)
        BitBtnCalculate();

    // Only the background changes; the field is not disabled. The normal colour is taken from the
    // application's default palette, so a greyed field gets it back when the type allows it again.
    const auto paint = [](QLineEdit* edit, bool editable) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, editable ? QPalette().color(QPalette::Base) : QColor(0xd4, 0xd0, 0xc8));
        edit->setPalette(palette);
    };
    // A horizontal dial greys both fields, a vertical one only the inclination, and an inclining
    // one neither.
    paint(EdDekl, type != DialType::Horizontal);
    paint(EdInkl, type == DialType::Inclining);
}

// One handler serves the three combo boxes and tells them apart by pointer. Each comparison stands
// before its setter, because in refers to the session's inputs and could otherwise show the new
// value already. Choosing the same entry again does not recalculate.
void HourLinePage::cLinPstClick(QComboBox* box)
{
    EnsureBuilt();
    const int index = box->currentIndex();
    const SessionInputs& in = session_.Inputs();
    bool changed = false;
    if (box == cLinPst) {
        changed = index != in.DialData.IntervalIndex;
        session_.SetIntervalIndex(index);
    } else if (box == cStart) {
        changed = index + 1 != in.StartHour;
        session_.SetStartHour(index + 1);
    } else if (box == cEnd) {
        changed = index + 1 != in.EndHour;
        session_.SetEndHour(index + 1);
    }
    if (changed)
        BitBtnCalculate();
}

void HourLinePage::ChBLKorrClick()
{
    EnsureBuilt();
    // Remembered before the setter, so that signals caused by code which only mirrors the session
    // end here without a calculation.
    const bool previous = session_.Inputs().DialData.LongCorrection;
    session_.SetLongCorrection(ChBLKorr->isChecked());
    PLang2->setVisible(ChBLKorr->isChecked());
    if (ChBLKorr->isChecked() != previous)
        BitBtnCalculate();
}

// Prints from the stored result and its own dial, so the report matches the last calculation even
// if a field holds text that is not taken over yet. The line count of the print is kept in
// ReportLines.
void HourLinePage::BitBtnDruckClick()
{
    if (!session_.HourLines())
        return;
    const HourLineResult& result = *session_.HourLines();
    const Language language = CurrentLanguage();
    const HourLineGrid grid(result.Angles, result.Dial.StartHour, result.Dial.IntervalIndex, language);
    const HourLineReport report = MakeHourLineReport(result.Dial, result.SunOn.Text, grid, language);
    PrintWithDialog(this, [&](PrintCanvas& canvas) { ReportLines = PrintHourLineReport(canvas, report); });
}

// The window is made at the first click and reused afterwards. It gets the dial before it is
// shown, and raise and activateWindow bring it forward if it is already open behind others.
void HourLinePage::BitBtnDrawClick()
{
    if (!session_.HourLines())
        return;
    if (!DrawingWindow)
        DrawingWindow = new DialDrawingWindow(session_, this);
    DrawingWindow->SetDial(session_.HourLines()->Dial);
    DrawingWindow->show();
    DrawingWindow->raise();
    DrawingWindow->activateWindow();
}

// Creates the measuring window on first use and hands it two callbacks, through which its results
// come back to this page.
WallMeasureWindow& HourLinePage::MeasureWindowMade()
{
    if (!MeasureWindow) {
        // The measured declination is typed into EdDekl and checked as if by
        // hand; the measured inclination into EdInkl, of an inclining dial.
        const auto typeDeclination = [this](const QString& text) {
            EdDekl->setText(text);
            EdExit4(EdDekl);
        };
        // The type is switched first, so that the inclination is entered for an inclining dial. If
        // the type changes, Rg4Click already calculates once with the old inclination, and EdExit4
        // calculates again with the measured one.
        const auto typeInclination = [this](const QString& text) {
            Rg4->SetItemIndex(DialTypeIndex(DialType::Inclining));
            Rg4Click();
            EdInkl->setText(text);
            EdExit4(EdInkl);
        };
        MeasureWindow = new WallMeasureWindow(services_, typeDeclination, typeInclination, this);
    }
    return *MeasureWindow;
}

void HourLinePage::BitBtnMeasureClick()
{
    EnsureBuilt();
    // The place may have changed on the page while the window was hidden;
    // a measurement with readings keeps its own.
    if (!MeasureWindowMade().isVisible())
        MeasureWindow->TakePlaceFromPage();
    MeasureWindow->show();
    MeasureWindow->raise();
    MeasureWindow->activateWindow();
}

// Works like BitBtnDrawClick: one window, made on demand and given the current dial on each click.
// Later results reach it through CalculateAndShow.
void HourLinePage::BitBtnPrecisionClick()
{
    if (!session_.HourLines())
        return;
    if (!PrecisionWin)
        PrecisionWin = new PrecisionWindow(this);
    PrecisionWin->SetDial(session_.HourLines()->Dial);
    PrecisionWin->show();
    PrecisionWin->raise();
    PrecisionWin->activateWindow();
}

// Sets the page to a vertical dial with the given values by going through the same handlers as a
// user's input. Each accepted value recalculates, so the table is up to date at the end; a value
// outside its range is refused and the old one stays.
void HourLinePage::UseVerticalDial(double latitude, double declination, bool withCorrection, double correction)
{
    EnsureBuilt();
    // Values are entered with four decimals, finer than the fields' starting formats, and EdExit4
    // then shows them in the field's own format.
    const auto enter = [this](QLineEdit* field, double value) {
        field->setText(Text(FormatFixed(0, 4, value)));
        EdExit4(field);
    };
    Rg4->SetItemIndex(DialTypeIndex(DialType::Vertical));
    Rg4Click();
    // A change here fires toggled, and ChBLKorrClick stores the flag and shows the longitude frame
    // before the longitude is entered.
    ChBLKorr->setChecked(withCorrection);
    enter(EdLat, latitude);
    enter(EdDekl, declination);
    if (withCorrection)
        enter(EdLong, session_.Inputs().DialData.ZoneMeridian + correction);
}

void HourLinePage::SaveTableCsvClick()
{
    if (!session_.HourLines())
        return;
    const QString name = ChooseSaveFile(this, SaveCsv1->text(), Text(TextOf(ExportTexts, ExpCsvFilter)),
                                        QStringLiteral("csv"));
    if (name.isEmpty())
        return;
    const HourLineResult& result = *session_.HourLines();
    // Built afresh from the stored angles, so the file follows the current language and not the
    // text of the table's cells.
    const HourLineGrid grid(result.Angles, result.Dial.StartHour, result.Dial.IntervalIndex, CurrentLanguage());
    const std::string csv = HourLineTableCsv(grid.Reader(), HourLineGrid::Rows);
    // QSaveFile writes to a temporary file and replaces the target only in commit. The chain stops
    // at the first failure, including a short write, so an existing file of that name then keeps
    // its old content.
    QSaveFile file(name);
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
                       file.commit();
    if (!saved)
        ShowMessage(FillIn(TextOf(DocumentTexts, DocCannotWrite), {name.toStdString()}), BoxCaption(BoxError),
                    MsgIcon::Error);
}
