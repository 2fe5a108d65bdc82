// Every control a user can reach has a name a screen reader can say: its
// caption, or the caption of the label beside it, in the current language.
#include "tests/support/window_fixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>

#include <memory>
#include <vector>

namespace {

// Checks what Qt's accessibility interface reports as the name of the window's widgets, in German
// and in English. The helpers here read a name and decide which widgets count as controls in their
// own right; the fixture below applies them page by page, and the tests switch the language
// through English1Click and look again. A page has to be shown before its controls are gathered,
// because hidden widgets are skipped. Besides names, the tests compare fields with the labels tied
// to them and table cells with their headers.
QString AccessibleName(QWidget* widget)
{
    // Qt keeps this interface in its own registry, so it must not be deleted here, unlike the
    // header cells below. A widget without one yields an empty name, which the tests count as
    // unnamed.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Parts of a control (the scroll bars and headers of the grid, the list of
// a combo box) are named by the control itself.
bool IsPartOfControl(const QWidget* widget, const QWidget* page)
{
    // The walk starts at the parent, so a combo box or grid does not rule itself out, and it stops
    // before the page, so the page's own class does not matter. The viewport of a table, for
    // example, has the table as its parent and counts as a part.
    for (const QWidget* up = widget->parentWidget(); up && up != page; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up) || qobject_cast<const QComboBox*>(up))
            return true;
    return false;
}

bool IsControl(const QWidget* widget)
{
    // A label with neither text nor picture has nothing to say, so it may stay unnamed.
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    // Tables and plain text edits are covered by QAbstractScrollArea, from which both derive.
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget);
}

// Header cells are made for the caller, unregistered; Qt deletes an
// interface only through its registry.
struct DeleteInterface {
    void operator()(QAccessibleInterface* face) const
    {
        // Registering returns the id that the deletion needs. A unique_ptr does not call its
        // deleter on null, so face is never null here.
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(face));
    }
};
using OwnedInterface = std::unique_ptr<QAccessibleInterface, DeleteInterface>;

// The one header cell of a list the caller owns; null, with the others
// deleted, when there is not exactly one.
OwnedInterface OnlyHeader(const QList<QAccessibleInterface*>& cells)
{
    // Every cell gets its owner before the count is looked at, so a list of the wrong length is
    // still freed completely.
    std::vector<OwnedInterface> owned(cells.begin(), cells.end());
    return owned.size() == 1 ? std::move(owned.front()) : nullptr;
}

} // namespace

class AccessibleNames : public WindowTest {
protected:
    // The unnamed visible, enabled controls of every page.
    std::vector<std::string> Unnamed()
    {
        std::vector<std::string> unnamed;
        for (QWidget* page : std::initializer_list<QWidget*>{form->TabM4, form->TabM1, form->TabM2, form->TabM3}) {
            // isVisible is false for widgets on a tab page that is not showing, so without this
            // step the loop below would skip them.
            ShowPage(page);
            QApplication::processEvents();
            int controls = 0;
            for (QWidget* widget : page->findChildren<QWidget*>()) {
                if (!widget->isVisible() || !widget->isEnabled() || !IsControl(widget) || IsPartOfControl(widget, page))
                    continue;
                ++controls;
                if (AccessibleName(widget).trimmed().isEmpty())
                    unnamed.push_back(page->objectName().toStdString() + "/" + widget->objectName().toStdString() +
                                      " (" + widget->metaObject()->className() + ")");
            }
            // Guards against an empty pass: if the filter let nothing through, no control would be
            // reported as unnamed either.
            EXPECT_GT(controls, 10) << page->objectName().toStdString();
        }
        return unnamed;
    }

    std::string Name(QWidget* widget) { return AccessibleName(widget).toStdString(); }
    // Drops the mnemonic mark and folds line breaks and runs of blanks into one blank, so a
    // caption wrapped over two lines compares equal to a name on one line.
    static std::string Caption(const QLabel* label) { return label->text().remove('&').simplified().toStdString(); }

    // The labels a screen reader finds as the caption of a control.
    static std::vector<QObject*> LabelledBy(QWidget* widget)
    {
        std::vector<QObject*> labels;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        // Each relation pairs an interface with its relation flags; only the widget behind the
        // interface is kept, so that it can be compared by pointer.
        for (const auto& relation : face->relations(QAccessible::Label))
            labels.push_back(relation.first->object());
        return labels;
    }
};

TEST_F(AccessibleNames, EveryVisibleEnabledControlOfEveryPageIsNamedInBothLanguages)
{
    for (QAction* language : {Action("GErman1"), Action("English1")}) {
        // The check comes before the switch: the first pass sees the language the window starts
        // in, the second sees German, and the last click sets English again.
        const std::vector<std::string> unnamed = Unnamed();
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " unnamed, first " << unnamed.front();
        Guarded([&] { form->English1Click(language); });
    }
}

TEST_F(AccessibleNames, EveryControlOfThePageOfManyLinesIsNamedInBothLanguages)
{
    ManyLinesPage* page = form->TabM5;
    ShowPage(page);
    QApplication::processEvents();
    const struct {
        QAction* language;
        const char *table, *time, *use;
    } languages[] = {{Action("GErman1"), "Gemessene Linien", "Zeit [h]", "nutzen"},
                     {Action("English1"), "Measured lines", "Time [h]", "use"}};
    for (const auto& l : languages) {
        // Here the switch comes first, since the expected texts of this entry belong to the
        // language just set.
        Guarded([&] { form->English1Click(l.language); });
        int controls = 0;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !widget->isEnabled() || !IsControl(widget) || IsPartOfControl(widget, page))
                continue;
            ++controls;
            EXPECT_FALSE(AccessibleName(widget).trimmed().isEmpty())
                << widget->objectName().toStdString() << " (" << widget->metaObject()->className() << ")";
        }
        EXPECT_GE(controls, 5);
        // A cell of the table is said with its column's heading and its row.
        QTableWidget* lines = Find<QTableWidget>("LsqLines");
        EXPECT_EQ(Name(lines), l.table);
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(lines)->tableInterface();
        ASSERT_NE(table, nullptr);
        for (const auto& [column, heading] : {std::pair{LsqTimeColumn, l.time}, std::pair{LsqUseColumn, l.use}}) {
            // Rows count from 0 in cellAt, so row 1 is the second line of the table and its row
            // header reads "2".
            QAccessibleTableCellInterface* cell = table->cellAt(1, column)->tableCellInterface();
            ASSERT_NE(cell, nullptr);
            const OwnedInterface columnHeader = OnlyHeader(cell->columnHeaderCells());
            const OwnedInterface rowHeader = OnlyHeader(cell->rowHeaderCells());
            // OnlyHeader gives null unless there is exactly one header, so this also stops the
            // test before a null is read below.
            ASSERT_TRUE(columnHeader && rowHeader);
            EXPECT_EQ(columnHeader->text(QAccessible::Name).toStdString(), heading);
            EXPECT_EQ(rowHeader->text(QAccessible::Name).toStdString(), "2");
        }
    }
}

TEST_F(AccessibleNames, EveryControlOfThePhotoWindowIsNamedInBothLanguages)
{
    ShowPage(form->TabM5);
    Button("LsqPhoto")->click();
    QWidget* window = Find<QWidget>("PhotoWindow");
    QWidget* view = Find<QWidget>("PhotoView");
    QApplication::processEvents();
    for (QAction* language : {Action("GErman1"), Action("English1")}) {
        Guarded([&] { form->English1Click(language); });
        int controls = 0;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // The photo view is let in by its pointer, so it has to be named whatever IsControl
            // says of its class.
            if (!widget->isVisible() || !widget->isEnabled() || (!IsControl(widget) && widget != view) ||
                IsPartOfControl(widget, window))
                continue;
            ++controls;
            EXPECT_FALSE(AccessibleName(widget).trimmed().isEmpty())
                << widget->objectName().toStdString() << " (" << widget->metaObject()->className() << ")";
        }
        EXPECT_GT(controls, 20);
    }
    // The loop ends with English1, so the English texts are expected from here on.
    EXPECT_EQ(Name(Field("PhotoRectHeight")), "Rectangle height (mm)");
    EXPECT_EQ(Name(view), "Photo");
    EXPECT_EQ(Name(Find<QTableWidget>("PhotoPoints")), "Marked points");
}

TEST_F(AccessibleNames, FieldsAreNamedByTheLabelBesideThem)
{
    for (QAction* language : {Action("GErman1"), Action("English1")}) {
        const struct {
            QWidget* field;
            QLabel* label;
        } pairs[] = {
            {Field("EdLat"), Label("Label42")},   {Field("EdDekl"), Label("Label43")}, {Field("EdInkl"), Label("Label44")},
            {Field("EdLong"), Label("Label49")},  {Field("EdZon"), Label("Label48")},  {Choice("cStart"), Label("Label51")},
            {Choice("cEnd"), Label("Label52")},    {Choice("cLinPst"), Label("Label38")}, {Field("EZeit1"), Label("LStuWi3")},
            {Field("EWi2"), Label("Lstuli2")},    {Field("EStLi3"), Label("Label24")}, {Field("EstWi3"), Label("Label21")},
            {Field("Et1"), Label("Label20")},     {Field("Emu"), Label("Label28")},    {Field("Es3"), Label("Label30")},
        };
        for (const auto& pair : pairs) {
            // Without this, an empty caption and an empty name would compare equal and pass.
            ASSERT_FALSE(Caption(pair.label).empty()) << pair.label->objectName().toStdString();
            const std::string field = pair.field->objectName().toStdString();
            EXPECT_EQ(pair.field->accessibleName().toStdString(), Caption(pair.label)) << field;
            // Qt on Linux says a combo box's value as its name; its caption
            // is the label it is labelled by.
            if (qobject_cast<QLineEdit*>(pair.field)) {
                EXPECT_EQ(Name(pair.field), Caption(pair.label)) << field;
            }
            // The list must hold this label and no other, so a second label tied to the same field
            // fails too.
            const std::vector<QObject*> labels = LabelledBy(pair.field);
            EXPECT_EQ(labels, std::vector<QObject*>{pair.label}) << field;
        }
        Guarded([&] { form->English1Click(language); });
    }
}

TEST_F(AccessibleNames, ButtonsAreNamedByTheirCaptionWithoutTheMnemonic)
{
    // Has to come before the search, as findChildren returns only widgets that already exist.
    // Visibility is not asked for, so buttons on hidden pages are checked as well.
    MakeEveryPage(*form);
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        QString caption = button->text();
        // A button without text has no caption to compare its name with.
        if (caption.isEmpty())
            continue;
        caption.remove('&');
        EXPECT_EQ(Name(button), caption.simplified().toStdString()) << button->objectName().toStdString();
        EXPECT_EQ(Name(button).find('&'), std::string::npos);
    }
}

TEST_F(AccessibleNames, FollowTheLanguage)
{
    // Both names are kept as strings before the switch, to be compared with what the same widgets
    // report in German.
    const std::string english = Name(Field("EdLat"));
    const std::string grid = Name(AngleTable());
    Guarded([&] { form->English1Click(Action("GErman1")); });
    EXPECT_NE(Name(Field("EdLat")), english);
    // A changed name is not enough: it must match the label's caption after the switch, so the two
    // have to change together.
    EXPECT_EQ(Name(Field("EdLat")), Caption(Label("Label42")));
    EXPECT_NE(Name(AngleTable()), grid);
    EXPECT_FALSE(Name(Find<QPlainTextEdit>("Memo1")).empty());
    EXPECT_FALSE(Name(Label("Image2")).empty());
}
