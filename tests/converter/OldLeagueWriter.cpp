/*
 * Builds old-edition league folders on disk for the converter tests. Each record struct starts as
 * blanks with every non-text field zeroed through the old field tables, and named fields are then
 * filled by lookup. Week lines become a text stream with irregular separators. OldLeague::write
 * dumps each collection into its fixed file name, and freshFolder hands out per-process temporary
 * folders that are removed at exit. sampleLeague assembles the fixed four-team league that
 * ConversionTest checks figure by figure.
 */
#include "converter/OldLeagueWriter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "store/Numbers.h"

namespace tolvane::upvane::test {

namespace {

// Appends the record's N raw bytes, so record n of a file sits at offset (n - 1) * N.
template <std::size_t N> void appendRecord(std::string& out, const FixedRecord<N>& rec) {
    out.append(reinterpret_cast<const char*>(rec.bytes().data()), N);
}

// Finds the field by name in the record's own table. An unknown name throws, so a misspelling
// fails the test rather than writing somewhere else.
template <class Rec> void setField(Rec& rec, std::string_view name, std::string_view text) {
    const FieldInfo* f = findField(Rec::fields(), name);
    if (!f) throw std::logic_error("no old field " + std::string(name));
    rec.setText(f->offset, f->width, text);
}

// Stores the value as a 16-bit integer at the field's offset; the values used here are small.
template <class Rec> void setInt(Rec& rec, std::string_view name, int v) {
    const FieldInfo* f = findField(Rec::fields(), name);
    if (!f) throw std::logic_error("no old field " + std::string(name));
    rec.setInt(f->offset, static_cast<std::int16_t>(v));
}

// Fills only a few elements: games in 3 to 5, their total in 9, twice the total in 10, 6 in 11,
// the average in 14, the highest game in 18, the total again in 19 and the sex code in 32. For
// games 146, 138 and 154 the total is 438 and the high game is 154.
OldLine personLine(float code, float avg, float g1, float g2, float g3, float sex) {
    OldLine l{};
    l[0] = code;
    l[3] = g1;
    l[4] = g2;
    l[5] = g3;
    l[9] = g1 + g2 + g3;
    l[10] = l[9] * 2;
    l[11] = 6;
    l[14] = avg;
    l[18] = std::max({g1, g2, g3});
    l[19] = l[9];
    l[32] = sex;
    return l;
}

} // namespace

OldTeamRec oldTeam(std::string_view name) {
    OldTeamRec t;
    t.bytes().fill(' ');
    // Numeric fields are zeroed after the blank fill so they read as 0 rather than as spaces.
    for (const FieldInfo& f : OldTeamRec::fields())
        if (f.type != FieldType::Text) std::fill_n(t.bytes().begin() + f.offset, f.width, 0);
    setField(t, "OldTeamName", name);
    setField(t, "OldTeamDate", "09/03/2003");
    return t;
}

OldBowlrRec oldPerson(int recNo, std::string_view first, std::string_view last, int sexCode) {
    OldBowlrRec b;
    b.bytes().fill(' ');
    for (const FieldInfo& f : OldBowlrRec::fields())
        if (f.type != FieldType::Text) std::fill_n(b.bytes().begin() + f.offset, f.width, 0);
    setInt(b, "OldRecNo", recNo);
    setField(b, "OldFirstName", first);
    setField(b, "OldLastName", last);
    setField(b, "OldCity", "Millbrook");
    setInt(b, "OldSexCode", sexCode);
    // Ages run from 30 to 49; record 12 gets 42.
    setInt(b, "OldAge", 30 + recNo % 20);
    return b;
}

// Writes the date and version line, then header positions from 1 on (position 0 is not written).
// Every team, bowler and sub line follows in full, then the high table as record and score pairs.
std::string oldWeekText(const OldWeek& week, std::string_view comments) {
    std::string out = week.DateBowled + "," + week.VersionText + "\r\n";
    int onLine = 0, lineLength = 5;
    // Appends one number, then a line break once the line holds lineLength numbers. Otherwise it
    // adds a comma after an odd count and a blank after an even one.
    auto put = [&](float v) {
        out += numberText(v);
        // Separators vary: commas and blanks, and line breaks at shifting places.
        if (++onLine == lineLength) {
            out += "\r\n";
            onLine = 0;
            // Line lengths cycle 5, 8, 11, 14, 4, 7, 10, 13, 3, 6, 9, 12, 15 and then 5 again, so
            // breaks keep landing at different places.
            lineLength = lineLength % 13 + 3;
        } else {
            out += (onLine % 2) ? "," : " ";
        }
    };
    for (int pos = 1; pos <= OldHeaderNumbers; ++pos)
        put(week.Header[static_cast<std::size_t>(pos)]);
    for (const OldLine& l : week.Teams)
        for (float v : l)
            put(v);
    for (const OldLine& l : week.Bowlers)
        for (float v : l)
            put(v);
    for (const OldLine& l : week.Subs)
        for (float v : l)
            put(v);
    for (const auto& category : week.HighTable)
        for (const OldHighEntry& e : category) {
            put(static_cast<float>(e.recNo));
            put(static_cast<float>(e.score));
        }
    // Ends the numbers. If the last number just closed a line, this leaves an empty line before
    // the comments.
    out += "\r\n";
    out += comments;
    out += "\r\n";
    return out;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // Binary mode keeps the CRLF pairs as given, and trunc replaces the old contents. A failed
    // open also leaves the stream false, so both cases throw.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + path.string());
}

fs::path freshFolder(std::string_view name) {
    // Every folder made here is removed when the test program ends.
    static std::vector<fs::path> made;
    // The exit handler is registered only on the first call, after made is constructed, so made
    // still exists when the handler runs. Removal errors are ignored there.
    if (made.empty())
        std::atexit([] {
            std::error_code ec;
            for (const fs::path& p : made)
                fs::remove_all(p, ec);
        });
    // The process id keeps concurrent test runs apart. Any existing folder of the same name is
    // removed first, so a reused name comes back empty.
    fs::path p = fs::temp_directory_path() /
                 ("upvane_test_" + std::to_string(::getpid()) + "_" + std::string(name));
    fs::remove_all(p);
    fs::create_directories(p);
    made.push_back(p);
    return p;
}

// Vector order is record order, and an empty vector gives an empty file. The constants file name
// ends in lower-case .trk, and Menu.sav is written only when a menu is set.
void OldLeague::write(const fs::path& folder) const {
    std::string bytes;
    for (const OldTeamRec& t : teams)
        appendRecord(bytes, t);
    writeFile(folder / "TeamRec.Trk", bytes);
    bytes.clear();
    for (const OldBowlrRec& b : bowlers)
        appendRecord(bytes, b);
    writeFile(folder / "BowlrRec.Trk", bytes);
    bytes.clear();
    for (const OldBowlrRec& s : subs)
        appendRecord(bytes, s);
    writeFile(folder / "SubRec.Trk", bytes);
    bytes.clear();
    appendRecord(bytes, constants);
    writeFile(folder / "Constant.trk", bytes);
    for (const auto& [name, week] : weeks)
        writeFile(folder / name, oldWeekText(week));
    if (!menu.empty()) writeFile(folder / "Menu.sav", menu);
}

OldLeague sampleLeague() {
    OldLeague league;
    const char* teamNames[] = {"Pin Pals", "Gutter Gang", "Split Happens", "Lucky Strikes"};
    for (const char* name : teamNames)
        league.teams.push_back(oldTeam(name));
    const char* first[] = {"Ada", "Bram", "Cleo", "Dov", "Esme", "Finn",
                           "Gus", "Hana", "Ivo",  "Jun", "Kit",  "Lea"};
    for (int i = 1; i <= 12; ++i)
        league.bowlers.push_back(
            oldPerson(i, first[i - 1], "Tester" + std::to_string(i), i % 2 ? 1 : 2));
    const char* subNames[] = {"Mo", "Nell", "Otto", "Pia"};
    for (int s = 1; s <= 4; ++s)
        league.subs.push_back(oldPerson(s, subNames[s - 1], "Spare" + std::to_string(s), 1));

    // The constants: a league name, a make-up code and the handicap percentage.
    league.constants.bytes().fill(' ');
    league.constants.setText(0, 25, "Tuesday Night Mixed");
    league.constants.setInt(394, 3);
    league.constants.setSingle(356, 0.9f);
    league.constants.setInt(588, 4);
    league.constants.setInt(672, 12);

    for (int week = 1; week <= 3; ++week) {
        OldWeek w;
        // The dates 09/03, 09/10 and 09/17/2003 match the file names given below.
        w.DateBowled = "09/" + std::string(week == 1 ? "03" : week == 2 ? "10" : "17") + "/2003";
        // The version text itself holds a comma, so the first line reads date,5,2.
        w.VersionText = "5,2";
        // Four teams of three positions and four listed subs, with the week number in both
        // counters.
        w.Header[1] = 4;
        w.Header[2] = 3;
        w.Header[3] = 4;
        w.Header[4] = static_cast<float>(week);
        w.Header[5] = static_cast<float>(week);
        w.Header[6] = 3;
        w.Header[7] = 1;
        w.Header[23] = 4;
        w.Header[24] = 12.6f;
        // Pot to date grows by 37.8 a week: 37.8, 75.6, then 113.4.
        w.Header[25] = 37.8f * static_cast<float>(week);
        for (int t = 1; t <= 4; ++t) {
            OldLine tl{};
            tl[0] = static_cast<float>(t);
            tl[1] = static_cast<float>(t);
            // Team game 1 is 400 + team + week, e.g. 405 for team 2 in week 3.
            tl[3] = 400.0f + static_cast<float>(t + week);
            tl[12] = static_cast<float>(week * 2 - t % 2);
            // Putting 10 * t in elements 29 to 31 gives the handicap series of 30 * t that the
            // test checks.
            for (int g = 29; g <= 31; ++g)
                tl[static_cast<std::size_t>(g)] = static_cast<float>(10 * t);
            w.Teams.push_back(tl);
        }
        for (int t = 1; t <= 4; ++t)
            for (int p = 1; p <= 3; ++p) {
                // Positions carry bowler codes 1 to 12 in team order, e.g. 8 for team 3, position
                // 2.
                int code = (t - 1) * 3 + p;
                if (week == 2 && t == 2 && p == 3) code = 1001;
                if (week == 3 && t == 4 && p == 1) code = 3003;
                // code % 100 keeps sub codes near the bowlers' figures: code 1001 in week 2 gives
                // base 143 and games 146, 138 and 154.
                const float base = 140.0f + static_cast<float>(code % 100 + week);
                w.Bowlers.push_back(personLine(static_cast<float>(code), base, base + 3, base - 5,
                                               base + 11, static_cast<float>(code % 2 ? 1 : 2)));
            }
        // Sub lines carry averages of 151 to 154 and no games.
        for (int s = 1; s <= 4; ++s) {
            OldLine sl = personLine(static_cast<float>(1000 + s), 150.0f + static_cast<float>(s), 0,
                                    0, 0, 1);
            if (s == 2) sl[35] = 2; // hidden
            w.Subs.push_back(sl);
        }
        // Categories 1..4 teams; 5 (male scratch game) holds bowlers and subs.
        w.HighTable[0][0] = {2, 455};
        w.HighTable[0][1] = {3, 431};
        w.HighTable[4][0] = {1001, 233};
        w.HighTable[4][1] = {1002, 226};
        w.HighTable[4][2] = {5, 210};
        // A negative score checks that the sign survives conversion.
        w.HighTable[4][3] = {1003, -201};
        w.HighTable[8][0] = {2, 198};
        const char* names[] = {"01Sep03.Trl", "02Sep10.Trl", "03Sep17.Trl"};
        league.weeks[names[week - 1]] = w;
    }
    league.menu = "Print Standings\r\nPrint 175 200, 450 600 700  Games\r\n"
                  ">Print 175 200, 450 600 700  Games\r\n";
    return league;
}

} // namespace tolvane::upvane::test
