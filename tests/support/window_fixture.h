// A fresh main window per test, started as the program starts it, with the
// message boxes recorded instead of shown and the questions (about unsaved
// changes, and with Yes and No) answered by the test.
#pragma once

#include "gui/documents/save_question.h"
#include "gui/shared/messages.h"
#include "tests/support/window_checks.h"
#include "tests/support/window_parts.h"
#include "text/texts.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct RecordedMessage {
    std::string text;
    std::string caption;
    MsgIcon icon;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCurrentLanguage(Language::English);
        previousDisplay_ = SetMessageDisplay([this](const std::string& text, const std::string& caption, MsgIcon icon) {
            messages.push_back({text, caption, icon});
        });
        previousQuestion_ = SetSaveQuestion([this](QWidget*, const std::string& text) {
            saveQuestions.push_back(text);
            return saveAnswer;
        });
        previousYesNo_ = SetQuestionDisplay([this](const Question& question) {
            questions.push_back(question);
            return yesNoAnswer;
        });
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
        startMessages = messages;
        messages.clear();
    }

    void TearDown() override
    {
        form.reset();
        SetMessageDisplay(previousDisplay_);
        SetSaveQuestion(previousQuestion_);
        SetQuestionDisplay(previousYesNo_);
        SetCurrentLanguage(Language::English);
    }

    static std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    std::string Cell(int column, int row) const { return AngleTable()->Cell(column, row).toStdString(); }

    // The window's controls and commands by their names, also in the
    // windows the pages opened.
    template <typename T>
    T* Find(const char* name) const { return Control<T>(*form, name); }
    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }
    QLabel* Label(const char* name) const { return Find<QLabel>(name); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QCheckBox* CheckBox(const char* name) const { return Find<QCheckBox>(name); }
    QComboBox* Choice(const char* name) const { return Find<QComboBox>(name); }
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    QTabWidget* Pages() const { return Find<QTabWidget>("PanB3"); }
    StringGrid* AngleTable() const { return Find<StringGrid>("StrGrWinkel"); }
    AboutPanel* About() const { return Find<AboutPanel>("pAbout"); }
    // The windows of the hour-line page; nullptr until it first opens them.
    DialDrawingWindow* DrawingWindow() const { return FindControl<DialDrawingWindow>(*form, "DialDrawingWindow"); }
    WallMeasureWindow* MeasureWindow() const { return FindControl<WallMeasureWindow>(*form, "WallMeasureWindow"); }

    void ShowPage(QWidget* page) { Pages()->setCurrentWidget(page); }
    QString FirstNonFinite() const { return ::FirstNonFinite(*form); }

    std::unique_ptr<TForm1> form;
    std::vector<RecordedMessage> messages;
    std::vector<RecordedMessage> startMessages;
    // The question about unsaved changes: what it asked, and the answer.
    std::vector<std::string> saveQuestions;
    SaveAnswer saveAnswer = SaveAnswer::Discard;
    // The questions with Yes and No: what they asked, and the answer.
    std::vector<Question> questions;
    bool yesNoAnswer = false;

private:
    MessageDisplay previousDisplay_;
    SaveQuestion previousQuestion_;
    QuestionDisplay previousYesNo_;
};
