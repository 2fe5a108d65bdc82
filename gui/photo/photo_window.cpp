/*
 * Measures a sundial from a photo: the user marks points, the lines' angles are computed from
 * them, handed to the session as its many lines, and the dial fitted to those is drawn back over
 * the photo. The session owns the photo's path, the rectangle's size and the points; the window
 * edits a copy, stores it and shows what the session kept. Changes come back through `Heard`,
 * where `showing_` tells the window's own writes from those made elsewhere. A changed photo input
 * drops the measurement, so the order is marking, `CalculateClick`, `ApplyClick`. The fit is shown
 * only while its lines equal `written_`, the ones last handed over.
 */
#include "gui/photo/photo_window.h"

#include "core/number_text.h"
#include "gui/help/help_system.h"
#include "gui/photo/photo_view.h"
#include "gui/shared/accessibility.h"
#include "gui/shared/controls.h"
#include "gui/shared/file_choosers.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_entry.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/window_fit.h"
#include "help/help_contexts.h"
#include "session/dial_session.h"
#include "text/photo_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

QString Tr(int row)
{
    return QString::fromStdString(TextOf(PhotoTexts, row));
}

std::string Number(double value)
{
    return NumberText(value);
}

QString Cell(const std::optional<double>& value)
{
    return value ? QString::fromStdString(Number(*value)) : QString();
}

// The input each number column reads its cells through.
NumberInput InputOfColumn(int column)
{
    switch (column) {
    case PointHourColumn: return NumberInput::PhotoHour;
    case PointXColumn: return NumberInput::PhotoX;
    default: return NumberInput::PhotoY;
    }
}

// Returns a reference into `point`, so that `PointEdited` can change or reset the value in place.
// The kind column would end up at Y here and must be handled before the call.
std::optional<double>& ValueOfColumn(PhotoPointRow& point, int column)
{
    switch (column) {
    case PointHourColumn: return point.Hour;
    case PointXColumn: return point.X;
    default: return point.Y;
    }
}

// A click lands on a tenth of a pixel: finer than anyone marks.
double Tenths(double pixels)
{
    // For example 123.456 becomes 1234.56, then 1235, then 123.5.
    return std::round(pixels * 10) / 10;
}

// Tells whether a fit belongs to the lines this window wrote. The comparison is exact and in
// order, since the values are expected back unchanged; a line edited, added or removed makes the
// fit count as someone else's. A written row lacking its time or angle matches nothing.
bool SameLines(const std::vector<FitLine>& fitted, const std::vector<ManyLineRow>& written)
{
    if (fitted.size() != written.size())
        return false;
    for (std::size_t i = 0; i < fitted.size(); ++i)
        if (!written[i].Time || !written[i].Angle || fitted[i].T != *written[i].Time || fitted[i].A != *written[i].Angle)
            return false;
    return true;
}

// The rows that hold a line, as the page keeps an empty row after them.
std::vector<ManyLineRow> LinesOf(const std::vector<ManyLineRow>& rows)
{
    // A row with only a time or only an angle counts as a line too, so half-typed input isn't
    // mistaken for an empty page.
    std::vector<ManyLineRow> lines;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(lines),
                 [](const ManyLineRow& row) { return row.Time || row.Angle; });
    return lines;
}

// Empty rows are left out on both sides before comparing, but the order of the lines and their
// `Use` marks count.
bool SameLines(const std::vector<ManyLineRow>& a, const std::vector<ManyLineRow>& b)
{
    const std::vector<ManyLineRow> x = LinesOf(a), y = LinesOf(b);
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const ManyLineRow& p, const ManyLineRow& q) {
        return p.Time == q.Time && p.Angle == q.Angle && p.Use == q.Use;
    });
}

// The part of the wall the fitted dial is drawn on: the rectangle, S and
// every marked point, with a margin.
WallExtent ExtentOf(const PhotoMeasurement& m)
{
    // Y grows downwards, so the top is the smallest Y. A rectangle of 100 x 60 with S at (50, -20)
    // and no point further out spans 100 x 80; the margin is 5% of the longer side, 5, and the
    // result runs from (-5, -25) to (105, 65).
    WallExtent e{0, 0, m.Mapping.Width, m.Mapping.Height};
    const auto take = [&e](WallPoint p) {
        e.Left = std::min(e.Left, p.X);
        e.Right = std::max(e.Right, p.X);
        e.Top = std::min(e.Top, p.Y);
        e.Bottom = std::max(e.Bottom, p.Y);
    };
    take(m.S);
    for (const MeasuredPhotoLine& line : m.Lines)
        for (WallPoint p : line.WallPoints)
            take(p);
    const double margin = 0.05 * std::max(e.Right - e.Left, e.Bottom - e.Top);
    return {e.Left - margin, e.Top - margin, e.Right + margin, e.Bottom + margin};
}

QString CaptionName(const QLabel* label)
{
    return QString::fromStdString(FieldName(label->text().toStdString()));
}

QString HourLabel(double hour)
{
    return QString::fromStdString(Number(hour) + " h");
}

} // namespace

// The order matters: the controls must exist before their fields are registered and filled, and
// listening starts last, so that a session change can't reach a half-built window.
PhotoWindow::PhotoWindow(const PageServices& services, std::function<void()> fitLines, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), session_(services.Session), fitLines_(std::move(fitLines))
{
    setObjectName("PhotoWindow");
    setProperty("HelpContext", IDH_PHOTO);
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    fields_ = new NumberFields([this] { focusNextPrevChild(true); }, this);
    BuildControls();
    for (QLineEdit* field : {PhotoRectWidth, PhotoRectHeight, PhotoHour})
        fields_->Add(field, [this](QLineEdit* left) { FieldExit(left); });
    FitToScreen(this, QSize(1240, 690));
    CloseOnEscape(this);
    ShowInputs();
    Relabel();
    listening_ = session_.Listen([this](const SessionChange& change) { Guarded([&] { Heard(change); }); });
}

PhotoWindow::~PhotoWindow()
{
    // The listener captured `this`, so it must be gone before the window is.
    session_.StopListening(listening_);
}

// Builds the controls without their words, which `Relabel` fills in. The photo side takes the
// spare width and the panel on the right keeps its own. Signals are connected at the end, after
// the starting states are set.
void PhotoWindow::BuildControls()
{
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    layout->addLayout(left, 1);
    auto* top = new QHBoxLayout;
    left->addLayout(top);
    PhotoOpen = MakeButton(this, "PhotoOpen", 0, QStyle::SP_DialogOpenButton);
    PhotoFile = MakeLabel(this, "PhotoFile", 0);
    PhotoFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(PhotoOpen);
    top->addWidget(PhotoFile, 1);
    View = new PhotoView(this);
    left->addWidget(View, 1);
    auto* bottom = new QHBoxLayout;
    left->addLayout(bottom);
    PhotoHint = MakeLabel(this, "PhotoHint", 0);
    PhotoWhole = MakeButton(this, "PhotoWhole", 0, QStyle::SP_TitleBarNormalButton);
    bottom->addWidget(PhotoHint, 1);
    bottom->addWidget(PhotoWhole);

    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    auto* grid = new QGridLayout;
    right->addLayout(grid);
    // `label` and `edit` are references to the window's member pointers, so the call itself sets
    // the members.
    const auto field = [this, grid](const char* labelName, QLabel*& label, const char* name, QLineEdit*& edit,
                                    int row, int column) {
        label = MakeLabel(this, labelName, 0);
        edit = Named(new QLineEdit(this), name);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(90);
        label->setBuddy(edit);
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1, Qt::AlignLeft);
    };
    field("PhotoRectWidthLabel", PhotoRectWidthLabel, "PhotoRectWidth", PhotoRectWidth, 0, 0);
    field("PhotoRectHeightLabel", PhotoRectHeightLabel, "PhotoRectHeight", PhotoRectHeight, 1, 0);
    PhotoKindLabel = MakeLabel(this, "PhotoKindLabel", 0);
    PhotoKind = Named(new QComboBox(this), "PhotoKind");
    // Three items without text, one for each kind. Their index is the value of `PhotoPointKind`,
    // which `Relabel` and `ChosenKind` rely on.
    PhotoKind->addItems({QString(), QString(), QString()});
    PhotoKindLabel->setBuddy(PhotoKind);
    grid->addWidget(PhotoKindLabel, 2, 0);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(PhotoKind);
    PhotoHourLabel = MakeLabel(this, "PhotoHourLabel", 0);
    PhotoHour = Named(new QLineEdit(this), "PhotoHour");
    PhotoHour->setAlignment(Qt::AlignRight);
    PhotoHour->setFixedWidth(60);
    PhotoHourLabel->setBuddy(PhotoHour);
    kindRow->addSpacing(8);
    kindRow->addWidget(PhotoHourLabel);
    kindRow->addWidget(PhotoHour);
    kindRow->addStretch();
    grid->addLayout(kindRow, 2, 1);
    grid->setColumnStretch(1, 1);

    PhotoPointsLabel = MakeLabel(this, "PhotoPointsLabel", 0);
    right->addWidget(PhotoPointsLabel);
    PhotoPoints = MakeTable("PhotoPoints", PointColumnCount);
    PhotoPoints->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    PhotoPoints->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PhotoPoints->installEventFilter(this);
    PhotoPointsLabel->setBuddy(PhotoPoints);
    right->addWidget(PhotoPoints, 3);
    auto* pointButtons = new QHBoxLayout;
    right->addLayout(pointButtons);
    PhotoDelete = MakeButton(this, "PhotoDelete", 0, QStyle::SP_TrashIcon);
    PhotoCalculate = MakeButton(this, "PhotoCalculate", 0, QStyle::SP_DialogApplyButton);
    pointButtons->addWidget(PhotoDelete);
    pointButtons->addStretch();
    pointButtons->addWidget(PhotoCalculate);

    PhotoResultLabel = MakeLabel(this, "PhotoResultLabel", 0);
    right->addWidget(PhotoResultLabel);
    PhotoResult = MakeTable("PhotoResult", ResultColumnCount);
    PhotoResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PhotoResult->setSelectionMode(QAbstractItemView::NoSelection);
    PhotoResultLabel->setBuddy(PhotoResult);
    right->addWidget(PhotoResult, 2);
    PhotoSNote = MakeLabel(this, "PhotoSNote", 0);
    PhotoSNote->setWordWrap(true);
    right->addWidget(PhotoSNote);
    PhotoFitNote = MakeLabel(this, "PhotoFitNote", 0);
    PhotoFitNote->setWordWrap(true);
    right->addWidget(PhotoFitNote);
    PhotoOverlay = Named(new QCheckBox(this), "PhotoOverlay");
    // Matches the view's own starting value; the toggled signal isn't connected yet and wouldn't
    // pass it on.
    PhotoOverlay->setChecked(true);
    right->addWidget(PhotoOverlay);
    auto* buttons = new QHBoxLayout;
    right->addLayout(buttons);
    PhotoApply = MakeButton(this, "PhotoApply", 0, QStyle::SP_ArrowRight);
    PhotoApply->setEnabled(false);
    PhotoHelp = MakeButton(this, "PhotoHelp", 0, QStyle::SP_DialogHelpButton);
    buttons->addWidget(PhotoApply);
    buttons->addStretch();
    buttons->addWidget(PhotoHelp);

    // A fixed width keeps the panel from changing size with the length of the notes, which wrap
    // instead.
    const int panelWidth = 430;
    for (QTableWidget* table : {PhotoPoints, PhotoResult})
        table->setFixedWidth(panelWidth);
    PhotoSNote->setFixedWidth(panelWidth);
    PhotoFitNote->setFixedWidth(panelWidth);

    View->SetClicked([this](PhotoPoint at) { Guarded([this, at] { PhotoClicked(at); }); });
    const auto guarded = [this](void (PhotoWindow::*handler)()) {
        return [this, handler] { Guarded([this, handler] { (this->*handler)(); }); };
    };
    connect(PhotoOpen, &QPushButton::clicked, this, guarded(&PhotoWindow::OpenClick));
    connect(PhotoWhole, &QPushButton::clicked, this, [this] { View->ShowWhole(); });
    connect(PhotoDelete, &QPushButton::clicked, this, guarded(&PhotoWindow::DeleteClick));
    connect(PhotoCalculate, &QPushButton::clicked, this, guarded(&PhotoWindow::CalculateClick));
    connect(PhotoApply, &QPushButton::clicked, this, guarded(&PhotoWindow::ApplyClick));
    connect(PhotoHelp, &QPushButton::clicked, this, guarded(&PhotoWindow::HelpClick));
    connect(PhotoOverlay, &QCheckBox::toggled, this, [this](bool on) { View->SetDialLinesShown(on); });
    // `activated` comes only from the user's choice, so the `setCurrentIndex` inside `ChooseKind`
    // doesn't lead back here.
    connect(PhotoKind, &QComboBox::activated, this, [this] { ChooseKind(ChosenKind()); });
    // `itemChanged` also comes when the program sets a cell's text. Code that fills this table
    // must block its signals, or each write would be taken for typing.
    connect(PhotoPoints, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { Guarded([this, item] { PointEdited(item); }); });
}

// The heading items are made here because `Relabel` sets the text of existing items and would
// otherwise meet null pointers.
QTableWidget* PhotoWindow::MakeTable(const char* name, int columns)
{
    auto* table = Named(new QTableWidget(0, columns, this), name);
    table->verticalHeader()->setDefaultSectionSize(22);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionsClickable(false);
    for (int column = 0; column < columns; ++column) {
        table->setHorizontalHeaderItem(column, new QTableWidgetItem);
        table->setColumnWidth(column, 90);
    }
    return table;
}

// A photo change from elsewhere reloads the inputs. The window's own change only drops the
// measurement, because refilling the table would disturb the cell being edited; the method that
// wrote it refreshes what it needs. After a change of all inputs `ShowFit` finds no measurement
// and returns at once.
void PhotoWindow::Heard(const SessionChange& change)
{
    if (change.Group == InputGroup::All || (change.Group == InputGroup::Photo && !showing_))
        ShowInputs();
    else if (change.Group == InputGroup::Photo && change.ValueChanged)
        ClearMeasurement();
    if (change.Group == InputGroup::ManyLines || change.Group == InputGroup::All)
        ShowFit();
}

void PhotoWindow::ShowInputs()
{
    ClearMeasurement();
    PhotoRectWidth->setText(ShownValue(session_, NumberInput::PhotoRectWidth));
    PhotoRectHeight->setText(ShownValue(session_, NumberInput::PhotoRectHeight));
    // The hour for the next clicks belongs to the window, not to the session, so it survives a
    // change of the inputs.
    PhotoHour->setText(Cell(clickHour_));
    LoadSessionPhoto();
    ShowPoints();
}

void PhotoWindow::LoadSessionPhoto()
{
    const std::string& path = session_.Inputs().Photo.Path;
    // Without this check each change of a point made elsewhere would decode the file again and
    // reset the zoom.
    if (path == loadedPath_)
        return;
    // Remembered before reading, so that a file that can't be read is not tried again at each
    // change.
    loadedPath_ = path;
    QImage image;
    if (!path.empty()) {
        QImageReader reader(QString::fromStdString(path));
        // Turns the picture as its orientation tag says. The points are pixels of the turned
        // picture, so `OpenPhoto` must read with the same setting, or stored points would fall
        // elsewhere.
        reader.setAutoTransform(true);
        image = reader.read();
    }
    // An empty path is no problem, just no photo; only a path whose file gives no image is one.
    photoProblem_ = !path.empty() && image.isNull();
    problemReported_ = false;
    View->SetImage(image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32));
    ShowFile();
    // A photo that moved is told of where one looks at the window.
    if (isVisible())
        ReportPhotoProblem();
}

void PhotoWindow::ReportPhotoProblem()
{
    if (!photoProblem_ || problemReported_)
        return;
    // Set before the message opens, so that a further call while it is up returns at the check
    // above.
    problemReported_ = true;
    const QString path = QString::fromStdString(loadedPath_);
    const int text = QFileInfo::exists(path) ? PhotoMsgUnreadable : PhotoMsgMissing;
    ShowMessage(FillIn(TextOf(PhotoTexts, text), {loadedPath_}), BoxCaption(BoxError), MsgIcon::Warning);
}

// Tells three states apart: a photo shown with its size in pixels, a path whose photo couldn't be
// read, and no path at all.
void PhotoWindow::ShowFile()
{
    const QString name = QFileInfo(QString::fromStdString(loadedPath_)).fileName();
    const QImage& image = View->Image();
    if (!image.isNull())
        PhotoFile->setText(Tr(PhotoFileShown).arg(name).arg(image.width()).arg(image.height()));
    else if (photoProblem_)
        PhotoFile->setText(Tr(PhotoFileMissing).arg(name));
    else
        PhotoFile->setText(Tr(PhotoNoPhoto));
    PhotoFile->setToolTip(QString::fromStdString(loadedPath_));
}

// Fills the table from the session, with one row more than there are points: 12 points give 13
// rows, the last being the empty one for typing a new point. Other methods count on that last row.
void PhotoWindow::ShowPoints()
{
    const std::vector<PhotoPointRow>& points = session_.Inputs().Photo.Points;
    {
        const QSignalBlocker quiet(PhotoPoints);
        PhotoPoints->setRowCount(static_cast<int>(points.size()) + 1);
        for (int row = 0; row < static_cast<int>(points.size()); ++row)
            ShowPointRow(row, &points[row]);
        ShowPointRow(static_cast<int>(points.size()), nullptr);
    }
    ShowMarks();
}

// A null `point` stands for the empty last row, which shows only the kind the next point would
// get. Existing items are reused. Callers block the table's signals, since setting the texts would
// otherwise call `PointEdited`.
void PhotoWindow::ShowPointRow(int row, const PhotoPointRow* point)
{
    const PhotoPointRow empty{newRowKind_, std::nullopt, std::nullopt, std::nullopt};
    const PhotoPointRow& shown = point ? *point : empty;
    const QString texts[PointColumnCount] = {QString::fromStdString(PointKindText(shown.Kind)), Cell(shown.Hour),
                                             Cell(shown.X), Cell(shown.Y)};
    for (int column = 0; column < PointColumnCount; ++column) {
        QTableWidgetItem* item = PhotoPoints->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            PhotoPoints->setItem(row, column, item);
        }
        item->setText(texts[column]);
        item->setTextAlignment(Qt::AlignVCenter | (column == PointKindColumn ? Qt::AlignLeft : Qt::AlignRight));
        // The empty row's kind is grey until the row holds a point.
        item->setForeground(point || column != PointKindColumn ? palette().text() : palette().placeholderText());
    }
}

// Walks the rows from the end, so the first point met for an hour is its last one: with hours 9,
// 9, 10 the second and third points get labels. Rows without both coordinates are passed over
// first, so a label goes to a point that can be drawn.
void PhotoWindow::ShowMarks()
{
    std::vector<PhotoView::Mark> marks;
    const std::vector<PhotoPointRow>& points = session_.Inputs().Photo.Points;
    int corner = 0;
    std::vector<double> labelled;
    // Each line's hour stands at its last point.
    for (int row = static_cast<int>(points.size()) - 1; row >= 0; --row) {
        const PhotoPointRow& point = points[row];
        if (!point.X || !point.Y)
            continue;
        QString label;
        if (point.Kind == PhotoPointKind::LinePoint && point.Hour &&
            std::find(labelled.begin(), labelled.end(), *point.Hour) == labelled.end()) {
            label = HourLabel(*point.Hour);
            labelled.push_back(*point.Hour);
        } else if (point.Kind == PhotoPointKind::S) {
            label = QStringLiteral("S");
        }
        marks.push_back({point.Kind, {*point.X, *point.Y}, label});
    }
    // Back to the table's order, in which the corners are numbered and their outline is drawn.
    std::reverse(marks.begin(), marks.end());
    for (PhotoView::Mark& mark : marks)
        if (mark.Kind == PhotoPointKind::Corner)
            mark.Label = QString::number(++corner);
    View->SetMarks(std::move(marks));
}

// While `showing_` is set, `Heard` doesn't refill the table, though a changed value still drops
// the measurement. The caller has to bring the table and the marks up to date itself.
void PhotoWindow::StorePoints(const std::vector<PhotoPointRow>& points)
{
    showing_ = true;
    session_.SetPhotoPoints(points);
    showing_ = false;
}

void PhotoWindow::SelectRow(int row)
{
    // Rows out of range are ignored, so a caller may pass -1, as `DeleteClick` does when no point
    // is left.
    if (row < 0 || row >= PhotoPoints->rowCount())
        return;
    PhotoPoints->clearSelection();
    PhotoPoints->setCurrentCell(row, PointXColumn);
    PhotoPoints->selectRow(row);
    PhotoPoints->scrollToItem(PhotoPoints->item(row, PointXColumn));
}

// Sets each text that depends on the language, and so also gives the new window its first words.
// Called again later, it must leave the inputs and the measurement as they are.
void PhotoWindow::Relabel()
{
    setWindowTitle(Tr(PhotoWindowTitle));
    PhotoOpen->setText(Tr(PhotoOpenCaption));
    PhotoRectWidthLabel->setText(Tr(PhotoWidthCaption));
    PhotoRectHeightLabel->setText(Tr(PhotoHeightCaption));
    PhotoKindLabel->setText(Tr(PhotoKindCaption));
    for (int kind = 0; kind < PhotoKind->count(); ++kind)
        PhotoKind->setItemText(kind, QString::fromStdString(PointKindText(static_cast<PhotoPointKind>(kind))));
    PhotoHourLabel->setText(Tr(PhotoHourCaption));
    PhotoPointsLabel->setText(Tr(PhotoPointsCaption));
    const int pointHeadings[PointColumnCount] = {PhotoColumnKind, PhotoColumnHour, PhotoColumnX, PhotoColumnY};
    for (int column = 0; column < PointColumnCount; ++column)
        PhotoPoints->horizontalHeaderItem(column)->setText(Tr(pointHeadings[column]));
    const int resultHeadings[ResultColumnCount] = {PhotoColumnHour, PhotoColumnAngle, PhotoColumnSigma,
                                                   PhotoColumnNote};
    for (int column = 0; column < ResultColumnCount; ++column)
        PhotoResult->horizontalHeaderItem(column)->setText(Tr(resultHeadings[column]));
    PhotoDelete->setText(Tr(PhotoDeleteCaption));
    PhotoWhole->setText(Tr(PhotoWholeCaption));
    PhotoHint->setText(Tr(PhotoViewHint));
    PhotoCalculate->setText(Tr(PhotoCalculateCaption));
    PhotoResultLabel->setText(Tr(PhotoResultCaption));
    PhotoOverlay->setText(Tr(PhotoOverlayCaption));
    PhotoApply->setText(Tr(PhotoApplyCaption));
    PhotoHelp->setText(Tr(PhotoHelpCaption));
    View->SetEmptyText(Tr(PhotoNoPhoto));
    ShowFile();
    {
        // The kinds in the table are words of the language shown.
        const QSignalBlocker quiet(PhotoPoints);
        const std::vector<PhotoPointRow>& points = session_.Inputs().Photo.Points;
        for (int row = 0; row < PhotoPoints->rowCount(); ++row)
            ShowPointRow(row, row < static_cast<int>(points.size()) ? &points[row] : nullptr);
    }
    // The notes and the misfit remarks were composed in the old language. The fitted dial's lines
    // carry no words and needn't be drawn again.
    if (measurement_) {
        ShowMeasurement();
        ShowCornerShare();
    }
    SetTooltips();
    SetAccessibleNames(this);
    // The shared naming knows the program's own grid only.
    PhotoPoints->setAccessibleName(CaptionName(PhotoPointsLabel));
    PhotoResult->setAccessibleName(CaptionName(PhotoResultLabel));
    View->setAccessibleName(Tr(PhotoViewName));
}

void PhotoWindow::SetTooltips()
{
    const std::pair<QWidget*, int> tips[] = {
        {PhotoOpen, PhotoTipOpen},       {PhotoRectWidth, PhotoTipWidth},     {PhotoRectHeight, PhotoTipHeight},
        {PhotoKind, PhotoTipKind},       {PhotoHour, PhotoTipHour},           {PhotoPoints, PhotoTipPoints},
        {PhotoDelete, PhotoTipDelete},   {PhotoWhole, PhotoTipWhole},         {View, PhotoTipView},
        {PhotoCalculate, PhotoTipCalculate}, {PhotoResult, PhotoTipResult},   {PhotoOverlay, PhotoTipOverlay},
        {PhotoApply, PhotoTipApply},     {PhotoHelp, PhotoTipHelp},
    };
    for (const auto& [control, row] : tips)
        control->setToolTip(Tr(row));
}

void PhotoWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Reported once the window is there to be looked at.
    QTimer::singleShot(0, this, [this] { Guarded([this] { ReportPhotoProblem(); }); });
}

void PhotoWindow::changeEvent(QEvent* event)
{
    // `ShowFit` does nothing without a measurement, so activating a window that has none costs
    // little.
    QWidget::changeEvent(event);
    // The page may have fitted again while the window was behind it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Guarded([this] { ShowFit(); });
}

bool PhotoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Delete in the table of points deletes the selected points; while a
    // cell is edited, its editor has the keys.
    if (watched == PhotoPoints && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        Guarded([this] { DeleteClick(); });
        // The event ends here; the table doesn't see the key as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PhotoWindow::OpenClick()
{
    const QString path = ChooseOpenFile(this, PhotoOpen->text(), Tr(PhotoOpenFilter));
    if (!path.isEmpty())
        OpenPhoto(path);
}

// Reads the file before anything is changed, so a file that can't be read leaves the photo and the
// measurement in place and returns false.
bool PhotoWindow::OpenPhoto(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        ShowMessage(FillIn(TextOf(PhotoTexts, PhotoMsgUnreadable), {path.toStdString()}), BoxCaption(BoxError),
                    MsgIcon::Error);
        return false;
    }
    // The absolute path still finds the file when the working directory changes.
    const std::string absolute = QFileInfo(path).absoluteFilePath().toStdString();
    // Set by hand, because `showing_` keeps `Heard` from calling `LoadSessionPhoto` for the new
    // path.
    loadedPath_ = absolute;
    photoProblem_ = false;
    View->SetImage(image.convertToFormat(QImage::Format_RGB32));
    ShowFile();
    showing_ = true;
    session_.SetPhotoPath(absolute);
    showing_ = false;
    // Needed even though `Heard` may have cleared it: choosing the same path again may report no
    // changed value, while the picture behind it can be a new one.
    ClearMeasurement();
    return true;
}

// The hour is checked here and kept in `clickHour_`; the rectangle's sides are checked and stored
// through the session. Either way the field ends up showing the value held, so a refused text
// gives way to the last good one.
void PhotoWindow::FieldExit(QLineEdit* field)
{
    if (field == PhotoHour) {
        const std::string typed = field->text().toStdString();
        const NumberRange range = RowOf(NumberInput::PhotoHour).Range;
        const NumberCheck check = CheckTypedNumber(typed, range);
        if (check.Verdict == NumberVerdict::Empty) {
            // An empty hour is allowed and means none is set; `PhotoClicked` then asks for one
            // before it takes a line point.
            clickHour_.reset();
        } else if (check.Accepted()) {
            // The text may show fewer decimals than the value has. Leaving the field untouched
            // must not cut the value down to what is shown.
            if (!(clickHour_ && TextShowsValue(typed, *clickHour_)))
                clickHour_ = check.Value;
        } else {
            ShowMessage(RefusedInputMessage(NumberInput::PhotoHour, typed, check, range, clickHour_),
                        BoxCaption(BoxError), MsgIcon::Error);
            fields_->FocusEdit(field);
        }
        field->setText(Cell(clickHour_));
        return;
    }
    const NumberInput input = field == PhotoRectWidth ? NumberInput::PhotoRectWidth : NumberInput::PhotoRectHeight;
    showing_ = true;
    if (!EnterTypedNumber(session_, input, field->text()))
        fields_->FocusEdit(field);
    showing_ = false;
    field->setText(ShownValue(session_, input));
}

// Takes one edited cell: the change goes into a copy of the points, the session stores the copy,
// and the row is shown again from what the session kept. A refused text changes nothing in the
// copy, so it vanishes when the row is shown again.
void PhotoWindow::PointEdited(QTableWidgetItem* item)
{
    if (!item)
        return;
    const int row = item->row(), column = item->column();
    std::vector<PhotoPointRow> points = session_.Inputs().Photo.Points;
    // A row past the stored points is the empty last one, and a point is made up for it with the
    // kind waiting there.
    const bool isNew = row >= static_cast<int>(points.size());
    PhotoPointRow point = isNew ? PhotoPointRow{newRowKind_, std::nullopt, std::nullopt, std::nullopt} : points[row];
    const std::string typed = item->text().toStdString();
    if (column == PointKindColumn) {
        const std::optional<PhotoPointKind> kind = PointKindOfText(typed);
        if (kind)
            point.Kind = *kind;
        else
            ShowMessage(FillIn(TextOf(PhotoTexts, PhotoMsgKind), {typed}), BoxCaption(BoxError), MsgIcon::Error);
        // Choosing a kind in the empty row only sets the kind of the next typed point; the chooser
        // for clicks keeps its own.
        if (isNew)
            newRowKind_ = point.Kind;
    } else {
        const NumberInput input = InputOfColumn(column);
        std::optional<double>& stored = ValueOfColumn(point, column);
        const NumberRange range = RowOf(input).Range;
        const NumberCheck check = CheckTypedNumber(typed, range);
        if (check.Verdict == NumberVerdict::Empty)
            stored.reset();
        else if (!check.Accepted())
            ShowMessage(RefusedInputMessage(input, typed, check, range, stored), BoxCaption(BoxError), MsgIcon::Error);
        // A cell that still shows its value keeps it, with all its decimals.
        else if (!(stored && TextShowsValue(typed, *stored)))
            stored = check.Value;
    }
    // The empty row becomes a point with its first number, whichever column that is in. A kind
    // alone adds nothing.
    const bool added = isNew && (point.Hour || point.X || point.Y);
    if (added)
        points.push_back(point);
    else if (!isNew)
        points[row] = point;
    StorePoints(points);
    const std::vector<PhotoPointRow>& kept = session_.Inputs().Photo.Points;
    if (static_cast<int>(kept.size()) < row + (isNew ? 0 : 1)) {
        // An emptied row is gone: the rows move up once the table has
        // finished with the edited item.
        QTimer::singleShot(0, this, [this] { Guarded([this] { ShowPoints(); }); });
        return;
    }
    {
        const QSignalBlocker quiet(PhotoPoints);
        if (added) {
            // The row just typed into has become a point, so a new empty row goes below it.
            PhotoPoints->insertRow(PhotoPoints->rowCount());
            ShowPointRow(PhotoPoints->rowCount() - 1, nullptr);
        }
        ShowPointRow(row, row < static_cast<int>(kept.size()) ? &kept[row] : nullptr);
    }
    ShowMarks();
}

PhotoPointKind PhotoWindow::ChosenKind() const
{
    // An index of -1, when nothing is chosen, becomes the first kind.
    return static_cast<PhotoPointKind>(std::clamp(PhotoKind->currentIndex(), 0, 2));
}

// The kind of the next click and of the table's empty last row.
void PhotoWindow::ChooseKind(PhotoPointKind kind)
{
    PhotoKind->setCurrentIndex(static_cast<int>(kind));
    newRowKind_ = kind;
    // Blocked because rewriting the last row would otherwise count as an edit of that row.
    const QSignalBlocker quiet(PhotoPoints);
    ShowPointRow(PhotoPoints->rowCount() - 1, nullptr);
}

// Turns a click into a point of the chosen kind, moves the chooser on where the marking calls for
// it, stores the points and selects the row concerned. The view has already left out drags and
// clicks beside the photo.
void PhotoWindow::PhotoClicked(PhotoPoint at)
{
    // Comes before `clickHour_` is read, because the check of a field still being edited can
    // change the hour through `FieldExit`.
    fields_->CheckEditedFocus();
    const PhotoPointKind kind = ChosenKind();
    if (kind == PhotoPointKind::LinePoint && !clickHour_) {
        ShowMessage(TextOf(PhotoTexts, PhotoMsgHourFirst), BoxCaption(BoxError), MsgIcon::Warning);
        fields_->FocusEdit(PhotoHour);
        return;
    }
    std::vector<PhotoPointRow> points = session_.Inputs().Photo.Points;
    // Only line points carry an hour; for a corner or S it stays empty even if one is typed.
    const PhotoPointRow point{kind, kind == PhotoPointKind::LinePoint ? clickHour_ : std::nullopt, Tenths(at.X),
                              Tenths(at.Y)};
    // There is one S: a click moves it.
    const auto s = std::find_if(points.begin(), points.end(),
                                [](const PhotoPointRow& p) { return p.Kind == PhotoPointKind::S; });
    // The index of the appended point; moving S replaces it with the row S already has.
    int row = static_cast<int>(points.size());
    if (kind == PhotoPointKind::S && s != points.end()) {
        row = static_cast<int>(s - points.begin());
        s->X = point.X;
        s->Y = point.Y;
    } else {
        points.push_back(point);
    }
    // Counts after the click has been added, so the fourth corner itself moves the chooser on. If
    // S is marked already, the chooser goes straight to the lines.
    const auto count = [&points](PhotoPointKind k) {
        return std::count_if(points.begin(), points.end(), [k](const PhotoPointRow& p) { return p.Kind == k; });
    };
    // The marking goes on in its usual order: four corners, S, the lines.
    if (kind == PhotoPointKind::Corner && count(PhotoPointKind::Corner) == 4)
        ChooseKind(count(PhotoPointKind::S) == 0 ? PhotoPointKind::S : PhotoPointKind::LinePoint);
    else if (kind == PhotoPointKind::S)
        ChooseKind(PhotoPointKind::LinePoint);
    // The chooser was set before this, so the table is rebuilt with the new kind in its empty row.
    StorePoints(points);
    ShowPoints();
    SelectRow(row);
}

// Deletes the selected rows, or the current one when none is selected. The empty last row holds no
// point and is passed over; if nothing else was selected, the method ends without storing.
void PhotoWindow::DeleteClick()
{
    std::vector<int> rows;
    for (const QTableWidgetSelectionRange& range : PhotoPoints->selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.push_back(row);
    if (rows.empty() && PhotoPoints->currentRow() >= 0)
        rows.push_back(PhotoPoints->currentRow());
    // From the last row to the first, so that each erasure leaves the rows still to come at their
    // places. With rows 1 and 3, erasing 1 first would move the old 3 to 2. Duplicates are
    // dropped, or a second point would go.
    std::sort(rows.rbegin(), rows.rend());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<PhotoPointRow> points = session_.Inputs().Photo.Points;
    bool deleted = false;
    for (int row : rows)
        if (row >= 0 && row < static_cast<int>(points.size())) {
            points.erase(points.begin() + row);
            deleted = true;
        }
    if (!deleted)
        return;
    StorePoints(points);
    ShowPoints();
    // `rows.back()` is the topmost deleted row, so the selection lands on the point that moved up
    // there. Deleting 1 and 3 out of five leaves three points and selects min(1, 2) = 1; deleting
    // the last row selects the new last one.
    SelectRow(std::min(rows.back(), static_cast<int>(points.size()) - 1));
}

// Drops the measurement and all that was drawn or written from it. `written_` stays on purpose: it
// lets `ApplyClick` replace the window's own earlier lines without asking.
void PhotoWindow::ClearMeasurement()
{
    measurement_.reset();
    applied_ = false;
    PhotoResult->setRowCount(0);
    PhotoSNote->clear();
    PhotoFitNote->clear();
    View->SetMeasuredLines({});
    View->SetDialLines({});
    PhotoApply->setEnabled(false);
}

// Goes from the rows to marks and from the marks to a measurement, and stops with a message at the
// first problem, selecting the row it concerns. Only a complete measurement is stored and enables
// the apply button.
void PhotoWindow::CalculateClick()
{
    fields_->CheckEditedFocus();
    // Cleared first, so that after a failure no older result is left standing as if it were the
    // new one. This also resets `applied_`, so an earlier fit isn't drawn for the new measurement.
    ClearMeasurement();
    const QImage& image = View->Image();
    if (image.isNull()) {
        if (photoProblem_) {
            // A press of the button asks anew, so the message is shown again even if it was
            // reported when the window opened.
            problemReported_ = false;
            ReportPhotoProblem();
        } else {
            ShowMessage(TextOf(PhotoTexts, PhotoMsgNoPhoto), BoxCaption(BoxError), MsgIcon::Warning);
        }
        return;
    }
    const PhotoMarksOfRows made = MarksOfRows(session_.Inputs().Photo, {image.width(), image.height()});
    if (!made.Problem.empty()) {
        ShowMessage(made.Problem, BoxCaption(BoxError), MsgIcon::Warning);
        SelectRow(made.ProblemRow);
        return;
    }
    const PhotoMeasurement measured = MeasurePhoto(made.Marks);
    if (measured.Problem.Error != PhotoError::None) {
        ShowMessage(PhotoProblemText(measured.Problem, made.Marks), BoxCaption(BoxError), MsgIcon::Warning);
        SelectRow(RowOfProblem(made, measured.Problem));
        return;
    }
    measurement_ = measured;
    ShowMeasurement();
    PhotoApply->setEnabled(true);
}

// Gives the indices of the measured lines that the fit rejects. `ApplyClick` writes one row for
// each measured line in the same order, so a residual's index serves as the line's index; that
// holds only while the fit is about `written_`, which is checked first.
std::vector<std::size_t> PhotoWindow::MisfitLines() const
{
    std::vector<std::size_t> misfits;
    const std::optional<ManyLinesOutcome>& outcome = session_.ManyLines();
    if (!measurement_ || !applied_ || !outcome || !SameLines(outcome->Lines, written_))
        return misfits;
    for (std::size_t i = 0; i < outcome->Fit.Residuals.size(); ++i)
        if (outcome->Fit.Residuals[i].DoesNotFit)
            misfits.push_back(i);
    return misfits;
}

// Fills the table of results and draws the measured lines. The caller makes sure that
// `measurement_` is set. It runs again after each fit, because the misfit remarks and colours come
// from there.
void PhotoWindow::ShowMeasurement()
{
    const PhotoMeasurement& m = *measurement_;
    const std::vector<std::size_t> misfits = MisfitLines();
    const auto misfit = [&misfits](std::size_t i) {
        return std::find(misfits.begin(), misfits.end(), i) != misfits.end();
    };
    PhotoResult->setRowCount(static_cast<int>(m.Lines.size()));
    std::vector<PhotoView::Line> drawn;
    for (std::size_t i = 0; i < m.Lines.size(); ++i) {
        const MeasuredPhotoLine& line = m.Lines[i];
        const QString texts[ResultColumnCount] = {
            QString::fromStdString(Number(line.Hour)), QString::fromStdString(FormatFixed(0, 2, line.Angle)),
            line.HasSpread ? QString::fromStdString(FormatFixed(0, 2, line.SigmaDegrees)) : QStringLiteral("–"),
            misfit(i) ? Tr(PhotoDoesNotFit) : QString()};
        for (int column = 0; column < ResultColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setTextAlignment(Qt::AlignVCenter | (column == ResultNoteColumn ? Qt::AlignLeft : Qt::AlignRight));
            if (column == ResultNoteColumn)
                item->setForeground(PhotoView::MisfitColour);
            PhotoResult->setItem(static_cast<int>(i), column, item);
        }
        // From S out to the farthest of the line's points.
        const double a = line.Angle * std::acos(-1.0) / 180;
        double reach = 0;
        // Each point is projected onto the line's direction. With S at (50, 0), 30 degrees and a
        // point at (100, 86.6), the reach is 25 + 75 = 100 and the end lies at that point. Points
        // behind S give negative values and don't count.
        for (WallPoint p : line.WallPoints)
            reach = std::max(reach, (p.X - m.S.X) * std::sin(a) + (p.Y - m.S.Y) * std::cos(a));
        const std::optional<PhotoPoint> from = PhotoPointOf(m.Mapping, m.S);
        const std::optional<PhotoPoint> to =
            PhotoPointOf(m.Mapping, {m.S.X + reach * std::sin(a), m.S.Y + reach * std::cos(a)});
        // A wall point may have no place in the photo. The line is then not drawn, but its row in
        // the table stays. The exclamation mark shows a misfit without relying on colour.
        if (from && to)
            drawn.push_back({*from, *to, (misfit(i) ? QStringLiteral("! ") : QString()) + HourLabel(line.Hour),
                             misfit(i)});
    }
    View->SetMeasuredLines(std::move(drawn));
    const std::string x = FormatFixed(0, 1, m.S.X), y = FormatFixed(0, 1, m.S.Y);
    PhotoSNote->setText(QString::fromStdString(FillIn(TextOf(PhotoTexts, m.SFitted ? PhotoSFitted : PhotoSMarked), {x, y})));
}

// Brings the picture in line with the session's present fit. If the page's lines were changed
// since they were handed over, the list stays empty, and setting it removes the dial drawn before.
void PhotoWindow::ShowFit()
{
    if (!measurement_)
        return;
    const std::optional<ManyLinesOutcome>& outcome = session_.ManyLines();
    std::vector<PhotoView::Line> lines;
    if (applied_ && outcome && SameLines(outcome->Lines, written_)) {
        const ManyLinesFit& fit = outcome->Fit;
        // The dial is drawn for the measured hours only, so each of its lines has a measured one
        // to be compared with.
        std::vector<double> hours;
        for (const MeasuredPhotoLine& line : measurement_->Lines)
            hours.push_back(line.Hour);
        for (const PhotoSegment& segment :
             DialLinesInPhoto(*measurement_, hours, fit.D, fit.Phi, fit.L, ExtentOf(*measurement_)))
            if (segment.Visible)
                lines.push_back({segment.From, segment.To, QString(), false});
    }
    View->SetDialLines(std::move(lines));
    // Done again because the fit decides which lines are marked as misfits.
    ShowMeasurement();
    ShowCornerShare();
}

// The corners' errors turn all lines together, which the lines' scatter
// about the fitted dial does not show: the reconstruction adds them.
void PhotoWindow::ShowCornerShare()
{
    // Cleared first, so that each early return below leaves no note from an earlier fit.
    PhotoFitNote->clear();
    const std::optional<ManyLinesOutcome>& outcome = session_.ManyLines();
    if (!measurement_ || !applied_ || !outcome || !SameLines(outcome->Lines, written_))
        return;
    const QImage& image = View->Image();
    // The marks are made again from the session's rows. A changed photo input would have dropped
    // the measurement, so these are the rows it was made from.
    const PhotoMarksOfRows made = MarksOfRows(session_.Inputs().Photo, {image.width(), image.height()});
    if (!made.Problem.empty())
        return;
    // Solved with or without the correction just as the page's fit was, so that the errors belong
    // to the same unknowns.
    const PhotoReconstruction r = ReconstructFromPhoto(made.Marks, outcome->Fit.WithCorrection);
    const PhotoUncertainty& u = r.Uncertainty;
    if (!u.Known)
        return;
    const auto two = [](double v) { return FormatFixed(0, 2, v); };
    // With the correction the text takes seven numbers: the marking error, three shares of the
    // corners and three totals. Without it L is left out and five remain. The order must match the
    // places in the texts.
    const std::string text =
        outcome->Fit.WithCorrection
            ? FillIn(TextOf(PhotoTexts, PhotoCornerShare),
                     {FormatFixed(0, 1, u.MarkingPixels), two(u.CornerSigmaD), two(u.CornerSigmaPhi), two(u.CornerSigmaL),
                      two(u.SigmaD), two(u.SigmaPhi), two(u.SigmaL)})
            : FillIn(TextOf(PhotoTexts, PhotoCornerShareNoL), {FormatFixed(0, 1, u.MarkingPixels), two(u.CornerSigmaD),
                                                              two(u.CornerSigmaPhi), two(u.SigmaD), two(u.SigmaPhi)});
    PhotoFitNote->setText(QString::fromStdString(text));
}

// Hands the measured lines to the session as its many lines, each in use, has them fitted and
// shows the result.
void PhotoWindow::ApplyClick()
{
    if (!measurement_)
        return;
    std::vector<ManyLineRow> rows;
    for (const MeasuredPhotoLine& line : measurement_->Lines)
        rows.push_back({line.Hour, line.Angle, true});
    const std::vector<ManyLineRow> held = LinesOf(session_.Inputs().ManyLines);
    // The start lines and the window's own last lines go without asking.
    if (!held.empty() && !SameLines(held, StartInputs().ManyLines) && !SameLines(held, written_)) {
        const Question question{FillIn(TextOf(PhotoTexts, PhotoAskReplace),
                                       {std::to_string(held.size()), std::to_string(rows.size())}),
                                TextOf(PhotoTexts, PhotoWindowTitle), TextOf(PhotoTexts, PhotoAskYes),
                                TextOf(PhotoTexts, PhotoAskNo)};
        if (!AskYesNo(question))
            return;
    }
    // Both are set before the session is written to, because its change can come back through
    // `Heard` to `ShowFit`, which compares the fit with `written_`.
    written_ = rows;
    applied_ = true;
    session_.SetManyLines(rows);
    if (fitLines_)
        fitLines_();
    // Shows the finished fit even if its result was not reported as a change of the lines.
    ShowFit();
}

void PhotoWindow::HelpClick()
{
    ApplicationHelpContext(IDH_PHOTO);
}
