#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "store/LeagueConstants.h"
#include "store/LeagueRecords.h"
#include "support/LeagueBuilder.h"

using namespace tolvane;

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
        FieldType expected = type == "Integer" ? FieldType::Integer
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
    EXPECT_EQ(c.bytes()[626], 3);
    EXPECT_EQ(c.bytes()[627], 0);
    EXPECT_EQ(c.getSingle(284), 0.8f);
    EXPECT_EQ(c.rawText(1040, 4), "0   ");
    EXPECT_EQ(c.rawText(0, 30), "A League Name Longer Than Thir");
    EXPECT_EQ(c.bytes()[30], 0); // the next field is untouched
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
    c.bytes()[2000] = 0x5A; // reserved bytes survive
    ASSERT_EQ(WriteConstants(folder.path(), c), "");

    ConstantsRead read = ReadConstants(folder.path());
    EXPECT_TRUE(read.found);
    EXPECT_TRUE(read.repaired);
    EXPECT_EQ(read.constants.MarginBonusPins(), 50);
    ConstantsRead again = ReadConstants(folder.path());
    EXPECT_FALSE(again.repaired);
    EXPECT_EQ(again.constants.MarginBonusPins(), 50);
    EXPECT_EQ(again.constants.bytes()[2000], 0x5A);
    EXPECT_EQ(fs::file_size(folder.path() / "Constant.Tvk"), 2048u);
}

TEST(LeagueConstants, MissingFileReadsAsZerosMadeUsable) {
    test::TempFolder folder;
    ConstantsRead read = ReadConstants(folder.path());
    EXPECT_FALSE(read.found);
    EXPECT_EQ(read.constants.MarginBonusPins(), 50);
    EXPECT_EQ(read.constants.teamHdcpMethodRead(), 1);
    EXPECT_EQ(read.constants.standingsSortKeyRead(), 1);
}
