/*
 * A dialog that shows one week's pairing, all read from m_presenter (a PairTeamPresenter over the
 * league and the source). fill() copies the presenter into the labels and the two lane lists, and
 * runs again whenever the presenter may have changed. OK passes the date box text and the session
 * to the presenter. A non-empty reply is a refusal: it is shown and the dialog stays open.
 * adjust() opens the configuration window on the schedule, then reloads the presenter and refills.
 * showPairTeam runs the dialog modally and returns its outcome, which stays Cancel unless OK was
 * accepted.
 */
#include "setup/windows/frmPairTeam.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "session/windows/Codec.h"
#include "session/windows/DialogButtons.h"
#include "session/windows/HelpWindow.h"
#include "setup/windows/frmConfigtv.h"

namespace tolvane {

frmPairTeam::frmPairTeam(League& league, Session& session, Prompter& prompter,
                         const PairingSource& source, QWidget* parent,
                         ConfigWindowHooks configHooks, SplitSeasonHook splitSeason)
    : QDialog(parent), m_league(league), m_session(session), m_prompter(prompter),
      m_presenter(league, source), m_configHooks(std::move(configHooks)),
      m_splitSeason(std::move(splitSeason)) {
    setObjectName("frmPairTeam");
    setWindowTitle("Pair Teams");
    auto* layout = new QVBoxLayout(this);
    auto* header = new QGridLayout;
    auto label = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    m_week = label("Label2", {});
    m_date = label("Label4", {});
    m_dateBox = new QLineEdit(this);
    m_dateBox->setObjectName("Text1");
    m_dateBox->setMaxLength(10);
    header->addWidget(label("Label1", "Week Number"), 0, 0);
    header->addWidget(m_week, 0, 1);
    header->addWidget(label("Label3", "Date Bowled"), 1, 0);
    header->addWidget(m_date, 1, 1);
    header->addWidget(m_dateBox, 1, 2);
    layout->addLayout(header);
    m_description = label("Label5", {});
    m_description->setStyleSheet("background-color: #ffff00; padding: 2px;");
    layout->addWidget(m_description);
    m_notice = label("Label8", {});
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet("color: #c00000;");
    layout->addWidget(m_notice);

    auto* lists = new QGridLayout;
    m_leftLane = label("Label6", {});
    m_rightLane = label("Label7", {});
    m_left = new QListWidget(this);
    m_left->setObjectName("List1");
    m_right = new QListWidget(this);
    m_right->setObjectName("List2");
    lists->addWidget(m_leftLane, 0, 0);
    lists->addWidget(m_rightLane, 0, 1);
    lists->addWidget(m_left, 1, 0);
    lists->addWidget(m_right, 1, 1);
    layout->addLayout(lists);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* ok = button("Command1", "&OK");
    // Every button has autoDefault off, so OK alone answers Enter from the date box or the lists.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // An empty string means the presenter took the week; any other text is the reason it
        // refused.
        const std::string refused = m_presenter.accept(m_session, fromQString(m_dateBox->text()));
        if (!refused.empty()) {
            m_prompter.message(refused, "Pair Teams", Icon::Exclamation);
            // The refused date is selected so that typing replaces it at once.
            m_dateBox->setFocus();
            m_dateBox->selectAll();
            return;
        }
        // The outcome is set only here; Cancel or the close box leave the Cancel it started with.
        m_outcome = PairTeamOutcome::Ok;
        accept();
    });
    connect(button("Command2", "&Cancel"), &QPushButton::clicked, this, &QDialog::reject);
    connect(button("Command3", "&Adjust Lane Schedule or Dates"), &QPushButton::clicked, this,
            &frmPairTeam::adjust);
    connect(button("Command4", "&Split Season"), &QPushButton::clicked, this,
            [this] { PairTeamPresenter::splitSeasonButton(m_prompter); });
    connect(button("Command5", "&Help"), &QPushButton::clicked, this,
            [] { ShowHelp(HelpTopicNo::Schedule); });
    layout->addLayout(buttons);
    fill();
}

void frmPairTeam::fill() {
    m_week->setText(QString::number(m_presenter.weekNo()));
    m_date->setText(toQString(m_presenter.date()));
    // Exactly one of the date label and the date box is visible, depending on asksDate().
    m_date->setVisible(!m_presenter.asksDate());
    m_dateBox->setVisible(m_presenter.asksDate());
    // Every fill resets the box to the proposed date, so a date typed before Adjust is replaced
    // afterwards.
    m_dateBox->setText(toQString(m_presenter.proposedDate()));
    m_description->setText(toQString(m_presenter.description()));
    m_notice->setText(toQString(m_presenter.notice()));
    // An empty notice is hidden so no blank red line takes space.
    m_notice->setVisible(!m_presenter.notice().empty());
    // The date to confirm takes the keys first; Enter there is OK.
    if (m_presenter.asksDate()) {
        m_dateBox->setFocus();
        m_dateBox->selectAll();
    }
    m_leftLane->setText(QString("Lane %1").arg(m_presenter.leftLane()));
    m_rightLane->setText(QString("Lane %1").arg(m_presenter.rightLane()));
    // Both lists are cleared first because fill() runs again after adjust().
    m_left->clear();
    m_right->clear();
    for (const std::string& team : m_presenter.leftTeams())
        m_left->addItem(toQString(team));
    for (const std::string& team : m_presenter.rightTeams())
        m_right->addItem(toQString(team));
}

void frmPairTeam::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The split is asked about only where it can be done (the weekly entry, not a re-input).
    if (!m_splitSeason) return;
    // The zero-delay timer asks after the show event has finished, so the question opens over a
    // visible dialog. It is asked on every showing.
    QTimer::singleShot(0, this, [this] {
        // A refused or declined split leaves the pairing as it is shown.
        if (!m_presenter.askSplitSeason(m_prompter)) return;
        // The pairing comes from the schedule, which the split leaves as it is.
        m_splitSeason(this);
    });
}

void frmPairTeam::adjust() {
    openConfiguration(this, m_league, m_session, m_prompter, ConfigStart::ScheduleOnly,
                      m_configHooks);
    // The presenter reloads after the configuration window returns, so schedule or date edits made
    // there appear.
    m_presenter.reload();
    fill();
}

PairTeamOutcome showPairTeam(QWidget* parent, League& league, Session& session, Prompter& prompter,
                             const PairingSource& source, const ConfigWindowHooks& configHooks,
                             const SplitSeasonHook& splitSeason) {
    // The dialog lives on the stack; exec() blocks until it closes, and its outcome is read before
    // it is destroyed.
    frmPairTeam window(league, session, prompter, source, parent, configHooks, splitSeason);
    window.exec();
    return window.outcome();
}

} // namespace tolvane
