/*
 * Runs the Change Editors dialog. Four radio buttons pick how reports are shown, and a program
 * path with a Browse button is tied to the fourth. There is also an "always show" box. The
 * constructor loads these through loadEditorChoice from the league constants and the user's
 * settings. accept() passes form() to acceptEditorChoice. It records any chosen program in the
 * user's settings, then stores EditorPath and EditorChoiceAlways in the league constants. The
 * window closes only when that store succeeds.
 */
#include "reports/windows/frmNameEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "reports/windows/UserReportSettings.h"
#include "session/StoreConstants.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/FileDialogs.h"
#include "store/LeagueRecords.h"

namespace tolvane {

// Without explicit settings, the settings object from reportUserSettings() is used.
frmNameEditor::frmNameEditor(League& league, Prompter& prompter, QWidget* parent)
    : frmNameEditor(league, prompter, reportUserSettings(), parent) {}

frmNameEditor::frmNameEditor(League& league, Prompter& prompter, ReportUserSettings& userSettings,
                             QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter), m_userSettings(userSettings) {
    setObjectName(QStringLiteral("frmNameEditor"));
    setWindowTitle(QStringLiteral("Change Editors"));
    auto* layout = new QVBoxLayout(this);
    const char* captions[] = {"&Report window of Tolvane", "Print &directly to the printer",
                              "The program the desktop &opens reports with", "&Another program:"};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_choices[i] = new QRadioButton(toQString(captions[i]), this);
        m_choices[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // The first three choices span all three columns. The fourth shares row 3 with the program
        // box and Browse.
        grid->addWidget(m_choices[i], i, 0, 1, i == 3 ? 1 : 3);
    }
    m_program = new QLineEdit(this);
    m_program->setObjectName(QStringLiteral("Text1"));
    m_browse = new QPushButton(QStringLiteral("&Browse..."), this);
    m_browse->setObjectName(QStringLiteral("Command3"));
    grid->addWidget(m_program, 3, 1);
    grid->addWidget(m_browse, 3, 2);
    layout->addLayout(grid);
    m_always = new QCheckBox(QStringLiteral("Always show this form"), this);
    m_always->setObjectName(QStringLiteral("Check1"));
    layout->addWidget(m_always);
    DialogButtonRow buttons = makeDialogButtons(
        this, {{QStringLiteral("Command1"), QStringLiteral("OK"), [this] { accept(); }, true},
               {QStringLiteral("Command2"), QStringLiteral("Cancel"), [this] { reject(); }}});
    connect(m_browse, &QPushButton::clicked, this, &frmNameEditor::browse);
    // textEdited fires only for typing, not for setText. So loading a saved program does not
    // switch the choice, but typing one selects "Another program".
    connect(m_program, &QLineEdit::textEdited, this, [this] { m_choices[3]->setChecked(true); });
    layout->addLayout(buttons.layout);

    const LeagueConstants& c = m_league.constants;
    // The league's editor path and always flag are combined with the user's chosen editor into one
    // choice index, a program and the always flag.
    EditorChoiceForm form =
        loadEditorChoice(c.EditorPath(), c.EditorChoiceAlways(), m_userSettings.chosenEditor());
    // The choice is used directly as an index into the four buttons.
    m_choices[static_cast<std::size_t>(form.choice)]->setChecked(true);
    m_program->setText(toQString(form.program));
    m_always->setChecked(form.always);
}

EditorChoiceForm frmNameEditor::form() const {
    EditorChoiceForm form;
    // The buttons are exclusive, so at most one matches. If none is checked, the choice keeps
    // EditorChoiceForm's default.
    for (std::size_t i = 0; i < m_choices.size(); ++i)
        if (m_choices[i]->isChecked()) form.choice = static_cast<EditorChoiceForm::Choice>(i);
    form.program = fromQString(m_program->text());
    form.always = m_always->isChecked();
    return form;
}

void frmNameEditor::browse() {
    // An empty path means the file dialog was cancelled, and the fields stay as they were.
    QString path = fileDialogs().openFileName(this, QStringLiteral("Choose the editor program"),
                                              QStringLiteral("/usr/bin"));
    if (path.isEmpty()) return;
    m_program->setText(path);
    // setText does not emit textEdited, so the fourth choice is selected here explicitly.
    m_choices[3]->setChecked(true);
}

void frmNameEditor::accept() {
    EditorChoiceResult r = acceptEditorChoice(form());
    // A validation error is shown and the window stays open for another try.
    if (!r.error.empty()) {
        m_prompter.message(r.error);
        return;
    }
    // A failure to record the user's editor is only reported; the league constants are still
    // stored after it.
    if (!r.usersEditor.empty() && !m_userSettings.setChosenEditor(r.usersEditor))
        m_prompter.message("The editor program could not be recorded in the program's settings.");
    LeagueConstants changed = m_league.constants;
    changed.setEditorPath(r.editorPath);
    changed.setEditorChoiceAlways(r.editorChoiceAlways);
    // A choice that could not be stored is not taken: the window stays for Cancel or another try.
    if (!storeConstants(m_league, changed, m_prompter)) return;
    QDialog::accept();
}

} // namespace tolvane
