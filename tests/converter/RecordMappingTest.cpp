// The record mappings: every move of each table carries a distinct value to its field of the
// current record, the old bytes no table reads have no effect, and the fixed values hold.

#include <gtest/gtest.h>

#include <set>

#include "converter/RecordMapping.h"

namespace tolvane::upvane {
namespace {

// Bytes no move reads: the old record's "not carried over" parts.
std::set<int> readBytes(std::span<const ByteMove> moves) {
    // Collects every old byte offset that some move covers. Any offset missing from the set is a
    // byte no table reads.
    std::set<int> read;
    for (const ByteMove& m : moves)
        for (int i = 0; i < m.oldWidth; ++i)
            read.insert(m.oldOffset + i);
    return read;
}

// Fills each move's old bytes with values of its own, converts, and checks the new field holds
// them followed by blanks.
template <class Old, class New, class Convert>
void checkMovesArrive(std::span<const ByteMove> moves, std::span<const FieldInfo> newFields,
                      Convert convert) {
    // Zeroes the old record, then gives each byte a move reads its own value, counting up from 1,
    // so a byte carried to the wrong place is caught. Where the new field is wider than the old
    // bytes, the rest must be spaces. For example, a 2-byte move into a 4-byte field must give v,
    // v+1, ' ', ' '.
    Old old;
    old.bytes().fill(0);
    std::uint8_t value = 1;
    for (const ByteMove& m : moves)
        for (int i = 0; i < m.oldWidth; ++i)
            old.bytes()[static_cast<std::size_t>(m.oldOffset + i)] = value++;
    const New rec = convert(old);
    for (const ByteMove& m : moves) {
        SCOPED_TRACE(m.field);
        // resolveMove looks the move's field name up in the new record's field list to get its new
        // offset and width. A failure means the table and the record disagree.
        auto r = resolveMove(m, newFields);
        ASSERT_TRUE(r) << "the table names a field the record does not have";
        for (int i = 0; i < r->newWidth; ++i) {
            const std::uint8_t expected =
                i < m.oldWidth ? old.bytes()[static_cast<std::size_t>(m.oldOffset + i)] : ' ';
            EXPECT_EQ(rec.bytes()[static_cast<std::size_t>(r->newOffset + i)], expected)
                << "byte " << i;
        }
    }
}

// Converts two records that differ only in the bytes no move reads. One is all spaces; the other
// puts 0xA5^i at each unread offset i. Their outputs must match byte for byte. Requiring at least
// one unread byte keeps the check from passing with nothing to compare.
template <class Old, class Convert>
void checkUnreadBytesHaveNoEffect(std::span<const ByteMove> moves, Convert convert) {
    const std::set<int> read = readBytes(moves);
    Old plain, noisy;
    plain.bytes().fill(' ');
    noisy.bytes().fill(' ');
    int unread = 0;
    for (int i = 0; i < static_cast<int>(Old::Size); ++i)
        if (!read.count(i)) {
            noisy.bytes()[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xA5 ^ i);
            ++unread;
        }
    EXPECT_GT(unread, 0);
    EXPECT_EQ(convert(plain).bytes(), convert(noisy).bytes());
}

// For each table, every resolved move must fit inside the old and new record sizes (90→72,
// 230→384, 1200→2048 bytes). No old byte may be read twice and no new byte written twice, since
// the sets reject repeats.
TEST(RecordMapping, MovesStayInsideTheirRecordsAndNeverOverlap) {
    struct Table {
        const char* name;
        std::span<const ByteMove> moves;
        std::span<const FieldInfo> fields;
        int oldSize, newSize;
    };
    const Table tables[] = {
        {"team", teamRecordMoves(), TeamRec::fields(), 90, 72},
        {"bowler", bowlerRecordMoves(), BowlrRec::fields(), 230, 384},
        {"constants", constantsMoves(), LeagueConstants::fields(), 1200, 2048},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        std::set<int> oldBytes, newBytes;
        for (const ByteMove& m : t.moves) {
            SCOPED_TRACE(m.field);
            auto r = resolveMove(m, t.fields);
            ASSERT_TRUE(r);
            EXPECT_LE(r->oldOffset + r->oldWidth, t.oldSize);
            EXPECT_LE(r->newOffset + r->newWidth, t.newSize);
            for (int i = 0; i < r->oldWidth; ++i)
                EXPECT_TRUE(oldBytes.insert(r->oldOffset + i).second) << "old byte read twice";
            for (int i = 0; i < r->newWidth; ++i)
                EXPECT_TRUE(newBytes.insert(r->newOffset + i).second) << "new byte written twice";
        }
    }
}

TEST(RecordMapping, TeamFieldsArriveAndOthersHaveNoEffect) {
    auto convert = [](const OldTeamRec& old) { return convertTeamRec(old); };
    checkMovesArrive<OldTeamRec, TeamRec>(teamRecordMoves(), TeamRec::fields(), convert);
    checkUnreadBytesHaveNoEffect<OldTeamRec>(teamRecordMoves(), convert);

    // With every old byte set to 0x7f, these new fields must still come out zero. They are fixed
    // values, not copies of old bytes.
    OldTeamRec old;
    old.bytes().fill(0x7f);
    TeamRec rec = convertTeamRec(old);
    EXPECT_EQ(rec.SponsorPaid(), 0.0f);
    EXPECT_EQ(rec.TeamRes1(), 0);
    EXPECT_EQ(rec.TeamRes10(), 0.0f);
}

TEST(RecordMapping, BowlerFieldsArriveAndOthersHaveNoEffect) {
    // The second argument is the new record number; 7 is arbitrary here.
    auto convert = [](const OldBowlrRec& old) { return convertBowlerRec(old, 7); };
    checkMovesArrive<OldBowlrRec, BowlrRec>(bowlerRecordMoves(), BowlrRec::fields(), convert);
    checkUnreadBytesHaveNoEffect<OldBowlrRec>(bowlerRecordMoves(), convert);
}

// The old record number 3 is replaced by the number passed in, 43. The suffix is joined from two
// old places: two bytes at 27 ("JR") and one at 134 ("."), giving "JR.". The last name is padded
// to its 20-byte field. Fields with no old source must be blank or zero.
TEST(RecordMapping, BowlerRecordTakesItsNewNumberAndBlankNewFields) {
    OldBowlrRec old;
    old.bytes().fill(' ');
    old.setOldRecNo(3);
    old.setOldFirstName("Otto");
    old.setOldLastName("Spare");
    old.setText(27, 2, "JR");
    old.setText(134, 1, ".");
    old.setOldAbcCardPart1(1234.0f);
    old.setOldAbcCardPart2(5678.0f);
    const BowlrRec rec = convertBowlerRec(old, 43);
    EXPECT_EQ(rec.RecNo(), 43);
    EXPECT_EQ(rec.FirstName(), "Otto");
    EXPECT_EQ(rec.rawText(17, 20), "Spare               ");
    EXPECT_EQ(rec.Suffix(), "JR.");
    EXPECT_EQ(rec.AbcCardPart1(), 1234.0f);
    EXPECT_EQ(rec.AbcCardPart2(), 5678.0f);
    EXPECT_EQ(rec.rawText(218, 40), std::string(40, ' ')); // Email
    EXPECT_EQ(rec.rawText(354, 30), std::string(30, ' ')); // BowlerRes18
    EXPECT_EQ(rec.EnteringAvg(), 0.0f);
    EXPECT_EQ(rec.AbcFlag(), 0);
}

TEST(RecordMapping, ConstantsFieldsArriveAndOthersHaveNoEffect) {
    // The flags at 342, 344 and 394 are added to the read list only for the unread-bytes check.
    // The arrival check uses the plain table, because these flags have no single new field to land
    // in.
    auto convert = [](const OldConstants& old) { return convertConstants(old); };
    // The make-up flags are read by rules rather than moved; they are not "unread" bytes.
    std::vector<ByteMove> withFlags(constantsMoves().begin(), constantsMoves().end());
    for (int flagOffset : {342, 344, 394})
        withFlags.push_back({flagOffset, 2, "make-up flag"});
    checkMovesArrive<OldConstants, LeagueConstants>(constantsMoves(), LeagueConstants::fields(),
                                                    convert);
    checkUnreadBytesHaveNoEffect<OldConstants>(withFlags, convert);
}

// Every old byte is 0x41, so any byte copied from the old record would be nonzero. These fields
// and byte ranges must hold their fixed values regardless: 1 for ColorStandings, zeros in 974–977
// and 1048–1157, and spaces from 1158 to the end of the 2048-byte record and in 226–245.
TEST(RecordMapping, ConstantsFixedValues) {
    OldConstants old;
    old.bytes().fill(0x41);
    const LeagueConstants c = convertConstants(old);
    EXPECT_EQ(c.ColorStandings(), 1);
    EXPECT_EQ(c.MarginBonusPins(), 0);
    EXPECT_EQ(c.AltBypass(), 0);
    EXPECT_EQ(c.RecapTeamPoints(), 0);
    for (int i = 974; i < 978; ++i)
        EXPECT_EQ(c.bytes()[static_cast<std::size_t>(i)], 0) << i;
    for (int i = 1048; i < 1158; ++i)
        EXPECT_EQ(c.bytes()[static_cast<std::size_t>(i)], 0) << i;
    for (int i = 1158; i < 2048; ++i)
        EXPECT_EQ(c.bytes()[static_cast<std::size_t>(i)], ' ') << i;
    for (int i = 226; i < 246; ++i) // OtherOfficerTitle is left blank
        EXPECT_EQ(c.bytes()[static_cast<std::size_t>(i)], ' ') << i;
}

// The cases cover text that grows into a wider field: the 25-character name is padded to 30, and
// 11 bytes at 711 become 12 at 1028. They also cover a Single at 356, an Integer at 400, and the
// 4-byte value at 234 split into two Integers at 234 and 236.
TEST(RecordMapping, ConstantsSpotChecks) {
    OldConstants old;
    old.bytes().fill(' ');
    old.setText(0, 25, "Twenty-five characters!!!");
    old.setSingle(356, 0.8f);
    old.setInt(400, 3);
    old.setText(711, 11, "pass");
    // The old 4-byte value at 234 is two bonus Integers in the new record.
    old.setInt(234, 25);
    old.setInt(236, 30);
    const LeagueConstants c = convertConstants(old);
    EXPECT_EQ(c.rawText(0, 30), "Twenty-five characters!!!     ");
    EXPECT_EQ(c.MaleHdcpPct(), 0.8f);
    EXPECT_EQ(c.GamesPerSession(), 3);
    EXPECT_EQ(c.rawText(1028, 12), "pass        ");
    EXPECT_EQ(c.MaleHiGameBonus(), 25);
    EXPECT_EQ(c.FemaleHiGameBonus(), 30);
}

// The expected table: make-up 1 gives adult males, 2 adult females, 3 both, and 4 neither. An
// adult flag of 1 gives both adult kinds, and a junior flag of 1 both junior kinds. Flags of 2 add
// nothing; for example, make-up 2 with junior flag 2 gives only adult females.
TEST(RecordMapping, MakeUpFlags) {
    struct Case {
        int makeUp, adultFlag, juniorFlag;
        int adultMales, adultFemales, juniorMales, juniorFemales;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 0, 0}, {2, 0, 0, 0, 1, 0, 0},
        {3, 0, 0, 1, 1, 0, 0}, {4, 0, 0, 0, 0, 0, 0}, {3, 0, 1, 1, 1, 1, 1},
        {0, 1, 0, 1, 1, 0, 0}, {2, 0, 2, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "make-up " << k.makeUp << " adult " << k.adultFlag
                                        << " junior " << k.juniorFlag);
        OldConstants old;
        old.bytes().fill(0);
        old.setInt(394, static_cast<std::int16_t>(k.makeUp));
        old.setInt(342, static_cast<std::int16_t>(k.adultFlag));
        old.setInt(344, static_cast<std::int16_t>(k.juniorFlag));
        const LeagueConstants c = convertConstants(old);
        EXPECT_EQ(c.HasAdultMales(), k.adultMales);
        EXPECT_EQ(c.HasAdultFemales(), k.adultFemales);
        EXPECT_EQ(c.HasJuniorMales(), k.juniorMales);
        EXPECT_EQ(c.HasJuniorFemales(), k.juniorFemales);
    }
}

// Both menu lines with two spaces before "Games" are renamed, even with a leading ">" and a bare
// LF ending. The one-space spelling is left as it is. Every line ends in CR LF on output,
// including the last, which had no ending. Two new lines are always appended, so empty input gives
// just those two.
TEST(RecordMapping, MenuFileRenamesTwoLinesAndAddsTwo) {
    EXPECT_EQ(convertMenuFile("Print Standings\r\nPrint 175 200, 450 600 700  Games\r\n"
                              ">Print 175 200, 450 600 700  Games\n"
                              "Print 175 200, 450 600 700 Games"),
              "Print Standings\r\nPrint 175, 200, 450, 500, 600, 700's\r\n"
              ">Print 175, 200, 450, 500, 600, 700's\r\n"
              "Print 175 200, 450 600 700 Games\r\n"
              "Print News Paper Report\r\nPrint Most Improved Bowler\r\n");
    EXPECT_EQ(convertMenuFile(""), "Print News Paper Report\r\nPrint Most Improved Bowler\r\n");
}

} // namespace
} // namespace tolvane::upvane
