/*
 * Works out a wall's declination, and with the rod its lean, from shadow readings typed or pasted
 * into a table, and hands the results on through two callbacks given at construction. Edits are
 * stored in the session first; then Recalculate builds survey_ from the session and the table,
 * measures it and rewrites the computed cells, summary and hint. Changes from elsewhere arrive
 * through a session listener that refills the window, while showing_ marks the window's own
 * changes so that they do not. survey_.Readings, measurement_.Readings and rowOfReading_ share one
 * index, which is not the table row once an unfinished row comes before a reading.
 */
#include "gui/measure/wall_measure_window.h"

#include "clock/measurement_clock.h"
#include "core/number_text.h"
#include "documents/dial_parts.h"
#include "gui/help/help_system.h"
#include "gui/measure/method_sketch.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/accessibility.h"
#include "gui/shared/controls.h"
#include "gui/shared/input_table.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_entry.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/window_fit.h"
#include "session/dial_session.h"
#include "help/help_contexts.h"
#include "printing/wall_measure_report.h"
#include "sun/date_time_text.h"
#include "text/input_table_texts.h"
#include "text/wall_measure_texts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Looks the text up at the moment of the call, so a caption set with it keeps its old language
// until Relabel sets it again.
QString Tr(int row) { return QString::fromStdString(TextOf(WallMeasureTexts, row)); }

const QColor ComputedCell(0xf2, 0xf2, 0xf2);
const QColor ErrorRow(0xff, 0xd6, 0xd0);
const QColor OutlierRow(0xff, 0xe8, 0xa8);

constexpr int InitialRows = 1;
// The typed columns come first and the computed ones after ColValue4. IsInputColumn and the loops
// that store readings rest on that order, and a stored reading is indexed by the same column
// numbers, so a new typed column must also fit there.
constexpr int InputColumnCount = ColValue4 + 1;
// The note column takes the room that is left.
const int ColumnWidths[ReadingColumnCount] = {96, 84, 92, 88, 84, 88, 88, 84, 92, 110, 84, 96, 66, 120};
// The hint has room for this many lines, so that the buttons stay put.
constexpr int HintLines = 2;

bool IsInputColumn(int column) { return column < InputColumnCount; }

bool IsValueColumn(int column)
{
    return column == ColValue1 || column == ColValue2 || column == ColValue3 || column == ColValue4;
}

// The input columns a method reads.
std::vector<int> ColumnsOf(ShadowMethod method)
{
    // The order matters to ReadingErrorDetail, which names the first bad value it meets in this
    // list. The board and the first or last light share the default, with one value each.
    switch (method) {
    case ShadowMethod::Rod: return {ColDate, ColTime, ColValue1, ColValue2};
    case ShadowMethod::EqualShadows: return {ColDate, ColTime, ColValue1, ColValue2, ColTime2, ColValue3, ColValue4};
    default: return {ColDate, ColTime, ColValue1};
    }
}

// Readings the user typed wrongly get a message; a bad place, clock or rod
// length has had its message when its field was left.
bool IsReadingsOwnError(ReadingError error)
{
    // An error not listed here counts as the user's own, so a new kind gets a message from Paste
    // at once, but from ReportReadingError only when ReadingErrorDetail has a text for it.
    switch (error) {
    case ReadingError::None:
    case ReadingError::Place:
    case ReadingError::UtcOffset:
    case ReadingError::RodLength:
        return false;
    default:
        return true;
    }
}

// Readings the sun's place leaves out: an outlier, or a mark the sun could
// not have cast at that moment. A wrong clock or date does this to many.
bool LeftOutBySun(const ReadingResult& reading)
{
    // An outlier carries no error, so it has to be asked for under None.
    switch (reading.Error) {
    case ReadingError::None: return reading.Outlier;
    case ReadingError::SunBelowHorizon:
    case ReadingError::ShadowOutOfReach:
    case ReadingError::SunBehindWall:
    case ReadingError::MarksBeyondSunsPath: return true;
    default: return false;
    }
}

// An offset from UTC in hours as the table shows it: 2, 5.75, -3.5.
QString OffsetHours(double hours)
{
    // Rounds to hundredths before the text is made: 5.7539 becomes 575.39, then 575, then 5.75.
    return QString::fromStdString(NumberText(std::round(hours * 100) / 100));
}

} // namespace

WallMeasureButton::WallMeasureButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName("BitBtnMeasure");
    setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    Relabel();
}

void WallMeasureButton::Relabel()
{
    setText(Tr(MeasButtonCaption));
    setToolTip(Tr(MeasTipButton));
}

// The order of the steps counts. The controls must exist before their fields are added to fields_
// and before WantedSize measures the table, and the listener comes last so that it cannot refill a
// half-built window.
WallMeasureWindow::WallMeasureWindow(const PageServices& services, DeclinationTaker takeDeclination,
                                     InclinationTaker takeInclination, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), session_(services.Session),
      takeDeclination_(std::move(takeDeclination)), takeInclination_(std::move(takeInclination))
{
    setObjectName("WallMeasureWindow");
    setProperty("HelpContext", IDH_WALL_MEASURE);
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    fields_ = new NumberFields([this] { focusNextPrevChild(true); }, this);
    BuildControls();
    for (QLineEdit* field : {MeasLat, MeasLong, MeasUtcOffset, MeasRodLength})
        fields_->Add(field, [this](QLineEdit* left) { FieldExit(left); });
    FitToScreen(this, [this] { return WantedSize(); });
    CloseOnEscape(this);
    TakePlaceFromPage();
    Relabel();
    // A document or New replaces what the window shows.
    listening_ = session_.Listen([this](const SessionChange& change) {
        if (!showing_ && (change.Group == InputGroup::WallMeasurement || change.Group == InputGroup::All))
            Guarded([this] { ShowFields(); });
    });
}

// The listener holds a pointer to this window, and the session is only referred to here, so it
// must be told to stop before the window goes.
WallMeasureWindow::~WallMeasureWindow()
{
    session_.StopListening(listening_);
}

// Object names are more than labels here: FieldExit finds a number's input row by the name of its
// field, so renaming a field cuts it off from the session. The texts stay empty until Relabel
// fills them in.
void WallMeasureWindow::BuildControls()
{
    // Below 760 pixels the window scrolls rather than cutting its buttons off.
    auto* layout = new QVBoxLayout(ScrolledContent(this));
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    top->addLayout(grid);
    const auto label = [this, grid](const char* name, QLabel*& made, QWidget* buddy, int row) {
        made = new QLabel(this);
        made->setObjectName(name);
        made->setBuddy(buddy);
        grid->addWidget(made, row, 0);
    };
    // The edit is made before its caption because the caption takes it as its buddy, which lets
    // the caption's shortcut key move the focus there.
    const auto field = [&](const char* labelName, QLabel*& caption, const char* name, QLineEdit*& edit, int row) {
        edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(110);
        label(labelName, caption, edit, row);
        grid->addWidget(edit, row, 1, Qt::AlignLeft);
    };
    field("MeasLatLabel", MeasLatLabel, "MeasLat", MeasLat, 0);
    field("MeasLongLabel", MeasLongLabel, "MeasLong", MeasLong, 1);
    // Makes MeasTimeZone, which the next two calls hand on as a buddy and as a grid item.
    BuildZoneChoice();
    label("MeasTimeZoneLabel", MeasTimeZoneLabel, MeasTimeZone, 2);
    grid->addWidget(MeasTimeZone, 2, 1);
    field("MeasUtcOffsetLabel", MeasUtcOffsetLabel, "MeasUtcOffset", MeasUtcOffset, 3);
    MeasMethod = new QComboBox(this);
    MeasMethod->setObjectName("MeasMethod");
    // One empty item for each ShadowMethod, in the order of its values: Relabel, ShowFields and
    // MethodChosen convert between item index and method by a plain cast.
    MeasMethod->addItems({QString(), QString(), QString(), QString()});
    label("MeasMethodLabel", MeasMethodLabel, MeasMethod, 4);
    grid->addWidget(MeasMethod, 4, 1);
    field("MeasRodLengthLabel", MeasRodLengthLabel, "MeasRodLength", MeasRodLength, 5);
    grid->setRowStretch(6, 1);
    top->addSpacing(16);
    MeasPicture = new MethodSketch(this);
    top->addWidget(MeasPicture, 1);

    MeasReadingsLabel = new QLabel(this);
    MeasReadingsLabel->setObjectName("MeasReadingsLabel");
    layout->addWidget(MeasReadingsLabel);
    MeasReadings = BuildTable();
    MeasReadingsLabel->setBuddy(MeasReadings);
    layout->addWidget(MeasReadings, 1);

    auto* results = new QGridLayout;
    layout->addLayout(results);
    const auto result = [this, results](const char* labelName, QLabel*& caption, const char* name, QLabel*& value,
                                        int row) {
        caption = new QLabel(this);
        caption->setObjectName(labelName);
        value = new QLabel(this);
        value->setObjectName(name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        caption->setBuddy(value);
        results->addWidget(caption, row, 0, Qt::AlignTop);
        results->addWidget(value, row, 1);
    };
    result("MeasDeclinationLabel", MeasDeclinationLabel, "MeasDeclination", MeasDeclination, 0);
    result("MeasLeanLabel", MeasLeanLabel, "MeasLean", MeasLean, 1);
    result("MeasSunLabel", MeasSunLabel, "MeasSun", MeasSun, 2);
    result("MeasHintLabel", MeasHintLabel, "MeasHint", MeasHint, 3);
    results->setColumnStretch(1, 1);
    QFont bold = MeasDeclination->font();
    bold.setBold(true);
    MeasDeclination->setFont(bold);
    MeasHint->setWordWrap(true);
    MeasHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height is fixed from the font, so a hint that appears or goes does not move the buttons
    // below. With a line spacing of 16 it is 16 * 2 + 4 = 36 pixels.
    MeasHint->setFixedHeight(MeasHint->fontMetrics().lineSpacing() * HintLines + 4);
    QPalette warning = MeasHint->palette();
    warning.setColor(QPalette::WindowText, QColor(0x9a, 0x3b, 0x00));
    MeasHint->setPalette(warning);

    // The buttons that hand results on at the left, the others at the
    // right: none moves when the lean's button comes and goes.
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    const auto button = [this, buttons](const char* name, QStyle::StandardPixmap icon) {
        QPushButton* b = MakeButton(this, name, 0, icon);
        buttons->addWidget(b);
        return b;
    };
    MeasApply = button("MeasApply", QStyle::SP_DialogApplyButton);
    MeasApplyLean = button("MeasApplyLean", QStyle::SP_DialogApplyButton);
    buttons->addStretch();
    MeasPrint = button("MeasPrint", QStyle::SP_FileDialogDetailedView);
    MeasHelp = button("MeasHelp", QStyle::SP_DialogHelpButton);

    QWidget* chain[] = {MeasLat,      MeasLong,  MeasTimeZone,  MeasUtcOffset, MeasMethod, MeasRodLength,
                        MeasReadings, MeasApply, MeasApplyLean, MeasPrint,     MeasHelp};
    // Links each control to the next one, so the loop ends one before the last.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);

    // The combo boxes are heard through activated, which Qt sends for the user's choice and not
    // for setCurrentIndex. ShowFields and ShowZone can therefore select items without running
    // MethodChosen or ZoneChosen.
    connect(MeasMethod, &QComboBox::activated, this, [this] { Guarded([this] { MethodChosen(); }); });
    connect(MeasTimeZone, &QComboBox::activated, this, [this] { Guarded([this] { ZoneChosen(); }); });
    // This signal also comes for changes made by code, to a cell's colour or alignment as well as
    // its text, so the methods that fill the table block the table's signals while they work.
    connect(MeasReadings, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { Guarded([this, item] { ReadingEdited(item); }); });
    connect(MeasReadings, &QTableWidget::currentCellChanged, this,
            [this] { Guarded([this] { ShowSunOfSelectedRow(); }); });
    connect(MeasApply, &QPushButton::clicked, this, [this] { Guarded([this] { ApplyClick(); }); });
    connect(MeasApplyLean, &QPushButton::clicked, this, [this] { Guarded([this] { ApplyLeanClick(); }); });
    connect(MeasPrint, &QPushButton::clicked, this, [this] { Guarded([this] { PrintClick(); }); });
    connect(MeasHelp, &QPushButton::clicked, this, [this] { Guarded([this] { HelpClick(); }); });
}

void WallMeasureWindow::BuildZoneChoice()
{
    MeasTimeZone = new QComboBox(this);
    MeasTimeZone->setObjectName("MeasTimeZone");
    // The fixed offset first (the item's data is empty), then this
    // computer's zone and the others in alphabetical order.
    MeasTimeZone->addItem(QString(), QString());
    for (const std::string& zone : ZoneChoices()) {
        const QString id = QString::fromStdString(zone);
        MeasTimeZone->addItem(id, id);
    }
    MeasTimeZone->setMaxVisibleItems(20);
}

// Returns the table with empty header items, which must exist before SetColumnHeadings sets their
// texts.
InputTable* WallMeasureWindow::BuildTable()
{
    auto* table = new InputTable(InitialRows, ReadingColumnCount, this);
    table->setObjectName("MeasReadings");
    table->SetPaste([this](const std::vector<TextRow>& rows, int row, int column) {
        Guarded([&] { Paste(rows, row, column); });
    });
    const QFontMetrics metrics(table->horizontalHeader()->font());
    // Room for headings of two lines: a line spacing of 16 gives 16 * 2 + 10 = 42 pixels.
    table->horizontalHeader()->setFixedHeight(metrics.lineSpacing() * 2 + 10);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < ReadingColumnCount; ++column) {
        table->setHorizontalHeaderItem(column, new QTableWidgetItem);
        table->setColumnWidth(column, ColumnWidths[column]);
    }
    return table;
}

// The dial's latitude and longitude are taken over only while there are no readings, since
// readings belong to the place where they were made.
void WallMeasureWindow::TakePlaceFromPage()
{
    if (session_.Inputs().Wall.Readings.empty()) {
        const TDialData& dial = session_.Inputs().DialData;
        // Without the flag the listener could refill the window after the first number, while the
        // second is still the old one.
        showing_ = true;
        session_.SetNumber(NumberInput::MeasLatitude, dial.Latitude);
        session_.SetNumber(NumberInput::MeasLongitude, dial.Longitude);
        showing_ = false;
    }
    ShowFields();
}

// Copies the session's wall inputs into the controls and then measures anew. The flag is cleared
// at the end whatever it was before, so a caller that sets showing_ itself has to be done with it
// before calling this.
void WallMeasureWindow::ShowFields()
{
    showing_ = true;
    const WallMeasurementInputs& wall = session_.Inputs().Wall;
    MeasLat->setText(ShownValue(session_, NumberInput::MeasLatitude));
    MeasLong->setText(ShownValue(session_, NumberInput::MeasLongitude));
    MeasUtcOffset->setText(ShownValue(session_, NumberInput::MeasUtcOffset));
    MeasRodLength->setText(ShownValue(session_, NumberInput::MeasRodLength));
    MeasMethod->setCurrentIndex(static_cast<int>(wall.Method));
    MeasPicture->SetMethod(wall.Method);
    ShowZone();
    SetColumnHeadings();
    ShowReadings(wall.Readings);
    showing_ = false;
    Recalculate();
}

void WallMeasureWindow::ShowZone()
{
    const QString zone = QString::fromStdString(session_.Inputs().Wall.ClockZone);
    int index = MeasTimeZone->findData(zone);
    // The zone is added just below the fixed offset and stays in the list, so the next search
    // finds it and it is not inserted twice.
    if (index < 0) {
        // A zone of a document that the list leaves out (an alias).
        MeasTimeZone->insertItem(1, zone, zone);
        index = 1;
    }
    MeasTimeZone->setCurrentIndex(index);
    // A typed offset counts only without a zone, as a zone brings its own offset for each date.
    MeasUtcOffset->setEnabled(zone.isEmpty());
    MeasUtcOffsetLabel->setEnabled(zone.isEmpty());
}

void WallMeasureWindow::ShowReadings(const std::vector<WallReadingTexts>& readings)
{
    // Each setItem would otherwise send itemChanged, and ReadingEdited would store the half-filled
    // table over the readings being shown.
    const QSignalBlocker quiet(MeasReadings);
    // Going to zero rows first drops the old cells with their notes, colours and tooltips. The new
    // count has one row more than the readings, for the next one to be typed.
    MeasReadings->setRowCount(0);
    MeasReadings->setRowCount(static_cast<int>(readings.size()) + 1);
    for (int row = 0; row < static_cast<int>(readings.size()); ++row)
        for (int column = 0; column < InputColumnCount; ++column)
            MeasReadings->setItem(row, column, new QTableWidgetItem(QString::fromStdString(readings[row][column])));
}

// Recalculate is part of this because the notes, the results and the hint are texts in the current
// language too. The accessible names come last, when the captions they are taken from have
// changed.
void WallMeasureWindow::Relabel()
{
    setWindowTitle(Tr(MeasWindowTitle));
    MeasLatLabel->setText(Tr(MeasLatCaption));
    MeasLongLabel->setText(Tr(MeasLongCaption));
    MeasTimeZoneLabel->setText(Tr(MeasClockCaption));
    // Only the fixed offset has a translated name; the other items show the zone's own identifier.
    MeasTimeZone->setItemText(0, Tr(MeasClockFixed));
    MeasUtcOffsetLabel->setText(Tr(MeasUtcOffsetCaption));
    MeasMethodLabel->setText(Tr(MeasMethodCaption));
    for (int item = 0; item < MeasMethod->count(); ++item)
        MeasMethod->setItemText(item,
                                QString::fromStdString(MethodName(static_cast<ShadowMethod>(item), CurrentLanguage())));
    MeasRodLengthLabel->setText(Tr(MeasRodLengthCaption));
    MeasReadingsLabel->setText(Tr(MeasReadingsCaption));
    MeasDeclinationLabel->setText(Tr(MeasDeclinationCaption));
    MeasLeanLabel->setText(Tr(MeasLeanCaption));
    MeasSunLabel->setText(Tr(MeasSunCaption));
    MeasHintLabel->setText(Tr(MeasHintCaption));
    MeasApply->setText(Tr(MeasApplyCaption));
    MeasApplyLean->setText(Tr(MeasApplyLeanCaption));
    MeasPrint->setText(Tr(MeasPrintCaption));
    MeasHelp->setText(Tr(MeasHelpCaption));
    SetColumnHeadings();
    MeasPicture->update();
    Recalculate();
    SetAccessibleNames(this);
    // The shared naming knows the program's own grid only.
    MeasReadings->setAccessibleName(MeasReadingsLabel->text());
    MeasPicture->setAccessibleName(MeasMethod->currentText());
}

// Called from SetColumnHeadings, since the tip for the readings differs between equal shadows and
// the other methods.
void WallMeasureWindow::SetTooltips()
{
    const int readings = Method() == ShadowMethod::EqualShadows ? MeasTipReadingsEqual : MeasTipReadings;
    const std::pair<QWidget*, int> tips[] = {
        {MeasLat, MeasTipLat},           {MeasLong, MeasTipLong},         {MeasTimeZone, MeasTipClock},
        {MeasUtcOffset, MeasTipUtcOffset}, {MeasMethod, MeasTipMethod},   {MeasRodLength, MeasTipRodLength},
        {MeasReadings, readings},        {MeasApply, MeasTipApply},       {MeasApplyLean, MeasTipApplyLean},
        {MeasPrint, MeasTipPrint},       {MeasHelp, MeasTipHelp},
    };
    for (const auto& [control, row] : tips)
        control->setToolTip(Tr(row));
    // Replaces the table's tip from the loop with the same text and a second line about the keys.
    MeasReadings->setToolTip(Tr(readings) + "\n" + QString::fromStdString(TextOf(InputTableTexts, TableTipKeys)));
}

// Fits the whole window to the method and the clock: headings, column widths, hidden columns, the
// rod's controls and tooltips. It takes both from the session, so a new method or zone must be
// stored there before this is called.
void WallMeasureWindow::SetColumnHeadings()
{
    const ShadowMethod method = Method();
    const bool equal = method == ShadowMethod::EqualShadows;
    const int value1 = method == ShadowMethod::Board ? MeasColBeta
                                                     : (method == ShadowMethod::Rod ? MeasColX : MeasColLight);
    // Indexed by column number, so the entries must stand in the order of the column constants, as
    // those of ColumnWidths do.
    const int headings[ReadingColumnCount] = {
        MeasColDate,     equal ? MeasColTime1 : MeasColTime, equal ? MeasColX1 : value1, equal ? MeasColY1 : MeasColY,
        MeasColTime2,    MeasColX2,         MeasColY2,          MeasColUtcOffset,
        MeasColAzimuth,  MeasColAltitude,   MeasColCorrection,  MeasColDeclination,
        MeasColLean,     MeasColNote};
    // Each column as wide as its heading, in either language.
    const QFontMetrics metrics(MeasReadings->horizontalHeader()->font());
    for (int column = 0; column < ReadingColumnCount; ++column) {
        const QString heading = QString::fromStdString(DisplayLineBreaks(TextOf(WallMeasureTexts, headings[column])));
        MeasReadings->horizontalHeaderItem(column)->setText(heading);
        int width = ColumnWidths[column];
        // The widest line of the heading decides, with 14 pixels to spare: lines of 70 and 90
        // pixels ask for 104, which wins over a listed width of 96 but not over 110.
        for (const QString& line : heading.split('\n'))
            width = std::max(width, metrics.horizontalAdvance(line) + 14);
        MeasReadings->setColumnWidth(column, width);
    }
    const std::vector<int> inputs = ColumnsOf(method);
    // The table is told which columns take input and the rest of the typed ones are hidden. Hidden
    // cells keep their text, so switching the method back brings it into use again.
    MeasReadings->SetInputColumns(inputs);
    for (int column = 0; column < InputColumnCount; ++column)
        MeasReadings->setColumnHidden(column, std::find(inputs.begin(), inputs.end(), column) == inputs.end());
    // Only the rod tells the lean; equal shadows show their correction
    // instead of the sun; a zone's offset changes with the date.
    const bool rod = method == ShadowMethod::Rod;
    MeasReadings->setColumnHidden(ColUtcOffset, session_.Inputs().Wall.ClockZone.empty());
    MeasReadings->setColumnHidden(ColAzimuth, equal);
    MeasReadings->setColumnHidden(ColAltitude, equal);
    MeasReadings->setColumnHidden(ColCorrection, !equal);
    MeasReadings->setColumnHidden(ColLean, !rod);
    MeasRodLengthLabel->setVisible(rod);
    MeasRodLength->setVisible(rod);
    MeasLeanLabel->setVisible(rod);
    MeasLean->setVisible(rod);
    MeasApplyLean->setVisible(rod);
    SetTooltips();
    // Comes last because WantedSize adds up the widths of the columns that are visible now.
    GrowOnScreen(*this, WantedSize());
}

ShadowMethod WallMeasureWindow::Method() const
{
    return session_.Inputs().Wall.Method;
}

// Enters a number when its field is left. A refused entry sends the focus back to the field, and
// in either case the field then shows the session's value in place of the typed text.
void WallMeasureWindow::FieldExit(QLineEdit* field)
{
    const NumberInputRow* row = RowOfField(field->objectName().toStdString());
    if (!row)
        return;
    // The rod's length is kept for the rod, and may stay empty until then.
    const bool mayStayEmpty = row->Id == NumberInput::MeasRodLength && field->text().trimmed().isEmpty();
    showing_ = true;
    if (!mayStayEmpty && !EnterTypedNumber(session_, row->Id, field->text()))
        fields_->FocusEdit(field);
    showing_ = false;
    field->setText(ShownValue(session_, row->Id));
    Recalculate();
}

QSize WallMeasureWindow::WantedSize() const
{
    // As wide as the readings' columns of the method need, 1020 at least.
    int columns = 0;
    for (int column = 0; column < MeasReadings->columnCount(); ++column)
        if (!MeasReadings->isColumnHidden(column))
            columns += MeasReadings->columnWidth(column);
    // Around them: the margins of the layouts the table sits in, its frame,
    // its row numbers as wide as the table makes them, and room for its
    // scroll bar.
    int around = 2 * MeasReadings->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QHeaderView* rows = MeasReadings->verticalHeader();
    around += std::max(rows->minimumWidth(), rows->sizeHint().width());
    // Climbs from the table's parent to this window, adding the side margins of each layout on the
    // way, so another nested container is counted without a change here.
    for (const QWidget* up = MeasReadings->parentWidget(); up; up = up->parentWidget()) {
        if (const QLayout* layout = up->layout())
            around += layout->contentsMargins().left() + layout->contentsMargins().right();
        if (up == this)
            break;
    }
    return QSize(std::max(1020, around + columns), 760);
}

// The session gets the method first because Method(), which the later steps use, reads it from
// there and not from the combo box.
void WallMeasureWindow::MethodChosen()
{
    showing_ = true;
    // The index is -1 when nothing is selected; max turns that into the first method.
    session_.SetWallMethod(static_cast<ShadowMethod>(std::max(0, MeasMethod->currentIndex())));
    showing_ = false;
    MeasPicture->SetMethod(Method());
    MeasPicture->setAccessibleName(MeasMethod->currentText());
    SetColumnHeadings();
    Recalculate();
}

// ShowZone switches the offset field on or off for the new zone, and SetColumnHeadings shows the
// offset column only with a zone. The readings are measured again because their offsets from UTC
// may differ.
void WallMeasureWindow::ZoneChosen()
{
    showing_ = true;
    session_.SetWallClockZone(MeasTimeZone->currentData().toString().toStdString());
    showing_ = false;
    ShowZone();
    SetColumnHeadings();
    Recalculate();
}

// A cell without an item counts as empty, and so does one holding only spaces.
QString WallMeasureWindow::CellText(int row, int column) const
{
    const QTableWidgetItem* item = MeasReadings->item(row, column);
    return item ? item->text().trimmed() : QString();
}

// Writes the typed rows to the session and measures again. Blank rows are not stored, but the
// table on screen keeps them, so rows do not jump while someone is typing.
void WallMeasureWindow::StoreReadings()
{
    EnsureEmptyLastRow();
    std::vector<WallReadingTexts> readings;
    for (const TypedReading& typed : TypedReadings()) {
        WallReadingTexts reading;
        for (std::size_t i = 0; i < typed.size(); ++i)
            reading[i] = typed[i].toStdString();
        readings.push_back(reading);
    }
    showing_ = true;
    session_.SetWallReadings(readings);
    showing_ = false;
    Recalculate();
}

// Reports an error only when the edit changed the row's error. A row whose date stays wrong while
// its time is edited gets no second message, and one that turns right passes on None, which
// ReportReadingError ignores.
void WallMeasureWindow::ReadingEdited(QTableWidgetItem* item)
{
    if (!item || !IsInputColumn(item->column()))
        return;
    const int row = item->row();
    // Both the index and the error must be taken before StoreReadings, which rebuilds
    // rowOfReading_ and measurement_. A row that was no reading until now counts as having had no
    // error.
    const int before = ReadingIndexOfRow(row);
    const ReadingError errorBefore = before >= 0 ? measurement_.Readings[before].Error : ReadingError::None;
    StoreReadings();
    const int after = ReadingIndexOfRow(row);
    if (after >= 0 && measurement_.Readings[after].Error != errorBefore)
        ReportReadingError(row);
}

// Fills the cells with the table's signals blocked, then stores and measures once for the whole
// block, and ends with at most one message.
void WallMeasureWindow::Paste(const std::vector<TextRow>& rows, int firstRow, int firstColumn)
{
    const std::vector<int> columns = MeasReadings->InputColumnsFrom(firstColumn);
    int pasted = 0, cut = 0;
    {
        const QSignalBlocker quiet(MeasReadings);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = firstRow + static_cast<int>(i);
            // Rows past the limit are counted, not entered. As row numbers only rise, the entered
            // ones stay together: with a limit of 100, three rows pasted at row 98 fill 98 and 99,
            // and one is cut.
            if (row >= MaxDocumentRows) {
                ++cut;
                continue;
            }
            ++pasted;
            if (row >= MeasReadings->rowCount())
                MeasReadings->setRowCount(row + 1);
            // Stops at the shorter of the two: surplus pasted cells are dropped, and cells the
            // pasted row does not reach keep their text.
            for (std::size_t k = 0; k < columns.size() && k < rows[i].size(); ++k) {
                QTableWidgetItem* item = MeasReadings->item(row, columns[k]);
                if (!item)
                    MeasReadings->setItem(row, columns[k], item = new QTableWidgetItem);
                item->setText(QString::fromStdString(rows[i][k]));
            }
        }
    }
    StoreReadings();
    // One message for all the rows the readings cannot use.
    std::vector<std::pair<int, std::string>> unusable;
    // Rows still lacking a needed value have no index and are passed over, so only finished rows
    // can appear in the message. It counts rows from 1.
    for (int row = firstRow; row < firstRow + pasted; ++row) {
        const int index = ReadingIndexOfRow(row);
        if (index >= 0 && IsReadingsOwnError(measurement_.Readings[index].Error))
            unusable.push_back({row + 1, ReadingNoteText(measurement_.Readings[index], CurrentLanguage())});
    }
    const std::string message = PasteMessage(pasted, unusable, true, cut, MaxDocumentRows);
    if (!message.empty())
        ShowMessage(message, BoxCaption(BoxError), MsgIcon::Warning);
}

// Gives the sentence for the row's error, or an empty text for errors without one. The row must be
// a reading, as its index is used unchecked; ReadingEdited makes sure of that before it reports.
std::string WallMeasureWindow::ReadingErrorDetail(int row) const
{
    const int index = ReadingIndexOfRow(row);
    const ShadowReading& reading = survey_.Readings[index];
    const auto text = [](int line) { return TextOf(WallMeasureTexts, line); };
    switch (measurement_.Readings[index].Error) {
    case ReadingError::Date: return FillIn(text(MeasMsgDate), {reading.Date});
    case ReadingError::Time: {
        // Equal shadows may leave the first mark's time empty; the second's is then wrong.
        const bool emptyAllowed = reading.Time.empty() && Method() == ShadowMethod::EqualShadows;
        const bool first = !ParseClockTime(reading.Time) && !emptyAllowed;
        return FillIn(text(MeasMsgTime), {first ? reading.Time : reading.SecondTime});
    }
    case ReadingError::Value: {
        const double values[] = {reading.Value1, reading.Value2, reading.Value3, reading.Value4};
        const int valueColumns[] = {ColValue1, ColValue2, ColValue3, ColValue4};
        // ReadSurvey turned a text that is no number into NaN, so the typed text is fetched again
        // from the cell to be quoted. The first bad value in the method's column order is the one
        // named.
        for (int column : ColumnsOf(Method()))
            for (int k = 0; k < 4; ++k)
                if (column == valueColumns[k] && !std::isfinite(values[k]))
                    return FillIn(text(MeasMsgValue), {CellText(row, column).toStdString()});
        return {};
    }
    case ReadingError::BoardAngle: return text(MeasMsgBoardAngle);
    case ReadingError::LightEvent: return text(MeasMsgLightEvent);
    case ReadingError::SunBelowHorizon: return text(MeasMsgSunBelow);
    case ReadingError::ShadowOutOfReach: return text(MeasMsgOutOfReach);
    case ReadingError::SunBehindWall: return text(MeasMsgBehindWall);
    case ReadingError::OneTimeOnly: return text(MeasMsgOneTimeOnly);
    case ReadingError::MarkAwayFromWall: return text(MeasMsgAwayFromWall);
    case ReadingError::MarksOffCircle: return text(MeasMsgOffCircle);
    case ReadingError::MarksBeyondSunsPath: return text(MeasMsgBeyondPath);
    default: return {};
    }
}

// Puts the row number, counted from 1, before the detail. Like ReadingErrorDetail it needs a row
// that is a reading.
void WallMeasureWindow::ReportReadingError(int row)
{
    const int index = ReadingIndexOfRow(row);
    if (!IsReadingsOwnError(measurement_.Readings[index].Error))
        return;
    const std::string detail = ReadingErrorDetail(row);
    if (detail.empty())
        return;
    const std::string text = FillIn(TextOf(WallMeasureTexts, MeasMsgReading), {std::to_string(row + 1)}) + detail +
                             TextOf(WallMeasureTexts, MeasMsgMarked);
    ShowMessage(text, BoxCaption(BoxError), MsgIcon::Error);
}

void WallMeasureWindow::EnsureEmptyLastRow()
{
    // Keeps the table's signals quiet while a row is added, since this runs in the middle of
    // storing an edit.
    const QSignalBlocker quiet(MeasReadings);
    const int last = MeasReadings->rowCount() - 1;
    // One filled cell in any typed column is enough, hidden ones included, and a single row is
    // added. The table thus keeps a free row below the last entry.
    for (int column = 0; column < InputColumnCount; ++column)
        if (!CellText(last, column).isEmpty()) {
            MeasReadings->insertRow(last + 1);
            return;
        }
}

// Returns -1 for a row that is no reading, including row -1, which the table gives when no cell is
// current.
int WallMeasureWindow::ReadingIndexOfRow(int row) const
{
    for (std::size_t i = 0; i < rowOfReading_.size(); ++i)
        if (rowOfReading_[i] == row)
            return static_cast<int>(i);
    return -1;
}

// Rebuilds the survey from nothing: place, clock, method and rod length come from the session, the
// readings from the cells. Each finished row goes into survey_.Readings and rowOfReading_
// together. With rows 0 and 2 finished and row 1 not, rowOfReading_ is {0, 2}, so reading 1 stands
// in row 2.
void WallMeasureWindow::ReadSurvey()
{
    const WallMeasurementInputs& wall = session_.Inputs().Wall;
    survey_ = ShadowSurvey{};
    survey_.Latitude = wall.Latitude;
    survey_.Longitude = wall.Longitude;
    survey_.UtcOffset = wall.UtcOffset;
    survey_.Method = wall.Method;
    const bool rod = survey_.Method == ShadowMethod::Rod;
    const bool equal = survey_.Method == ShadowMethod::EqualShadows;
    // NaN stands for a rod length that is needed but not given, while 0 means the method does not
    // use one.
    survey_.RodLength = rod ? wall.RodLength.value_or(std::nan("")) : 0;
    rowOfReading_.clear();

    // Text that is no plain number becomes NaN, which keeps the row as a reading so that its error
    // can be shown in place of the row being skipped.
    const auto number = [](const QString& typed) {
        const TypedNumber read = ReadTypedNumber(typed.toStdString());
        return read.Kind == TypedKind::Number ? read.Value : std::nan("");
    };
    for (int row = 0; row < MeasReadings->rowCount(); ++row) {
        const auto text = [this, row](int column) { return CellText(row, column); };
        // A row is a reading once everything its method needs is typed; the
        // equal shadows' clock times may be left out.
        bool finished = true;
        // For equal shadows the date and all four values must be filled; for the board the date,
        // the time and the one value.
        for (int column : ColumnsOf(survey_.Method))
            if (!(equal && (column == ColTime || column == ColTime2)))
                finished = finished && !text(column).isEmpty();
        if (!finished)
            continue;
        ShadowReading reading;
        reading.Date = text(ColDate).toStdString();
        reading.Time = text(ColTime).toStdString();
        reading.Value1 = number(text(ColValue1));
        reading.Value2 = rod || equal ? number(text(ColValue2)) : 0;
        if (equal) {
            reading.SecondTime = text(ColTime2).toStdString();
            reading.Value3 = number(text(ColValue3));
            reading.Value4 = number(text(ColValue4));
        }
        survey_.Readings.push_back(reading);
        rowOfReading_.push_back(row);
    }
    // Runs after the loop because it works on the readings collected there.
    SetReadingOffsets(survey_, MeasurementClock{wall.ClockZone, wall.UtcOffset});
}

// The one way to bring the display up to date. The steps depend on each other: the rows, the
// summary and the sun line all use measurement_ through the index that ReadSurvey has just
// rebuilt.
void WallMeasureWindow::Recalculate()
{
    ReadSurvey();
    const WallMeasurementInputs& wall = session_.Inputs().Wall;
    measurement_ = MeasureWall(survey_, ClockOffsets(MeasurementClock{wall.ClockZone, wall.UtcOffset}));
    ShowRows();
    ShowSummary();
    ShowSunOfSelectedRow();
}

// Takes the cells as typed, hidden columns included, so values for another method are stored too.
// The texts are not trimmed, so a row holding only spaces is kept here although ReadSurvey does
// not count it as a reading.
std::vector<TypedReading> WallMeasureWindow::TypedReadings() const
{
    std::vector<TypedReading> readings;
    for (int row = 0; row < MeasReadings->rowCount(); ++row) {
        TypedReading typed;
        for (int column = 0; column < InputColumnCount; ++column) {
            const QTableWidgetItem* item = MeasReadings->item(row, column);
            typed[column] = item ? item->text() : QString();
        }
        if (std::any_of(typed.begin(), typed.end(), [](const QString& text) { return !text.isEmpty(); }))
            readings.push_back(typed);
    }
    return readings;
}

// Unlike StoreReadings this leaves showing_ alone, so the session's notice reaches the listener
// and the table is filled from the new readings.
void WallMeasureWindow::SetTypedReadings(const std::vector<TypedReading>& readings)
{
    std::vector<WallReadingTexts> texts;
    for (const TypedReading& typed : readings) {
        WallReadingTexts reading;
        for (std::size_t i = 0; i < typed.size(); ++i)
            reading[i] = typed[i].toStdString();
        texts.push_back(reading);
    }
    session_.SetWallReadings(texts);
}

void WallMeasureWindow::ShowRows()
{
    // Colours, alignment and tooltips set on typed cells would send itemChanged and lead through
    // ReadingEdited back to this method.
    const QSignalBlocker quiet(MeasReadings);
    for (int row = 0; row < MeasReadings->rowCount(); ++row) {
        const int index = ReadingIndexOfRow(row);
        ShowRow(row, index >= 0 ? &measurement_.Readings[index] : nullptr);
    }
}

// Writes the computed cells and marks the whole row. A null result means the row is no reading:
// its computed cells are emptied and its colours go back to normal, which clears what an earlier
// reading left there.
void WallMeasureWindow::ShowRow(int row, const ReadingResult* result)
{
    const auto number = [](const std::optional<double>& value) {
        return value ? QString::fromStdString(TwoDecimals(*value)) : QString();
    };
    QString computed[ReadingColumnCount];
    QColor mark;
    if (result) {
        const ShadowReading& reading = survey_.Readings[ReadingIndexOfRow(row)];
        if (reading.UtcOffset)
            computed[ColUtcOffset] = OffsetHours(*reading.UtcOffset);
        // The sun's place may be missing from a result, and the two cells then stay empty.
        if (result->Sun) {
            computed[ColAzimuth] = number(result->Sun->Azimuth);
            computed[ColAltitude] = number(result->Sun->RefractedAltitude);
        }
        computed[ColCorrection] = number(result->MeridianCorrection);
        computed[ColDeclination] = number(result->Declination);
        computed[ColLean] = number(result->Lean);
        computed[ColNote] = QString::fromStdString(ReadingNoteText(*result, CurrentLanguage()));
        // An error takes precedence over an outlier, so a row has one colour at a time.
        if (result->Error != ReadingError::None)
            mark = ErrorRow;
        else if (result->Outlier)
            mark = OutlierRow;
    }
    for (int column = 0; column < ReadingColumnCount; ++column) {
        QTableWidgetItem* item = MeasReadings->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            MeasReadings->setItem(row, column, item);
        }
        if (IsInputColumn(column)) {
            item->setBackground(mark.isValid() ? QBrush(mark) : QBrush());
            if (IsValueColumn(column))
                item->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
        } else {
            // Without the editable flag the computed cells can be selected but not typed into.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setText(computed[column]);
            item->setTextAlignment(Qt::AlignVCenter | (column == ColNote ? Qt::AlignLeft : Qt::AlignRight));
            item->setBackground(mark.isValid() ? mark : ComputedCell);
        }
        // The note is repeated as the tip of each cell in the row, so it can be read where the
        // note column is too narrow.
        item->setToolTip(computed[ColNote]);
    }
}

// The buttons follow the results: each of the two that hand a value on needs that value, and
// printing needs at least one reading, even a faulty one.
void WallMeasureWindow::ShowSummary()
{
    const Language language = CurrentLanguage();
    MeasDeclination->setText(QString::fromStdString(DeclinationResultText(measurement_, language)));
    const std::string lean = LeanResultText(measurement_, language);
    MeasLean->setText(lean.empty() ? QStringLiteral("–") : QString::fromStdString(lean));
    MeasApply->setEnabled(measurement_.Declination.has_value());
    MeasApplyLean->setEnabled(measurement_.Lean.has_value());
    MeasPrint->setEnabled(!survey_.Readings.empty());
    ShowHint();
}

void WallMeasureWindow::ShowHint()
{
    const Language language = CurrentLanguage();
    const int total = static_cast<int>(measurement_.Readings.size());
    const int leftOut = total - measurement_.UsedCount;
    const int bySun = static_cast<int>(std::count_if(measurement_.Readings.begin(), measurement_.Readings.end(),
                                                     LeftOutBySun));
    // More than half left out, and the sun's place the cause of some.
    const bool mostLeftOut = total >= 2 && 2 * leftOut > total && bySun > 0;
    std::string hint;
    if (measurement_.Hint) {
        // The hint found by the measurement is shown alone or, when most readings are left out,
        // set into the sentence that gives the two counts.
        hint = ReadingsHintText(*measurement_.Hint, language);
        if (mostLeftOut)
            hint = FillIn(TextOf(WallMeasureTexts, MeasMostLeftOut, language),
                          {std::to_string(leftOut), std::to_string(total), hint});
    } else if (mostLeftOut) {
        hint = FillIn(TextOf(WallMeasureTexts, MeasMostLeftOutNoHint, language),
                      {std::to_string(leftOut), std::to_string(total)});
    }
    MeasHint->setText(QString::fromStdString(hint));
    MeasHintLabel->setText(hint.empty() ? QString() : Tr(MeasHintCaption));
}

// Follows the selected row and runs again after each measurement, as the same row may have a new
// result. No selection, an unfinished row and a reading without a sun's place all give the same
// text.
void WallMeasureWindow::ShowSunOfSelectedRow()
{
    const int row = MeasReadings->currentRow();
    const int index = ReadingIndexOfRow(row);
    const ReadingResult* result = index >= 0 ? &measurement_.Readings[index] : nullptr;
    if (!result || !result->Sun) {
        MeasSun->setText(Tr(MeasNoSun));
        return;
    }
    const SunInSky& sun = *result->Sun;
    MeasSun->setText(QString::fromStdString(
        FillIn(TextOf(WallMeasureTexts, MeasSunOfReading),
               {std::to_string(row + 1), TwoDecimals(sun.Azimuth), TwoDecimals(sun.RefractedAltitude),
                TwoDecimals(sun.Altitude), TwoDecimals(sun.HourAngle)})));
}

void WallMeasureWindow::ApplyClick()
{
    // Closing an open cell editor can change a reading and so measurement_, which is why the
    // result is checked after it although the button is enabled only with one.
    MeasReadings->CommitOpenEditor();
    if (!measurement_.Declination || !takeDeclination_)
        return;
    // The question and the receiver get the same two-decimal text, so what is taken over is what
    // the user saw.
    const std::string declination = TwoDecimals(*measurement_.Declination);
    // Fewer than three readings cannot show an outlier.
    if (measurement_.UsedCount < 3) {
        const Question question{FillIn(TextOf(WallMeasureTexts, MeasAskFewReadings),
                                       {declination, std::to_string(measurement_.UsedCount),
                                        std::to_string(measurement_.Readings.size())}),
                                BoxCaption(BoxWarning), TextOf(WallMeasureTexts, MeasAskFewYes),
                                TextOf(WallMeasureTexts, MeasAskNo)};
        if (!AskYesNo(question))
            return;
    }
    takeDeclination_(QString::fromStdString(declination));
}

// This asks each time, however many readings were used, and shows both the inclination and the
// lean it comes from.
void WallMeasureWindow::ApplyLeanClick()
{
    MeasReadings->CommitOpenEditor();
    if (!measurement_.Lean || !takeInclination_)
        return;
    // The inclination is counted from 90 for a wall without lean: a lean of 2.25 gives 92.25 and
    // one of -3.5 gives 86.5.
    const std::string inclination = TwoDecimals(90 + *measurement_.Lean);
    const Question question{
        FillIn(TextOf(WallMeasureTexts, MeasAskLean), {inclination, TwoDecimals(*measurement_.Lean)}),
        BoxCaption(BoxWarning), TextOf(WallMeasureTexts, MeasAskLeanYes), TextOf(WallMeasureTexts, MeasAskNo)};
    if (AskYesNo(question))
        takeInclination_(QString::fromStdString(inclination));
}

// Commits an open edit and measures again first, so the sheet agrees with the table.
void WallMeasureWindow::PrintClick()
{
    MeasReadings->CommitOpenEditor();
    Recalculate();
    WallMeasureReport report{survey_, measurement_, CurrentLanguage(), {}, session_.Inputs().Wall.ClockZone};
    // The report numbers its readings by table row, counted from 1. With rows 0 and 2 as readings
    // it prints 1 and 3, matching the numbers beside the table.
    for (int row : rowOfReading_)
        report.Numbers.push_back(row + 1);
    // The callback refers to the local report, so it may be used only while PrintWithDialog runs.
    PrintWithDialog(this, [&](PrintCanvas& canvas) { ReportLines = PrintWallMeasureReport(canvas, report); });
}

void WallMeasureWindow::HelpClick()
{
    ApplicationHelpContext(IDH_WALL_MEASURE);
}
