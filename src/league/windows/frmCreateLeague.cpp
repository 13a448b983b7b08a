/*
 * Names a new league, whose name becomes its folder, or makes the practice league from templates.
 * Typing is filtered twice: eventFilter beeps and drops disallowed keys, and the textChanged
 * handler strips disallowed characters that a paste brings in. okClicked first offers to resume a
 * suspended start-up of that name, then makes the folder and, for the practice league, copies its
 * data in. The outcome is kept in m_result, which create returns once the window is accepted.
 */
#include "league/windows/frmCreateLeague.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/NewLeague.h"
#include "league/PracticeLeague.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

// The name without the characters a league name may not hold (what a paste may bring in).
QString acceptedOnly(const QString& text) {
    // Keeps a character only if its code is below 128, is not 8, and isLeagueNameKey accepts it.
    QString out;
    for (QChar ch : text)
        if (ch.unicode() < 128 && ch.unicode() != 8 && isLeagueNameKey(ch.unicode())) out += ch;
    return out;
}

} // namespace

frmCreateLeague::frmCreateLeague(const Session& session, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_session(session), m_prompter(prompter) {
    setObjectName("frmCreateLeague");
    setWindowTitle("Create League");
    auto* layout = new QVBoxLayout(this);

    auto* text = new QLabel("This option creates a new league, up to 50\n"
                            "characters may be used. Example... \n"
                            "Thursday night mixed doubles");
    text->setObjectName("Text1");
    layout->addWidget(text);

    m_name = new QLineEdit;
    m_name->setObjectName("Text2");
    // The box itself refuses text past LeagueNameMax characters, so the filters only judge which
    // characters are typed.
    m_name->setMaxLength(LeagueNameMax);
    m_name->installEventFilter(this);
    layout->addWidget(m_name);

    m_dummy = new QCheckBox("Check here to create a dummy play league");
    m_dummy->setObjectName("Check1");
    m_dummy->setToolTip("Check this box if you wish to create a dummy league that already "
                        "contains data");
    layout->addWidget(m_dummy);
    // A second practice league is not offered once its folder exists.
    if (!leagueNameProblem(session.ProgramDir, TestLeagueName).empty()) m_dummy->hide();

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { okClicked(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 helpButton("Command3", HelpTopicNo::CreateLeague)});
    m_ok = buttons.buttons[0];
    // OK starts disabled because the name starts empty; the textChanged handler and dummyToggled
    // enable it.
    m_ok->setEnabled(false);
    layout->addLayout(buttons.layout);

    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& t) {
        QString clean = acceptedOnly(t);
        if (clean != t) {
            m_prompter.beep();
            // Setting the cleaned text runs this handler again with text that passes, and that
            // second run sets OK, so this run returns at once.
            m_name->setText(clean);
            return;
        }
        m_ok->setEnabled(!t.isEmpty());
    });
    connect(m_dummy, &QCheckBox::toggled, this, [this](bool on) { dummyToggled(on); });
}

bool frmCreateLeague::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter is always swallowed here, so it never reaches a button; with an empty name
            // nothing happens.
            if (!m_name->text().isEmpty()) okClicked();
            return true;
        }
        const QString text = key->text();
        // Only printable keys are judged, so Backspace, Delete and arrows still reach the box.
        if (!text.isEmpty() && text[0].isPrint() &&
            (text[0].unicode() >= 128 || !isLeagueNameKey(text[0].unicode()))) {
            m_prompter.beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCreateLeague::hideDummy() {
    // Blocks the toggled signal, so unchecking does not run dummyToggled, which would clear the
    // name.
    QSignalBlocker block(m_dummy);
    m_dummy->setChecked(false);
    m_dummy->hide();
}

void frmCreateLeague::dummyToggled(bool on) {
    if (!on) {
        m_name->clear();
        return;
    }
    // A missing template hides the check box for the rest of the window's life; the missing names
    // are listed one per line ahead of the message.
    std::vector<std::string> missing = missingPracticeTemplates(m_session.ProgramFilesDir);
    if (!missing.empty()) {
        hideDummy();
        std::string text;
        for (const std::string& name : missing)
            text += name + "\n";
        m_prompter.message(text + "Are missing and we cannot create\nthe dummy league without "
                                  "them.");
        return;
    }
    m_name->setText(TestLeagueName);
    m_ok->setEnabled(true);
}

void frmCreateLeague::okClicked() {
    const std::string name = fromQString(m_name->text());
    const bool practice = m_dummy->isChecked() && !m_dummy->isHidden();
    // A league whose start-up was suspended under this name goes on where it stopped.
    if (std::optional<std::string> suspended =
            practice ? std::nullopt : suspendedStartupFolder(m_session.ProgramDir, name)) {
        // Answering No falls through to making a folder under the typed name.
        if (m_prompter.askYesNo("[Resume Configuration]",
                                "The start-up of " + *suspended +
                                    " was suspended.\nWould you like resume entering the "
                                    "configuration?",
                                Answer::Yes) == Answer::Yes) {
            CreateLeagueResult result;
            result.folder = *suspended;
            result.resume = true;
            m_result = result;
            accept();
            return;
        }
    }
    MadeFolder made = MakeLeagueFolder(m_session.ProgramDir, practice ? TestLeagueName : name);
    // The reason is shown, the name cleared and the practice choice withdrawn; the window stays
    // open for another name.
    if (!made.made) {
        m_prompter.beep();
        m_prompter.message(made.message);
        m_name->clear();
        hideDummy();
        m_name->setFocus();
        return;
    }
    CreateLeagueResult result;
    result.folder = made.folder.filename().string();
    if (practice) {
        if (!CopyPracticeLeague(m_session.ProgramFilesDir, made.folder, m_prompter)) {
            // The copy took back what it wrote: the empty folder goes too.
            std::error_code ec;
            // The error_code overload reports a failed removal instead of throwing; either way the
            // window closes as cancelled.
            fs::remove(made.folder, ec);
            reject();
            return;
        }
        result.practice = true;
    } else {
        result.newEmptyFolder = true;
    }
    m_result = result;
    accept();
}

std::optional<CreateLeagueResult> frmCreateLeague::create(const Session& session,
                                                          Prompter& prompter, QWidget* parent) {
    frmCreateLeague window(session, prompter, parent);
    // Both paths that accept set m_result first, so an accepted window always has a value here.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.result();
}

} // namespace tolvane
