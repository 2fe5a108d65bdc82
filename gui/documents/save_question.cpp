/*
 * Asks whether to save, discard or cancel through a replaceable function. AskToSave calls whatever
 * CurrentQuestion holds, at first the message box, and SetSaveQuestion swaps it for all later
 * calls.
 */
#include "gui/documents/save_question.h"

#include "gui/shared/messages.h"
#include "text/document_texts.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QString DocumentText(int row)
{
    return QString::fromStdString(TextOf(DocumentTexts, row));
}

SaveAnswer AskWithMessageBox(QWidget* parent, const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(BoxCaption(BoxWarning)),
                    QString::fromStdString(DisplayLineBreaks(text)), QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(DocumentText(DocButtonSave), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(DocumentText(DocButtonDiscard), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(DocumentText(DocButtonCancel), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape or closing the box counts as Cancel, so leaving it without a choice loses nothing.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

// Created on first use and returned by reference, so that SetSaveQuestion can assign to it.
SaveQuestion& CurrentQuestion()
{
    static SaveQuestion question = AskWithMessageBox;
    return question;
}

} // namespace

SaveAnswer AskToSave(QWidget* parent, const std::string& text)
{
    return CurrentQuestion()(parent, text);
}

SaveQuestion SetSaveQuestion(SaveQuestion question)
{
    // Copied before the assignment below overwrites it, so a caller can put it back.
    SaveQuestion previous = CurrentQuestion();
    CurrentQuestion() = question ? std::move(question) : SaveQuestion(AskWithMessageBox);
    return previous;
}
