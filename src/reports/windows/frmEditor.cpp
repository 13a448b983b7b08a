/*
 * Runs the comment editor dialog: a fixed-width text box for the comments, a colour or
 * black-and-white choice, a bypass check box and a label filled from teamAverageText. The
 * constructor loads every control from a CommentEditor built from the league. form() builds a
 * fresh CommentEditor and overwrites it with what the controls hold. accept() stores that form
 * through the session and closes. showCommentEditor runs the dialog modally and turns its result
 * into a bool.
 */
#include "reports/windows/frmEditor.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "reports/windows/frmNameEditor.h"
#include "session/StoreConstants.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "store/LeagueRecords.h"

namespace tolvane {

namespace {

// Comments are kept with CR LF line ends; the text box works with "\n".
QString commentsForBox(const std::string& comments) {
    QString text = toQString(comments);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Any CR LF is first collapsed to "\n" so it does not become CR CR LF; then every "\n" becomes CR
// LF. For example "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
std::string commentsFromBox(const QString& box) {
    QString text = box;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQString(text);
}

} // namespace

frmEditor::frmEditor(League& league, Session& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter) {
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Comment Editor"));
    auto* layout = new QVBoxLayout(this);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setMinimumSize(560, 240);
    layout->addWidget(m_text, 1);

    auto* options = new QHBoxLayout;
    auto* colours = new QVBoxLayout;
    m_color = new QRadioButton(QStringLiteral("Print Standing sheets in color"), this);
    m_color->setObjectName(QStringLiteral("Option1_0"));
    m_black = new QRadioButton(QStringLiteral("Print Standing sheets in Black and White"), this);
    m_black->setObjectName(QStringLiteral("Option1_1"));
    colours->addWidget(m_color);
    colours->addWidget(m_black);
    options->addLayout(colours);
    auto* right = new QVBoxLayout;
    m_bypass = new QCheckBox(QStringLiteral("Bypass this screen"), this);
    m_bypass->setObjectName(QStringLiteral("Check1"));
    m_average = new QLabel(this);
    m_average->setObjectName(QStringLiteral("Label1"));
    right->addWidget(m_bypass);
    right->addWidget(m_average);
    options->addLayout(right);
    layout->addLayout(options);

    // Clear only empties the text box; nothing is stored until OK.
    DialogButtonRow buttons = makeDialogButtons(
        this, {{QStringLiteral("Command1"), QStringLiteral("&OK"), [this] { accept(); }, true},
               {QStringLiteral("Command2"), QStringLiteral("&Cancel"), [this] { reject(); }},
               {QStringLiteral("Command3"), QStringLiteral("C&lear"), [this] { clearComments(); }},
               helpButton(QStringLiteral("Command4"), HelpTopicNo::CommentEditor),
               {QStringLiteral("Command5"), QStringLiteral("Change &Editors"),
                [this] { changeEditors(); }}});
    layout->addLayout(buttons.layout);
    // Enter makes a new line of the comments; Ctrl+Enter finishes them, as OK does.
    for (QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        // The shortcut belongs to the dialog, so it fires while the text box has focus. Both the
        // main Return key and the keypad Enter key are bound.
        auto* finish = new QShortcut(QKeySequence(keys), this);
        connect(finish, &QShortcut::activated, this, &frmEditor::accept);
    }

    // A CommentEditor built from the league holds the stored values the controls start from.
    const CommentEditor form(m_league);
    m_text->setPlainText(commentsForBox(form.comments));
    (form.colored ? m_color : m_black)->setChecked(true);
    m_bypass->setChecked(form.bypass);
    // The label is set once here and is not refreshed while the dialog is open.
    m_average->setText(toQString(teamAverageText(m_league)));
}

CommentEditor frmEditor::form() const {
    // Starting from the league's values keeps any field that this window does not show; only
    // comments, colored and bypass are replaced.
    CommentEditor form(m_league);
    form.comments = commentsFromBox(m_text->toPlainText());
    form.colored = m_color->isChecked();
    form.bypass = m_bypass->isChecked();
    return form;
}

void frmEditor::clearComments() {
    m_text->clear();
    m_text->setFocus();
}

void frmEditor::changeEditors() {
    // The editors window runs modally and writes its own settings. Its result is ignored here, so
    // the comments are not affected.
    frmNameEditor editors(m_league, m_prompter, this);
    editors.exec();
}

void frmEditor::accept() {
    // store returns an error text; an empty text means the constants were written.
    const std::string error = form().store(m_league, m_session);
    if (!error.empty())
        m_prompter.message(storeConstantsFailure(m_league.file(ConstantsFileName), error), "",
                           Icon::Exclamation);
    // The dialog closes as accepted even after a failed store, so showCommentEditor returns true
    // in that case too.
    QDialog::accept();
}

bool showCommentEditor(League& league, Session& session, Prompter& prompter, QWidget* parent) {
    frmEditor editor(league, session, prompter, parent);
    return editor.exec() == QDialog::Accepted;
}

} // namespace tolvane
