/*
 * Assembles the widget skeleton of the reconstruction pages. MakePageFrame gives a page its frame
 * and two empty columns, which the caller fills using Title, InputGrid, ResultPanel and
 * PictureFrame. ShowPicture comes later, once a picture is wanted, and works on the label and
 * frame that PictureFrame made.
 */
#include "gui/reconstruction/page_frame.h"

#include "gui/shared/controls.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>

PageFrame MakePageFrame(QWidget* page, const char* frameName, int helpContext)
{
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto* frame = MakePanel(page, frameName);
    frame->setProperty("HelpContext", helpContext);
    pageLayout->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    auto* column = new QVBoxLayout;
    auto* picture = new QVBoxLayout;
    // Stretch 1 gives spare width to the text column, so the picture column does not widen with
    // the window.
    row->addLayout(column, 1);
    row->addSpacing(16);
    row->addLayout(picture);
    return {frame, column, picture};
}

QLabel* Title(QWidget* parent, const char* name, int tag)
{
    QLabel* title = MakeLabel(parent, name, tag);
    QFont font = title->font();
    font.setBold(true);
    font.setPixelSize(16);
    title->setFont(font);
    return title;
}

QLabel* ResultLabel(QWidget* parent, const char* name)
{
    QLabel* result = MakeLabel(parent, name, 0);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setBold(true);
    result->setFont(font);
    result->setMinimumWidth(150);
    return result;
}

// Label and field pairs in rows of a grid.
QGridLayout* InputGrid(QVBoxLayout* column, std::initializer_list<std::pair<QLabel*, QLineEdit*>> rows)
{
    auto* grid = new QGridLayout;
    int r = 0;
    for (const auto& [label, edit] : rows) {
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
        ++r;
    }
    // Column 2 holds no widgets and takes the spare width, which keeps each field close to its
    // label.
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    return grid;
}

QFrame* ResultPanel(QWidget* parent, const char* name, std::initializer_list<std::pair<QLabel*, QLabel*>> rows)
{
    QFrame* panel = MakePanel(parent, name, QFrame::Sunken);
    auto* grid = new QGridLayout(panel);
    int r = 0;
    for (const auto& [caption, result] : rows) {
        caption->setParent(panel);
        result->setParent(panel);
        grid->addWidget(caption, r, 0);
        grid->addWidget(result, r, 1);
        ++r;
    }
    grid->setColumnStretch(2, 1);
    return panel;
}

QFrame* PictureFrame(QWidget* parent, const char* frameName, const char* imageName, QLabel*& image)
{
    QFrame* frame = MakePanel(parent, frameName, QFrame::Sunken);
    // ShowPicture fixes the frame at exactly the picture's size, so a border or layout margins
    // would take room from the image.
    frame->setLineWidth(0);
    image = MakeLabel(frame, imageName, 0);
    image->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image);
    return frame;
}

void ShowPicture(QLabel* image, QFrame* frame, const QImage& picture, QSize extra)
{
    if (!picture.isNull())
        image->setPixmap(QPixmap::fromImage(picture, Qt::NoFormatConversion));
    // A 300 by 200 picture with an extra of 10 by 20 gives a frame of 310 by 220; a null picture
    // gives 10 by 20.
    frame->setFixedSize((picture.isNull() ? QSize(0, 0) : picture.size()) + extra);
}
