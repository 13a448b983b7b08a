#pragma once
// "Comment Editor": the secretary's comments for the foot of the standing sheet, whether the
// sheets are printed in colour or in black and white, and whether this window is passed by before
// the next sheet. Shown before every standing sheet (unless passed by) and from the Configure
// menu. Enter makes a new line of the comments; Ctrl+Enter (or Alt+O) finishes them as OK does.
// The rules are CommentEditor's; this window only shows them.

#include <QDialog>

#include "reports/CommentEditor.h"
#include "session/Prompter.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace tolvane {

class frmEditor : public QDialog {
    Q_OBJECT

public:
    frmEditor(League& league, Session& session, Prompter& prompter, QWidget* parent = nullptr);

    // What the window's controls hold.
    CommentEditor form() const;

public slots:
    void accept() override;
    void clearComments();
    void changeEditors();

private:
    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    QPlainTextEdit* m_text = nullptr;
    QRadioButton* m_color = nullptr;
    QRadioButton* m_black = nullptr;
    QCheckBox* m_bypass = nullptr;
    QLabel* m_average = nullptr;
};

// Shows the comment editor modally; false when it was cancelled.
bool showCommentEditor(League& league, Session& session, Prompter& prompter, QWidget* parent);

} // namespace tolvane
