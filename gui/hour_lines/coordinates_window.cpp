/*
 * Lists the points of a dial drawing in a separate window, from which they can be printed or saved
 * as CSV. The constructor builds the widgets and wires the buttons but leaves the texts and the
 * table empty. SetDrawing then stores the drawing and calls Relabel, which rebuilds list_ and
 * fills everything from it. Relabel can also run alone, to show the stored drawing in another
 * language. The table, the printout and the CSV file all draw on the same list_, so they agree
 * with each other.
 */
#include "gui/hour_lines/coordinates_window.h"

#include "gui/shared/controls.h"
#include "gui/shared/file_choosers.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/messages.h"
#include "gui/shared/window_fit.h"
#include "help/help_contexts.h"
#include "text/drawing_export_texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString Tr(int row) { return QString::fromStdString(TextOf(ExportTexts, row)); }
// Makes a read-only cell on the heap. QTableWidget::setItem takes ownership of it and deletes the
// item it replaces, so Relabel can refill the table without freeing anything.
QTableWidgetItem* Cell(const std::string& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(Text(text));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

CoordinatesWindow::CoordinatesWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("CoordinatesWindow");
    setProperty("HelpContext", IDH_DRAWING);
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    Notes = new QLabel(this);
    Notes->setObjectName("CoordNotes");
    Notes->setWordWrap(true);
    Notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Notes);
    Table = new QTableWidget(this);
    Table->setObjectName("CoordTable");
    Table->setColumnCount(4);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are as high as the text plus 6 pixels: a font 16 pixels high gives rows of 22.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    layout->addWidget(Table, 1);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch();
    const auto button = [this, buttons](const char* name, QStyle::StandardPixmap icon) {
        QPushButton* b = MakeButton(this, name, 0, icon);
        buttons->addWidget(b);
        return b;
    };
    PrintButton = button("CoordPrint", QStyle::SP_FileDialogDetailedView);
    CsvButton = button("CoordSaveCsv", QStyle::SP_DialogSaveButton);
    connect(PrintButton, &QPushButton::clicked, this, [this] { Guarded([this] { PrintClick(); }); });
    connect(CsvButton, &QPushButton::clicked, this, [this] { Guarded([this] { SaveCsvClick(); }); });
    FitToScreen(this, QSize(640, 640));
    CloseOnEscape(this);
}

void CoordinatesWindow::SetDrawing(const DialDrawing& drawing)
{
    drawing_ = drawing;
    Relabel();
}

void CoordinatesWindow::Relabel()
{
    // Must come first: the notes, headings and rows below are read from list_, and the two buttons
    // later use it without building it again.
    list_ = BuildCoordinateList(drawing_, CurrentLanguage());
    // The dial types' names follow each other from row 6 of the general texts, so type index 2
    // takes row 8.
    setWindowTitle(Tr(ExpWindowTitle) + QStringLiteral(" – ") +
                   QString::fromStdString(GeneralText(6 + DialTypeIndex(drawing_.Dial.Type))));
    PrintButton->setText(Tr(ExpPrint));
    PrintButton->setToolTip(Tr(ExpPrintTip));
    CsvButton->setText(Tr(ExpSaveCsv));
    CsvButton->setToolTip(Tr(ExpSaveCsvTip));

    QStringList notes;
    for (const std::string& note : list_.Notes)
        notes << Text(note);
    Notes->setText(notes.join(QLatin1Char('\n')));
    QStringList headings;
    for (const std::string& column : list_.Columns)
        headings << Text(column);
    Table->setHorizontalHeaderLabels(headings);
    // The rows must exist before setItem can fill them. When the new list is shorter, the surplus
    // rows go together with their items.
    Table->setRowCount(static_cast<int>(list_.Rows.size()));
    for (int r = 0; r < Table->rowCount(); ++r) {
        const CoordinateRow& row = list_.Rows[r];
        Table->setItem(r, 0, Cell(row.Line, Qt::AlignLeft));
        Table->setItem(r, 1, Cell(row.Point, Qt::AlignLeft));
        Table->setItem(r, 2, Cell(CoordinateText(row.X), Qt::AlignRight));
        Table->setItem(r, 3, Cell(CoordinateText(row.Y), Qt::AlignRight));
    }
    Table->resizeColumnsToContents();
    Table->setCurrentItem(nullptr);
}

void CoordinatesWindow::PrintClick()
{
    PrintWithDialog(this, [this](PrintCanvas& canvas) { PrintCoordinateList(canvas, list_); });
}

void CoordinatesWindow::SaveCsvClick()
{
    const QString name = ChooseSaveFile(this, Tr(ExpSaveCsv), Tr(ExpCsvFilter), QStringLiteral("csv"));
    // An empty name means that no file was chosen, so nothing is written and no message appears.
    if (name.isEmpty())
        return;
    const std::string csv = CoordinateCsv(list_);
    QSaveFile file(name);
    // QSaveFile writes to a temporary file and puts it in place only in commit(). If opening, a
    // short write or the commit fails, the chain stops there and a file already under that name
    // keeps its old contents.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
                       file.commit();
    if (!saved)
        ShowMessage(FillIn(DrawingText(DrawSaveFailed), {name.toStdString()}), BoxCaption(BoxError), MsgIcon::Error);
}
