#pragma once
// "Pair Teams": shown before a week's scores are entered. The week, its date and description, and
// the teams meeting on each pair of lanes; OK gives the league the week's order (see
// PairTeamPresenter), "&Adjust Lane Schedule or Dates" opens the configuration window on the
// Schedule tab alone and shows the pairing again afterwards. A week the schedule cannot pair
// says so under the description (Label8); a week beyond the schedule's rows shows its proposed
// date in a box (Text1) for the secretary to confirm.
//
// A week the schedule marks "Split Season" asks once per showing whether to split the season
// now, when the caller hands in the split window (`splitSeason`, which sits above the setup
// windows); Yes opens it over the pairing, which is then shown again without asking twice.
//
// Score entry calls showPairTeam() with WeekNo set to the week being entered.

#include <QDialog>
#include <functional>

#include "setup/PairTeam.h"
#include "setup/windows/frmConfigtv.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace tolvane {

enum class PairTeamOutcome {
    Ok,     // the pairing is taken: score entry goes on
    Cancel, // nothing changed
};

// Opens the split-season window over the window `over`.
using SplitSeasonHook = std::function<void(QWidget* over)>;

class frmPairTeam : public QDialog {
    Q_OBJECT
public:
    // `configHooks` go to the configuration window "&Adjust Lane Schedule or Dates" opens.
    frmPairTeam(League& league, Session& session, Prompter& prompter,
                const PairingSource& source = {}, QWidget* parent = nullptr,
                ConfigWindowHooks configHooks = {}, SplitSeasonHook splitSeason = {});
    PairTeamOutcome outcome() const { return m_outcome; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void adjust();

    League& m_league;
    Session& m_session;
    Prompter& m_prompter;
    PairTeamPresenter m_presenter;
    ConfigWindowHooks m_configHooks;
    SplitSeasonHook m_splitSeason;
    PairTeamOutcome m_outcome = PairTeamOutcome::Cancel;
    QLabel* m_week = nullptr;
    QLabel* m_date = nullptr;
    QLineEdit* m_dateBox = nullptr; // a week beyond the schedule: the date to confirm
    QLabel* m_description = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_leftLane = nullptr;
    QLabel* m_rightLane = nullptr;
    QListWidget* m_left = nullptr;
    QListWidget* m_right = nullptr;
};

// Shows the pairing of week WeekNo modally and returns what the secretary chose.
PairTeamOutcome showPairTeam(QWidget* parent, League& league, Session& session, Prompter& prompter,
                             const PairingSource& source = {},
                             const ConfigWindowHooks& configHooks = {},
                             const SplitSeasonHook& splitSeason = {});

} // namespace tolvane
