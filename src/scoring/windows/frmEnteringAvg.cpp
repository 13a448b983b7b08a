/*
 * Shows every person's entering average and offers two walks over the league's week files: zeroing
 * all entering averages, or recomputing the missing ones. The constructor fills List1 from
 * enteringAverages, keyed by record number. The games-after box is written to the league constants
 * whenever it loses focus, and again before either walk runs, so both walks use the number on
 * screen. Zeroing keeps the dialog open and moves the enabled state from Command1 to Command2,
 * while recomputing closes it with accept. After a walk that changed files, reloadLatestWeek is
 * called if a caller set it.
 */
#include "scoring/windows/frmEnteringAvg.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "scoring/AverageRecompute.h"
#include "scoring/ScoreCorrection.h"
#include "scoring/windows/RecomputeScores.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "store/LeagueRecords.h"
#include "store/Numbers.h"
#include "store/Text.h"

namespace tolvane {

namespace {

// True only when the last name returned by seasonWeekFiles equals the session's league file,
// compared without case; an empty folder gives false. The result becomes the second argument of
// enteringAverages.
bool isNewestWeek(const League& league, const Session& session) {
    const std::vector<std::string> files = seasonWeekFiles(league.folder);
    return !files.empty() && equalsIgnoreCase(files.back(), session.LeagueFile);
}

} // namespace

frmEnteringAvg::frmEnteringAvg(League& league, Session& session, Prompter& prompter,
                               QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter) {
    setObjectName("frmEnteringAvg");
    setWindowTitle("Recompute Entering Averages ");
    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_list->setMinimumSize(420, 300);

    auto* label = new QLabel("Compute Entering Averages After x Games, For Any Bowler without an "
                             "entering Average. Usually 21 Games",
                             this);
    label->setObjectName("Label1");
    label->setWordWrap(true);
    // The box starts from the stored games count and holds at most three characters; the event
    // filter installed below writes it back on focus-out.
    m_after = new QLineEdit(QString::number(league.constants.EnterAvgAfterGames()), this);
    m_after->setObjectName("Text1");
    m_after->setMaxLength(3);
    m_after->setMaximumWidth(60);
    m_after->setAlignment(Qt::AlignRight);
    m_after->installEventFilter(this);

    DialogButtonRow buttons = makeDialogButtons(
        this,
        {{"Command1", "Zero Everyones Entering Averages. Compute Them After x Games",
          [this] { zero(); }},
         {"Command2", "Recompute Entering Averages", [this] { recompute(); }},
         {"Command3", "&Cancel", [this] { reject(); }},
         helpButton("Command4", HelpTopicNo::UpdateScores)},
        ButtonPlacement::Column);
    // Command1 and Command2 are kept so zero() can disable the one and enable the other.
    m_zero = buttons.buttons[0];
    m_recompute = buttons.buttons[1];

    auto* side = new QVBoxLayout;
    side->addWidget(label);
    side->addWidget(m_after, 0, Qt::AlignLeft);
    side->addLayout(buttons.layout);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(side);
    fillList();
}

void frmEnteringAvg::fillList() {
    // m_entering is kept so recompute() passes the same map the list shows. A person missing from
    // the map shows 0; the name is padded to 32 characters and the average right-justified in 7,
    // which lines up in the fixed font set above.
    m_entering = enteringAverages(m_league, isNewestWeek(m_league, m_session));
    m_list->clear();
    for (const CorrectionChoice& who : personChoices(m_league, true)) {
        const auto found = m_entering.find(who.recNo);
        const float average = found == m_entering.end() ? 0.0f : found->second;
        m_list->addItem(
            toQString(leftJustify(who.text, 32) + rightJustify(numberDigits(average), 7)));
    }
}

bool frmEnteringAvg::eventFilter(QObject* watched, QEvent* event) {
    // Only a side effect is added; the base filter's result is returned, so the box still handles
    // the focus change normally.
    if (watched == m_after && event->type() == QEvent::FocusOut) storeAfterGames();
    return QDialog::eventFilter(watched, event);
}

void frmEnteringAvg::storeAfterGames() {
    // The text goes through Val and Fix and is narrowed to std::int16_t, and that number is
    // written back so the box shows exactly what is compared and stored.
    const auto games =
        static_cast<std::int16_t>(Fix(static_cast<float>(Val(fromQString(m_after->text())))));
    m_after->setText(QString::number(games));
    // An unchanged value writes nothing, so leaving the box without editing never touches the
    // constants file.
    if (games == m_league.constants.EnterAvgAfterGames()) return;
    m_league.constants.setEnterAvgAfterGames(games);
    // On a failed write the in-memory constants keep the new value; only the message reports the
    // failure.
    if (const std::string error = WriteConstants(m_league.folder, m_league.constants);
        !error.empty())
        m_prompter.message("Can't save file Constant.Tvk\n" + error, windowTitle().toStdString(),
                           Icon::Exclamation);
}

void frmEnteringAvg::zero() {
    // Anything but an explicit Yes, including the default No, returns before any file is touched.
    if (m_prompter.askYesNo(ZeroEnteringTitle, ZeroEnteringQuestion, Answer::No) != Answer::Yes)
        return;
    // Stored first so the zeroing walk reads the count currently in the box.
    storeAfterGames();
    WindowWalk walk(this, "Zero Entering Averages", m_session, m_league.folder, m_prompter);
    const WalkResult result =
        zeroEnteringAverages(m_league.folder, m_league.constants, walk.options());
    // When report returns false the method stops here, leaving the list, the buttons and the
    // latest week as they were.
    if (!walk.report(result, m_prompter)) return;
    // The latest week is reloaded only when some file changed and the callback is set.
    if (!result.changed.empty() && reloadLatestWeek) reloadLatestWeek();
    fillList();
    m_prompter.message(EnteringZeroedMessage);
    m_zero->setEnabled(false);
    m_recompute->setEnabled(true);
}

void frmEnteringAvg::recompute() {
    storeAfterGames();
    WindowWalk walk(this, "Recompute Entering Averages", m_session, m_league.folder, m_prompter);
    // Passes the averages last loaded by fillList, the ones the list displays.
    const WalkResult result =
        recomputeEnteringAverages(m_league.folder, m_league.constants, m_entering, walk.options());
    if (!walk.report(result, m_prompter)) return;
    if (!result.changed.empty() && reloadLatestWeek) reloadLatestWeek();
    m_prompter.message(EnteringRecomputedMessage);
    // Unlike zero(), success closes the dialog.
    accept();
}

} // namespace tolvane
