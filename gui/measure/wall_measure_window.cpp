#include "gui/measure/wall_measure_window.h"

#include "core/number_text.h"
#include "gui/help/help_system.h"
#include "gui/measure/method_sketch.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/accessibility.h"
#include "gui/shared/controls.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_entry.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/window_fit.h"
#include "session/dial_session.h"
#include "help/help_contexts.h"
#include "printing/wall_measure_report.h"
#include "text/wall_measure_texts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString Tr(int row) { return QString::fromStdString(TextOf(WallMeasureTexts, row)); }

const QColor ComputedCell(0xf2, 0xf2, 0xf2);
const QColor ErrorRow(0xff, 0xd6, 0xd0);
const QColor OutlierRow(0xff, 0xe8, 0xa8);

constexpr int InitialRows = 1;
// The note column takes the room that is left.
const int ColumnWidths[ReadingColumnCount] = {100, 90, 104, 90, 100, 124, 100, 70, 120};

// The input cells of a row; the others show what the program computes.
bool IsInputColumn(int column) { return column <= ColValue2; }

// Readings the user typed wrongly get a message; a bad place, clock or rod
// length has had its message when its field was left.
bool IsReadingsOwnError(ReadingError error)
{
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

// The table of readings: Delete clears the selected cells that take input.
class ReadingsTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool clearing = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
        if (!clearing || state() == QAbstractItemView::EditingState) {
            QTableWidget::keyPressEvent(event);
            return;
        }
        for (QTableWidgetItem* item : selectedItems())
            if (IsInputColumn(item->column()) && !item->text().isEmpty())
                item->setText(QString());
    }
};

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

WallMeasureWindow::WallMeasureWindow(const PageServices& services, DeclinationTaker takeDeclination, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), session_(services.Session),
      takeDeclination_(std::move(takeDeclination))
{
    setObjectName("WallMeasureWindow");
    setProperty("HelpContext", IDH_WALL_MEASURE);
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    fields_ = new NumberFields([this] { focusNextPrevChild(true); }, this);
    BuildControls();
    for (QLineEdit* field : {MeasLat, MeasLong, MeasUtcOffset, MeasRodLength})
        fields_->Add(field, [this](QLineEdit* left) { FieldExit(left); });
    FitToScreen(this, QSize(1020, 760));
    CloseOnEscape(this);
    TakePlaceFromPage();
    Relabel();
    // A document or New replaces what the window shows.
    listening_ = session_.Listen([this](const SessionChange& change) {
        if (!showing_ && (change.Group == InputGroup::WallMeasurement || change.Group == InputGroup::All))
            Guarded([this] { ShowFields(); });
    });
}

WallMeasureWindow::~WallMeasureWindow()
{
    session_.StopListening(listening_);
}

void WallMeasureWindow::BuildControls()
{
    // Below 760 pixels the window scrolls rather than cutting its buttons off.
    auto* layout = new QVBoxLayout(ScrolledContent(this));
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    top->addLayout(grid);
    const auto field = [this, grid](const char* labelName, QLabel*& label, const char* name, QLineEdit*& edit,
                                    int row) {
        label = new QLabel(this);
        label->setObjectName(labelName);
        edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(110);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1, Qt::AlignLeft);
    };
    field("MeasLatLabel", MeasLatLabel, "MeasLat", MeasLat, 0);
    field("MeasLongLabel", MeasLongLabel, "MeasLong", MeasLong, 1);
    field("MeasUtcOffsetLabel", MeasUtcOffsetLabel, "MeasUtcOffset", MeasUtcOffset, 2);
    MeasMethodLabel = new QLabel(this);
    MeasMethodLabel->setObjectName("MeasMethodLabel");
    MeasMethod = new QComboBox(this);
    MeasMethod->setObjectName("MeasMethod");
    MeasMethod->addItems({QString(), QString(), QString(), QString()});
    MeasMethodLabel->setBuddy(MeasMethod);
    grid->addWidget(MeasMethodLabel, 3, 0);
    grid->addWidget(MeasMethod, 3, 1);
    field("MeasRodLengthLabel", MeasRodLengthLabel, "MeasRodLength", MeasRodLength, 4);
    grid->setRowStretch(5, 1);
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
    const auto result = [this, results](const char* labelName, QLabel*& label, const char* name, QLabel*& value,
                                        int row) {
        label = new QLabel(this);
        label->setObjectName(labelName);
        value = new QLabel(this);
        value->setObjectName(name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setBuddy(value);
        results->addWidget(label, row, 0);
        results->addWidget(value, row, 1);
    };
    result("MeasDeclinationLabel", MeasDeclinationLabel, "MeasDeclination", MeasDeclination, 0);
    result("MeasLeanLabel", MeasLeanLabel, "MeasLean", MeasLean, 1);
    result("MeasSunLabel", MeasSunLabel, "MeasSun", MeasSun, 2);
    results->setColumnStretch(1, 1);
    QFont bold = MeasDeclination->font();
    bold.setBold(true);
    MeasDeclination->setFont(bold);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    const auto button = [this, buttons](const char* name, QStyle::StandardPixmap icon) {
        QPushButton* b = MakeButton(this, name, 0, icon);
        buttons->addWidget(b);
        return b;
    };
    MeasApply = button("MeasApply", QStyle::SP_DialogApplyButton);
    MeasPrint = button("MeasPrint", QStyle::SP_FileDialogDetailedView);
    MeasHelp = button("MeasHelp", QStyle::SP_DialogHelpButton);
    buttons->addStretch();

    connect(MeasMethod, &QComboBox::activated, this, [this] { Guarded([this] { MethodChosen(); }); });
    connect(MeasReadings, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { Guarded([this, item] { ReadingEdited(item); }); });
    connect(MeasReadings, &QTableWidget::currentCellChanged, this,
            [this] { Guarded([this] { ShowSunOfSelectedRow(); }); });
    connect(MeasApply, &QPushButton::clicked, this, [this] { Guarded([this] { ApplyClick(); }); });
    connect(MeasPrint, &QPushButton::clicked, this, [this] { Guarded([this] { PrintClick(); }); });
    connect(MeasHelp, &QPushButton::clicked, this, [this] { Guarded([this] { HelpClick(); }); });
}

QTableWidget* WallMeasureWindow::BuildTable()
{
    auto* table = new ReadingsTable(InitialRows, ReadingColumnCount, this);
    table->setObjectName("MeasReadings");
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // As in a spreadsheet: typing into a cell replaces it, F2 or a double
    // click edits it.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    const QFontMetrics metrics(table->horizontalHeader()->font());
    table->horizontalHeader()->setFixedHeight(metrics.lineSpacing() * 2 + 10);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < ReadingColumnCount; ++column) {
        table->setHorizontalHeaderItem(column, new QTableWidgetItem);
        table->setColumnWidth(column, ColumnWidths[column]);
    }
    return table;
}

void WallMeasureWindow::TakePlaceFromPage()
{
    const TDialData& dial = session_.Inputs().DialData;
    session_.SetNumber(NumberInput::MeasLatitude, dial.Latitude);
    session_.SetNumber(NumberInput::MeasLongitude, dial.Longitude);
    ShowFields();
}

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
    SetColumnHeadings();
    std::vector<TypedReading> readings;
    for (const WallReadingTexts& reading : wall.Readings) {
        TypedReading typed;
        for (std::size_t i = 0; i < reading.size(); ++i)
            typed[i] = QString::fromStdString(reading[i]);
        readings.push_back(typed);
    }
    {
        const QSignalBlocker quiet(MeasReadings);
        MeasReadings->setRowCount(0);
        MeasReadings->setRowCount(static_cast<int>(readings.size()) + 1);
        for (int row = 0; row < static_cast<int>(readings.size()); ++row)
            for (int column = ColDate; column <= ColValue2; ++column)
                MeasReadings->setItem(row, column, new QTableWidgetItem(readings[row][column - ColDate]));
    }
    showing_ = false;
    Recalculate();
}

void WallMeasureWindow::Relabel()
{
    setWindowTitle(Tr(MeasWindowTitle));
    MeasLatLabel->setText(Tr(MeasLatCaption));
    MeasLongLabel->setText(Tr(MeasLongCaption));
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
    MeasApply->setText(Tr(MeasApplyCaption));
    MeasPrint->setText(Tr(MeasPrintCaption));
    MeasHelp->setText(Tr(MeasHelpCaption));
    SetTooltips();
    SetColumnHeadings();
    MeasPicture->update();
    Recalculate();
    SetAccessibleNames(this);
    // The shared naming knows the program's own grid only.
    MeasReadings->setAccessibleName(MeasReadingsLabel->text());
    MeasPicture->setAccessibleName(MeasMethod->currentText());
}

void WallMeasureWindow::SetTooltips()
{
    const std::pair<QWidget*, int> tips[] = {
        {MeasLat, MeasTipLat},           {MeasLong, MeasTipLong},         {MeasUtcOffset, MeasTipUtcOffset},
        {MeasMethod, MeasTipMethod},     {MeasRodLength, MeasTipRodLength}, {MeasReadings, MeasTipReadings},
        {MeasApply, MeasTipApply},       {MeasPrint, MeasTipPrint},       {MeasHelp, MeasTipHelp},
    };
    for (const auto& [control, row] : tips)
        control->setToolTip(Tr(row));
}

void WallMeasureWindow::SetColumnHeadings()
{
    const ShadowMethod method = Method();
    const int value1 = method == ShadowMethod::Board ? MeasColBeta
                                                     : (method == ShadowMethod::Rod ? MeasColX : MeasColLight);
    const int headings[ReadingColumnCount] = {MeasColDate,     MeasColTime,        value1,
                                              MeasColY,        MeasColAzimuth,     MeasColAltitude,
                                              MeasColDeclination, MeasColLean,     MeasColNote};
    for (int column = 0; column < ReadingColumnCount; ++column)
        MeasReadings->horizontalHeaderItem(column)->setText(
            QString::fromStdString(DisplayLineBreaks(TextOf(WallMeasureTexts, headings[column]))));
    // Only the rod has a second value, and only its reading tells the lean.
    const bool rod = method == ShadowMethod::Rod;
    MeasReadings->setColumnHidden(ColValue2, !rod);
    MeasReadings->setColumnHidden(ColLean, !rod);
    MeasRodLengthLabel->setVisible(rod);
    MeasRodLength->setVisible(rod);
    MeasLeanLabel->setVisible(rod);
    MeasLean->setVisible(rod);
}

ShadowMethod WallMeasureWindow::Method() const
{
    return session_.Inputs().Wall.Method;
}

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

void WallMeasureWindow::MethodChosen()
{
    showing_ = true;
    session_.SetWallMethod(static_cast<ShadowMethod>(std::max(0, MeasMethod->currentIndex())));
    showing_ = false;
    MeasPicture->SetMethod(Method());
    MeasPicture->setAccessibleName(MeasMethod->currentText());
    SetColumnHeadings();
    Recalculate();
}

void WallMeasureWindow::ReadingEdited(QTableWidgetItem* item)
{
    if (!item || !IsInputColumn(item->column()))
        return;
    const int row = item->row();
    const int before = ReadingIndexOfRow(row);
    const ReadingError errorBefore = before >= 0 ? measurement_.Readings[before].Error : ReadingError::None;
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
    const int after = ReadingIndexOfRow(row);
    if (after >= 0 && measurement_.Readings[after].Error != errorBefore)
        ReportReadingError(row);
}

void WallMeasureWindow::ReportReadingError(int row)
{
    const int index = ReadingIndexOfRow(row);
    const ReadingError error = measurement_.Readings[index].Error;
    if (!IsReadingsOwnError(error))
        return;
    const ShadowReading& reading = survey_.Readings[index];
    const auto cellText = [this, row](int column) {
        const QTableWidgetItem* item = MeasReadings->item(row, column);
        return item ? item->text().trimmed().toStdString() : std::string();
    };
    std::string detail;
    switch (error) {
    case ReadingError::Date: detail = FillIn(TextOf(WallMeasureTexts, MeasMsgDate), {reading.Date}); break;
    case ReadingError::Time: detail = FillIn(TextOf(WallMeasureTexts, MeasMsgTime), {reading.Time}); break;
    case ReadingError::Value: {
        const int column = std::isfinite(reading.Value1) ? ColValue2 : ColValue1;
        detail = FillIn(TextOf(WallMeasureTexts, MeasMsgValue), {cellText(column)});
        break;
    }
    case ReadingError::BoardAngle: detail = TextOf(WallMeasureTexts, MeasMsgBoardAngle); break;
    case ReadingError::LightEvent: detail = TextOf(WallMeasureTexts, MeasMsgLightEvent); break;
    case ReadingError::SunBelowHorizon: detail = TextOf(WallMeasureTexts, MeasMsgSunBelow); break;
    case ReadingError::ShadowOutOfReach: detail = TextOf(WallMeasureTexts, MeasMsgOutOfReach); break;
    case ReadingError::SunBehindWall: detail = TextOf(WallMeasureTexts, MeasMsgBehindWall); break;
    default: return;
    }
    const std::string text = FillIn(TextOf(WallMeasureTexts, MeasMsgReading), {std::to_string(row + 1)}) + detail +
                             TextOf(WallMeasureTexts, MeasMsgMarked);
    ShowMessage(text, BoxCaption(BoxError), MsgIcon::Error);
}

void WallMeasureWindow::EnsureEmptyLastRow()
{
    const int last = MeasReadings->rowCount() - 1;
    for (int column = ColDate; column <= ColValue2; ++column) {
        const QTableWidgetItem* item = MeasReadings->item(last, column);
        if (item && !item->text().trimmed().isEmpty()) {
            MeasReadings->insertRow(last + 1);
            return;
        }
    }
}

int WallMeasureWindow::ReadingIndexOfRow(int row) const
{
    for (std::size_t i = 0; i < rowOfReading_.size(); ++i)
        if (rowOfReading_[i] == row)
            return static_cast<int>(i);
    return -1;
}

void WallMeasureWindow::ReadSurvey()
{
    const WallMeasurementInputs& wall = session_.Inputs().Wall;
    survey_ = ShadowSurvey{};
    survey_.Latitude = wall.Latitude;
    survey_.Longitude = wall.Longitude;
    survey_.UtcOffset = wall.UtcOffset;
    survey_.Method = wall.Method;
    const bool rod = survey_.Method == ShadowMethod::Rod;
    survey_.RodLength = rod ? wall.RodLength.value_or(std::nan("")) : 0;
    rowOfReading_.clear();

    for (int row = 0; row < MeasReadings->rowCount(); ++row) {
        const auto text = [this, row](int column) {
            const QTableWidgetItem* item = MeasReadings->item(row, column);
            return item ? item->text().trimmed() : QString();
        };
        // A row is a reading once everything its method needs is typed.
        const bool finished = !text(ColDate).isEmpty() && !text(ColTime).isEmpty() && !text(ColValue1).isEmpty() &&
                              (!rod || !text(ColValue2).isEmpty());
        if (!finished)
            continue;
        const auto number = [](const QString& typed) {
            const TypedNumber read = ReadTypedNumber(typed.toStdString());
            return read.Kind == TypedKind::Number ? read.Value : std::nan("");
        };
        ShadowReading reading;
        reading.Date = text(ColDate).toStdString();
        reading.Time = text(ColTime).toStdString();
        reading.Value1 = number(text(ColValue1));
        reading.Value2 = rod ? number(text(ColValue2)) : 0;
        survey_.Readings.push_back(reading);
        rowOfReading_.push_back(row);
    }
}

void WallMeasureWindow::Recalculate()
{
    ReadSurvey();
    measurement_ = MeasureWall(survey_);
    ShowRows();
    ShowSummary();
    ShowSunOfSelectedRow();
}

std::vector<TypedReading> WallMeasureWindow::TypedReadings() const
{
    std::vector<TypedReading> readings;
    for (int row = 0; row < MeasReadings->rowCount(); ++row) {
        TypedReading typed;
        for (int column = ColDate; column <= ColValue2; ++column) {
            const QTableWidgetItem* item = MeasReadings->item(row, column);
            typed[column - ColDate] = item ? item->text() : QString();
        }
        if (std::any_of(typed.begin(), typed.end(), [](const QString& text) { return !text.isEmpty(); }))
            readings.push_back(typed);
    }
    return readings;
}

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
    const QSignalBlocker quiet(MeasReadings);
    for (int row = 0; row < MeasReadings->rowCount(); ++row) {
        const int index = ReadingIndexOfRow(row);
        ShowRow(row, index >= 0 ? &measurement_.Readings[index] : nullptr);
    }
}

void WallMeasureWindow::ShowRow(int row, const ReadingResult* result)
{
    const auto number = [](const std::optional<double>& value) {
        return value ? QString::fromStdString(TwoDecimals(*value)) : QString();
    };
    QString computed[ReadingColumnCount];
    QColor mark;
    if (result) {
        if (result->Sun) {
            computed[ColAzimuth] = number(result->Sun->Azimuth);
            computed[ColAltitude] = number(result->Sun->RefractedAltitude);
        }
        computed[ColDeclination] = number(result->Declination);
        computed[ColLean] = number(result->Lean);
        computed[ColNote] = QString::fromStdString(ReadingNoteText(*result, CurrentLanguage()));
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
            if (column == ColValue1 || column == ColValue2)
                item->setTextAlignment(Qt::AlignVCenter | Qt::AlignRight);
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setText(computed[column]);
            item->setTextAlignment(Qt::AlignVCenter | (column == ColNote ? Qt::AlignLeft : Qt::AlignRight));
            item->setBackground(mark.isValid() ? mark : ComputedCell);
        }
        item->setToolTip(computed[ColNote]);
    }
}

void WallMeasureWindow::ShowSummary()
{
    const Language language = CurrentLanguage();
    MeasDeclination->setText(QString::fromStdString(DeclinationResultText(measurement_, language)));
    const std::string lean = LeanResultText(measurement_, language);
    MeasLean->setText(lean.empty() ? QStringLiteral("–") : QString::fromStdString(lean));
    MeasApply->setEnabled(measurement_.Declination.has_value());
    MeasPrint->setEnabled(!survey_.Readings.empty());
}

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
    if (!measurement_.Declination || !takeDeclination_)
        return;
    takeDeclination_(QString::fromStdString(TwoDecimals(*measurement_.Declination)));
}

void WallMeasureWindow::PrintClick()
{
    Recalculate();
    WallMeasureReport report{survey_, measurement_, CurrentLanguage(), {}};
    for (int row : rowOfReading_)
        report.Numbers.push_back(row + 1);
    PrintWithDialog(this, [&](PrintCanvas& canvas) { ReportLines = PrintWallMeasureReport(canvas, report); });
}

void WallMeasureWindow::HelpClick()
{
    ApplicationHelpContext(IDH_WALL_MEASURE);
}
