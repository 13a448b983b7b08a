/*
 * Shows the high-games settings held by m_form, which is built from the league's constants and its
 * two handicap-high thresholds. When OK is pressed, every control is written back into those
 * settings. The recount flag comes from the caller and replaces the stored one before the controls
 * are filled. ok() then has m_form confirm the settings against the season's week files listed at
 * construction, keeps that answer in m_confirmed, and accepts.
 */
#include "scoring/windows/frmUpdateHiGames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

// A three-character, right-aligned box for a setting kept as text; ok() copies the text back as
// typed.
QLineEdit* numberBox(QWidget* parent, const char* name, const std::string& text) {
    auto* box = new QLineEdit(toQString(text), parent);
    box->setObjectName(name);
    box->setMaxLength(3);
    box->setMaximumWidth(60);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// Lists precedence rules 1 to 10 with each rule number as item data, so the index is rule minus 1:
// rule 4 selects index 3. ok() reads the number back from currentData rather than from the index.
QComboBox* rules(QWidget* parent, const char* name, int rule) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (int r = 1; r <= 10; ++r)
        list->addItem(toQString(precedenceRuleText(r)), r);
    list->setCurrentIndex(rule - 1);
    return list;
}

QCheckBox* check(QWidget* parent, const char* name, const char* caption, bool on) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(on);
    return box;
}

} // namespace

frmUpdateHiGames::frmUpdateHiGames(const League& league, Prompter& prompter, QWidget* parent,
                                   bool recount)
    : QDialog(parent), m_prompter(prompter),
      m_form(league.constants, league.TeamHcpHighAfter, league.BowlerHcpHighAfter),
      m_files(seasonWeekFiles(league.folder)) {
    setObjectName("frmUpdateHiGames");
    setWindowTitle("Update High Games");
    // This is set before the reference below is taken and before the boxes are filled, so Check4
    // starts with the caller's recount rather than the stored one.
    m_form.settings().recount = recount;
    const HighsSettings& s = m_form.settings();

    auto* text = new QLabel(UpdateHighsText, this);
    text->setObjectName("Label1");
    text->setWordWrap(true);

    m_start = numberBox(this, "Text1", s.startWeek);
    m_series = numberBox(this, "Text2", s.seriesGames);
    m_highs = numberBox(this, "Text3", s.highsToPrint);
    m_teamRule = rules(this, "Combo1", s.teamPrecedence);
    m_bowlerRule = rules(this, "Combo2", s.bowlerPrecedence);
    m_teamAfter = numberBox(this, "Text4", s.teamHcpHighAfter);
    m_bowlerAfter = numberBox(this, "Text5", s.bowlerHcpHighAfter);
    auto* form = new QFormLayout;
    form->addRow("Start tracking high games from week", m_start);
    form->addRow("Base high series on how many games ", m_series);
    form->addRow("Sort/Print highs on how many  (1-12)", m_highs);
    form->addRow("Precedence for team top 3 high scores", m_teamRule);
    form->addRow("Precedence for Bowler's top 3 high scores", m_bowlerRule);
    auto* after = new QGridLayout;
    after->addWidget(new QLabel("Show high hndcp games after bowling x games or more. "), 0, 0, 1,
                     4);
    after->addWidget(new QLabel("Teams"), 1, 0);
    after->addWidget(m_teamAfter, 1, 1);
    after->addWidget(new QLabel("Bowlers"), 1, 2);
    after->addWidget(m_bowlerAfter, 1, 3);

    m_zero = check(this, "Check1", "Zero high games every week", s.zeroWeekly);
    m_skipZero = check(this, "Check2", "Ignore team highs if handicap = 0", s.skipTeamHdcpIfZero);
    // These two checks are greyed out when m_form reports that the option does not apply. Their
    // state is still written back in ok().
    m_skipZero->setEnabled(m_form.skipTeamHdcpEnabled());
    m_subs = check(this, "Check3", "Include subs in high games", s.includeSubs);
    m_recount = check(this, "Check4", "Re count number of 175 200's", s.recount);
    m_wins = check(this, "Check5", "Make bowlers wins same as teams", s.winsFromTeams);
    m_wins->setEnabled(m_form.winsFromTeamsEnabled());

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { ok(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 helpButton("Command3", HelpTopicNo::UpdateScores)});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addLayout(after);
    for (QCheckBox* box : {m_zero, m_skipZero, m_subs, m_recount, m_wins})
        layout->addWidget(box);
    layout->addLayout(buttons.layout);
    m_start->setFocus();
}

void frmUpdateHiGames::ok() {
    HighsSettings& s = m_form.settings();
    // Every control is copied back before confirm is called, so confirm sees the edited settings.
    s.startWeek = fromQString(m_start->text());
    s.seriesGames = fromQString(m_series->text());
    s.highsToPrint = fromQString(m_highs->text());
    s.teamPrecedence = m_teamRule->currentData().toInt();
    s.bowlerPrecedence = m_bowlerRule->currentData().toInt();
    s.teamHcpHighAfter = fromQString(m_teamAfter->text());
    s.bowlerHcpHighAfter = fromQString(m_bowlerAfter->text());
    s.zeroWeekly = m_zero->isChecked();
    s.skipTeamHdcpIfZero = m_skipZero->isChecked();
    s.includeSubs = m_subs->isChecked();
    s.recount = m_recount->isChecked();
    s.winsFromTeams = m_wins->isChecked();
    // m_confirmed keeps the answer from confirm, which is given the prompter and the week files.
    // The dialog accepts whatever confirm returns, so the dialog result alone does not show
    // whether the settings were confirmed.
    m_confirmed = m_form.confirm(m_prompter, m_files);
    accept();
}

} // namespace tolvane
