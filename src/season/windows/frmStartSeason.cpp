/*
 * Runs the Start New Season window and hands its answers to StartSeasonOver. The constructor
 * builds four option boxes and the games and date fields, filled from startSeasonFormFor. ok
 * checks the form and points focus at the bad field. When the form is good, it runs the whole
 * start-over with the Remove Subs and team-order windows attached, then closes the window either
 * way. The event filter gives the fields select-on-focus and lets Enter and Down move through
 * them. startSeasonOverWindow asks the warning question before any of this opens.
 */
#include "season/windows/frmStartSeason.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include "rosters/windows/frmArrangeTeam.h"
#include "season/windows/frmRemoveSubs.h"
#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"

namespace tolvane {

namespace {

constexpr const char* WarningText = "                  WARNING!!                 \n"
                                    "This routine will erase all files and save \n"
                                    "current information in 00START.TVL in \n"
                                    "preperation to start a new season.     \n"
                                    "The averages and entering average will \n"
                                    "be saved unless you elect to zero them";

} // namespace

frmStartSeason::frmStartSeason(League& league, Session& session, Prompter& prompter,
                               QWidget* parent)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter) {
    setObjectName("frmStartSeason");
    setWindowTitle(toQString(StartSeasonTitle));
    auto* layout = new QVBoxLayout(this);

    auto* warning = new QLabel(WarningText, this);
    warning->setObjectName("Label1");
    warning->setFrameShape(QFrame::Box);
    warning->setAlignment(Qt::AlignCenter);
    warning->setStyleSheet("background-color: #ff0000; color: #ffff00; font-weight: bold; "
                           "padding: 6px;");
    layout->addWidget(warning);

    // Each box gets this window as its event filter, so Enter and Down move focus from the check
    // boxes too.
    auto check = [&](const char* name, const char* caption, bool on) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(name);
        box->setChecked(on);
        box->installEventFilter(this);
        layout->addWidget(box);
        return box;
    };
    m_zeroEntering = check("Check1", "Zero bowler's entering average", false);
    m_zeroAverage = check("Check2", "Zero the bowlers average", false);
    m_teamOrder = check("Check3", "Change the team order", false);
    m_keepSubs = check("Check4", "Keep some or all of your subs", true);

    const StartSeasonForm preset = startSeasonFormFor(league);
    auto* boxes = new QGridLayout;
    auto* gamesLabel = new QLabel("Use book average for how many games\nfor bowlers with a book "
                                  "average",
                                  this);
    gamesLabel->setObjectName("Label2");
    m_games = new QLineEdit(toQString(preset.games), this);
    m_games->setObjectName("Text1");
    m_games->setMaxLength(2);
    // The validator and max length keep the games box to at most two digits, matching what
    // startSeasonFormProblem accepts.
    m_games->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_games));
    m_games->setToolTip("Bowlers without a book average are tracked from the first week they bowl");
    auto* dateLabel = new QLabel("Date your league starts", this);
    dateLabel->setObjectName("Label3");
    m_date = new QLineEdit(this);
    m_date->setObjectName("MaskEdBox1");
    // The mask accepts digits only around fixed dashes and shows blanks as underscores. Whether
    // the date is a real day is still checked in ok.
    m_date->setInputMask("99-99-9999;_");
    m_date->setText(toQString(preset.date));
    for (QLineEdit* box : {m_games, m_date})
        box->installEventFilter(this);
    boxes->addWidget(gamesLabel, 0, 0);
    boxes->addWidget(m_games, 0, 1);
    boxes->addWidget(dateLabel, 1, 0);
    boxes->addWidget(m_date, 1, 1);
    layout->addLayout(boxes);

    DialogButtonRow buttons =
        makeDialogButtons(this, {{"Command1", "&OK", [this] { ok(); }, true},
                                 {"Command2", "&Cancel", [this] { reject(); }},
                                 helpButton("Command3", HelpTopicNo::StartSeason)});
    layout->addLayout(buttons.layout);
    m_zeroEntering->setFocus();
}

StartSeasonForm frmStartSeason::form() const {
    StartSeasonForm f;
    f.zeroEnteringAverage = m_zeroEntering->isChecked();
    f.zeroAverage = m_zeroAverage->isChecked();
    f.changeTeamOrder = m_teamOrder->isChecked();
    f.keepSubs = m_keepSubs->isChecked();
    f.games = fromQString(m_games->text());
    f.date = fromQString(m_date->text());
    return f;
}

void frmStartSeason::ok() {
    const StartSeasonForm f = form();
    if (const std::string problem = startSeasonFormProblem(f, m_league.constants.EuroDates() != 0);
        !problem.empty()) {
        m_prompter.message(problem, StartSeasonTitle, Icon::Exclamation);
        // The focus choice depends on the message text: only the games message contains "games",
        // so any other problem focuses the date.
        QLineEdit* box = problem.find("games") != std::string::npos ? m_games : m_date;
        box->setFocus();
        box->selectAll();
        return;
    }
    StartOverWindows windows;
    windows.chooseSubsToRemove = [this](const League& plan) {
        return frmRemoveSubs::choose(plan, this);
    };
    windows.arrangeTeams = [this](League& plan) {
        return arrangeTeamOrder(plan, m_prompter, this);
    };
    m_result = StartSeasonOver(m_league, m_session, m_prompter, f, windows);
    // The window closes whether the start-over succeeded, failed or was cancelled; failures have
    // already been reported by StartSeasonOver.
    if (m_result.started)
        accept();
    else
        reject();
}

bool frmStartSeason::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter in the date field, the last field, acts as OK.
        if (enter && watched == m_date) {
            ok();
            return true;
        }
        if (enter || key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
    }
    // Every other event goes on to the dialog's normal handling.
    return QDialog::eventFilter(watched, event);
}

std::optional<StartOverResult> startSeasonOverWindow(League& league, Session& session,
                                                     Prompter& prompter, QWidget* parent) {
    // A No to the warning means the window never opens.
    if (!confirmStartOver(prompter)) return std::nullopt;
    frmStartSeason window(league, session, prompter, parent);
    // A rejected window gives nothing, including after a failed or cancelled start-over, since ok
    // rejects in those cases.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.result();
}

} // namespace tolvane
