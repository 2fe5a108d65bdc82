// The controls of the three reconstruction pages.
#include "app/form1.h"
#include "app/page_layout.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// What MakePage hands back to each page builder. The pointers own nothing: the widgets belong to
// their Qt parents and the two layouts to the frame's row layout, so a copy may go out of scope
// once the builder ends. Both columns come back empty, and a builder fills them from top to bottom
// in the order of its calls.
struct PageFrame {
    QWidget* page;
    QFrame* frame;
    QVBoxLayout* column;   // left: titles, inputs, results
    QVBoxLayout* picture;  // right: the explanatory picture
};

PageFrame MakePage(TForm1& form, const char* pageName, int pageTag, const QString& caption,
                   const char* frameName, int helpContext)
{
    // The page starts without a parent; addTab below gives it to the tab widget. Tabs appear in
    // the order of the addTab calls, so the order in which the page builders run sets the order of
    // the pages.
    auto* page = Named(new QWidget, pageName, pageTag);
    page->setProperty("HelpContext", helpContext);
    form.PanB3->addTab(page, caption);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto* frame = MakePanel(page, frameName);
    frame->setProperty("HelpContext", helpContext);
    pageLayout->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    auto* column = new QVBoxLayout;
    auto* picture = new QVBoxLayout;
    // Stretch 1 against the default 0 gives all spare width to the inputs, while the picture side
    // keeps the width it asks for. addLayout also makes the row the owner of both parentless
    // columns.
    row->addLayout(column, 1);
    row->addSpacing(16);
    row->addLayout(picture);
    return {page, frame, column, picture};
}

QLabel* Title(QWidget* parent, const char* name, int tag)
{
    QLabel* title = MakeLabel(parent, name, tag);
    // The font is copied, changed and set again, because a label's font cannot be altered in
    // place. A size in pixels replaces the inherited point size.
    QFont font = title->font();
    font.setBold(true);
    font.setPixelSize(16);
    title->setFont(font);
    return title;
}

QLabel* ResultLabel(QWidget* parent, const char* name)
{
    QLabel* result = MakeLabel(parent, name, 0);
    // The fixed-pitch font keeps digits in line from one result to the next, and the minimum width
    // below holds the column open while a result is empty or short.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setBold(true);
    result->setFont(font);
    result->setMinimumWidth(150);
    return result;
}

// Label and field pairs in rows of a grid.
QGridLayout* InputGrid(QVBoxLayout* column, std::initializer_list<std::pair<QLabel*, QLineEdit*>> rows)
{
    // The grid has no parent until addLayout below hands it to the column. Rows follow the list,
    // so the first pair is row 0. The list holds copies of the pointers, so the labels and fields
    // must exist before the call.
    auto* grid = new QGridLayout;
    int r = 0;
    for (const auto& [label, edit] : rows) {
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
        ++r;
    }
    // Column 2 stays empty and takes the spare width, which keeps the labels and fields together
    // at the left.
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
        // The labels arrive as children of the page's frame. They must become children of the
        // panel, whose grid places them, and are then destroyed with it.
        caption->setParent(panel);
        result->setParent(panel);
        grid->addWidget(caption, r, 0);
        grid->addWidget(result, r, 1);
        ++r;
    }
    grid->setColumnStretch(2, 1);
    return panel;
}

// Delivers two widgets: the frame as the return value and the label inside it through the
// reference, which sets the caller's member directly. No picture is loaded here.
QFrame* PictureFrame(QWidget* parent, const char* frameName, const char* imageName, QLabel*& image)
{
    QFrame* frame = MakePanel(parent, frameName, QFrame::Sunken);
    frame->setLineWidth(0);
    image = MakeLabel(frame, imageName, 0);
    // With a label larger than its picture, the picture stays in the upper left corner; the zero
    // line width and margins put it flush with the frame's edge.
    image->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image);
    return frame;
}

} // namespace

// Builds the page for two measured lines. Widgets are created first and placed afterwards; the
// form's members keep the pointers for later use, and the labels get only a name and a tag here,
// no text.
void TForm1::BuildTwoLinePage()
{
    const PageFrame p = MakePage(*this, "TabM1", 43, QStringLiteral("Dial Shows no Longitude Correction "), "Pan1", 7);
    TabM1 = p.page;
    Pan1 = p.frame;
    QWidget* w = Pan1;

    LTitel1 = Title(w, "LTitel1", 25);
    Label54 = MakeLabel(w, "Label54", 23);
    p.column->addWidget(LTitel1);
    p.column->addWidget(Label54);
    p.column->addSpacing(10);

    LStuWi3 = MakeLabel(w, "LStuWi3", 110);
    LStuLi3 = MakeLabel(w, "LStuLi3", 116);
    LStuwi2 = MakeLabel(w, "LStuwi2", 112);
    Lstuli2 = MakeLabel(w, "Lstuli2", 117);
    Label9 = MakeLabel(w, "Label9", 114);
    Label27 = MakeLabel(w, "Label27", 118);
    EZeit1 = MakeNumberField(w, "EZeit1");
    EWi1 = MakeNumberField(w, "EWi1");
    EZeit2 = MakeNumberField(w, "EZeit2");
    EWi2 = MakeNumberField(w, "EWi2");
    Edit1 = MakeNumberField(w, "Edit1");
    Edit2 = MakeNumberField(w, "Edit2");
    // The third line is fixed at 12 h and angle 0 and only displayed. This agrees with the solve
    // for two lines, which takes the longitude correction as 0: the hour angle is (12 - 12) * 15 =
    // 0, the vertical noon line.
    Edit1->setText(QStringLiteral("  12.000"));
    Edit2->setText(QStringLiteral("    0.000"));
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
    InputGrid(p.column, {{LStuWi3, EZeit1}, {LStuLi3, EWi1}, {LStuwi2, EZeit2}, {Lstuli2, EWi2},
                         {Label9, Edit1}, {Label27, Edit2}});
    Label6 = MakeLabel(w, "Label6", 22);
    Label7 = MakeLabel(w, "Label7", 21);
    LInfo2 = MakeLabel(w, "LInfo2", 60);
    for (QWidget* label : std::initializer_list<QWidget*>{Label6, Label7, LInfo2})
        p.column->addWidget(label);
    p.column->addSpacing(8);

    BitBtn1 = MakeButton(w, "BitBtn1", 1, QStyle::SP_DialogApplyButton);
    // Without the alignment the layout would stretch the button across the whole column.
    p.column->addWidget(BitBtn1, 0, Qt::AlignLeft);
    Label1 = MakeLabel(w, "Label1", 50);
    Label5 = MakeLabel(w, "Label5", 51);
    Label2 = MakeLabel(w, "Label2", 52);
    L1Decl = ResultLabel(w, "L1Decl");
    L1LKorr = ResultLabel(w, "L1LKorr");
    L1Lat2 = ResultLabel(w, "L1Lat2");
    Panel1 = ResultPanel(w, "Panel1", {{Label1, L1Decl}, {Label5, L1LKorr}, {Label2, L1Lat2}});
    p.column->addWidget(Panel1);
    p.column->addSpacing(8);

    P1 = MakePanel(w, "P1", QFrame::Sunken);
    auto* hint = new QVBoxLayout(P1);
    lP11 = MakeLabel(P1, "lP11", 55);
    Label4 = MakeLabel(P1, "Label4", 56);
    Label3 = MakeLabel(P1, "Label3", 57);
    for (QWidget* label : std::initializer_list<QWidget*>{lP11, Label4, Label3})
        hint->addWidget(label);
    p.column->addWidget(P1);
    // The stretch must come last: it takes the spare height, so everything above stays packed at
    // the top.
    p.column->addStretch();

    PanB1 = PictureFrame(w, "PanB1", "Image1", Image1);
    p.picture->addWidget(PanB1);
    p.picture->addStretch();

    // Both line pages share BitBtn2Click, and the button passed tells it which page asked. Guarded
    // surrounds the call because the solves of the line pages may throw FloatingPointFault, which
    // should not escape into Qt's event loop.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn2Click(BitBtn1); }); });
}

// Differs from the two-line page in that the third time and angle are real inputs: the third line
// supplies the equation needed for the longitude correction as a further unknown.
void TForm1::BuildThreeLinePage()
{
    const PageFrame p = MakePage(*this, "TabM2", 44, QStringLiteral("Dial Shows Longitude Correction "), "Pan2", 8);
    TabM2 = p.page;
    Pan2 = p.frame;
    QWidget* w = Pan2;

    Label14 = Title(w, "Label14", 26);
    Label37 = MakeLabel(w, "Label37", 23);
    p.column->addWidget(Label14);
    p.column->addWidget(Label37);
    p.column->addSpacing(10);

    Label10 = MakeLabel(w, "Label10", 110);
    Label12 = MakeLabel(w, "Label12", 116);
    Label11 = MakeLabel(w, "Label11", 112);
    Label13 = MakeLabel(w, "Label13", 117);
    Label24 = MakeLabel(w, "Label24", 114);
    Label21 = MakeLabel(w, "Label21", 118);
    EStLi1 = MakeNumberField(w, "EStLi1");
    EstWi1 = MakeNumberField(w, "EstWi1");
    EStLi2 = MakeNumberField(w, "EStLi2");
    EstWi2 = MakeNumberField(w, "EstWi2");
    EStLi3 = MakeNumberField(w, "EStLi3");
    EstWi3 = MakeNumberField(w, "EstWi3");
    InputGrid(p.column, {{Label10, EStLi1}, {Label12, EstWi1}, {Label11, EStLi2}, {Label13, EstWi2},
                         {Label24, EStLi3}, {Label21, EstWi3}});
    Label47 = MakeLabel(w, "Label47", 47);
    Label53 = MakeLabel(w, "Label53", 48);
    Label18 = MakeLabel(w, "Label18", 22);
    Label19 = MakeLabel(w, "Label19", 21);
    LInfo = MakeLabel(w, "LInfo", 60);
    for (QWidget* label : std::initializer_list<QWidget*>{Label47, Label53, Label18, Label19, LInfo})
        p.column->addWidget(label);
    p.column->addSpacing(8);

    BitBtn2 = MakeButton(w, "BitBtn2", 1, QStyle::SP_DialogApplyButton);
    p.column->addWidget(BitBtn2, 0, Qt::AlignLeft);
    Label16 = MakeLabel(w, "Label16", 50);
    Label15 = MakeLabel(w, "Label15", 51);
    Label17 = MakeLabel(w, "Label17", 52);
    EDecl = ResultLabel(w, "EDecl");
    ELKorr = ResultLabel(w, "ELKorr");
    ELat2 = ResultLabel(w, "ELat2");
    Panel3 = ResultPanel(w, "Panel3", {{Label16, EDecl}, {Label15, ELKorr}, {Label17, ELat2}});
    p.column->addWidget(Panel3);
    p.column->addStretch();

    PanB2 = PictureFrame(w, "PanB2", "Image2", Image2);
    p.picture->addWidget(PanB2);
    p.picture->addStretch();

    connect(BitBtn2, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn2Click(BitBtn2); }); });
}

// Builds the page of the equinox method, whose main inputs are two times, two positions on the
// equinoctial line and that line's angle. A third pair sits apart in its own frame, below the
// check box.
void TForm1::BuildEquinoxPage()
{
    const PageFrame p = MakePage(*this, "TabM3", 45, QStringLiteral(" Method Equinoxes   "), "Pan3", 9);
    TabM3 = p.page;
    Pan3 = p.frame;
    QWidget* w = Pan3;

    Label26 = Title(w, "Label26", 25);
    Label36 = MakeLabel(w, "Label36", 23);
    p.column->addWidget(Label26);
    p.column->addWidget(Label36);
    p.column->addSpacing(10);

    Label20 = MakeLabel(w, "Label20", 110);
    Label23 = MakeLabel(w, "Label23", 111);
    Label22 = MakeLabel(w, "Label22", 112);
    Label25 = MakeLabel(w, "Label25", 113);
    Label28 = MakeLabel(w, "Label28", 27);
    Et1 = MakeNumberField(w, "Et1");
    Es1 = MakeNumberField(w, "Es1");
    Et2 = MakeNumberField(w, "Et2");
    Es2 = MakeNumberField(w, "Es2");
    Emu = MakeNumberField(w, "Emu");
    InputGrid(p.column, {{Label20, Et1}, {Label23, Es1}, {Label22, Et2}, {Label25, Es2}, {Label28, Emu}});

    ChBM3 = Named(new QCheckBox(w), "ChBM3", 34);
    // The box starts disabled, so a user cannot trigger ChBM3Click until other code enables it.
    ChBM3->setEnabled(false);
    p.column->addWidget(ChBM3);
    PanM3a = Named(new QFrame(w), "PanM3a");
    auto* third = new QGridLayout(PanM3a);
    // Zero margins keep this nested grid flush with the input grid above it.
    third->setContentsMargins(0, 0, 0, 0);
    Label34 = MakeLabel(PanM3a, "Label34", 114);
    Label30 = MakeLabel(PanM3a, "Label30", 115);
    Et3 = MakeNumberField(PanM3a, "Et3");
    Es3 = MakeNumberField(PanM3a, "Es3");
    // The element type is spelled out because the list mixes labels and line edits. Labels draw
    // with WindowText and line edits with Text, so both roles turn grey. Only the colour changes
    // here; the fields are not disabled.
    for (QWidget* grey : std::initializer_list<QWidget*>{Label34, Label30, Et3, Es3}) {
        QPalette palette = grey->palette();
        palette.setColor(QPalette::WindowText, Qt::gray);
        palette.setColor(QPalette::Text, Qt::gray);
        grey->setPalette(palette);
    }
    third->addWidget(Label34, 0, 0);
    third->addWidget(Et3, 0, 1);
    third->addWidget(Label30, 1, 0);
    third->addWidget(Es3, 1, 1);
    third->setColumnStretch(2, 1);
    p.column->addWidget(PanM3a);

    Label29 = MakeLabel(w, "Label29", 20);
    Label8 = MakeLabel(w, "Label8", 21);
    p.column->addWidget(Label29);
    p.column->addWidget(Label8);
    p.column->addSpacing(8);

    BitBtn3 = MakeButton(w, "BitBtn3", 1, QStyle::SP_DialogApplyButton);
    p.column->addWidget(BitBtn3, 0, Qt::AlignLeft);
    Label32 = MakeLabel(w, "Label32", 50);
    Label33 = MakeLabel(w, "Label33", 52);
    Label31 = MakeLabel(w, "Label31", 53);
    Label35 = MakeLabel(w, "Label35", 51);
    LDecl = ResultLabel(w, "LDecl");
    lLat2 = ResultLabel(w, "lLat2");
    LSub = ResultLabel(w, "LSub");
    LKorr = ResultLabel(w, "LKorr");
    // The order differs from the line pages: latitude comes second and the longitude correction
    // last. Each caption must stay paired with its own result; Label35 carries tag 51, as do the
    // captions beside L1LKorr and ELKorr.
    Panel4 = ResultPanel(w, "Panel4", {{Label32, LDecl}, {Label33, lLat2}, {Label31, LSub}, {Label35, LKorr}});
    p.column->addWidget(Panel4);
    p.column->addStretch();

    Panel5 = PictureFrame(w, "Panel5", "Image3", Image3);
    p.picture->addWidget(Panel5);
    p.picture->addStretch();

    connect(BitBtn3, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn3Click(); }); });
    // The clicked signal follows user action, not setChecked, so code can set the box without
    // running ChBM3Click.
    connect(ChBM3, &QCheckBox::clicked, this, [this] { Guarded([this] { ChBM3Click(); }); });
}
