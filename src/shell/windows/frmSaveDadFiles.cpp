/*
 * Shows the Save Data window, which proposes a week number and a name for the week file. It checks
 * keys typed into the name box and saves the week under the name shown. accept runs its checks in
 * order: a complete name, a file name from week and name, consent to replace another week's file,
 * and a successful save. The window stays open after any failing step. reject passes what the
 * boxes hold to cancelSaveData before closing.
 */
#include "shell/windows/frmSaveDadFiles.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/HelpWindow.h"
#include "shell/Shell.h"

namespace tolvane {

frmSaveDadFiles::frmSaveDadFiles(Shell& shell, SaveDataPurpose purpose, bool reInput,
                                 QWidget* parent)
    : QDialog(parent), m_shell(shell), m_purpose(purpose) {
    setObjectName("frmSaveDadFiles");
    setWindowTitle("Save Data");

    // The proposal supplies the starting week and name, and whether the temporary-week explanation
    // replaces the usual one.
    SaveDataProposal proposal = proposeSaveData(shell.league, shell.session, purpose, reInput);

    auto* explanation =
        new QPlainTextEdit(proposal.temporary ? TemporaryWeekExplanation : SaveDataExplanation);
    explanation->setObjectName("Text1");
    explanation->setReadOnly(true);
    explanation->setFont(QFont("Liberation Mono"));
    // The explanation is at least as wide as fifty 'x' characters.
    explanation->setMinimumWidth(explanation->fontMetrics().horizontalAdvance(QString(50, 'x')));
    explanation->setFocusPolicy(Qt::NoFocus);

    m_week = new QLineEdit;
    m_week->setObjectName("Text2");
    m_week->setMaxLength(WeekBoxLength);
    // The week box takes at most two digits; an empty box is valid while typing.
    m_week->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), m_week));
    m_week->setText(toQString(proposal.week));
    m_name = new QLineEdit;
    m_name->setObjectName("Text3");
    m_name->setMaxLength(NameBoxLength);
    m_name->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9]{0,5}"), m_name));
    m_name->setText(toQString(proposal.name));
    // Key presses in the name box pass through eventFilter first, so refused keys beep.
    m_name->installEventFilter(this);
    for (QLineEdit* box : {m_week, m_name}) {
        // Each box is as wide as its maximum length plus two 'W' characters.
        box->setFixedWidth(
            box->fontMetrics().horizontalAdvance(QString(box->maxLength() + 2, 'W')));
        box->setFont(QFont("Liberation Mono"));
    }
    auto* extension = new QLabel(".Tvl");
    extension->setObjectName("Label1");

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { accept(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 helpButton("Command3", HelpTopicNo::SaveData)});
    // The OK button is first in the list, so it is buttons[0].
    m_ok = buttons.buttons[0];

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_week);
    nameRow->addWidget(m_name);
    nameRow->addWidget(extension);
    nameRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(nameRow);
    layout->addLayout(buttons.layout);

    // OK is enabled only while the name is exactly NameBoxLength characters long.
    auto enableOk = [this] { m_ok->setEnabled(m_name->text().size() == NameBoxLength); };
    connect(m_name, &QLineEdit::textChanged, this, enableOk);
    // Run once for the proposed name, since textChanged has not fired for it.
    enableOk();
    m_name->setFocus();
}

bool frmSaveDadFiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        QString text = static_cast<QKeyEvent*>(event)->text();
        // Only single printable characters are checked. Control keys such as Backspace (0x08) or
        // Delete (0x7f) pass through. Any character above 0x7f is refused before the cast to char,
        // so only ASCII reaches nameBoxAccepts. For example, '-' beeps and is swallowed.
        if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7f &&
            (text[0].unicode() > 0x7f || !nameBoxAccepts(static_cast<char>(text[0].unicode())))) {
            m_shell.prompter.beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSaveDadFiles::accept() {
    const std::string name = fromQString(m_name->text());
    if (!nameBoxComplete(name)) {
        m_shell.prompter.beep();
        m_name->setFocus();
        return;
    }
    // No file name means the week box does not give a usable week number. The box is cleared and
    // focused for another try.
    std::optional<std::string> file = saveDataFileName(fromQString(m_week->text()), name);
    if (!file) {
        m_shell.prompter.beep();
        m_shell.prompter.message(WeekNumberMissing);
        m_week->clear();
        m_week->setFocus();
        return;
    }
    // Another week's file is replaced only when the user says so; otherwise the window stays
    // open for another name.
    if (saveReplacesAnotherWeek(m_shell.league.folder, m_shell.session, m_purpose, *file) &&
        m_shell.prompter.askYesNo(ReplaceWeekTitle, replaceWeekQuestion(*file), Answer::No,
                                  Icon::Exclamation) != Answer::Yes) {
        m_name->setFocus();
        return;
    }
    // A week that could not be written keeps its old name and the window stays open, so that
    // another name can be tried or the save cancelled.
    std::string previous = m_shell.session.LeagueFile;
    m_shell.session.LeagueFile = *file;
    if (!m_shell.saveWeekAndEnableMenus()) {
        // After a failed save the old name is restored and the window stays open.
        m_shell.session.LeagueFile = previous;
        return;
    }
    // The dialog closes only after the week was written.
    QDialog::accept();
}

void frmSaveDadFiles::reject() {
    // Esc reaches reject as well. Both ways pass what the boxes hold at that moment to
    // cancelSaveData.
    cancelSaveData(m_shell.league, m_shell.session, m_purpose, fromQString(m_week->text()),
                   fromQString(m_name->text()));
    QDialog::reject();
}

} // namespace tolvane
