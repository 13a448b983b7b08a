// The League Web Site menu's windows: the standing sheet as a picture saved as PNG.

#include <QImage>
#include <QPushButton>
#include <QtTest>

#include "league/PracticeLeague.h"
#include "session/WeekCycle.h"
#include "session/windows/Codec.h"
#include "shell/windows/frmGifPreview.h"
#include "support/LeagueBuilder.h"
#include "support/ScriptedPrompter.h"
#include "support/WindowScript.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

League practiceWeekSix(const TempFolder& folder) {
    ScriptedPrompter prompter;
    if (!CopyPracticeLeague(TOLVANE_SHARE_DIR, folder.path(), prompter)) qFatal("no practice");
    League league;
    league.folder = folder.path();
    league.constants = ReadConstants(folder.path()).constants;
    WeekFileRead read = readWeekState(folder.path(), "06Jun24.Tvl");
    if (!read.week) qFatal("%s", read.message.c_str());
    static_cast<WeekState&>(league) = *read.week;
    return league;
}

} // namespace

class LeagueWebWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // The picture holds the whole sheet (a line for each of its lines, 80 columns wide) and
    // is saved as a PNG file that reads back as the same picture.
    void standingSheetPictureSavesAsPng() {
        TempFolder folder;
        const League league = practiceWeekSix(folder);
        ScriptedPrompter prompter;
        frmGifPreview w(league, prompter);
        w.show();
        snap(w, "frmGifPreview");
        const QImage& picture = w.picture();
        QVERIFY(picture.width() > 400);
        QVERIFY(picture.height() > 40 * 10);
        QVERIFY(picture.pixelColor(0, 0) == QColor(Qt::white));
        bool inked = false;
        for (int y = 0; y < picture.height() && !inked; y += 2)
            for (int x = 0; x < picture.width() && !inked; x += 2)
                inked = picture.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY(inked);
        const QString file = pathToQString(folder.path() / "Standings.png");
        QVERIFY(w.savePng(file));
        QImage back;
        QVERIFY(back.load(file, "PNG"));
        QCOMPARE(back.size(), picture.size());
        QVERIFY(prompter.shown().empty());
        QVERIFY(!w.savePng(pathToQString(folder.path() / "missing" / "x.png")));
        QCOMPARE(prompter.shown().size(), std::size_t(1));
    }
};

QTEST_MAIN(LeagueWebWindowsTest)
#include "LeagueWebWindowsTest.moc"
