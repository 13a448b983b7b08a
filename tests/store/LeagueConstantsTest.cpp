/*
 * Checks the 2048-byte league constants record. The field table must match a layout file, and each
 * setter must write only its own bytes. InitConstants must give the new-league values.
 * ReadConstants is checked on each kind of stored file. A zero margin bonus is read as 50 and
 * written back, unless the caller asks for memory only or the write fails. Missing files and files
 * of the wrong size are read without being changed. Records go to disk in temporary folders
 * through WriteConstants or writeFileAtomic, and the bytes are read back to compare.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "store/LeagueConstants.h"
#include "store/LeagueRecords.h"
#include "support/FileSizeLimit.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

// Layout rows must follow one another without gaps, so end carries the previous field's end. Each
// row's offset must name a field of the same width, name and type, though reserved rows only need
// a name starting with "Reserved". The row count and the final end of 2048 then prove the table
// and the layout cover each other and the whole record.
TEST(LeagueConstants, EveryFieldAtItsDocumentedOffsetAndWidth) {
    std::ifstream in(std::string(TOLVANE_TEST_DATA) + "/constants-layout.tsv");
    ASSERT_TRUE(in) << "constants-layout.tsv missing";
    std::string line;
    int rows = 0, end = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int offset = 0, width = 0;
        std::string type, name;
        fields >> offset >> width >> type >> name;
        ++rows;
        EXPECT_EQ(offset, end) << name << ": the layout leaves a gap";
        end = offset + width;
        const FieldInfo* f = nullptr;
        for (const FieldInfo& candidate : LeagueConstants::fields())
            if (candidate.offset == offset) f = &candidate;
        ASSERT_NE(f, nullptr) << "no field at offset " << offset << " (" << name << ")";
        EXPECT_EQ(f->width, width) << name;
        if (name == "reserved") {
            EXPECT_EQ(std::string(f->name).substr(0, 8), "Reserved") << offset;
            continue;
        }
        EXPECT_EQ(f->name, name) << offset;
        // Any type word other than Integer, Single or Text is taken as Bytes.
        FieldType expected = type == "Integer"  ? FieldType::Integer
                             : type == "Single" ? FieldType::Single
                             : type == "Text"   ? FieldType::Text
                                                : FieldType::Bytes;
        EXPECT_EQ(f->type, expected) << name;
    }
    EXPECT_EQ(rows, static_cast<int>(LeagueConstants::fields().size()));
    EXPECT_EQ(end, 2048);
}

TEST(LeagueConstants, TypedAccessorsWriteTheirOwnBytes) {
    LeagueConstants c;
    c.setGamesPerSession(3);
    c.setMaleHdcpPct(0.8f);
    c.setUploadLeagueCode("0");
    c.setLeagueName("A League Name Longer Than Thirty Bytes");
    // The value 3 lands low byte first in the two bytes at 626.
    EXPECT_EQ(c.bytes()[626], 3);
    EXPECT_EQ(c.bytes()[627], 0);
    EXPECT_EQ(c.getSingle(284), 0.8f);
    // Short text is padded with spaces to the field width, here "0" to four bytes.
    EXPECT_EQ(c.rawText(1040, 4), "0   ");
    // A name longer than the field is cut at 30 bytes, and byte 30 onward still holds the next
    // field's blanks.
    EXPECT_EQ(c.rawText(0, 30), "A League Name Longer Than Thir");
    EXPECT_EQ(c.rawText(30, 15), std::string(15, ' ')); // the next field is untouched
}

TEST(LeagueConstants, NewLeagueValues) {
    LeagueConstants c;
    InitConstants(c);
    EXPECT_EQ(c.TeamHdcpMethod(), 2);
    EXPECT_EQ(c.MaleHdcpPct(), 0.8f);
    EXPECT_EQ(c.FemaleHdcpPct(), 0.8f);
    EXPECT_EQ(c.MaleHdcpBase(), 200);
    EXPECT_EQ(c.FemaleHdcpBase(), 200);
    EXPECT_EQ(c.GamesPerSession(), 3);
    EXPECT_EQ(c.MaxGameScore(), 300);
    EXPECT_EQ(c.PointsPerGame(), 1);
    EXPECT_EQ(c.PointsPerSeries(), 1);
    EXPECT_EQ(c.BlindMalePins(), 10.0f);
    EXPECT_EQ(c.BlindFemalePins(), 10.0f);
    // The vacant score is stored negative, unlike the blind pins.
    EXPECT_EQ(c.VacantMaleScore(), -120);
    EXPECT_EQ(c.VacantMaleSetHdcp(), 1);
    EXPECT_EQ(c.VacantMaleHdcp(), 10);
    EXPECT_EQ(c.WeeksInSeason(), 32);
    EXPECT_EQ(c.DaysBetween(), 7);
    EXPECT_EQ(c.OtherOfficerTitle(), "Optional Officer");
    EXPECT_EQ(c.UseNicknames(), 1);
    EXPECT_EQ(c.TurboKey(), 1);
    EXPECT_EQ(c.EditorPath(), "RICHEDIT");
    EXPECT_EQ(c.MarginBonusPins(), 25);
    EXPECT_EQ(c.Reserved482(), 1);
}

TEST(LeagueConstants, ReadRepairsTheMarginAndWritesItBack) {
    test::TempFolder folder;
    LeagueConstants c;
    InitConstants(c);
    c.setMarginBonusPins(0);
    // Byte 2000 lies in the reserved area; finding it again after the repair shows the write-back
    // keeps bytes no field uses.
    c.bytes()[2000] = 0x5A; // reserved bytes survive
    ASSERT_EQ(WriteConstants(folder.path(), c), "");

    ConstantsRead read = ReadConstants(folder.path());
    EXPECT_TRUE(read.found);
    EXPECT_TRUE(read.repaired);
    EXPECT_EQ(read.constants.MarginBonusPins(), 50);
    // A second read that reports no repair shows the 50 reached the file on the first read.
    ConstantsRead again = ReadConstants(folder.path());
    EXPECT_FALSE(again.repaired);
    EXPECT_EQ(again.constants.MarginBonusPins(), 50);
    EXPECT_EQ(again.constants.bytes()[2000], 0x5A);
    EXPECT_EQ(fs::file_size(folder.path() / "Constant.Tvk"), 2048u);
    EXPECT_EQ(again.message, "");
}

TEST(LeagueConstants, AReadThatKeepsTheRepairInMemoryLeavesTheFileAsItIs) {
    test::TempFolder folder;
    LeagueConstants c;
    InitConstants(c);
    c.setMarginBonusPins(0);
    ASSERT_EQ(WriteConstants(folder.path(), c), "");
    const auto before = readWholeFile(folder.path() / "Constant.Tvk");

    // InMemoryOnly gives the same repaired value but must leave the file byte for byte as it was.
    ConstantsRead read = ReadConstants(folder.path(), ConstantsRepair::InMemoryOnly);
    EXPECT_TRUE(read.repaired);
    EXPECT_EQ(read.constants.MarginBonusPins(), 50);
    EXPECT_EQ(read.message, "");
    EXPECT_EQ(readWholeFile(folder.path() / "Constant.Tvk"), before);
}

TEST(LeagueConstants, ARepairThatCannotBeWrittenBackIsToldAndTheFileKept) {
    test::TempFolder folder;
    LeagueConstants c;
    InitConstants(c);
    c.setMarginBonusPins(0);
    ASSERT_EQ(WriteConstants(folder.path(), c), "");
    ConstantsRead read;
    {
        // The size limit holds only inside these braces, so the write-back of 2048 bytes fails
        // there, and the file is read back after the limit is gone.
        test::FileSizeLimit full(1000); // the record no longer fits on the disk
        read = ReadConstants(folder.path());
    }
    EXPECT_TRUE(read.repaired);
    EXPECT_NE(read.writeError, "");
    EXPECT_EQ(read.constants.MarginBonusPins(), 50);
    EXPECT_NE(read.message.find("Constant.Tvk could not be written back"), std::string::npos)
        << read.message;
    // The file is the old one, whole: the correction is written by the next save.
    const auto bytes = readWholeFile(folder.path() / "Constant.Tvk");
    ASSERT_EQ(bytes->size(), 2048u);
    LeagueConstants onDisk;
    // The record on disk is still whole at 2048 bytes with margin 0, so a failed write-back leaves
    // neither a torn file nor the new value.
    onDisk.assign(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    EXPECT_EQ(onDisk.MarginBonusPins(), 0);
}

TEST(LeagueConstants, MissingFileReadsAsZerosMadeUsable) {
    test::TempFolder folder;
    // With no file every field starts at zero, yet the margin reads 50 and the two Read accessors
    // give 1.
    ConstantsRead read = ReadConstants(folder.path());
    EXPECT_FALSE(read.found);
    EXPECT_EQ(read.constants.MarginBonusPins(), 50);
    EXPECT_EQ(read.constants.teamHdcpMethodRead(), 1);
    EXPECT_EQ(read.constants.standingsSortKeyRead(), 1);
}

TEST(LeagueConstants, AFileOfTheWrongSizeKeepsWhatItHoldsAndSaysSo) {
    LeagueConstants c;
    InitConstants(c);
    c.setLeagueName("Tuesday Mixed");
    c.setGamesPerSession(4);
    c.setOtherOfficerName("Pat");
    c.bytes()[1999] = 0x5A; // the last byte a 2000-byte file keeps
    c.bytes()[2047] = 0x7E; // lost when the file is cut short
    const std::string whole(reinterpret_cast<const char*>(c.bytes().data()), c.bytes().size());

    struct Case {
        std::string bytes;
        std::uint8_t lastByte; // byte 2047 as read
    };
    const Case cases[] = {
        {whole.substr(0, 2000), 0},              // torn: padded with zeros
        {whole + std::string(52, '\x11'), 0x7E}, // too long: the first record is used
    };
    for (const Case& k : cases) {
        test::TempFolder folder;
        const fs::path file = folder.path() / "Constant.Tvk";
        ASSERT_EQ(writeFileAtomic(file, k.bytes), "");
        ConstantsRead read = ReadConstants(folder.path());
        EXPECT_TRUE(read.found);
        EXPECT_TRUE(read.damaged);
        EXPECT_NE(read.message.find("Constant.Tvk"), std::string::npos) << read.message;
        // The message gives the size actually found, such as "2000 bytes", next to the file name.
        EXPECT_NE(read.message.find(std::to_string(k.bytes.size()) + " bytes"), std::string::npos)
            << read.message;
        EXPECT_EQ(read.constants.LeagueName(), "Tuesday Mixed");
        EXPECT_EQ(read.constants.GamesPerSession(), 4);
        EXPECT_EQ(read.constants.OtherOfficerName(), "Pat");
        EXPECT_EQ(read.constants.bytes()[1999], 0x5A);
        EXPECT_EQ(read.constants.bytes()[2047], k.lastByte);
        // Reading leaves the damaged file as it is, for the user to see first.
        EXPECT_EQ(readWholeFile(file), k.bytes);
    }

    // A whole file and a missing one are not damaged; a missing one is not created.
    test::TempFolder folder;
    ConstantsRead missing = ReadConstants(folder.path());
    EXPECT_FALSE(missing.found);
    EXPECT_FALSE(missing.damaged);
    EXPECT_EQ(missing.message, "");
    EXPECT_FALSE(fs::exists(folder.path() / "Constant.Tvk"));
    ASSERT_EQ(WriteConstants(folder.path(), c), "");
    EXPECT_FALSE(ReadConstants(folder.path()).damaged);
}

TEST(LeagueConstants, ARecordMadeFromNothingHasBlankTextAndZeroNumbers) {
    LeagueConstants fresh;
    for (const FieldInfo& f : LeagueConstants::fields()) {
        // Text fields start as spaces and every other type as zero bytes.
        const char fill = f.type == FieldType::Text ? ' ' : '\0';
        EXPECT_EQ(fresh.rawText(f.offset, f.width), std::string(std::size_t(f.width), fill))
            << f.name;
    }
    // The new-league values keep the blanks in the text they do not set (the season dates, the
    // reserved text): a NUL there would cut the field short for other readers.
    LeagueConstants initialised;
    InitConstants(initialised);
    for (const FieldInfo& f : LeagueConstants::fields()) {
        if (f.type != FieldType::Text) continue;
        EXPECT_EQ(initialised.rawText(f.offset, f.width).find('\0'), std::string::npos) << f.name;
    }
    // The start date at offset 246 is one of the text fields InitConstants leaves blank.
    EXPECT_EQ(initialised.rawText(246, 10), std::string(10, ' ')); // StartDate
}
