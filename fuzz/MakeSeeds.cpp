// Writes the starting inputs of every fuzz target: files a small league writes, the test data's
// week file and rich text, and an old-edition league. Usage: fuzz_make_seeds <test data> <out>
#include <iostream>
#include <map>

#include "FuzzSupport.h"
#include "converter/OldLeagueWriter.h"
#include "files/ZipBackup.h"
#include "finance/FinanceSheet.h"
#include "finance/PrizeFund.h"
#include "reports/ReportSettings.h"
#include "reports/Rtf.h"
#include "setup/Schedule.h"
#include "store/LeagueRecords.h"
#include "store/WeekFile.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

namespace {

// Set once by main from the command line before any seed is written; each seed lands in a
// subfolder named after its fuzz target.
fs::path g_out;

// Writes <out>/<target>/<name>, making the target's folder first. A second seed with the same
// target and name replaces the first.
void seed(std::string_view target, std::string_view name, std::string_view bytes) {
    const fs::path dir = g_out / std::string(target);
    fs::create_directories(dir);
    fuzz::writeBytes(dir / std::string(name), bytes);
}

// A file that cannot be read throws, and main reports it and exits with status 1.
void copySeed(std::string_view target, const fs::path& file) {
    std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    seed(target, file.filename().string(), *bytes);
}

// Unlike copySeed, a missing or unreadable file gives an empty string, so an empty seed is written
// rather than stopping the run.
std::string fileBytes(const fs::path& file) {
    std::optional<std::string> bytes = readWholeFile(file);
    return bytes ? *bytes : std::string();
}

// Builds a small league in a temporary folder and seeds the readers of league-folder files with
// what the program itself writes there, then adds the treasurer's files and score files built by
// hand.
void leagueSeeds() {
    test::TempFolder folder;
    test::LeagueBuilder builder(folder.path());
    builder.teams(4, 3);
    builder.person(1, 1, {"Ann", "Lee", 2, 150});
    builder.person(2, 2, {"Bob", "Vacant", 1, 180});
    builder.sub({"Sam", "Ray", 1, 170});
    League league = builder.build();
    // These fields are set on the built League in memory, so they reach only the week files
    // written from it below. The CR LF comment and the negative high-table score give the reader
    // uncommon content.
    league.WeekNo = 3;
    league.DateBowled = "09-15-2025";
    league.Comments = "Two lines\r\nof comment";
    league.HighTable.at(5, 1) = {1, 245};
    league.HighTable.at(9, 2) = {2, -200};
    seed("week_file", "builder.Tvl", writeWeekFile(league, "7.1.01"));
    seed("team_rec", "TeamRec.Tvk", fileBytes(findInFolder(folder.path(), TeamFileName)));
    seed("bowlr_rec", "BowlrRec.Tvk", fileBytes(findInFolder(folder.path(), BowlerFileName)));
    seed("constants", "Constant.Tvk", fileBytes(findInFolder(folder.path(), ConstantsFileName)));
    // The first 700 bytes of the constants file make a second, cut-off seed; a file of 700 bytes
    // or fewer would be copied whole.
    seed("constants", "short",
         fileBytes(findInFolder(folder.path(), ConstantsFileName)).substr(0, 700));

    // One lane file each for 4 and 8 teams, built by Schedule::build and written with its own
    // bytes().
    for (int teams : {4, 8}) {
        Schedule s = Schedule::build(makeRoundRobin(teams), teams, 12, "09-01-2025", 7, false, 1);
        seed("lanes", "Lanes" + std::to_string(teams) + ".Tvk", s.bytes());
    }
    // The print settings file is seeded only when InitPrinterSettings returns empty text.
    if (InitPrinterSettings(folder.path()).empty())
        seed("print_settings", "RtPrintIni.Ini",
             fileBytes(findInFolder(folder.path(), PrintSettingsFileName)));

    // A backup of the league as the program writes one, with a week file among its members.
    if (!writeFileAtomic(folder.path() / "01Sep15.Tvl", writeWeekFile(league, "7.1.01")).empty())
        throw std::runtime_error("no week file written");
    // The archive is written to a folder apart from the league's own.
    test::TempFolder backups;
    const CopyResult zipped =
        backupToZip(folder.path(), backups.path() / "league.zip", listBackupFiles(folder.path()),
                    [](const std::string&, const std::string&) { return CopyErrorChoice::Abort; });
    // The copy-error handler always answers Abort, so any copy error, or a backup that copied
    // nothing, throws instead of leaving a useless seed.
    if (zipped.aborted || zipped.copied == 0) throw std::runtime_error("no backup written");
    seed("zip_backup", "league.zip", fileBytes(backups.path() / "league.zip"));

    // The treasurer's files: a financial sheet with figures and names, a prize file with some
    // denominations in use, and amounts kept for a team and a sub.
    FinanceSheet sheet = FinanceSheet::fresh(4, 3, 2025, 2026);
    // One box is set by number and one by name, and texts[0] gives the sheet a name, so the seed
    // carries figures and text.
    sheet.setValue(2, "12.50");
    sheet.setValue(FinanceBox::LumpSum, "100");
    sheet.texts[0] = "Banquet";
    seed("finance_files", "Finance.Tvk", sheet.bytes());
    PrizeFile prize;
    // Only denominations 2, 4 and 12 are marked in use, and a single setting is turned on.
    prize.denominations[2].use = prize.denominations[4].use = prize.denominations[12].use = true;
    prize.settings[SupplyTeamWins] = true;
    seed("finance_files", PrizeFileName, prize.bytes());
    PrizeAmounts amounts;
    amounts.season = "09-01-2025";
    // Two entries: team 1 with wins and a per-win amount, and sub 2 with charges, each amount
    // parsed from decimal text.
    amounts.entries.push_back({PrizeCategory::Teams, 1, {}});
    amounts.entries.back().line.wins = Cents::parse("12.5");
    amounts.entries.back().line.perWin = Cents::parse("3.75");
    amounts.entries.push_back({PrizeCategory::Subs, 2, {}});
    amounts.entries.back().line.charges = Cents::parse("20");
    seed("finance_files", PrizeAmountsFileName, amounts.bytes());

    // names.csv has a header, CR LF endings, numbers and names in the who field, letters and a
    // negative score as games, a comment line, a blank line and an empty game.
    seed("score_file", "names.csv",
         "team,who,game1,game2,game3\r\n1,1,150,160,170\r\n1,Ann Lee,B,V,\r\n"
         "2,Bob Lee,-120,130,140\r\n# a comment\r\n\r\n3,2,200,,199\r\n4,3,0,300,1\r\n");
    // rows.csv has no header and LF endings only.
    seed("score_file", "rows.csv", "1,1,100\n1,2,101\n1,3,102\n2,1,9\n2,2,v\n2,3,b\n");
    // placed.csv gives each who field a number and a colon before the name.
    seed("score_file", "placed.csv",
         "team,who,game1,game2,game3\n1,3:Sam Ray,150,160,170\n2,1:bowler 2-4,120,,130\n"
         "3,2:Bob Lee,140,141,142\n");
}

// One paragraph with an indent and two tab stops holds a plain run with tabs and a bold run
// carrying non-ASCII bytes, a font and a colour. It is used three times, with an empty paragraph
// in the middle and a page break before the third.
void rtfSeeds() {
    RtfDocument doc;
    RtfParagraph p;
    p.leftIndent = 720;
    p.tabs = {1440, 2880};
    RtfRun plain;
    plain.text = "Team\tWon\tLost";
    RtfRun bold = plain;
    bold.text = " caf\xC3\xA9 \xE2\x82\xAC";
    bold.format.bold = true;
    bold.format.font = "Courier New";
    bold.format.color = Rgb{200, 0, 40};
    p.runs = {plain, bold};
    doc.paragraphs = {p, RtfParagraph{}, p};
    doc.paragraphs[2].pageBreakBefore = true;
    seed("rtf", "written.rtf", writeRtf(doc));
}

// For each week of the sample old league, old_week gets the week file alone. old_league gets one
// input that OldLeagueFuzz splits again: week, team, bowler and sub records each escaped by
// encodePart, with the constants file last and left as it is.
void oldLeagueSeeds() {
    const upvane::test::OldLeague old = upvane::test::sampleLeague();
    test::TempFolder folder;
    old.write(folder.path());
    for (const auto& [name, week] : old.weeks) {
        const std::string text = fileBytes(findInFolder(folder.path(), name));
        seed("old_week", name, text);
        seed("old_league", name,
             fuzz::encodePart(text) +
                 fuzz::encodePart(fileBytes(findInFolder(folder.path(), "TeamRec.Trk"))) +
                 fuzz::encodePart(fileBytes(findInFolder(folder.path(), "BowlrRec.Trk"))) +
                 fuzz::encodePart(fileBytes(findInFolder(folder.path(), "SubRec.Trk"))) +
                 fileBytes(findInFolder(folder.path(), "Constant.trk")));
    }
}

} // namespace

// Returns 2 for a wrong argument count, 1 for any exception, and 0 once every seed is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fuzz_make_seeds <tests/data folder> <seed folder>\n";
        return 2;
    }
    const fs::path data = argv[1];
    g_out = argv[2];
    try {
        leagueSeeds();
        rtfSeeds();
        oldLeagueSeeds();
        // These copies come last and throw if the test data files are missing.
        copySeed("week_file", data / "weeks" / "small.Tvl");
        copySeed("rtf", data / "reports" / "wordpad.rtf");
    } catch (const std::exception& e) {
        std::cerr << "fuzz_make_seeds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
