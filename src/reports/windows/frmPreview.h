#pragma once
// "Preview": a standing sheet as rich text, read only, in its colours (RichTextBox1). Menu
// "&Files": "&Open" (mnuOpen) picks another week file of the league in the load-week window and
// shows that week's sheet; "E&xit" (mnuExit) closes the preview. The sheets shown are built from
// week files read on their own, so the open league is never touched and Exit has nothing to put
// back. The configuration window shows it beside itself; the load-week and delete-files windows
// show it over themselves until it is closed.

#include <QDialog>
#include <functional>
#include <string>

#include "reports/RichSheet.h"
#include "session/Prompter.h"
#include "session/Session.h"
#include "store/LeagueConstants.h"

class QAction;
class QTextEdit;

namespace tolvane {

class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);
    void showSheet(const RichSheet& sheet);
    void showRtf(const std::string& rtf);
    // The text shown, one line a paragraph (for tests and the status line).
    QString text() const;

    // Offers "&Open" over the week files of the league `session` has open; the chosen week's
    // sheet is built with the constants `constants` gives at that moment. Disabled until set.
    void allowOpen(const Session& session, Prompter& prompter,
                   std::function<LeagueConstants()> constants);
    // "&Open": the load-week window (its own tools left out), then the chosen week's sheet; a
    // week that cannot be read is told by name and the sheet shown stays.
    void openWeek();

private:
    QTextEdit* m_view = nullptr;
    QAction* m_open = nullptr;
    const Session* m_session = nullptr;
    Prompter* m_prompter = nullptr;
    std::function<LeagueConstants()> m_constants;
};

// Shows the sheet of week file `fileName` of the open league in the preview over `parent` until
// it is closed (its Open offering the league's other weeks); a week that cannot be read is told
// by name instead.
void previewWeekFile(const Session& session, const LeagueConstants& constants, Prompter& prompter,
                     const std::string& fileName, QWidget* parent);

} // namespace tolvane
