// Settings a window stores at once: when the constants file cannot be written, the window shows
// the setting as it stays, the league keeps its record, and the secretary is told once, naming
// the file.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <functional>

#include "reports/windows/frmNameEditor.h"
#include "scoring/WeekEntry.h"
#include "scoring/windows/frmHotKeys.h"
#include "scoring/windows/frmInputScores.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

class SettingsStoreWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aSettingThatCannotBeStoredStaysAsItWas() {
        struct Case {
            const char* window;
            // Changes the setting in the window; true when the window shows it unchanged.
            std::function<bool(League&, ScriptedPrompter&)> change;
        };
        const Case cases[] = {
            {"frmHotKeys",
             [](League& league, ScriptedPrompter& prompter) {
                 frmHotKeys window(league, prompter);
                 auto* turbo = child<QCheckBox>(window, "Check2");
                 turbo->click();
                 return !turbo->isChecked();
             }},
            {"frmInputScores",
             [](League& league, ScriptedPrompter& prompter) {
                 WeekEntry entry(league, prompter);
                 entry.show(0);
                 frmInputScores window(entry, prompter);
                 QAction* turbo = window.findChild<QAction*>("mnuOptions_1");
                 turbo->trigger();
                 return !turbo->isChecked();
             }},
            {"frmNameEditor",
             [](League& league, ScriptedPrompter& prompter) {
                 frmNameEditor window(league, prompter);
                 window.show();
                 child<QRadioButton>(window, "Option1_3")->setChecked(true);
                 child<QLineEdit>(window, "Text1")->setText("/usr/bin/mousepad");
                 window.accept();
                 return window.isVisible() && window.result() != QDialog::Accepted;
             }},
        };
        for (const Case& c : cases) {
            TempFolder folder;
            League league = LeagueBuilder(folder.path()).teams(2, 2).build();
            league.constants.setTurboKey(0);
            league.constants.setEditorPath("RICHEDIT");
            const LeagueConstants before = league.constants;
            // The constants file cannot be replaced while a folder stands in its place.
            fs::remove(folder.path() / ConstantsFileName);
            fs::create_directory(folder.path() / ConstantsFileName);
            ScriptedPrompter prompter;

            QVERIFY2(c.change(league, prompter), c.window);
            QVERIFY2(league.constants == before, c.window);
            const std::vector<std::string> messages = prompter.messages();
            QVERIFY2(messages.size() == 1, c.window);
            const std::string file = (folder.path() / ConstantsFileName).string();
            QVERIFY2(messages[0].rfind("Can't save file " + file + "\n", 0) == 0,
                     messages[0].c_str());
        }
    }
};

QTEST_MAIN(SettingsStoreWindowTest)
#include "SettingsStoreWindowTest.moc"
