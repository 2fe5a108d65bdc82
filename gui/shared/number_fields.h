// The number fields of the window: the key filter that lets only a number
// be typed, and the input check that runs when a field is left. One object
// serves every page, so that taking the focus back after a rejected entry
// (which leaves another field) is known to all checks.
#pragma once

#include <QObject>

#include <functional>
#include <map>

class QKeyEvent;
class QLineEdit;

class NumberFields : public QObject {
public:
    using ExitCheck = std::function<void(QLineEdit*)>;

    // focusNext moves the focus on as Tab does (Enter in a field).
    explicit NumberFields(std::function<void()> focusNext, QObject* parent = nullptr);

    // The field gets the key filter; `check` runs when it is left.
    void Add(QLineEdit* field, ExitCheck check);

    // Judges one key typed into a number field; true when the key is consumed.
    bool EdKeyPress(QLineEdit* edit, QKeyEvent* event);

    // Reads a number field through the program's one reader (empty field:
    // shows the value unchanged; no number: focus back, cleared, failed; out
    // of double range: focus, failed).
    void ReadEditValue(QLineEdit* edit, double& value, bool& failed);

    // Gives the focus back to a field after a rejected entry.
    void FocusEdit(QLineEdit* edit);

    // Runs the check of the field that has the focus, when it was typed in
    // since its text was last set: what is typed counts before a document
    // is saved or replaced, as if the field had been left.
    void CheckEditedFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> focusNext_;
    std::map<QLineEdit*, ExitCheck> checks_;
    bool refocusing_ = false;
};
