// Records written from known field values, compared with bytes laid out by hand at the offsets of
// the record layouts.
#include <gtest/gtest.h>

#include "store/BowlrRec.h"
#include "store/LaneRec.h"
#include "store/PrintSettings.h"
#include "store/TeamRec.h"

using namespace tolvane;

namespace {

// Builds expected record bytes field by field, independently of the record classes.
class Bytes {
public:
    // Expected record bytes start as size copies of fill. text and raw overwrite them at given
    // offsets and return the object, so calls chain.
    explicit Bytes(std::size_t size, char fill = '\0') : m_bytes(size, fill) {}
    // Writes v into exactly width bytes: longer text is cut and shorter text is padded with
    // blanks.
    Bytes& text(std::size_t at, std::size_t width, std::string_view v) {
        for (std::size_t i = 0; i < width; ++i)
            m_bytes[at + i] = i < v.size() ? v[i] : ' ';
        return *this;
    }
    // Writes the given bytes one after another, starting at offset at.
    Bytes& raw(std::size_t at, std::initializer_list<unsigned char> v) {
        for (unsigned char b : v)
            m_bytes[at++] = static_cast<char>(b);
        return *this;
    }
    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Copies exactly Rec::Size bytes from the record's buffer, so each comparison covers the whole
// fixed-size record.
template <class Rec> std::string bytesOf(const Rec& r) {
    return std::string(reinterpret_cast<const char*>(r.bytes().data()), Rec::Size);
}

} // namespace

TEST(Records, TeamRecLayout) {
    TeamRec r;
    // ClearTeamRec puts the "00-00-0000" date at offset 42, which the expected bytes repeat. All
    // bytes not written below must be zero.
    ClearTeamRec(r);
    r.setTeamName("Pin Pals");
    r.setSponsorPaid(1.0f);
    r.setTeamRes3(-2);
    Bytes expected(72);
    expected.text(0, 30, "Pin Pals")
        .raw(34, {0xFE, 0xFF})
        .raw(38, {0x00, 0x00, 0x80, 0x3F})
        .text(42, 10, "00-00-0000");
    EXPECT_EQ(bytesOf(r), expected.str());
    EXPECT_EQ(r.TeamName(), "Pin Pals");
}

TEST(Records, ClearTeamRecKeepsTheBytesItDoesNotOwn) {
    TeamRec r;
    // Filling with 0x41 first shows which bytes ClearTeamRec leaves alone: in the expected bytes,
    // only 34 to 37 still hold 0x41.
    r.bytes().fill(0x41);
    ClearTeamRec(r);
    Bytes expected(72, 0x41);
    expected.text(0, 30, "").raw(30, {0, 0, 0, 0}).raw(38, {0, 0, 0, 0}).text(42, 10, "00-00-0000");
    for (int i = 52; i < 72; ++i)
        expected.raw(i, {0});
    EXPECT_EQ(bytesOf(r), expected.str());
}

TEST(Records, BowlrRecLayout) {
    BowlrRec r;
    ClearBowlerRec(r);
    r.setRecNo(258);
    r.setFirstName("Eddie");
    r.setLastName("Kowalski");
    r.setMidInit("J");
    r.setSuffix("Jr");
    r.setPhone("555-201-4471");
    r.setSexCode(3);
    r.setAbcCardPart1(12345);
    r.setNickname("Fast Eddie Kowalski"); // cut to its ten bytes
    r.setCaptain(1);
    r.setEmail("eddie@example.org");
    r.setEnteringAvg(191.5f);
    r.setAbcFlag(1);
    Bytes expected(384, ' ');
    // Text fields are blank-filled; these offsets start the two-byte number fields, which are set
    // to zero.
    for (int at : {0,   166, 168, 170, 174, 178, 182, 216, 290, 294,
                   296, 300, 302, 304, 308, 310, 312, 326, 330, 334})
        expected.raw(at, {0, 0});
    // These fields are four bytes wide, so two more zero bytes follow each; bytes 338 to 353 are
    // zero as well.
    for (int at : {170, 174, 178, 182, 290, 296, 304, 326, 330, 334})
        expected.raw(at + 2, {0, 0});
    for (int at = 338; at < 354; ++at)
        expected.raw(at, {0});
    // 258 is 0x0102, written low byte first as 0x02 0x01. The nickname keeps only its ten bytes,
    // "Fast Eddie".
    expected.raw(0, {0x02, 0x01})
        .text(2, 15, "Eddie")
        .text(17, 20, "Kowalski")
        .text(37, 1, "J")
        .text(38, 3, "Jr")
        .text(131, 14, "555-201-4471")
        .raw(168, {3, 0})
        .raw(174, {0x00, 0xE4, 0x40, 0x46}) // 12345.0f
        .text(186, 10, "Fast Eddie")
        .raw(216, {1, 0})
        .text(218, 40, "eddie@example.org")
        .raw(304, {0x00, 0x80, 0x3F, 0x43}) // 191.5f
        .raw(312, {1, 0});
    EXPECT_EQ(bytesOf(r), expected.str());
}

TEST(Records, DisplayNames) {
    struct Case {
        const char *first, *mid, *last, *suffix, *nick;
        bool useNicknames;
        const char *name, *nameLF, *nick1, *nick2;
    };
    // With nicknames on and a nickname present, the plain names take the nickname forms. With no
    // nickname, the nickname forms fall back to the full name. All-empty parts give empty names
    // with no stray blanks.
    const Case cases[] = {
        {"Ray", "J", "Okafor", "", "", false, "Ray J Okafor", "Okafor Ray J", "Ray J Okafor",
         "Okafor Ray J"},
        {"Carl", "", "Lindqvist", "Jr", "", true, "Carl Lindqvist Jr", "Lindqvist Carl Jr",
         "Carl Lindqvist Jr", "Lindqvist Carl Jr"},
        // The blanks around the suffix are always inserted in the nickname forms.
        {"Alan", "", "Smith", "", "Ace", true, "Ace Smith ", "Smith Ace ", "Ace Smith ",
         "Smith Ace "},
        {"Alan", "", "Smith", "", "Ace", false, "Alan Smith", "Smith Alan", "Ace Smith ",
         "Smith Ace "},
        {"", "", "", "", "", true, "", "", "", ""},
    };
    for (const Case& c : cases) {
        BowlrRec r;
        ClearBowlerRec(r);
        r.setFirstName(c.first);
        r.setMidInit(c.mid);
        r.setLastName(c.last);
        r.setSuffix(c.suffix);
        r.setNickname(c.nick);
        DisplayNames n = displayNames(r, c.useNicknames);
        EXPECT_EQ(n.BowlerName, c.name);
        EXPECT_EQ(n.BowlerNameLF, c.nameLF);
        EXPECT_EQ(n.NickName1, c.nick1);
        EXPECT_EQ(n.NickName2, c.nick2);
    }
}

TEST(Records, NamesAreTrimmedAndCutAtNul) {
    TeamRec r;
    // The explicit length keeps the embedded NUL in the string. Reading stops there and the
    // leading blanks are trimmed, leaving "Gutter".
    r.setText(0, 30, std::string("  Gutter\0Gang", 13));
    EXPECT_EQ(r.TeamName(), "Gutter");
    EXPECT_EQ(TrimName("  a b  "), "a b");
}

// Only the blanks asked for go, and only at the ends.
TEST(Records, TrimBlanksTakesTheBlanksGiven) {
    struct Case {
        std::string_view text, blanks;
        std::string trimmed;
    } cases[] = {
        {"  a  b  ", " ", "a  b"},
        {"\ta b\t", " ", "\ta b\t"},
        {"\t a b \r", " \t\r", "a b"},
        {"     ", " ", ""},
        {"", " ", ""},
        {"x", " ", "x"},
    };
    // A tab is kept when only the blank is listed, and a text of nothing but blanks trims to
    // empty.
    for (const Case& c : cases)
        EXPECT_EQ(trimBlanks(c.text, c.blanks), c.trimmed) << c.text;
    // The default set trims spaces.
    EXPECT_EQ(trimBlanks("  a  "), "a");
}

TEST(Records, PlaceholderNames) {
    // A name counts as a placeholder when it starts with "blind" or "vacant" in any case, so
    // "BLINDER" counts too. The word later in the name, a shorter stem or "Vacancy" does not.
    for (const char* name : {"Blind Bowler", "BLINDER", "blind", "Vacant", "VACANT Male"})
        EXPECT_TRUE(isPlaceholderName(name)) << name;
    for (const char* name : {"A Blind", "Blin", "Vacancy", ""})
        EXPECT_FALSE(isPlaceholderName(name)) << name;
}

TEST(Records, PrintSettingsNewFileRecord) {
    Bytes expected(128);
    // A new file record has "Courier New" at 0, the four bytes at 30 and the pair at 56 set, a
    // blank 30-byte text at 98, and zeros everywhere else.
    expected.text(0, 30, "Courier New")
        .raw(30, {0x00, 0x00, 0x20, 0x41})
        .raw(56, {1, 0})
        .text(98, 30, "");
    EXPECT_EQ(bytesOf(PrintSettings::newFileRecord()), expected.str());
    // Each of these report titles maps to its own kind, from 1 to 5.
    EXPECT_EQ(reportKindForTitle("Standing Sheet"), 1);
    EXPECT_EQ(reportKindForTitle("PrintRecapsTrue"), 2);
    EXPECT_EQ(reportKindForTitle("Recap Sheet"), 3);
    EXPECT_EQ(reportKindForTitle("Alt Standing Sheet"), 4);
    EXPECT_EQ(reportKindForTitle("Final Averages"), 5);
}

TEST(Records, LaneRecLayout) {
    LaneRec r;
    r.setLaneWeek("12");
    r.setLaneDate("08-05-2024");
    r.setLaneNote("Position Round");
    // Slots are numbered from 1, and slot n lies at byte 32 + n. So slot 1 is at 33, slot 60 is at
    // the last byte 92, and byte 32 stays zero.
    r.setSlot(1, 9);
    r.setSlot(2, 3);
    r.setSlot(60, 58);
    Bytes expected(93);
    expected.text(0, 2, "12")
        .text(2, 10, "08-05-2024")
        .text(12, 20, "Position Round")
        .raw(33, {9, 3})
        .raw(92, {58});
    EXPECT_EQ(bytesOf(r), expected.str());
}

TEST(Records, FieldTablesCoverEveryByteOnce) {
    // Each field must start where the previous one ended, and the last must end at the record
    // size. So a field table has no gaps or overlaps and is in offset order.
    auto check = [](std::span<const FieldInfo> fields, int size) {
        int next = 0;
        for (const FieldInfo& f : fields) {
            EXPECT_EQ(f.offset, next) << f.name;
            next = f.offset + f.width;
        }
        EXPECT_EQ(next, size);
    };
    check(TeamRec::fields(), 72);
    check(BowlrRec::fields(), 384);
    check(PrintSettings::fields(), 128);
    check(LaneRec::fields(), 93);
}
