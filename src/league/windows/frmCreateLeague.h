#pragma once
// Create League: names a new league (which names its folder) or makes the practice league.
// Controls: Text1 (the explanation), Text2 (the name, 50 characters), Check1 "Check here to create
// a dummy play league", Command1 "&OK", Command2 "&Cancel", Command3 "&Help". Only the characters
// a league name may hold can be typed (any other key beeps). OK makes the folder and closes; a
// name that cannot be used is refused with the reason and the window stays. The name of a folder
// holding a suspended start-up offers to resume it instead.

#include <QDialog>
#include <optional>

#include "league/NewLeague.h"
#include "session/Prompter.h"
#include "session/Session.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tolvane {

class frmCreateLeague : public QDialog {
    Q_OBJECT
public:
    frmCreateLeague(const Session& session, Prompter& prompter, QWidget* parent = nullptr);

    // What OK made; nothing after Cancel.
    const std::optional<CreateLeagueResult>& result() const { return m_result; }

    static std::optional<CreateLeagueResult> create(const Session& session, Prompter& prompter,
                                                    QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dummyToggled(bool on);
    void okClicked();
    void hideDummy();

    const Session& m_session;
    Prompter& m_prompter;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_dummy = nullptr;
    QPushButton* m_ok = nullptr;
    std::optional<CreateLeagueResult> m_result;
};

} // namespace tolvane
