/*
 * Runs the Print Options dialog for recap sheets. It has four exclusive print kinds in a group
 * box, numbered check boxes Check1 to Check9, and a Change Editors button that opens its own
 * editor window. The constructor fills the controls from RecapOptionsForm::fromConstants. form()
 * reads them back over a fresh copy of the stored values. choose() stores the form through
 * storeConstants. It marks the session's data changed when the week data is affected, and returns
 * the print options, or nothing on cancel or failed store.
 */
#include "reports/windows/frmPrcpOptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "reports/windows/frmNameEditor.h"
#include "session/StoreConstants.h"
#include "session/windows/DialogButtons.h"
#include "store/LeagueRecords.h"

namespace tolvane {

frmPrcpOptions::frmPrcpOptions(League& league, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_league(league), m_prompter(prompter) {
    setObjectName("frmPrcpOptions");
    setWindowTitle("Print Options");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* kinds = new QGroupBox;
    auto* kindLayout = new QVBoxLayout(kinds);
    const char* kindCaptions[] = {"Print last weeks handicap", "Print this weeks handicap",
                                  "Print averages beside bowler", "Print as they bowled"};
    // The radio buttons share the group box, so checking one unchecks the others.
    for (int i = 0; i < 4; ++i) {
        m_kind[i] = new QRadioButton(kindCaptions[i]);
        m_kind[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        kindLayout->addWidget(m_kind[i]);
    }

    // Each box is stored at its own number, but the list order is the screen order, so Check7
    // appears above Check6.
    const std::pair<int, const char*> checks[] = {
        {1, "Print scores if zero"},
        {2, "Print teams by team number"},
        {3, "Use Nicknames"},
        {4, "Print team totals scratch"},
        {5, "Print weekly highs"},
        {7, "Print total match wins to date"},
        {6, "Print team scratch games/series"},
        {8, "Print team points won"},
        {9, "Bypass this screen "},
    };
    auto* boxes = new QVBoxLayout;
    for (const auto& [number, caption] : checks) {
        m_check[number] = new QCheckBox(caption);
        m_check[number]->setObjectName(QStringLiteral("Check%1").arg(number));
        boxes->addWidget(m_check[number]);
    }

    DialogButtonRow buttons =
        makeDialogButtons(this,
                          {{"Command1", "&OK", [this] { accept(); }, true},
                           {"Command2", "&Cancel", [this] { reject(); }},
                           {"Command4", "Change Editors",
                            [this] {
                                // The editors window stores its own choice; its result does not
                                // affect these options.
                                frmNameEditor editors(m_league, m_prompter, this);
                                editors.exec();
                            }},
                           helpButton("Command3", HelpTopicNo::RecapOptions)},
                          ButtonPlacement::RowCentre);

    auto* top = new QHBoxLayout;
    top->addWidget(kinds);
    top->addLayout(boxes);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons.layout);

    const RecapOptionsForm f = RecapOptionsForm::fromConstants(m_league.constants);
    // The stored kind is used directly as an index into the four buttons.
    m_kind[static_cast<std::size_t>(f.kind)]->setChecked(true);
    m_check[1]->setChecked(f.printZeroScores);
    m_check[2]->setChecked(f.byTeamNumber);
    m_check[3]->setChecked(f.useNicknames);
    m_check[4]->setChecked(f.scratchTotals);
    m_check[5]->setChecked(f.weeklyHighs);
    m_check[6]->setChecked(f.teamScratch);
    // Check7 always starts unchecked, and it can be used only when the form enables match wins.
    m_check[7]->setChecked(false);
    m_check[7]->setEnabled(f.matchWinsEnabled);
    m_check[8]->setChecked(f.teamPoints);
    m_check[9]->setChecked(f.bypass);
}

RecapOptionsForm frmPrcpOptions::form() const {
    // Starting from the stored constants keeps fields this window does not show. The kind becomes
    // the index of the checked button.
    RecapOptionsForm f = RecapOptionsForm::fromConstants(m_league.constants);
    for (int i = 0; i < 4; ++i)
        if (m_kind[static_cast<std::size_t>(i)]->isChecked()) f.kind = i;
    f.printZeroScores = m_check[1]->isChecked();
    f.byTeamNumber = m_check[2]->isChecked();
    f.useNicknames = m_check[3]->isChecked();
    f.scratchTotals = m_check[4]->isChecked();
    f.weeklyHighs = m_check[5]->isChecked();
    f.teamScratch = m_check[6]->isChecked();
    // A disabled Check7 counts as unchecked.
    f.matchWinsToDate = m_check[7]->isEnabled() && m_check[7]->isChecked();
    f.teamPoints = m_check[8]->isChecked();
    f.bypass = m_check[9]->isChecked();
    return f;
}

std::optional<ClassicRecapOptions> frmPrcpOptions::choose(League& league, Session& session,
                                                          Prompter& prompter, QWidget* parent) {
    frmPrcpOptions window(league, prompter, parent);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    const RecapOptionsForm f = window.form();
    // The comparison runs before store, against the unchanged constants; after the store the two
    // would match.
    const bool weekDataChanged = f.changesWeekData(league.constants);
    LeagueConstants changed = league.constants;
    f.store(changed);
    // The sheets follow the options stored: without them there is nothing to print.
    if (!storeConstants(league, changed, prompter)) return std::nullopt;
    // The session is flagged only after the options were stored.
    if (weekDataChanged) session.DataChanged = true;
    return f.printOptions();
}

} // namespace tolvane
