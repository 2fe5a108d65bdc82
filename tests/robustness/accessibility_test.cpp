// Every control a user can reach has a name a screen reader can say: its
// caption, or the caption of the label beside it, in the current language.
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace {

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Parts of a control (the scroll bars and headers of the grid, the list of
// a combo box) are named by the control itself.
bool IsPartOfControl(const QWidget* widget, const QWidget* page)
{
    for (const QWidget* up = widget->parentWidget(); up && up != page; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up) || qobject_cast<const QComboBox*>(up))
            return true;
    return false;
}

bool IsControl(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QGroupBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget);
}

} // namespace

class AccessibleNames : public WindowTest {
protected:
    // The unnamed visible, enabled controls of every page.
    std::vector<std::string> Unnamed()
    {
        std::vector<std::string> unnamed;
        for (QWidget* page : {form->TabM4, form->TabM1, form->TabM2, form->TabM3}) {
            form->PanB3->setCurrentWidget(page);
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
            EXPECT_GT(controls, 10) << page->objectName().toStdString();
        }
        return unnamed;
    }

    std::string Name(QWidget* widget) { return AccessibleName(widget).toStdString(); }
    static std::string Caption(const QLabel* label) { return label->text().remove('&').simplified().toStdString(); }

    // The labels a screen reader finds as the caption of a control.
    static std::vector<QObject*> LabelledBy(QWidget* widget)
    {
        std::vector<QObject*> labels;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        for (const auto& relation : face->relations(QAccessible::Label))
            labels.push_back(relation.first->object());
        return labels;
    }
};

TEST_F(AccessibleNames, EveryVisibleEnabledControlOfEveryPageIsNamedInBothLanguages)
{
    for (QAction* language : {form->GErman1, form->English1}) {
        const std::vector<std::string> unnamed = Unnamed();
        EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " unnamed, first " << unnamed.front();
        form->Guarded([&] { form->English1Click(language); });
    }
}

TEST_F(AccessibleNames, FieldsAreNamedByTheLabelBesideThem)
{
    for (QAction* language : {form->GErman1, form->English1}) {
        const struct {
            QWidget* field;
            QLabel* label;
        } pairs[] = {
            {form->EdLat, form->Label42},   {form->EdDekl, form->Label43}, {form->EdInkl, form->Label44},
            {form->EdLong, form->Label49},  {form->EdZon, form->Label48},  {form->cStart, form->Label51},
            {form->cEnd, form->Label52},    {form->cLinPst, form->Label38}, {form->EZeit1, form->LStuWi3},
            {form->EWi2, form->Lstuli2},    {form->EStLi3, form->Label24}, {form->EstWi3, form->Label21},
            {form->Et1, form->Label20},     {form->Emu, form->Label28},    {form->Es3, form->Label30},
        };
        for (const auto& pair : pairs) {
            ASSERT_FALSE(Caption(pair.label).empty()) << pair.label->objectName().toStdString();
            const std::string field = pair.field->objectName().toStdString();
            EXPECT_EQ(pair.field->accessibleName().toStdString(), Caption(pair.label)) << field;
            // Qt on Linux says a combo box's value as its name; its caption
            // is the label it is labelled by.
            if (qobject_cast<QLineEdit*>(pair.field)) {
                EXPECT_EQ(Name(pair.field), Caption(pair.label)) << field;
            }
            const std::vector<QObject*> labels = LabelledBy(pair.field);
            EXPECT_EQ(labels, std::vector<QObject*>{pair.label}) << field;
        }
        form->Guarded([&] { form->English1Click(language); });
    }
}

TEST_F(AccessibleNames, ButtonsAreNamedByTheirCaptionWithoutTheMnemonic)
{
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        QString caption = button->text();
        if (caption.isEmpty())
            continue;
        caption.remove('&');
        EXPECT_EQ(Name(button), caption.simplified().toStdString()) << button->objectName().toStdString();
        EXPECT_EQ(Name(button).find('&'), std::string::npos);
    }
}

TEST_F(AccessibleNames, FollowTheLanguage)
{
    const std::string english = Name(form->EdLat);
    const std::string grid = Name(form->StrGrWinkel);
    form->Guarded([&] { form->English1Click(form->GErman1); });
    EXPECT_NE(Name(form->EdLat), english);
    EXPECT_EQ(Name(form->EdLat), Caption(form->Label42));
    EXPECT_NE(Name(form->StrGrWinkel), grid);
    EXPECT_FALSE(Name(form->Memo1).empty());
    EXPECT_FALSE(Name(form->Image2).empty());
}
